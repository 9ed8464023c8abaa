/*
 * Reformats JSON text with an indent of four, using ordered_json to keep the keys in their written
 * order.
 */
#include "game/config/reading/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace Quillmere::JsonHelper::Detail {

std::string Indented(const std::string& json) {
    return nlohmann::ordered_json::parse(json).dump(4);
}

} // namespace Quillmere::JsonHelper::Detail
