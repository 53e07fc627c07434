/*
 * Runs a tree of game objects, their components, routines and scenes through frames. Step fixes
 * the order of the phases, and Run repeats it with a pause between frames. Changes of active or
 * enabled state end in Reconcile, which compares the wanted state with what the component was last
 * told and delivers the missing callbacks. Destruction has three stages: Destroy marks, finalizing
 * runs OnDisable and OnDestroy, and Compact releases the memory at the end of the frame. Because
 * callbacks can change almost anything, loops here work on copies, indexes or handles.
 */
#include "platform/engine/World.h"

#include "platform/engine/Console.h"

#include <algorithm>
#include <cxxabi.h>
#include <iterator>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace ruvo::engine {

namespace {

// Live worlds, oldest first; the newest is the current one unless a world is running on this thread.
std::vector<World*> g_worlds;
// Set and restored by RunningWorld, so that a world stepped from inside another one's callback
// gives way to the outer world afterwards.
thread_local World* t_running = nullptr;

// Readable class name for log messages. The demangler's buffer comes from malloc and must be
// freed; on failure the raw name is used, and freeing a null pointer does nothing.
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Rethrowing is how the content of an exception_ptr is reached. The pointer must not be null.
std::string ExceptionText(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::shared_ptr<Preferences> DefaultPreferences(const ApplicationFacts& facts)
{
    if (facts.PersistentDataPath.empty())
        return Preferences::InMemory();
    return Preferences::OpenFile(facts.PersistentDataPath / "Preferences-v1.json");
}

} // namespace

// --- phase hooks

struct PhaseHook::Table {
    // An entry whose Hook is null is disconnected. It keeps its place until RunHooks sweeps the
    // list, so the indexes of a running pass stay valid.
    struct Entry {
        std::uint64_t Id;
        FramePhase Phase;
        // Shared, so that a pass holds the hook it runs (one may disconnect itself) without copying it.
        std::shared_ptr<const std::function<void()>> Hook;
    };
    std::vector<Entry> Entries;
    // Starts at 1 because 0 stands for a PhaseHook that holds no connection.
    std::uint64_t NextId = 1;
};

// The source is left with id 0 and no table, so its destructor disconnects nothing.
PhaseHook::PhaseHook(PhaseHook&& other) noexcept
    : _table(std::move(other._table))
    , _id(std::exchange(other._id, 0))
{ }

PhaseHook& PhaseHook::operator=(PhaseHook&& other) noexcept
{
    // Without this check, assigning a hook to itself would disconnect it.
    if (this != &other) {
        Disconnect();
        _table = std::move(other._table);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

PhaseHook::~PhaseHook()
{
    Disconnect();
}

void PhaseHook::Disconnect()
{
    // The table is held weakly: once the world is gone there is nothing to disconnect. Repeated
    // calls are harmless, as the first one clears the link.
    if (auto table = _table.lock()) {
        for (auto& entry : table->Entries)
            if (entry.Id == _id)
                entry.Hook = nullptr; // removed after the current pass, so a hook may disconnect itself
    }
    _table.reset();
    _id = 0;
}

// --- construction

World::World(WorldOptions options)
    : _clock(options.Clock ? std::move(options.Clock) : std::make_shared<SystemClock>())
    , _time(_clock)
    , _application(options.Facts)
    , _preferences(options.Preferences ? std::move(options.Preferences) : DefaultPreferences(options.Facts))
    , _mainThreadId(std::this_thread::get_id())
    , _scheduler(_time,
          [](const detail::RoutineState& state, std::exception_ptr exception) {
              std::string where = "a routine of the world";
              // Owner is a raw pointer, so OwnerLife is asked before it is touched.
              if (state.HasOwner && !state.OwnerLife.expired())
                  where = "a routine of " + TypeName(typeid(*state.Owner)) + " on '" + state.Owner->Name() + "'";
              Console::LogError("Exception in " + where + ": " + ExceptionText(exception));
          })
    , _hooks(std::make_shared<PhaseHook::Table>())
{
    SetAsyncSceneFrames(options.AsyncSceneFrames);
    // A frame loop waiting between frames hears of work for the main thread at once.
    _mainThreadQueue.SetOnPost([this] { WakeUp(); });
    // This scene is kept outside _scenes, so a single-mode load, which unloads what is in that
    // list, leaves its objects alone.
    _persistentScene.Id = PersistentSceneId;
    _persistentScene.Name = "DontDestroyOnLoad";
    // Objects made before any scene is loaded live in a scene of their own, as in an empty start-up scene.
    _scenes.push_back({_nextSceneId++, "Untitled", -1, {}});
    _activeSceneId = _scenes.back().Id;
    // From here on this is the newest world, which Current() returns when none is running on the
    // thread.
    g_worlds.push_back(this);
}

World::~World()
{
    RunningWorld running(*this);
    // Silences the parent and children notifications and refuses new world routines during
    // teardown.
    _shuttingDown = true;
    _scheduler.StopAll();
    // OnDestroy may create or destroy objects; a few passes settle that, and anything left after them is
    // released without callbacks.
    for (int pass = 0; pass < 4; ++pass) {
        // Raw pointers are enough here, because _objects keeps the objects alive until it is
        // cleared further down.
        std::vector<GameObject*> roots;
        for (auto& object : _objects)
            if (!object->IsDestroyed() && !object->_parent)
                roots.push_back(object.get());
        if (roots.empty() && _pendingObjects.empty() && _pendingComponents.empty())
            break;
        for (GameObject* root : roots)
            Destroy(root);
        ProcessDestroys();
        _scheduler.StopAll();
    }
    _timedDestroys.clear();
    _startQueue.clear();
    _batchQueue.clear();
    for (auto& object : _objects) {
        object->_children.clear();
        object->_components.clear();
    }
    // Components are released before objects, because each component points to its object without
    // owning it.
    _components.clear();
    _objects.clear();
    _contexts.clear();
    // Released one at a time from the back, so the last entry goes before those in front of it.
    while (!_contextOrder.empty())
        _contextOrder.pop_back();
    std::erase(g_worlds, this);
}

World* World::Current()
{
    if (t_running)
        return t_running;
    return g_worlds.empty() ? nullptr : g_worlds.back();
}

// Remembers the previous world, so nested instances must end in reverse order, as scopes do.
RunningWorld::RunningWorld(World& world)
    : _previous(t_running)
{
    t_running = &world;
}

RunningWorld::~RunningWorld()
{
    t_running = _previous;
}

// --- callbacks

template<class Callback> void World::Invoke(Component& component, const char* callbackName, Callback&& callback)
{
    // Keeps the component alive through its own callback, whatever the callback destroys.
    auto keepAlive = component.shared_from_this();
    // Lets World::Current() find this world from inside the callback.
    RunningWorld running(*this);
    // An exception is logged and goes no further, so one failing component does not stop the rest
    // of the frame.
    try {
        callback();
    } catch (...) {
        LogCallbackException(component, callbackName, std::current_exception());
    }
}

// Yields, for example, "Exception in Panel.Awake on 'Menu': text", with the dynamic class of the
// component.
void World::LogCallbackException(const Component& component, const char* callbackName, std::exception_ptr exception)
{
    Console::LogError("Exception in " + TypeName(typeid(component)) + "." + callbackName + " on '"
        + component.GetGameObject().Name() + "': " + ExceptionText(exception));
}

// Brings one component up to date with its object's activity and its own enabled flag. Calling it
// again without a change delivers nothing, so callers need not know what has already happened.
// Destroyed components are left to FinalizeComponent and FinalizeObject.
void World::Reconcile(Component& component)
{
    if (component._finalized || component.IsDestroyed())
        return;
    // Inside a batch the component is only queued; EndActivationBatch reconciles it when the
    // outermost batch closes.
    if (_batchDepth > 0) {
        _batchQueue.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
        return;
    }
    GameObject& object = component.GetGameObject();
    // Awake runs once, when the object is first active in the hierarchy, even if the component
    // itself is disabled.
    if (!component._awake) {
        if (!object._activeInHierarchy)
            return;
        component._awake = true;
        Invoke(component, "Awake", [&] { component.Awake(); });
        if (component.IsDestroyed())
            return;
    }
    // Read after Awake, which may have switched the component or the object off.
    bool wanted = object._activeInHierarchy && component._enabled;
    // Flags change before the callback, so that a callback that flips the state again nests correctly.
    if (wanted && !component._enableDelivered) {
        component._enableDelivered = true;
        // A component enabled, disabled and enabled again before its Start still has one entry in
        // the queue.
        if (!component._started && !component._startQueued) {
            component._startQueued = true;
            _startQueue.push_back(std::static_pointer_cast<Component>(component.shared_from_this()));
        }
        Invoke(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!wanted && component._enableDelivered) {
        component._enableDelivered = false;
        Invoke(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // Only an inactive object stops the routines; a component that is merely disabled keeps them
    // running.
    if (!object._activeInHierarchy)
        StopRoutinesOf(component);
}

void World::EndActivationBatch()
{
    // Inner batches only lower the depth; the queue waits for the outermost one.
    if (--_batchDepth > 0)
        return;
    // Taken as a whole, so that a batch opened by one of these callbacks (a scene loaded from an Awake) wakes
    // only its own objects. Components queued more than once reconcile idempotently.
    auto queue = std::exchange(_batchQueue, {});
    for (auto& weak : queue)
        if (auto component = weak.lock())
            Reconcile(*component);
}

// The component is entered in both lists before Reconcile, so its Awake already finds it on the
// object. In an active object, Awake and OnEnable have run by the time this returns, unless a
// batch is open.
void World::AttachComponent(GameObject& object, std::shared_ptr<Component> component)
{
    if (object.IsDestroyed())
        throw std::logic_error("AddComponent on the destroyed object '" + object.Name() + "'");
    component->_gameObject = &object;
    object._components.push_back(component);
    _components.push_back(component);
    Reconcile(*component);
}

// Recomputes whether the object is active in the hierarchy: its own flag and its parent's result.
// If the result is unchanged, the subtree is unchanged too, so the walk stops there.
void World::RefreshHierarchy(GameObject& object)
{
    bool active = object._activeSelf && (!object._parent || object._parent->_activeInHierarchy);
    if (active == object._activeInHierarchy || object.IsDestroyed())
        return;
    // Stored before any callback, since Reconcile and the children read it.
    object._activeInHierarchy = active;
    auto keepAlive = object.shared_from_this();
    // A copy, because callbacks may add or remove components; the check below skips those no
    // longer on this object.
    auto components = object._components;
    for (auto& component : components)
        if (component->_gameObject == &object)
            Reconcile(*component);
    // Handles, because a callback may destroy a child; one that was moved to another parent is
    // skipped as well.
    std::vector<Handle<GameObject>> children(object._children.begin(), object._children.end());
    for (auto& child : children)
        if (GameObject* live = child.Get(); live && live->_parent == &object)
            RefreshHierarchy(*live);
}

void World::SetComponentEnabled(Component& component, bool enabled)
{
    if (component._enabled == enabled)
        return;
    component._enabled = enabled;
    Reconcile(component);
}

// --- objects

GameObject& World::CreateGameObject(std::string name, GameObject* parent)
{
    if (parent && (parent->_world != this || parent->IsDestroyed()))
        throw std::logic_error("CreateGameObject under a destroyed object or one of another world");
    auto object = std::make_shared<GameObject>(GameObject::PassKey {}, *this, std::move(name));
    // The object lives on the heap, so this reference stays good after the pointer is moved and
    // when _objects grows.
    GameObject& created = *object;
    _objects.push_back(std::move(object));
    if (parent) {
        created._parent = parent;
        parent->_children.push_back(&created);
        // A new child starts with its parent's activity. It has no components yet, so there is
        // nothing to reconcile.
        created._activeInHierarchy = parent->_activeInHierarchy;
        NotifyChildrenChanged(parent);
    } else {
        // _sceneId counts only for roots; a child's scene is looked up through its root.
        created._sceneId = SceneForNewRoot();
        RootsOf(created._sceneId).push_back(&created);
    }
    return created;
}

// Tells the object's own components, not those of its descendants, and does so whether or not they
// are awake or enabled.
void World::NotifyParentChanged(GameObject& object)
{
    if (_shuttingDown)
        return;
    auto components = object._components;
    for (auto& component : components)
        if (!component->IsDestroyed() && component->_gameObject == &object)
            Invoke(*component, "OnTransformParentChanged", [&] { component->OnTransformParentChanged(); });
}

// A null parent means that the change was among a scene's roots, where there is nobody to tell.
void World::NotifyChildrenChanged(GameObject* parent)
{
    if (!parent || _shuttingDown || parent->IsDestroyed())
        return;
    auto components = parent->_components;
    for (auto& component : components)
        if (!component->IsDestroyed() && component->_gameObject == parent)
            Invoke(*component, "OnTransformChildrenChanged", [&] { component->OnTransformChildrenChanged(); });
}

// Picks the innermost scene being built, then the active scene, then the first loaded one. With no
// scene loaded it makes an "Untitled" one, so a root can be created even after the last scene was
// unloaded.
int World::SceneForNewRoot()
{
    if (!_scenesUnderConstruction.empty())
        return _scenesUnderConstruction.back();
    if (FindScene(_activeSceneId))
        return _activeSceneId;
    if (!_scenes.empty()) {
        _activeSceneId = _scenes.front().Id;
    } else {
        _scenes.push_back({_nextSceneId++, "Untitled", -1, {}});
        _activeSceneId = _scenes.back().Id;
    }
    return _activeSceneId;
}

// The result points into the scene list, so do not keep it across a load or unload.
World::SceneData* World::FindScene(int sceneId)
{
    if (sceneId == PersistentSceneId)
        return &_persistentScene;
    for (auto& scene : _scenes)
        if (scene.Id == sceneId)
            return &scene;
    return nullptr;
}

const World::SceneData* World::FindScene(int sceneId) const
{
    // The search changes nothing, so casting const away merely shares the code.
    return const_cast<World*>(this)->FindScene(sceneId);
}

std::vector<GameObject*>& World::RootsOf(int sceneId)
{
    SceneData* scene = FindScene(sceneId);
    if (!scene)
        throw std::logic_error("an object of a scene that is not loaded");
    return scene->Roots;
}

// Takes the object out of its sibling list but leaves _parent and _sceneId as they are. SetParent
// overwrites them, and Destroy still needs _parent for its notification.
void World::DetachFromTree(GameObject& object)
{
    auto& siblings = object._parent ? object._parent->_children : RootsOf(object._sceneId);
    std::erase(siblings, &object);
}

void World::SetParent(GameObject& child, GameObject* parent)
{
    if (child.IsDestroyed())
        throw std::logic_error("SetParent on the destroyed object '" + child.Name() + "'");
    if (parent == child._parent)
        return;
    if (parent) {
        if (parent->_world != this || parent->IsDestroyed())
            throw std::logic_error("SetParent to a destroyed object or one of another world");
        // IsChildOf also holds for the object itself, so making an object its own parent is
        // refused here too.
        if (parent->IsChildOf(child))
            throw std::logic_error("SetParent would make '" + child.Name() + "' its own ancestor");
    }
    // Read while the old links stand, because a child's own _sceneId may be out of date. An object
    // that becomes a root stays in the scene of its former root.
    int sceneId = child.Root()._sceneId;
    GameObject* previous = child._parent;
    DetachFromTree(child);
    child._parent = parent;
    if (parent) {
        parent->_children.push_back(&child);
    } else {
        child._sceneId = sceneId;
        RootsOf(sceneId).push_back(&child);
    }
    // Callbacks start here, once the links are consistent. Activity is refreshed last, so
    // OnTransformParentChanged comes before an OnEnable or OnDisable caused by the new parent.
    auto keepAlive = child.shared_from_this();
    NotifyParentChanged(child);
    NotifyChildrenChanged(previous);
    NotifyChildrenChanged(parent);
    RefreshHierarchy(child);
}

void World::SetSiblingIndex(GameObject& object, std::size_t index)
{
    if (object.IsDestroyed())
        return;
    auto& siblings = object._parent ? object._parent->_children : RootsOf(object.Root()._sceneId);
    auto at = std::find(siblings.begin(), siblings.end(), &object);
    std::size_t before = static_cast<std::size_t>(at - siblings.begin());
    std::erase(siblings, &object);
    // The index counts positions after removal. In [A, B, C], moving A to 1 leaves [B, C] and
    // gives [B, A, C]; an index of 10 is cut to 2, the end.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), &object);
    if (index != before)
        NotifyChildrenChanged(object._parent);
}

// Marks the target as destroyed at once, so handles and lookups stop finding it, while OnDisable
// and OnDestroy wait for ProcessDestroys. A second call on a marked object does nothing.
void World::Destroy(Object* object, double delaySeconds)
{
    if (!object || object->IsDestroyed())
        return;
    if (delaySeconds > 0) {
        // Until it is due the target stays fully alive. The time is scaled, so a time scale of 0
        // holds it back.
        _timedDestroys.push_back({Handle<Object>(object), _time.ScaledTime() + delaySeconds});
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (gameObject->_world != this)
            throw std::logic_error("Destroy of an object of another world");
        DetachFromTree(*gameObject);
        MarkDestroyed(*gameObject);
        _pendingObjects.push_back(std::static_pointer_cast<GameObject>(gameObject->shared_from_this()));
        // The parent link is still set here and is cleared in FinalizeObject.
        NotifyChildrenChanged(gameObject->_parent);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        component->_destroyed = true;
        StopRoutinesOf(*component);
        _pendingComponents.push_back(std::static_pointer_cast<Component>(component->shared_from_this()));
    }
}

// Marks the whole subtree before any OnDestroy runs, so such a callback sees every object of the
// tree as destroyed.
void World::MarkDestroyed(GameObject& object)
{
    object._destroyed = true;
    for (auto& component : object._components) {
        component->_destroyed = true;
        StopRoutinesOf(*component);
    }
    for (GameObject* child : object._children)
        MarkDestroyed(*child);
}

// Runs the callbacks before returning. Destroy has also queued the target, but the later pass
// skips it because it is already finalized. A target that Destroy marked earlier is not hurried;
// it waits for that pass.
void World::DestroyImmediate(Object* object)
{
    if (!object || object->IsDestroyed())
        return;
    auto keepAlive = object->shared_from_this();
    Destroy(object);
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        FinalizeObject(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(object))
        FinalizeComponent(*component);
}

// OnDisable follows only a delivered OnEnable, and OnDestroy only an Awake, so a component that
// was never active goes without callbacks.
void World::FinalizeComponent(Component& component)
{
    if (component._finalized)
        return;
    component._finalized = true;
    if (component._enableDelivered) {
        component._enableDelivered = false;
        Invoke(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (component._awake)
        Invoke(component, "OnDestroy", [&] { component.OnDestroy(); });
    StopRoutinesOf(component);
    // While the object itself is being finalized, FinalizeObject clears the whole list afterwards,
    // so it is left alone here.
    if (GameObject* object = component._gameObject; object && !object->_finalized)
        std::erase_if(object->_components, [&](const auto& c) { return c.get() == &component; });
}

void World::FinalizeObject(GameObject& root)
{
    if (root._finalized)
        return;
    // Holds the tree in pre-order and keeps it alive. With children A and B under R, and A1 under
    // A, the order is R, A, A1, B; children are pushed in reverse so that the first is popped
    // first.
    std::vector<std::shared_ptr<GameObject>> subtree;
    std::vector<GameObject*> stack {&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (object->_finalized)
            continue;
        object->_finalized = true;
        subtree.push_back(std::static_pointer_cast<GameObject>(object->shared_from_this()));
        for (auto it = object->_children.rbegin(); it != object->_children.rend(); ++it)
            stack.push_back(*it);
    }
    // Every OnDisable of the tree before any OnDestroy, parents before children, as a tree going away at once.
    for (auto& object : subtree) {
        auto components = object->_components;
        for (auto& component : components)
            if (!component->_finalized && component->_enableDelivered) {
                component->_enableDelivered = false;
                Invoke(*component, "OnDisable", [&] { component->OnDisable(); });
            }
    }
    for (auto& object : subtree) {
        auto components = object->_components;
        for (auto& component : components) {
            if (component->_finalized)
                continue;
            component->_finalized = true;
            if (component->_awake)
                Invoke(*component, "OnDestroy", [&] { component->OnDestroy(); });
            StopRoutinesOf(*component);
        }
    }
    // The links are cut only after all callbacks, so an OnDestroy can still reach its parent,
    // children and sibling components.
    for (auto& object : subtree) {
        object->_children.clear();
        object->_components.clear();
        object->_parent = nullptr;
        object->_activeInHierarchy = false;
    }
}

void World::ProcessDestroys()
{
    if (!_timedDestroys.empty()) {
        // Collected first, because Destroy can run a callback that adds a timed destroy while the
        // list is being filtered.
        std::vector<Object*> due;
        std::erase_if(_timedDestroys, [&](const TimedDestroy& entry) {
            Object* target = entry.Target.Get();
            if (!target)
                return true;
            if (entry.Due > _time.ScaledTime())
                return false;
            due.push_back(target);
            return true;
        });
        for (Object* target : due)
            Destroy(target);
    }
    // OnDestroy may destroy more; loop until nothing is pending.
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        // Both lists are taken whole, since the callbacks may append to them; whatever they add is
        // handled in the next round.
        auto components = std::exchange(_pendingComponents, {});
        for (auto& component : components)
            FinalizeComponent(*component);
        auto objects = std::exchange(_pendingObjects, {});
        for (auto& object : objects)
            FinalizeObject(*object);
    }
}

// Moves a root into the persistent scene; its descendants follow, because their scene is found
// through the root.
void World::DontDestroyOnLoad(GameObject& object)
{
    if (object.IsDestroyed())
        return;
    if (object._parent) {
        Console::LogWarning("DontDestroyOnLoad only works for root objects ('" + object.Name() + "' has a parent)");
        return;
    }
    if (object._sceneId == PersistentSceneId)
        return;
    DetachFromTree(object);
    object._sceneId = PersistentSceneId;
    _persistentScene.Roots.push_back(&object);
}

// Only the lists of roots change: no callback runs, and activity stays as it was.
void World::MoveGameObjectToScene(GameObject& object, Scene scene)
{
    if (object.IsDestroyed() || object._parent || scene._world != this || !FindScene(scene._id))
        throw std::logic_error("MoveGameObjectToScene needs a live root object and a loaded scene of its world");
    DetachFromTree(object);
    object._sceneId = scene._id;
    RootsOf(scene._id).push_back(&object);
}

// Finds active objects only and returns the earliest created of equal names. It walks all objects,
// so its cost grows with the world.
GameObject* World::Find(std::string_view name) const
{
    for (const auto& object : _objects)
        if (!object->IsDestroyed() && object->_activeInHierarchy && object->Name() == name)
            return object.get();
    return nullptr;
}

// --- routines

void World::StopRoutinesOf(Component& component)
{
    // Taken out first, so the loop does not walk a list that stopping a routine could change.
    auto routines = std::exchange(component._routines, {});
    for (auto& weak : routines)
        if (auto state = weak.lock())
            _scheduler.Stop(*state);
}

Coroutine World::StartCoroutineOn(Component& owner, Routine routine)
{
    // The object must be active, but the component may be disabled. A refusal gives an empty
    // Coroutine.
    if (owner.IsDestroyed() || !owner.GetGameObject()._activeInHierarchy) {
        Console::LogError(
            "Coroutine couldn't be started because the game object '" + owner.Name() + "' is inactive or destroyed");
        return {};
    }
    auto state = _scheduler.Start(std::move(routine), &owner);
    if (!state)
        return {};
    // A routine that already ended inside Start needs no entry.
    if (!state->Finished) {
        // Swept when the list has doubled since the last sweep: a component that starts thousands of routines pays
        // a constant per start, not a walk of all of them.
        if (owner._routines.size() >= owner._routinesSweepAt) {
            std::erase_if(owner._routines, [](const auto& weak) { return weak.expired(); });
            // With 40 routines left after a sweep, the next comes at 80; with 5 left, at 16.
            owner._routinesSweepAt = std::max<std::size_t>(16, owner._routines.size() * 2);
        }
        owner._routines.push_back(state);
    }
    return Coroutine(state);
}

// Stops the routine only if this owner started it in this world; any other handle is ignored
// without a message.
void World::StopCoroutineOf(const Component* owner, const Coroutine& coroutine)
{
    if (auto state = coroutine._state.lock(); state && state->Scheduler == &_scheduler && state->Owner == owner)
        _scheduler.Stop(*state);
}

// Has no owner, so it is not tied to any object's activity or destruction; it runs until it ends,
// is stopped or the world goes.
Coroutine World::StartCoroutine(Routine routine)
{
    if (_shuttingDown)
        return {};
    return Coroutine(_scheduler.Start(std::move(routine), nullptr));
}

void World::StopCoroutine(const Coroutine& coroutine)
{
    if (auto state = coroutine._state.lock(); state && state->Scheduler == &_scheduler)
        _scheduler.Stop(*state);
}

// --- scenes

void World::RegisterScene(std::string name, SceneBuilder builder)
{
    // Registering a name again replaces the builder but keeps the position, which serves as the
    // scene's build index.
    for (auto& registration : _registry)
        if (registration.Name == name) {
            registration.Builder = std::move(builder);
            return;
        }
    _registry.push_back({std::move(name), std::move(builder)});
}

Scene World::LoadScene(std::string_view name, LoadSceneMode mode)
{
    for (std::size_t i = 0; i < _registry.size(); ++i)
        if (_registry[i].Name == name) {
            // The builder may register scenes; work on a copy.
            auto registration = _registry[i];
            return LoadSceneNow(registration, static_cast<int>(i), mode);
        }
    Console::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
    return {};
}

Scene World::LoadSceneNow(const SceneRegistration& registration, int buildIndex, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single) {
        // Ids are copied because unloading removes entries from _scenes.
        std::vector<int> loaded;
        for (auto& scene : _scenes)
            loaded.push_back(scene.Id);
        // Old objects are only marked here. Their OnDestroy waits for ProcessDestroys, so new
        // objects can wake before the old ones have had theirs.
        for (int id : loaded)
            UnloadSceneNow(id);
    }
    _scenes.push_back({_nextSceneId++, registration.Name, buildIndex, {}});
    // The id is kept rather than a reference, because the builder may load more scenes and move
    // the entries.
    int id = _scenes.back().Id;
    if (mode == LoadSceneMode::Single || !FindScene(_activeSceneId))
        _activeSceneId = id;
    Scene scene(this, id);
    RunningWorld running(*this);
    // Roots made by the builder go to this scene, even when another one is active.
    _scenesUnderConstruction.push_back(id);
    {
        // Holds back Awake and OnEnable until the builder is done, so they find the complete
        // scene.
        ActivationBatch batch(*this);
        // A failing builder leaves the scene loaded with whatever it had made so far, and those
        // objects still wake.
        try {
            if (registration.Builder)
                registration.Builder(*this, scene);
        } catch (...) {
            Console::LogError("Exception while building scene '" + registration.Name
                + "': " + ExceptionText(std::current_exception()));
        }
        // Popped before the batch closes, so a root created in an Awake goes to the active scene,
        // which in an additive load may be another one.
        _scenesUnderConstruction.pop_back();
    }
    try {
        _sceneLoaded.Invoke(scene);
    } catch (...) {
        Console::LogError(
            "Exception after loading scene '" + registration.Name + "': " + ExceptionText(std::current_exception()));
        // Unlike a builder's exception, a listener's reaches the caller; the scene stays loaded.
        throw;
    }
    return scene;
}

void World::UnloadSceneNow(int sceneId)
{
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const SceneData& s) { return s.Id == sceneId; });
    if (it == _scenes.end())
        return;
    // A copy, because Destroy removes each root from the original list.
    auto roots = it->Roots;
    for (GameObject* root : roots)
        Destroy(root);
    // Searched again, because code run by the destroys could change _scenes and leave the iterator
    // invalid.
    it = std::find_if(_scenes.begin(), _scenes.end(), [&](const SceneData& s) { return s.Id == sceneId; });
    if (it != _scenes.end())
        _scenes.erase(it);
    if (_activeSceneId == sceneId)
        _activeSceneId = _scenes.empty() ? 0 : _scenes.front().Id;
}

std::vector<std::string> World::RegisteredSceneNames() const
{
    std::vector<std::string> names;
    for (const auto& registration : _registry)
        names.push_back(registration.Name);
    return names;
}

bool World::IsSceneRegistered(std::string_view name) const
{
    return std::any_of(_registry.begin(), _registry.end(), [&](const auto& r) { return r.Name == name; });
}

// Only queues the load; RunSceneRequests performs it in a later pass. The name is copied, since
// the caller's text may be gone by then. An unknown name gives nullptr.
std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    if (!IsSceneRegistered(name)) {
        Console::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_framesTotal = _asyncSceneFrames;
    _sceneRequests.push_back({true, std::string(name), mode, 0, operation});
    return operation;
}

// Shares the queue with loads, so it keeps its place among them. If the scene is unloaded by other
// means meanwhile, the request does nothing and still completes.
std::shared_ptr<AsyncOperation> World::UnloadSceneAsync(Scene scene)
{
    if (scene._world != this || scene._id == PersistentSceneId || !FindScene(scene._id)) {
        Console::LogWarning("UnloadSceneAsync: the scene is not loaded");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_load = false;
    operation->_framesTotal = _asyncSceneFrames;
    _sceneRequests.push_back({false, {}, LoadSceneMode::Additive, scene._id, operation});
    return operation;
}

void World::RunSceneRequests()
{
    // Every waiting request counts this frame; they complete in request order, and one whose activation is held
    // back holds back those after it.
    for (auto& request : _sceneRequests)
        if (request.Operation->_framesDone < request.Operation->_framesTotal)
            ++request.Operation->_framesDone;
    std::size_t ready = 0;
    while (ready < _sceneRequests.size()) {
        const auto& operation = *_sceneRequests[ready].Operation;
        if (operation._framesDone < operation._framesTotal || (operation._load && !operation._allowActivation))
            break;
        ++ready;
    }
    // Moved out before any is run, because builders and callbacks may queue new requests and so
    // change the list.
    std::vector<SceneRequest> due(std::make_move_iterator(_sceneRequests.begin()),
        std::make_move_iterator(_sceneRequests.begin() + static_cast<std::ptrdiff_t>(ready)));
    _sceneRequests.erase(_sceneRequests.begin(), _sceneRequests.begin() + static_cast<std::ptrdiff_t>(ready));
    for (auto& request : due) {
        if (request.Load)
            LoadScene(request.Name, request.Mode);
        else
            UnloadSceneNow(request.SceneId);
        // Marks the request as done even if the scene's builder failed.
        request.Operation->Finish();
    }
}

// A load stops at 0.9 until it is really done, also while its activation is held back. After 3 of
// 4 frames a load reports 0.675 and an unload 0.75.
float AsyncOperation::Progress() const
{
    if (_done)
        return 1.0f;
    float share = static_cast<float>(_framesDone) / static_cast<float>(_framesTotal);
    return _load ? 0.9f * share : share;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (!callback)
        return;
    // A late callback runs right here, so its exception reaches the caller, whereas those run by
    // Finish are logged.
    if (_done)
        callback(*this);
    else
        _completed.push_back(std::move(callback));
}

void AsyncOperation::Finish()
{
    // Set first, so the callbacks read a progress of 1, and a callback they register in turn runs
    // at once.
    _done = true;
    for (auto& callback : std::exchange(_completed, {})) {
        try {
            callback(*this);
        } catch (...) {
            Console::LogError(
                "Exception in a scene operation's completion: " + ExceptionText(std::current_exception()));
        }
    }
}

Scene World::GetActiveScene() const
{
    return FindScene(_activeSceneId) ? Scene(this, _activeSceneId) : Scene();
}

// Refuses the persistent scene, scenes of another world and scenes no longer loaded.
bool World::SetActiveScene(Scene scene)
{
    if (scene._world != this || scene._id == PersistentSceneId || !FindScene(scene._id))
        return false;
    _activeSceneId = scene._id;
    return true;
}

Scene World::GetSceneAt(std::size_t index) const
{
    return index < _scenes.size() ? Scene(this, _scenes[index].Id) : Scene();
}

// Several loaded scenes may share a name; the one loaded first is returned.
Scene World::GetSceneByName(std::string_view name) const
{
    for (const auto& scene : _scenes)
        if (scene.Name == name)
            return Scene(this, scene.Id);
    return {};
}

// --- frame loop

PhaseHook World::AddPhaseHook(FramePhase phase, std::function<void()> hook)
{
    std::uint64_t id = _hooks->NextId++;
    _hooks->Entries.push_back(
        {id, phase, hook ? std::make_shared<const std::function<void()>>(std::move(hook)) : nullptr});
    // The caller must keep this object, because its destructor disconnects the hook.
    return PhaseHook(_hooks, id);
}

void World::RunHooks(FramePhase phase)
{
    auto table = _hooks;
    // An index loop, because a hook may add others and move the entries; one added for the same
    // phase runs in this pass.
    for (std::size_t i = 0; i < table->Entries.size(); ++i) {
        if (table->Entries[i].Phase != phase || !table->Entries[i].Hook)
            continue;
        const auto hook = table->Entries[i].Hook;
        try {
            (*hook)();
        } catch (...) {
            Console::LogError("Exception in a frame hook: " + ExceptionText(std::current_exception()));
        }
    }
    std::erase_if(table->Entries, [](const auto& entry) { return !entry.Hook; });
}

void World::DeliverApplicationNotifications()
{
    for (const auto& notification : _application.TakeNotifications()) {
        bool pause = notification.Type == Application::Notification::Kind::Pause;
        // The list only grows during callbacks, as entries leave it in Compact, so indexes and the
        // raw pointer stay good.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component* component = _components[i].get();
            if (!component->_enableDelivered || component->IsDestroyed())
                continue;
            if (pause)
                Invoke(*component, "OnApplicationPause", [&] { component->OnApplicationPause(notification.Value); });
            else
                Invoke(*component, "OnApplicationFocus", [&] { component->OnApplicationFocus(notification.Value); });
        }
        // A paused application may be ended by the OS without another frame.
        if (pause && notification.Value)
            _preferences->Save();
    }
}

void World::Step()
{
    if (_inStep)
        throw std::logic_error("World::Step called from inside a frame");
    _inStep = true;
    RunningWorld running(*this);
    // Clears the flag even when an exception leaves the frame, such as one from a scene-loaded
    // listener; otherwise no further frame could run.
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard {_inStep};

    // 1. clock and input
    _time.BeginFrame();
    DeliverApplicationNotifications();
    RunHooks(FramePhase::Input);
    // Work posted from other threads runs here, before scenes load and Starts are delivered.
    _mainThreadQueue.Drain();

    // 2. creation and enable
    RunSceneRequests();

    // 3. start (index loop: Starts that enable new components start them in this phase too)
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        auto component = _startQueue[i].lock();
        if (!component)
            continue;
        // Reset even if Start is skipped below: a component disabled before its Start is queued
        // again by its next OnEnable.
        component->_startQueued = false;
        if (component->_started || component->IsDestroyed() || !component->_enableDelivered)
            continue;
        component->_started = true;
        Invoke(*component, "Start", [&] { component->Start(); });
    }
    _startQueue.clear();

    // The world's list holds every component through its Update and LateUpdate (an entry leaves the list only in
    // Compact, at the end of the frame), so these calls take no reference of their own as Invoke does: two atomic
    // counts per component and phase, most of a frame in which nothing changes.
    const auto callHeld = [this](Component& component, const char* callbackName, void (Component::*callback)()) {
        RunningWorld running(*this);
        try {
            (component.*callback)();
        } catch (...) {
            LogCallbackException(component, callbackName, std::current_exception());
        }
    };

    // 4. update (components added during the phase have not started and are skipped)
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        // Checked just before each call, so a component disabled or destroyed by an earlier Update
        // of this frame is left out.
        if (component->_started && component->_enableDelivered && !component->IsDestroyed())
            callHeld(*component, "Update", &Component::Update);
    }

    // 5. routines
    _scheduler.Tick();

    // 6. late update
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        if (component->_started && component->_enableDelivered && !component->IsDestroyed())
            callHeld(*component, "LateUpdate", &Component::LateUpdate);
    }

    // 7. destroys
    ProcessDestroys();

    // 8. layout, 9. render
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);

