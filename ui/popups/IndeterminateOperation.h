#pragma once

// A busy operation: while one is Underway the busy indicator shows (its visuals hidden with HideVisuals, so that
// input is only blocked). Whoever starts one raises IndeterminateOperationChangedEvent with it, sets it Complete
// when done and raises the event again. Fields known so far; the busy indicator itself is the navigation
// subsystem's.

#include <memory>
#include <string>

namespace ruvo::ui {

struct IndeterminateOperation {
    enum class Status { Underway = 0, Complete = 1 };
    std::string Text;
    Status CurrentStatus = Status::Underway;
    bool HideVisuals = false;
};

struct IndeterminateOperationChangedEvent {
    std::shared_ptr<IndeterminateOperation> Operation;
};

} // namespace ruvo::ui
