/*
 * Looks up the visual settings of a chest and instantiates its model under a given parent. The two
 * public functions share one helper and differ in the offset, scale and animator trigger that they
 * pass to it.
 */
#include "game/level/ChestModels.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "game/config/ChestVisualConfig.h"
#include "game/data/Data.h"

namespace Quillmere::ChestModels {
namespace {

void Show(const ChestVisualData& visual, GameObject& parent, Vector3 offset, Vector3 scale, std::string_view trigger) {
    GameObject& chest = Template::Require(visual.ChestPrefab).Instantiate(&parent);
    // Offset and scale are local, so the model follows its parent.
    chest.SetLocalPosition(offset);
    chest.SetLocalScale(scale);
    // Only the model's own object is searched; without an animator there the chest is shown and no
    // trigger is set.
    if (Animator* animator = chest.GetComponent<Animator>())
        animator->SetTrigger(trigger);
}

} // namespace

void ShowCarried(std::string_view chestId, GameObject& parent) {
    const ChestVisualData& visual = Data::Configs().ChestVisualConfig->GetVisualForChest(chestId);
    Show(visual, parent, visual.SkeletonChestOffset, visual.SkeletonChestScale, "IdleInHand");
}

void ShowOnGround(std::string_view chestId, GameObject& parent) {
    const ChestVisualData& visual = Data::Configs().ChestVisualConfig->GetVisualForChest(chestId);
    Show(visual, parent, visual.RewardChestOffset, visual.RewardChestScale, "OnTer");
}

} // namespace Quillmere::ChestModels
