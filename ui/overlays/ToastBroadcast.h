#pragma once

// The toast broadcast banner: an animated banner that plays an in, an optional reward-flight and an out animation
// for one ToastBroadcastData and then calls back. The clips report their ends through the animation-event relay
// (AnimationEndedEvent) under the names below; the names alone drive the sequence. Main thread only.

#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/overlays/SimpleDoober.h"
#include "ui/widgets/AnimationEvents.h"
#include "ui/widgets/EmblemViewData.h"

#include <functional>
#include <memory>
#include <string>

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::ui {

struct ToastBroadcastData {
    std::function<void()> OnAnimCompleted;
    bool ShowEmblem = false;
    bool AnimateDoober = false;
    std::string MainText;
    std::string RankText;
    std::string MilestoneScore;
    std::string DooberTarget;
    std::shared_ptr<uikit::Sprite> MilestoneSprite;
    std::shared_ptr<EmblemViewData> EmblemVMData;
};

class ToastBroadcastViewModel : public ViewModel {
public:
    static constexpr const char* InAnimation = "ToastBroadcastIn";
    static constexpr const char* DooberAnimation = "ToastBroadcastDoober";
    static constexpr const char* OutAnimation = "ToastBroadcastOut";

    static void Register(engine::TypeRegistry& registry);

    // The reward icon (scene data).
    engine::Handle<SimpleDoober> _doober;

    std::string MainText() const { return _data ? _data->MainText : std::string(); }
    std::string RankText() const { return _data ? _data->RankText : std::string(); }
    std::string MilestoneScore() const { return _data ? _data->MilestoneScore : std::string(); }
    bool ShouldShowEmblem() const { return _data && _data->ShowEmblem; }
    engine::Value MilestoneSprite() const
    {
        return _data ? engine::Value::Boxed(_data->MilestoneSprite) : engine::Value();
    }
    engine::Value EmblemVMData() const { return _data ? engine::Value::Boxed(_data->EmblemVMData) : engine::Value(); }

    // Takes a boxed ToastBroadcastData (anything else holds no data) and starts the banner.
    void SetData(const engine::Value& data) override;
    void StartAnimation();
    void HandleAnimationEnded(const AnimationEndedEvent& ended);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<ToastBroadcastData> _data;
    std::shared_ptr<GenericHandler<AnimationEndedEvent>> _animationMessageEventHandler;
};

} // namespace ruvo::ui
