// The eight texture pictures. None is symmetric, so a mirrored panel can be told from a true one.
#pragma once

#include "tools/sample_data/canvas.h"

Canvas rocket();
Canvas moon_face();
Canvas man_face();
Canvas bicycle();
Canvas arches();
Canvas king();
Canvas lion();
Canvas seal();
