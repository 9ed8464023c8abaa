/*
 * Checks the path from shape descriptions in JSON to triangle meshes. Read wraps the given nodes
 * in an array, which is why the places in error messages begin with an index, and MeshOf builds
 * one part of the result at a given tolerance. The tests compare volumes with exact formulas,
 * count triangles, follow the placement and colour of copies, and look for the place of a fault in
 * its message.
 */
#include "engine/render/model/Mesh.h"
#include "engine/render/model/ShapeReader.h"
#include "engine/render/model/Surface.h"
#include "support/ContextTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class ShapesTest : public Testing::ContextTest {
protected:
    static ShapeSet Read(const std::string& nodes) { return ReadShapes(Json::Parse("[" + nodes + "]", "Test.json")); }
    static Mesh MeshOf(const std::string& nodes, float tolerance, MeshPart part = MeshPart::Solid) {
        return BuildMesh(Read(nodes).Shapes(), part, tolerance);
    }
};

// Right only for a closed surface whose triangles all face outwards.
double Volume(const Mesh& mesh) {
    double volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return mesh.Vertices[mesh.Indices[i + offset]].Position; };
        // Each triangle forms a tetrahedron with the origin, and its volume is negative when the
        // triangle faces the origin. What lies outside the body cancels out, so the body may be
        // anywhere.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ShapesTest, EveryPrimitiveIsClosedAndFacesOutwardsAlsoInAMirror) {
    // The volumes come from geometry. The rounded box of side 3 is a core of 1, six slabs of 1,
    // twelve quarter cylinders worth 3 Pi and eight corners that make one ball. The cylinder with
    // four sides stands on a square of area 2.
    const std::pair<std::string, double> cases[] = {
        {R"("shape": "sphere")", 4 * Pi / 3},
        {R"("shape": "box", "size": [1, 2, 3])", 6},
        {R"("shape": "box", "size": [3, 3, 3], "round": 1)", 1 + 6 + 3 * Pi + 4 * Pi / 3},
        {R"("shape": "cylinder", "top": 0, "bottom": 1, "height": 3)", Pi},
        {R"("shape": "cylinder", "radius": 1, "height": 1, "sides": 4)", 2},
        {R"("shape": "capsule", "radius": 1, "length": 2)", 2 * Pi + 4 * Pi / 3},
        {R"("shape": "ring", "radius": 2, "tube": 1)", 4 * Pi * Pi},
        {R"("shape": "dome", "radius": 1, "height": 3)", 2 * Pi},
        {R"("shape": "lathe", "profile": [[0, 2], [1, 1], [0, 0]])", 2 * Pi / 3},
        {R"("shape": "extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
        {R"("shape": "star", "points": 4, "radius": 2, "inner": 1, "depth": 1)", 4 * std::sqrt(2.0)},
        {R"("shape": "arch", "width": 2, "height": 3, "depth": 1)", 4 + Pi / 2}};
    for (const auto& [keys, volume] : cases) {
        // The offset keeps the mirrored copy clear of the first. Mirroring reverses the order of
        // corners, so without a correction the copy would count as negative and the sum would be
        // near 0 instead of twice the volume.
        const Mesh pair = MeshOf("{" + keys + R"(, "at": [5, 1, 2], "turn": [10, 20, 30], "mirror": true})", 0.001f);
        EXPECT_NEAR(Volume(pair), 2 * volume, 0.02 * volume) << keys;
    }
}

