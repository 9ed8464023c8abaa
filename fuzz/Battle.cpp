#include "Readers.h"
#include "drive/Session.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/ecs/SystemList.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Storage.h"
#include "game/data/Data.h"
#include "game/level/GameLevel.h"
#include "game/level/LevelLoader.h"
#include "game/level/SetupLevelSytem.h"
#include "game/save/LoadGameSystem.h"

#include <cstdio>
#include <exception>
#include <unordered_set>

namespace Fuzz {
namespace {

using namespace Engine;
using namespace Quillmere;

// What a battle save puts into the running battle's data, so that each input finds what the first one found.
struct SavedFigures {
    LargeNumber Money;
    int WarriorsBought = 0;
    int Chests = 0;
    int Boxes = 0;
    std::int64_t GateDuration = 0;
    int ClosedGatesRow = 0;

    static SavedFigures Take() {
        const Battle& battle = Data::Battle();
        return {battle.Empty.MoneyCount.Value(), battle.Empty.WarriorsBought.Value(), battle.Empty.ChestCount,
                battle.Empty.BoxCount,           battle.Empty.GateDuration,           battle.ClosedGatesRow};
    }

    void Restore() const {
        Battle& battle = Data::Battle();
        battle.Empty.MoneyCount.Set(Money);
        battle.Empty.WarriorsBought.Set(WarriorsBought);
        battle.Empty.ChestCount = Chests;
        battle.Empty.BoxCount = Boxes;
        battle.Empty.GateDuration = GateDuration;
        battle.ClosedGatesRow = ClosedGatesRow;
        battle.PerkContainer = {};
    }
};

std::unordered_set<const GameObject*> AllObjects() {
    std::unordered_set<const GameObject*> objects;
    Scene::Current().Root().Visit(Search::IncludeInactive, [&](const GameObject& object) { objects.insert(&object); });
    return objects;
}

// The battle hangs its pickups, bars and labels onto the level and the scene, which outlive the inputs.
void DestroyAllBut(const std::unordered_set<const GameObject*>& kept) {
    std::vector<GameObject*> added;
    Scene::Current().Root().Visit(Search::IncludeInactive, [&](const GameObject& object) {
        const GameObject* parent = object.Parent();
        if (!kept.contains(&object) && (!parent || kept.contains(parent)))
            added.push_back(const_cast<GameObject*>(&object));
    });
    for (GameObject* object : added)
        object->Destroy();
    FreeRetired();
}

// The real game, started once into the battle of level 4 and never stepped again. Its services, its level and its
// storage serve every input, which gets a world of its own: what the set-up of a new battle and the loading of the save
// do is done on that world, and all that they made is destroyed before the next input.
class StartedGame {
public:
    static StartedGame& Get() {
        // Never destroyed: libFuzzer ends the process from anywhere.
        static StartedGame* game = new StartedGame;
        return *game;
    }

    // Sets the level of that root up as a new battle, loading the save that the storage holds, and then takes all of
    // it down again. The live level stands aside meanwhile.
    void SetUpBattle(GameObject* level = nullptr) {
        _figures.Restore();
        _failure.reset();
        const std::unordered_set<const GameObject*> before = AllObjects();
        if (level)
            _level->SetActive(false);
        {
            World world;
            SystemList systems(world);
            systems.Add<SetupLevelSytem>();
            if (!level)
                systems.Add<LoadGameSystem>();
            systems.Init();
            systems.Destroy();
        }
        Data::Battle().Empty.World = _world;
        _level->SetActive(true);
        DestroyAllBut(before);
        if (_failure) {
            std::fprintf(stderr, "Setting up the battle failed: %s\n", _failure->c_str());
            std::abort();
        }
        // The session keeps what it hears for the tests; here it would only grow.
        _session->TakeErrors();
        _session->Recorded().TakeCalls();
        _session->Recorded().TakeSounds();
    }

private:
    // What the set-up or the save may not do is throw: the level format leaves out what it cannot apply, and a save is
    // read whole before any of it is applied, so that a damaged one is refused rather than half restored. A caught
    // failure is logged from inside its handler; an ordinary error that quotes the input may end the same way, since
    // the fuzzer learns these words from this very comparison.
    void Hear(const std::string& message) {
        if (!std::current_exception() || _failure)
            return;
        for (const std::string_view where : {"(in restoring the battle)", "SetupLevelSytem)", "LoadGameSystem)"})
            if (message.ends_with(where))
                _failure = message;
    }

    StartedGame() {
        WriteFile(_folder.Path() / "preferences.json",
                  R"({"Meta.CurrentLevel": 4, "Meta.CurrentLevelIndx": 3, "DebugData.DisableTutorial": 1})");
        Drive::Options options;
        options.Outside.AssetFolders = {ProgramFolder() / "assets"};
        options.Outside.Machine.DataFolder = _folder.Path();
        options.Outside.LogSink = [this](LogLevel, const std::string& message) { Hear(message); };
        _session.emplace(options);
        if (!_session->WaitUntil([] { return Data::Exists() && Data::Battle().Empty.GameStarted.Value(); }, 60)) {
            std::fputs("The game did not reach its battle\n", stderr);
            std::abort();
        }
        _world = Data::Battle().Empty.World;
        _level = Scene::Current().Find<GameLevel>()->Object();
        _figures = SavedFigures::Take();
    }

    TemporaryFolder _folder;
    std::optional<Drive::Session> _session;
    World* _world = nullptr;
    Handle<GameObject> _level;
    SavedFigures _figures;
    std::optional<std::string> _failure;
};

} // namespace

void ReadSave(Input input) {
    StartedGame& game = StartedGame::Get();
    Storage::Current().WriteSave(Bytes(input.begin(), input.end()));
    game.SetUpBattle();
}

void ReadLevel(Input input) {
    StartedGame& game = StartedGame::Get();
    constexpr std::string_view name = "Fuzzed";
    Resources::Override(LevelAssetFile(name), std::string(reinterpret_cast<const char*>(input.data()), input.size()));
    if (GameObject* level = BuildLevel(std::string(name))) {
        game.SetUpBattle(level);
        level->Destroy();
        FreeRetired();
    }
}

} // namespace Fuzz
