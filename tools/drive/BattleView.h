#pragma once

#include "drive/Command.h"

#include <optional>
#include <string>
#include <vector>

// Looks at the running battle without changing it. Everything here throws when no battle is running.
namespace Drive {

// An entity with a persistent id and a position.
struct FieldObject {
    std::string Id;
    int Row = 0;
    int Column = 0;
    std::optional<int> Level;
    std::optional<double> Health;
    std::optional<bool> Owned;
};

// By entity number. With a prefix, only those whose id starts with it.
std::vector<FieldObject> FieldObjects(std::string_view idPrefix = {});

struct CellOnScreen {
    Point Centre{0};
    bool Visible = false;
};

// On top of the tower, if the cell has one.
CellOnScreen LocateCell(int row, int column);

void StateCommand(Command& command);
void CellCommand(Command& command);

} // namespace Drive
