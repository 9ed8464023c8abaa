/*
 * Fills the cheats page with three groups of rows and holds the actions behind them. An action
 * changes the game's data directly, passes a component to `Request`, or does both. Where both
 * happen, the flag in DebugData also gives the checkbox its first state when the page is built
 * again. Typed whole numbers reach their actions through `OnInteger`, while money and hammers are
 * parsed from the text in AddAmount.
 */
#include "game/config/BuildingConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/devtools/cheats/CheatComponents.h"
#include "game/devtools/pages/PageTools.h"
#include "game/devtools/pages/Pages.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {
namespace {

using enum InputField::ContentType;

// The components in the world are changed at once, if there is a world. The setting is stored
// either way, so the checkbox shows the right state next time.
void SetKillImmediately(bool enabled) {
    if (World* world = Data::Battle().Empty.World)
        for (auto [entity, cheat] : world->Filter<KillImmediatelyCheatComponent>())
            cheat.Enabled = enabled;
    Data::Debug().KillImmidiately.Set(enabled);
}

void IncreaseLocalLevel(int level) {
    Request(ChangeBuildingLevelCheatComponent{.Level = std::clamp(level, 1, MaxTypedLevel), .Local = true});
}

// Each card stops at its own number of levels: a typed 50 gives 10 to a card with 10 levels, and a
// typed 0 gives 1. The outer max also yields 1 for a card with no levels, where std::clamp would
// get its bounds in the wrong order. Buildings without a card are passed over.
void IncreaseGlobalLevel(int level) {
    for (const std::string& id : Data::Configs().BuildingConfig->AllBuildings()) {
        if (const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(id))
            Data::Meta().Cards.SetCardLevel(id, std::max(1, std::min<int>(level, std::ssize(card->CardLevels))));
    }
}

// Serves any purse with `Value` and `Set`. Text that is no price changes nothing, and neither does
// a sum that is no longer finite, since an infinite purse could not be brought back by adding or
// spending.
template <class Purse>
void AddAmount(Purse& purse, std::string_view text) {
    if (const auto amount = GetPriceFromString(text); amount && std::isfinite((purse.Value() + *amount).Value()))
        purse.Set(purse.Value() + *amount);
}

void AddCrystals(int count) {
    PlayerPrefsInt& crystals = Data::Meta().Crystals.CrystalsCount;
    // A sum that is refused leaves the count as it was, whereas AddFreeChests cuts its sum to the
    // limit.
    if (CanAdd(crystals.Value(), count))
        crystals.Set(crystals.Value() + count);
}

void AddFreeChests(int count) {
    PlayerPrefsInt& chests = Data::Meta().ReadyChestInBank;
    // Added as double, so the sum cannot overflow an int before it is brought back into range.
    // With 2 chests and a limit of 5, typing 10 gives 5 and typing -7 gives 0. The timer is reset
    // even if the number stays the same.
    const int wanted = Saturate(static_cast<double>(chests.Value()) + count);
    chests.Set(std::max(0, std::min(wanted, RemoteConfigWrapper::MaxChestInBank())));
    Data::Meta().BankTimer.ResetTimer();
}

// Raises the stored time by the typed seconds: 100 becomes 160 after typing 60.
void AdvanceFreeChestTimer(int seconds) {
    PlayerPrefsFloat& time = Data::Meta().BankTimer.CurrentBankTime;
    time.Set(time.Value() + static_cast<float>(seconds));
}

void SpendCrystals(int count) {
    Data::Meta().Crystals.TrySpendCrystals(count, "cheats", BankOpenReason::NotEnoughCrystals);
}

// In spite of its name, the flag says that the interface is shown.
void DisableUi(bool enable) {
    Data::Debug().DisableUi = enable;
    Service::UiManager().RootTransform().SetActive(enable);
}

// As in DisableUi, the flag holds the state of the checkbox itself: true means that it is ticked.
void EnableWarriorUi(bool enable) {
    Request(DisableDamageUiComponent{enable});
    Data::Debug().DisableWarriorUi = enable;
}

// The flag is needed besides the request, because DebugUiSystem reads it for each panel it creates
// later.
void EnableDebugUi(bool enable) {
    Request(EnableDebugUiComponent{enable});
    Data::Debug().EnableDebugUi = enable;
}

void AddProgressControls(const DDMContext& context) {
    DebugData& debug = Data::Debug();
    DDMButton::Create(context, "Complete stage", [] { Request(UnlockNextStageCheatComponent{}); });
    DDMButton::Create(context, "Complete level", [] { Request(UnlockNextLevelCheatComponent{}); });
    DDMButton::Create(context, "Get Actual Progress", [] { Request(CollectAllCardsCheatCompnent{}); });
    AddSwitch(context, "Passive Income UI", debug.IncomeUI);
    AddSwitch(context, "Auto collect", debug.AutoCollect);
    // Not a plain switch like the two above, since the change must also reach the components
    // already in the world.
    DDMCheckbox::Create(context, "Kill immediately", debug.KillImmidiately.Value(), SetKillImmediately);
    DDMButton::Create(context, "Get all buildings on stage", [] { Request(GetAllBuildingsOnStageCheatComponent{}); });
    DDMInputButton::Create(context, "Increase building local level:", "Ok", IntegerNumber, "",
                           OnInteger(IncreaseLocalLevel));
    DDMInputButton::Create(context, "Increase building card level:", "Ok", IntegerNumber, "",
                           OnInteger(IncreaseGlobalLevel));
}

void AddWealthControls(const DDMContext& context) {
    DDMInputButton::Create(context, "Add money:", "Add", Standard, "",
                           [](const std::string& text) { AddAmount(Data::Battle().Empty.MoneyCount, text); });
    DDMInputButton::Create(context, "Add hammer:", "Add", Standard, "",
                           [](const std::string& text) { AddAmount(Data::Meta().HammersCount, text); });
    DDMInputButton::Create(context, "Add crystals:", "Add", DecimalNumber, "", OnInteger(AddCrystals));
    DDMInputButton::Create(context, "Add free chest :", "Add", DecimalNumber, "", OnInteger(AddFreeChests));
    DDMInputButton::Create(context, "Decrease free chest timer:", "Add", DecimalNumber, "",
                           OnInteger(AdvanceFreeChestTimer));
    DDMInputButton::Create(context, "Spend crystals:", "Spend", DecimalNumber, "", OnInteger(SpendCrystals, 0));
}

void AddInterfaceControls(const DDMContext& context) {
    const DebugData& debug = Data::Debug();
    DDMCheckbox::Create(context, "Enable Ui:", debug.DisableUi, DisableUi);
    DDMCheckbox::Create(context, "Enable Gameplay Ui:", debug.DisableWarriorUi, EnableWarriorUi);
    DDMCheckbox::Create(context, "Enable Debug Damage Ui:", debug.EnableDebugUi, EnableDebugUi);
    // The context is captured by value because DDMMain passes a temporary that is gone once the
    // page is filled. The restart is only marked here and happens when the menu closes.
    DDMCheckbox::Create(context, "Disable tutorials", debug.DisableTutorial.Value(), [context](bool disabled) {
        Data::Debug().DisableTutorial.Set(disabled);
        context.Main.SetRestart(true);
    });
}

} // namespace

void CheatsSubmenu::GenerateContent(const DDMContext& context) {
    AddProgressControls(context);
    AddWealthControls(context);
    AddInterfaceControls(context);
}

} // namespace Quillmere
