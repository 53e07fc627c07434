/*
 * Pins down the serializer's round trip for plain values and the error kind it reports for input
 * it refuses.
 */
#include "services/core/JsonSerializer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace ruvo {
namespace {

// A type without a JSON form, so writing it must fail. Passed to Deserialize as the type asked
// for, it shows that the request does not change what is read.
struct SomeRecord { };

TEST(JsonSerializer, WritesAndReadsPlainValuesAsUtf8Json)
{
    JsonSerializer json;
    EXPECT_EQ(json.MimeType(), "application/json");
    const auto value = nlohmann::json::parse(R"({"name":"Zoë","rolls":[1,2,3],"on":true,"none":null})");
    auto bytes = json.SerializeObject(value);
    ASSERT_TRUE(bytes.Ok());
    auto read = json.Deserialize(bytes.Value(), static_cast<std::int32_t>(bytes.Value().size()), typeid(SomeRecord));
    ASSERT_TRUE(read.Ok()) << read.Error().Message;
    EXPECT_EQ(std::any_cast<nlohmann::json>(read.Value()), value) << "plain values whatever type is asked for";

    EXPECT_EQ(json.SerializeToString(std::string("a\"b")).Value(), R"("a\"b")");
    EXPECT_EQ(json.SerializeToString(std::int32_t {7}).Value(), "7");
    EXPECT_EQ(json.SerializeToString(std::any()).Value(), "null");
}

TEST(JsonSerializer, RefusesRecordsBadTextAndDeepNesting)
{
    JsonSerializer json;
    EXPECT_EQ(json.SerializeObject(SomeRecord {}).Error().Kind, wire::WireErrorKind::InvalidCast);
    // The byte 0xFF cannot occur in UTF-8, so this text cannot be written as JSON.
    EXPECT_EQ(json.SerializeToString(std::string("\xff")).Error().Kind, wire::WireErrorKind::Malformed);
    EXPECT_EQ(json.DeserializeJson("{\"a\":", typeid(void)).Error().Kind, wire::WireErrorKind::Malformed);
    // 65 opening and 65 closing brackets: the text is balanced, so only the depth limit of 64 can
    // refuse it.
    const std::string deep
        = std::string(JsonSerializer::MaxNestingDepth + 1, '[') + std::string(JsonSerializer::MaxNestingDepth + 1, ']');
    EXPECT_EQ(json.DeserializeJson(deep, typeid(void)).Error().Kind, wire::WireErrorKind::DepthExceeded);
    // Exactly 64 levels, the deepest nesting that is still read.
    const std::string shallow
        = std::string(JsonSerializer::MaxNestingDepth, '[') + std::string(JsonSerializer::MaxNestingDepth, ']');
    EXPECT_TRUE(json.DeserializeJson(shallow, typeid(void)).Ok());
}

} // namespace
} // namespace ruvo
