#include "app/TimesDistributionForm.h"
