#pragma once

#include "ui/framework/segues/Segue.h"

namespace ruvo::ui {

// The default segue of a view model without one of its own (GetSegue creates it, temporary). Its pop animation
// belongs to the concrete transitions; until they register it, the change happens in one step.
class PopSegue : public Segue { };

} // namespace ruvo::ui
