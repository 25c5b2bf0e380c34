#include "engine/high/b.h"
#include "engine/low/a.h"
#include "engine/low/detail/x.h"
#include "engine/other/o.h"
