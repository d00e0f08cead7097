// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "export/ChartExport.h"
#include "export/SafeFile.h"

#include <QBitmap>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>

#include <array>
#include <cmath>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("TimesDistributionDialog", text);
}

struct FormatEntry
{
    ChartFormat format;
    const char *suffix;
    const char *filter;
};

// The save dialog's filters, PNG first as it always was.
constexpr std::array<FormatEntry, 3> kFormats{{
    {ChartFormat::Png, ".png", QT_TRANSLATE_NOOP("TimesDistributionDialog", "PNG image (*.png)")},
    {ChartFormat::Svg, ".svg", QT_TRANSLATE_NOOP("TimesDistributionDialog", "SVG image (*.svg)")},
    {ChartFormat::Pdf, ".pdf",
     QT_TRANSLATE_NOOP("TimesDistributionDialog", "PDF document (*.pdf)")},
}};

const FormatEntry &EntryOf(ChartFormat format)
{
    for (const FormatEntry &entry : kFormats) {
        if (entry.format == format)
            return entry;
    }
    return kFormats.front();
}

// Point sizes of the chart's fonts turn into pixels by the device's logical
// resolution; a vector file laid out at another one would set its texts
// larger or smaller against the lines than the screen does.
int ScreenDpi()
{
    return QPixmap(1, 1).logicalDpiY();
}

// A PDF whose unit is the point, so that a chart pixel is exactly one point,
// while fonts are sized at the screen's resolution as on a pixmap.
class ChartPdfWriter final : public QPdfWriter
{
public:
    ChartPdfWriter(QIODevice *device, int dpi)
        : QPdfWriter(device)
        , fontDpi(dpi)
    {}

protected:
    int metric(PaintDeviceMetric id) const override
    {
        if (id == PdmDpiX || id == PdmDpiY)
            return fontDpi;
        return QPdfWriter::metric(id);
    }

private:
    int fontDpi;
};

// Sets the painter up so that the chart sees a viewport of `size` while the
// device receives it `scale` times larger.
void PaintScaled(QPainter &painter, QSize size, qreal scale, bool scaleByWorld,
                 const ChartPaint &paint)
{
    painter.setViewport(QRect(QPoint(0, 0), size));
    painter.setWindow(QRect(QPoint(0, 0), size));
    if (scaleByWorld && scale != 1.0)
        painter.scale(scale, scale);
    paint(painter);
}

QSize ScaledSize(QSize size, qreal scale)
{
    return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

std::optional<QByteArray> SvgBytes(QSize size, qreal scale, const ChartPaint &paint)
{
    const QSize canvas = ScaledSize(size, scale);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(canvas);
        generator.setViewBox(QRect(QPoint(0, 0), canvas));
        generator.setResolution(ScreenDpi());
        generator.setTitle(QStringLiteral("Tamberlune"));
        QPainter painter;
        if (!painter.begin(&generator))
            return std::nullopt;
        PaintScaled(painter, size, scale, true, paint);
        if (!painter.end())
            return std::nullopt;
    }
    // The generator gives the canvas in millimetres at its resolution, which
    // viewers turn back into pixels at 90 or 96 per inch as they please; in
    // pixels the file shows at exactly the chart's size everywhere.
    QByteArray bytes = buffer.data();
    static const QRegularExpression kMillimetres(
        QStringLiteral(R"(<svg width="[0-9.]+mm" height="[0-9.]+mm")"));
    const QString header =
        QStringLiteral(R"(<svg width="%1" height="%2")").arg(canvas.width()).arg(canvas.height());
    const QRegularExpressionMatch match = kMillimetres.match(QString::fromLatin1(bytes.left(400)));
    if (match.hasMatch())
        bytes.replace(match.capturedStart(), match.capturedLength(), header.toLatin1());
    return bytes;
}

std::optional<QByteArray> PdfBytes(QSize size, qreal scale, const ChartPaint &paint)
{
    const QSize canvas = ScaledSize(size, scale);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        ChartPdfWriter writer(&buffer, ScreenDpi());
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Tamberlune"));
        const QPageSize page(canvas, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(
            QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        PaintScaled(painter, size, scale, true, paint);
        if (!painter.end())
            return std::nullopt;
    }
    return buffer.data();
}

} // namespace

QString ChartSuffix(ChartFormat format)
{
    return QString::fromLatin1(EntryOf(format).suffix);
}

std::optional<ChartFormat> ChartFormatOfName(const QString &name)
{
    for (const FormatEntry &entry : kFormats) {
        if (name.endsWith(QLatin1String(entry.suffix), Qt::CaseSensitive))
            return entry.format;
    }
    return std::nullopt;
}

QPixmap RenderToPixmap(QSize size, const ChartPaint &paint)
{
    QPixmap pixmap(size);
    pixmap.setMask(QBitmap());
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        paint(painter);
    }
    return pixmap;
}

