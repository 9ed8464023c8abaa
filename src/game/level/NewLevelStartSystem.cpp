/*
 * Compares the current level number with the one last played; when they differ, records it first
 * and then creates the marker entity.
 */
#include "game/level/NewLevelStartSystem.h"

#include "game/components/SessionComponents.h"
#include "game/data/Data.h"

namespace Quillmere {

void NewLevelStartSystem::Init(World& world) {
    Meta& meta = Data::Meta();
    if (meta.LastPlayedLevel.Value() == meta.CurrentLevel.Value())
        return;
    meta.LastPlayedLevel.Set(meta.CurrentLevel.Value());
    world.Create(NewLevelStartedComponent{});
}

} // namespace Quillmere
