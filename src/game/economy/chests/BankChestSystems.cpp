/*
 * Fills the bank with free chests, from frame time in one system and from time away in the other.
 * Both work on the same BankTimer and the same count of ready chests in the meta data, and both
 * stop while MissingChests gives nothing to fill, so the timer rests when the bank is full or
 * still closed. AddChests starts the timer afresh each time.
 */
#include "game/economy/chests/BankChestSystems.h"

#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/data/Meta.h"
#include "game/economy/offline/OfflineSystem.h"

namespace Quillmere {
namespace {

// None before the bank has opened.
int MissingChests() {
    const Meta& meta = Data::Meta();
    const bool isOpen = meta.CurrentLevel.Value() >= RemoteConfigWrapper::UnlockLevelBank();
    // Below zero when the bank holds more than the maximum, which is why the callers test for <=
    // 0.
    return isOpen ? Saturate(static_cast<double>(RemoteConfigWrapper::MaxChestInBank()) - meta.ReadyChestInBank.Value())
                  : 0;
}

void AddChests(int count) {
    Meta& meta = Data::Meta();
    meta.BankTimer.ResetTimer();
    meta.ReadyChestInBank.Set(meta.ReadyChestInBank.Value() + count);
}

} // namespace

void OfflineBankChestProduceSystem::CatchUp(World&, Absence absence) {
    if (MissingChests() <= 0)
        return;
    BankTimer& timer = Data::Meta().BankTimer;
    // With 1 hour on the timer, 190 minutes away and a period of 2 hours, 1 + 3 hours make 2
    // chests, if that many are missing.
    const std::int64_t hours = Saturate(timer.CurrentBankTime.Value() / 3600) + absence.Minutes() / 60;
    const int period = RemoteConfigWrapper::BankChestTimerPeriod();
    const auto count = std::min<std::int64_t>(period > 0 ? hours / period : 0, MissingChests());
    if (count > 0)
        AddChests(static_cast<int>(count));
    else
        timer.UpdateTimer(absence.Seconds());
}

void BankChestProduceSystem::Run(World&) {
    if (MissingChests() <= 0)
        return;
    BankTimer& timer = Data::Meta().BankTimer;
    // A negative target marks a timer that has not been set up yet.
    if (timer.TargetTimerTime.Value() < 0)
        timer.ResetTimer();
    timer.UpdateTimer(Time::Delta());
    if (timer.IsBankReadyToAddFreeChest())
        AddChests(1);
}

} // namespace Quillmere
