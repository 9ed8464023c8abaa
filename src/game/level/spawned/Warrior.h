#pragma once

#include "game/config/UnitType.h"
#include "game/level/spawned/SpawnedObject.h"

#include <span>
#include <string>

namespace Quillmere {

// A unit that attacks by itself and merges with its equal.
class Warrior : public SpawnedObject {
public:
    static const std::span<const ComponentType> PersistentTypes;

    virtual Engine::Entity SetupEntity(World& world, Vector2Int position, int level);
    void Load(Fields& fields) override;

private:
    std::string _id;
    UnitType _unitType{};
};

// The look of one warrior level, in both forms.
class ShapeshifterVisual : public Component {
public:
    Handle<GameObject> GroundForm;
    Handle<GameObject> TowerForm;
    Handle<Animator> GroundAnimator;
    Handle<Animator> TowerAnimator;

    void Load(Fields& fields) override;
};

// The warrior of the game, who takes another form and another reach on a tower.
class Shapeshifter : public Warrior {
public:
    Engine::Entity SetupEntity(World& world, Vector2Int position, int level) override;
    void Load(Fields& fields) override;

private:
    Handle<GameObject> _visualRoot;
    Handle<ShapeshifterVisual> _shapeshifterVisual;
};

} // namespace Quillmere
