#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/config/FortuneWheelConfig.h"
#include "game/services/Service.h"

#include <span>

namespace Quillmere {

// The wheel's stock of spins and its free spin with their cooldowns, the draw of a prize, and its grant.
class FortuneWheelService final : public IService {
public:
    // Refills the stock on its schedule, by several spins at once after an absence.
    void OnUpdate() override;

    bool IsFreeSpinAvailable() const;
    void UseFreeSpin() const;
    bool IsSpinAvailable() const;
    void UseSpin() const;
    int GetSecondsUntilNextSpin() const;

    // Null past the last slot.
    const FortuneWheelSlot* GetSlotByIndex(int index) const;
    // -1 for a slot that is not the configuration's own.
    int GetIndexBySlot(const FortuneWheelSlot& slot) const;
    const FortuneWheelSlot& GetSpinReward() const;
    const FortuneWheelSlot& GetFreeSpinReward() const;
    // A warrior is a prize only while the field has room for him.
    bool IsValidRewardSlot(const FortuneWheelSlot* slot) const;

    void GiveReward(const FortuneWheelSlot& slot) const;
    void TryGiveReward(int slotIndex) const;
    // Grants the prize that has been drawn and stored but not yet had, if there is one.
    void GivePendingReward() const;

private:
    const FortuneWheelSlot& Draw(int totalWeight, std::span<const int> weights) const;
};

// A prize whose spin was cut short by the end of the game is had at the next start.
class FortuneWheelOfflineSystem final : public System {
public:
    void Init(World& world) override;
};

} // namespace Quillmere
