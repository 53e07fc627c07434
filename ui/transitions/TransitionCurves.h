#pragma once

// The named float curves over normalized time that shape the transitions, loaded from the application's built-in
// resources on every run (nothing caches them), and a default set for start-up and tests.

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/World.h"

#include <string_view>

namespace ruvo::ui::TransitionCurves {

inline constexpr std::string_view Slide = "SlideCurveNormalized";
inline constexpr std::string_view Pulse = "PulseCurveNormalized";
inline constexpr std::string_view Bounce = "BounceCurveNormalized";
inline constexpr std::string_view Arrive = "ArriveCurveNormalized";
inline constexpr std::string_view Screech = "ScreechCurveNormalized";
inline constexpr std::string_view Shake = "ShakeCurveNormalized";
inline constexpr std::string_view Spring = "SpringCurveNormalized";

// The curve registered under name. A missing one is logged as an error and reads as a flat 0, so the transition
// still ends (the view then sits at its curve's zero for the run).
engine::AnimationCurve Load(engine::World& world, std::string_view name);

// Registers shapes with the ends the transitions expect: slide, arrive and pulse from 0 to 1 (pulse overshooting),
// bounce from 1 to 0, shake and spring starting and ending at 0, screech ending at 0.
void RegisterDefaults(engine::Resources& resources);

} // namespace ruvo::ui::TransitionCurves
