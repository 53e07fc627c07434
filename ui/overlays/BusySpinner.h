#pragma once

// The busy spinner: the view model that blocks input while indeterminate operations are underway and plays the
// spinner's in and out animations, the reference-counted holder for waits that several steps share, and the
// service the deep links find in the service locator. Nested and overlapping waits are normal: the spinner comes
// in with the first operation and goes out with the last. Main thread only.

#include "platform/engine/Animator.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "services/core/IDomainEventHandler.h"
#include "services/notifications/DeepLinkCollaborators.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/popups/IndeterminateOperation.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ruvo::ui {

class BusySpinnerService;

// A holder for a wait that several steps share: the first reservation opens an operation, the last release closes
// it; each open period announces a new operation. Destroying a holder that is still open closes its operation, so
// a holder that goes away on an error path cannot leave input blocked.
class IndeterminateOperationPopup {
public:
    IndeterminateOperationPopup(std::string displayText, bool addReservation);
    explicit IndeterminateOperationPopup(bool addReservation);
    explicit IndeterminateOperationPopup(std::string displayText);
    IndeterminateOperationPopup();
    ~IndeterminateOperationPopup();
    IndeterminateOperationPopup(const IndeterminateOperationPopup&) = delete;
    IndeterminateOperationPopup& operator=(const IndeterminateOperationPopup&) = delete;

    void AddReservation();
    // Nothing without a reservation; the last one closes the operation (its text kept).
    void ReleaseReservation();

    int Reservations() const { return _lifeCycleStack; }
    bool IsOpen() const { return _open; }

private:
    std::shared_ptr<IndeterminateOperation> _indeterminateOperation;
    int _lifeCycleStack = 0;
    bool _open = false;
    std::string _displayText;
};

// The store's own loading indicator request; it does not pass through the busy spinner.
struct ShowSpinnerEvent {
    bool Show = false;
};

// The spinner's view model. Its animator (on its own object) must have the bool parameter "In" (set while coming
// in), the hidden state "IndeterminateIdle" on layer 0, and react to the triggers "In" and "Out" through trigger
// bindings on the view. Input blocking (ShouldBlockInput) and the text line (OperationText) are bindings.
class IndeterminateOperationsViewModel : public ViewModel {
public:
    static constexpr const char* InTrigger = "In";
    static constexpr const char* OutTrigger = "Out";
    static constexpr const char* IdleState = "IndeterminateIdle";

    static void Register(engine::TypeRegistry& registry);

    // The Text of the first operation underway (in order of registration); none when no operation is underway.
    engine::Value OperationText() const;
    bool ShouldBlockInput() const { return !_operations.empty(); }
    std::size_t OperationCount() const { return _operations.size(); }

    void HandleEvent(const IndeterminateOperationChangedEvent& changed);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void QueueTrigger(std::string trigger);
    engine::Routine RunTriggerQueue();
    engine::Routine DelayedIn(float delay);

    std::vector<std::shared_ptr<IndeterminateOperation>> _operations; // each once, in order of registration
    std::deque<std::string> _triggerQueue;
    std::vector<engine::Coroutine> _delayedInTriggers;
    engine::Coroutine _triggerQueueRoutine;
    engine::Handle<engine::Animator> _animator;
    std::shared_ptr<GenericHandler<IndeterminateOperationChangedEvent>> _handler;
    std::shared_ptr<BusySpinnerService> _service;
};

// The blocking "please wait" spinner as the deep links ask for it: the first ShowBusy starts an operation with the
// localized text, the matching last HideBusy ends it; a HideBusy without a ShowBusy does nothing. Registered in the
// service locator while it exists.
class BusySpinnerService final : public IBusySpinner {
public:
    ~BusySpinnerService() override;
    void ShowBusy(const PromptText& text) override;
    void HideBusy() override;
    bool IsBusy() const { return _operation != nullptr; }
    // Ends the operation whatever the count: the spinner that served it is going away.
    void ReleaseAll();

private:
    std::shared_ptr<IndeterminateOperation> _operation;
    int _holders = 0;
};

} // namespace ruvo::ui
