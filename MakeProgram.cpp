#include "MakeProgram.h"
