#include "merge/MergeCommands.h"
