#pragma once

#include "levels/Workbench.h"

namespace Levels {

// Gives the level its settings and puts the map's objects on their cells, each as its legend entry says. Gates get
// walls that close the rest of their row.
void Furnish(const LevelSource& source, const Workbench& bench);

} // namespace Levels
