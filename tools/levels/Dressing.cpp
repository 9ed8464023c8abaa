/*
 * Lays a level's ground and scenery into the workbench's scene. Dress fixes the order: the biome's
 * "once" pieces, the ground cell by cell, the biome's bands, and last the decor that the level
 * itself lists. Ground sprinkles and bands draw from one shared random generator, so an extra
 * draw, or another order of cells or bands, changes the pieces that follow. Pieces with random
 * placement pass through Scatter, while decor is posed from fixed values and draws nothing.
 */
#include "levels/Dressing.h"

#include "game/level/FieldCells.h"

namespace Levels {
namespace {

// How far the scenery reaches beyond the field's ends, which covers all that the camera can be scrolled to.
constexpr float RowsBefore = 8;
constexpr float RowsAfter = 20;

enum class Side { Left, Right, Near, Far, Both };

class Dresser {
public:
    // Without a "seed" the number of rows takes its place, so two such levels of equal height
    // start from the same random sequence.
    Dresser(const LevelSource& source, const Workbench& bench)
        : _source(source), _bench(bench), _random(source.Document().Get("seed", source.Rows())) {}

    void LayGround(Vector2Int cell) {
        if (!_source.EntryAt(cell).Get("ground", true))
            return;
        const bool isPath = _source.IsPath(cell);
        const Json tiles = _bench.Biome().Require(isPath ? "path" : "tiles");
        // The tiles alternate along both axes: with two tiles, cell (2, 3) takes 5 % 2 = 1 and its
        // neighbour (2, 4) takes 0.
        _bench.Put(tiles.At((cell.x + cell.y) % tiles.Size()), FieldCells::CornerOf(cell));

        const Json sprinkle = _bench.Biome()["sprinkle"];
        // The draw comes last in the condition, so paths and cells with a letter or a '+' use up
        // no random value.
        if (!isPath && _source.LetterAt(cell) == LevelSource::Empty && _random.Value() < sprinkle.Get("chance", 0.0f))
            Scatter(sprinkle, FieldCells::CentreOf(cell));
    }

    // A band repeats its pieces along one edge of the field.
    void LayBand(const Json& band) {
        band.AllowOnly({"side", "out", "along", "step", "of", "chance", "jitter", "scale", "turn", "y"});
        const auto side = band.Require("side").AsEnum<Side>({"left", "right", "near", "far", "both"});
        LayBand(band, side == Side::Both ? Side::Left : side);
        if (side == Side::Both)
            LayBand(band, Side::Right);
    }

    void LayDecor(const Json& decor) const {
        decor.AllowOnly({"object", "at", "turn", "scale"});
        Pose(_bench.Put(decor.Require("object"), decor.Get("at", Vector3(0))), decor.Get("turn", 0.0f),
             decor.Get("scale", 1.0f));
    }

private:
    void LayBand(const Json& band, Side side) {
        const Vector2 field(_source.Columns(), _source.Rows());
        const bool isLengthwise = side == Side::Left || side == Side::Right;
        // Side bands run along the rows and reach past both ends by default; near and far bands
        // run along the columns and stop with the field.
        const Vector2 beyond = band.Get("along", isLengthwise ? Vector2(RowsBefore, RowsAfter) : Vector2(0));
        const float end = (isLengthwise ? field.y : field.x) + beyond[1];
        const float step = band.Get("step", 1.0f);
        if (step <= 0)
            band.Fail("the step must be above 0");

        // With 10 rows, the default reach and a step of 3, end is 30 and CeilToInt(38 / 3) gives
        // 13 places, from -8 to 28.
        for (int i = 0; i < CeilToInt((end + beyond[0]) / step); ++i) {
            if (_random.Value() > band.Get("chance", 1.0f))
                continue;
            const float along = static_cast<float>(i) * step - beyond[0];
            const float out = Draw(band, "out", 0);
            // A positive "out" leads away from the field on each side: with 9 columns, 2 gives 11
            // on the right and -2 on the left.
            const float across = side == Side::Right ? field.x + out : side == Side::Far ? field.y + out : -out;
            Scatter(band, isLengthwise ? Vector3(across, 0, along) : Vector3(along, 0, across));
        }
    }

    // One of the rule's pieces, moved, turned and sized as far as the rule allows.
    void Scatter(const Json& rule, Vector3 position) {
        const Json pieces = rule.Require("of");
        const Json piece = pieces.At(_random.Range(0, static_cast<int>(pieces.Size())));
        const Vector2 shift = _random.InsideUnitCircle() * rule.Get("jitter", 0.0f);
        const float turn = Draw(rule, "turn", 0);
        const float scale = Draw(rule, "scale", 1);
        Pose(_bench.Put(piece, position + Vector3(shift.x, rule.Get("y", 0.0f), shift.y)), turn, scale);
    }

    float Draw(const Json& rule, std::string_view key, float fallback) {
        // A missing key becomes a range whose two ends are the fallback, and the generator is
        // called all the same.
        const auto range = rule.Get(key, Vector2(fallback));
        return _random.Range(range[0], range[1]);
    }

    static void Pose(GameObject& object, float turn, float scale) {
        // The turn goes in front of the template's own rotation, so a piece that is tilted by its
        // template keeps the tilt while it turns about the vertical axis.
        object.SetLocalRotation(Euler({0, turn, 0}) * object.LocalRotation());
        object.SetLocalScale(object.LocalScale() * scale);
    }

    const LevelSource& _source;
    const Workbench& _bench;
    RandomGenerator _random;
};

} // namespace

void Dress(const LevelSource& source, const Workbench& bench) {
    Dresser dresser(source, bench);
    for (const Json& id : bench.Biome()["once"].Items())
        bench.Put(id, Vector3(0));
    for (const Vector2Int cell : source.Cells())
        dresser.LayGround(cell);
    for (const Json& band : bench.Biome()["bands"].Items())
        dresser.LayBand(band);
    for (const Json& decor : source.Document()["decor"].Items())
        dresser.LayDecor(decor);
}

} // namespace Levels
