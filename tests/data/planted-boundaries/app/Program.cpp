#include "canvas/TileTools.h"
