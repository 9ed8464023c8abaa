/*
 * Reads template JSON into trees of nodes in which includes, parameters and changes are already
 * worked in. ReadFile looks in the cache, ReadWithArguments fills in the parameters, and
 * ReadObject starts from a copy of the included template, if there is one, over which Apply lays
 * the object's own keys. Because ReadObject calls ReadFile again for its base, reading recurses
 * through the files, and _reading holds the paths under way.
 */
#include "engine/scene/TemplateNode.h"

#include "engine/core/Resources.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/FindNearest.h"

#include <map>

namespace Engine {
namespace {

using Arguments = OrderedMap<std::string, Json>;

// Nodes are cloned, but component records stay shared with the source, so a record must be
// replaced and not altered when a copy changes it.
std::unique_ptr<TemplateNode> DeepCopy(const TemplateNode& node) {
    auto copy = std::make_unique<TemplateNode>(
        TemplateNode{node.Name, node.Position, node.Turn, node.Scale, node.Active, node.Layer, node.Components});
    for (const auto& child : node.Children)
        copy->Children.push_back(DeepCopy(*child));
    return copy;
}

// Compares addresses only, since the pointer dangles once the node is erased. The node passed in
// first is not itself removed.
void RemoveNode(TemplateNode& from, const TemplateNode* unwanted) {
    std::erase_if(from.Children, [&](const auto& child) { return child.get() == unwanted; });
    for (const auto& child : from.Children)
        RemoveNode(*child, unwanted);
}

// Adds, overrides or removes the component of this type. A node holds at most one of each type,
// since an existing one is replaced in its place.
void ApplyComponent(TemplateNode& node, std::string_view type, const Json& settings) {
    const auto create = ComponentTypes::Find(type);
    if (!create)
        settings.Fail(fmt::format("unknown component \"{}\"", type));
    const auto existing = std::ranges::find(node.Components, type, [](const auto& record) { return record->Type; });
    const bool isNew = existing == node.Components.end();
    // Null takes an inherited component away, and does nothing where there is none.
    if (settings.IsNull()) {
        if (!isNew)
            node.Components.erase(existing);
        return;
    }
    // The old record may belong to other templates too, so a new one takes over its layers and
    // adds these settings last. If the base has one layer, the changed copy has two and the base
    // still has one.
    auto record = std::make_shared<ComponentRecord>(ComponentRecord{std::string(type), create});
    if (!isNew)
        record->Layers = (*existing)->Layers;
    record->Layers.push_back(settings);
    (isNew ? node.Components.emplace_back() : *existing) = std::move(record);
}

// Turns template files into nodes, each file once for each set of arguments.
class TemplateReader {
public:
    // `user` is the place that asks for the file, and takes the blame when the request is wrong.
    const TemplateNode& ReadFile(const std::string& path, const Arguments& arguments, const Json& user) {
        // The arguments are part of the key, because they change the resulting tree: "crate" with
        // size 2 is kept as "crate size=2", apart from plain "crate".
        std::string key = path;
        for (const auto& [name, value] : arguments)
            key += fmt::format(" {}={}", name, value.Dump());
        if (const auto found = _read.find(key); found != _read.end())
            return *found->second;

        const Json file = Resources::LoadJson(path);
        if (!file)
            user.Fail(fmt::format("there is no template \"{}\"", path));
        // A file still being read is not in the cache yet, so a cycle arrives here. If a includes
        // b and b includes a, the message shows "a > b > a". Only paths are compared, so a file
        // may not include itself with other arguments either.
        if (std::ranges::find(_reading, path) != _reading.end())
            user.Fail(fmt::format("templates include each other: {} > {}", Join(_reading, " > "), path));
        const Reading reading(_reading, path);

        auto node = ReadWithArguments(file, arguments, user);
        // Replaces a name inherited from the base. "Scenes/Harbor" gives "Harbor"; without a
        // slash, rfind yields npos, which plus 1 wraps to 0 and leaves the whole path.
        node->Name = file.Get("name", path.substr(path.rfind('/') + 1));
        return *(_read[key] = std::move(node));
    }

private:
    // Takes the path off again even when reading throws, so that a broken file does not look like
    // a cycle at the next attempt.
    struct Reading {
        Reading(std::vector<std::string>& paths, const std::string& path) : Paths(paths) { Paths.push_back(path); }
        ~Reading() { Paths.pop_back(); }
        std::vector<std::string>& Paths;
    };

