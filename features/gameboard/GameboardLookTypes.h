#pragma once

#include "platform/engine/Reflection.h"

namespace ruvo::ui {

// Registers the board's look and cells with a type registry (once: a second call does nothing): the skin and theming
// view models, the tips, the threshold messages, the category cell, the scores panel and their small components.
void RegisterGameboardLookTypes(engine::TypeRegistry& registry);

} // namespace ruvo::ui
