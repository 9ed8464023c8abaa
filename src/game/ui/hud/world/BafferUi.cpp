/*
 * Counts down a princess's remaining time on a bar and a label. The system creates the panel and
 * then moves it in each run, while the panel reads the BafferComponent in its own update listener.
 */
#include "game/ui/hud/world/BafferUi.h"

#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/UnitComponents.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/world/WorldPanels.h"

#include <algorithm>

namespace Quillmere {

void BafferUi::OnInit() {
    _healthProgress = Bind("TimerProgress");
    _timeLeftText = Bind("TimerText");
}

void BafferUi::Setup(World& world, Entity princess) {
    _ecsWorld = world;
    _entity = princess;
    Service::Timer().AddUpdateListener({this, &BafferUi::OnUpdate});
    // Fills the panel at once instead of leaving it blank until the next update.
    OnUpdate();
}

void BafferUi::OnUpdate() {
    const auto* princess = _ecsWorld ? _ecsWorld->TryGet<BafferComponent>(_entity) : nullptr;
    if (!princess)
        return;
    const int seconds = std::max(0, FloorToInt(princess->TimeUntil - princess->CurrentTime));
    // With 20 of 90 seconds gone the bar stands at about 0.78 and the label gets 1 and 10. Zero
    // whole seconds empty the bar, which also avoids dividing by a TimeUntil of zero.
    _healthProgress.SetFillAmount(seconds > 0 ? 1 - princess->CurrentTime / princess->TimeUntil : 0);
    // The label changes once a second at most. The initial -1 never equals a clamped value, so the
    // first call writes it.
    if (std::exchange(_shownSeconds, seconds) == seconds)
        return;
    if (seconds >= 60)
        _timeLeftText.SetLocalisation("UI.FieldTimer3", seconds / 60 % 60, seconds % 60);
    else
        _timeLeftText.SetLocalisation("UI.FieldTimer4", seconds);
}

void BafferUiSystem::Run(World& world) {
    for (auto [princess, timer, look] : world.Filter<BafferUiComponent, GameObjectComponent>()) {
        if (world.Has<DestroyedComponent>(princess)) {
            Service::UiManager().DeInitWorldPanel(timer.BafferUi);
        } else if (timer.BafferUi) {
            FloatAbove(timer.BafferUi->Object(), MiddleOfCell);
        } else {
            timer.BafferUi = Service::UiManager().ShowWorld<BafferUi>(Panels::BafferUI, *look.GameObject, MiddleOfCell);
            // If no panel came back, the handle stays empty and the next run tries again.
            if (timer.BafferUi)
                timer.BafferUi->Setup(world, princess);
            world.Remove<AnimationFinishedComponent, InstantWarriorUiCreationComponent>(princess);
        }
    }
}

} // namespace Quillmere
