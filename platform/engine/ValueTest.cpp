/*
 * Checks that a value answers for its exact run-time type and that object references follow the
 * life of their object. The first test needs no world objects; the second makes a component in the
 * fixture's world and destroys it. No frame is stepped, so what is seen after the destroy is its
 * immediate effect.
 */
#include "platform/engine/Value.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ruvo::engine {
namespace {

class Shape : public Component { };
class Circle : public Shape { };

// The defaulted equality is what lets two separately boxed scores compare equal; without it, boxes
// match only when they share storage.
struct Score {
    int Points = 0;
    bool operator==(const Score&) const = default;
};

class ValueTest : public testing::EngineFixture { };

TEST_F(ValueTest, RunTimeTypesAreExact)
{
    EXPECT_TRUE(Value(std::int32_t {1}).Is<std::int32_t>());
    EXPECT_FALSE(Value(std::int32_t {1}).Is<std::int64_t>());
    EXPECT_FALSE(Value(std::uint8_t {1}).Is<std::int32_t>());
    EXPECT_FALSE(Value(1.0f).Is<double>());
    EXPECT_FALSE(Value(1.0).Is<float>());
    EXPECT_TRUE(Value("a").Is<std::string>());
    EXPECT_EQ(Value(1.0).TypeName(), "Double");
    // The literal 1 is stored as Int32, and Get does not convert it.
    EXPECT_THROW(Value(1).Get<float>(), ValueTypeError);
    EXPECT_TRUE(Value().IsNone());

    EXPECT_TRUE(Value::Boxed(Score {3}).Is<Score>());
    EXPECT_EQ(Value::Boxed(Score {3}), Value::Boxed(Score {3}));
    EXPECT_NE(Value::Boxed(Score {3}), Value::Boxed(Score {4}));
    EXPECT_EQ(Value(Sequence {Value(1), Value("x")}), Value(Sequence {Value(1), Value("x")}));
    // The sequences have the same length, but their elements are an Int32 and a Double, which
    // makes them unequal.
    EXPECT_NE(Value(Sequence {Value(1)}), Value(Sequence {Value(1.0)}));
}

TEST_F(ValueTest, ObjectReferencesKnowExactAndDerivedClassesAndLiveness)
{
    auto& object = World().CreateGameObject("Dot");
    Circle& circle = object.AddComponent<Circle>();
    Value value(static_cast<Shape*>(&circle)); // the dynamic class counts, not the pointer's
    EXPECT_TRUE(value.Is<Circle>());
    EXPECT_FALSE(value.Is<Shape>());
    // AsObject uses dynamic_cast, so base classes match here while Is<Shape>() above does not.
    EXPECT_EQ(value.AsObject<Shape>(), &circle);
    EXPECT_EQ(value.AsObject<Component>(), &circle);
    EXPECT_FALSE(value.IsNull());

    // Destroy marks the component at once, so the value's handle reads as empty before OnDestroy
    // or the release of memory.
    World().Destroy(&circle);
    EXPECT_TRUE(value.IsNull());
    EXPECT_EQ(value.AsObject<Shape>(), nullptr);
    EXPECT_FALSE(value.Is<Circle>());
}

} // namespace
} // namespace ruvo::engine
