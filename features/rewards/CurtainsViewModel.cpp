/*
 * Drives the curtain screen by clips and events. Show stores the callbacks and pushes the screen,
 * the end of the segue plays the move-in clip, and the remove event plays the move-out clip. The
 * end of a clip is learned from AnimationEndedEvent by its name, which selects the callback to
 * run.
 */
#include "features/rewards/CurtainsViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/rewards/RewardFlowEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/widgets/AnimationEvents.h"

namespace ruvo::ui {

void CurtainsViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<CurtainsViewModel, ViewModel>("CurtainsViewModel").Creatable();
}

void CurtainsViewModel::Start()
{
    ViewModel::Start();
    // A second Start must not register the handlers again, or each event would be handled twice.
    if (_animationEndedHandler)
        return;
    _animationEndedHandler = DomainEvents::RegisterDomainEventHandler<AnimationEndedEvent>(
        std::function<void(const AnimationEndedEvent&)>([this](const AnimationEndedEvent& ended) {
            if (ended.AnimationName == "CurtainsFullyOn" && _onCurtainsOn)
                _onCurtainsOn();
            else if (ended.AnimationName == "CurtainsFullyOff" && _onCurtainsOff)
                _onCurtainsOff();
        }));
    _removeHandler = DomainEvents::RegisterDomainEventHandler<CurtainsRemoveEvent>(
        std::function<void(const CurtainsRemoveEvent&)>([this](const CurtainsRemoveEvent&) { Play(MoveOutClip); }));
}

void CurtainsViewModel::OnDestroy()
{
    // Both handlers capture this, so they are unregistered before the object goes.
    if (_animationEndedHandler)
        DomainEvents::UnregisterDomainEventHandler<AnimationEndedEvent>(*_animationEndedHandler);
    if (_removeHandler)
        DomainEvents::UnregisterDomainEventHandler<CurtainsRemoveEvent>(*_removeHandler);
    _animationEndedHandler.reset();
    _removeHandler.reset();
    ViewModel::OnDestroy();
}

void CurtainsViewModel::Show(std::function<void()> onCurtainsOn, std::function<void()> onCurtainsOff)
{
    // Stored before the push, so the callbacks are in place before the move-in clip can report.
    _onCurtainsOn = std::move(onCurtainsOn);
    _onCurtainsOff = std::move(onCurtainsOff);
    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
        stack->Push(this, true, true);
}

void CurtainsViewModel::HandleSegueInComplete()
{
    ViewModel::HandleSegueInComplete();
    Play(MoveInClip);
}

void CurtainsViewModel::Play(const char* clip)
{
    if (auto* animation = GetGameObject().GetComponent<engine::Animation>()) {
        // Stopping first lets a remove event during the move-in cut that clip short.
        animation->Stop();
        animation->Play(clip);
    }
}

} // namespace ruvo::ui
