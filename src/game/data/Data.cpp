/*
 * Finds the one Data in the application's context for the static accessors, and throws if there is
 * none yet.
 */
#include "game/data/Data.h"

#include <stdexcept>

namespace Quillmere {

Data::Data() = default;
Data::~Data() = default;

Data& Data::Instance() {
    Data* instance = Context::Find<Data>();
    if (!instance)
        throw std::logic_error("The player's data is used before it was created");
    return *instance;
}

} // namespace Quillmere