TEST_F(ShapesTest, MeshesSpendTrianglesOnlyOnWhatShows) {
    const std::string ball = R"({"shape": "sphere"})";
    const std::size_t alone = MeshOf(ball, 0.01f).TriangleCount();
    // The gap between a chord and its arc grows with the square of the chord. Four times the
    // tolerance thus allows edges twice as long and about a quarter of the triangles; a third
    // leaves some room.
    EXPECT_LT(MeshOf(ball, 0.04f).TriangleCount(), alone / 3);
    // The small ball lies wholly inside the opaque one and costs nothing.
    EXPECT_EQ(MeshOf(ball + R"(, {"shape": "sphere", "scale": 0.5})", 0.01f).TriangleCount(), alone);

    const std::string inGlass = ball + R"(, {"shape": "sphere", "scale": 2, "opacity": 0.5})";
    // A ball inside glass stays visible and must be kept, while the glass does not belong to the
    // solid part.
    EXPECT_EQ(MeshOf(inGlass, 0.01f).TriangleCount(), alone);
    // Neither the glass nor the unlit ball adds to the shadow part.
    EXPECT_EQ(MeshOf(inGlass + R"(, {"shape": "sphere", "at": [3, 0, 0], "unlit": true})", 0.01f, MeshPart::Shadow)
                  .TriangleCount(),
              alone);
}

// No tolerance at all asks for the finest surface there is, not for the coarsest.
TEST_F(ShapesTest, ZeroToleranceGivesTheFinestSurface) {
    for (const Form& form : {Form(BoxForm{.Size = Vector3(3), .Round = 1}), Form(SphereForm{})})
        EXPECT_EQ(Tessellate(form, 0).Indices.size(), Tessellate(form, 1e-9f).Indices.size()) << form.index();
}

TEST_F(ShapesTest, RowsRingsAndSharedFilesPlaceAndPaintTheirCopies) {
    // The file gives its parameter a default of black, which the user of the file replaces with
    // blue.
    Resources::Override("Shapes/Beads.json", R"({"params": {"odd": "#000000"}, "shapes": [
        {"shape": "sphere", "colour": ["#FF0000", "$odd"], "at": [0, 0, -1], "row": {"count": 2, "step": [0, 5, 0]}}]})");
    const ShapeSet set =
        Read(R"({"use": "Shapes/Beads", "with": {"odd": "#0000FF"}, "ring": {"count": 2, "step": 90}})");

    const Vector4 red(1, 0, 0, 1), blue(0, 0, 1, 1);
    // The row runs inside the ring, and a quarter turn takes (0, 0, -1) to (-1, 0, 0). The colour
    // goes by the sum of both steps: 0 is red, 1 is blue in either direction, and 2 is red again.
    // A plain count over the four copies would make the third one red.
    const std::pair<Vector3, Vector4> expected[] = {
        {{0, 0, -1}, red}, {{0, 5, -1}, blue}, {{-1, 0, 0}, blue}, {{-1, 5, 0}, red}};
    ASSERT_EQ(set.Shapes().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The fourth column of a placement matrix holds the position.
        EXPECT_LT(glm::distance(Vector3(set.Shapes()[i].Placement[3]), expected[i].first), 1e-5f) << i;
        EXPECT_EQ(set.Shapes()[i].Colour, expected[i].second) << i;
    }
}

TEST_F(ShapesTest, FaultsAreReportedWithTheirPlace) {
    // A file that uses itself has to end in an error instead of being read without end.
    Resources::Override("Shapes/Loop.json", R"({"shapes": [{"use": "Shapes/Loop"}]})");
    // Each node is paired with a piece of the expected message, mostly the path to the faulty key.
    // The unknown parameter is reported even though the file that it is given to would also fail
    // by its loop.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"shape": "cube"})", "/0/shape"},
        {R"({"children": [{"shape": "sphere", "color": "red"}]})", "/0/children/0/color"},
        {R"({"shape": "lathe", "profile": []})", "/0/profile"},
        {R"({"shape": "sphere", "ring": 0})", "/0/ring"},
        {R"({"use": "Shapes/Nothing"})", "/0/use"},
        {R"({"use": "Shapes/Loop", "with": {"size": 1}})", "/0/with/size"},
        {R"({"use": "Shapes/Loop"})", "use itself"}};
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Read(fault.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault.second)));
}

} // namespace
