#pragma once
#include "platform/runtime/Base.h"
