/*
 * Merges overlapping waits into one spinner. The popup holder and the service count their users
 * and open or close an operation when the count leaves or returns to zero. The view model keeps
 * the operations underway in a list and derives the text and the input blocking from it. The list
 * filling from empty asks for "In", emptying asks for "Out", and a coroutine on the application
 * passes these to the animator one per frame.
 */
#include "ui/overlays/BusySpinner.h"

#include "core/common/CommonServiceFactory.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>

namespace ruvo::ui {

// --- IndeterminateOperationPopup ---

IndeterminateOperationPopup::IndeterminateOperationPopup(std::string displayText, bool addReservation)
    : _displayText(std::move(displayText))
{
    if (addReservation)
        AddReservation();
}

IndeterminateOperationPopup::IndeterminateOperationPopup(bool addReservation)
    : IndeterminateOperationPopup(std::string(), addReservation)
{ }

IndeterminateOperationPopup::IndeterminateOperationPopup(std::string displayText)
    : IndeterminateOperationPopup(std::move(displayText), true)
{ }

IndeterminateOperationPopup::IndeterminateOperationPopup()
    : IndeterminateOperationPopup(std::string(), true)
{ }

IndeterminateOperationPopup::~IndeterminateOperationPopup()
{
    if (!_open)
        return;
    // Makes the single release below the last one, however many reservations are left: a count of
    // 3 becomes 1, then 0.
    _lifeCycleStack = 1;
    ReleaseReservation();
}

void IndeterminateOperationPopup::AddReservation()
{
    ++_lifeCycleStack;
    if (_open)
        return;
    // Set before the event goes out, so a handler that reserves again just raises the count.
    _open = true;
    _indeterminateOperation = std::make_shared<IndeterminateOperation>();
    IndeterminateOperation::RaiseIndeterminateOperationEvent(
        _indeterminateOperation, IndeterminateOperation::Status::Underway, _displayText, false);
}

void IndeterminateOperationPopup::ReleaseReservation()
{
    if (_lifeCycleStack <= 0)
        return;
    if (--_lifeCycleStack > 0)
        return;
    _open = false;
    // The state is cleared before the event is raised, so a handler may reserve again and open a
    // new operation. The local keeps the closing one alive meanwhile.
    const auto closing = std::move(_indeterminateOperation);
    _indeterminateOperation.reset();
    IndeterminateOperation::RaiseIndeterminateOperationEvent(
        closing, IndeterminateOperation::Status::Complete, closing->Text, closing->HideVisuals);
}

// --- IndeterminateOperationsViewModel ---

void IndeterminateOperationsViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<IndeterminateOperationsViewModel, ViewModel>("IndeterminateOperationsViewModel")
        .Creatable()
        .Property("OperationText", &IndeterminateOperationsViewModel::OperationText)
        .Property("ShouldBlockInput", &IndeterminateOperationsViewModel::ShouldBlockInput);
}

engine::Value IndeterminateOperationsViewModel::OperationText() const
{
    if (_operations.empty())
        return {};
    return engine::Value(_operations.front()->Text);
}

void IndeterminateOperationsViewModel::Start()
{
    ViewModel::Start();
    _animator = GetComponent<engine::Animator>();
    _handler = DomainEvents::RegisterDomainEventHandler<IndeterminateOperationChangedEvent>(
        [this](const IndeterminateOperationChangedEvent& changed) { HandleEvent(changed); });
    if (!CommonServiceFactory::ServiceExists<IBusySpinner>()) {
        _service = std::make_shared<BusySpinnerService>();
        CommonServiceFactory::Register<IBusySpinner>(_service);
    }
}

void IndeterminateOperationsViewModel::OnDestroy()
{
    ViewModel::OnDestroy();
    if (_handler)
        DomainEvents::UnregisterDomainEventHandler<IndeterminateOperationChangedEvent>(*_handler);
    // This coroutine belongs to the application, not to this component, so it has to be stopped
    // here.
    if (_triggerQueueRoutine.IsRunning())
        TandriApplication::StopApplicationCoroutine(_triggerQueueRoutine, "IndeterminateOperationsTriggers");
    // Withdraws the service just when the registered one is ours; Start leaves _service empty if
    // another was there first.
    if (_service && CommonServiceFactory::GetServiceIfExists<IBusySpinner>() == _service.get())
        CommonServiceFactory::Unregister<IBusySpinner>();
    if (_service)
        _service->ReleaseAll();
}

