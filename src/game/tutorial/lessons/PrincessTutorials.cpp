/*
 * Shows the caged princess and later the freed one, with a single step type used three times. The
 * step is given a function that finds its target and a text key; it narrows the field to the
 * target's cell, centres the camera, and ends on a touch or after a configured delay. The
 * tutorials start as soon as their target exists in the world.
 */
#include "game/tutorial/lessons/PrincessTutorials.h"

#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/tutorial/TutorialService.h"
#include "game/tutorial/lessons/LessonStep.h"

namespace Quillmere {
namespace {

Entity FirstCage(World& world) {
    return world.First<CageComponent>(Without<DestroyedComponent>);
}

Entity FirstPrincess(World& world) {
    return world.First<BafferComponent>(Without<DestroyedComponent>);
}

class PrincessStep final : public LessonStep {
public:
    using FindTarget = Entity (*)(World&);

    // The text key is kept as a view, so it must outlive the step; the literals passed below do.
    PrincessStep(std::string_view analyticsStepData, FindTarget findTarget, std::string_view textKey)
        : LessonStep(analyticsStepData), _findTarget(findTarget), _textKey(textKey) {}

private:
    void Show(World& world) override {
        const Entity target = _findTarget(world);
        if (!target)
            return MarkDone();
        const Vector2Int cell = FieldCells::CellOf(world, target);
        NarrowField(world, {cell}, target);
        CenterCamera(cell).Call([this, cell] {
            // Set on arrival, so a touch during the camera move does not skip a message not yet
            // seen.
            _canTap = true;
            Service::TutorialService().PointAtCell(cell, Data::Configs().GameConfig->FingerOffsetMageTutorialTower);
            ShowMessage(_textKey, TutorialMessagePlace::Top);
        });
    }

    void Update(World& world) override {
        // Counts from the first update, camera move included. With a delay of 5, a touch at 2 ends
        // the step if the camera has arrived; without one it ends at 5.
        _delay += Time::Delta();
        if (_delay >= RemoteConfigWrapper::BafferTutorialDelay() || (_canTap && IsFieldTouched(world)))
            MarkDone();
    }

    void Release(World& world) override { WidenField(world); }

    FindTarget _findTarget;
    std::string_view _textKey;
    float _delay = 0;
    bool _canTap = false;
};

} // namespace

// The blanks in the steps' names are part of the reports.
BafferAppearTutorial::BafferAppearTutorial() : BaseTutorial(TutorialIds::BafferAppear) {
    AddStep<PrincessStep>("190: Princess_Target", FirstCage, "UI.Tutorial.Princess.Step1");
}

bool BafferAppearTutorial::CanStart(World& world) {
    return static_cast<bool>(FirstCage(world));
}

BafferUseTutorial::BafferUseTutorial() : BaseTutorial(TutorialIds::BafferUse) {
    // Both steps search for the princess anew when shown, and one that finds none marks itself
    // done.
    AddStep<PrincessStep>("200: Princess_Free", FirstPrincess, "UI.Tutorial.Princess.Step2");
    AddStep<PrincessStep>("210: Princess_Use", FirstPrincess, "UI.Tutorial.Princess.Step3");
}

bool BafferUseTutorial::CanStart(World& world) {
    return static_cast<bool>(FirstPrincess(world));
}

} // namespace Quillmere
