// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "packaging/icontool/IconFiles.h"

#include <QBuffer>
#include <QtEndian>

namespace {

// Packs images into Windows .ico and macOS .icns containers and reads them back, with PNG as the
// coding inside both. The writers encode each image first, since the sizes and offsets around it
// depend on the encoded length. Small helpers append integers in a fixed byte order whatever the
// host uses: little-endian for .ico, big-endian for .icns. The readers check every length against
// the data before using it and give up on the whole file at the first bad entry.
void PutLe16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void PutLe32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void PutBe32(QByteArray &out, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The directory has one byte per side, so images should be 1 to 256 pixels wide and high.
QByteArray MakeIco(const std::vector<QImage> &images)
{
    constexpr int headerSize = 6;
    constexpr int entrySize = 16;
    std::vector<QByteArray> payloads;
    payloads.reserve(images.size());
    for (const QImage &image : images)
        payloads.push_back(PngBytes(image));

    QByteArray out;
    PutLe16(out, 0); // reserved
    PutLe16(out, 1); // icon, not cursor
    PutLe16(out, quint16(images.size()));
    // The first payload follows the whole directory: with three images it starts at 6 + 3 * 16 =
    // 54.
    quint32 offset = headerSize + entrySize * quint32(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // A size byte of 0 stands for 256.
        out.append(char(images[i].width() & 0xff));
        out.append(char(images[i].height() & 0xff));
        out.append(char(0)); // no palette
        out.append(char(0)); // reserved
        PutLe16(out, 1); // colour planes
        PutLe16(out, 32); // bits per pixel
        PutLe32(out, quint32(payloads[i].size()));
        PutLe32(out, offset);
        offset += quint32(payloads[i].size());
    }
    // Same order as the directory, or the offsets written above would point at the wrong images.
    for (const QByteArray &payload : payloads)
        out.append(payload);
    return out;
}

QByteArray MakeIcns(const std::vector<IconEntry> &entries)
{
    QByteArray body;
    for (const IconEntry &entry : entries) {
        const QByteArray png = PngBytes(entry.image);
        // Cuts a longer type but does not pad a shorter one, which would shift the length field
        // after it.
        body.append(entry.type.left(4));
        // An element's length includes its own 8-byte header, so a 1000-byte PNG is stored as
        // 1008.
        PutBe32(body, quint32(png.size() + 8));
        body.append(png);
    }
    QByteArray out("icns");
    PutBe32(out, quint32(body.size() + 8));
    out.append(body);
    return out;
}

std::optional<std::vector<IconEntry>> ReadIco(const QByteArray &data)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    // The size test comes first, so the header fields are read only when all six bytes exist.
    if (data.size() < 6 || qFromLittleEndian<quint16>(bytes) != 0
        || qFromLittleEndian<quint16>(bytes + 2) != 1)
        return std::nullopt;
    const qsizetype count = qFromLittleEndian<quint16>(bytes + 4);
    // Covers the whole directory at once, so the loop can read any entry. A count of zero passes
    // and gives an empty list, not a failure.
    if (data.size() < 6 + 16 * count)
        return std::nullopt;

    std::vector<IconEntry> entries;
    for (qsizetype i = 0; i < count; ++i) {
        const uchar *entry = bytes + 6 + 16 * i;
        const int width = entry[0] ? entry[0] : 256;
        const int height = entry[1] ? entry[1] : 256;
        const qsizetype size = qFromLittleEndian<quint32>(entry + 8);
        const qsizetype offset = qFromLittleEndian<quint32>(entry + 12);
        if (offset < 0 || size <= 0 || offset + size > data.size())
            return std::nullopt;
        QImage image = QImage::fromData(data.mid(offset, size), "PNG");
        // The directory must agree with the decoded picture, not just point at a valid PNG.
        if (image.isNull() || image.width() != width || image.height() != height)
            return std::nullopt;
        entries.push_back({{}, std::move(image)});
    }
    return entries;
}

std::optional<std::vector<IconEntry>> ReadIcns(const QByteArray &data)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    // The stored total must match exactly, so extra bytes at the end are refused as well as
    // missing ones.
    if (data.size() < 8 || !data.startsWith("icns")
        || qFromBigEndian<quint32>(bytes + 4) != quint32(data.size()))
        return std::nullopt;

    std::vector<IconEntry> entries;
    qsizetype at = 8;
    while (at < data.size()) {
        if (at + 8 > data.size())
            return std::nullopt;
        const qsizetype length = qFromBigEndian<quint32>(bytes + at + 4);
        // A length below 8 could not cover its own header, and a zero would keep `at` from moving
        // on.
        if (length < 8 || at + length > data.size())
            return std::nullopt;
        // An element that is not a PNG makes the whole file unreadable here; it is not skipped.
        QImage image = QImage::fromData(data.mid(at + 8, length - 8), "PNG");
        if (image.isNull())
            return std::nullopt;
        entries.push_back({data.mid(at, 4), std::move(image)});
        at += length;
    }
    return entries;
}
