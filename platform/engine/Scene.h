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

// The progress of a scene load or unload started with the ...Async calls; await it in a routine.
class AsyncOperation final : public WaitObject {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.0f; }
    bool KeepWaiting() override { return !_done; }

private:
    friend class World;
    bool _done = false;
};

} // namespace ruvo::engine
