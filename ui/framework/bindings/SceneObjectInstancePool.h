#pragma once

// Named pools of instances of one template, reused instead of made again. A pool keeps the template and the two
// flags it was created with: with shouldReparent its free instances wait, inactive, under a hidden root object
// named name + "PoolRoot", and a handed-out instance is moved under the caller's parent and activated; with
// shouldRebindProperties the property bindings of an instance are unbound when it comes back and bound again when
// it is handed out. Instances are kept by instance id and handed out in that order (oldest first); one destroyed
// elsewhere is dropped at the next hand-out, so a new copy takes its place. Pools are process-wide by name: the
// first caller's template and flags make the pool, later callers of the name share it. Main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace ruvo::ui {

class ViewModel;

class SceneObjectInstancePool {
public:
    // The pool of that name, created on first use with the template and flags (a pool whose objects went with their
    // world is made again). The template and flags of a later call are ignored.
    static SceneObjectInstancePool& GetPool(
        const std::string& name, engine::GameObject* prefab, bool shouldRebindProperties, bool shouldReparent);
    // A pool of `size` free copies of the template, each with its view model remembered, neither rebinding nor
    // reparenting; a warning and nothing else when the name is taken.
    static void PreInstantiatePool(const std::string& name, engine::GameObject* prefab, int size);
    // The pool of that name, or nullptr.
    static SceneObjectInstancePool* Find(const std::string& name);
    // Forgets every pool (a test's world is gone).
    static void ClearAll();
    // Takes back every handed-out instance (keeping world positions); a reparenting pool then destroys its root with
    // the instances parked under it. The name is forgotten; nothing happens for a name without a pool. A pool that
    // does not reparent destroys nothing: its instances stay where their users put them.
    static void RemovePool(const std::string& name);

    struct Lease {
        engine::GameObject* Instance = nullptr;
        ViewModel* CachedViewModel = nullptr; // the view model remembered for the instance when it was made
    };
    // A free instance, or a new copy of the template (nullptr without a template); the copy remembers no view model.
    // With shouldReparent it goes under parent (at siblingIndex when 0 or more) and is activated.
    engine::GameObject* Get(engine::GameObject* parent, int siblingIndex);
    // The same, a new copy remembering its view model; an instance first made by Get has none.
    Lease GetWithCachedViewModel(engine::GameObject* parent, int siblingIndex);
    // Gives an instance back: with shouldReparent it is parked, inactive, under the root (keeping its world position
    // when worldPositionStays, else its local one). One the pool does not know is unbound and parked the same, and
    // nothing else.
    void Return(engine::GameObject& instance, bool worldPositionStays);
    // Forgets the instance without touching it.
    void Remove(const engine::GameObject& instance);

    std::size_t FreeCount() const;
    std::size_t Count() const { return _instances.size(); }

private:
    struct PoolInstanceData {
        engine::Handle<engine::GameObject> InstanceObj;
        engine::Handle<engine::Component> InstanceViewModel;
        bool IsInUse = false;
    };
    static std::unique_ptr<SceneObjectInstancePool> Make(
        const std::string& name, engine::GameObject* prefab, bool shouldRebindProperties, bool shouldReparent);
    PoolInstanceData& Clone(bool cacheViewModel);
    Lease HandOut(engine::GameObject* parent, int siblingIndex, bool cacheViewModel);

    std::string _name;
    engine::Handle<engine::GameObject> _prefab;
    bool _shouldRebindProperties = false;
    bool _shouldReparent = false;
    engine::Handle<engine::GameObject> _poolParent;
    std::map<std::int64_t, PoolInstanceData> _instances;
};

} // namespace ruvo::ui
