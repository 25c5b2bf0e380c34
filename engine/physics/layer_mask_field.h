#pragma once

// Physics masks are the engine's layer masks, read from content as lists of layers.
#include "engine/assets/layer_mask_field.h"
#include "engine/physics/layers.h"
