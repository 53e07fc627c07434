/*
 * Checks binding components by placing them on objects in a test world and comparing their results
 * with known answers. The first two tests call ConvertValue directly on bindings that have no
 * model, using tables of named values. The remaining tests place the binding under the panel's
 * object, change the panel's property or raise a trigger, then read the state of the game objects
 * or canvas. The fixture prepares the application, the registered types and the panel before each
 * test body runs.
 */
#include "ui/framework/bindings/library/ComparisonBindings.h"

#include "core/common/Tuple.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;

enum class Screen { Lobby = 0, Store = 1, Profile = 2 };
const engine::EnumInfo& DescribeEnum(Screen)
{
    // The numbers in this table must match the enumerators of Screen. The static keeps the
    // returned reference valid after the call.
    static const engine::EnumInfo info {"Screen", typeid(Screen), {{"Lobby", 0}, {"Store", 1}, {"Profile", 2}}};
    return info;
}

struct Case {
    const char* name;
    Value value;
    bool expected;
};

template<class B> void ExpectConversions(B& binding, const std::vector<Case>& cases)
{
    // A failed row does not stop the loop, so one run reports each wrong conversion, with the
    // row's name to tell them apart.
    for (const auto& c : cases)
        EXPECT_EQ(binding.ConvertValue(c.value), c.expected) << c.name;
}

class ComparisonBindingsTest : public ruvo::testing::EngineFixture {
protected:
    ComparisonBindingsTest()
    {
        // The order matters here: old application state is dropped before the types are registered
        // and the application and panel are created. The destructor resets again, so the next test
        // does not inherit this application.
        TandriApplication::ResetAfterShutdown();
        FrameworkTypes::Register(engine::TypeRegistry::Shared());
        testing::RegisterPanelModel(engine::TypeRegistry::Shared());
        TandriApplication::Instance();
        panel = &World().CreateGameObject("Panel").AddComponent<testing::PanelModel>();
    }
    ~ComparisonBindingsTest() override { TandriApplication::ResetAfterShutdown(); }

    // The new object has no parent, so it is not under the panel. That suits tests that call
    // ConvertValue themselves; tests that need the model create their objects with the panel's
    // object as parent. The world owns the component, and the reference is only borrowed.
    template<class B> B& Make() { return World().CreateGameObject("Element").AddComponent<B>(); }

    testing::PanelModel* panel = nullptr;
};

TEST_F(ComparisonBindingsTest, IntegerComparisonsConvertNumbersAndEnumerations)
{
    auto& lessOrEqual = Make<IntComparisonActiveBinding>();
    lessOrEqual._targetInt = 3;
    lessOrEqual.comparison = ComparisonType::LessThanOrEqual;
    // The limit itself passes, since 3 <= 3. The text "2" and the float 2.0 would also be below 3
    // as numbers, yet both must convert to false because of their type.
    ExpectConversions(lessOrEqual,
        {{"2", Value(std::int32_t {2}), true}, {"3", Value(std::int32_t {3}), true},
            {"4", Value(std::int32_t {4}), false}, {"none", Value(), false}, {"text", Value("2"), false},
            {"float", Value(2.0f), false}});
    // Inversion turns the failed comparison 4 <= 3 into true, but a missing value remains false:
    // it is rejected rather than inverted.
    lessOrEqual._inverse = true;
    ExpectConversions(lessOrEqual, {{"4 inverted", Value(std::int32_t {4}), true}, {"none inverted", Value(), false}});

    auto& equal = Make<IntEqualActiveBinding>();
    equal._targetInt = 2;
    // An enumeration is compared by its number: Profile is 2 and equals the target, Store is 1 and
    // does not.
    ExpectConversions(equal, {{"enum 2", Value(Screen::Profile), true}, {"enum 1", Value(Screen::Store), false}});
    EXPECT_EQ(equal.TargetInt(), 2);
    auto& less = Make<IntLessActiveBinding>();
    less._targetInt = 2;
    auto& greater = Make<InGreaterActiveBinding>();
    greater._targetInt = 2;
    // Both comparisons are strict, so the target 2 itself fails in each direction.
    ExpectConversions(less, {{"1", Value(std::int32_t {1}), true}, {"2", Value(std::int32_t {2}), false}});
    ExpectConversions(greater, {{"3", Value(std::int32_t {3}), true}, {"2", Value(std::int32_t {2}), false}});

    auto& range = Make<MinMaxIntActiveBinding>();
    range._targetInt = 5;
    const Value edge = Value::Boxed(Tuple<std::int32_t, std::int32_t>(5, 9));
    const Value around = Value::Boxed(Tuple<std::int32_t, std::int32_t>(4, 6));
    // Here the target is tested against the bound pair. Without the inclusive flag 5 is not inside
    // (5, 9), because it equals the lower bound, while 4 < 5 < 6 passes. A plain integer carries
    // no range and gives false.
    ExpectConversions(range, {{"(5, 9)", edge, false}, {"(4, 6)", around, true}, {"int", Value(5), false}});
    range._isInclusive = true;
    ExpectConversions(range, {{"(5, 9) inclusive", edge, true}, {"(4, 6) inclusive", around, true}});
}

