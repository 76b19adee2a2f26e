// The 8x8 font.
#pragma once

#include "platform/font.h"

Typeface bitmap_typeface();
