#pragma once

// The cycling popup: a slide show in a popup (picture from a URL, title, description per slide), paged with previous
// and next controls or by swiping; the last slide may carry a deep link that its final button opens. Requested with
// a PopupEvent of type Cycling and a CyclingPopupDto; the popup's scene provides the marquee that lays the slides
// out. Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/popups/PopupPayloads.h"
#include "ui/widgets/Marquee.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

struct CyclingPopupItemModel {
    std::string Title;
    std::string Description;
    std::string ImageUrl;
    std::optional<std::string> ActionUrl; // the slide's deep link
    bool IsSkippable = false;
};

struct CyclingPopupDto : PopupDtoBase {
    std::vector<std::shared_ptr<CyclingPopupItemModel>> ItemList;
    std::int32_t DefaultSlide = 0; // zero-based
    bool IsSkippable = false;
    // Carried, not used: the popup's button text is its own.
    std::string PrevBtnText;
    std::string NextBtnText;
    std::string FinishBtnText;
    std::function<void(int currentStep, bool wasSkipped)> OnDismissWithParameters;
    std::function<void()> OnSegueOut; // after the popup's transition out
    std::function<void()> OnFailShow; // the popup manager refused the request
};

class CyclingPopupViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // The marquee of the popup's scene.
    engine::Handle<Marquee> _marquee;

    bool IsSkippable() const { return _isSkippable; }
    void SetIsSkippable(bool skippable);
    bool ShowArrows() const { return _showArrows; }
    void SetShowArrows(bool show);
    bool IsFirstSlide() const { return _currentSlide == 1; }
    bool IsFinalSlide() const { return _hasList && _currentSlide == static_cast<int>(_itemList.size()); }
    bool HasDeepLink() const { return _deepLink.has_value(); }
    std::string NextButtonText() const;
    engine::Value SlidingPages() const;
    int CurrentSlide() const { return _currentSlide; }

    std::function<void(int, bool)> OnDismiss;
    std::function<void()> OnDefaultDismiss;
    std::function<void()> OnSegueOut;

    void SetItemList(const std::vector<std::shared_ptr<CyclingPopupItemModel>>* itemList, int defaultSlide);
    void PreviousSlide();
    void NextSlide();
    void Continue();
    void Dismiss();
    void DismissWithOptions(bool reachedLastSlide);

    void OnWillTransitionIn() override;
    void HandleSegueComplete() override;
    void HandleSegueOutComplete() override;

protected:
    // Registers the back-key handler.
    virtual void OnCreated();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFocusChanged(int index);
    void RaiseCycleProperties();
    void OnBackKey();
    static engine::Routine FocusDefaultSlide(engine::Handle<engine::Component> self);

    std::vector<std::shared_ptr<CyclingPopupItemModel>> _itemList;
    bool _hasList = false;
    int _defaultSlide = 0;
    int _currentSlide = 0; // one-based; 0 without focus
    std::optional<std::string> _deepLink;
    bool _showArrows = true;
    bool _canDismiss = false;
    bool _isSkippable = true;
    std::uint64_t _focusToken = 0;
    std::shared_ptr<GenericHandler<HardwareBackEvent>> _backKey;
};

class CyclingPopupItemViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    std::string Title() const { return _model ? _model->Title : std::string(); }
    std::string Description() const { return _model ? _model->Description : std::string(); }
    bool IsSkippable() const { return _model && _model->IsSkippable; }
    std::shared_ptr<uikit::Sprite> SlideImage() const { return _sprite; }
    engine::Value SlideImageValue() const { return engine::Value::Boxed(_sprite); }

    void SetData(const engine::Value& data) override;
    void HandleParentSegueComplete() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CyclingPopupItemModel> _model;
    std::shared_ptr<uikit::Sprite> _sprite;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
