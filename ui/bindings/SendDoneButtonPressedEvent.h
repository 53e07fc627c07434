#pragma once

#include "platform/engine/Handle.h"
#include "ui/framework/viewmodel/ViewModel.h"

namespace ruvo::ui {

// Raised on the domain-event bus when the on-screen keyboard's Done button ends an edit. Handlers compare
// ReferenceViewModel (the view model the field's binding is bound to) with their own screen's.
struct SendDoneButtonPressedEvent {
    bool IsIos = false;
    engine::Handle<ViewModel> ReferenceViewModel;
};

} // namespace ruvo::ui
