/*
 * Implements the composite steps and the simple ones as coroutines that report their end through
 * DispatchCompletion. Composites either await a child's routine or subscribe to its completion,
 * and the two are not interchangeable, because a child may complete before, at or after the end of
 * its routine. Since an object can be destroyed during a wait, most routines keep a handle to
 * their own step and test it before they touch members again. Lists of children are mostly copied
 * before they are walked, as a child's code may change them.
 */
#include "ui/widgets/Sequenceable.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace ruvo::ui {

void Sequenceable::DispatchCompletion()
{
    // A handler may destroy this step: the data goes out as it was when the completion began.
    const engine::Value data = Data;
    OnCompleteWithData.Invoke(*this, data);
    OnComplete.Invoke(*this);
}

// --- SequenceableSequence ---

engine::Routine SequenceableSequence::Animate()
{
    // The handle turns empty when this component is destroyed during the wait; the raw this
    // pointer would not show it.
    engine::Handle<SequenceableSequence> self(this);
    // Run nested, so that the completion comes in the very step in which the children's routine ends.
    engine::Routine sequences = AnimateSequences();
    co_await std::move(sequences);
    if (self)
        DispatchCompletion();
}

engine::Routine SequenceableSequence::AnimateSequences()
{
    // With three children, a delay of 0.5 and UseDelayBetweenAnimate, the starts fall at 0, 0.5
    // and 1.0 seconds. With WaitForLastSequenceBeforeComplete the third is then awaited to its
    // end; without it the routine ends at 1.5, as the delay also follows the last child. A
    // destroyed child still takes up its delay, so the later ones keep their times.
    for (std::size_t i = 0; i < Sequenceables.size(); ++i) {
        Sequenceable* child = Sequenceables[i].Get();
        const bool last = i + 1 == Sequenceables.size();
        if ((last && WaitForLastSequenceBeforeComplete) || !UseDelayBetweenAnimate) {
            if (child) {
                engine::Routine animation = child->Animate();
                co_await std::move(animation);
            }
        } else {
            if (child)
                StartCoroutine(child->Animate());
            co_await engine::WaitForSeconds {DelayBetweenAnimate};
        }
    }
}

void SequenceableSequence::Reset()
{
    for (const auto& child : std::vector(Sequenceables))
        if (auto* step = child.Get())
            step->Reset();
}

// --- SequenceableSerialSequence ---

engine::Routine SequenceableSerialSequence::Animate()
{
    // The queue is used up by a run while Sequenceables stays as it is, so another Animate can
    // start again from the full list.
    _queue.assign(Sequenceables.begin(), Sequenceables.end());
    if (_queue.empty()) {
        engine::Console::LogWarning("No sequences queued!");
        co_return;
    }
    engine::Routine next = AnimateNextInQueue();
    co_await std::move(next);
}

engine::Routine SequenceableSerialSequence::AnimateNextInQueue()
{
    if (_queue.empty())
        co_return;
    engine::Handle<Sequenceable> entry = _queue.front();
    _queue.pop_front();
    Sequenceable* step = entry.Get();
    if (!step)
        co_return;
    engine::Handle<SequenceableSerialSequence> self(this);
    // Subscribed and noted in _attached before the step animates: a step such as
    // SequenceableAction completes before its first wait, and OnEntryComplete needs the token by
    // then.
    const auto token = step->OnComplete.Subscribe([self](Sequenceable& completed) {
        if (auto* sequence = self.Get())
            sequence->OnEntryComplete(completed);
    });
    _attached.push_back({entry, token});
    engine::Routine animation = step->Animate();
    co_await std::move(animation);
}

// Moves the sequence on. With entries A and B, Animate takes A off the queue; A's completion finds
// B waiting and starts it; B's completion finds the queue empty and completes the sequence. The
// subscription is removed first, so that a later completion of the same entry does not advance the
// sequence again.
void SequenceableSerialSequence::OnEntryComplete(Sequenceable& entry)
{
    const auto found = std::find_if(
        _attached.begin(), _attached.end(), [&](const Attached& attached) { return attached.Entry.Get() == &entry; });
    if (found != _attached.end()) {
        entry.OnComplete.Unsubscribe(found->Token);
        _attached.erase(found);
    }
    if (_queue.empty())
        DispatchCompletion();
    else
        StartCoroutine(AnimateNextInQueue());
}

void SequenceableSerialSequence::Skip()
{
    for (const auto& entry : std::vector(Sequenceables))
        if (auto* step = entry.Get())
            step->Skip();
}

