/*
 * Fills the pages that spawn units and bombs and that change the baffer's pattern. Except for the
 * shapeshifter, which goes through CreateUnitService, the buttons leave request entities in the
 * battle's world and do none of the work themselves. Levels are typed, start at "1" and must lie
 * between 1 and MaxTypedLevel.
 */
#include "game/components/UnitComponents.h"
#include "game/devtools/cheats/CheatComponents.h"
#include "game/devtools/pages/PageTools.h"
#include "game/devtools/pages/Pages.h"
#include "game/field/units/CreateUnitService.h"

namespace Quillmere {
namespace {

// Steps to the four direct neighbours of a cell; the square adds the four diagonal ones. Neither
// holds the cell itself.
constexpr Vector2Int CrossPreset[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
constexpr Vector2Int SquarePreset[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}};

void AddSpawner(const DDMContext& context, std::string_view label, DDMAction<int> spawn) {
    DDMInputButton::Create(context, label, "Spawn", InputField::ContentType::IntegerNumber, "1",
                           OnInteger(std::move(spawn), 1, MaxTypedLevel));
}

void SpawnWarrior(int level) {
    Service::CreateUnitService().CreateUnitRequest(UnitType::Shapeshifter, level);
}

void SpawnBomb(std::string bombId, int level) {
    // Both components go on one entity, so that the level and the id belong to this very request.
    Request(CreateUnitRequestComponent{}, DynamiteRewardComponent{level, std::move(bombId)});
}

} // namespace

void SpawnSubmenu::GenerateContent(const DDMContext& context) {
    AddSpawner(context, "Spawn shapeshifter of lvl:", SpawnWarrior);
    DDMButton::Create(context, "Spawn baffer", [] { Request(CreateUnitRequestComponent{}, BafferRequestFlag{}); });
    AddSpawner(context, "Spawn dynamite of lvl: ", [](int level) { SpawnBomb("dynamite", level); });
    AddSpawner(context, "Spawn bomb of lvl: ", [](int level) { SpawnBomb("bomb", level); });
}

void BafferSubmenu::GenerateContent(const DDMContext& context) {
    DDMButton::Create(context, "Set Square Preset", [] { Request(BafferCheatComponent{SquarePreset}); });
    DDMButton::Create(context, "Set Cross Preset", [] { Request(BafferCheatComponent{CrossPreset}); });
}

} // namespace Quillmere
