/*
 * Fills a clip from its JSON asset; the sample file shares the asset's path, ending in .wav.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Json.h"

namespace Engine {

void FromJson(const Json& json, AudioClip& clip) {
    clip.File = std::filesystem::path(json.Source()).replace_extension(".wav").generic_string();
    clip.Seconds = json.Require("seconds").AsNumber();
}

} // namespace Engine
