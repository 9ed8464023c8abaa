#pragma once

#include "engine/core/Json.h"
#include "game/services/Prelude.h"

#include <string>
#include <vector>

namespace Levels {

using namespace Quillmere;

// A level as its author wrote it: a map of letters, and a legend that says what each stands for. docs/levels.md gives
// the format. A cell is (x = row, y = column), and row 0 is the map's last line.
class LevelSource {
public:
    static constexpr char Empty = '.';
    // A further cell of an object that covers several.
    static constexpr char Covered = '+';

    explicit LevelSource(Json document);

    const Json& Document() const { return _document; }
    int Rows() const { return static_cast<int>(_letters.size()); }
    int Columns() const { return static_cast<int>(_letters.front().size()); }
    // Row by row from the near end, each from the left.
    std::vector<Vector2Int> Cells() const;
    bool Contains(Vector2Int cell) const;

    char LetterAt(Vector2Int cell) const { return _letters[cell.x][cell.y]; }
    // The legend's entry for the letter on a cell; absent where no object has its origin.
    Json EntryAt(Vector2Int cell) const;
    bool IsPath(Vector2Int cell) const;

    // Refuses the level, naming the cell.
    [[noreturn]] void Fail(Vector2Int cell, std::string_view problem) const;

private:
    Json _document;
    std::vector<std::string> _letters;
};

} // namespace Levels