    // 10. end of frame
    _scheduler.TickEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);

    Compact();
}

// The place where finalized components and objects leave the world's lists. Until then, raw
// pointers taken during the frame stay valid, so this must remain the last step.
void World::Compact()
{
    _scheduler.Compact();
    std::erase_if(_components, [](const auto& component) { return component->_finalized; });
    std::erase_if(_objects, [](const auto& object) { return object->_finalized; });
}

// Steps until a quit is requested or the frames are used up, then delivers the quit in either
// case; with a maximum of 0 only the quit happens.
World::RunResult World::Run(std::optional<std::int64_t> maxFrames)
{
    RunResult result;
    auto next = _clock->Monotonic();
    while (!_application.IsQuitRequested() && (!maxFrames || result.Frames < *maxFrames)) {
        Step();
        ++result.Frames;
        int rate = _application.TargetFrameRate();
        if (rate <= 0) {
            // Without a target rate the loop sleeps until something is due. A quit requested in
            // this frame must not wait for that.
            if (!_application.IsQuitRequested())
                WaitBetweenFrames(IdleWait());
            next = _clock->Monotonic();
            continue;
        }
        auto period = std::chrono::nanoseconds(1'000'000'000LL / rate);
        // Advances from the planned time, not from now, so small sleep errors do not add up. At 50
        // frames per second the period is 20 ms: 15 ms late is caught up by skipping the sleep,
        // while 50 ms late restarts the schedule.
        next += period;
        auto now = _clock->Monotonic();
        if (next > now)
            _clock->SleepFor(next - now);
        else if (now - next > period)
            next = now; // far behind (a stall): do not rush to catch up
    }
    result.QuitRequested = _application.IsQuitRequested();
    DeliverApplicationQuit();
    return result;
}

// The longest pause that misses no work: none with posted work pending, else the nearest timer,
// capped by MaxIdleFrameWait. A scaled timer 3 s away at time scale 2 is due in 1.5 s. An overdue
// timer gives 0.
std::chrono::nanoseconds World::IdleWait() const
{
    using std::chrono::nanoseconds;
    if (_mainThreadQueue.HasPending())
        return nanoseconds::zero();
    nanoseconds wait = MaxIdleFrameWait;
    // Rounded up: a wait that ends a nanosecond early wakes a frame in which the routine is not yet due.
    const auto seconds = [](double value) {
        return std::chrono::ceil<nanoseconds>(std::chrono::duration<double>(std::max(value, 0.0)));
    };
    const auto timers = _scheduler.NextTimerDeadlines();
    if (timers.Unscaled)
        wait = std::min(wait, seconds(*timers.Unscaled - _time.RealtimeSinceStartup()));
    // Scaled time moves by the time scale (and stands still at 0) from one frame to the next.
    if (timers.Scaled && _time.TimeScale() > 0)
        wait = std::min(wait, seconds((*timers.Scaled - _time.ScaledTime()) / _time.TimeScale()));
    return wait;
}

void World::WaitBetweenFrames(std::chrono::nanoseconds wait)
{
    if (wait.count() <= 0)
        return;
    std::shared_ptr<IdleWaiter> waiter;
    {
        // The lock covers only the copy of the pointer. Holding it through the wait would block
        // WakeUp on the same mutex.
        std::lock_guard lock(_idleWaiterMutex);
        waiter = _idleWaiter.lock();
    }
    if (waiter)
        waiter->Wait(wait);
    else
        _clock->SleepUnlessWoken(wait);
}

// The waiter is held weakly; when it goes away, waiting falls back to the clock.
void World::SetIdleWaiter(std::weak_ptr<IdleWaiter> waiter)
{
    std::lock_guard lock(_idleWaiterMutex);
    _idleWaiter = std::move(waiter);
}

void World::WakeUp()
{
    std::shared_ptr<IdleWaiter> waiter;
    {
        std::lock_guard lock(_idleWaiterMutex);
        waiter = _idleWaiter.lock();
    }
    if (waiter)
        waiter->Wake();
    // The clock is woken as well, because the loop may have begun its sleep there before a waiter
    // was set.
    _clock->WakeSleeper();
}

void World::DeliverApplicationQuit()
{
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].get();
        if (component->_enableDelivered && !component->IsDestroyed())
            Invoke(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
    }
    // Saved after the callbacks, so preferences they set are included.
    _preferences->Save();
}

