// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// Makes every picture file of the program from one drawing, or checks that
// the committed files still are what the drawing gives.
//
//   tamberlune_icons write <source-dir>
//   tamberlune_icons check <source-dir>

#include "packaging/icontool/IconArt.h"
#include "packaging/icontool/IconFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Outputs() lists each file as a path plus two callbacks, one that makes its bytes and one that
// judges committed bytes against a fresh drawing. Write() runs the first kind and stops at the
// first failure; Check() runs the second and goes through the whole list before it reports. The
// tables of sizes below feed both callbacks, so writing and checking cannot disagree on what a
// file holds. Nothing is drawn until a callback runs.
const QString kAppId = QStringLiteral("org.vantrel.Tamberlune");
const std::vector<int> kThemeSizes{16, 32, 48, 64, 128, 256, 512};
const std::vector<int> kWindowsSizes{16, 24, 32, 48, 64, 128, 256};

// macOS element types and the pixel size each one holds.
const std::vector<std::pair<QByteArray, int>> kMacEntries{
    {"icp4", 16},  {"icp5", 32},  {"ic11", 32},  {"ic12", 64},  {"ic07", 128},
    {"ic13", 256}, {"ic08", 256}, {"ic14", 512}, {"ic09", 512}, {"ic10", 1024},
};

QImage Square(int size)
{
    return RenderIcon({size, size});
}

// Both callbacks must carry what they need by value, since they run after Outputs() has returned.
struct Output
{
    QString path; // relative to the source directory
    std::function<QByteArray()> make;
    // Checks the committed bytes against fresh drawings; empty when fine.
    std::function<QString(const QByteArray &)> check;
};

// Another Qt version may round antialiased edges a little differently, so
// a few slightly different pixels are no reason to call a file stale.
QString Compare(const QImage &committed, const QImage &drawn)
{
    // Equal sizes let the loops below index both images with the same x and y. An image that
    // failed to decode is null and ends here, reported as 0 x 0.
    if (committed.size() != drawn.size())
        return QStringLiteral("is %1 x %2, the drawing %3 x %4")
            .arg(committed.width())
            .arg(committed.height())
            .arg(drawn.width())
            .arg(drawn.height());
    // Needed on its own because the conversion below adds an opaque alpha to such an image, so the
    // pixels alone might still match.
    if (!committed.hasAlphaChannel())
        return QStringLiteral("has no alpha channel");
    // Premultiplied, a fully transparent pixel is all zeros, so colour hidden under zero alpha
    // never counts as a difference.
    const QImage a = committed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qsizetype off = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The channel that differs most decides, so a pixel counts once however many channels
            // are off.
            const int d = std::max(
                {std::abs(qAlpha(ra[x]) - qAlpha(rb[x])), std::abs(qRed(ra[x]) - qRed(rb[x])),
                 std::abs(qGreen(ra[x]) - qGreen(rb[x])), std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
            if (d > 4)
                ++off;
        }
    }
    // More than one pixel in 200 is too many. At 16 x 16 that is 256 pixels: one off gives 200 and
    // passes, two give 400 and fail.
    if (off * 200 > qsizetype(a.width()) * a.height())
        return QStringLiteral("differs from the drawing in %1 pixels").arg(off);
    return {};
}

QString CompareEntries(const std::optional<std::vector<IconEntry>> &found,
                       const std::vector<IconEntry> &wanted)
{
    if (!found)
        return QStringLiteral("cannot be read");
    if (found->size() != wanted.size())
        return QStringLiteral("holds %1 images, not %2").arg(found->size()).arg(wanted.size());
    // Equal counts were checked above, so i is valid in both lists.
    for (size_t i = 0; i < wanted.size(); ++i) {
        if ((*found)[i].type != wanted[i].type)
            return QStringLiteral("has element %1 where %2 belongs")
                .arg(QString::fromLatin1((*found)[i].type), QString::fromLatin1(wanted[i].type));
        const QString problem = Compare((*found)[i].image, wanted[i].image);
        if (!problem.isEmpty())
            return QStringLiteral("image %1: %2").arg(i).arg(problem);
    }
    return {};
}

