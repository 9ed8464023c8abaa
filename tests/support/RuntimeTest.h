#pragma once

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Template.h"
#include "support/ErrorLog.h"

namespace Testing {

// For tests of the engine that need frames: a runtime with the shipped assets and an empty scene, but no game.
class RuntimeTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Running.Step(1.0f / 60);
    }
    void Wait(float seconds) { Step(Engine::RoundToInt(seconds * 60)); }

    static void AddAsset(const std::string& path, std::string json) {
        Engine::Resources::Override(path + ".json", std::move(json));
    }
    // Makes a copy of a template that is written in the test.
    Engine::GameObject& Make(std::string json, Engine::GameObject* parent = nullptr) {
        const std::string path = fmt::format("Test/Made{}", ++_made);
        AddAsset(path, std::move(json));
        return Engine::Template::Require(path).Instantiate(parent);
    }

    ErrorLog Errors;
    Engine::TemporaryFolder DataFolder;
    Engine::Runtime Running{{.AssetFolders = {Engine::ProgramFolder() / "assets"},
                             .Machine = {.DataFolder = DataFolder.Path()},
                             .LogSink = Errors.Sink()}};

private:
    int _made = 0;
};

} // namespace Testing
