/*
 * Keeps a busy operation in the caller's own reference and announces its start and end on the
 * event bus; an empty reference means that none is running.
 */
#include "ui/popups/IndeterminateOperation.h"

#include "services/core/DomainEvents.h"

namespace ruvo::ui {

void IndeterminateOperation::Start(std::shared_ptr<IndeterminateOperation>& operation)
{
    Start(operation, {}, false);
}

void IndeterminateOperation::Start(
    std::shared_ptr<IndeterminateOperation>& operation, const std::string& text, bool hideVisuals)
{
    // A second start neither announces anything nor changes the text of the running operation.
    if (operation)
        return;
    operation = std::make_shared<IndeterminateOperation>();
    RaiseIndeterminateOperationEvent(operation, Status::Underway, text, hideVisuals);
}

void IndeterminateOperation::End(std::shared_ptr<IndeterminateOperation>& operation)
{
    if (!operation)
        return;
    // Cleared first: a handler that ends the same reference again finds it empty.
    const auto ending = std::move(operation);
    operation.reset();
    RaiseIndeterminateOperationEvent(ending, Status::Complete, {}, false);
}

void IndeterminateOperation::RaiseIndeterminateOperationEvent(
    const std::shared_ptr<IndeterminateOperation>& operation, Status status, const std::string& text, bool hideVisuals)
{
    if (!operation)
        return;
    operation->CurrentStatus = status;
    operation->Text = text;
    operation->HideVisuals = hideVisuals;
    // The event holds a reference of its own, so the operation lives through the handlers even if
    // one of them ends it and empties the caller's.
    DomainEvents::Raise(IndeterminateOperationChangedEvent {operation});
}

} // namespace ruvo::ui
