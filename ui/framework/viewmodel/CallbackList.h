#pragma once

// The framework's callback list is the services' one: long-lived components below the framework (the
// settings manager) announce through it too.

#include "services/core/CallbackList.h"

namespace ruvo::ui {
using ruvo::CallbackList;
} // namespace ruvo::ui
