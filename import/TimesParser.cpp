#include "import/TimesParser.h"
