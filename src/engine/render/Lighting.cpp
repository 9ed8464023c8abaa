/*
 * Reads a scene's light from its fields and keeps enabled lightings on a shared roster, from which
 * the current light is taken.
 */
#include "engine/render/Lighting.h"

#include "engine/core/Color.h"
#include "engine/core/Context.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

// Goes through a Color and drops its alpha; the old value stays if nothing is read.
void ReadColour(Fields& fields, std::string_view key, Vector3& value) {
    if (Color colour; fields.Read(key, colour))
        value = {colour.R, colour.G, colour.B};
}

} // namespace

Light Lighting::Current() {
    Light light;
    // Each one visited overwrites the one before, so the last wins.
    Context::Get<Roster<Lighting>>().ForEach([&](const Lighting& lighting) { light = lighting._light; });
    return light;
}

void Lighting::Load(Fields& fields) {
    ReadColour(fields, "sun", _light.Sun);
    ReadColour(fields, "sky", _light.Sky);
    ReadColour(fields, "ground", _light.Ground);
    fields.Read("toSun", _light.ToSun);
}

void Lighting::OnEnable() {
    Context::Get<Roster<Lighting>>().Join(*this, _seat);
}

} // namespace Engine
