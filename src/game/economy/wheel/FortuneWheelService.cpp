/*
 * Runs the prize wheel on state kept in the player's meta data: a stock of spins, the time of the
 * next one, the end of the free spin's cooldown, and the index of a prize not yet granted. UseSpin
 * and UseFreeSpin take a spin, Draw picks a slot by weight, and GiveReward turns it into commands.
 * The draw stores nothing: SlotIndexToGive and IsSlotIndexToGiveFree must be written by the caller
 * for GivePendingReward to find the prize.
 */
#include "game/economy/wheel/FortuneWheelService.h"

#include "game/config/FortuneWheelConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/UnitType.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/data/Meta.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/field/units/CreateUnitService.h"
#include "game/field/units/UnitService.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEvents.h"
#include "game/services/TimestampService.h"
#include "publisher/SourceType.h"

namespace Quillmere {
namespace {

FortuneWheelMeta& Wheel() {
    return Data::Meta().FortuneWheel;
}

const FortuneWheelConfig& Config() {
    return *Data::Configs().FortuneWheelConfig;
}

int Now() {
    return Service::Timestamp().GetUtcSeconds();
}

// Worked out as a double and clamped, so a huge cooldown gives the largest int instead of
// overflowing.
int MinutesAfter(int seconds, int minutes) {
    return Saturate(seconds + minutes * 60.0);
}

void GiveWarrior(int levelsAboveShop, Publisher::SourceType sourceType) {
    // At least 1: a shop level of 4 with an offset of -6 gives 1, not -2.
    const int level =
        std::max(Saturate(1.0 * Data::Configs().WarriorShopConfig->CurrentWarriorLevel() + levelsAboveShop), 1);
    Service::CreateUnitService().CreateUnitRequest(UnitType::Shapeshifter, level);
    Service::AnalyticsService().SendItemAnalytics(ItemsNames::Unit, 1, Service::UnitService().GetCurrentWarriorCount(),
                                                  level, ItemsSourcesNames::FortuneWheel, ItemTypes::Unit, sourceType,
                                                  "");
}

} // namespace

void FortuneWheelService::OnUpdate() {
    PlayerPrefsInt& stock = Wheel().AvailableSpinsCount;
    PlayerPrefsInt& nextSpinAt = Wheel().NextSpinAtTimestampSeconds;
    const int total = RemoteConfigWrapper::FortuneWheelSpinTotalAmount();
    // Each step starts from the previous due time rather than from now, so no waiting time is
    // lost. With a total of 5, a stock of 2, a cooldown of 30 minutes and a due time 70 minutes
    // past, the steps fall at 70, 40 and 10 minutes ago and fill the stock.
    while (stock.Value() < total && nextSpinAt.Value() < Now()) {
        stock.Set(std::max(stock.Value(), -1) + 1);
        if (stock.Value() < total)
            nextSpinAt.Set(MinutesAfter(nextSpinAt.Value(), RemoteConfigWrapper::FortuneWheelSpinCooldown()));
    }
}

bool FortuneWheelService::IsFreeSpinAvailable() const {
    return Wheel().FreeSpinBlockedUntilTimestampSeconds.Value() < Now();
}

void FortuneWheelService::UseFreeSpin() const {
    if (IsFreeSpinAvailable())
        Wheel().FreeSpinBlockedUntilTimestampSeconds.Set(
            MinutesAfter(Now(), RemoteConfigWrapper::FortuneWheelFreeSpinCooldown()));
}

bool FortuneWheelService::IsSpinAvailable() const {
    return Wheel().AvailableSpinsCount.Value() > 0;
}

void FortuneWheelService::UseSpin() const {
    PlayerPrefsInt& stock = Wheel().AvailableSpinsCount;
    if (!IsSpinAvailable())
        return;
    // A full stock has no refill running, and its due time is stale. The cooldown has to start
    // here, before the count drops, or OnUpdate could give the spin straight back.
    if (stock.Value() == RemoteConfigWrapper::FortuneWheelSpinTotalAmount())
        Wheel().NextSpinAtTimestampSeconds.Set(MinutesAfter(Now(), RemoteConfigWrapper::FortuneWheelSpinCooldown()));
    stock.Set(stock.Value() - 1);
}

int FortuneWheelService::GetSecondsUntilNextSpin() const {
    // Negative once the due time has passed, as it can be while the stock is full; the double
    // keeps the subtraction from overflowing.
    return Saturate(static_cast<double>(Wheel().NextSpinAtTimestampSeconds.Value()) - Now());
}

const FortuneWheelSlot* FortuneWheelService::GetSlotByIndex(int index) const {
    const std::vector<FortuneWheelSlot>& slots = Config().Data.Slots;
    return index >= 0 && index < std::ssize(slots) ? &slots[index] : nullptr;
}

int FortuneWheelService::GetIndexBySlot(const FortuneWheelSlot& slot) const {
    // Compares addresses, not contents, so a copy of a slot is not found.
    for (int index = 0; GetSlotByIndex(index); ++index)
        if (GetSlotByIndex(index) == &slot)
            return index;
    return -1;
}

const FortuneWheelSlot& FortuneWheelService::GetSpinReward() const {
    return Draw(Config().TotalSpinWeight, Config().SpinWeights);
}

const FortuneWheelSlot& FortuneWheelService::GetFreeSpinReward() const {
    return Draw(Config().TotalFreeSpinWeight, Config().FreeSpinWeights);
}

const FortuneWheelSlot& FortuneWheelService::Draw(int totalWeight, std::span<const int> weights) const {
    constexpr int Attempts = 10;
    if (totalWeight <= 0)
        Log::Error("The fortune wheel's slots have no weights");
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        int index = 0;
        // Takes each weight off the draw in turn: with 10, 30 and 60, a draw of 35 passes the
        // first, leaves 25 and stops at index 1. An index that runs past the end finds no slot,
        // and the check below rejects it.
        for (int draw = Random::Range(0, totalWeight); index < std::ssize(weights) && draw >= weights[index]; ++index)
            draw -= weights[index];
        if (IsValidRewardSlot(GetSlotByIndex(index)))
            return *GetSlotByIndex(index);
    }
    // After ten unusable draws the first slot is the answer, whatever it holds; with no slots at
    // all, at throws.
    return Config().Data.Slots.at(0);
}

