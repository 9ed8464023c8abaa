#include "game/data/Meta.h"

#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Commands.h"

namespace Quillmere {

bool Crystals::TrySpendCrystals(int count, std::string_view place, BankOpenReason) {
    if (!HasEnoughCrystals(count))
        return false;
    HardChangeCommand spend(count, place, CurrencyActionType::Decrease);
    spend.Execute();
    return spend.Result();
}

void BankTimer::ResetTime() {
    constexpr float secondsPerHour = 3600;
    TargetTimerTime.Set(static_cast<float>(RemoteConfigWrapper::BankChestTimerPeriod()) * secondsPerHour);
    CurrentBankTime.Set(0);
}

void BankTimer::ResetTimer() {
    ResetTime();
    RewardShown.Set(false);
}

void BankTimer::UpdateTimer(std::int64_t secondsPassed) {
    CurrentBankTime.Set(CurrentBankTime.Value() + static_cast<float>(secondsPassed));
}

void BankTimer::UpdateTimer(float secondsPassed) {
    CurrentBankTime.SetLazily(CurrentBankTime.Value() + secondsPassed);
}

} // namespace Quillmere
