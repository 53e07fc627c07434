#pragma once

// The framework host's segue manager: queues segue requests in arrival order and starts each one as soon as both of
// its view models are idle (not in a segue), so that requests touching one view run one after the other and
// requests on unrelated views side by side. A request is tried when it arrives and then once per frame.
//
// A request never waits for ever: when one of its views has been in a segue for StuckSegueTimeoutSeconds of game
// time, that segue is ended (or, when no segue of ours runs it, the view is released) with a warning, and the
// request starts. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "ui/framework/viewmodel/FrameworkServices.h"

#include <cstdint>
#include <vector>

namespace ruvo::ui {

class SegueManager : public engine::Component, public ISegueManager {
public:
    struct SegueRequest {
        engine::Handle<engine::Component> Segue; // a ui::Segue
        engine::Handle<engine::Component> From; // view models
        engine::Handle<engine::Component> To;
        bool ReverseEdge = false;
        bool IsSegueIn = false;
        std::uint64_t Id = 0;
    };

    double StuckSegueTimeoutSeconds = 10;

    void Segue(ui::Segue* segue, ViewModel* from, ViewModel* to, bool reverseEdge, bool isSegueIn) override;
    void UpdateSegues();
    std::size_t PendingCount() const { return _pendingSegues.size(); }

protected:
    void Update() override { UpdateSegues(); }

private:
    bool Blocked(const SegueRequest& request) const;
    void ReleaseStuckViews(const SegueRequest& request);

    std::vector<SegueRequest> _pendingSegues;
    std::vector<engine::Handle<engine::Component>> _running;
    std::uint64_t _lastId = 0; // segues started by us and not yet ended
};

} // namespace ruvo::ui
