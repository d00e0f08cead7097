// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QLabel>
#include <QTimer>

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
    // Shows `text` in the lower right corner of the chart's plot, just above
    // the time axis, where it hides no control; kept inside the window, a
    // line wider than the plot wrapped.
    void showIn(const QWidget &chartArea, const QString &text);

    // How long `text` stays: long enough to read it, never for good.
    static int shownMilliseconds(const QString &text);

private:
    // Shows the notice as sized, its top left at `globalPos`, kept on the screen.
    void popUp(const QPoint &globalPos);

    QTimer hideTimer;
};