std::vector<IconEntry> WindowsEntries()
{
    std::vector<IconEntry> entries;
    entries.reserve(kWindowsSizes.size());
    // The type stays empty here; the images are told apart by position and size.
    for (int size : kWindowsSizes)
        entries.push_back({{}, Square(size)});
    return entries;
}

std::vector<IconEntry> MacEntries()
{
    std::vector<IconEntry> entries;
    entries.reserve(kMacEntries.size());
    for (const auto &[type, size] : kMacEntries)
        entries.push_back({type, Square(size)});
    return entries;
}

std::vector<Output> Outputs()
{
    std::vector<Output> list;
    // The inner lambdas copy size, which is gone once addPng returns; list is captured by
    // reference because addPng is only called in here.
    auto addPng = [&list](const QString &path, QSize size) {
        list.push_back({path, [size] { return PngBytes(RenderIcon(size)); },
                        [size](const QByteArray &bytes) {
                            return Compare(QImage::fromData(bytes, "PNG"), RenderIcon(size));
                        }});
    };
    addPng(QStringLiteral("resources/tamberlune.png"), kArtSize);
    // %1 occurs twice and one arg() fills both, so 16 gives hicolor/16x16/apps.
    for (int size : kThemeSizes)
        addPng(QStringLiteral("packaging/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId),
               {size, size});

    list.push_back(
        {QStringLiteral("packaging/windows/tamberlune.ico"),
         [] {
             std::vector<QImage> images;
             for (const IconEntry &e : WindowsEntries())
                 images.push_back(e.image);
             return MakeIco(images);
         },
         [](const QByteArray &bytes) { return CompareEntries(ReadIco(bytes), WindowsEntries()); }});
    list.push_back(
        {QStringLiteral("packaging/macos/Tamberlune.icns"), [] { return MakeIcns(MacEntries()); },
         [](const QByteArray &bytes) { return CompareEntries(ReadIcns(bytes), MacEntries()); }});
    return list;
}

int Write(const QDir &root)
{
    for (const Output &output : Outputs()) {
        const QString path = root.filePath(output.path);
        // A failure here surfaces when the open below fails.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // The order matters: nothing is drawn unless the file opens, and the flush brings out
        // errors, such as a full disk, that buffered writing would hide.
        if (!file.open(QIODevice::WriteOnly) || file.write(output.make()) < 0 || !file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return EXIT_FAILURE;
        }
        std::printf("wrote %s\n", qPrintable(output.path));
    }
    return EXIT_SUCCESS;
}

int Check(const QDir &root)
{
    int stale = 0;
    for (const Output &output : Outputs()) {
        QFile file(root.filePath(output.path));
        QString problem;
        if (!file.open(QIODevice::ReadOnly))
            problem = QStringLiteral("is missing");
        else
            problem = output.check(file.readAll());
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s %s\n", qPrintable(output.path), qPrintable(problem));
            ++stale;
        }
    }
    if (stale)
        std::fprintf(stderr, "build the regenerate_icons target and commit the files\n");
    else
        std::printf("%zu picture files match the drawing\n", Outputs().size());
    // One stale or missing file is enough to fail the run.
    return stale ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char *argv[])
{
    // Any other argument count leaves mode empty, which fails the test below, so argv[2] is only
    // read when it exists.
    const QString mode = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("write") && mode != QLatin1String("check")) {
        std::fprintf(stderr, "usage: %s write|check <source-dir>\n", argv[0]);
        // Differs from EXIT_FAILURE on common platforms, so a script can tell wrong usage from
        // stale files.
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[2]));
    return mode == QLatin1String("write") ? Write(root) : Check(root);
}
