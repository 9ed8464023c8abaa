/*
 * Ties the C++ classes of components and animator behaviours to the names under which they are
 * registered. The list runs by area, and level objects and developer widgets are added through
 * functions of their own. Here each string equals its class name, though nothing in the call links
 * the two: renaming a class leaves its string as it was.
 */
#include "engine/scene/ComponentTypes.h"

#include "game/audio/ButtonSound.h"
#include "game/combat/attack/HitRelay.h"
#include "game/combat/unattached/CatapultAnimationSystem.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/devtools/menu/DDMMain.h"
#include "game/devtools/overlay/IncomeDebugPanel.h"
#include "game/frame/DefaultGameLevelController.h"
#include "game/frame/SceneLinks.h"
#include "game/frame/loading/LoadingGame.h"
#include "game/frame/loading/SceneLoader.h"
#include "game/frame/samples/EmptyLevelController.h"
#include "game/frame/samples/StateMachineController.h"
#include "game/frame/tables/Tables.h"
#include "game/level/LevelObjectTypes.h"
#include "game/services/pool/AnimatorPoolEffectSpawner.h"
#include "game/services/pool/PoolItems.h"
#include "game/tutorial/guides/TutorialFinger.h"
#include "game/ui/framework/AdjustToSafeArea.h"
#include "game/ui/framework/FpsCounterUi.h"
#include "game/ui/framework/Panel.h"
#include "game/ui/framework/UiComponents.h"
#include "game/ui/hud/FlyingMoney.h"

namespace Quillmere {

void RegisterComponentTypes() {
    // Scenes
    ComponentTypes::Add<LoadingGame>("LoadingGame");
    // The root of the loading scene holds a handle to a component of this type and is a component
    // itself, so both are listed.
    ComponentTypes::Add<LoadingGameProgress>("LoadingGameProgress");
    // `SceneLoader::Load` looks for this component on the prefab that it has just instantiated; it
    // does not add one itself.
    ComponentTypes::Add<SceneLoader>("SceneLoader");
    ComponentTypes::Add<DefaultGameLevelController>("DefaultGameLevelController");
    // Registered beside the game's own controller, so that a scene built from the sample can name
    // it.
    ComponentTypes::Add<EmptyLevelController>("EmptyLevelController");
    ComponentTypes::Add<SceneLinks>("SceneLinks");

    // On the field
    RegisterLevelObjectTypes();

    ComponentTypes::Add<WarriorAnimationsListener>("WarriorAnimationsListener");
    ComponentTypes::Add<CatapultAnimationListener>("CatapultAnimationListener");

    // Pooled objects
    ComponentTypes::Add<FlyingRewardPoolItem>("FlyingRewardPoolItem");
    ComponentTypes::Add<PoolItemDefault>("PoolItemDefault");
    ComponentTypes::Add<PoolItemTime>("PoolItemTime");
    ComponentTypes::Add<PoolItemParticleSystem>("PoolItemParticleSystem");

    // The interface
    ComponentTypes::Add<Panel>("Panel");
    ComponentTypes::Add<AdjustToSafeArea>("AdjustToSafeArea");
    ComponentTypes::Add<AnimationMarkerTrigger>("AnimationMarkerTrigger");
    ComponentTypes::Add<ButtonSound>("ButtonSound");
    ComponentTypes::Add<FpsCounterUi>("FpsCounterUi");
    ComponentTypes::Add<GameObjectArray>("GameObjectArray");
    ComponentTypes::Add<LocaleComponent>("LocaleComponent");
    ComponentTypes::Add<WorldUIElement>("WorldUIElement");
    ComponentTypes::Add<WorldPanelsFloor>("WorldPanelsFloor");

    // Tutorials
    ComponentTypes::Add<TutorialFinger>("TutorialFinger");

    // Developer tools
    ComponentTypes::Add<IncomeDebugPanel>("IncomeDebugPanel");
    ComponentTypes::Add<DeveloperConsole>("DeveloperConsole");
    ComponentTypes::Add<DDMMain>("DDMMain");
    RegisterDDMWidgets();

    // On the states of animators
    StateBehaviourTypes::Add<AnimatorPoolEffectSpawner>("AnimatorPoolEffectSpawner");
    // `StateMachineController` collects these from an animator. The name that each one reads from
    // its settings must match a key in `States`, such as "Run", or the state is logged as unknown.
    StateBehaviourTypes::Add<EmptyBehaviour>("EmptyBehaviour");
}

} // namespace Quillmere
