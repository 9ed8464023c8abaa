#pragma once

#include "game/tutorial/BaseTutorial.h"

namespace Quillmere {

// One of each tutorial. A level runs those that it lists, in its own order.
std::vector<std::unique_ptr<BaseTutorial>> CreateTutorials();

} // namespace Quillmere
