#pragma once

// RewardCalendarPopupViewModel: the daily popup of the prize calendar, one full picture for the day (the
// interstitial) with a button that takes the player to the rewards tab to collect the day's prize and one that
// closes it. The prize calendar manager loads its scene, gives it today's calendar entry with SetData and pushes it
// isolated with back allowed; when the popup leaves the stack the manager releases the post-preload queue.
//
// Each enabling with an entry that names a picture shows the blocking spinner until the manager's picture has
// arrived, then shows the content and raises the trigger "PopupEntry" a frame later (the scene's entry animation).
// Main thread.

#include "core/live_events/LiveEventRoutes.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo::ui {

class IndeterminateOperationPopup;

class RewardCalendarPopupViewModel : public ViewModel {
public:
    static constexpr const char* PopupEntryTrigger = "PopupEntry";

    static void Register(engine::TypeRegistry& registry);

    RewardCalendarPopupViewModel();
    ~RewardCalendarPopupViewModel() override;

    // Keeps the data as today's entry when it is one (else none), hides the content and announces every property.
    void SetData(const engine::Value& data) override;

    engine::Value Interstitial() const { return engine::Value::Boxed(_interstitial); }
    std::string InterstitialDeeplink() const;
    bool ShowPopup() const { return _showPopup; }
    const std::shared_ptr<PrizeCalendarDayDto>& CalendarEntry() const { return _entry; }

    // Buttons: to the rewards tab (the Goals page) once the popup is off the stack, or just closed.
    void CollectNow();
    void Dismiss();
    // Pops the top of the navigation stack and then runs the follow-up, only while the popup is active, enabled and
    // not in a transition; otherwise nothing happens and the follow-up does not run.
    void ClosePopup(std::function<void()> postDismissAction = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Initialize();

    std::shared_ptr<PrizeCalendarDayDto> _entry;
    std::shared_ptr<uikit::Sprite> _interstitial;
    bool _showPopup = false;
    std::unique_ptr<IndeterminateOperationPopup> _spinner;
};

} // namespace ruvo::ui
