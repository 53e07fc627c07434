#include "platform/engine/Object.h"

namespace ruvo::engine {

namespace {
std::int64_t NextInstanceId()
{
    // Main thread only, like every object operation.
    static std::int64_t next = 0;
    return ++next;
}
} // namespace

Object::Object()
    : _instanceId(NextInstanceId())
{ }

} // namespace ruvo::engine
