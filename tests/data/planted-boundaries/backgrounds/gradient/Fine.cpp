#include "platform/PictureBox.h"
#include "app/ColorSplit.h"
