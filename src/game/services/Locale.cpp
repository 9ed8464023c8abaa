#include "game/services/Locale.h"

#include "game/sdk/LumoraService.h"
#include "publisher/Sdk.h"

namespace Quillmere {

std::string Locale::Fill(std::string_view key, const Values& values) {
    const auto& [val1, val2, val3, val4, val5] = values;
    if (const auto* lumora = Service::Find<LumoraService>())
        return lumora->GetLocalisedString(key, val1, val2, val3, val4, val5);
    // The loading scene has texts, but no services.
    return Publisher::Sdk::Current().getLocalizedString(key, val1, val2, val3, val4, val5);
}

} // namespace Quillmere
