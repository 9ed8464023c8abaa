#pragma once

#include "game/config/Configs.h"
#include "game/data/Battle.h"
#include "game/data/Meta.h"
#include "game/data/Settings.h"

namespace Quillmere {

// The root of the player's data. It belongs to the application's context, so it outlives every scene.
class Data {
public:
    // Reads the stored preferences. A second call does nothing; using the data before the first one throws.
    static void Create() { Context::Get<Data>(); }
    static bool Exists() { return Context::Find<Data>() != nullptr; }

    static Quillmere::Configs& Configs() { return Instance()._configs; }
    static Quillmere::Player& Player() { return Instance()._player; }
    static Quillmere::Settings& Settings() { return Instance()._settings; }
    static Quillmere::Meta& Meta() { return Instance()._meta; }
    static Quillmere::Battle& Battle() { return Instance()._battle; }
    static DebugData& Debug() { return Instance()._debug; }

    ~Data();

private:
    friend class Engine::Context;
    Data();
    static Data& Instance();

    Quillmere::Configs _configs;
    Quillmere::Player _player;
    Quillmere::Settings _settings;
    Quillmere::Meta _meta;
    Quillmere::Battle _battle;
    DebugData _debug;
};

} // namespace Quillmere
