#pragma once

// Steps of composed animations. A Sequenceable can animate (a routine that its caller starts or runs nested), be
// skipped towards its end state, be reset to its start, and tells through its completion events that it has
// finished. The end of its routine and its completion are two signals: each step says when it completes relative to
// the end of its routine. Composites run their children one after another on their completions
// (SequenceableSerialSequence) or staggered by routines (SequenceableSequence). Routines a composite starts run on
// the composite's component and stop with its object. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

#include <deque>
#include <functional>
#include <vector>

namespace ruvo::ui {

class Sequenceable : public engine::Component, public engine::Reflectable {
public:
    engine::CallbackList<Sequenceable&> OnComplete;
    engine::CallbackList<Sequenceable&, const engine::Value&> OnCompleteWithData;
    // What the builder of a sequence attaches (the tile or crop the step animates); passed with OnCompleteWithData.
    engine::Value Data;

    virtual void Skip() = 0;
    virtual engine::Routine Animate() = 0;
    virtual void Reset() = 0;

    // OnCompleteWithData with (this, Data) first, then OnComplete.
    void DispatchCompletion();
};

// Runs its children by routines: one after another, each to the end of its routine, or, with
// UseDelayBetweenAnimate, child i started i x DelayBetweenAnimate seconds after the first (the last one awaited with
// WaitForLastSequenceBeforeComplete). Completes when its own routine of the children has ended.
class SequenceableSequence : public Sequenceable {
public:
    std::vector<engine::Handle<Sequenceable>> Sequenceables;
    float DelayBetweenAnimate = 1.0f;
    bool UseDelayBetweenAnimate = false;
    bool WaitForLastSequenceBeforeComplete = false;

    void Skip() override { }
    engine::Routine Animate() override;
    void Reset() override;

private:
    engine::Routine AnimateSequences();
};

// Runs its entries one after another on their completions: the next entry starts when the previous one completes,
// and the sequence completes once, inside its last entry's completion. Its own routine ends when the first entry's
// routine ends. An empty sequence logs "No sequences queued!" and never completes; a destroyed entry ends the pass
// silently.
class SequenceableSerialSequence : public Sequenceable {
public:
    std::vector<engine::Handle<Sequenceable>> Sequenceables;

    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;
    // Empties the list and the queue; routines already running go on.
    void Clear();

private:
    engine::Routine AnimateNextInQueue();
    void OnEntryComplete(Sequenceable& entry);

    struct Attached {
        engine::Handle<Sequenceable> Entry;
        engine::CallbackList<Sequenceable&>::Token Token;
    };
    std::deque<engine::Handle<Sequenceable>> _queue;
    std::vector<Attached> _attached;
};

// Starts every child's routine at once (on this component) and completes once all of them have completed, checked
// once a frame: with no children one frame after it starts. Skip skips and Reset resets every child in list order.
class ParallelSequenceable : public Sequenceable {
public:
    std::vector<engine::Handle<Sequenceable>> Sequenceables;

    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;
};

// Calls Action, completes, then waits a frame; Skip calls Action (again, when it ran).
class SequenceableAction : public Sequenceable {
public:
    std::function<void()> Action;

    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override { }
};

// PreProcess, duration seconds of game time, PostProcess, completion. Skip runs PreProcess (unless it has run) and
// PostProcess at once but neither ends a running wait nor completes: a running timer completes when its wait ends.
class SequenceableTimer : public Sequenceable {
public:
    float duration = 1.0f;

    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override { _preProcessComplete = false; }

protected:
    virtual void PreProcess() { }
    virtual void PostProcess() { }
    bool _preProcessComplete = false;
};

// Shows its own object for duration seconds (and hides it after with _deactivateOnComplete).
class SequenceableActivateTimer : public SequenceableTimer {
public:
    bool _deactivateOnComplete = false;

    void Reset() override;

protected:
    void PreProcess() override;
    void PostProcess() override;
};

// Runs the routine that AsyncFunc makes on this component and completes when it has ended. Skip stops it and
// completes at once; Reset stops it without completion. Either way the stopped run completes no more.
class SequenceableAsyncAction : public Sequenceable {
public:
    std::function<engine::Routine()> AsyncFunc;

    void Skip() override;
    engine::Routine Animate() override;
    void Reset() override;

private:
    engine::Coroutine _coroutine;
    unsigned _run = 0; // counts Animate, Skip and Reset, so that a stopped run does not complete afterwards
};

} // namespace ruvo::ui
