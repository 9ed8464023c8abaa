/*
 * The libFuzzer entry point, which hands every input to one reader, looked up by name in a table.
 */
#include "Readers.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

// The reader is chosen by QUILLMERE_READER; see Readers.h and scripts/fuzz.
namespace {

using Reader = void (*)(Fuzz::Input);

struct Named {
    std::string_view Name;
    Reader Read;
};

constexpr Named Readers[] = {
    {"save", Fuzz::ReadSave},       {"level", Fuzz::ReadLevel},    {"preferences", Fuzz::ReadPreferences},
    {"balance", Fuzz::ReadBalance}, {"game", Fuzz::PlayWholeGame},
};

Reader ChosenReader() {
    const char* chosen = std::getenv("QUILLMERE_READER");
    const std::string_view name = chosen ? chosen : "save";
    for (const Named& reader : Readers)
        if (reader.Name == name)
            return reader.Read;
    // A name is always set here, since an unset variable falls back to "save", which the table
    // holds.
    std::fprintf(stderr, "QUILLMERE_READER names no reader: %s\n", chosen);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The environment is read at the first input only; later inputs reuse the reader.
    static const Reader read = ChosenReader();
    read({data, size});
    return 0;
}
