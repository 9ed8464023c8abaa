/*
 * Works out which entry of the level list a level number leads to, and how strong the things in
 * that level are. Once the list has been played through, the numbers go round a cycle that starts
 * at a remotely configured index, and each pass adds to the strength. Strength also depends on the
 * chunk, the stretch of rows between two gates in which an entity stands. The current level is
 * read from the saved data and the gates from the battle, so both must be in place before a level
 * is modified.
 */
#include "game/level/LevelService.h"

#include "game/components/FieldComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/level/BattleWorld.h"

namespace Quillmere {
namespace {

// Used when the fallback list has no unused building left, or an empty id.
constexpr std::string_view LastResortBuildingId = "house";

// The cycle is empty when the remote configuration starts it at the end of the list.
std::int64_t Quotient(std::int64_t dividend, std::int64_t divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

// With an empty cycle the dividend comes back as it is, so the index simply goes on counting and
// GetLevelIndex wraps it to the list.
std::int64_t Remainder(std::int64_t dividend, std::int64_t divisor) {
    return divisor == 0 ? dividend : dividend % divisor;
}

std::int64_t CycleLength(int levelsCount) {
    return std::int64_t{levelsCount} - RemoteConfigWrapper::CycledLevelStartIdx();
}

// With 20 levels and a cycle from index 5, the cycle is 15 long: after 20 levels the index is 5,
// after 37 it is 5 + 17 % 15 = 7. A result below 0, from a negative start, becomes 0.
std::int64_t CycledIndex(int levelsDone, int levelsCount) {
    const std::int64_t step = Remainder(levelsDone - levelsCount, CycleLength(levelsCount));
    return std::max<std::int64_t>(RemoteConfigWrapper::CycledLevelStartIdx() + step, 0);
}

int GetCycledLoopsCount(int levelsDone, int levelsCount) {
    return static_cast<int>(Quotient(levelsDone - levelsCount, CycleLength(levelsCount)));
}

// Reads the stored index without deriving it, unlike GetCurrentLevelIndex, which therefore has to
// run first.
const LevelConfigItemData& GetLevelsConfigItemData() {
    return Data::Configs().LevelConfig->GetLevelData(Data::Meta().CurrentLevelIndx.Value());
}

// Level numbers count from 1, so with 20 levels the cycle begins at level 21.
bool IsCycledSequenceStarted() {
    return Data::Meta().CurrentLevel.Value() > Data::Configs().LevelConfig->GetLevelsCount();
}

int ByType(LevelModifierType type, int enemy, int building, int gate) {
    return type == LevelModifierType::Enemy ? enemy : type == LevelModifierType::Building ? building : gate;
}

int GetGlobalAdditionalLevel(const LevelConfigItemData& level, LevelModifierType type) {
    return ByType(type, level.GlobalEnemyLevelModifier, level.GlobalBuildingLevelModifier,
                  level.GlobalGateLevelModifier);
}

int GetChunkAdditionalLevel(const LevelConfigItemData& level, std::size_t chunk, LevelModifierType type) {
    // A chunk that the configuration does not list adds nothing.
    if (chunk >= level.ChunkLevelModifiers.size())
        return 0;
    const ChunkLevelModifiers& added = level.ChunkLevelModifiers[chunk];
    return ByType(type, added.ChunkEnemyLevelModifier, added.ChunkBuildingLevelModifier, added.ChunkGateLevelModifier);
}

int GetCycledAdditionalLevel(std::size_t chunk, LevelModifierType type) {
    const LevelConfig& config = *Data::Configs().LevelConfig;
    const auto& modifiers = config.LevelInfos.CycledChunkLevelModifiers;
    if (!IsCycledSequenceStarted() || chunk >= modifiers.size())
        return 0;
    // The first pass counts as 1. At level 38, with 20 levels and a cycle of 15, 37 levels are
    // done and 17 / 15 = 1 loop is complete, so this is pass 2 and a modifier of 3 adds 6.
    const int pass = GetCycledLoopsCount(Data::Meta().CurrentLevel.Value() - 1, config.GetLevelsCount()) + 1;
    const CycledChunkLevelModifier& added = modifiers[chunk];
    return pass * ByType(type, added.CycledChunkEnemyLevelModifier, added.CycledChunkBuildingLevelModifier,
                         added.CycledChunkGateLevelModifier);
}

} // namespace

// Adds three extras to the base level: the one of the cycle, the one for the whole level and the
// one of the entity's chunk.
int LevelService::GetModifiedLevel(int baseLevel, Entity entity, LevelModifierType type) const {
    const LevelConfigItemData& level = GetLevelsConfigItemData();
    const auto chunk = static_cast<std::size_t>(GetChunkIndex(entity));
    return baseLevel + GetCycledAdditionalLevel(chunk, type) + GetGlobalAdditionalLevel(level, type) +
           GetChunkAdditionalLevel(level, chunk, type);
}

std::string LevelService::GetBuildingIdByOrder(int order, int& fallbacksUsed) const {
    const std::vector<std::string>& listed = GetLevelsConfigItemData().BuildingsList;
    // Orders count from 1; an order of 0 makes at() throw.
    if (order <= std::ssize(listed))
        return listed.at(order - 1);

    Log::Error("Trying to get building out of BuildingList length!");
    // A copy, so that taking out the buildings already in the level leaves the configuration
    // alone.
    std::vector<std::string> spare = Data::Configs().LevelConfig->LevelInfos.BuildingsFallbackList;
    std::erase_if(spare, [&](const std::string& id) { return std::ranges::find(listed, id) != listed.end(); });
    // The counter belongs to the caller and goes up with each fallback, so successive calls get
    // different spares as long as there are some.
    const int next = fallbacksUsed++;
    return next < std::ssize(spare) && !spare[next].empty() ? spare[next] : std::string(LastResortBuildingId);
}

int LevelService::GetChunkIndex(Entity entity) const {
    const int row = BattleWorld().Get<PositionComponent>(entity).Position.x;
    const std::vector<int>& bounds = Data::Battle().GatesPos;
    int chunk = 0;
    // A chunk starts after its own bound and includes the next. With bounds 0, 10 and 20, row 10
    // is in chunk 0, row 11 in chunk 1 and row 25 in chunk 2. Without bounds the result is 0.
    while (chunk + 1 < std::ssize(bounds) && (row <= bounds[chunk] || bounds[chunk + 1] < row))
        ++chunk;
    return chunk;
}

int LevelService::GetLevelIndex(int levelNumber, int levelsCount) const {
    const int levelsDone = levelNumber - 1;
    const std::int64_t index = levelsDone < levelsCount ? levelsDone : CycledIndex(levelsDone, levelsCount);
    // Brings an index beyond the list back into it, as when the cycle starts at the end: with 20
    // levels and a start of 20, level 24 gives 23 and then 3.
    return static_cast<int>(Remainder(index, levelsCount));
}

int LevelService::GetCycledIndex(int levelNumber) const {
    const int levelsCount = Data::Configs().LevelConfig->GetLevelsCount();
    // Levels before the cycle are raised to its beginning: with 20 levels and a start of 5, level
    // 3 gives 5.
    return static_cast<int>(CycledIndex(std::max(levelNumber - 1, levelsCount), levelsCount));
}

} // namespace Quillmere
