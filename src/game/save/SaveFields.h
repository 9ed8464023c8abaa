#pragma once

#include "engine/core/Binary.h"
#include "game/components/StageComponents.h"
#include "game/data/Observable.h"

// How each type of value is laid down in the battle save. Numbers are little-endian and as wide as their type, and a
// collection is its 32-bit count followed by its items. Reading throws a FormatError for bytes that make no sense.
namespace Quillmere::SaveFields {

template <BinaryNumber T>
void Write(BinaryWriter& writer, T value) {
    writer.Write<T>(value);
}
void Write(BinaryWriter& writer, const std::string& text);
void Write(BinaryWriter& writer, LargeNumber number);
void Write(BinaryWriter& writer, Vector2Int cell);
void Write(BinaryWriter& writer, const Observable<int>& value);
void Write(BinaryWriter& writer, const std::vector<std::string>& texts);
void Write(BinaryWriter& writer, const std::vector<Vector2Int>& mask);
void Write(BinaryWriter& writer, const OrderedMap<int, int>& map);
void WriteCount(BinaryWriter& writer, std::size_t count);

template <BinaryNumber T>
void Read(BinaryReader& reader, T& value) {
    value = reader.Read<T>();
}
// Levels, counters, times and cells are brought into a range, far wider than any real one, in which the game can reckon
// with them without overflow.
void Read(BinaryReader& reader, int& number);
void Read(BinaryReader& reader, std::int64_t& utcMilliseconds);
void Read(BinaryReader& reader, Vector2Int& cell);
// What is not a finite number reads as 0. It would never recover, and every later save would hand it on.
void Read(BinaryReader& reader, float& number);
void Read(BinaryReader& reader, double& number);
void Read(BinaryReader& reader, std::string& text);
void Read(BinaryReader& reader, LargeNumber& number);
// A stage that gates never pass through reads as Locked. Gates left in it would never open, and the level could not be
// won; from Locked, defeated gates offer their reward again.
void Read(BinaryReader& reader, GatesUnlockStage& stage);
// At least 1. Below that upgrades never grow dearer, so counting those that the gold buys would take seconds.
void Read(BinaryReader& reader, Observable<int>& localLevel);
void Read(BinaryReader& reader, std::vector<std::string>& texts);
// The one collection whose count must not be negative.
void Read(BinaryReader& reader, std::vector<Vector2Int>& mask);
void Read(BinaryReader& reader, OrderedMap<int, int>& map);
// A negative count reads as none.
std::size_t ReadCount(BinaryReader& reader);
// A list of indexes into a table of `tableSize` entries, which the error message calls `what`.
std::vector<std::size_t> ReadIndexes(BinaryReader& reader, std::size_t tableSize, std::string_view what);

void WriteAll(BinaryWriter& writer, const auto&... values) {
    (Write(writer, values), ...);
}

void ReadAll(BinaryReader& reader, auto&... values) {
    (Read(reader, values), ...);
}

} // namespace Quillmere::SaveFields
