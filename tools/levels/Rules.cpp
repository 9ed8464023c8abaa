/*
 * Checks a furnished level by simulating it on a list of pieces, one for each level tile under the
 * root. Check first tests the layout and each piece alone, then takes the gates from front to
 * back: it checks the rows before the tent, beats whatever can be reached, opens the gates and
 * moves the camp up to them. The simulation changes the pieces and leaves the scene's objects as
 * they are. A broken rule ends the check at once through Fail, so the first problem found is the
 * one reported.
 */
#include "levels/Rules.h"

#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/level/objects/Attachments.h"
#include "game/level/objects/Building.h"
#include "game/level/objects/CampObjects.h"
#include "game/level/objects/Enemy.h"
#include "game/level/objects/Gates.h"
#include "game/level/objects/UnitInCage.h"

namespace Levels {
namespace {

// New warriors and boxes arrive on this many rows in front of the tent.
constexpr int DeliveryRows = 2;

bool Has(const std::vector<Vector2Int>& cells, Vector2Int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// One object on the field, as the rules follow it through the level.
struct Piece {
    // The referee sets this field alone, and the initialisers of Cells and Shields read it, so it
    // has to stay the first member.
    const LevelTile* Tile;
    // Its own cell is the last.
    std::vector<Vector2Int> Cells = Tile->Footprint();
    // The cells that it shields until it is beaten.
    std::vector<Vector2Int> Shields = As<EnemyMage>() ? As<EnemyMage>()->ShieldedTiles() : std::vector<Vector2Int>();
    bool Beaten = false;

    template <class T>
    const T* As() const {
        return Tile->Object().GetComponent<T>();
    }
    // Read from Cells and not from the tile, so it follows a piece that the camp's move has
    // shifted.
    Vector2Int Cell() const { return Cells.back(); }
    bool IsBuilding(std::string_view id) const { return As<Building>() && As<Building>()->BuildingId == id; }
    bool HasChest() const { return As<ChestReward>() && !As<ChestReward>()->Chest().empty(); }
    // What warriors can attack. A building counts as long as the player does not own it at the
    // start.
    bool IsTarget() const {
        return As<Enemy>() || As<Gates>() || As<UnitInCage>() || (As<Building>() && !As<Building>()->OwnedByPlayer);
    }
    // Enemies may be left standing, and so may buildings that cannot produce. Gates, cages and the
    // enemy's producing buildings have to fall.
    bool MustBeBeaten() const { return IsTarget() && !As<Enemy>() && (!As<Building>() || As<Building>()->CanProduce); }
    bool FollowsTheFront() const { return IsBuilding(Building::TentId) || As<Portal>() || As<Catapult>(); }
    // Warriors can stand where an enemy or a cage stood; a captured building stays.
    bool Blocks() const { return !Beaten || As<Building>() || As<Gates>(); }

    std::vector<Vector2Int> TowerPlaces() const {
        std::vector<Vector2Int> places;
        // The mask's entries that are no obstacle are the places where a warrior can stand on the
        // piece.
        for (const ObstacleMapItem& item : Tile->ObstacleMask)
            if (!item.IsObstacle)
                places.push_back(Tile->Cell() + FieldCells::Exchanged(item.Offset));
        return places;
    }
};

// Plays the level in thought, stage by stage, with warriors that beat whatever they can reach.
class Referee {
public:
    Referee(const LevelSource& source, const GameObject& root) : _source(source) {
        for (const LevelTile* tile : root.GetComponentsInChildren<LevelTile>())
            _pieces.push_back({tile});
    }

    void Check() {
        CheckCells();
        if (std::ranges::count_if(_pieces, [](const Piece& piece) { return piece.IsBuilding(Building::TentId); }) != 1)
            _source.Document().Fail("a level needs exactly one tent");
        if (!NextGates())
            _source.Document().Fail("a level needs gates");
        for (const Piece& piece : _pieces)
            CheckPiece(piece);
        while (const Piece* gates = NextGates()) {
            // A copy, because Open erases the gates from the vector while it still reads them, and
            // a pointer into the vector would no longer hold.
            const Piece opened = *gates;
            CheckDeliveryRows();
            PlayStage(opened.Cell().x);
            Open(opened);
        }
    }

private:
    // Compares the map's letters with the cells that the objects really cover, so that the text
    // shows the true layout.
    void CheckCells() const {
        for (const Piece& piece : _pieces)
            for (const Vector2Int cell : piece.Cells)
                if (!_source.Contains(cell))
                    _source.Fail(piece.Cell(), "the object reaches beyond the field");
        for (const Vector2Int cell : _source.Cells()) {
            const auto covering = std::ranges::count_if(_pieces, [&](const Piece& it) { return Has(it.Cells, cell); });
            const char letter = _source.LetterAt(cell);
            if (covering > 1)
                _source.Fail(cell, "two objects share the cell");
            // Walls that close a row of gates count too if they are level tiles, so their cells
            // need a '+' as well.
            if (covering == 1 && letter == LevelSource::Empty)
                _source.Fail(cell, "an object covers the cell, so the map needs a '+' here");
            if (covering == 0 && letter == LevelSource::Covered)
                _source.Fail(cell, "no object covers this '+'");
        }
    }

    void CheckPiece(const Piece& piece) const {
        const auto require = [&](bool holds, std::string_view rule) {
            if (!holds)
                _source.Fail(piece.Cell(), rule);
        };
        // Only stages that end in gates are played, so something that must be beaten beyond the
        // last gates would never be looked at. Gates satisfy this themselves, since the search
        // includes their own row.
        if (piece.MustBeBeaten())
            require(NextGates(piece.Cell().x), "this lies behind the last gates");
        if (piece.IsBuilding(Building::TentId))
            require(piece.As<Building>()->OwnedByPlayer, "the tent must be the player's");
        if (piece.IsBuilding(Building::TowerId)) {
            require(!piece.As<Building>()->OwnedByPlayer, "a tower must start as the enemy's");
            require(Has(piece.TowerPlaces(), piece.Cell()), "a tower needs a place on its own cell");
            require(!piece.HasChest(), "a tower cannot hold a chest");
        }
        for (const Vector2Int place : piece.TowerPlaces())
            require(Has(piece.Cells, place), "a tower's place lies outside it");
        if (piece.As<Gates>()) {
            require(piece.Cell().x > 0, "gates cannot stand on row 0");
            require(piece.HasChest(), "gates need a chest");
        }
        if (const auto* plant = piece.As<EnemyPlant>()) {
            // The first gates on the plant's row or beyond it must be the very ones that the plant
            // names as its boss.
            const Piece* gates = NextGates(piece.Cell().x);
            require(gates && gates->As<Gates>()->EntityId() == plant->BossId, "a plant must stand before its boss");
        }
        for (const Vector2Int shield : piece.Shields) {
            require(!Has(piece.Cells, shield), "a mage cannot shield itself");
            // The count runs over the shields of all pieces, so it also catches one mage that
            // lists a cell twice.
            if (ShieldsOn(shield) > 1)
                _source.Fail(shield, "two shields overlap");
        }
    }

    void CheckDeliveryRows() const {
        const Piece& tent =
            *std::ranges::find_if(_pieces, [](const Piece& it) { return it.IsBuilding(Building::TentId); });
        // For a tent on rows 0 to 2 this is 3: the delivery rows are 3 and 4, and the next gates
        // may stand on row 5 at the nearest.
        const int firstRow = std::ranges::max(tent.Cells, {}, &Vector2Int::x).x + 1;
        if (firstRow + DeliveryRows > NextGates()->Cell().x)
            _source.Fail(tent.Cell(), "the two rows after the tent must lie before the next gates");
        int freeCells = 0;
        for (const Vector2Int cell : _source.Cells()) {
            if (cell.x < firstRow || cell.x >= firstRow + DeliveryRows)
                continue;
            if (ShieldsOn(cell) > 0)
                _source.Fail(cell, "the two rows after the tent cannot be shielded");
            freeCells += IsFree(cell) ? 1 : 0;
        }
        // More than half must be free: with 9 columns the two rows have 18 cells, so 10 free cells
        // pass, while 9 give 18 <= 18 and fail.
        if (2 * freeCells <= DeliveryRows * _source.Columns())
            _source.Fail({firstRow, 0}, "the two rows after the tent must be mostly free");
    }

    // Beats one target at a time and then looks again, because each fall can free cells, lift
    // shields or open tower places, and so bring more within reach. A beaten piece is no longer
    // found, which ends the loop.
    void PlayStage(int gatesRow) {
        while (Piece* target = FindTarget(gatesRow)) {
            // The gates' own row is allowed, as the gates are a target of this stage. Anything
            // further on must stay out of reach until they are open.
            if (target->Cell().x > gatesRow)
                _source.Fail(target->Cell(), "this can be attacked from before the closed gates");
            target->Beaten = true;
            // The shields fall with their mage, which opens the cells under them to attack and to
            // warriors.
            target->Shields.clear();
        }
        for (const Piece& piece : _pieces)
            if (piece.Cell().x <= gatesRow && piece.MustBeBeaten() && !piece.Beaten)
                _source.Fail(piece.Cell(), "no attack reaches this, so the level cannot be won");
    }

    Piece* FindTarget(int gatesRow) {
        const std::vector<Vector2Int> reached = ReachedCells(gatesRow);
        // One cell of a target that is within reach and unshielded is enough to beat it.
        const auto isOpenToAttack = [&](Vector2Int cell) { return Has(reached, cell) && ShieldsOn(cell) == 0; };
        const auto target = std::ranges::find_if(_pieces, [&](const Piece& piece) {
            return piece.IsTarget() && !piece.Beaten && std::ranges::any_of(piece.Cells, isOpenToAttack);
        });
        return target != _pieces.end() ? &*target : nullptr;
    }

    // Gathers what warriors could hit from where they can stand now. The list may hold a cell
    // several times or cells outside the field, which does no harm because it serves for lookups.
    std::vector<Vector2Int> ReachedCells(int gatesRow) const {
        const GameConfig& config = *Data::Configs().GameConfig;
        std::vector<Vector2Int> reached;
        const auto attackFrom = [&](Vector2Int place, const std::vector<Vector2Int>& mask) {
            // Nobody stands beyond the closed gates or on a shielded cell.
            if (place.x <= gatesRow && ShieldsOn(place) == 0)
                for (const Vector2Int offset : mask)
                    reached.push_back(place + FieldCells::Exchanged(offset));
        };
        for (const Vector2Int cell : _source.Cells())
            if (IsFree(cell))
                attackFrom(cell, config.WarriorGroundAttackMask);
        // A beaten building still blocks its cells, so its places are added separately, with the
        // attack mask for towers.
        for (const Piece& piece : _pieces)
            if (piece.Beaten)
                for (const Vector2Int place : piece.TowerPlaces())
                    attackFrom(place, config.WarriorTowerAttackMask);
        return reached;
    }

    void Open(const Piece& gates) {
        // Furnish adds this component to the gates it puts down, and its tiles are the row's walls
        // and the objects marked "clears".
        const auto& cleared = gates.As<ClearOnStageComplete>()->Tiles;
        std::erase_if(_pieces, [&](const Piece& piece) {
            return piece.Tile == gates.Tile || std::ranges::count(cleared, piece.Tile, &Handle<LevelTile>::Get) > 0;
        });
        // After the last gates there is no further stage, so the camp stays and needs no clear
        // cells.
        if (NextGates())
            MoveCampTo(gates.Cell().x);
    }

    void MoveCampTo(int row) {
        for (Piece& piece : _pieces) {
            if (!piece.FollowsTheFront())
                continue;
            // The piece's own cell lands on the row of the opened gates and its columns stay. From
            // row 1 to gates on row 8 the shift is 7, so a cell of it on row 2 goes to row 9.
            const Vector2Int shift(row - piece.Cell().x, 0);
            // The cells are taken out of the piece during the check, or a short move onto its own
            // old cells would count as blocked.
            std::vector<Vector2Int> moved = std::exchange(piece.Cells, {});
            for (Vector2Int& cell : moved)
                if (cell += shift; !_source.Contains(cell) || !IsFree(cell))
                    _source.Fail(
                        cell, fmt::format("\"{}\" moves here, so the cell must be clear", piece.Tile->Object().Name()));
            piece.Cells = std::move(moved);
        }
    }

    // The pieces are in the order of their rows.
    const Piece* NextGates(int fromRow = 0) const {
        // The camp's pieces change rows without being sorted again, but gates do not move, so the
        // first match is still the nearest.
        const auto gates = std::ranges::find_if(
            _pieces, [&](const Piece& piece) { return piece.As<Gates>() && piece.Cell().x >= fromRow; });
        return gates != _pieces.end() ? &*gates : nullptr;
    }

    bool IsFree(Vector2Int cell) const {
        return std::ranges::none_of(_pieces,
                                    [&](const Piece& piece) { return Has(piece.Cells, cell) && piece.Blocks(); });
    }

    int ShieldsOn(Vector2Int cell) const {
        int count = 0;
        for (const Piece& piece : _pieces)
            count += static_cast<int>(std::ranges::count(piece.Shields, cell));
        return count;
    }

    const LevelSource& _source;
    std::vector<Piece> _pieces;
};

} // namespace

void CheckRules(const LevelSource& source, const Workbench& bench) {
    Referee(source, bench.Root()).Check();
}

} // namespace Levels
