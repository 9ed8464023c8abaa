/*
 * Turns the paths written in configs into resource paths, and loads JSON documents by them.
 */
#include "game/config/ObjectLink.h"

#include "engine/core/Resources.h"

namespace Quillmere {

namespace {

constexpr std::string_view ResourcesFolderName = "/Resources/";

} // namespace

std::string AssetPath::ConvertToResourcesPath(std::string_view projectPath) {
    const std::size_t folder = projectPath.find(ResourcesFolderName);
    if (folder == std::string_view::npos)
        return {};
    const std::string_view file = projectPath.substr(folder + ResourcesFolderName.size());
    // Only the last extension goes; a name without a dot stays whole, because substr up to npos
    // takes everything.
    return std::string(file.substr(0, file.rfind('.')));
}

// A path without the folder is kept as it stands, dots included.
AssetLink::AssetLink(std::string_view path)
    : _path(path.find(ResourcesFolderName) == std::string_view::npos ? std::string(path)
                                                                     : AssetPath::ConvertToResourcesPath(path)) {}

Json TextAsset::Load(std::string_view path) {
    return Resources::LoadJson(path);
}

void FromJson(const Json& json, AssetLink& link) {
    link = AssetLink(json.AsText());
}

} // namespace Quillmere