// --- GameObject, Component and Scene operations that need the world

Scene GameObject::GetScene() const
{
    if (IsDestroyed())
        return {};
    const GameObject* root = this;
    while (root->_parent)
        root = root->_parent;
    return Scene(_world, root->_sceneId);
}

// Changes the object's own flag. Under an inactive parent that delivers nothing yet; the flag
// takes effect once the parent becomes active.
void GameObject::SetActive(bool active)
{
    if (_activeSelf == active || IsDestroyed())
        return;
    _activeSelf = active;
    _world->RefreshHierarchy(*this);
}

void GameObject::SetParent(GameObject* parent)
{
    _world->SetParent(*this, parent);
}

GameObject& GameObject::Root()
{
    GameObject* root = this;
    while (root->_parent)
        root = root->_parent;
    return *root;
}

// Walks upwards starting with the object itself, so an object counts as a child of itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    for (const GameObject* object = this; object; object = object->_parent)
        if (object == &ancestor)
            return true;
    return false;
}

std::size_t GameObject::GetSiblingIndex() const
{
    const auto& siblings
        = _parent ? _parent->_children : _world->RootsOf(const_cast<GameObject*>(this)->Root()._sceneId);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<std::size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(std::size_t index)
{
    _world->SetSiblingIndex(*this, index);
}

// Follows a path such as "Body/Arm" from child to child and, unlike World::Find, also finds
// inactive objects. The first match on each level is taken without going back: with two children
// named "Body", only the first is searched for "Arm". An empty path gives nullptr.
GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->_children)
            if (!child->IsDestroyed() && child->Name() == name) {
                next = child;
                break;
            }
        current = next;
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

