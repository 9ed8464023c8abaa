/*
 * Checks that the levels give their tutorials what these lean on, and that the first levels stay
 * quiet. CheckTutorials walks the level list, builds each level that it can read and passes it to
 * CheckListed, which runs the checks that Needs holds for the listed tutorial ids. A check sees
 * the built level through a Stage and the configs through Data, so the configs must be loaded
 * first. Require reports a demand and returns whether it held, and a check stops early where its
 * next steps need that.
 */
#include "content/check/Inspection.h"
#include "content/check/Rules.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Widget.h"
#include "game/config/BuildingsAutomationConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/ChestsConfig.h"
#include "game/config/EnemyConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/OfferConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/config/UiPrefabs.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/level/GameLevel.h"
#include "game/level/LevelLoader.h"
#include "game/level/objects/Attachments.h"
#include "game/level/objects/Building.h"
#include "game/level/objects/CampObjects.h"
#include "game/level/objects/Enemy.h"
#include "game/level/objects/Gates.h"
#include "game/level/objects/UnitInCage.h"
#include "game/tutorial/first/FirstBattleTutorials.h"

namespace Quillmere::Content {
namespace {

// Up to this level no offer pops up, and only here may the wheel come.
constexpr int LastQuietLevel = 3;

// A level as one of its tutorials sees it.
struct Stage {
    Subject Tutorial;
    // Borrowed: CheckTutorials destroys the level right after its checks, so neither this nor a
    // pointer from All may be kept.
    const GameObject& Root;
    int LevelNumber;

