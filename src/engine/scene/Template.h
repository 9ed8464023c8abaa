#pragma once

#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Json;

// A tree of objects with components, described by a JSON asset (see docs/content.md), from which any number of copies
// can be made. Templates live as long as the application. A broken one throws a ContentError with its file and place.
class Template {
public:
    // Null when there is no asset at that path.
    static const Template* Load(std::string_view path);
    // Throws when there is none.
    static const Template& Require(std::string_view path);

    const std::string& Path() const { return _path; }
    // The name of its top object: the file's, unless it gives another.
    const std::string& Name() const;

    // A copy with the template's own local pose, as the last child of `parent` or at the top of the scene.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    // A copy that is at this place in the world before its components wake.
    GameObject& Instantiate(Vector3 position, Quaternion rotation, GameObject* parent = nullptr) const;
    // Copies only the children of its top object.
    void InstantiateChildren(GameObject& parent) const;

    // A copy that stays outside the scene and never wakes, for reading what the template holds.
    const GameObject& Prototype() const;

    // Another copy of the piece of template that `original` was made from, with the name, local pose and active flag
    // that the original has now. References within that piece point into the new copy.
    static GameObject& Duplicate(const GameObject& original, GameObject* parent);

private:
    Template(std::string path, const TemplateNode& root) : _path(std::move(path)), _root(root) {}

    std::unique_ptr<GameObject> Copy() const;
    static std::unique_ptr<GameObject> Build(const TemplateNode& node, int layer = 0);
    static std::unique_ptr<GameObject> BuildObjects(const TemplateNode& node, int layer);
    static GameObject& Place(std::unique_ptr<GameObject> object, GameObject* parent);

    std::string _path;
    const TemplateNode& _root;
    mutable std::unique_ptr<GameObject> _prototype;
};

// A template is named by its path, which must exist.
void FromJson(const Json& json, const Template*& value);

} // namespace Engine
