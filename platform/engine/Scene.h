#pragma once

#include "platform/engine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace ruvo::engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

// A loaded scene of a world, by value (a small handle; it stays valid to hold after the scene is unloaded and
// then reads as not loaded). A scene holds root objects; unloading it destroys them.
class Scene {
public:
    Scene() = default;

    bool IsValid() const { return _world != nullptr && _id != 0; }
    bool IsLoaded() const;
    // Empty for an invalid or unloaded scene.
    std::string Name() const;
    // The position of the scene in the world's registry (-1 for the world's own scenes).
    int BuildIndex() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t RootCount() const;
    int Id() const { return _id; }

    friend bool operator==(const Scene& a, const Scene& b) { return a._world == b._world && a._id == b._id; }

private:
    friend class World;
    friend class GameObject;
    Scene(const World* world, int id)
        : _world(world)
        , _id(id)
    { }
    const World* _world = nullptr;
    int _id = 0;
};

// Builds a scene's content: creates its objects (they land in the scene being built) and their components. The
// components' Awake and OnEnable run after the builder returns, in creation order, so that an Awake finds every
// object and component of its scene.
using SceneBuilder = std::function<void(World&, Scene)>;

// How much of the device a background load may take (recorded for the loaders; headless loads take frames, not
// threads, so it changes no timing).
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// The progress of a scene load or unload started with the ...Async calls; await it in a routine. A load takes the
// world's AsyncSceneFrames() frames: its progress climbs to 0.9 over them, and then the scene is built in the creation
// phase of the frame in which the last one ends, unless AllowSceneActivation is false: then it stays at 0.9, and it
// holds back the scene requests made after it, until activation is allowed again. Completed callbacks run once, right
// after the operation is done (at once for one added afterwards).
class AsyncOperation final : public WaitObject {
public:
    bool IsDone() const { return _done; }
    float Progress() const;
    bool KeepWaiting() override { return !_done; }

    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // Order among background loads (recorded; loads finish in request order).
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class World;
    void Finish();

    bool _done = false;
    bool _load = true;
    bool _allowActivation = true;
    int _priority = 0;
    int _framesTotal = 1;
    int _framesDone = 0;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

} // namespace ruvo::engine