    std::unique_ptr<TemplateNode> ReadWithArguments(const Json& file, Arguments arguments, const Json& user) {
        Arguments values;
        // Defaults are filled in with the values found so far, so a parameter's default can use
        // the parameters before it. Each argument that is taken is removed, and what remains is
        // unknown to this file.
        for (const auto& [name, fallback] : file["params"].Members()) {
            Json value = arguments.GetOr(name, fallback.Substitute(values));
            values[std::string(name)] = std::move(value);
            arguments.Remove(name);
        }
        // What this file does not take itself goes on to the template that it extends.
        if (!arguments.empty() && !file["template"])
            user.Fail(fmt::format("{} has no parameter \"{}\"", file.Source(), arguments.begin()->first));
        return ReadObject(values.empty() ? file : file.Substitute(values), arguments);
    }

    std::unique_ptr<TemplateNode> ReadObject(const Json& json, const Arguments& passedOn = {}) {
        auto node = std::make_unique<TemplateNode>();
        if (const Json base = json["template"]) {
            Arguments arguments = json.Get("with", Arguments());
            // Arguments passed down by the including file win over those of the same name under
            // "with".
            for (const auto& [name, value] : passedOn)
                arguments[name] = value;
            // The node from ReadFile is cached for others, so Apply must work on a copy.
            node = DeepCopy(ReadFile(base.AsText(), arguments, base));
        }
        Apply(*node, json);
        return node;
    }

    void Apply(TemplateNode& node, const Json& json) {
        json.Read("name", node.Name);
        json.Read("at", node.Position);
        json.Read("turn", node.Turn);
        json.Read("scale", node.Scale);
        json.Read("active", node.Active);
        json.Read("layer", node.Layer);
        // Every key not listed here is taken for a component type, so a new key for objects has to
        // be added or it fails as an unknown component.
        constexpr std::string_view ObjectKeys[] = {"name",     "at",   "turn",   "scale",  "active",   "layer",
                                                   "template", "with", "params", "change", "children", "index"};
        for (const auto& [key, value] : json.Members())
            if (std::ranges::find(ObjectKeys, key) == std::end(ObjectKeys))
                ApplyComponent(node, key, value);
        for (const Json& child : json["children"].Items())
            AddChild(node, child);
        // Comes after the children, so that a change can also reach those just added.
        for (const auto& [path, change] : json["change"].Members())
            Change(node, path, change);
    }

    void AddChild(TemplateNode& node, const Json& json) {
        const int count = static_cast<int>(node.Children.size());
        // Without an index the child goes to the end. Others are clamped: among 3 children, 7
        // becomes 3 and -1 becomes 0.
        if (json)
            node.Children.insert(node.Children.begin() + std::clamp(json.Get("index", count), 0, count),
                                 ReadObject(json));
    }

    // Null removes the target, a change with a "template" replaces it entirely, and another is
    // laid over what is there.
    void Change(TemplateNode& node, std::string_view path, const Json& change) {
        TemplateNode* target = FindNearest(node, path, &TemplateNode::Name, &TemplateNode::Children);
        if (!target)
            change.Fail(fmt::format("no object is named \"{}\"", path));
        if (change.IsNull())
            return RemoveNode(node, target);
        if (!change["template"])
            return Apply(*target, change);
        // Copied before the target is overwritten. The replacement keeps the old name unless the
        // change gives one, so later changes still find it by that name.
        const std::string name = change.Get("name", target->Name);
        *target = std::move(*ReadObject(change));
        target->Name = name;
    }

    // Callers keep references to these nodes, so entries must stay for as long as the reader does.
    std::map<std::string, std::unique_ptr<TemplateNode>> _read;
    std::vector<std::string> _reading;
};

} // namespace

const TemplateNode& ReadTemplate(std::string_view path) {
    return Context::Get<TemplateReader>().ReadFile(std::string(path), {}, {});
}

} // namespace Engine
