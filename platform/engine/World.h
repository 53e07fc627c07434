#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ruvo::engine {

class TemplateAsset;

// Frame phases that other layers hook into (input, layout, render) and the end-of-frame callbacks.
enum class FramePhase { Input, Layout, Render, EndOfFrame };

// Keeps a phase hook registered while it lives; move-only.
class PhaseHook {
public:
    PhaseHook() = default;
    PhaseHook(PhaseHook&& other) noexcept;
    PhaseHook& operator=(PhaseHook&& other) noexcept;
    ~PhaseHook();
    void Disconnect();

private:
    friend class World;
    struct Table;
    PhaseHook(std::weak_ptr<Table> table, std::uint64_t id)
        : _table(std::move(table))
        , _id(id)
    { }
    std::weak_ptr<Table> _table;
    std::uint64_t _id = 0;
};

// How a frame loop that is not paced to a display (TargetFrameRate 0) waits between frames when the wait
// must also end on activity the world does not see: the HTTP client's sockets. One at a time (World::SetIdleWaiter).
class IdleWaiter {
public:
    virtual ~IdleWaiter() = default;
    // Blocks for at most this long; returns early on the waiter's own activity and once Wake was called.
    virtual void Wait(std::chrono::nanoseconds duration) = 0;
    // Any thread; a Wake that comes while nobody waits ends the next Wait at once.
    virtual void Wake() = 0;
};

struct WorldOptions {
    std::shared_ptr<IClock> Clock; // default: the system clock
    // Default: the file "Preferences-v1.json" in the data folder, or an in-memory store without a data folder.
    std::shared_ptr<engine::Preferences> Preferences;
    ApplicationFacts Facts;
    // Frames an asynchronous scene load or unload takes (at least 1: done in the creation phase of the next frame).
    int AsyncSceneFrames = 1;
};

