#include "stats/SummaryStats.h"
