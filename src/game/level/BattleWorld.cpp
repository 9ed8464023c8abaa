/*
 * Looks up the world in the battle data at each call, and turns a null pointer into an exception.
 */
#include "game/level/BattleWorld.h"

#include "game/data/Data.h"

#include <stdexcept>

namespace Quillmere {

World& BattleWorld() {
    World* world = Data::Battle().Empty.World;
    if (!world)
        throw std::logic_error("No battle is running");
    return *world;
}

} // namespace Quillmere
