#include "canvas/ToolboxWindow.h"
#include "canvas/ToolboxParts.h"
