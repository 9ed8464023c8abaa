#pragma once

#include "game/config/reading/Record.h"

namespace Engine {
class Template;
}

namespace Quillmere {

namespace AssetPath {

// "Assets/Resources/Configs/PoolConfig.asset" gives "Configs/PoolConfig"; a path outside such a folder gives nothing.
std::string ConvertToResourcesPath(std::string_view projectPath);

// What `Kind::Load` gives for the path; an empty one loads nothing without asking.
template <class Kind>
auto Load(std::string_view resourcePath) {
    return resourcePath.empty() ? decltype(Kind::Load(resourcePath))() : Kind::Load(resourcePath);
}

} // namespace AssetPath

// Names an asset without loading it. Asset files write a link as the plain resource path ("Prefabs/Units/Warrior"); a
// project path through a "Resources" folder is understood too. An empty link names nothing.
class AssetLink {
public:
    AssetLink() = default;
    explicit AssetLink(std::string_view path);

    const std::string& Path() const { return _path; }
    // The last step of the path.
    std::string GetName() const { return _path.substr(_path.rfind('/') + 1); }
    bool HasName() const { return !_path.empty(); }

    explicit operator bool() const { return HasName(); }
    // A link can stand wherever a resource path is asked for.
    operator std::string_view() const { return _path; }
    bool operator==(const AssetLink&) const = default;

private:
    std::string _path;
};

void FromJson(const Json& json, AssetLink& link);

// The kind of asset keeps a link to a picture from being taken for one to a template.
template <class Kind>
class ObjectLink : public AssetLink {
public:
    using AssetLink::AssetLink;

    // Empty when there is no such asset.
    auto Load() const { return AssetPath::Load<Kind>(Path()); }
};

// A JSON document.
struct TextAsset {
    static Json Load(std::string_view path);
};

using GameObjectLink = ObjectLink<Template>;
using TextAssetLink = ObjectLink<TextAsset>;
// An SVG picture, or a model's template whose portrait is drawn. Images take the path and load it themselves.
using SpriteLink = ObjectLink<struct SpriteAsset>;

} // namespace Quillmere
