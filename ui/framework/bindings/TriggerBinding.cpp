/*
 * Decides whether a raised trigger is dropped, handled at once or handled after a delay, and
 * leaves the reaction itself to the subclass.
 */
#include "ui/framework/bindings/TriggerBinding.h"

#include "platform/engine/GameObject.h"

namespace ruvo::ui {

void TriggerBinding::Fire(const engine::Value& data)
{
    const bool active = GetGameObject().ActiveInHierarchy();
    if (!active && onlyFireWhenActiveInHierarchy)
        return;
    // The wait is used only on an active object. An inactive one that may still fire reacts at
    // once, whatever its delay.
    if (delaySeconds > 0 && active) {
        StartCoroutine(DelayedFire(data));
        return;
    }
    OnTriggerRaised(data);
}

// The data is taken by value because the coroutine outlives the call to Fire, and a reference
// could be dangling after the wait.
engine::Routine TriggerBinding::DelayedFire(engine::Value data)
{
    co_await engine::WaitForSeconds {delaySeconds};
    OnTriggerRaised(data);
}

void TriggerBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<TriggerBinding, engine::Reflectable>("TriggerBinding")
        .Setting("bindingTag", &TriggerBinding::bindingTag)
        .Setting("delaySeconds", &TriggerBinding::delaySeconds)
        .Setting("onlyFireWhenActiveInHierarchy", &TriggerBinding::onlyFireWhenActiveInHierarchy);
}

} // namespace ruvo::ui
