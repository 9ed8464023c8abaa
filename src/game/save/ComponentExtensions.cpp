/*
 * Translates components to and from the bytes of the battle save. For each type in the table, one
 * template instance supplies a writer, which reads straight from the world, and a reader, which
 * returns a detached object holding the presence flag and the field values. That object touches
 * the world only when `ApplyData` is called, so a whole save can be read before anything in the
 * battle changes. Writer and reader expand the same list of fields, which keeps their order equal.
 */
#include "game/save/ComponentExtensions.h"

#include "engine/ecs/World.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/save/SaveFields.h"

namespace Quillmere {
namespace {

// Plain fields are overwritten. The overload below is chosen for observable numbers, which must
// keep their watchers.
template <class T>
void Assign(T& field, const T& saved) {
    field = saved;
}

// Its watchers stay, and see the change.
void Assign(Observable<int>& field, const Observable<int>& saved) {
    field.Set(saved.Value());
}

// Only ever used within the expression that hands it the component.
template <class T>
const T& AsSaved(const World&, Entity, const T& component) {
    return component; // NOLINT(bugprone-return-const-ref-from-parameter)
}

// Gates whose chest has been paid must not come back with their popup, which would pay it again.
GatesComponent AsSaved(const World& world, Entity entity, const GatesComponent& gates) {
    // A missing reward component is the sign that the chest has been paid. Gates at RewardPopup
    // without one are written as RewardWillBeClaimed; with one they stay at RewardPopup. The
    // component in the world is not changed, since only the returned copy differs.
    const bool isPaid = gates.UnlockStage == GatesUnlockStage::RewardPopup && !world.Has<FieldRewardComponent>(entity);
    return {isPaid ? GatesUnlockStage::RewardWillBeClaimed : gates.UnlockStage};
}

// The adapter of the component T, whose saved fields are `Fields`, in that order.
template <class T, auto... Fields>
class TypedComponentExtension final : public BaseComponentExtension {
public:
    // Both functions are static, so the table can be built at compile time and needs no object
    // until something is read.
    static constexpr ComponentAdapter Adapter() { return {ComponentTypeOf<T>, &WriteData, &ReadData}; }

    ComponentType Type() const override { return ComponentTypeOf<T>; }
    bool IsPresent() const override { return _hasData; }

    void ApplyData(World& world, Entity entity) const override {
        // Absence is saved information too: a component that the freshly set-up level gave the
        // entity is removed if the save says it was gone.
        if (!_hasData) {
            world.Remove<T>(entity);
            return;
        }
        // A component that is already there is kept and only its listed fields are overwritten. A
        // type without listed fields, such as DefeatedComponent, has nothing to assign, so its
        // presence is all that is restored.
        if (!world.Has<T>(entity))
            world.Add<T>(entity);
        (Assign(world.Get<T>(entity).*Fields, _saved.*Fields), ...);
    }

private:
    // The flag is written even for an absent component, because the reader expects one for each
    // index in the record. For gates `AsSaved` returns a temporary, which lives until the end of
    // the full expression and therefore through the whole `WriteAll` call.
    static void WriteData(const World& world, Entity entity, BinaryWriter& writer) {
        const bool hasData = world.Has<T>(entity);
        writer.Write<bool>(hasData);
        if (hasData)
            SaveFields::WriteAll(writer, AsSaved(world, entity, world.Get<T>(entity)).*Fields...);
    }

    // Reads exactly what `WriteData` wrote: after a false flag no field bytes follow, and `_saved`
    // keeps its defaults.
    static std::unique_ptr<BaseComponentExtension> ReadData(BinaryReader& reader) {
        auto extension = std::make_unique<TypedComponentExtension>();
        extension->_hasData = reader.Read<bool>();
        if (extension->_hasData)
            SaveFields::ReadAll(reader, extension->_saved.*Fields...);
        return extension;
    }

    // While this is false, `_saved` has no meaning and `ApplyData` does not look at it.
    bool _hasData = false;
    T _saved;
};

// Spares the table the name of the class; the fields are given as member pointers, in the order in
// which they are saved.
template <class T, auto... Fields>
constexpr ComponentAdapter Saved = TypedComponentExtension<T, Fields...>::Adapter();

using ChestAnalytics = ChestAnalyticsDataComponent;
using DamageAnalytics = DamageAnalyticsComponent;
using LevelTime = LevelTimeAnalyticsComponent;

// This table is the file format, together with the types of the fields. It may only grow, at its end.
constexpr ComponentAdapter Adapters[] = {
    Saved<HealthComponent, &HealthComponent::MaxHealth, &HealthComponent::CurrentHealth>,
    Saved<GatesComponent, &GatesComponent::UnlockStage>,
    Saved<DefeatedComponent>,
    Saved<PositionComponent, &PositionComponent::Position>,
    Saved<LevelComponent, &LevelComponent::Level>,
    Saved<BuildingComponent, &BuildingComponent::Owned, &BuildingComponent::LocalLevel>,
    Saved<BuildingProduceComponent, &BuildingProduceComponent::ProduceTimestamp,
          &BuildingProduceComponent::ProduceTimeout>,
    Saved<AutomatedProduceComponent>,
    Saved<FieldRewardComponent, &FieldRewardComponent::Claimed, &FieldRewardComponent::DestroyEntityOnClaim>,
    Saved<GoldRewardComponent, &GoldRewardComponent::Amount>,
    Saved<HammersRewardComponent, &HammersRewardComponent::Amount>,
    Saved<CrystalsRewardComponent, &CrystalsRewardComponent::Amount>,
    Saved<ChestRewardComponent, &ChestRewardComponent::ChestId>,
    Saved<DamageAnalytics, &DamageAnalytics::SecondToKill, &DamageAnalytics::AttackersCount,
          &DamageAnalytics::ArchersCount, &DamageAnalytics::Buffed, &DamageAnalytics::DamageSource,
          &DamageAnalytics::WarriorsLevels>,
    Saved<StagecoachComponent, &StagecoachComponent::NextRewardTimeout, &StagecoachComponent::RewardTimer,
          &StagecoachComponent::BoxesToGenerate>,
    Saved<PortalBoxAnalyticsComponent, &PortalBoxAnalyticsComponent::GenerationTime>,
    Saved<BaffedEntityComponent, &BaffedEntityComponent::RealLevel>,
    Saved<BafferComponent, &BafferComponent::BaffMask, &BafferComponent::TimeUntil, &BafferComponent::CurrentTime>,
    Saved<CollectTimeAnalyticsComponent, &CollectTimeAnalyticsComponent::SecondsFromCreation>,
    Saved<CageComponent, &CageComponent::Owned>,
    Saved<ChestAnalytics, &ChestAnalytics::Source, &ChestAnalytics::CurrencyIncomePlace, &ChestAnalytics::ItemSource,
          &ChestAnalytics::ItemSourceType>,
    Saved<ItemSourceAnalyticsComponent, &ItemSourceAnalyticsComponent::Source>,
    Saved<LevelTime, &LevelTime::TimeGame, &LevelTime::TimeOverall, &LevelTime::DoubleIncomeTime,
          &LevelTime::BufferTime>,
};

} // namespace

// The span refers to a constant table with static lifetime, so callers may hold on to it.
std::span<const ComponentAdapter> ComponentAdapters() {
    return Adapters;
}

} // namespace Quillmere
