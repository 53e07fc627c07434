#pragma once

namespace ruvo::ui {

// A family emblem to draw; its fields belong to the families screens and are not known here yet.
struct EmblemViewData { };

} // namespace ruvo::ui
