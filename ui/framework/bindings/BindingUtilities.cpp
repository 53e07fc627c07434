/*
 * Runs the helpers that watch, cache and press bindings. The completion checker takes a snapshot
 * of the active property bindings and polls it once per frame from a routine until it is empty or
 * time runs out. The automation turns a path into an object and hands that object to the overload
 * that clicks it; failures there end in a console warning, not an exception.
 */
#include "ui/framework/bindings/BindingUtilities.h"

#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <string>

namespace ruvo::ui {

void BindingsCompleteChecker::StartChecking()
{
    _isReady = false;
    _propertyBindingList.clear();
    for (PropertyBinding* binding : GetComponentsInChildren<PropertyBinding>(false))
        _propertyBindingList.emplace_back(binding);
    StartCoroutine(Check());
}

engine::Routine BindingsCompleteChecker::Check()
{
    int frames = 0;
    while (true) {
        // Tested before the list is thinned out, so when there are bindings to wait for, readiness
        // comes one frame after the last of them is dropped.
        if (_propertyBindingList.empty()) {
            _isReady = true;
            co_return;
        }
        // Goes backwards so that erasing an entry does not shift those still to be visited; with
        // three entries i takes 2, 1, 0.
        for (std::size_t i = _propertyBindingList.size(); i-- > 0;) {
            auto* binding = static_cast<PropertyBinding*>(_propertyBindingList[i].Get());
            // Bindings that are gone or were switched off meanwhile are dropped too, as waiting
            // for them could last forever.
            if (!binding || binding->IsBindingComplete() || !binding->IsActiveAndEnabled())
                _propertyBindingList.erase(_propertyBindingList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        co_await engine::WaitForNextFrame {};
        // Gives up after the 21st wait and leaves _isReady false.
        if (++frames >= 21) {
            engine::Console::LogWarning(
                "There must be a problem with one of the binding since after 20 frames it's still not complete");
            co_return;
        }
    }
}

const std::vector<PropertyBinding*>& BindingsCollector::PropertyBindings()
{
    // An empty optional means not searched yet, so an object without bindings is still searched
    // only once.
    if (!_propertyBindings)
        _propertyBindings = GetComponentsInChildren<PropertyBinding>(true);
    return *_propertyBindings;
}

const std::vector<CommandBinding*>& BindingsCollector::CommandBindings()
{
    if (!_commandBindings)
        _commandBindings = GetComponentsInChildren<CommandBinding>(true);
    return *_commandBindings;
}

void BindingAutomation::Click(std::string_view path)
{
    engine::World* world = engine::World::Current();
    engine::GameObject* object = nullptr;
    if (world) {
        // "Canvas/Panel/OkButton" is split into "Canvas", sought in the world, and
        // "Panel/OkButton", sought below it. Without a slash the whole path is the name.
        const auto slash = path.find('/');
        object = world->Find(path.substr(0, slash));
        if (object && slash != std::string_view::npos)
            object = object->Find(path.substr(slash + 1));
        if (object && !object->ActiveInHierarchy())
            object = nullptr;
    }
    if (!object) {
        engine::Console::LogWarning("Failed to find UI binding to automate: " + std::string(path));
        return;
    }
    Click(object);
}

void BindingAutomation::Click(engine::GameObject* object)
{
    if (!object) {
        engine::Console::LogWarning("BindingAutomation.Click was given no object to click");
        return;
    }
    // The click binding: a command binding that handles clicks.
    for (CommandBinding* binding : object->GetComponents<CommandBinding>())
        if (auto* handler = dynamic_cast<uikit::IPointerClickHandler*>(binding)) {
            uikit::PointerEventData data;
            handler->OnPointerClick(data);
            return;
        }
    engine::Console::LogWarning("Failed to find UI binding to automate: " + object->Name() + " has no click binding");
}

} // namespace ruvo::ui
