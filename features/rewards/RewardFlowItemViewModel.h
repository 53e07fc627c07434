#pragma once

// RewardFlowItemViewModel: the item on the reward reveal screen. It hears which item the reveal shows next and plays
// its entry ("Enter", or "EnterVanity" for a cosmetic), and its exit ("Exit") when a tap was accepted; the clips behind
// those triggers report "CanClickNext", the burst and sound cues and "EndRewardItemFadeOut" through the animation
// event relay. A cosmetic die or frame shows its catalogue name in place of the quantity. Main thread.

#include "features/rewards/RewardFlowItemData.h"
#include "platform/engine/Value.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo::ui {

struct ShowRewardItemEvent;
struct ShowNextRewardItemEvent;

class RewardFlowItemViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Keeps the data when it is a RewardFlowItemData (boxed shared pointer), otherwise none; announces everything.
    void SetData(const engine::Value& data) override;

    engine::Value RewardImage() const
    {
        return engine::Value::Boxed(_rewardData ? _rewardData->RewardSprite : nullptr);
    }
    std::string QuantityOrVanityName() const;
    bool HideContents() const { return _hideContents; }
    void SetHideContents(bool hide);
    bool HideQuantity() const;
    const RewardFlowItemData* Data() const { return _rewardData.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleShow(const ShowRewardItemEvent& show);

    RewardFlowItemData::Ptr _rewardData;
    bool _hideContents = false;
    std::shared_ptr<GenericHandler<ShowRewardItemEvent>> _showHandler;
    std::shared_ptr<GenericHandler<ShowNextRewardItemEvent>> _nextHandler;
};

// Turns a clip's event (the message "OnAnimationEvent" with the event's name) into an AnimationEndedEvent of the
// animated object, which the reward screens wait for by name.
class RewardAnimationEventRelay final : public engine::Component, public engine::Reflectable {
public:
    static void Register(engine::TypeRegistry& registry);
    void OnAnimationEvent(const std::string& animationName);
};

} // namespace ruvo::ui
