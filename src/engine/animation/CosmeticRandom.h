#pragma once

#include "engine/core/Random.h"

namespace Engine {

// Chance that only decorates. It is a stream of its own, so that no sparkle ever changes what a chest holds.
inline RandomGenerator& CosmeticRandom() {
    struct Stream : RandomGenerator {};
    return Context::Get<Stream>();
}

} // namespace Engine
