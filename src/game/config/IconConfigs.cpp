/*
 * Looks up pictures by id or prize kind in maps read from assets. The getters return references,
 * either into the record's own map or to a shared blank link, so a caller always gets a link to
 * work with.
 */
#include "game/config/IconConfigs.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

const SpriteLink& BuildingsVisualConfig::GetBuildingIconWithId(std::string_view id) const {
    const SpriteLink* icon = Tables::Lookup(Icons, id, "building icon");
    // The fallback is searched only after the first lookup fails, and if "default" is absent too,
    // the result is an empty link.
    return Tables::OrBlank(icon ? icon : Icons.Find("default"));
}

const SpriteLink& BankIconsConfig::GetBankIconWithId(std::string_view id) const {
    return Tables::OrBlank(Tables::Lookup(Icons, id, "bank icon"));
}

const SpriteLink& FortuneWheelVisualConfig::GetIcon(FortuneWheelSlotType slotType) const {
    return Tables::OrBlank(Tables::Lookup(Icons, slotType, "fortune wheel icon"));
}

void FromJson(const Json& json, BuildingsVisualConfig& config) {
    ReadAsset(json, config);
}

void FromJson(const Json& json, BankIconsConfig& config) {
    ReadAsset(json, config);
}

void FromJson(const Json& json, FortuneWheelVisualConfig& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
