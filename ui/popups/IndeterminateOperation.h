#pragma once

// A busy operation: while one is Underway the busy spinner blocks input and shows (unless HideVisuals, which only
// blocks input). Whoever starts one ends it, also on errors and time-outs. Registration and completion travel as
// IndeterminateOperationChangedEvent on the domain-event bus to the spinner's view model
// (ui/overlays/IndeterminateOperationsViewModel). Main thread only.

#include <memory>
#include <string>

namespace ruvo::ui {

struct IndeterminateOperation {
    enum class Status { Underway = 0, Complete = 1 };
    std::string Text;
    Status CurrentStatus = Status::Underway;
    bool HideVisuals = false;
    // Seconds before the spinner comes in for this operation; 0 shows it at once.
    float WaitIndicatorDelay = 0;

    // With the reference empty: a new operation, stored in it and announced Underway. A held one is left alone.
    static void Start(std::shared_ptr<IndeterminateOperation>& operation);
    static void Start(std::shared_ptr<IndeterminateOperation>& operation, const std::string& text, bool hideVisuals);
    // Announces the held operation Complete (text cleared, hide flag reset) and empties the reference; an empty
    // reference is ignored, so End may be called any number of times.
    static void End(std::shared_ptr<IndeterminateOperation>& operation);
    // Sets the three fields and raises IndeterminateOperationChangedEvent for the operation.
    static void RaiseIndeterminateOperationEvent(const std::shared_ptr<IndeterminateOperation>& operation,
        Status status, const std::string& text, bool hideVisuals);
};

struct IndeterminateOperationChangedEvent {
    IndeterminateOperationChangedEvent() = default;
    explicit IndeterminateOperationChangedEvent(std::shared_ptr<IndeterminateOperation> operation)
        : Operation(std::move(operation))
    { }
    std::shared_ptr<IndeterminateOperation> Operation;
};

} // namespace ruvo::ui
