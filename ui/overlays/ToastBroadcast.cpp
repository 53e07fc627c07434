/*
 * Runs the banner's animation sequence for one piece of data. SetData stores the data, refreshes
 * the bound properties and triggers the in animation; after that each reported animation end
 * selects the next trigger, until the out animation calls the completion callback. The view model
 * listens for these ends only while it is enabled.
 */
#include "ui/overlays/ToastBroadcast.h"

#include "services/core/DomainEvents.h"
#include "ui/framework/viewmodel/Bindings.h"

namespace ruvo::ui {

void ToastBroadcastViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<ToastBroadcastViewModel, ViewModel>("ToastBroadcastViewModel")
        .Creatable()
        .Setting("_doober", &ToastBroadcastViewModel::_doober)
        .Property("MainText", &ToastBroadcastViewModel::MainText)
        .Property("RankText", &ToastBroadcastViewModel::RankText)
        .Property("MilestoneScore", &ToastBroadcastViewModel::MilestoneScore)
        .Property("ShouldShowEmblem", &ToastBroadcastViewModel::ShouldShowEmblem)
        .Property("MilestoneSprite", &ToastBroadcastViewModel::MilestoneSprite)
        .Property("EmblemVMData", &ToastBroadcastViewModel::EmblemVMData)
        .Method("SetData", &ToastBroadcastViewModel::SetData)
        .MarkMember(
            "SetData", engine::Value::Boxed(SupportedDataTypes {{typeid(std::shared_ptr<ToastBroadcastData>)}}));
}

// Data of another type clears _data. The properties are raised even then, so the bound fields go
// empty, but no animation starts. An empty target leaves the reward icon's previous target id in
// place.
void ToastBroadcastViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* held = data.TryGet<std::shared_ptr<ToastBroadcastData>>();
    _data = held ? *held : nullptr;
    if (auto* doober = _doober.Get(); doober && _data && !_data->DooberTarget.empty())
        doober->SetDooberTargetId(_data->DooberTarget);
    RaiseAllPropertiesChanged();
    StartAnimation();
}

void ToastBroadcastViewModel::StartAnimation()
{
    if (_data)
        RaiseTrigger("ToastBroadcastInTrigger");
}

void ToastBroadcastViewModel::OnEnable()
{
    ViewModel::OnEnable();
    _animationMessageEventHandler = DomainEvents::RegisterDomainEventHandler<AnimationEndedEvent>(
        [this](const AnimationEndedEvent& ended) { HandleAnimationEnded(ended); });
}

void ToastBroadcastViewModel::OnDisable()
{
    ViewModel::OnDisable();
    if (_animationMessageEventHandler)
        DomainEvents::UnregisterDomainEventHandler<AnimationEndedEvent>(*_animationMessageEventHandler);
    _animationMessageEventHandler.reset();
}

// In leads to the reward flight or straight to out, the flight leads to out, and out finishes.
// Other animation names are ignored, as relayed events need not belong to this banner.
void ToastBroadcastViewModel::HandleAnimationEnded(const AnimationEndedEvent& ended)
{
    if (!_data)
        return;
    if (ended.AnimationName == InAnimation) {
        RaiseTrigger(_data->AnimateDoober ? "ToastBroadcastDooberTrigger" : "ToastBroadcastOutTrigger");
    } else if (ended.AnimationName == DooberAnimation) {
        RaiseTrigger("ToastBroadcastOutTrigger");
    } else if (ended.AnimationName == OutAnimation) {
        // The resets come before the callback: a callback that passes the next data to SetData
        // raises its in trigger after them, so they cannot undo it.
        RaiseTrigger("ResetToastBroadcastInTrigger");
        RaiseTrigger("ResetToastBroadcastOutTrigger");
        RaiseTrigger("ResetToastBroadcastDooberTrigger");
        if (_data->OnAnimCompleted)
            _data->OnAnimCompleted();
    }
}

} // namespace ruvo::ui
