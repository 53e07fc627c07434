/*
 * Copies an object tree in two passes under an inactive root. CopyTree first creates all objects
 * and components and records each original with its clone in a map; then the settings are copied,
 * with references translated through that map. The root gets its own active flag last, which is
 * when the copies can wake.
 */
#include "platform/engine/Instantiate.h"

#include "platform/engine/World.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace ruvo::engine {

namespace {

struct Copy {
    const Component* Original;
    Component* Clone;
    const TypeInfo* Type;
};

void CopyTree(const GameObject& original, GameObject& clone, const TypeRegistry& registry,
    std::unordered_map<const Object*, Object*>& remap, std::vector<Copy>& copies)
{
    remap[&original] = &clone;
    for (const auto& component : original.Components()) {
        if (component->IsDestroyed())
            continue;
        // Looked up by the component's runtime class, since the list holds base pointers.
        const TypeInfo* type = registry.Find(typeid(*component));
        if (!type || !type->Creator())
            throw ReflectionError(std::string("cannot copy a component of class ") + typeid(*component).name()
                + ": it is not registered as creatable");
        auto& made = static_cast<Component&>(type->Creator()(clone));
        remap[component.get()] = &made;
        copies.push_back({component.get(), &made, type});
    }
    for (const GameObject* child : original.Children()) {
        if (child->IsDestroyed())
            continue;
        // The clone's root is inactive, so this child is not active in the hierarchy whatever its
        // own flag, and components added to it do not wake yet.
        auto& childClone = clone.GetWorld().CreateGameObject(child->Name(), &clone);
        childClone.SetActive(child->ActiveSelf());
        CopyTree(*child, childClone, registry, remap, copies);
    }
}

// Translates one setting value: sequences element by element, at any nesting depth, and object
// references through the map. A reference not in the map, like a plain value, comes back
// unchanged.
Value Remapped(const Value& value, const std::unordered_map<const Object*, Object*>& remap)
{
    if (const Sequence* elements = value.AsSequence()) {
        Sequence copy;
        for (const auto& element : *elements)
            copy.push_back(Remapped(element, remap));
        return Value(std::move(copy));
    }
    if (Object* target = value.AsObject<Object>())
        if (auto found = remap.find(target); found != remap.end())
            return Value(found->second);
    return value;
}

} // namespace

GameObject& Instantiate(const GameObject& original, GameObject* parent, const TypeRegistry& registry)
{
    World& world = original.GetWorld();
    auto& clone = world.CreateGameObject(original.Name(), parent);
    // Built inactive, so that nothing wakes before its settings are in place.
    clone.SetActive(false);
    try {
        std::unordered_map<const Object*, Object*> remap;
        std::vector<Copy> copies;
        CopyTree(original, clone, registry, remap, copies);
        // This has to wait for the whole tree: a component on the root may refer to one on a
        // child, whose clone exists only after CopyTree returns.
        for (const auto& copy : copies) {
            for (const SettingInfo* setting : copy.Type->Settings()) {
                auto* source = dynamic_cast<const Reflectable*>(copy.Original);
                auto* target = dynamic_cast<Reflectable*>(copy.Clone);
                // A component that is not Reflectable is still created, but has no settings
                // copied.
                if (source && target)
                    setting->Set(*target, Remapped(setting->Get(*source), remap));
            }
        }
    } catch (...) {
        // Removes the partly built tree at once, so the parent has no extra child when the caller
        // sees the exception.
        world.DestroyImmediate(&clone);
        throw;
    }
    clone.SetActive(original.ActiveSelf());
    return clone;
}

} // namespace ruvo::engine
