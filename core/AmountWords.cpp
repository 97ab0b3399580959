#include "core/AmountWords.h"
