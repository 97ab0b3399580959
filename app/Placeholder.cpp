#include "app/Placeholder.h"
