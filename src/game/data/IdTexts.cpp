/*
 * Splits stored texts at ';' into entries and, for flags, at ':' into id and value; a written list
 * closes every id with ';'.
 */
#include "game/data/IdTexts.h"

namespace Quillmere::IdTexts {

std::vector<std::string> ReadList(std::string_view text) {
    std::vector<std::string> ids = Split(text, ';');
    // The closing ';' of "a;b;" would otherwise leave an empty id.
    std::erase(ids, "");
    return ids;
}

OrderedMap<std::string, bool> ReadFlags(std::string_view text) {
    OrderedMap<std::string, bool> flags;
    for (const std::string& entry : ReadList(text)) {
        // Pieces after the second are ignored, and a repeated id keeps its last value.
        const std::vector<std::string> pieces = Split(entry, ':');
        if (pieces.size() > 1 && !pieces[0].empty())
            flags[pieces[0]] = pieces[1] == "1";
        else
            Log::Error("The stored entry \"{}\" is damaged and is skipped", entry);
    }
    return flags;
}

std::string WriteList(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += id + ';';
    return text;
}

} // namespace Quillmere::IdTexts
