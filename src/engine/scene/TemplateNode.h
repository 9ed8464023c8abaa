#pragma once

#include "engine/scene/Fields.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One object of a template, with all that it includes and overrides worked in.
struct TemplateNode {
    std::string Name;
    Vector3 Position{0};
    Vector3 Turn{0};
    Vector3 Scale{1};
    bool Active = true;
    // Absent means the layer of its parent in the template.
    std::optional<int> Layer;
    // Shared with every template that includes this one and leaves the component alone.
    std::vector<std::shared_ptr<ComponentRecord>> Components;
    std::vector<std::unique_ptr<TemplateNode>> Children;
};

// Reads the template asset at a path, which must exist; docs/content.md gives the format. Throws a ContentError.
const TemplateNode& ReadTemplate(std::string_view path);

} // namespace Engine
