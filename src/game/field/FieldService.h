#pragma once

#include "game/services/Service.h"

namespace Quillmere {

// Answers questions about one cell of the running battle's field. A cell is (x = row, y = column); one that is off the
// field simply has nothing on it.
class FieldService : public IService {
public:
    bool IsOnField(Vector2Int position) const { return IsOnField(position.x, position.y); }
    bool IsOnField(int row, int column) const;

    // In tiles: the height of the cell's last unit place, or 0 when it has none.
    float GetTileHeight(Vector2Int fieldPosition) const;
    // The corner of the cell at which a unit's object stands, on top of the tower if there is one.
    Vector3 FieldPositionToWorld(Vector2Int fieldPosition) const;

    bool IsPointShielded(Vector2Int position) const;
    bool IsPointBlockedByTutorial(Vector2Int position) const;
    // By something that is flying in, or by a tutorial. A shield does not block.
    bool IsBlocked(Vector2Int position) const;
    // As the occupied map has it.
    bool IsBuildingAtPosition(Vector2Int position) const;
};

} // namespace Quillmere
