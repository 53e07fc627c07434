#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo::engine {

class GameObject;
class World;

// Base of every behaviour on a scene object. Subclasses override the lifecycle callbacks they need; the world
// calls them on the main thread in this order (see World for the frame phases):
//   Awake       once, when the component first is on an object that is active in the hierarchy (at once when added
//               to an active object: AddComponent returns after Awake and OnEnable have run)
//   OnEnable    each time it becomes active and enabled
//   Start       once, in the start phase of the first frame after it was first enabled, before its first Update
//   Update, LateUpdate   every frame while active and enabled (after Start)
//   OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit   while active and enabled
//   OnDisable   each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy   once, in the destroy phase after Destroy, when it had awoken
// Two notices about the tree come whenever it changes, to every live component of the object concerned, also before
// Awake and on inactive objects (what they are for, cached placement, must follow the tree at all times):
//   OnTransformParentChanged     the object got another parent (or became a root)
//   OnTransformChildrenChanged   a child was added to the object, left it (moved away or destroyed) or moved among
//                                its siblings
// A callback that throws is logged with its component and object and does not stop the other components.
// Components are made by GameObject::AddComponent, which constructs them completely before any callback runs, so
// overridden callbacks always run (do the wiring in Awake, not in the constructor: the component is not on its
// object yet while it is constructed).
//
// Routines started with StartCoroutine belong to the component: they stop when its object becomes inactive in the
// hierarchy or when the component is destroyed (disabling the component alone leaves them running).
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    World& GetWorld() const;
    const std::string& Name() const; // the object's name

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableDelivered; }

    template<class T> T* GetComponent() const;
    template<class T> std::vector<T*> GetComponents() const;
    template<class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template<class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template<class T> T* GetComponentInParent(bool includeInactive = false) const;
    template<class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Starts the routine on this component; its first step runs before this returns. On an inactive or destroyed
    // object nothing runs, an error is logged and the returned handle is not running.
    Coroutine StartCoroutine(Routine routine);
    // Stops a routine started on this component (others are left alone).
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

protected:
    Component() = default;

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void OnApplicationFocus(bool /*focused*/) { }
    virtual void OnApplicationQuit() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnTransformParentChanged() { }
    virtual void OnTransformChildrenChanged() { }

private:
    friend class World;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _enableDelivered = false;
    bool _started = false;
    bool _startQueued = false;
    bool _finalized = false;
    std::vector<std::weak_ptr<detail::RoutineState>> _routines;
    std::size_t _routinesSweepAt = 16;
};

} // namespace ruvo::engine

// The templates above forward to GameObject, which needs Component complete; GameObject.h defines them.
#include "platform/engine/GameObject.h"
