#include "chart/ChartPainter.h"
