/*
 * Spawns, ages and draws particles whose pose and opacity are worked out from their age, not
 * accumulated frame by frame. OnEnable and Update decide how many are due, Emit spreads them
 * around a circle and MakeParticle draws their random values once, at birth. Update then only ages
 * and removes them, and Collect computes where each one is now and adds it to the model list in
 * the object's space.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/CosmeticRandom.h"
#include "engine/animation/Curve.h"
#include "engine/core/Time.h"
#include "engine/render/model/ShapeReader.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

float Within(Vector2 range) {
    return Lerp(range.x, range.y, CosmeticRandom().Value());
}

Vector3 UpTo(Vector3 limit) {
    return {Within({-limit.x, limit.x}), Within({-limit.y, limit.y}), Within({-limit.z, limit.z})};
}

} // namespace

// Each Vector2 is a range, from which every particle draws its own value.
struct ParticleSystem::Settings {
    explicit Settings(Fields& fields) : Shapes(std::make_shared<const ShapeSet>(ReadShapes(fields.Require("shapes")))) {
        fields.Read("colours", Colours);
        fields.Read("burst", Burst);
        fields.Read("rate", Rate);
        fields.Read("life", Life);
        fields.Read("radius", Radius);
        fields.Read("elevation", Elevation);
        fields.Read("speed", Speed);
        fields.Read("drag", Drag);
        fields.Read("gravity", Gravity);
        fields.Read("size", Size);
        fields.Read("grow", Grow);
        fields.Read("fade", Fade);
        fields.Read("spin", Spin);
        Facing = Euler(fields.Get("turn", Vector3(0)));
        // Emit picks a colour by a remainder over the size of this list, so it must never be
        // empty.
        if (Colours.empty())
            Colours.emplace_back();
    }

    std::shared_ptr<const ShapeSet> Shapes;
    std::vector<Color> Colours;
    int Burst = 0;
    float Rate = 0;
    Vector2 Life{1};
    Vector2 Radius{0};
    Vector2 Elevation{0};
    Vector2 Speed{0};
    float Drag = 0;
    float Gravity = 0;
    Vector2 Size{1};
    Curve Grow{{{0, 0}, {0.15f, 1, Ease::OutQuad}, {1, 0, Ease::InCubic}}};
    Curve Fade{{{0, 1}}};
    Vector3 Spin{0};
    Quaternion Facing = NoRotation;
};

void ParticleSystem::Load(Fields& fields) {
    _settings = fields.Shared<Settings>([&] { return Settings(fields); });
}

void ParticleSystem::OnEnable() {
    // A fraction left from before the object was switched off would otherwise bring the first
    // streamed particle early.
    _owed = 0;
    if (_settings)
        Emit(_settings->Burst);
}

void ParticleSystem::Emit(int count) {
    if (!_settings)
        return;
    // Evenly spaced, since a few random directions look lopsided.
    const float first = Within({0, 2 * Pi});
    for (int i = 0; i < count; ++i) {
        // The count of births runs on between calls, so colours take strict turns: with three
        // colours, two bursts of two use 0, 1 and then 2, 0.
        const Color tint = _settings->Colours[_born++ % _settings->Colours.size()];
        // Four particles lie a quarter turn apart, while a single one simply takes the random
        // first direction.
        _particles.push_back(MakeParticle(first + 2 * Pi * static_cast<float>(i) / static_cast<float>(count), tint));
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle(float azimuth, Color tint) const {
    const Settings& settings = *_settings;
    const Vector3 outwards(std::sin(azimuth), 0, std::cos(azimuth));
    const float elevation = glm::radians(Within(settings.Elevation));
    // Elevation tilts the direction up from the ground plane: 0 flies level, 90 straight up. The
    // start below stays level whatever the elevation.
    const Vector3 direction = outwards * std::cos(elevation) + Vector3(0, std::sin(elevation), 0);
    return {.Life = Within(settings.Life),
            .Size = Within(settings.Size),
            .Start = outwards * Within(settings.Radius),
            .Velocity = direction * Within(settings.Speed),
            .Turn = UpTo(settings.Spin) * 0.5f,
            .Spin = UpTo(settings.Spin),
            .Tint = tint};
}

void ParticleSystem::Update() {
    if (!_settings)
        return;
    const float seconds = Time::Delta();
    for (Particle& particle : _particles)
        particle.Age += seconds;
    // Ageing and removal come before emission, so particles born in this update start at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    // A rate of 30 with frames of 1/60 second adds half a particle a frame, so one is born every
    // second frame.
    _owed += _settings->Rate * seconds;
    if (const int due = FloorToInt(_owed); due > 0) {
        _owed -= static_cast<float>(due);
        Emit(due);
    }
}

void ParticleSystem::Collect(ModelList& list) const {
    for (const Particle& particle : _particles) {
        // Particles exist only after Load, since Emit does nothing without settings, so this
        // pointer is set here.
        const Settings& settings = *_settings;
        const float age = particle.Age;
        const float share = Share(age, particle.Life);
        // Distance flown under a speed that decays exponentially, in seconds of undamped flight.
        // With a drag of 2 and an age of 1 it is about 0.43, and it never passes 1 / drag. No drag
        // needs its own case to avoid dividing by zero. The fall below is not damped.
        const float coasted = settings.Drag > 0 ? (1 - std::exp(-settings.Drag * age)) / settings.Drag : age;
        const Vector3 fall(0, -settings.Gravity * age * age / 2, 0);
        const Matrix4 pose = Compose(particle.Start + particle.Velocity * coasted + fall,
                                     settings.Facing * Euler(particle.Turn + particle.Spin * age),
                                     Vector3(particle.Size * settings.Grow.Evaluate(share)));
        const Color tint = particle.Tint;
        list.Add(*settings.Shapes, Object().WorldMatrix() * pose,
                 {.Tint = {tint.R, tint.G, tint.B, tint.A}, .Opacity = settings.Fade.Evaluate(share)});
    }
}

} // namespace Engine
