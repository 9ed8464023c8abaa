/*
 * Makes the pickups for gold, hammers, crystals and chests. Each SetupEntity calls CreateReward
 * for the common part and then adds the component with its amount or chest. Start later reads
 * position and contents back from the entity, not from the arguments of the setup, so a new pickup
 * and a restored one are shown in the same way.
 */
#include "game/level/spawned/FieldReward.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/level/ChestModels.h"
#include "game/level/FieldCells.h"
#include "game/level/PersistentIds.h"
#include "game/services/pool/PoolItemType.h"

namespace Quillmere {
namespace {

constexpr int AmountFractionDigits = 1;

// One list serves all four kinds, though a single pickup has only some of these components. The
// component of a new kind of reward must be added here, or its contents would not be saved.
constexpr auto& PersistentTypes =
    SavedTypes<FieldRewardComponent, PositionComponent, IdComponent, CollectTimeAnalyticsComponent,
               ItemSourceAnalyticsComponent, ChestAnalyticsDataComponent, GoldRewardComponent, HammersRewardComponent,
               CrystalsRewardComponent, ChestRewardComponent>;

} // namespace

void FieldReward::Start() {
    // A copy that is only on show has no entity.
    if (!_world)
        return;
    // Must come before the click effect is placed, because ClickEffectPosition starts from the
    // object's position.
    Object().SetPosition(FieldCells::CornerOf(_world->Get<PositionComponent>(_entity).Position));
    // SetupClickEffect ran before the object was moved to its cell, so its position is renewed
    // here. Hammers and chests do not call it and may have no effect to move.
    if (auto* effect = _world->TryGet<SpawnOnDestroyComponent>(_entity))
        effect->Position = ClickEffectPosition();
    ShowContents();
}

void FieldReward::CreateReward(World& world, Vector2Int position, std::string_view persistentIdPrefix, std::string id) {
    // The entity has to exist before the caller adds its reward component or calls
    // SetupClickEffect.
    CreateEntity(world, position);
    world.Add(_entity, FieldRewardComponent{.DestroyEntityOnClaim = true}, IdComponent{std::move(id)},
              PersistentIdComponent{PersistentIds::ForCell(persistentIdPrefix, position), PersistentTypes});
}

void FieldReward::SetupClickEffect() {
    _world->Add(_entity, SpawnOnDestroyComponent{std::string(PoolItemType::CoinClickEffect), ClickEffectPosition()});
}

void FieldReward::SetupText(const std::string& text) const {
    // A template without a label is allowed; the amount is then not shown.
    if (Label* label = Object().GetComponentInChildren<Label>())
        label->SetText(text);
}

Vector3 FieldReward::ClickEffectPosition() const {
    // The object stands at the corner of its cell, so the centre of cell (0, 0) is added as the
    // way from corner to middle.
    return Object().Position() + FieldCells::CentreOf({0, 0});
}

Entity FieldRewardGold::SetupEntity(World& world, Vector2Int position, LargeNumber moneyAmount) {
    CreateReward(world, position, PersistentIdPrefix::Coins, "coins");
    world.Add(_entity, GoldRewardComponent{moneyAmount});
    SetupClickEffect();
    return _entity;
}

void FieldRewardGold::ShowContents() {
    SetupText(_world->Get<GoldRewardComponent>(_entity).Amount.ToString(AmountFractionDigits));
}

Entity FieldRewardHammer::SetupEntity(World& world, Vector2Int position, LargeNumber hammersCount) {
    CreateReward(world, position, PersistentIdPrefix::Hammer, "hammer");
    world.Add(_entity, HammersRewardComponent{hammersCount});
    return _entity;
}

void FieldRewardHammer::ShowContents() {
    SetupText(_world->Get<HammersRewardComponent>(_entity).Amount.ToString(AmountFractionDigits));
}

Entity FieldRewardCrystal::SetupEntity(World& world, Vector2Int position, int count) {
    CreateReward(world, position, PersistentIdPrefix::Crystal, "crystal");
    world.Add(_entity, CrystalsRewardComponent{count});
    SetupClickEffect();
    return _entity;
}

void FieldRewardCrystal::ShowContents() {
    // Crystals are a plain int and are written out in full, whereas gold and hammers are
    // LargeNumbers shortened to AmountFractionDigits.
    SetupText(std::to_string(_world->Get<CrystalsRewardComponent>(_entity).Amount));
}

Entity FieldRewardChest::SetupEntity(World& world, Vector2Int position, std::string chestId) {
    CreateReward(world, position, PersistentIdPrefix::Chest, "");
    // The chest's id is kept in the reward component, where ShowContents looks for it, and not in
    // IdComponent.
    world.Add(_entity, ChestRewardComponent{std::move(chestId)}, CollectTimeAnalyticsComponent{});
    return _entity;
}

void FieldRewardChest::Load(Fields& fields) {
    _chestContainer = fields.Resolve(fields.Require("_chestContainer"));
}

void FieldRewardChest::ShowContents() {
    const std::string& chestId = _world->Get<ChestRewardComponent>(_entity).ChestId;
    // Without an id there is no model to show, and the container is left as it is.
    if (!chestId.empty())
        ChestModels::ShowOnGround(chestId, *_chestContainer);
}

} // namespace Quillmere
