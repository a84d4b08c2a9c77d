#include "backgrounds/gradient/GradientFrame.h"
#include "app/CommandFrame.h"
