#pragma once

#include "platform/engine/Component.h"
#include "ui/framework/viewmodel/FrameworkServices.h"

namespace ruvo::ui {

// The framework host's segue manager. Running segues is not built yet: requests are ignored.
class SegueManager : public engine::Component, public ISegueManager {
public:
    void Segue(ui::Segue*, ViewModel*, ViewModel*, bool, bool) override { }
};

} // namespace ruvo::ui
