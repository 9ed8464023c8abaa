/*
 * Pins three orders of the game to lists written out here: the services, the systems of a battle
 * and the ids of the mapped panels. Words splits the written text into names and ClassNames turns
 * live objects into their class names, so both sides meet as lists of strings. Services and panels
 * are asked of the launched game, while the systems come from a pipeline that the test fills for
 * itself. Each comparison covers length as well as order, so an added, removed or moved entry
 * fails until its list follows.
 */
#include "game/frame/tables/Tables.h"
#include "engine/core/TypeName.h"
#include "engine/ecs/SystemList.h"
#include "game/ui/framework/UiManager.h"
#include "support/BattleTest.h"

#include <iterator>
#include <sstream>

// Much of the game's behaviour rests on what runs before what, so a change of these orders has to be made twice.
namespace Quillmere {
namespace {

using Names = std::vector<std::string>;
using testing::ElementsAreArray;

// Line breaks and indentation carry no meaning, as the text is split at white space; only the
// sequence of the names counts.
constexpr char Services[] = R"(
    Pool TouchService Timer TimestampService GlobalEventDispatcher TimeScale UiManager AudioManager
    DoubleIncomeService DamageService CreateUnitService BuildingIncomeService FortuneWheelService UnitService
    FieldService ProcedureAnimationService ChestService CardsService GatesService InputService MergeService
    ValueTypeService TimeService TutorialService AnalyticsService LumoraService LevelService AttackService
    GlobalEventToComponentTranslator TimeSkipperService SaveLoadService UnitShopService OffersService)";

// A name may stand here more than once: FortuneWheelOfflineSystem is listed near the start and
// again after TimeSkipperSystem, and both places are checked.
constexpr char Systems[] = R"(
    SetupLevelSytem LoadGameSystem OccupiedMapSystem NewLevelStartSystem FortuneWheelOfflineSystem InputSystem
    DragCameraSystem DragSystem TentMaxRowSystem TutorialSystem MoveUnitUnderDragSystem UnitDragPlaceSystem
    BafferDragPlaceSystem BombDragPlaceSystem HighlightDragPlaceSystem HighlightMergeSystem
    HighlightArcherPlacesSystem HighlightSystem HighlightBaffedEntitesSystem HighlightBafferSystem
    MergeEffectsSystem MergeSystem ExplodeDynamiteSystem SelectAttackTargetSystem PlaceWarriorSystem
    CreateWarriorSystem CreateBafferSystem UpdateNeighboursSystem UpdateUnitsVisualSystem BombVisualSystem
    ShapeshiftSystem OfflineBafferSystem BafferSystem StartAttackSystem DamageSystem FinishAttackSystem
    WarriorOrientationSystem ProceduralAnimationsSystem AttackAnimationSystem IdleAnimationsSystem
    DynamiteAnimationSystem DestroyedEnemiesSystem CreateDynamiteSystem EnemyRewardsSystem BuildingRewardsSystem
    CollectRewardsSystem OfflineStagecoachSystem StagecoachSystem StagecoachCollectBoxes PortalSystem
    PortalAnimationSystem BafferBoxSystem AudioDragSystem AudioHitSystem AudioBoxSystem AudioExplosionSystem
    AudioDeathSystem AudioPrincessSystem OfflineBankChestProduceSystem BankChestProduceSystem OffersOfflineSystems
    OffersSystem OfflineIncomeSystem BuildingIncomeSystem BuildingUISystem BuildingAppearanceSystem
    OfflineAttackSystem InitialAnimationsSystem OfflineTimeskipperSystem TimeSkipperSystem FortuneWheelOfflineSystem
    GameStagesSystem BafferUiSystem WarriorUiSystem CageUiSystem DebugUiSystem DestroyableUISystem GatesUiSystem
    AnalyticsUpdateSystem InterstitialBlockSystem DelayedInterstitialSystem AnalyticsSystem SpawnOnDestroySystem
    CleanupEventComponentsSystem CleanupDestroyedSystem InputCleanupSystem SaveGameStateSystem)";

constexpr char PanelIds[] = R"(
    MainScreen ProduceBuildingUIVertical ClaimCageRewardPanel GatesUi WarriorUI BafferUI DestroyableObjectsUI
    UpgradeBuildingsScreen BuildingInfoPopup FrontierPopup FinalGatesPopup ActivateBuildingPopup
    LibraryUpdateCardPopup UpgradeCardScreen DebugUi TutorialMessage RewardScreen ReturnScreen ReturnRewardScreen
    RateUsPopup AdsPopup PortalAdsPopup PortalAdsDoubleRewardsPopup PortalUI StagecoachUI DestroyableUITutorial
    BankScreen NotEnoughCrystalsPopup NotEnoughResourcesPopup FreeChestPopup ChestPopup BuyHammersPopup
    CardBuyPopupBank OfferPopup OfferBeginnerPack OfferCardPack OfferSupplyPack OfferNoAdsPack DoubleIncomePopup
    FortuneWheelScreen TimeSkipperPopup TimeSkipperScreen CardInfoPopup ChestInfoPopup LockedBuildingUi
    SettingsPopup)";

Names Words(const char* text) {
    std::istringstream words(text);
    // The empty braces make a default iterator, which marks the end of the stream.
    return {std::istream_iterator<std::string>(words), {}};
}

template <class Pointers>
Names ClassNames(const Pointers& objects) {
    Names names;
    for (const auto& pointer : objects) {
        // typeid gives the class of the actual object only for a dereferenced polymorphic one;
        // applied to the pointer, it would name the pointer's type.
        const auto& object = *pointer;
        const std::string name = TypeName(typeid(object));
        // Keeps what follows the last colon: A::Timer has it at index 2, so the cut starts at 3
        // and leaves Timer. Without a colon rfind gives npos, which wraps to 0 when 1 is added,
        // and the name stays whole.
        names.push_back(name.substr(name.rfind(':') + 1));
    }
    return names;
}

using Tables = Testing::BattleTest;

TEST_F(Tables, ServicesSystemsAndPanelsKeepTheirOrders) {
    Launch();
    Do("ready");
    // Declared before the pipeline, so it is destroyed after it.
    World world;
    SystemList pipeline(world);
    AddBattleSystems(pipeline, {});

    EXPECT_THAT(ClassNames(Service::All()), ElementsAreArray(Words(Services)));
    EXPECT_THAT(ClassNames(pipeline.Systems()), ElementsAreArray(Words(Systems)));
    EXPECT_THAT(Service::UiManager().MappedPanels(), ElementsAreArray(Words(PanelIds)));
}

} // namespace
} // namespace Quillmere
