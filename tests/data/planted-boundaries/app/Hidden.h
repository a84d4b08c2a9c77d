#pragma once
#include "program/Program.h"
