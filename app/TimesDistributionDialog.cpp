#include "app/TimesDistributionDialog.h"
