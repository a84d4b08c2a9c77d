#pragma once
#include "platform/raster/Surface.h"
