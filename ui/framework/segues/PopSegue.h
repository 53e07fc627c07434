#pragma once

#include "ui/framework/segues/Segue.h"

namespace ruvo::ui {

// The default segue of a view model without one of its own (GetSegue creates it, temporary): both views pop
// (once the transition curves are registered). Begin is defined with the concrete transitions (ui/transitions).
class PopSegue : public Segue {
public:
    void Begin() override;
};

} // namespace ruvo::ui
