#include "export/ChartExport.h"
