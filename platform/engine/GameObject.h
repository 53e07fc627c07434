#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ruvo::engine {

// A scene object: a node of the parent/child tree of a scene, carrying components. Created by
// World::CreateGameObject and owned by the world; destroyed with World::Destroy (children go with their parent).
// An object is active in the hierarchy when it and all its ancestors are active; only then do its components
// receive callbacks and run routines. Main thread only.
//
// Component look-ups match by C++ type (a base class or interface finds every component derived from it), skip
// destroyed components, and walk the tree depth first in child order, the object itself first. Without
// includeInactive, the ...InChildren and ...InParent forms skip objects that are not active in the hierarchy.
class GameObject final : public Object {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    World& GetWorld() const { return *_world; }
    Scene GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Makes this a child of parent (the last child), or a root of its scene for nullptr. Throws std::logic_error
    // for a parent in another world, a destroyed one, or one below this object.
    void SetParent(GameObject* parent);
    GameObject& Root();
    bool IsChildOf(const GameObject& ancestor) const; // true for the object itself too
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* GetChild(std::size_t index) const { return _children.at(index); }
    const std::vector<GameObject*>& Children() const { return _children; }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }
    // A descendant by its path of names below this object ("Panel/Button"); nullptr when there is none.
    GameObject* Find(std::string_view path) const;

    // Constructs the component, puts it on this object and, when the object is active in the hierarchy, runs its
    // Awake and OnEnable before returning. Throws std::logic_error on a destroyed object.
    template<class T, class... Args> T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *component;
        AttachComponent(std::move(component));
        return added;
    }

    template<class T> T* GetComponent() const
    {
        for (const auto& component : _components)
            if (T* match = Match<T>(component.get()))
                return match;
        return nullptr;
    }
    template<class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    template<class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectBelow(found, includeInactive, true);
        return found.empty() ? nullptr : found.front();
    }
    template<class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectBelow(found, includeInactive, false);
        return found;
    }
    template<class T> T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const GameObject* object = this; object; object = object->_parent)
            if (includeInactive || object->_activeInHierarchy)
                if (T* match = object->GetComponent<T>())
                    return match;
        return nullptr;
    }
    template<class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const
    {
        std::vector<T*> found;
        for (const GameObject* object = this; object; object = object->_parent)
            if (includeInactive || object->_activeInHierarchy)
                object->CollectOwn(found);
        return found;
    }
    // Every live component, in the order they were added.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    struct PassKey { };

public:
    GameObject(PassKey, World& world, std::string name)
        : _world(&world)
        , _name(std::move(name))
    { }

private:
    template<class T> static T* Match(Component* component)
    {
        if (!component || component->IsDestroyed())
            return nullptr;
        return dynamic_cast<T*>(component);
    }
    template<class T> void CollectOwn(std::vector<T*>& found) const
    {
        for (const auto& component : _components)
            if (T* match = Match<T>(component.get()))
                found.push_back(match);
    }
    template<class T> bool CollectBelow(std::vector<T*>& found, bool includeInactive, bool firstOnly) const
    {
        if (!includeInactive && !_activeInHierarchy)
            return false;
        CollectOwn(found);
        if (firstOnly && !found.empty())
            return true;
        for (const GameObject* child : _children)
            if (child->CollectBelow(found, includeInactive, firstOnly))
                return true;
        return false;
    }
    void AttachComponent(std::shared_ptr<Component> component);

    World* _world;
    std::string _name;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::shared_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _finalized = false;
    int _sceneId = 0; // meaningful for roots; a child is in its root's scene
};

template<class T> T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}
template<class T> std::vector<T*> Component::GetComponents() const
{
    return _gameObject->GetComponents<T>();
}
template<class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template<class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template<class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template<class T> std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const
{
    return _gameObject->GetComponentsInParent<T>(includeInactive);
}

} // namespace ruvo::engine
