#pragma once

// On the menu panel's score-tips section: HighlightScoreTipsEvent lifts the section above the dimmed screen (its
// canvas overrides the sorting with the scene's layer and order) and stops it taking taps; HighlightScoreTipsOffEvent
// puts it back (layer "Default", order 0, taps, no override). The toolkit has no separate pointer raycaster: the
// section's canvas group stops and restores its taps. GameboardIntroOverlay's one control sends
// "DismissGameboardIntroOverlay" up the hierarchy for the classic screen to hide the overlay. Main thread.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::ui {

struct HighlightScoreTipsEvent;
struct HighlightScoreTipsOffEvent;

class GameboardScoreTipsMenuHighlight final : public engine::Component, public engine::Reflectable {
public:
    static constexpr const char* DefaultLayerName = "Default";
    static constexpr int DefaultSortingOrder = 0;

    static void Register(engine::TypeRegistry& registry);

    std::string _sortingLayerName = DefaultLayerName;
    int _sortingOrder = 0;

    void HighlightScoreTipsSection();
    void TurnOffHighlight();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<uikit::Canvas> _canvas;
    engine::Handle<uikit::CanvasGroup> _raycaster;
    std::shared_ptr<GenericHandler<HighlightScoreTipsEvent>> _on;
    std::shared_ptr<GenericHandler<HighlightScoreTipsOffEvent>> _off;
};

class GameboardIntroOverlay final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void DismissOverlay();
};

} // namespace ruvo::ui
