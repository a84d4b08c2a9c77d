#pragma once
#include "app/Frame.h"
#include "tools/Tool.h"