void GameObject::AttachComponent(std::shared_ptr<Component> component)
{
    _world->AttachComponent(*this, std::move(component));
}

World& Component::GetWorld() const
{
    return _gameObject->GetWorld();
}

const std::string& Component::Name() const
{
    return _gameObject->Name();
}

void Component::SetEnabled(bool enabled)
{
    _gameObject->GetWorld().SetComponentEnabled(*this, enabled);
}

Coroutine Component::StartCoroutine(Routine routine)
{
    return _gameObject->GetWorld().StartCoroutineOn(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine)
{
    _gameObject->GetWorld().StopCoroutineOf(this, coroutine);
}

void Component::StopAllCoroutines()
{
    _gameObject->GetWorld().StopRoutinesOf(*this);
}

// A Scene is only a world and an id, looked up on each call, so a handle to an unloaded scene
// answers false here and gives empty results below. The world must still exist.
bool Scene::IsLoaded() const
{
    return _world && _world->FindScene(_id) != nullptr;
}

std::string Scene::Name() const
{
    const auto* scene = _world ? _world->FindScene(_id) : nullptr;
    return scene ? scene->Name : std::string();
}

// Gives -1 for an unloaded scene and also for one made without a registration.
int Scene::BuildIndex() const
{
    const auto* scene = _world ? _world->FindScene(_id) : nullptr;
    return scene ? scene->BuildIndex : -1;
}

// Returns a copy, so the caller may destroy or move the roots while walking it.
std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    const auto* scene = _world ? _world->FindScene(_id) : nullptr;
    return scene ? scene->Roots : std::vector<GameObject*> {};
}

std::size_t Scene::RootCount() const
{
    const auto* scene = _world ? _world->FindScene(_id) : nullptr;
    return scene ? scene->Roots.size() : 0;
}

// --- static operations

namespace {
// Gives nullptr for an object that is neither a game object nor a component. A component must
// already be attached, since its world is reached through its object.
World* WorldOf(Object* object)
{
    if (auto* gameObject = dynamic_cast<GameObject*>(object))
        return &gameObject->GetWorld();
    if (auto* component = dynamic_cast<Component*>(object))
        return &component->GetWorld();
    return nullptr;
}
} // namespace

// Finds the world from the object itself, not from World::Current(), so it works from outside a
// callback; null is ignored.
void Destroy(Object* object, double delaySeconds)
{
    if (World* world = object ? WorldOf(object) : nullptr)
        world->Destroy(object, delaySeconds);
}

void DestroyImmediate(Object* object)
{
    if (World* world = object ? WorldOf(object) : nullptr)
        world->DestroyImmediate(object);
}

void DontDestroyOnLoad(GameObject& object)
{
    object.GetWorld().DontDestroyOnLoad(object);
}

} // namespace ruvo::engine
