/*
 * Takes requests to change from one view to another and starts each once neither of its views is
 * in a segue. Segue queues the request, warns the views and runs UpdateSegues at once; Update
 * repeats that pass later. A started segue is given its views, begun, listed in _running and
 * driven by a coroutine on this component. _running lets ReleaseStuckViews find the segue that
 * holds a view for too long.
 */
#include "ui/framework/segues/SegueManager.h"

#include "platform/engine/Console.h"
#include "platform/engine/World.h"
#include "services/sdk/PellidorPlatform.h"
#include "ui/framework/segues/Segue.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

namespace {

// The handle must hold a ViewModel, because the cast is unchecked; an empty handle gives null.
ViewModel* View(const engine::Handle<engine::Component>& handle)
{
    return static_cast<ViewModel*>(handle.Get());
}

} // namespace

void SegueManager::Segue(ui::Segue* segue, ViewModel* from, ViewModel* to, bool reverseEdge, bool isSegueIn)
{
    // A view cannot leave and arrive in one segue, so the request keeps only the arriving side.
    if (from == to)
        from = nullptr;
    _pendingSegues.push_back({segue, from, to, reverseEdge, isSegueIn, ++_lastId});
    if (from)
        from->OnWillTransitionOut();
    if (to) {
        to->OnWillTransitionIn();
        // Only through an SDK that exists: a segue never brings up the platform SDK itself.
        if (auto* sdk = GetWorld().FindObjectOfType<PellidorPlatform>(true))
            sdk->LeaveErrorReportingBreadcrumb("Transition to view " + to->TypeName());
    }
    UpdateSegues();
}

// A missing view counts as idle, so a request with one view waits for that view alone.
bool SegueManager::Blocked(const SegueRequest& request) const
{
    const ViewModel* from = View(request.From);
    const ViewModel* to = View(request.To);
    return (from && from->IsTransitioning()) || (to && to->IsTransitioning());
}

void SegueManager::ReleaseStuckViews(const SegueRequest& request)
{
    const double now = GetWorld().GetTime().ScaledTime();
    for (ViewModel* view : {View(request.From), View(request.To)}) {
        // With the default of 10, a view held for 9.9 s is left alone and one held for 10.7 s is
        // released, logged as 10 s.
        if (!view || !view->IsTransitioning() || now - view->TransitioningSince() < StuckSegueTimeoutSeconds)
            continue;
        const ViewModel* to = View(request.To);
        engine::Console::LogWarning("View " + view->Name() + " has been in a segue for "
            + std::to_string(static_cast<long long>(std::floor(now - view->TransitioningSince())))
            + " s; ending it so that the segue to " + (to ? to->Name() : std::string("none")) + " can start.");
        // The loop walks a copy, so hooks that ForceEnd sets off may change _running.
        for (const auto& handle : std::vector(_running))
            if (auto* running = static_cast<ui::Segue*>(handle.Get()))
                if (running->IsRunning() && (running->From() == view || running->To() == view))
                    running->ForceEnd();
        if (view->IsTransitioning()) // not in a segue of ours: release the view itself
            view->HandleSegueComplete();
    }
}

void SegueManager::UpdateSegues()
{
    std::erase_if(_running, [](const engine::Handle<engine::Component>& handle) {
        auto* segue = static_cast<ui::Segue*>(handle.Get());
        return !segue || !segue->IsRunning();
    });
    if (_pendingSegues.empty())
        return;
    // Begin can run hooks that queue requests or start another pass, so the walk uses a snapshot
    // and checks each id against the live queue.
    const std::vector<SegueRequest> walk = _pendingSegues;
    std::vector<std::uint64_t> started;
    for (const SegueRequest& request : walk) {
        const bool stillPending = std::any_of(_pendingSegues.begin(), _pendingSegues.end(),
            [&](const SegueRequest& pending) { return pending.Id == request.Id; });
        if (!stillPending) // started by a pass that a hook of this one ran
            continue;
        if (Blocked(request)) {
            ReleaseStuckViews(request);
            // Only views past the timeout were released, so the other view may still block the
            // request.
            if (Blocked(request))
                continue;
        }
        // A noted id leaves the queue after the walk, even when its segue is gone.
        started.push_back(request.Id);
        auto* segue = static_cast<ui::Segue*>(request.Segue.Get());
        if (!segue) // its segue went with its scene: the views stay as they are
            continue;
        segue->SetFrom(View(request.From));
        segue->SetTo(View(request.To));
        segue->ReverseEdge = request.ReverseEdge;
        segue->Begin();
        // Added after Begin, since a pass drops entries whose segue is not running.
        _running.emplace_back(segue);
        StartCoroutine(segue->Run(request.IsSegueIn));
    }
    // Requests queued while this pass ran stay behind the walked ones.
    std::erase_if(_pendingSegues, [&](const SegueRequest& request) {
        return std::find(started.begin(), started.end(), request.Id) != started.end();
    });
}

} // namespace ruvo::ui
