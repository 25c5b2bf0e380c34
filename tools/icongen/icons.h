#pragma once

#include <string>
#include <vector>

#include "tools/icongen/canvas.h"

namespace icongen {

// One generated picture: its path under assets (without extension) and the canvas painted.
struct Icon {
  std::string path;
  Canvas canvas;
};

// Every picture of the interface: the three forms of each hand's icon (available, locked, the
// small power icon), the coin, the checkmark, the location bar's cell, the settings gear and the
// switch's two states.
std::vector<Icon> AllIcons();

}  // namespace icongen
