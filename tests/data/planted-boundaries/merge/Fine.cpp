#include "app/Frame.h"
#include "platform/runtime/Base.h"
