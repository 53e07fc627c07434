/*
 * Checks the coercion and flattening of loosely typed maps, together with the metadata reader that
 * produces such maps. Refusals are checked twice, by the missing result and by the warnings
 * counted in a captured log. Expected values are compared with any_cast, so the exact type a value
 * arrives as is part of what is tested.
 */
#include "services/core/JsonUtilities.h"

#include "services/core/JsonSerializer.h"
#include "testing/CapturedLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace ruvo {
namespace {

TEST(JsonUtilities, CoerceMapTakesStringMapsJsonTextObjectsAndObjectMapsAndRefusesTheRest)
{
    // Created before the first coercion so that the counts at the end cover the whole test.
    testing::CapturedLog log;
    const JsonStringMap plain {{"a", "1"}};
    EXPECT_EQ(JsonUtilities::CoerceMap(plain), plain);
    // Scalars become text, with the boolean capitalised, while the nested list stays compact JSON
    // instead of being spread over indices.
    EXPECT_EQ(JsonUtilities::CoerceMap(std::string(R"({"a":"x","n":5,"f":1.5,"on":true,"list":[1,2]})")),
        (JsonStringMap {{"a", "x"}, {"n", "5"}, {"f", "1.5"}, {"on", "True"}, {"list", "[1,2]"}}));
    EXPECT_EQ(JsonUtilities::CoerceMap(nlohmann::json::parse(R"({"k":"v"})")), (JsonStringMap {{"k", "v"}}));
    const JsonObjectMap objects {
        {"count", std::int32_t {42}}, {"ratio", 0.25}, {"name", std::string("dice")}, {"gone", std::any()}};
    EXPECT_EQ(JsonUtilities::CoerceMap(objects), (JsonStringMap {{"count", "42"}, {"ratio", "0.25"}, {"name", "dice"}}))
        << "entries without a value are left out";

    struct Case {
        std::any Source;
        const char* Logged;
    };
    // In order: no value, a type that is no map, valid JSON that is not an object, cut-off JSON,
    // and text nested one level past the limit.
    const std::vector<Case> refused {
        {std::any(), "Couldn't coerce null"},
        {std::int32_t {3}, "Couldn't coerce "},
        {std::string("[1,2]"), "Couldn't coerce "},
        {std::string("{\"a\":"), "Couldn't coerce "},
        {std::string(JsonSerializer::MaxNestingDepth + 1, '{'), "Couldn't coerce "},
    };
    for (const Case& c : refused)
        EXPECT_EQ(JsonUtilities::CoerceMap(c.Source), std::nullopt) << c.Logged;
    EXPECT_EQ(log.Count(LogLevel::Warn, "Couldn't coerce null"), 1u);
    // The shorter text also matches the "null" line, so five refusals give five warnings. An equal
    // count also shows that the successful coercions above logged nothing.
    EXPECT_EQ(log.Count(LogLevel::Warn, "Couldn't coerce "), refused.size());
}

TEST(JsonUtilities, FlattenJValuesTurnsJsonIntoPlainValuesAndMetadataReadsAsAMap)
{
    JsonSerializer json;
    auto metadata = json.DeserializeMetadata(R"({"tier":3,"label":"gold","extra":{"a":1,"b":"c"},"ids":["x","y"]})");
    ASSERT_TRUE(metadata.Ok());
    // A copy that can be modified, needed for operator[] and for flattening in place.
    JsonObjectMap map = metadata.Value();
    ASSERT_EQ(map.size(), 4u);
    // Read before flattening, so the conversion to std::int64_t is DeserializeMetadata's own.
    EXPECT_EQ(std::any_cast<std::int64_t>(map["tier"]), 3) << "scalars arrive as plain values";
    JsonUtilities::FlattenJValues(&map);
    EXPECT_EQ(std::any_cast<std::string>(map["label"]), "gold");
    EXPECT_EQ(std::any_cast<JsonStringMap>(map["extra"]), (JsonStringMap {{"a", "1"}, {"b", "c"}}));
    EXPECT_EQ(std::any_cast<JsonStringMap>(map["ids"]), (JsonStringMap {{"0", "x"}, {"1", "y"}}));
    JsonUtilities::FlattenJValues(nullptr);

    // Values put in by hand: a JSON number, a JSON null, and a plain float that must stay a float
    // and not widen to double.
    JsonObjectMap scalars {{"n", nlohmann::json(7)}, {"none", nlohmann::json()}, {"kept", 2.5F}};
    JsonUtilities::FlattenJValues(&scalars);
    EXPECT_EQ(std::any_cast<std::int64_t>(scalars["n"]), 7);
    EXPECT_FALSE(scalars["none"].has_value());
    EXPECT_EQ(std::any_cast<float>(scalars["kept"]), 2.5F);

    EXPECT_TRUE(json.DeserializeMetadata("null").Value().empty());
    // Valid JSON of the wrong shape and broken JSON are told apart by their error kinds.
    EXPECT_EQ(json.DeserializeMetadata("[1]").Error().Kind, wire::WireErrorKind::InvalidCast);
    EXPECT_EQ(json.DeserializeMetadata("{").Error().Kind, wire::WireErrorKind::Malformed);
}

} // namespace
} // namespace ruvo
