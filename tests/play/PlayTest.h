#pragma once

#include "game/data/Data.h"

#include <cstdlib>

// What the long scenarios of the whole game ask of it.
namespace Testing {

// Short in an ordinary run, and of their full length under scripts/endure.
inline int Length(int ordinary, int full) {
    return std::getenv("QUILLMERE_FULL_LENGTH") ? full : ordinary;
}

inline int CurrentLevel() {
    return Quillmere::Data::Meta().CurrentLevel.Value();
}

inline bool IsBattleRunning() {
    using Quillmere::Data;
    return Data::Exists() && Data::Battle().Empty.World && Data::Battle().Empty.GameStarted.Value();
}

} // namespace Testing
