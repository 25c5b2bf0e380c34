#pragma once

// What a type that content files can fill includes: `TypeDescription<T>` for its `Describe`, and
// the readers of every field kind.
#include "engine/assets/enum_names.h"
#include "engine/assets/field_codec.h"
#include "engine/assets/type_description.h"
