#pragma once

#include "stats/TimeList.h"

// Best, Worst, Average (trimmed mean), Median and MoXAo5, in that order.
// Always five figures.
TimeList GetStats(TimeList times);
