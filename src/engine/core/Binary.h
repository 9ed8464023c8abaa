#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

static_assert(std::endian::native == std::endian::little, "The file formats are little-endian, and so is this code");

using Bytes = std::vector<std::uint8_t>;

template <class T>
concept BinaryNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Bytes that do not follow their format.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads little-endian values from bytes that it does not trust: whatever would pass their end throws a FormatError.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    // A bool is one byte, true unless it is 0.
    template <BinaryNumber T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
            return value;
        }
    }

    // UTF-8 bytes after their count in base 128.
    std::string ReadText();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    // Passes a count just read if that many items of at least `bytesEach` can follow, so it is safe to allocate for.
    std::size_t CheckCount(std::int64_t count, std::size_t bytesEach = 1) const;
    std::size_t BytesLeft() const { return _rest.size(); }

private:
    std::span<const std::uint8_t> _rest;
};

// Writes what BinaryReader reads.
class BinaryWriter {
public:
    // The type is always spelled out, since it is the format.
    template <BinaryNumber T>
    void Write(std::type_identity_t<T> value) {
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }
    void WriteText(std::string_view text);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    void Reserve(std::size_t size) { _bytes.reserve(size); }

    const Bytes& Written() const { return _bytes; }
    Bytes Take() { return std::move(_bytes); }

private:
    Bytes _bytes;
};

} // namespace Engine
