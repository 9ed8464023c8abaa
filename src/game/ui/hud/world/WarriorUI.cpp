/*
 * Shows a unit's level on a badge that follows its model. WarriorUiSystem waits for one of two
 * marks on the unit, creates the badge and then moves it in each run. The badge itself watches the
 * level and the lift in its update listener.
 */
#include "game/ui/hud/world/WarriorUI.h"

#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/UnitComponents.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

void WarriorUI::OnInit() {
    _levelLabel = Bind("LevelText");
    Bind<GameObjectBind>("SleepIcon").SetActive(false);
    Service::Timer().AddUpdateListener({this, &WarriorUI::OnUpdate});
}

void WarriorUI::SetupWithWarrior(World& world, Entity entity) {
    _unit = {world, entity};
    OnUpdate();
}

void WarriorUI::OnUpdate() {
    const auto* level = _unit.TryGet<LevelComponent>();
    const bool isLifted = _unit.Has<BaffedEntityComponent>();
    // Either change is enough to rewrite the label: a level 3 unit that gets lifted keeps its
    // number but turns green. The initial level of -1 lets the first real level through.
    if (!level || (level->Level == _shownLevel && isLifted == _shownLifted))
        return;
    _shownLevel = level->Level;
    _shownLifted = isLifted;
    _levelLabel.SetText(isLifted ? fmt::format(GreenTextFormat, _shownLevel)
                                 : fmt::format(DefaultTextFormat, _shownLevel));
}

void WarriorUiSystem::Run(World& world) {
    for (auto [unit, badge, look] : world.Filter<WarriorUIComponent, GameObjectComponent>()) {
        if (world.Has<DestroyedComponent>(unit)) {
            Service::UiManager().DeInitWorldPanel(badge.WarriorUI);
            continue;
        }
        if (!badge.WarriorUI && world.HasAny<AnimationFinishedComponent, InstantWarriorUiCreationComponent>(unit)) {
            // Either mark is enough, and both are used up here.
            world.Remove<AnimationFinishedComponent, InstantWarriorUiCreationComponent>(unit);
            badge.WarriorUI =
                Service::UiManager().ShowWorld<WarriorUI>(Panels::WarriorUI, *look.GameObject, MiddleOfCell);
            badge.WarriorUI->SetupWithWarrior(world, unit);
        }
        if (badge.WarriorUI) {
            // The badge follows the model along z only. A model at z 0.8 gives the ground point
            // (0.5, 0, 0.8), and FloatAbove chooses the height.
            const float depth = world.Get<ContentTransformComponent>(unit).Content->LocalPosition().z;
            FloatAbove(badge.WarriorUI->Object(), {MiddleOfCell.x, 0, depth});
        }
    }
}

} // namespace Quillmere
