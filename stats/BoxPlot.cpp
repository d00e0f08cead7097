#include "stats/BoxPlot.h"
