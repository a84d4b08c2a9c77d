#include "platform/raster/Surface.h"