void SequenceableSerialSequence::Reset()
{
    for (const auto& entry : std::vector(Sequenceables))
        if (auto* step = entry.Get())
            step->Reset();
}

void SequenceableSerialSequence::Clear()
{
    Sequenceables.clear();
    // An entry still running keeps its subscription: when it completes, OnEntryComplete finds
    // nothing queued and completes the sequence.
    _queue.clear();
}

// --- ParallelSequenceable ---

engine::Routine ParallelSequenceable::Animate()
{
    engine::Handle<ParallelSequenceable> self(this);
    // Shared with the handlers, which can outlive this routine's frame if the routine is stopped
    // before it unsubscribes them.
    auto completed = std::make_shared<std::size_t>(0);
    std::vector<std::pair<engine::Handle<Sequenceable>, engine::CallbackList<Sequenceable&>::Token>> tokens;
    const std::vector<engine::Handle<Sequenceable>> children = Sequenceables;
    for (const auto& child : children)
        if (auto* step = child.Get())
            tokens.emplace_back(child, step->OnComplete.Subscribe([completed](Sequenceable&) { ++*completed; }));
    // Starts only after all the subscriptions are made, since a child may complete within its
    // first step and would otherwise not be counted.
    for (const auto& child : children)
        if (auto* step = child.Get())
            StartCoroutine(step->Animate());
    // A destroyed child never completes: it is counted as done, so that the step cannot hang on it.
    const auto done = [&] {
        std::size_t gone = 0;
        for (const auto& child : children)
            gone += child.Get() ? 0 : 1;
        return *completed + gone >= children.size();
    };
    do
        co_await engine::WaitForNextFrame {};
    while (!done());
    // Without this each run would leave another handler behind on every child.
    for (auto& [child, token] : tokens)
        if (auto* step = child.Get())
            step->OnComplete.Unsubscribe(token);
    if (self)
        DispatchCompletion();
}

void ParallelSequenceable::Skip()
{
    for (const auto& child : std::vector(Sequenceables))
        if (auto* step = child.Get())
            step->Skip();
}

void ParallelSequenceable::Reset()
{
    for (const auto& child : std::vector(Sequenceables))
        if (auto* step = child.Get())
            step->Reset();
}

// --- SequenceableAction ---

engine::Routine SequenceableAction::Animate()
{
    if (Action)
        Action();
    DispatchCompletion();
    co_await engine::WaitForNextFrame {};
}

void SequenceableAction::Skip()
{
    if (Action)
        Action();
}

// --- SequenceableTimer ---

engine::Routine SequenceableTimer::Animate()
{
    engine::Handle<SequenceableTimer> self(this);
    PreProcess();
    co_await engine::WaitForSeconds {duration};
    if (!self)
        co_return;
    PostProcess();
    DispatchCompletion();
}

void SequenceableTimer::Skip()
{
    // The base class never sets this flag: an override of PreProcess has to, as
    // SequenceableActivateTimer does, or Skip runs PreProcess again each time.
    if (!_preProcessComplete)
        PreProcess();
    PostProcess();
}

void SequenceableActivateTimer::PreProcess()
{
    GetGameObject().SetActive(true);
    _preProcessComplete = true;
}

void SequenceableActivateTimer::PostProcess()
{
    if (_deactivateOnComplete)
        GetGameObject().SetActive(false);
}

void SequenceableActivateTimer::Reset()
{
    SequenceableTimer::Reset();
    GetGameObject().SetActive(false);
}

// --- SequenceableAsyncAction ---

engine::Routine SequenceableAsyncAction::Animate()
{
    engine::Handle<SequenceableAsyncAction> self(this);
    const unsigned run = ++_run;
    // Without an AsyncFunc there is no routine to wait for, and the step completes at once.
    _coroutine = AsyncFunc ? StartCoroutine(AsyncFunc()) : engine::Coroutine {};
    if (_coroutine.IsRunning())
        co_await _coroutine;
    // A skip has completed this run already, and a reset has cancelled it.
    if (self && run == _run)
        DispatchCompletion();
}

void SequenceableAsyncAction::Skip()
{
    // Raised before the stop, so that an Animate that wakes up because of it already holds an
    // outdated number: a run numbered 1 compares itself with 2 and stays silent.
    ++_run;
    StopCoroutine(_coroutine);
    DispatchCompletion();
}

void SequenceableAsyncAction::Reset()
{
    ++_run;
    StopCoroutine(_coroutine);
}

} // namespace ruvo::ui
