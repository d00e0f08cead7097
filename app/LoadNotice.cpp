// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/LoadNotice.h"

#include "chart/ChartStyle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Qt 6.4 has no announcement call; an object in the alert role that shows
// itself, followed by an alert event, is what screen readers read out.
class NoticeAccessible final : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage)
    {}

    // Name and description both come from the label's current text, so they cannot fall behind
    // what is shown.
    QString text(QAccessible::Text kind) const override
    {
        const auto *label = qobject_cast<const QLabel *>(widget());
        if (label && (kind == QAccessible::Name || kind == QAccessible::Description))
            return label->text();
        return QAccessibleWidget::text(kind);
    }
};

// Qt asks with the class name from the meta-object, so the string must follow a renaming of the
// class. Null leaves other widgets to the other factories.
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
    // A static initializer runs once per process, however many notices are made.
    static const bool kFactoryInstalled = [] {
        QAccessible::installFactory(NoticeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(kFactoryInstalled);

    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A set's name may contain markup characters; they are shown as they are.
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

void LoadNotice::setKeepClear(KeepClear clear)
{
    keepClear = std::move(clear);
}

void LoadNotice::showIn(QWidget &chartArea, const QString &text)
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
    follow(&chartArea);
    popUp(placeIn(chartArea));
}

void LoadNotice::follow(QWidget *chartArea)
{
    if (shownIn == chartArea)
        return;
    if (shownIn)
        shownIn->removeEventFilter(this);
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
    shownIn = chartArea;
    watchedWindow = chartArea->window();
    // A tool tip is a window of its own: it moves only when told.
    chartArea->installEventFilter(this);
    watchedWindow->installEventFilter(this);
}

void LoadNotice::chartChanged()
{
    if (isVisible() && shownIn)
        move(placeIn(*shownIn));
}

bool LoadNotice::eventFilter(QObject *watched, QEvent *event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && isVisible() && shownIn && (watched == shownIn || watched == watchedWindow))
        move(placeIn(*shownIn));
    return QLabel::eventFilter(watched, event);
}

QPoint LoadNotice::placeIn(const QWidget &chartArea) const
{
    // The plot's ends and the axis's baseline lie this far inside the chart
    // area (see ChartStyle.h); the notice keeps clear of the tick labels and
    // of the card's border.
    const int clearance = static_cast<int>(kTextClearance);
    const int left = kPlotLeft;
    const int right = chartArea.width() - kPlotRightInset - width();
    const int top = kCardInset + static_cast<int>(kCardBorderWidth) + clearance;
    const int bottom = chartArea.height() - kPlotBottomInset - clearance - height();
    std::vector<QRect> avoid = keepClear ? keepClear() : std::vector<QRect>{};
    for (QRect &box : avoid)
        box.adjust(-clearance, -clearance, clearance, clearance);
    const auto covered = [&avoid, this](QPoint at) {
        const QRect shown(at, size());
        qint64 area = 0;
        for (const QRect &box : avoid) {
            const QRect overlap = box.intersected(shown);
            if (!overlap.isEmpty())
                area += qint64(overlap.width()) * overlap.height();
        }
        return area;
    };
    // The corners first, the lower right one where the notice always stood;
    // then along the bottom and the top edge; else where it covers least.
    std::vector<QPoint> places{{right, bottom}, {left, bottom}, {left, top}, {right, top}};
    const int step = 8;
    for (const int y : {bottom, top}) {
        for (int x = right - step; x > left; x -= step)
            places.emplace_back(x, y);
    }
    QPoint best = places.front();
    qint64 least = -1;
    for (const QPoint &at : places) {
        const qint64 area = covered(at);
        if (least < 0 || area < least) {
            best = at;
            least = area;
        }
        if (area == 0)
            break;
    }
    QPoint topLeft = chartArea.mapToGlobal(best);
    const QWidget *window = chartArea.window();
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    topLeft.setX(std::clamp(topLeft.x(), inside.left(),
                            std::max(inside.left(), inside.right() - width() + 1)));
    topLeft.setY(std::clamp(topLeft.y(), inside.top(),
                            std::max(inside.top(), inside.bottom() - height() + 1)));
    return topLeft;
}
