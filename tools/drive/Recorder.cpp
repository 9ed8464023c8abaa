/*
 * Collects the publisher's calls and the sounds as they happen, and hands them over as JSON.
 * Session attaches it at every start, and what it has collected outlives a restart. Answering
 * empties the lists, so each answer holds only what is new.
 */
#include "drive/Recorder.h"

#include "drive/Command.h"
#include "game/audio/AudioManager.h"

namespace Drive {

void Recorder::Attach() {
    Publisher::LocalSdk::Current().Called += {this, [this](const Publisher::SdkCall& call) { _calls.push_back(call); }};
    Quillmere::AudioManager::Create().Played += {this, [this](std::string_view name) { _sounds.emplace_back(name); }};
}

void AnswerEvents(Command& command) {
    Engine::JsonWriter& answer = command.Answer;
    answer.Key("publisher").BeginArray();
    for (const Publisher::SdkCall& call : command.Game.Recorded().TakeCalls())
        answer.BeginObject().Field("call", call.Name).Key("args").Raw(call.Arguments).EndObject();
    answer.EndArray();
    answer.Key("sounds").Array(command.Game.Recorded().TakeSounds());
    answer.Key("errors").Array(command.Game.TakeErrors());
}

} // namespace Drive
