#pragma once

#include <cstdint>
#include <memory>

namespace ruvo::engine {

class World;

// Base of everything that lives in a world and can be destroyed: scene objects and their components.
// Owned by the world (always created by it, through std::make_shared); everyone else holds a Handle, which reads
// as null from the moment the object is destroyed. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int64_t InstanceId() const { return _instanceId; }
    // True from the call to Destroy on (its callbacks may still be running in this frame's destroy phase).
    bool IsDestroyed() const { return _destroyed; }

protected:
    Object();

private:
    friend class World;
    friend class Asset; // assets are not world-owned; their bundle unloads them
    std::int64_t _instanceId;
    bool _destroyed = false;
};

} // namespace ruvo::engine
