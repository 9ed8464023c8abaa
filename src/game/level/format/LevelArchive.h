#pragma once

#include "engine/core/Binary.h"
#include "game/services/Prelude.h"

#include <string>
#include <vector>

namespace Quillmere {

// Carries values from or to a level asset, so that each record states its layout once for both directions. A value
// beyond the format's limits throws a FormatError: nothing is ever written truncated.
class LevelArchive {
public:
    explicit LevelArchive(BinaryReader& reader) : _reader(&reader) {}
    explicit LevelArchive(BinaryWriter& writer) : _writer(&writer) {}

    bool IsReading() const { return _reader != nullptr; }

    // A whole number, stored as this type.
    template <std::integral Stored>
    void Whole(int& value) {
        if (IsReading())
            value = _reader->Read<Stored>(); // NOLINT(bugprone-signed-char-misuse): offsets are stored signed
        else if (std::in_range<Stored>(value))
            _writer->Write<Stored>(static_cast<Stored>(value));
        else
            ThrowBeyondLimits(value);
    }
    void Byte(int& value) { Whole<std::uint8_t>(value); }
    // A place in a table of that size.
    void Index(int& value, std::size_t tableSize);
    void Flag(bool& value);
    void Text(std::string& value);
    // Each coordinate in hundredths.
    void Fixed(Vector2& value);
    void Fixed(Vector3& value);
    // Euler angles in hundredths of a degree.
    void Rotation(Quaternion& value);

    // The number of items, stored as `Count`, and then each item.
    template <std::integral Count, class Item, class Transfer>
    void List(std::vector<Item>& items, Transfer transfer) {
        int count = static_cast<int>(items.size());
        Whole<Count>(count);
        Items(items, count, transfer);
    }
    // That many items, without their number.
    template <class Item, class Transfer>
    void Items(std::vector<Item>& items, std::size_t count, Transfer transfer) {
        if (IsReading())
            items.assign(_reader->CheckCount(static_cast<std::int64_t>(count)), Item{});
        for (Item& item : items)
            transfer(item);
    }

private:
    [[noreturn]] static void ThrowBeyondLimits(int value);
    template <std::integral Stored>
    void Hundredths(float& value);

    BinaryReader* _reader = nullptr;
    BinaryWriter* _writer = nullptr;
};

} // namespace Quillmere
