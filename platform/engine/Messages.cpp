/*
 * Delivers a message by looking up the method in the type registry for each component. Deliver
 * handles one object; SendMessageUpwards repeats it along the parents and DeliverBelow through the
 * subtree, adding up the calls. Since receivers may change the scene, the walks hold weak
 * references and test them again before use.
 */
#include "platform/engine/Messages.h"

#include <memory>
#include <vector>

namespace ruvo::engine {

namespace {

std::size_t Deliver(GameObject& object, std::string_view method, const Value& argument, const TypeRegistry& registry)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return 0;
    std::size_t calls = 0;
    // A receiver may add or remove components; the list is taken first and each is checked before its call.
    std::vector<std::weak_ptr<Object>> components;
    for (const auto& component : object.Components())
        components.push_back(component);
    const Value one[] = {argument};
    for (const auto& weak : components) {
        // The lock also keeps the component alive during Invoke, even if the receiver removes
        // itself.
        auto locked = weak.lock();
        auto* component = static_cast<Component*>(locked.get());
        if (!component || component->IsDestroyed() || !component->IsActiveAndEnabled())
            continue;
        auto* receiver = dynamic_cast<Reflectable*>(component);
        const TypeInfo* type = receiver ? registry.Find(typeid(*receiver)) : nullptr;
        if (!type)
            continue;
        std::span<const Value> arguments(one);
        // An overload taking the argument wins; only when there is none is one without parameters
        // tried. A default argument is still passed as one value in the first attempt.
        const MethodInfo* target = type->TryResolveMethod(method, arguments);
        if (!target) {
            arguments = {};
            target = type->TryResolveMethod(method, arguments);
        }
        if (!target)
            continue;
        // An exception from the receiver ends the whole delivery, so later components are not
        // called.
        target->Invoke(*receiver, arguments);
        ++calls;
    }
    return calls;
}

std::size_t DeliverBelow(
    GameObject& object, std::string_view method, const Value& argument, const TypeRegistry& registry)
{
    // Ends the whole branch, since nothing below an inactive object is active in the hierarchy.
    if (!object.ActiveInHierarchy())
        return 0;
    // The object's own receivers run before its children are listed, so children they add are
    // reached too.
    std::size_t calls = Deliver(object, method, argument, registry);
    // Children are taken first: a receiver may change the tree.
    std::vector<Handle<GameObject>> children(object.Children().begin(), object.Children().end());
    for (const auto& child : children)
        if (GameObject* live = child.Get())
            calls += DeliverBelow(*live, method, argument, registry);
    return calls;
}

} // namespace

std::size_t SendMessage(
    GameObject& object, std::string_view method, const Value& argument, const TypeRegistry& registry)
{
    return Deliver(object, method, argument, registry);
}

std::size_t SendMessageUpwards(
    GameObject& object, std::string_view method, const Value& argument, const TypeRegistry& registry)
{
    std::size_t calls = 0;
    Handle<GameObject> current(&object);
    // Ends past the root, or as soon as a receiver destroys the current object.
    while (GameObject* live = current.Get()) {
        calls += Deliver(*live, method, argument, registry);
        // The parent is read after delivery, so if a receiver moves the object, the walk goes on
        // through its new ancestors.
        current = live->Parent();
    }
    return calls;
}

std::size_t BroadcastMessage(
    GameObject& object, std::string_view method, const Value& argument, const TypeRegistry& registry)
{
    return DeliverBelow(object, method, argument, registry);
}

} // namespace ruvo::engine
