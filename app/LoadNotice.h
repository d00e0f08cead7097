// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <vector>

// A short message in the chart's corner after a data set was loaded.
// It hides itself after a few seconds, takes neither focus nor clicks, and
// is an alert to screen readers, which read it out when it shows.
class LoadNotice final : public QLabel
{
    Q_OBJECT

public:
    explicit LoadNotice(QWidget *parent);

    // Shows `text` with its top left corner at `globalPos` (kept on the
    // screen), replacing a notice still shown.
    void showAt(const QPoint &globalPos, const QString &text);
    // Shows `text` in a corner of the chart's plot, above the time axis,
    // where it hides no control and nothing the chart keeps clear (the lower
    // right corner first); kept inside the window, a line wider than the plot
    // wrapped. It keeps to that place while the window moves or resizes.
    void showIn(QWidget &chartArea, const QString &text);

    // What the notice must not cover in the chart area (its rectangles in the
    // area's own coordinates): the panel's rows, the curves' peaks, the texts.
    using KeepClear = std::function<std::vector<QRect>()>;
    void setKeepClear(KeepClear keepClear);
    // The chart was laid out afresh (painted): a notice shown in it finds
    // its place again.
    void chartChanged();

    // How long `text` stays: long enough to read it, never for good.
    static int shownMilliseconds(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Shows the notice as sized, its top left at `globalPos`, kept on the screen.
    void popUp(const QPoint &globalPos);
    // Where a notice of this size goes in the chart area, in global coordinates.
    QPoint placeIn(const QWidget &chartArea) const;
    void follow(QWidget *chartArea);

    QTimer hideTimer;
    KeepClear keepClear;
    QPointer<QWidget> shownIn; // the chart area of a notice shown by showIn
    QPointer<QWidget> watchedWindow;
};
