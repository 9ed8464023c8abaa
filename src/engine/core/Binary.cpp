/*
 * Reads and writes binary data, where a text is its length in groups of seven bits, lowest first,
 * followed by its bytes. All reading ends in ReadBytes, which checks the size before it moves on.
 */
#include "engine/core/Binary.h"

#include <fmt/format.h>

namespace Engine {

std::string BinaryReader::ReadText() {
    std::int64_t length = 0;
    // Five bytes at most. A length of 300 is stored as 0xAC 0x02: 0x2C + (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto digit = Read<std::uint8_t>();
        length |= std::int64_t{digit & 0x7F} << shift;
        if (digit < 0x80) {
            const auto letters = ReadBytes(CheckCount(length));
            return {letters.begin(), letters.end()};
        }
    }
    throw FormatError("A text's length does not end");
}

std::span<const std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
    if (count > _rest.size())
        throw FormatError("The data ends too early");
    // A view into the caller's bytes, not a copy, so it is valid only as long as they are.
    const auto bytes = _rest.first(count);
    _rest = _rest.subspan(count);
    return bytes;
}

std::size_t BinaryReader::CheckCount(std::int64_t count, std::size_t bytesEach) const {
    // Dividing the bytes left avoids a product that could overflow; `bytesEach` must not be 0.
    if (count < 0 || static_cast<std::size_t>(count) > _rest.size() / bytesEach)
        throw FormatError(fmt::format("A count of {} does not fit the {} bytes left", count, _rest.size()));
    return static_cast<std::size_t>(count);
}

void BinaryWriter::WriteText(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        _bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
    _bytes.push_back(static_cast<std::uint8_t>(length));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

} // namespace Engine
