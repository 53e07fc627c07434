/*
 * Looks up transition curves by name in the world's resources and fills those resources with a
 * default set. RegisterDefaults has to run, or equivalent assets be added, before Load can find a
 * curve.
 */
#include "ui/transitions/TransitionCurves.h"

#include "platform/engine/Console.h"

#include <memory>
#include <string>

namespace ruvo::ui::TransitionCurves {

engine::AnimationCurve Load(engine::World& world, std::string_view name)
{
    // The curve is returned by value, so a caller can change its copy without touching the shared
    // asset.
    if (auto asset = world.GetResources().Load<engine::CurveAsset>(name))
        return asset->Curve;
    engine::Console::LogError("Transition curve resource missing: " + std::string(name));
    return engine::AnimationCurve::Constant(0, 1, 0);
}

void RegisterDefaults(engine::Resources& resources)
{
    auto add = [&](std::string_view name, std::vector<engine::Keyframe> keys) {
        resources.Add(std::string(name),
            std::make_shared<engine::CurveAsset>(std::string(name), engine::AnimationCurve(std::move(keys))));
    };
    add(Slide, {{0, 0, 0, 2}, {1, 1, 0, 0}});
    // Arrive also overshoots slightly: it reaches 1.03 at 0.8 of the time, then settles at 1.
    add(Arrive, {{0, 0, 0, 1.5f}, {0.8f, 1.03f, 0, 0}, {1, 1, 0, 0}});
    add(Pulse, {{0, 0, 0, 0}, {0.6f, 1.1f, 0, 0}, {1, 1, 0, 0}});
    add(Bounce, {{0, 1, 0, 0}, {0.6f, 0, -2, 1}, {0.8f, 0.08f, 0, 0}, {1, 0, 0, 0}});
    // The swings alternate in sign and die down: 1, -1, 0.5, -0.25, then rest.
    add(Shake,
        {{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {0.4f, -1, 0, 0}, {0.6f, 0.5f, 0, 0}, {0.8f, -0.25f, 0, 0}, {1, 0, 0, 0}});
    add(Spring, {{0, 0, 0, 0}, {0.3f, 0.3f, 0, 0}, {0.6f, -0.15f, 0, 0}, {1, 0, 0, 0}});
    // Starts at full value and swings through zero to -0.3 at 0.7 before it comes to rest.
    add(Screech, {{0, 1, 0, 0}, {0.7f, -0.3f, 0, 0}, {1, 0, 0, 0}});
}

} // namespace ruvo::ui::TransitionCurves
