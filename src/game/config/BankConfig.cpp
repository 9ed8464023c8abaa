/*
 * Reads the bank's document into Data first, then fills IconsConfig from a separate asset. If that
 * asset can't be loaded, an error is logged, the icons keep their defaults and construction still
 * completes.
 */
#include "game/config/BankConfig.h"

#include "engine/core/Resources.h"
#include "game/config/ConfigPath.h"
#include "game/config/reading/RecordReader.h"

namespace Quillmere {

EnumNames NamesOf(BankChestType) {
    // In the order of the enumerators, so a new chest type needs its name at the same place.
    static constexpr std::string_view Names[] = {"Free", "Premium", "Unavailable"};
    return Names;
}

BankConfig::BankConfig(const Json& document) : Data(ReadDocument<BankConfigData>(document, ReadMode::Strict)) {
    if (const Json icons = Resources::LoadJson(ConfigPath::BankIcons))
        FromJson(icons, IconsConfig);
    else
        Log::Error("Asset not load: {}", ConfigPath::BankIcons);
    Log::Info("bank config loaded");
}

} // namespace Quillmere
