#pragma once

#include "engine/scene/GameObject.h"
#include "levels/LevelSource.h"

namespace Levels {

// The scene in which a level is put together. It stays switched off, so that nothing in it wakes or moves.
class Workbench {
public:
    explicit Workbench(const LevelSource& source);
    ~Workbench() { _root.Destroy(); }
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    GameObject& Root() const { return _root; }
    const Json& Biome() const { return _biome; }

    // A copy of the level template with this id, or of the one that the biome uses under that name.
    GameObject& Put(const Json& id, Vector3 position) const;

private:
    Json _biome;
    GameObject& _root;
};

} // namespace Levels
