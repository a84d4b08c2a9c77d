#include "program/Program.h"
