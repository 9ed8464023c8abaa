#pragma once

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

// The engine is the game's everyday vocabulary, so game code names its types without their namespace.
namespace Quillmere {
using namespace Engine;
} // namespace Quillmere
