// The sample object: a jet engine, intake toward -x, pylon toward +z, centred on the origin.
#pragma once

#include "tools/sample_data/mesh.h"

Mesh engine();

// The same with panels that show the eight texture pictures.
Mesh engine_with_panels();