    template <class T>
    std::vector<T*> All() const {
        return Root.GetComponentsInChildren<T>();
    }
    const Building* FindBuilding(std::string_view id) const {
        // Needs a name of its own, since ranges::find on a temporary vector gives back no usable
        // iterator.
        const auto buildings = All<Building>();
        const auto found = std::ranges::find(buildings, id, &Building::BuildingId);
        return found != buildings.end() ? *found : nullptr;
    }
    // Asks for the tiles' whole footprints. No bounds are tested, so a cell past the last tile is
    // free too.
    bool IsFree(Vector2Int cell) const {
        return std::ranges::none_of(All<LevelTile>(), [cell](const LevelTile* tile) {
            return std::ranges::count(tile->Footprint(), cell) > 0;
        });
    }
    // The mask holds offsets from the given cell: seen from (5, 4), an enemy on (6, 4) counts if
    // the mask holds (1, 0).
    int EnemiesInReachOf(Vector2Int cell) const {
        const auto mask = FieldCells::Exchanged(Data::Configs().GameConfig->WarriorGroundAttackMask);
        return static_cast<int>(std::ranges::count_if(
            All<Enemy>(), [&](const Enemy* enemy) { return std::ranges::count(mask, enemy->Cell() - cell) > 0; }));
    }
};

std::string ChestOf(const Component& holder) {
    const auto* reward = holder.Object().GetComponent<ChestReward>();
    return reward ? reward->Chest() : "";
}

bool DropsOnlyGold(const Enemy& enemy) {
    const auto& enemies = Data::Configs().EnemyConfig->Enemies;
    // An unknown id has to be refused here, because GetOr would answer with a blank entry that
    // says nothing about real drops.
    if (!enemies.Contains(enemy.Id) || !ChestOf(enemy).empty())
        return false;
    const EnemyConfigData data = enemies.GetOr(enemy.Id, {});
    // With no negative chance among them, the sum is 0 only if each of the four is 0.
    return data.HammerDropChance + data.CrystalsDropChance + data.DynamiteDropChance + data.ChestDropChance == 0;
}

void CheckBuyUnit(const Stage& level) {
    level.Tutorial.Require(level.All<Building>().size() == 1 && level.All<UnitInCage>().empty(),
                           "there may be no building but the tent, and no cage");
    // The entry's own Level is compared too, as a lookup for a level that the table lacks can give
    // another entry.
    const WarriorShopLevelConfig& first = Data::Configs().WarriorShopConfig->GetWarriorShopLevelData(1);
    level.Tutorial.Require(first.Level == 1 && first.BuyCountToNextLevel >= 2,
                           "the shop's first two warriors must be of level 1");
}

// Works out where a bought warrior lands, so that the move to the target is what brings an enemy
// into reach.
void CheckMoveUnit(const Stage& level) {
    const Building* tent = level.FindBuilding(Building::TentId);
    if (!level.Tutorial.Require(tent, "there is no tent"))
        return;
    // Takes the first free cell at the x just past the tent: a tent over x 1 to 2 gives (3, 0) or,
    // if a tile covers that, (3, 1). The tent must cover at least one cell, since the maximum of
    // an empty range is undefined.
    Vector2Int spawn(std::ranges::max(tent->Footprint(), {}, &Vector2Int::x).x + 1, 0);
    while (!level.IsFree(spawn))
        ++spawn.y;
    // The messages spell the cells out as text, so they have to change along with the constants of
    // MoveUnitTutorial.
    constexpr Vector2Int Target = MoveUnitTutorial::TargetPosition;
    level.Tutorial.Require(level.IsFree(Target) && spawn != Target, "(5, 4) must be free, and not where warriors land");
    const bool hasVictim = std::ranges::any_of(level.All<Enemy>(), [](const Enemy* enemy) {
        return enemy->Cell() == MoveUnitTutorial::EnemyPosition && enemy->Level == 1 && DropsOnlyGold(*enemy);
    });
    level.Tutorial.Require(hasVictim, "an enemy of level 1 that drops only gold must stand on (6, 4)");
    level.Tutorial.Require(level.EnemiesInReachOf(Target) == 1 && level.EnemiesInReachOf(spawn) == 0,
                           "exactly one enemy must be in reach of (5, 4), and none of where warriors land");
}

void CheckPortalTutorial(const Stage& level) {
    level.Tutorial.Require(level.All<Gates>().size() == 2 && !level.All<Portal>().empty(),
                           "it needs exactly two gates, and a portal");
}

// One and the same building has to meet all three conditions.
void CheckCapture(const Stage& level) {
    const auto holdsChest = [](const Building* it) {
        return it->CanProduce && !it->OwnedByPlayer && !ChestOf(*it).empty();
    };
    level.Tutorial.Require(std::ranges::any_of(level.All<Building>(), holdsChest),
                           "it needs an enemy's producing building with a chest");
}

void CheckHouse(const Stage& level) {
    level.Tutorial.Require(level.FindBuilding("house"), "it needs a house");
}

// Adds up what the house's chest gives and takes off what the card's upgrades cost, up to the
// level that automation needs here. If level 3 is needed and levels 2 and 3 cost 2 and 4 copies,
// the chest must hold at least 6. Hammers are reckoned the same way, against CostBottles.
void CheckHousePaysItsAutomation(const Stage& level) {
    const Configs& configs = Data::Configs();
    const Building* house = level.FindBuilding("house");
    const CardInfo* card = configs.CardsConfig->GetCardInfoById("house");
    // ChestOf reads through house, so the null test has to come first.
    if (!level.Tutorial.Require(house && card && configs.ChestsConfig->Chests.Contains(ChestOf(*house)),
                                "it needs a house with a fixed chest"))
        return;
    int copies = 0;
    int hammers = 0;
    if (const auto* rewards = configs.ChestsConfig->GetChestReward(ChestOf(*house))) {
        for (const ChestConfigRewardData& reward : *rewards) {
            copies += reward.RewardType == card->Id ? reward.Count : 0;
            hammers += reward.RewardType == ChestConfigRewardData::Hammer ? reward.Count : 0;
        }
    }
    const int needed = configs.BuildingsAutomationConfig->GetAutomationCardLevel(card->Id, level.LevelNumber);
    // Level 1 is not charged for, so if needed is 1 or less, nothing is taken off.
    for (int cardLevel = 2; cardLevel <= needed; ++cardLevel) {
        copies -= card->GetLevelDataForLevel(cardLevel).CostCards;
        hammers -= card->GetLevelDataForLevel(cardLevel).CostBottles;
    }
    level.Tutorial.Require(copies >= 0 && hammers >= 0, "the house's chest must pay for card level {}", needed);
}

void CheckTower(const Stage& level) {
    level.Tutorial.Require(level.FindBuilding(Building::TowerId), "it needs a tower");
}

void CheckMage(const Stage& level) {
    level.Tutorial.Require(!level.All<EnemyMage>().empty(), "it needs a mage");
}

void CheckCage(const Stage& level) {
    level.Tutorial.Require(!level.All<UnitInCage>().empty(), "it needs a cage");
}

void CheckBoss(const Stage& level) {
    // The first plant's BossId stands for them all, and the emptiness test must stay ahead of
    // front().
    const auto plants = level.All<EnemyPlant>();
    const bool hasBoss = !plants.empty() && std::ranges::any_of(level.All<Gates>(), [&](const Gates* gates) {
        return gates->EntityId() == plants.front()->BossId && gates->HealthLevel > RemoteConfigWrapper::MinBossLevel();
    });
    level.Tutorial.Require(hasBoss, "it needs plants, and their boss gates above MinBossLevel");
}

struct Need {
    std::string_view TutorialId;
    void (*Check)(const Stage&);
};

// An id may stand in several rows, and all of them run: Mage asks for a mage and for a tower. A
// tutorial without a row only has to exist.
constexpr Need Needs[] = {
    {TutorialIds::BuyUnit, CheckBuyUnit},
    {TutorialIds::MoveUnit, CheckMoveUnit},
    {TutorialIds::Portal, CheckPortalTutorial},
    {TutorialIds::ActivateBuilding, CheckCapture},
    {TutorialIds::LibraryUpgrade, CheckCapture},
    {TutorialIds::CollectBuildingGold, CheckCapture},
    {TutorialIds::AutomateBuilding, CheckHousePaysItsAutomation},
    {TutorialIds::AutomateBuildingGoblin, CheckHouse},
    {TutorialIds::Tower, CheckTower},
    {TutorialIds::Mage, CheckMage},
    {TutorialIds::Mage, CheckTower},
    {TutorialIds::BafferAppear, CheckCage},
    {TutorialIds::BafferUse, CheckCage},
    {TutorialIds::Minions, CheckBoss},
    {TutorialIds::MinionsKill, CheckBoss},
};

void CheckListed(const Subject& level, const GameObject& root, int levelNumber) {
    const auto* list = root.GetComponent<TutorialsList>();
    if (!list || list->Tutorials.empty())
        return;
    // Level numbers count from 1: with a CycledLevelStartIdx of 5, level 5 still passes and level
    // 6 does not.
    level.Require(levelNumber <= RemoteConfigWrapper::CycledLevelStartIdx(),
                  "a level with tutorials must come before CycledLevelStartIdx");
    for (const std::string& id : list->Tutorials) {
        level[id].Require(std::ranges::count(TutorialIds::All, id) > 0, "there is no such tutorial");
        for (const Need& need : Needs)
            if (need.TutorialId == id)
                need.Check({level[id], root, levelNumber});
    }
}

// Whether this condition alone keeps an offer out of the quiet levels. A LevelCondition does so
// from level 4 on. One on interstitials does if it asks for at least one and LevelInterStart is
// above 3. A null condition casts to null and gives false.
bool WaitsForLaterLevel(const std::unique_ptr<ICondition>& condition) {
    if (const auto* level = dynamic_cast<const LevelCondition*>(condition.get()))
        return level->Level > LastQuietLevel;
    const auto* ads = dynamic_cast<const InterstitialNumberCondition*>(condition.get());
    return ads && ads->InterstitialNumber > 0 && RemoteConfigWrapper::LevelInterStart() > LastQuietLevel;
}

// The wheel may unlock at level 3 itself, whereas a pop-up offer must wait for level 4. One
// waiting condition is enough for an offer, and a pop-up offer without conditions fails.
void CheckQuietStart(Inspection& inspection) {
    inspection.Asset("Configs/default_lumora_configs")
        .Require(RemoteConfigWrapper::FortuneWheelUnlockLevel() >= LastQuietLevel,
                 "FortuneWheelUnlockLevel must be at least {}", LastQuietLevel);
    const Subject offers = inspection.Document(RemoteConfigWrapper::OffersConfig());
    for (const OfferItemData& offer : Data::Configs().OfferConfig->Items)
        offers[offer.Id].Require(!offer.PopupShow || std::ranges::any_of(offer.StartConditions, WaitsForLaterLevel),
                                 "it could pop up in levels 1 to {}", LastQuietLevel);
}

// Inactive children are searched as well, since they could be switched on later. A guide that
// yields no template passes here.
void CheckLetsTouchesThrough(Inspection& inspection, std::string_view path) {
    const Template* guide = Template::Load(path);
    inspection.Asset(path).Require(!guide ||
                                       !guide->Prototype().GetComponentInChildren<Target>(Search::IncludeInactive),
                                   "a tutorial's guide may not catch touches");
}

} // namespace

void CheckTutorials(Inspection& inspection) {
    const Configs& configs = Data::Configs();
    const Subject document = inspection.Document(RemoteConfigWrapper::LevelConfig());
    int levelNumber = 0;
    for (const LevelConfigItemData& data : configs.LevelConfig->LevelInfos.LevelList) {
        // Counted before the asset is looked for, so a level that cannot be built still takes up
        // its number and the later ones keep theirs.
        ++levelNumber;
        const bool exists = Resources::ReadFile(LevelAssetFile(data.LevelPrefab)).has_value();
        if (GameObject* root = exists ? BuildLevel(data.LevelPrefab) : nullptr) {
            CheckListed(document[data.LevelPrefab], *root, levelNumber);
            root->Destroy();
        }
    }
    CheckQuietStart(inspection);
    CheckLetsTouchesThrough(inspection, configs.GameConfig->TutorialFingerPrefab);
    CheckLetsTouchesThrough(inspection, configs.Ui->PanelPrefabLinks.GetOr(Panels::TutorialMessage, {}));
}

} // namespace Quillmere::Content
