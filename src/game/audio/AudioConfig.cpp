/*
 * Fills the audio settings from JSON and checks that both volume tags name a parameter of the
 * mixer, because SetAudible would pass over an unknown tag without a word.
 */
#include "game/audio/AudioConfig.h"

#include "engine/core/Json.h"

namespace Quillmere {
namespace {

std::string ReadTag(const Json& tag, const AudioConfig& config) {
    if (!config.MasterMixer.Contains(tag.AsText()))
        tag.Fail("the mixer has no such parameter");
    return tag.AsText();
}

} // namespace

void FromJson(const Json& json, AudioConfig& config) {
    // The mixer has to be read before the tags, since ReadTag looks them up in it.
    json.Read("MasterMixer", config.MasterMixer);
    config.MusicVolumeTag = ReadTag(json.Require("MusicVolumeTag"), config);
    config.SoundVolumeTag = ReadTag(json.Require("SoundVolumeTag"), config);
    json.Read("MuteValue", config.MuteValue);
    json.Read("DefaultSounds", config.DefaultSounds);
    json.Read("NoFieldSounds", config.NoFieldSounds);
    json.Read("DefaultMusic", config.DefaultMusic);
    json.Read("FadedMusic", config.FadedMusic);
}

} // namespace Quillmere
