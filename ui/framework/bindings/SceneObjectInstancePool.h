#pragma once

// Named pools of instances of one template, reused instead of made again. A pool keeps the template and the two
// flags it was created with: with shouldReparent its free instances wait, inactive, under a hidden root object
// named name + "PoolRoot"; with shouldRebindProperties the property bindings of an instance are unbound when it
// comes back and bound again when it is handed out. Pools are process-wide by name; main thread only.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::ui {

class ViewModel;

class SceneObjectInstancePool {
public:
    // The pool of that name, created on first use with the template and flags (a pool whose objects went with their
    // world is made again).
    static SceneObjectInstancePool& GetPool(
        const std::string& name, engine::GameObject* prefab, bool shouldRebindProperties, bool shouldReparent);
    // Forgets every pool (a test's world is gone).
    static void ClearAll();
    // Destroys the pool's instances (handed out or free) and its root, and forgets it; nothing without that pool.
    static void RemovePool(const std::string& name);

    struct Lease {
        engine::GameObject* Instance = nullptr;
        ViewModel* CachedViewModel = nullptr; // the view model remembered for the instance when it was made
    };
    // A free instance, or a new copy of the template (nullptr without a template). With shouldReparent it goes
    // under parent (at siblingIndex when 0 or more) and is activated.
    Lease GetWithCachedViewModel(engine::GameObject* parent, int siblingIndex);
    void Return(engine::GameObject& instance, bool worldPositionStays);

    std::size_t FreeCount() const;

private:
    struct Entry {
        engine::Handle<engine::GameObject> Instance;
        engine::Handle<engine::Component> ViewModel;
        bool Free = false;
    };
    std::string _name;
    engine::Handle<engine::GameObject> _prefab;
    bool _shouldRebindProperties = false;
    bool _shouldReparent = false;
    engine::Handle<engine::GameObject> _root;
    std::vector<Entry> _entries;
};

} // namespace ruvo::ui
