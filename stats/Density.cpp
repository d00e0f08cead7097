#include "stats/Density.h"
