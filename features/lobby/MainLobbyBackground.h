#pragma once

// MainLobbyBackground: the full-screen backdrop behind the lobby, on a canvas of its own. It is switched off one
// second after an opaque full-screen screen (IOpaqueFullscreenView) becomes the current view of the navigation stack,
// and on again at once when any other view becomes current; a change within that second cancels the pending hide.
// Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Canvas.h"
#include "services/core/IDomainEventHandler.h"

#include <memory>

namespace ruvo::ui {

struct RootViewChangedEvent;

class MainLobbyBackground final : public engine::Component {
public:
    static constexpr double HideDelaySeconds = 1;

    // The backdrop is drawn.
    bool IsShown() const;
    void Show();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRootViewChanged();
    static engine::Routine HideAfterDelay(engine::Handle<uikit::Canvas> canvas);

    engine::Handle<uikit::Canvas> _canvas;
    engine::Coroutine _hideRoutine;
    std::shared_ptr<GenericHandler<RootViewChangedEvent>> _handler;
};

} // namespace ruvo::ui
