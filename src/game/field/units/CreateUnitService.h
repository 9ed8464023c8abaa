#pragma once

#include "engine/ecs/Entity.h"
#include "game/config/UnitType.h"
#include "game/services/Service.h"

#include <optional>

namespace Quillmere {

// Asks for new units, and finds the cells where they appear: the two rows just past the tent. A request is an entity,
// which the next run of a creating system turns into the unit.
class CreateUnitService final : public IService {
public:
    static constexpr int RowsToCreateWarriors = 2;

    // Without a cell, a free one is searched when the unit is made; when there is none by then, the unit is lost.
    Entity CreateUnitRequest(UnitType unitType, int level, std::optional<Vector2Int> position = std::nullopt) const;
    // A warrior of the shop's level, who flies out of the tent. Paying is the caller's business.
    void CreateUnitRequestFromShop() const;

    // False until the battle's first frame has found the tent.
    bool IsRowsInitialized() const;
    // The first free cell, row by row from the left.
    std::optional<Vector2Int> FindPlaceForUnit() const;
    std::optional<Vector2Int> FindPlaceForUnit(int tentMaxRow) const;
    int GetFreePlacesCount() const;

    // The level of the best warrior, but at least 1.
    int GetMaxUnitLevel() const;
};

} // namespace Quillmere
