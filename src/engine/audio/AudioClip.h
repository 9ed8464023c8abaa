#pragma once

#include <string>

namespace Engine {

class Json;

// A sound that can be played: the JSON asset that the synthesiser writes beside each WAV file. It holds no samples,
// so a game without a sound device never reads any.
struct AudioClip {
    std::string File; // the resource with the samples
    double Seconds = 0;
};

void FromJson(const Json& json, AudioClip& clip);

} // namespace Engine
