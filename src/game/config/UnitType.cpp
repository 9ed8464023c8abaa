#include "game/config/UnitType.h"

namespace Quillmere {

EnumNames NamesOf(UnitType) {
    static constexpr std::string_view Names[] = {"", "", "Dynamite", "Shapeshifter", "Baffer"};
    return Names;
}

} // namespace Quillmere