void IndeterminateOperationsViewModel::HandleEvent(const IndeterminateOperationChangedEvent& changed)
{
    const auto& operation = changed.Operation;
    if (!operation)
        return;
    // The count before the change tells the first arrival and the last departure from changes in
    // between.
    const std::size_t before = _operations.size();
    float delay = 0;
    const auto held = std::find(_operations.begin(), _operations.end(), operation);
    if (operation->CurrentStatus == IndeterminateOperation::Status::Underway) {
        // A repeated Underway event adds nothing, but the properties are still raised below, so a
        // changed text reaches the bindings.
        if (held == _operations.end())
            _operations.push_back(operation);
        delay = operation->WaitIndicatorDelay;
    } else if (held != _operations.end()) {
        _operations.erase(held);
    }

    RaisePropertyChanged("OperationText", OperationText());
    RaisePropertyChanged("ShouldBlockInput", ShouldBlockInput());

    // Comes before the HideVisuals test, so a hidden operation that ends last still sends out a
    // spinner that an earlier one brought in. Stopping the delayed triggers means a wait of 0.4
    // seconds with a delay of 1 shows no spinner.
    if (before > 0 && _operations.empty()) {
        QueueTrigger(OutTrigger);
        for (const auto& wait : _delayedInTriggers)
            StopCoroutine(wait);
        _delayedInTriggers.clear();
        return;
    }
    if (operation->HideVisuals)
        return;
    if (before == 0 && _operations.size() == 1 && _operations.front() == operation) {
        if (delay != 0)
            _delayedInTriggers.push_back(StartCoroutine(DelayedIn(delay)));
        else
            QueueTrigger(InTrigger);
    }
}

engine::Routine IndeterminateOperationsViewModel::DelayedIn(float delay)
{
    co_await engine::WaitForSeconds {delay};
    QueueTrigger(InTrigger);
}

void IndeterminateOperationsViewModel::QueueTrigger(std::string trigger)
{
    _triggerQueue.push_back(std::move(trigger));
    // One routine drains the queue, which keeps the triggers in order.
    if (!_triggerQueueRoutine.IsRunning())
        _triggerQueueRoutine
            = TandriApplication::StartApplicationCoroutine(RunTriggerQueue(), "IndeterminateOperationsTriggers");
}

engine::Routine IndeterminateOperationsViewModel::RunTriggerQueue()
{
    while (!_triggerQueue.empty()) {
        const std::string trigger = std::move(_triggerQueue.front());
        _triggerQueue.pop_front();
        if (auto* animator = _animator.Get()) {
            // An "Out" is only worth raising when the spinner is shown or about to come in.
            const bool idle = animator->GetCurrentAnimatorStateInfo(0).IsName(IdleState);
            if (trigger == InTrigger || !idle || animator->GetBool(InTrigger))
                RaiseTrigger(trigger);
        }
        // Gives the animator a frame to act on one trigger before the next is judged against its
        // state. A trigger queued meanwhile is taken by this same loop.
        co_await engine::WaitForNextFrame {};
    }
}

// --- BusySpinnerService ---

BusySpinnerService::~BusySpinnerService()
{
    ReleaseAll();
}

void BusySpinnerService::ReleaseAll()
{
    _holders = 0;
    IndeterminateOperation::End(_operation);
}

void BusySpinnerService::ShowBusy(const PromptText& text)
{
    // Later callers just raise the count; the text of the first one stays.
    if (_holders++ > 0)
        return;
    const auto line = text.Key.empty() ? text.English
                                       : LocalizationManager::GetString(text.Key, text.English).value_or(text.English);
    IndeterminateOperation::Start(_operation, line, false);
}

void BusySpinnerService::HideBusy()
{
    // Without this, a stray call would make the count -1, the next ShowBusy would bring it to 0,
    // and its HideBusy would miss zero and leave the operation open.
    if (_holders == 0)
        return;
    if (--_holders == 0)
        IndeterminateOperation::End(_operation);
}

} // namespace ruvo::ui
