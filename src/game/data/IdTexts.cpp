#include "game/data/IdTexts.h"

namespace Quillmere::IdTexts {

std::vector<std::string> ReadList(std::string_view text) {
    std::vector<std::string> ids = Split(text, ';');
    std::erase(ids, "");
    return ids;
}

std::string WriteList(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += id + ';';
    return text;
}

} // namespace Quillmere::IdTexts
