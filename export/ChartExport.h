// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "export/SafeFile.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;
class QWidget;

// Paints a chart onto a painter whose viewport is the chart's size.
using ChartPaint = std::function<void(QPainter &)>;

// The file formats a chart can be saved in, in the order the save dialog
// offers them.
enum class ChartFormat { Png, Svg, Pdf };

// ".png", ".svg" or ".pdf".
QString ChartSuffix(ChartFormat format);
// The format a file name's suffix names (compared case-sensitively), if any.
std::optional<ChartFormat> ChartFormatOfName(const QString &name);

// A fully transparent pixmap of `size` with `paint` run on it. The painter is
// ended before the pixmap is returned.
QPixmap RenderToPixmap(QSize size, const ChartPaint &paint);
// The same chart with `scale` device pixels for each of its pixels: the
// painter sees a viewport of `size` and draws at that device pixel ratio, so
// the layout stays that of `size` while lines and texts are drawn at the
// higher resolution. The result holds size * scale plain pixels (ratio 1).
QPixmap RenderToPixmap(QSize size, qreal scale, const ChartPaint &paint);

// The user-facing questions and messages of a save, replaceable in tests.
class SavePrompts
{
public:
    virtual ~SavePrompts() = default;
    // The chosen file name, or an empty string when the user cancels.
    virtual QString askFileName(QWidget *parent) = 0;
    // The format of the file type the user picked in the last askFileName.
    virtual ChartFormat chosenFormat() const { return ChartFormat::Png; }
    // Whether an existing file may be replaced by a name the user did not confirm.
    virtual bool confirmReplace(QWidget *parent, const QString &path) = 0;
    virtual void reportFailure(QWidget *parent, const QString &path, const QString &reason) = 0;
};

// The real prompts: a save-file dialog and message boxes.
class DialogSavePrompts final : public SavePrompts
{
public:
    QString askFileName(QWidget *parent) override;
    ChartFormat chosenFormat() const override { return format; }
    bool confirmReplace(QWidget *parent, const QString &path) override;
    void reportFailure(QWidget *parent, const QString &path, const QString &reason) override;

private:
    ChartFormat format = ChartFormat::Png;
};

// `name` with ".png" appended unless it already ends with ".png" (case-sensitive).
QString CompletePngName(const QString &name);
// `name` unchanged when its suffix names a chart format, else with the suffix
// of `chosen` appended.
QString CompleteChartName(const QString &name, ChartFormat chosen);

// Writes `image` as PNG so that a failed or interrupted write leaves any file
// already at `path` untouched. On failure returns false and sets `error`.
bool WritePng(const QPixmap &image, const QString &path, QString *error);

// Draws the chart of `size` at `scale` into a new file at `path` in `format`,
// replacing any file there only once the new one is complete. PNG is drawn
// at the pixel ratio `scale`; SVG and PDF keep the curves as paths and the
// texts as text, on a canvas `scale` times the size (transparent for SVG, one
// page of exactly that many points for PDF). On failure returns false and
// sets `error`.
bool WriteChart(ChartFormat format, QSize size, qreal scale, const ChartPaint &paint,
                const QString &path, QString *error);

// The whole "Save" flow: asks for a name and type, completes the name, draws
// the chart only then, and writes it. Returns true when a file was written.
// A name that leads to one of `inputs` (the files of solves read in this
// run) is refused: the chart would replace the times it was drawn from.
bool SaveChart(QWidget *parent, SavePrompts &prompts, QSize size, qreal scale,
               const ChartPaint &paint, const QStringList &inputs = {});

// Why `path` must not be written in a run that read `inputs`, or nothing.
std::optional<QString> InputFileError(const QString &path, const QStringList &inputs);
