#include "chart/CurvePath.h"
