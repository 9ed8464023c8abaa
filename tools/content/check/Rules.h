#pragma once

namespace Quillmere::Content {

class Inspection;

// A rule looks at the content and reports what is wrong. To add one, write it beside its kin and list it here.
using Rule = void (*)(Inspection&);

// BattleRules.cpp
void CheckSettings(Inspection& inspection);
void CheckWarriors(Inspection& inspection);
void CheckEnemies(Inspection& inspection);
void CheckBuildings(Inspection& inspection);
void CheckLevelList(Inspection& inspection);
void CheckPortal(Inspection& inspection);

// LevelRules.cpp
void CheckLevels(Inspection& inspection);

// MetaRules.cpp
void CheckCards(Inspection& inspection);
void CheckPerks(Inspection& inspection);
void CheckChests(Inspection& inspection);
void CheckBank(Inspection& inspection);
void CheckWheel(Inspection& inspection);
void CheckOffers(Inspection& inspection);

// TutorialRules.cpp
void CheckTutorials(Inspection& inspection);

// AssetRules.cpp
void CheckField(Inspection& inspection);
void CheckLinks(Inspection& inspection);
void CheckTemplates(Inspection& inspection);
void CheckSounds(Inspection& inspection);

inline constexpr Rule AllRules[] = {
    CheckSettings, CheckWarriors, CheckEnemies, CheckBuildings, CheckLevelList, CheckLevels,
    CheckPortal,   CheckCards,    CheckPerks,   CheckChests,    CheckBank,      CheckWheel,
    CheckOffers,   CheckField,    CheckLinks,   CheckTemplates, CheckSounds,    CheckTutorials,
};

} // namespace Quillmere::Content
