/*
 * Rolls the bank's chests and turns the bank timer into a countdown. A roll creates an entity of
 * its own, from which the chest service makes the reward, and both travel together with the config
 * entry. Now takes a snapshot that can be compared with the last one, so that a text is built only
 * when the shown numbers change.
 */
#include "game/ui/meta/bank/BankChest.h"

#include "game/components/RewardComponents.h"
#include "game/config/ChestVisualConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/chests/ChestService.h"
#include "game/level/BattleWorld.h"
#include "game/services/Locale.h"

namespace Quillmere {
namespace {

std::string ReadyText() {
    return Locale::GetLocalisedString("UI.Popup.ChestReady", Data::Meta().ReadyChestInBank.Value());
}

} // namespace

BankChest BankChest::Roll(const BankChestsData& data) {
    const Entity carrier = BattleWorld().Create(BankChestComponent{});
    return {&data, carrier, Service::ChestService().CreateRewardFromChest(data.ChestId, carrier)};
}

const ChestVisualData& VisualOf(const BankChestsData& chest) {
    return Data::Configs().ChestVisualConfig->GetVisualForChest(chest.ChestId);
}

FreeChestCountdown FreeChestCountdown::Now() {
    const Meta& meta = Data::Meta();
    // A full bank leaves the numbers at zero, so its snapshots stay equal whatever the timer does.
    if (meta.ReadyChestInBank.Value() == RemoteConfigWrapper::MaxChestInBank())
        return {.IsFull = true};
    const float left = meta.BankTimer.TargetTimerTime.Value() - meta.BankTimer.CurrentBankTime.Value();
    const int seconds = Saturate(left);
    // Above an hour the units are hours and minutes: 7384 seconds give 7384 / 3600 = 2 and 7384 /
    // 60 % 60 = 3. For a shorter wait they are minutes and seconds, so 125 gives 2 and 5.
    if (left > 3600)
        return {.InHours = true, .Larger = seconds / 3600 % 24, .Smaller = seconds / 60 % 60};
    return {.Larger = seconds / 60 % 60, .Smaller = seconds % 60};
}

std::string FreeChestCountdown::CardText() const {
    if (IsFull)
        return ReadyText();
    return Locale::GetLocalisedString(InHours ? "UI.Bank.ChestNextInTimer" : "UI.Bank.ChestTimer2", "\n",
                                      "<color=#FFFFFF>", "<size=27.6>", Larger, Smaller);
}

std::string FreeChestCountdown::PopupText(std::string_view colour) const {
    if (IsFull)
        return ReadyText();
    return Locale::GetLocalisedString(InHours ? "UI.Popup.ChestNextIn" : "UI.Bank.ChestTimer", colour, Larger, Smaller);
}

} // namespace Quillmere