// The engine: every scene, object, component and routine of the process, and the frame loop that drives them.
// Main thread only, except MainThread().Post and the Application notifications, which any thread may call.
//
// One frame (Step) runs these phases, in this order:
//   1. clock and input   time sampled (GameTime), pause and focus notifications delivered, Input hooks,
//                        the main-thread queue drained
//   2. creation/enable   scene loads and unloads requested with the ...Async calls carried out (their objects
//                        wake and enable)
//   3. start             Start of every component enabled since the last start phase, including ones that
//                        these Starts create
//   4. update            Update of every started, active and enabled component, in creation order
//   5. routines          routines whose wait is over resume (next frame, seconds, conditions, wait objects)
//   6. late update       LateUpdate, like Update
//   7. destroys          objects and components destroyed since the last destroy phase (and timed destroys that
//                        are due) get OnDisable and OnDestroy and are released
//   8. layout            Layout hooks
//   9. render            Render hooks (headless: none)
//  10. end of frame      routines waiting for the end of the frame, then EndOfFrame hooks
// Awake and OnEnable are not a phase of their own: they run when a component is added to an active object or an
// object becomes active, wherever that happens (start-up code relies on a component being awake as soon as it is
// added). A component created during update (or later) therefore starts in the next frame, before its first
// Update. Destroy takes effect at once for handles and look-ups; the callbacks come in the destroy phase.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame or callback is running on this thread (Step, a component's callback, a scene's
    // builder), else the newest one that still exists; for code that, like the engine's static facades, has no
    // other way to reach it. So two worlds can run side by side: each one's code finds its own world.
    static World* Current();

    // Between the frames of a loop without pacing (TargetFrameRate 0, a host without a display) Run does not
    // spin: it waits until the next routine waiting for seconds is due, an action is posted for the main
    // thread (WakeUp), or the idle waiter sees activity, and at most this long, which is how often Update
    // and the routines that wait for the next frame or poll a condition run while nothing else happens.
    static constexpr std::chrono::milliseconds MaxIdleFrameWait {16};
    // The waiter that such a wait goes through; none (or an expired one): the clock's SleepUnlessWoken.
    void SetIdleWaiter(std::weak_ptr<IdleWaiter> waiter);
    // Ends a wait between frames early (any thread; MainThread().Post calls it).
    void WakeUp();
    // How long Run would wait after the frame that just ran (zero: not at all).
    std::chrono::nanoseconds IdleWait() const;
    // The wait itself: at most this long, through the idle waiter or the clock (main thread).
    void WaitBetweenFrames(std::chrono::nanoseconds wait);

    GameTime& GetTime() { return _time; }
    const GameTime& GetTime() const { return _time; }
    Application& GetApplication() { return _application; }
    engine::Preferences& GetPreferences() { return *_preferences; }
    MainThreadQueue& MainThread() { return _mainThreadQueue; }
    // The built-in resources by path (templates, curves, texts) that start-up registers.
    engine::Resources& GetResources() { return _resources; }
    bool IsMainThread() const { return std::this_thread::get_id() == _mainThreadId; }

    // --- objects
    // A new active object, a child of parent or a root of the scene being built (else the active scene).
    GameObject& CreateGameObject(std::string name = "GameObject", GameObject* parent = nullptr);
    // Destroys an object (with its children and components) or one component. With a delay, after that many
    // seconds of scaled time. Handles read as null at once; OnDisable and OnDestroy come in the destroy phase.
    void Destroy(Object* object, double delaySeconds = 0);
    // Like Destroy, with the callbacks run before it returns.
    void DestroyImmediate(Object* object);
    // Moves a root object to the world's persistent scene, which no scene load unloads.
    void DontDestroyOnLoad(GameObject& object);
    void MoveGameObjectToScene(GameObject& object, Scene scene);
    // The first active object of that name (in creation order).
    GameObject* Find(std::string_view name) const;

    template<class T> T* FindObjectOfType(bool includeInactive = false) const
    {
        for (const auto& component : _components)
            if (T* match = MatchInWorld<T>(component.get(), includeInactive))
                return match;
        return nullptr;
    }
    template<class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> found;
        for (const auto& component : _components)
            if (T* match = MatchInWorld<T>(component.get(), includeInactive))
                found.push_back(match);
        return found;
    }

    // --- routines
    // A routine owned by the world itself: it runs until it ends, is stopped, or the world ends.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    std::size_t RunningCoroutineCount() const { return _scheduler.RunningCount(); }

    // --- scenes
    // Names a scene that LoadScene can load; its build index is the order of registration.
    void RegisterScene(std::string name, SceneBuilder builder);
    // Loads at once. Single unloads every other scene first (except the persistent one) and makes the new scene
    // active; Additive adds it. An unregistered name logs an error and gives an invalid scene.
    Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads in the creation phase of the next frame. nullptr (with a logged error) for an unregistered name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloads in the creation phase of the next frame; its objects are destroyed. nullptr when it is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    Scene GetActiveScene() const;
    bool SetActiveScene(Scene scene);
    // Loaded scenes, in load order; the persistent scene is not counted.
    std::size_t SceneCount() const { return _scenes.size(); }
    Scene GetSceneAt(std::size_t index) const;
    Scene GetSceneByName(std::string_view name) const;
    Scene PersistentScene() const { return Scene(this, PersistentSceneId); }
    // Whether a scene of that name has been registered.
    bool IsSceneRegistered(std::string_view name) const;
    // The registered scenes' names, in registration order (build index order).
    std::vector<std::string> RegisteredSceneNames() const;
    // Frames that the next ...Async scene operations take (values below 1 count as 1).
    int AsyncSceneFrames() const { return _asyncSceneFrames; }
    void SetAsyncSceneFrames(int frames) { _asyncSceneFrames = frames < 1 ? 1 : frames; }
    ThreadPriority BackgroundLoadingPriority() const { return _backgroundLoadingPriority; }
    void SetBackgroundLoadingPriority(ThreadPriority priority) { _backgroundLoadingPriority = priority; }

    // --- frame loop
    // Runs one frame. Throws std::logic_error when called from inside a frame.
    void Step();
    struct RunResult {
        std::int64_t Frames = 0;
        bool QuitRequested = false;
    };
    // Runs frames against the clock at the application's target frame rate (without one: as soon as something is
    // due, see MaxIdleFrameWait) until a quit is requested or, when given, maxFrames have run; then delivers
    // OnApplicationQuit and saves the preferences.
    RunResult Run(std::optional<std::int64_t> maxFrames = std::nullopt);
    // OnApplicationQuit to every active and enabled component, then the preferences are saved.
    void DeliverApplicationQuit();

    PhaseHook AddPhaseHook(FramePhase phase, std::function<void()> hook);

    // After a scene has been built and its objects woken (LoadScene and the ...Async loads).
    CallbackList<Scene>& SceneLoaded() { return _sceneLoaded; }
    // After a template's copy has been made and woken (TemplateAsset::Instantiate), with the copy's root.
    CallbackList<const TemplateAsset&, GameObject&>& TemplateInstantiated() { return _templateInstantiated; }

    // --- per-world state of the layers above the engine (the toolkit's update registry, the framework host, the
    // event system): one object of each type, made on first use (given the world when it takes one) and destroyed
    // with the world after its objects, newest first. State that belongs to one running application lives here
    // rather than in statics, so two worlds do not share it.
    template<class T> T& Context()
    {
        auto found = _contexts.find(std::type_index(typeid(T)));
        if (found != _contexts.end())
            return *static_cast<T*>(found->second.get());
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, World&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        T& result = *made;
        _contextOrder.push_back(made);
        _contexts.emplace(std::type_index(typeid(T)), std::move(made));
        return result;
    }
    template<class T> T* FindContext() const
    {
        auto found = _contexts.find(std::type_index(typeid(T)));
        return found == _contexts.end() ? nullptr : static_cast<T*>(found->second.get());
    }

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;

    static constexpr int PersistentSceneId = 1;

    struct SceneData {
        int Id = 0;
        std::string Name;
        int BuildIndex = -1;
        std::vector<GameObject*> Roots;
    };
    struct SceneRegistration {
        std::string Name;
        SceneBuilder Builder;
    };
    struct SceneRequest {
        bool Load = true;
        std::string Name;
        LoadSceneMode Mode = LoadSceneMode::Additive;
        int SceneId = 0;
        std::shared_ptr<AsyncOperation> Operation;
    };
    struct TimedDestroy {
        Handle<Object> Target;
        double Due = 0;
    };

    template<class T> static T* MatchInWorld(Component* component, bool includeInactive)
    {
        if (component->IsDestroyed() || (!includeInactive && !component->GetGameObject().ActiveInHierarchy()))
            return nullptr;
        return dynamic_cast<T*>(component);
    }

    // Activation batches defer Awake and OnEnable of what is created inside them until the outermost one ends.
    void BeginActivationBatch() { ++_batchDepth; }
    void EndActivationBatch();

    void AttachComponent(GameObject& object, std::shared_ptr<Component> component);
    void Reconcile(Component& component);
    void RefreshHierarchy(GameObject& object);
    void SetParent(GameObject& child, GameObject* parent);
    void SetSiblingIndex(GameObject& object, std::size_t index);
    void SetComponentEnabled(Component& component, bool enabled);
    void DetachFromTree(GameObject& object);
    void MarkDestroyed(GameObject& object);
    void StopRoutinesOf(Component& component);
    void FinalizeComponent(Component& component);
    void FinalizeObject(GameObject& object);
    void ProcessDestroys();
    void RunSceneRequests();
    void UnloadSceneNow(int sceneId);
    Scene LoadSceneNow(const SceneRegistration& registration, int buildIndex, LoadSceneMode mode);
    SceneData* FindScene(int sceneId);
    const SceneData* FindScene(int sceneId) const;
    int SceneForNewRoot();
    std::vector<GameObject*>& RootsOf(int sceneId);
    Coroutine StartCoroutineOn(Component& owner, Routine routine);
    void StopCoroutineOf(const Component* owner, const Coroutine& coroutine);
    void RunHooks(FramePhase phase);
    void NotifyParentChanged(GameObject& object);
    void NotifyChildrenChanged(GameObject* parent);
    void DeliverApplicationNotifications();
    void Compact();
    template<class Callback> void Invoke(Component& component, const char* callbackName, Callback&& callback);
    void LogCallbackException(const Component& component, const char* callbackName, std::exception_ptr exception);

    std::shared_ptr<IClock> _clock;
    GameTime _time;
    Application _application;
    std::shared_ptr<engine::Preferences> _preferences;
    MainThreadQueue _mainThreadQueue;
    engine::Resources _resources;
    std::thread::id _mainThreadId;
    RoutineScheduler _scheduler;

    std::vector<std::shared_ptr<GameObject>> _objects;
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<std::weak_ptr<Component>> _startQueue;
    std::vector<std::weak_ptr<Component>> _batchQueue;
    std::vector<std::shared_ptr<GameObject>> _pendingObjects;
    std::vector<std::shared_ptr<Component>> _pendingComponents;
    std::vector<TimedDestroy> _timedDestroys;
    int _batchDepth = 0;

    std::vector<SceneRegistration> _registry;
    std::vector<SceneData> _scenes;
    SceneData _persistentScene;
    std::vector<SceneRequest> _sceneRequests;
    int _activeSceneId = 0;
    int _nextSceneId = PersistentSceneId + 1;
    std::vector<int> _scenesUnderConstruction;
    int _asyncSceneFrames = 1;
    ThreadPriority _backgroundLoadingPriority = ThreadPriority::BelowNormal;

    std::shared_ptr<PhaseHook::Table> _hooks;
    mutable std::mutex _idleWaiterMutex;
    std::weak_ptr<IdleWaiter> _idleWaiter;
    CallbackList<Scene> _sceneLoaded;
    CallbackList<const TemplateAsset&, GameObject&> _templateInstantiated;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _contexts;
    std::vector<std::shared_ptr<void>> _contextOrder;
    bool _inStep = false;
    bool _shuttingDown = false;

    friend class ActivationBatch;
};

// While one lives, World::Current() on this thread is that world (the engine opens one around every frame, callback
// and scene builder; code that drives a world from outside, like a test with two worlds, may open its own).
class RunningWorld {
public:
    explicit RunningWorld(World& world);
    ~RunningWorld();
    RunningWorld(const RunningWorld&) = delete;
    RunningWorld& operator=(const RunningWorld&) = delete;

private:
    World* _previous;
};

// While one lives, components added and objects activated wake (Awake, OnEnable) only when the outermost batch
// ends, in the order they were added: build a group of objects whose Awakes look each other up.
class ActivationBatch {
public:
    explicit ActivationBatch(World& world)
        : _world(world)
    {
        _world.BeginActivationBatch();
    }
    ~ActivationBatch() { _world.EndActivationBatch(); }
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

private:
    World& _world;
};

// The engine's static operations, for code that holds an object but not its world.
void Destroy(Object* object, double delaySeconds = 0);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject& object);

} // namespace ruvo::engine
