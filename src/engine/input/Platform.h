#pragma once

#include "engine/core/Context.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

// What the application knows of itself and of the machine that it runs on.
struct Platform {
    enum class Kind { Desktop, Android, Ios };

    static const Platform& Current() { return Context::Get<Platform>(); }

    Kind System = Kind::Desktop;
    std::string Identifier;
    std::string Version;
    // Where the player's data lives.
    std::filesystem::path DataFolder;
    std::function<void(const std::string& url)> OpenLink = [](const std::string&) {};
};

} // namespace Engine
