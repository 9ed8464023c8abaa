/*
 * Clears what a level must not inherit from the one before, and decides whether a button reacts
 * while a tutorial holds the lock.
 */
#include "game/data/Battle.h"

#include "game/data/Data.h"
#include "game/tutorial/TutorialService.h"

namespace Quillmere {

// With the lock off, any id passes; with it on and an empty list, none does.
bool UiButtonsData::Allows(std::string_view buttonId) const {
    const std::vector<std::string>& excluded = UiButtonsExcludedFromDisable;
    return !UiButtonsDisabled || std::find(excluded.begin(), excluded.end(), buttonId) != excluded.end();
}

void Battle::StartNewBattle() {
    Empty = {};
    UiButtons = {};
    LimitedPortalPoolAds.Load(Data::Meta().CurrentLevel.Value());
    LimitedPortalPoolNoAds.Load(Data::Meta().CurrentLevel.Value());
    AwaitingOfflineIncome = PlayerPrefsString(AwaitingOfflineIncomeKey);
    PerkContainer = {};
    IsDoubleIncomeActive = false;
    if (auto* tutorials = Service::Find<TutorialService>())
        tutorials->Reset();
}

} // namespace Quillmere
