#pragma once

// The small view models around the root screen: NotLoggedInCurtainViewModel covers its scene until a user is logged
// in and then goes for good; BackgroundViewModel fades the animated background in and out as the sunburst behind
// the screens shows or hides (SunburstVisibilityEvent); PagePipViewModel is one page-indicator pip, tinted and given
// its sprite by whether its page is the active one; MenuOverlayViewModel is the side menu of the portrait tablet
// layout, which shows a menu's content beside the button that opened it. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/SunburstConcealer.h"

#include <memory>

namespace ruvo::ui {

class NotLoggedInCurtainViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;

private:
    engine::Routine DestroyOnceLoggedIn();
};

class BackgroundViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GenericHandler<SunburstVisibilityEvent>> _sunburstHandler;
};

class PagePipViewModel final : public ViewModel {
public:
    struct PagePip {
        enum class PipType { Active = 0, Deactive = 1 };
        PipType pipType = PipType::Deactive;
        int pageNumber = 0;
    };

    // Settings (scene data).
    std::shared_ptr<uikit::Sprite> _activePipSprite;
    std::shared_ptr<uikit::Sprite> _deactivePipSprite;
    engine::Color _activePipColour {1, 1, 1, 1};
    engine::Color _deactivePipColour {1, 1, 1, 0.4f};
    engine::Handle<uikit::Image> _image;

    static void Register(engine::TypeRegistry& registry);

    // Keeps a PagePip and shows it; other data is ignored.
    void SetData(const engine::Value& data) override;
    std::shared_ptr<uikit::Sprite> PipSprite() const { return _pipSprite; }
    const PagePip& Pip() const { return _pagePip; }

private:
    std::shared_ptr<uikit::Sprite> _pipSprite;
    PagePip _pagePip;
};

class MenuOverlayViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Makes content the only view on the navigation stack (true when it was not already the current view), moves
    // the overlay across to the anchor and shows the overlay when it is neither showing nor on its way.
    bool PresentContent(ViewModel* content, uikit::RectTransform* anchor);
};

} // namespace ruvo::ui
