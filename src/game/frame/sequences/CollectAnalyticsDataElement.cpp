/*
 * Records where the gates of the loaded level stand and how many enemies it has, inactive ones
 * included. Without a level, the count stays 0 and the list holds its leading 0 alone.
 */
#include "game/data/Data.h"
#include "game/frame/sequences/InitElements.h"
#include "game/level/FieldCells.h"
#include "game/level/objects/Enemy.h"
#include "game/level/objects/Gates.h"

namespace Quillmere {

void CollectAnalyticsDataElement(GameSequence& sequence) {
    Battle& battle = Data::Battle();
    battle.GatesPos = {0};
    battle.EnemyCount = 0;
    const GameObject* level = sequence.Context.LevelGameObject.Get();
    if (!level)
        return;

    battle.EnemyCount = static_cast<int>(level->GetComponentsInChildren<Enemy>(Search::IncludeInactive).size());
    for (const Gates* gates : level->GetComponentsInChildren<Gates>(Search::IncludeInactive))
        battle.GatesPos.push_back(FieldCells::CellAt(gates->Object().Position()).x);
    // Gates found at x 12 and 7 give {0, 7, 12}.
    std::ranges::sort(battle.GatesPos);
}

} // namespace Quillmere
