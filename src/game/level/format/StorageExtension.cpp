/*
 * Turns the object numbers used in a level asset into live objects and back, and finds the
 * template object that a level object is compared with when its differences are gathered.
 */
#include "game/level/format/StorageExtension.h"

#include "engine/scene/Template.h"

namespace Quillmere {

GameObject& SharedStorageData::Object(int index) const {
    if (index >= std::ssize(Objects) || !Objects[index])
        throw FormatError(fmt::format("The level has no object {}", index));
    return *Objects[index];
}

std::optional<int> SharedStorageData::IndexOf(const GameObject* object) const {
    const auto found = std::ranges::find(Objects, object);
    return found != Objects.end() ? std::optional(static_cast<int>(found - Objects.begin())) : std::nullopt;
}

const GameObject& PrototypeOf(const GameObject& levelObject) {
    return levelObject.Source()->Prototype();
}

} // namespace Quillmere
