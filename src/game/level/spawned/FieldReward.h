#pragma once

#include "game/level/spawned/SpawnedObject.h"
#include "game/services/LargeNumber.h"

#include <string>

namespace Quillmere {

// A pickup: it lies on a cell, without occupying it, until the player collects it. It shows its amount and goes to its
// cell only when it starts, so that one from the battle save shows what was saved.
class FieldReward : public SpawnedObject {
public:
    void Start() override;

protected:
    void CreateReward(World& world, Vector2Int position, std::string_view persistentIdPrefix, std::string id);
    void SetupClickEffect();
    // Shows what the pickup holds.
    virtual void ShowContents() = 0;
    void SetupText(const std::string& text) const;

private:
    Vector3 ClickEffectPosition() const;
};

class FieldRewardGold : public FieldReward {
public:
    Engine::Entity SetupEntity(World& world, Vector2Int position, LargeNumber moneyAmount);

protected:
    void ShowContents() override;
};

class FieldRewardHammer : public FieldReward {
public:
    Engine::Entity SetupEntity(World& world, Vector2Int position, LargeNumber hammersCount);

protected:
    void ShowContents() override;
};

class FieldRewardCrystal : public FieldReward {
public:
    Engine::Entity SetupEntity(World& world, Vector2Int position, int count);

protected:
    void ShowContents() override;
};

class FieldRewardChest : public FieldReward {
public:
    Engine::Entity SetupEntity(World& world, Vector2Int position, std::string chestId);
    void Load(Fields& fields) override;

protected:
    void ShowContents() override;

private:
    Handle<GameObject> _chestContainer;
};

} // namespace Quillmere
