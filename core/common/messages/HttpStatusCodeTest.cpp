#include "core/common/messages/HttpStatusCode.h"

#include "core/wire/Serializers.h"
#include "testing/WireBytes.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

TEST(HttpStatusCode, PassesAnyNumberThroughBothWays)
{
    EXPECT_EQ(wire::KeyOf<HttpStatusCode>, 1266);
    EXPECT_EQ(wire::EnumToString(HttpStatusCode::NotFound), "NotFound");
    Serializers serializers;
    struct Case {
        std::int32_t Number;
        Bytes Expected;
    };
    // A named code, and one that the list does not name.
    for (const Case& test : {Case {404, testing::Hex("08 94 03")}, Case {599, testing::Hex("08 D7 04")}}) {
        const std::int32_t number = test.Number;
        Bytes bytes;
        wire::ProtoWriter writer(bytes);
        serializers.Serialize(1266, static_cast<HttpStatusCode>(number), writer);
        writer.Finish();
        ASSERT_TRUE(writer.Ok()) << number;
        EXPECT_EQ(bytes, test.Expected) << number;

        wire::ProtoReader reader(bytes);
        const std::any read = serializers.Deserialize(1266, {}, reader);
        ASSERT_TRUE(reader.Ok()) << number;
        EXPECT_EQ(static_cast<std::int32_t>(std::any_cast<HttpStatusCode>(read)), number);
    }
}

} // namespace
} // namespace ruvo
