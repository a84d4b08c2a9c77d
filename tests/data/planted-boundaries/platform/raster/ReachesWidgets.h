#pragma once
#include "platform/widgets/Window.h"
