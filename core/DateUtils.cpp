#include "core/DateUtils.h"
