// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/LoadNotice.h"

#include "chart/ChartStyle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Qt 6.4 has no announcement call; an object in the alert role that shows
// itself, followed by an alert event, is what screen readers read out.
class NoticeAccessible final : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text kind) const override
    {
        const auto *label = qobject_cast<const QLabel *>(widget());
        if (label && (kind == QAccessible::Name || kind == QAccessible::Description))
            return label->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *NoticeAccessibleFactory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (className == QLatin1String("LoadNotice") && widget)
        return new NoticeAccessible(widget);
    return nullptr;
}

} // namespace

LoadNotice::LoadNotice(QWidget *parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    static const bool kFactoryInstalled = [] {
        QAccessible::installFactory(NoticeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(kFactoryInstalled);

    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(6);

    hideTimer.setSingleShot(true);
    connect(&hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

int LoadNotice::shownMilliseconds(const QString &text)
{
    // About a reading speed of 15 characters a second, from 4 s to 10 s.
    const qsizetype perCharacter = 70;
    return static_cast<int>(std::clamp<qsizetype>(text.size() * perCharacter, 4000, 10000));
}

void LoadNotice::showAt(const QPoint &globalPos, const QString &text)
{
    setText(text);
    setWordWrap(false);
    adjustSize();
    popUp(globalPos);
}

void LoadNotice::popUp(const QPoint &globalPos)
{
    setAccessibleName(text());
    QPoint topLeft = globalPos;
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->availableGeometry();
        topLeft.setX(std::clamp(topLeft.x(), area.left(),
                                std::max(area.left(), area.right() - width() + 1)));
        topLeft.setY(std::clamp(topLeft.y(), area.top(),
                                std::max(area.top(), area.bottom() - height() + 1)));
    }
    move(topLeft);
    show();
    hideTimer.start(shownMilliseconds(text()));

    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void LoadNotice::showIn(const QWidget &chartArea, const QString &text)
{
    setText(text);
    setWordWrap(false);
    adjustSize();
    // A line longer than the plot is wide (a comparison's two parts, a long
    // set name) wraps, so that the notice stays inside the window.
    const int room = std::max(1, chartArea.width() - 2 * kPlotRightInset);
    if (width() > room) {
        setWordWrap(true);
        resize(room, heightForWidth(room));
    }
    // The plot's right end and the axis's baseline lie this far inside the
    // chart area (see ChartStyle.h); the notice keeps clear of the tick labels.
    const QPoint corner(chartArea.width() - kPlotRightInset - width(),
                        chartArea.height() - kPlotBottomInset - static_cast<int>(kTextClearance)
                            - height());
    QPoint topLeft = chartArea.mapToGlobal(corner);
    const QWidget *window = chartArea.window();
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    topLeft.setX(std::clamp(topLeft.x(), inside.left(),
                            std::max(inside.left(), inside.right() - width() + 1)));
    topLeft.setY(std::clamp(topLeft.y(), inside.top(),
                            std::max(inside.top(), inside.bottom() - height() + 1)));
    popUp(topLeft);
}
