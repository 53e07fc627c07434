#pragma once

// ItemRewardedViewModel: the full-screen popup that presents one rewarded item through the end-of-game reward cell
// below it, in a theme (the cosmetic unlocked screens derive from it). Closing it takes it off the stack and raises
// RewardFlowPopupClosedEvent, which moves the card-and-cosmetic flow on; OnDismiss is raised whatever happens. Main
// thread.

#include "core/economy/ICommodityReward.h"
#include "features/rewards/ItemRewardedTheme.h"
#include "platform/engine/CallbackList.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

class EOGRewardViewModelVeo;

class ItemRewardedViewModel : public ViewModel {
public:
    using Theme = ItemRewardedTheme;

    static void Register(engine::TypeRegistry& registry);

    ItemRewardedViewModel();

    // Raised on every close; holds one do-nothing handler, so raising it never finds it empty.
    engine::CallbackList<> OnDismiss;

    // Theme, header and tier name; then the reward goes to the reward cell among the children (when there is one).
    void Init(std::shared_ptr<ICommodityReward> reward, Theme theme, std::shared_ptr<uikit::Sprite> dmsHeader,
        std::string dmsTierName);
    void Init(Theme theme, std::shared_ptr<uikit::Sprite> dmsHeader, std::string dmsTierName);
    void CloseScreen() { CloseScreen(nullptr); }
    virtual void CloseScreen(std::function<void()> onRewardClaimed);

    std::string ItemName() const;
    bool IsGacha() const { return _theme == Theme::Gacha; }
    bool IsDMS() const { return _theme == Theme::CompletedDMSTower || _theme == Theme::CompletedDMSTier; }
    bool IsDMSComplete() const { return _theme == Theme::CompletedDMSTower; }
    bool IsTreeClimb() const { return _theme == Theme::TreeClimb; }
    Theme CurrentTheme() const { return _theme; }
    engine::Value DMSHeader() const { return engine::Value::Boxed(_dmsHeader); }
    const std::string& DMSTierName() const { return _dmsTierName; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Run when the popup is disabled; derived screens extend it.
    virtual void OnPopupDisabled();

    bool _useTransitions = true;

private:
    EOGRewardViewModelVeo* _rewardVM = nullptr;
    Theme _theme = Theme::Default;
    std::shared_ptr<uikit::Sprite> _dmsHeader;
    std::string _dmsTierName;
};

} // namespace ruvo::ui
