#pragma once

// StartOrRunCoroutine: starts a resumable routine on a host component, or, without a live host, runs
// it on the spot on the calling thread. The on-the-spot run steps again at once after a next-frame
// wait, tests a plain condition wait again and again until it lets go (at most
// MaxOnTheSpotConditionTests times, then the routine is given up with a warning rather than spinning
// for ever), and ends the run at any other wait (timed waits, end of frame, condition waits with a
// time-out): the rest of the routine never runs. Nested routines follow the same rules. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <optional>

namespace ruvo::ComponentExtensions {

inline constexpr int MaxOnTheSpotConditionTests = 10000;

// The started routine's handle, or none when the routine ran on the spot. An exception that leaves a
// routine run on the spot reaches the caller.
std::optional<engine::Coroutine> StartOrRunCoroutine(
    const engine::Handle<engine::Component>& host, engine::Routine routine);

} // namespace ruvo::ComponentExtensions
