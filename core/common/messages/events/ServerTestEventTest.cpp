// Kept apart from the other server-event tests: the envelope record ServerEvent and the marker
// concept of server-event types share a name, so one file cannot include both headers.
#include "core/common/messages/events/ServerTestEvent.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing;

TEST(ServerTestEvent, WritesItsScalarsAlwaysAndIsNamedByItsClass)
{
    EXPECT_EQ(BytesOf(ServerTestEvent {}), (Bytes {0x08, 0x00, 0x18, 0x00}));
    static_assert(ServerEventDataOf<ServerTestEvent>().Name() == "ServerTestEvent");
}

} // namespace
} // namespace ruvo
