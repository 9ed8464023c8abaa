/*
 * Reads a level document into rows of letters and answers questions about single cells. The
 * constructor refuses an empty or ragged map, so Rows and Columns describe a full rectangle
 * afterwards. LetterAt does no range check, so callers must pass a cell for which Contains holds.
 */
#include "levels/LevelSource.h"

#include "engine/core/Resources.h"

namespace Levels {

LevelSource::LevelSource(Json document) : _document(std::move(document)) {
    _document.AllowOnly(
        {"biome", "version", "cameraWidth", "cameraExtraRows", "tutorials", "legend", "map", "paths", "decor", "seed"});
    for (const Json& line : _document.Require("map").Items()) {
        std::string letters = line.AsText();
        // Spaces merely space out the letters: "a . +" is a row of three cells.
        std::erase(letters, ' ');
        if (letters.empty() || (!_letters.empty() && std::ssize(letters) != Columns()))
            line.Fail("every row of the map needs the same number of cells");
        // Each line goes in front of the earlier ones, which makes the last line row 0.
        _letters.insert(_letters.begin(), std::move(letters));
    }
    if (_letters.empty())
        _document["map"].Fail("the map is empty");
}

std::vector<Vector2Int> LevelSource::Cells() const {
    std::vector<Vector2Int> cells;
    for (int row = 0; row < Rows(); ++row)
        for (int column = 0; column < Columns(); ++column)
            cells.emplace_back(row, column);
    return cells;
}

bool LevelSource::Contains(Vector2Int cell) const {
    return cell.x >= 0 && cell.x < Rows() && cell.y >= 0 && cell.y < Columns();
}

Json LevelSource::EntryAt(Vector2Int cell) const {
    const char letter = LetterAt(cell);
    if (letter == Empty || letter == Covered)
        return {};
    // The level's own legend is asked first, so it can give a shared letter another meaning.
    for (const Json& legend : {_document["legend"], Resources::LoadJson("Levels/Shared/Legend")})
        if (Json entry = legend[std::string(1, letter)])
            return entry;
    Fail(cell, fmt::format("'{}' is not in the legend", letter));
}

bool LevelSource::IsPath(Vector2Int cell) const {
    return std::ranges::any_of(_document["paths"].Items(), [&](const Json& path) {
        const auto rows = path.Get("rows", Vector2Int(0, Rows()));
        const auto columns = path.Get("columns", Vector2Int(0, Columns()));
        // Both ends belong to the path: "columns" [3, 4] covers columns 3 and 4, and without
        // "rows" it does so in each row.
        return cell.x >= rows[0] && cell.x <= rows[1] && cell.y >= columns[0] && cell.y <= columns[1];
    });
}

void LevelSource::Fail(Vector2Int cell, std::string_view problem) const {
    _document.Fail(fmt::format("row {}, column {}: {}", cell.x, cell.y, problem));
}

} // namespace Levels