bool FortuneWheelService::IsValidRewardSlot(const FortuneWheelSlot* slot) const {
    if (!slot || slot->SlotType() != FortuneWheelSlotType::Warrior)
        return slot != nullptr;
    return Service::UnitService().GetCurrentWarriorCount() < RemoteConfigWrapper::MaxUnits() &&
           Service::CreateUnitService().FindPlaceForUnit();
}

void FortuneWheelService::GiveReward(const FortuneWheelSlot& slot) const {
    constexpr std::string_view Place = ItemsSourcesNames::FortuneWheel;
    // Taken from the stored flag rather than the slot, so the flag has to describe this spin
    // before the grant.
    const auto sourceType =
        Wheel().IsSlotIndexToGiveFree.Value() ? Publisher::SourceType::Free : Publisher::SourceType::Ads;
    Data::Battle().Empty.NeedSave = true;
    switch (slot.SlotType()) {
    case FortuneWheelSlotType::Gems:
        return HardChangeCommand(slot.Value1, Place, CurrencyActionType::Increase).Execute();
    case FortuneWheelSlotType::Warrior:
        return GiveWarrior(slot.Value1, sourceType);
    case FortuneWheelSlotType::Hammers:
        return SoftChangeCommand(slot.Value1, Place, CurrencyActionType::Increase).Execute();
    case FortuneWheelSlotType::Soft:
        // Value2 is a span of passive income in seconds and Value1 its multiplier: if the span
        // earns 50, a Value1 of 3 gives 150 gold.
        return AddGoldCommand(Service::BuildingIncomeService().GetSoftPassiveIncome(static_cast<float>(slot.Value2)) *
                                  slot.Value1,
                              Place)
            .Execute();
    case FortuneWheelSlotType::TimeSkipper:
        return ActivateTimeSkipperCommand(slot.Value1, Place, sourceType).Execute();
    case FortuneWheelSlotType::Unknown:
        return;
    }
}

void FortuneWheelService::TryGiveReward(int slotIndex) const {
    if (const FortuneWheelSlot* slot = GetSlotByIndex(slotIndex))
        GiveReward(*slot);
}

void FortuneWheelService::GivePendingReward() const {
    const int pending = Wheel().SlotIndexToGive.Value();
    // Cleared before the grant, so that a second call cannot grant the same prize; -1 matches no
    // slot and gives nothing.
    Wheel().SlotIndexToGive.Set(-1);
    TryGiveReward(pending);
}

void FortuneWheelOfflineSystem::Init(World&) {
    Service::FortuneWheel().GivePendingReward();
}

} // namespace Quillmere
