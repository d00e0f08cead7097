#include "chart/ChartPainter.h"

#include <QPainter>

void PaintChart(QPainter &painter, const ChartState &state)
{
    Q_UNUSED(painter);
    Q_UNUSED(state);
}
