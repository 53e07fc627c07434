#pragma once

// The framework's callback list is the engine's (platform/engine/CallbackList.h), so that services below
// the UI layer share the same one.

#include "platform/engine/CallbackList.h"

namespace ruvo::ui {

template<class... Args> using CallbackList = engine::CallbackList<Args...>;

} // namespace ruvo::ui
