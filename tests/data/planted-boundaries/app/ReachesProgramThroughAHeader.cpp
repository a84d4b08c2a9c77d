#include "app/Frame.h"
#include "app/Hidden.h"
