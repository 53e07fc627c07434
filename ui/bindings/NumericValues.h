#pragma once

// Number readings of bound values for the layout, transform and animator bindings (the truth reading is the
// activation rule, IsTruthy in ui/framework/bindings/ActiveBindings.h).

#include "platform/engine/Value.h"

#include <optional>

namespace ruvo::ui {

// The value as a number when it is a number of any width (or a bool, as 0 or 1); none otherwise.
std::optional<double> NumberOf(const engine::Value& value);
// The general conversion to float: numbers and booleans convert, a text is parsed, none is 0; anything else (or
// text that is not a number) throws, for the property binding to report.
float AsFloat(const engine::Value& value);

} // namespace ruvo::ui
