#include "filters/FilterCommands.h"