QPixmap RenderToPixmap(QSize size, qreal scale, const ChartPaint &paint)
{
    if (scale == 1.0)
        return RenderToPixmap(size, paint);
    QPixmap pixmap(ScaledSize(size, scale));
    pixmap.setDevicePixelRatio(scale);
    pixmap.setMask(QBitmap());
    pixmap.fill(Qt::transparent);
    {
        // The painter of a pixmap with a ratio reports the device pixels as
        // its viewport; the chart lays itself out by the viewport.
        QPainter painter(&pixmap);
        PaintScaled(painter, size, scale, false, paint);
    }
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

QString DialogSavePrompts::askFileName(QWidget *parent)
{
    QStringList filters;
    for (const FormatEntry &entry : kFormats)
        filters << Translate(entry.filter);
    QString selected = filters.front();
    QString name = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("TimesDistributionDialog", "Save chart to disk"),
        QDir::currentPath(), filters.join(QStringLiteral(";;")), &selected);
    const auto index = filters.indexOf(selected);
    format = kFormats.at(index < 0 ? 0 : static_cast<std::size_t>(index)).format;
    return name;
}

bool DialogSavePrompts::confirmReplace(QWidget *parent, const QString &path)
{
    const QString text =
        QCoreApplication::translate("TimesDistributionDialog",
                                    "%1 already exists.\nDo you want to replace it?")
            .arg(QDir::toNativeSeparators(path));
    return QMessageBox::question(
               parent, QCoreApplication::translate("TimesDistributionDialog", "Save chart to disk"),
               text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void DialogSavePrompts::reportFailure(QWidget *parent, const QString &path, const QString &reason)
{
    const QString text = QCoreApplication::translate("TimesDistributionDialog",
                                                     "The chart could not be saved to %1:\n%2")
                             .arg(QDir::toNativeSeparators(path), reason);
    QMessageBox::warning(
        parent, QCoreApplication::translate("TimesDistributionDialog", "Save chart to disk"), text);
}

QString CompletePngName(const QString &name)
{
    if (name.endsWith(QStringLiteral(".png"), Qt::CaseSensitive))
        return name;
    return name + QStringLiteral(".png");
}

QString CompleteChartName(const QString &name, ChartFormat chosen)
{
    if (ChartFormatOfName(name))
        return name;
    return name + ChartSuffix(chosen);
}

bool WritePng(const QPixmap &image, const QString &path, QString *error)
{
    // The image goes to a temporary file that replaces the target only once it
    // is complete, so a failed write never leaves a truncated chart behind.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image.toImage())) {
        *error = writer.errorString();
        return false;
    }
    return WriteFileAtomically(path, buffer.data(), error);
}

bool WriteChart(ChartFormat format, QSize size, qreal scale, const ChartPaint &paint,
                const QString &path, QString *error)
{
    if (format == ChartFormat::Png)
        return WritePng(RenderToPixmap(size, scale, paint), path, error);

    if (size.isEmpty()) {
        *error = QCoreApplication::translate("TimesDistributionDialog",
                                             "The chart has no area to draw.");
        return false;
    }
    const std::optional<QByteArray> bytes =
        format == ChartFormat::Svg ? SvgBytes(size, scale, paint) : PdfBytes(size, scale, paint);
    if (!bytes) {
        *error =
            QCoreApplication::translate("TimesDistributionDialog", "The chart could not be drawn.");
        return false;
    }
    return WriteFileAtomically(path, *bytes, error);
}

std::optional<QString> InputFileError(const QString &path, const QStringList &inputs)
{
    for (const QString &input : inputs) {
        if (SameFile(path, input))
            return QCoreApplication::translate("TimesDistributionDialog",
                                               "This is a file of solves read in this run; "
                                               "nothing was written.");
    }
    return std::nullopt;
}

bool SaveChart(QWidget *parent, SavePrompts &prompts, QSize size, qreal scale,
               const ChartPaint &paint, const QStringList &inputs)
{
    const QString chosen = prompts.askFileName(parent);
    if (chosen.isEmpty())
        return false;

    // The file dialog confirmed the name as typed; a completed name that is
    // already taken has not been confirmed yet.
    const QString path = CompleteChartName(chosen, prompts.chosenFormat());
    if (path != chosen && QFileInfo::exists(path) && !prompts.confirmReplace(parent, path))
        return false;

    if (const std::optional<QString> refused = InputFileError(path, inputs)) {
        prompts.reportFailure(parent, path, *refused);
        return false;
    }
    QString error;
    const ChartFormat format = ChartFormatOfName(path).value_or(ChartFormat::Png);
    if (!WriteChart(format, size, scale, paint, path, &error)) {
        prompts.reportFailure(parent, path, error);
        return false;
    }
    return true;
}
