/*
 * Keeps the look of units in step with their state. Two marker components ask for a warrior's
 * content to be rebuilt, one with the merge animation and one without, while ShapeshiftSystem
 * compares the cell under a warrior with the form he has. Both paths end in ShowForm, which
 * activates one of the two forms and points the entity's AnimatorComponent at that form's
 * animator.
 */
#include "game/field/units/UnitVisualSystems.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/level/spawned/Warrior.h"

namespace Quillmere {
namespace {

// The form's animator knows nothing of a running attack, so the attack pose is dropped, to be taken up anew.
void ShowForm(World& world, Entity warrior, const ShapeshifterComponent& forms) {
    forms.GroundForm->SetActive(forms.OnGround);
    forms.TowerForm->SetActive(!forms.OnGround);
    // This is a reference into the component, so the assignment below changes the animator that
    // other code reaches through AnimatorComponent.
    Handle<Animator>& animator = world.Get<AnimatorComponent>(warrior).Animator;
    // The old animator may already be gone, since RebuildContent destroys the previous content
    // before it gets here.
    if (animator)
        animator->SetBool("Attack", false);
    animator = forms.OnGround ? forms.GroundAnimator : forms.TowerAnimator;
    world.Remove<AttackAnimationComponent>(warrior);
}

void RebuildContent(World& world, Entity warrior) {
    GameObject& root = *world.Get<UnitVisualComponent>(warrior).VisualRoot;
    root.DestroyChildren();
    // A warrior whom the princess lifts looks like what he really is.
    const int level = world.Get<LevelComponent>(warrior).Level - (world.Has<BaffedEntityComponent>(warrior) ? 1 : 0);
    const UnitType type = world.Get<UnitTypeComponent>(warrior).UnitType;
    GameObject& content =
        Template::Require(Data::Configs().GameConfig->GetUnitContentPrefab(type, level)).Instantiate(&root);
    content.SetLocalPosition(Vector3(0));

    const auto& visual = content.RequireComponent<ShapeshifterVisual>();
    auto& forms = world.Get<ShapeshifterComponent>(warrior);
    // The component still refers to the forms and animators of the destroyed content. All four
    // must be replaced before ShowForm uses them.
    forms.GroundForm = visual.GroundForm;
    forms.TowerForm = visual.TowerForm;
    forms.GroundAnimator = visual.GroundAnimator;
    forms.TowerAnimator = visual.TowerAnimator;
    ShowForm(world, warrior, forms);
}

} // namespace

void UpdateUnitsVisualSystem::Run(World& world) {
    for (const Entity warrior : world.Filter<UpdateUnitVisualComponent>()) {
        world.Remove<UpdateUnitVisualComponent>(warrior);
        RebuildContent(world, warrior);
        // The trigger has to follow the rebuild, which puts the new form's animator into the
        // component. Set earlier, it would go to the old one.
        world.Get<AnimatorComponent>(warrior).Animator->SetTrigger("Merge");
    }
    for (const Entity warrior : world.Filter<InstantUpdateUnitVisual>()) {
        world.Remove<InstantUpdateUnitVisual>(warrior);
        RebuildContent(world, warrior);
    }
}

void BombVisualSystem::Run(World& world) {
    for (auto [entity, bomb, look] : world.Filter<BombComponent, MergedComponent, AnimatorComponent>())
        look.Animator->SetTrigger("Merge");
}

void ShapeshiftSystem::Run(World& world) {
    for (auto [warrior, forms, place] : world.Filter<ShapeshifterComponent, PositionComponent>()) {
        const bool onGround = !Service::FieldService().IsBuildingAtPosition(place.Position);
        // The exchange stores the new state and yields the old one, so the code below runs only
        // when the ground under the warrior has changed. When he steps from open ground onto a
        // tower, the old value is true and the new one false, and he changes form.
        if (std::exchange(forms.OnGround, onGround) == onGround)
            continue;
        world.Get<AttackAreaComponent>(warrior).AttackMask = onGround ? forms.GroundAttackMask : forms.TowerAttackMask;
        ShowForm(world, warrior, forms);
    }
}

} // namespace Quillmere
