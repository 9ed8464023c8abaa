/*
 * Creates request entities for new units and answers questions about free cells. The search for a
 * place and the count of places share VisitFreeCells, so they agree on which cells are free; both
 * depend on TentMaxRowComponent, and without it they report no place and zero. Nothing is reserved
 * by a search: a cell is held once a request carries it as its position.
 */
#include "game/field/units/CreateUnitService.h"

#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/field/units/UnitService.h"
#include "game/level/BattleWorld.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"

namespace Quillmere {
namespace {

template <class Kind>
bool AnyOn(World& world, Vector2Int cell) {
    // Entities without a PositionComponent are passed over, so a request made without a cell does
    // not hold one.
    return world.Filter<Kind, PositionComponent>().Entities().Any(
        [&](Entity entity) { return world.Get<PositionComponent>(entity).Position == cell; });
}

// The map is a frame old, so what has arrived or been promised a cell since then is looked for too.
bool IsFree(World& world, Vector2Int cell) {
    const auto isHere = [cell](const OccupiedTileComponent& tile) { return tile.Position == cell; };
    return world.GetFirst<OccupiedMapComponent>().OccupantsOf(cell).empty() &&
           !Service::FieldService().IsBlocked(cell) && !world.Filter<OccupiedTileComponent>().Any(isHere) &&
           !AnyOn<FieldRewardComponent>(world, cell) && !AnyOn<PortalRewardBoxComponent>(world, cell) &&
           !AnyOn<StagecoachRewardComponent>(world, cell) && !AnyOn<CreateUnitRequestComponent>(world, cell);
}

// Offers the free cells to `take` in their order, until it says that it has had enough.
template <class Take>
void VisitFreeCells(int tentMaxRow, Take take) {
    World& world = BattleWorld();
    const EmptyBattle& battle = Data::Battle().Empty;
    // With a tent that ends at row 3, rows 4 and 5 are visited; on a map of 5 rows just row 4 is.
    // A tent that reaches the last row leaves nothing to visit.
    const int lastRow = std::min(tentMaxRow + CreateUnitService::RowsToCreateWarriors, battle.MapRows - 1);
    for (int row = tentMaxRow + 1; row <= lastRow; ++row)
        for (int column = 0; column < battle.MapColumns; ++column)
            if (IsFree(world, {row, column}) && take(Vector2Int(row, column)))
                return;
}

} // namespace

Entity CreateUnitService::CreateUnitRequest(UnitType unitType, int level, std::optional<Vector2Int> position) const {
    World& world = BattleWorld();
    const Entity request =
        world.Create(CreateUnitRequestComponent{}, UnitTypeComponent{unitType}, LevelComponent{level});
    // The component is left out when no cell is given, since a default position would look like a
    // claim on that cell.
    if (position)
        world.Add(request, PositionComponent{*position});
    return request;
}

void CreateUnitService::CreateUnitRequestFromShop() const {
    const int level = Data::Configs().WarriorShopConfig->CurrentWarriorLevel();
    // The request is marked through the entity that was just returned, before a creating system
    // can turn it into a unit.
    BattleWorld().Get<CreateUnitRequestComponent>(CreateUnitRequest(UnitType::Shapeshifter, level)).FromShop = true;
    Service::AnalyticsService().SendItemAnalytics(ItemsNames::Unit, 1, Service::UnitService().GetCurrentWarriorCount(),
                                                  1, ItemsSourcesNames::Shop, ItemTypes::Unit,
                                                  Publisher::SourceType::SoftCurrency, "");
}

bool CreateUnitService::IsRowsInitialized() const {
    return BattleWorld().Any<TentMaxRowComponent>();
}

std::optional<Vector2Int> CreateUnitService::FindPlaceForUnit() const {
    const auto* tent = BattleWorld().TryGetFirst<TentMaxRowComponent>();
    // An empty result means either that the tent's row is not known yet or that both rows are
    // full; IsRowsInitialized tells these apart.
    return tent ? FindPlaceForUnit(tent->MaxRow) : std::nullopt;
}

std::optional<Vector2Int> CreateUnitService::FindPlaceForUnit(int tentMaxRow) const {
    std::optional<Vector2Int> found;
    VisitFreeCells(tentMaxRow, [&](Vector2Int cell) {
        found = cell;
        // Stops the visit at the first free cell.
        return true;
    });
    return found;
}

int CreateUnitService::GetFreePlacesCount() const {
    int count = 0;
    if (const auto* tent = BattleWorld().TryGetFirst<TentMaxRowComponent>()) {
        VisitFreeCells(tent->MaxRow, [&](Vector2Int) {
            ++count;
            // Keeps the visit going through all the free cells.
            return false;
        });
    }
    return count;
}

int CreateUnitService::GetMaxUnitLevel() const {
    int highest = 1;
    // Units without an AttackerComponent are not counted. The shown level is compared, so a lifted
    // warrior counts with its lift: real 3 shown as 4 gives 4.
    for (auto [warrior, attacker, level] : BattleWorld().Filter<AttackerComponent, LevelComponent>())
        highest = std::max(highest, level.Level);
    return highest;
}

} // namespace Quillmere
