// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

// Windows .ico and macOS .icns files, both holding PNG-coded images, which
// Windows (since Vista) and macOS (since 10.7) read at every size.

struct IconEntry
{
    QByteArray type; // icns element type such as "ic08"; empty in .ico files
    QImage image;
};

QByteArray PngBytes(const QImage &image);

QByteArray MakeIco(const std::vector<QImage> &images);
QByteArray MakeIcns(const std::vector<IconEntry> &entries);

// Both readers return nothing for a file that is cut short or malformed.
std::optional<std::vector<IconEntry>> ReadIco(const QByteArray &data);
std::optional<std::vector<IconEntry>> ReadIcns(const QByteArray &data);
