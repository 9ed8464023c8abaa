/*
 * Converts richer values to the whole numbers and texts that the stream holds. Most methods run
 * the same lines both ways and end in Whole, which does the reading, writing and range check.
 */
#include "game/level/format/LevelArchive.h"

namespace Quillmere {

template <std::integral Stored>
void LevelArchive::Hundredths(float& value) {
    constexpr float ConvertValue = 100;
    // Writing 1.237 stores 124, which reads back as 1.24. A signed 16-bit field therefore covers
    // -327.68 to 327.67.
    int stored = RoundToInt(value * ConvertValue);
    Whole<Stored>(stored);
    if (IsReading())
        value = static_cast<float>(stored) / ConvertValue;
}

void LevelArchive::Index(int& value, std::size_t tableSize) {
    Whole<std::uint16_t>(value);
    // The check holds in both directions, so a caller may subscript the table with the value
    // afterwards.
    if (static_cast<std::size_t>(value) >= tableSize)
        throw FormatError(fmt::format("The index {} is outside its table of {}", value, tableSize));
}

void LevelArchive::Flag(bool& value) {
    int stored = value ? 1 : 0;
    Byte(stored);
    value = stored != 0;
}

void LevelArchive::Text(std::string& value) {
    if (IsReading())
        value = _reader->ReadText();
    else
        _writer->WriteText(value);
}

void LevelArchive::Fixed(Vector2& value) {
    for (int axis = 0; axis < 2; ++axis)
        Hundredths<std::int16_t>(value[axis]);
}

void LevelArchive::Fixed(Vector3& value) {
    for (int axis = 0; axis < 3; ++axis)
        Hundredths<std::int16_t>(value[axis]);
}

void LevelArchive::Rotation(Quaternion& value) {
    Vector3 degrees = IsReading() ? Vector3(0) : EulerAngles(value);
    // Angles are stored unsigned, so one that rounds below zero is refused when writing.
    for (int axis = 0; axis < 3; ++axis)
        Hundredths<std::uint16_t>(degrees[axis]);
    if (IsReading())
        value = Euler(degrees);
}

void LevelArchive::ThrowBeyondLimits(int value) {
    throw FormatError(fmt::format("The value {} is beyond the limits of the level format", value));
}

} // namespace Quillmere
