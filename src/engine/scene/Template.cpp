/*
 * Builds live objects from the nodes that ReadTemplate delivers. Load keeps one Template per path
 * in the context, and the copying methods all go through Build, which first creates the whole tree
 * and then loads the components' fields. The finished tree is detached until Place or Adopt hangs
 * it under a parent, so name and pose can still be set before that.
 */
#include "engine/scene/Template.h"

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateNode.h"

#include <map>

namespace Engine {
namespace {

struct LoadedTemplates {
    std::map<std::string, std::unique_ptr<Template>, std::less<>> ByPath;
};

} // namespace

const Template* Template::Load(std::string_view path) {
    auto& loaded = Context::Get<LoadedTemplates>().ByPath;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second.get();
    // A missing asset gives null here, whereas ReadTemplate would throw for it. Nothing is cached
    // for it, so the next call looks again.
    if (!Resources::LoadJson(path))
        return nullptr;
    std::unique_ptr<Template> read(new Template(std::string(path), ReadTemplate(path)));
    return loaded.emplace(path, std::move(read)).first->second.get();
}

const Template& Template::Require(std::string_view path) {
    const Template* found = Load(path);
    if (!found)
        throw ContentError(fmt::format("There is no template \"{}\"", path));
    return *found;
}

const std::string& Template::Name() const {
    return _root.Name;
}

GameObject& Template::Instantiate(GameObject* parent) const {
    return Place(Copy(), parent);
}

GameObject& Template::Instantiate(Vector3 position, Quaternion rotation, GameObject* parent) const {
    auto copy = Copy();
    // The object stores a local pose, so the wanted place in the world is converted into the
    // parent's space. Under a parent turned by 90 degrees, a wanted 120 about the same axis
    // becomes a local 30.
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    return Place(std::move(copy), parent);
}

void Template::InstantiateChildren(GameObject& parent) const {
    // Built as one tree, so that the children can refer to each other.
    const auto holder = Build(_root);
    // LeaveParent shortens the list, so the next child moves up to index 0 and the order is kept.
    while (holder->ChildCount() > 0)
        parent.Adopt(holder->Child(0).LeaveParent());
}

const GameObject& Template::Prototype() const {
    if (!_prototype)
        _prototype = Build(_root);
    return *_prototype;
}

GameObject& Template::Duplicate(const GameObject& original, GameObject* parent) {
    // Each object remembers its own node, so a child deep inside a template can be duplicated as
    // well as a top object.
    if (!original._origin)
        throw std::logic_error(fmt::format("\"{}\" was not made from a template", original.Name()));
    // The original's layer is only the fallback; a layer given by the node itself wins. Children
    // and component fields come from the node, not from the original's present state.
    auto copy = Build(*original._origin, original._layer);
    copy->_name = original._name;
    copy->_activeSelf = original._activeSelf;
    copy->SetLocalPosition(original._localPosition);
    copy->SetLocalRotation(original._localRotation);
    copy->SetLocalScale(original._localScale);
    return Place(std::move(copy), parent);
}

std::unique_ptr<GameObject> Template::Copy() const {
    auto copy = Build(_root);
    copy->_source = this;
    return copy;
}

std::unique_ptr<GameObject> Template::Build(const TemplateNode& node, int layer) {
    auto root = BuildObjects(node, layer);
    // A second pass, because a field may refer to an object elsewhere in the tree, which has to
    // exist by then.
    root->Visit(Search::IncludeInactive, [](GameObject& object) {
        const auto& records = object._origin->Components;
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Relies on BuildObjects having created the components in the order of the records.
            Component& component = *object._components[i];
            Fields fields(*records[i], object);
            component.SetEnabled(fields.Get("enabled", true));
            component.Load(fields);
            fields.CheckAllAsked();
            records[i]->Checked = true;
        }
    });
    return root;
}

std::unique_ptr<GameObject> Template::BuildObjects(const TemplateNode& node, int layer) {
    std::unique_ptr<GameObject> object(new GameObject(node.Name));
    object->_origin = &node;
    object->_localPosition = node.Position;
    object->_localRotation = Euler(node.Turn);
    object->_localScale = node.Scale;
    object->_activeSelf = node.Active;
    // Without a layer of its own, a node takes its parent's: under a parent on layer 3 it gets 3,
    // and its children receive that 3 in turn.
    object->_layer = node.Layer.value_or(layer);
    for (const auto& record : node.Components)
        record->Create(*object);
    for (const auto& child : node.Children)
        object->Adopt(BuildObjects(*child, object->_layer));
    return object;
}

GameObject& Template::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    return (parent ? *parent : Scene::Current().Root()).Adopt(std::move(object));
}

void FromJson(const Json& json, const Template*& value) {
    value = Template::Load(json.AsText());
    if (!value)
        json.Fail(fmt::format("there is no template \"{}\"", json.AsText()));
}

} // namespace Engine
