/*
 * Defines how each type of field looks in the save, and brings what is read into a range the game
 * can work with. Numbers, times and cells out of range are clamped and an unknown gate stage falls
 * back to a default, whereas a bad amount or index throws a FormatError and ends the reading.
 * Lists and maps are a count followed by their items, built from the same overloads as single
 * fields.
 */
#include "game/save/SaveFields.h"

#include <cmath>

namespace Quillmere::SaveFields {
namespace {

constexpr std::int64_t TimeLimit = std::int64_t{1} << 53;
constexpr int NumberLimit = 1 << 30;
// Two cells within this limit are at most 65536 apart on an axis, so their difference cannot
// overflow an int.
constexpr int CellLimit = 1 << 15;

// NaN and the infinities become 0, as they would otherwise spread through all later arithmetic.
template <std::floating_point T>
T ReadFinite(BinaryReader& reader) {
    const T number = reader.Read<T>();
    return std::isfinite(number) ? number : 0;
}

void WriteList(BinaryWriter& writer, const auto& items) {
    WriteCount(writer, items.size());
    for (const auto& item : items)
        Write(writer, item);
}

// Grows the list item by item as the bytes are read, and drops whatever it held before.
void ReadList(BinaryReader& reader, std::size_t count, auto& items) {
    items.clear();
    while (items.size() < count)
        Read(reader, items.emplace_back());
}

} // namespace

void Write(BinaryWriter& writer, const std::string& text) {
    writer.WriteText(text);
}

void Write(BinaryWriter& writer, LargeNumber number) {
    writer.WriteText(number.GetPlayerPrefsString());
}

void Write(BinaryWriter& writer, Vector2Int cell) {
    WriteAll(writer, cell.x, cell.y);
}

// Only the number is saved; the watchers belong to the running game.
void Write(BinaryWriter& writer, const Observable<int>& value) {
    Write(writer, value.Value());
}

void Write(BinaryWriter& writer, const std::vector<std::string>& texts) {
    WriteList(writer, texts);
}

void Write(BinaryWriter& writer, const std::vector<Vector2Int>& mask) {
    WriteList(writer, mask);
}

void Write(BinaryWriter& writer, const OrderedMap<int, int>& map) {
    WriteCount(writer, map.size());
    for (const auto& [key, value] : map)
        WriteAll(writer, key, value);
}

void WriteCount(BinaryWriter& writer, std::size_t count) {
    writer.Write<std::int32_t>(static_cast<std::int32_t>(count));
}

// A stored 2000000000 comes back as 1073741824, the limit.
void Read(BinaryReader& reader, int& number) {
    number = std::clamp(reader.Read<std::int32_t>(), -NumberLimit, NumberLimit);
}

void Read(BinaryReader& reader, std::int64_t& utcMilliseconds) {
    utcMilliseconds = std::clamp(reader.Read<std::int64_t>(), -TimeLimit, TimeLimit);
}

// Each axis is clamped separately, so (40000, 5) becomes (32768, 5).
void Read(BinaryReader& reader, Vector2Int& cell) {
    ReadAll(reader, cell.x, cell.y);
    cell = glm::clamp(cell, -CellLimit, CellLimit);
}

void Read(BinaryReader& reader, float& number) {
    number = ReadFinite<float>(reader);
}

void Read(BinaryReader& reader, double& number) {
    number = ReadFinite<double>(reader);
}

void Read(BinaryReader& reader, std::string& text) {
    text = reader.ReadText();
}

// There is no fallback for text that does not parse: the exception leaves `number` as it was.
void Read(BinaryReader& reader, LargeNumber& number) {
    const std::optional<LargeNumber> parsed = LargeNumber::ParsePlayerPrefsString(reader.ReadText());
    if (!parsed)
        throw FormatError("An amount is not a number");
    number = *parsed;
}

void Read(BinaryReader& reader, GatesUnlockStage& stage) {
    using enum GatesUnlockStage;
    constexpr GatesUnlockStage stages[] = {Locked,      RewardGiven,   UnlockAnimationStart, UnlockAnimationInProgress,
                                           RewardPopup, RewardClaimed, RewardWillBeClaimed};
    // The stored number may match no stage at all, so it is compared with the known ones before it
    // is used. A stage added to the enum must be added to this list as well, or it will load as
    // Locked.
    const auto stored = static_cast<GatesUnlockStage>(reader.Read<std::int32_t>());
    stage = std::ranges::find(stages, stored) != std::ranges::end(stages) ? stored : Locked;
}

// The lower limit is 1, so a stored 0 or negative level becomes 1.
void Read(BinaryReader& reader, Observable<int>& localLevel) {
    localLevel.Set(std::clamp(reader.Read<std::int32_t>(), 1, NumberLimit));
}

void Read(BinaryReader& reader, std::vector<std::string>& texts) {
    ReadList(reader, ReadCount(reader), texts);
}

void Read(BinaryReader& reader, std::vector<Vector2Int>& mask) {
    // Unlike in `ReadCount`, a negative count is not turned into 0 here but reaches the check as
    // it stands.
    ReadList(reader, reader.CheckCount(reader.Read<std::int32_t>()), mask);
}

void Read(BinaryReader& reader, OrderedMap<int, int>& map) {
    map.Clear();
    for (std::size_t left = ReadCount(reader); left > 0; --left) {
        // Keys are taken unclamped, while values pass through the clamping overload. If a key
        // occurs twice, the later value stays.
        const int key = reader.Read<std::int32_t>();
        Read(reader, map[key]);
    }
}

// A negative count is read as an empty list.
std::size_t ReadCount(BinaryReader& reader) {
    return reader.CheckCount(std::max(reader.Read<std::int32_t>(), 0));
}

std::vector<std::size_t> ReadIndexes(BinaryReader& reader, std::size_t tableSize, std::string_view what) {
    std::vector<std::size_t> indexes;
    for (std::size_t left = ReadCount(reader); left > 0; --left) {
        const int index = reader.Read<std::int32_t>();
        // `cmp_greater_equal` compares the signed index with the unsigned size by value. With a
        // table of 3, the indexes 0 to 2 pass and 3 throws. Repeated indexes are let through, so a
        // caller that cannot bear them must check for itself, as `RootExtension` does.
        if (index < 0 || std::cmp_greater_equal(index, tableSize))
            throw FormatError(fmt::format("There is no {} {}", what, index));
        indexes.push_back(static_cast<std::size_t>(index));
    }
    return indexes;
}

} // namespace Quillmere::SaveFields