TEST_F(ComparisonBindingsTest, TextAndCollectionTests)
{
    auto& text = Make<StringEqualActiveBinding>();
    text._targetString = "ABC";
    // Text is compared with case: "abc" does not match "ABC".
    ExpectConversions(text, {{"abc", Value("abc"), false}, {"ABC", Value("ABC"), true}, {"none", Value(), false}});
    text._targetString = "7";
    // A number is matched through its text form, so the integer 7 equals the target "7".
    ExpectConversions(text, {{"7", Value(std::int32_t {7}), true}});

    auto& any = Make<EnumerableHasAnyActiveBinding>();
    ExpectConversions(any,
        {{"empty list", Value(engine::Sequence {}), false}, {"list", Value(engine::Sequence {Value(1)}), true},
            {"empty text", Value(std::string()), false}, {"number", Value(std::int32_t {3}), false}});
    // Exactly one error is expected from the four rows above. The number is the value that cannot
    // be enumerated; empty text gives false without this message.
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                  "EnumerableHasAnyActiveBinding is bound to a property that isn't enumerable and will be ignored"),
        1u);
}

TEST_F(ComparisonBindingsTest, BoolActiveBindingAppliesTheFalseListLast)
{
    auto& shared = World().CreateGameObject("Shared");
    auto& onTrue = World().CreateGameObject("OnTrue");
    auto& holder = World().CreateGameObject("Holder", &panel->GetGameObject());
    auto& binding = holder.AddComponent<BoolActiveBinding>();
    binding.propertyName = "Shown";
    // The shared object is in both lists to expose the order. With true, the first list turns it
    // on and the second turns it off again; with false, the reverse happens and it ends up active.
    binding.activeOnTrueObjects = {&shared, &onTrue};
    binding.activeOnFalseObjects = {&shared};
    // The field is written directly before the first frame, so this covers the initial value. The
    // later SetShown calls must take effect at once, with no frame stepped in between.
    panel->_shown = true;
    StepFrames(1);
    EXPECT_FALSE(shared.ActiveSelf());
    EXPECT_TRUE(onTrue.ActiveSelf());
    panel->SetShown(false);
    EXPECT_TRUE(shared.ActiveSelf());
    EXPECT_FALSE(onTrue.ActiveSelf());
    panel->SetShown(std::int32_t {1}); // not a bool: ignored
    // Had the integer 1 been read as true, this object would now be active.
    EXPECT_FALSE(onTrue.ActiveSelf());
}

TEST_F(ComparisonBindingsTest, CanvasSortingFollowsTheFlagOrTheComparison)
{
    auto& object = World().CreateGameObject("Layer", &panel->GetGameObject());
    // The object stays inactive until the canvas, the binding's settings and the model's value are
    // in place, so activation meets a complete setup.
    object.SetActive(false);
    auto& canvas = object.AddComponent<uikit::Canvas>();
    auto& binding = object.AddComponent<IntComparisonCanvasOverideSortingBinding>();
    binding.propertyName = "Shown";
    binding._targetInt = 1;
    binding._comparison = ComparisonType::GreaterThanOrEqual;
    panel->_shown = std::int32_t {2};
    object.SetActive(true);
    StepFrames(1);
    // The property holds 2 here, and 2 >= 1 turns the override on. The text set next cannot be
    // compared, which must turn it off rather than keep the last result.
    EXPECT_TRUE(canvas.OverrideSorting);
    panel->SetShown(std::string("x"));
    EXPECT_FALSE(canvas.OverrideSorting);
}

TEST_F(ComparisonBindingsTest, AnActiveTriggerShowsItsElementAndHidesItOnceAfterTheDelay)
{
    auto& element = World().CreateGameObject("Toast", &panel->GetGameObject());
    auto& binding = element.AddComponent<ActiveTriggerBinding>();
    binding.bindingTag = "Celebrate";
    binding._deactivateAfterSeconds = 2;
    StepFrames(1);
    EXPECT_FALSE(element.ActiveSelf()); // waits hidden
    panel->RaiseTrigger("Celebrate");
    EXPECT_TRUE(element.ActiveSelf());
    AdvanceTime(1);
    panel->RaiseTrigger("Celebrate"); // still shown: does not postpone the hide
    // The clock is now 2.1 seconds past the first trigger, just over the 2 second delay. If the
    // second trigger had restarted the delay, the element would stay visible until second 3.
    AdvanceTime(1.1);
    EXPECT_FALSE(element.ActiveSelf());

    auto& closer = World().CreateGameObject("Closer", &panel->GetGameObject());
    closer.AddComponent<DeactivateTriggerBinding>().bindingTag = "Close";
    // No frame runs between adding the binding and this trigger, so the binding must already
    // respond to the tag assigned after AddComponent.
    panel->RaiseTrigger("Close");
    EXPECT_FALSE(closer.ActiveSelf());
}

} // namespace
} // namespace ruvo::ui
