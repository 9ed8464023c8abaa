#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "game/config/ObjectLink.h"
#include "game/services/Prelude.h"
#include "game/services/pool/Pool.h"

namespace Quillmere {

// A handful of coins, crystals or hammers that burst out of a point and fly to their counter, also while the game's
// time stands still. A screen or popup that opens ends the flight.
//
//     FlyingMoney::FromElement(PoolItemType::EnemyReward, button, mainScreen.MoneyCounterTransform()).StartFly();
class FlyingMoney {
public:
    // From an object on the field.
    static FlyingMoney FromField(std::string_view poolItem, const GameObject& from, const GameObject& to,
                                 float animatorNormalizedTime = 0, Vector3 offset = Vector3(0));
    // From the middle of an element of the interface.
    static FlyingMoney FromElement(std::string_view poolItem, const GameObject& from, const GameObject& to,
                                   float zOffset = 0);

    // The flight goes on by itself; this object need not be kept.
    void StartFly() const;

private:
    class Flight;

    std::string _poolItem;
    // Both in the local space of the interface's root.
    Vector3 _from{0};
    Vector3 _to{0};
    float _animatorNormalizedTime = 0;
    float _zOffset = 0;
};

// One icon of such a flight.
class FlyingRewardPoolItem final : public IPoolItem {
public:
    void Load(Fields& fields) override;

private:
    void PrepareReturn() override;

    Handle<GameObject> _childTransform;
};

} // namespace Quillmere
