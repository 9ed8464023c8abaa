/*
 * Spends crystals only when the balance covers the price, and keeps the bank's timer, which counts
 * up from 0 to a target in seconds.
 */
#include "game/data/Meta.h"

#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Commands.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/bank/PurchasePopups.h"

namespace Quillmere {

bool Crystals::TrySpendCrystals(int count, std::string_view place, BankOpenReason bankOpenReason) {
    if (!HasEnoughCrystals(count)) {
        // Show may give no popup; the purchase is refused either way.
        if (const auto popup = Service::UiManager().Show<NotEnoughCrystalsPopup>(Panels::NotEnoughCrystalsPopup))
            popup->SetBankOpenReason(bankOpenReason);
        return false;
    }
    HardChangeCommand spend(count, place, CurrencyActionType::Decrease);
    spend.Execute();
    return spend.Result();
}

void BankTimer::ResetTime() {
    constexpr float secondsPerHour = 3600;
    // The configured period is in hours: 4 becomes 14400 seconds.
    TargetTimerTime.Set(static_cast<float>(RemoteConfigWrapper::BankChestTimerPeriod()) * secondsPerHour);
    CurrentBankTime.Set(0);
}

void BankTimer::ResetTimer() {
    ResetTime();
    RewardShown.Set(false);
}

void BankTimer::UpdateTimer(std::int64_t secondsPassed) {
    // The count is not cut off at the target, so a long absence can leave it above.
    CurrentBankTime.Set(CurrentBankTime.Value() + static_cast<float>(secondsPassed));
}

void BankTimer::UpdateTimer(float secondsPassed) {
    CurrentBankTime.SetLazily(CurrentBankTime.Value() + secondsPassed);
}

} // namespace Quillmere
