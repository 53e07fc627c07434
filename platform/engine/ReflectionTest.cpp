/*
 * Tests the type registry by registering two small classes, then reading, writing, calling and
 * copying by name. The fixture constructor defines Base and then Derived, and googletest builds a
 * new fixture for each test, so nothing written in one test reaches another. Tables of cases drive
 * the lookup and overload tests, while the settings and registration tests go step by step. The
 * overloaded methods return a string that names the version that ran, which makes the registry's
 * choice visible.
 */
#include "platform/engine/Reflection.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ruvo::engine {
namespace {

enum class Suit { Hearts = 0, Spades = 1 };
// The parameter selects this overload by type and its value is ignored. The result is a reference,
// so the info needs static storage.
const EnumInfo& DescribeEnum(Suit)
{
    static const EnumInfo info {"Suit", typeid(Suit), {{"Hearts", 0}, {"Spades", 1}}};
    return info;
}

struct Accepts {
    std::vector<std::string> Types;
    bool operator==(const Accepts&) const = default;
};

// Panel and Button are unrelated, so a live component of either kind fits just one Press overload,
// while a null reference cannot tell them apart.
class Panel : public Component, public Reflectable { };
class Button : public Component, public Reflectable { };
class FancyButton : public Button { };

class Base : public Reflectable {
public:
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    std::string Title() const { return "base"; }
    std::string Kind(int) { return "int"; }
    std::string Kind(float) { return "float"; }
    std::string Kind(Value) { return "value"; }
    // The two signatures mirror each other: for (1, 2) both have one exact and one universal
    // match, a tie. For (1, "a") the second version drops out, because text does not fit its int.
    std::string Pick(int, Value) { return "int,value"; }
    std::string Pick(Value, int) { return "value,int"; }
    std::string Press(Button*) { return "button"; }
    std::string Press(Panel*) { return "panel"; }
    std::string Tone(Suit suit) { return suit == Suit::Spades ? "spades" : "hearts"; }

    int _count = 0;
    float _speed = 1.5f;
    // Deliberately left out of the registration below, so that lookups, writes and copies can be
    // shown to pass it by.
    std::string _hidden = "unregistered";
    int Written = 0;
    void OnSettingWritten() override { ++Written; }
};

class Derived : public Base {
public:
    std::string Title() const { return "derived"; }
    // In plain C++ this hides the other Kind overloads of Base, so Kind(3.0f) on a Derived would
    // convert to int and land here. The registry replaces just the version with the same
    // parameters, and a float still reaches Kind(float).
    std::string Kind(int) { return "derived int"; }
    int Sum(int a, int b) const { return a + b; }
};

class ReflectionTest : public testing::EngineFixture {
protected:
    ReflectionTest()
    {
        // Order matters here: Derived names Base as its base, so Base is defined first, and
        // MarkMember follows the three Kind entries because it marks the latest one, Kind(Value).
        // The casts pick one overload where the name alone would be ambiguous. Title has no
        // setter, which makes it read-only.
        registry.Define<Base, Reflectable>("Base")
            .Property("Count", &Base::Count, &Base::SetCount)
            .Property("Title", &Base::Title)
            .Method("Kind", static_cast<std::string (Base::*)(int)>(&Base::Kind))
            .Method("Kind", static_cast<std::string (Base::*)(float)>(&Base::Kind))
            .Method("Kind", static_cast<std::string (Base::*)(Value)>(&Base::Kind))
            .Method("Pick", static_cast<std::string (Base::*)(int, Value)>(&Base::Pick))
            .Method("Pick", static_cast<std::string (Base::*)(Value, int)>(&Base::Pick))
            .Method("Press", static_cast<std::string (Base::*)(Button*)>(&Base::Press))
            .Method("Press", static_cast<std::string (Base::*)(Panel*)>(&Base::Press))
            .Method("Tone", &Base::Tone)
            .Setting("_count", &Base::_count)
            .Setting("_speed", &Base::_speed)
            .MarkMember("Kind", Value::Boxed(Accepts {{"int"}}));
        registry.Define<Derived, Base>("Derived")
            .Property("Title", &Derived::Title)
            .Method("Sum", &Derived::Sum)
            .Method("Kind", static_cast<std::string (Derived::*)(int)>(&Derived::Kind)); // overrides Kind(int)
    }

    TypeRegistry registry;
};

TEST_F(ReflectionTest, LooksMembersUpByExactNameAlongTheBaseChain)
{
    Derived object;
    object.SetCount(4);
    struct Case {
        const char* Name;
        bool Found;
        const char* Text; // expected text value, or nullptr for a non-text one
    };
    const Case cases[] = {
        {"Title", true, "derived"}, // the derived class's own member hides the base's
        {"Count", true, nullptr}, // found on the base
        {"count", false, nullptr}, // names are case-sensitive
        {"Sum", false, nullptr}, // a method is not a property
        {"_hidden", false, nullptr}, // never registered
    };
    const TypeInfo& type = registry.TypeOf(object);
    EXPECT_EQ(type.Name(), "Derived");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const PropertyInfo* property = type.FindProperty(c.Name);
        // Must be an ASSERT: the rows with a text dereference the property just below.
        ASSERT_EQ(property != nullptr, c.Found);
        if (c.Text) {
            EXPECT_EQ(property->Get(object).Get<std::string>(), c.Text);
        }
    }
    EXPECT_EQ(registry.GetProperty(object, "Count").Get<int>(), 4);
    registry.SetProperty(object, "Count", Value(9));
    EXPECT_EQ(object.Count(), 9);
    EXPECT_TRUE(type.IsA(*registry.FindByName("Base")));
    EXPECT_FALSE(registry.FindByName("Base")->IsA(type));
}

TEST_F(ReflectionTest, ResolvesOverloadsByCountAndTypeAndRefusesAmbiguity)
{
    auto& world = World();
    auto& object = world.CreateGameObject("Row");
    auto& fancy = object.AddComponent<FancyButton>();
    auto& panel = object.AddComponent<Panel>();
    Derived target;
    struct Case {
        const char* Method;
        std::vector<Value> Arguments;
        const char* Result; // nullptr: a ReflectionError
    };
    const Case cases[] = {
        {"Kind", {Value(3)}, "derived int"}, // exact int32 beats the universal value; the override hides the base's
        {"Kind", {Value(3.0f)}, "float"},
        {"Kind", {Value(3.0)}, "value"}, // a double is not a float: only the universal overload fits
        {"Kind", {Value("x")}, "value"}, {"Kind", {}, nullptr}, // no overload takes no argument
        {"Kind", {Value(1), Value(2)}, nullptr},
        {"Pick", {Value(1), Value(2)}, nullptr}, // both overloads fit equally: ambiguous
        {"Pick", {Value(1), Value("a")}, "int,value"}, {"Press", {Value(&fancy)}, "button"}, // derived from Button
        {"Press", {Value(&panel)}, "panel"}, {"Press", {Value()}, nullptr}, // none fits both pointers equally
        {"Tone", {Value(Suit::Spades)}, "spades"}, {"Tone", {Value(1)}, nullptr}, // a number is not the enumeration
        {"Sum", {Value(2), Value(3)}, nullptr}, // returns an int, checked below
        {"sum", {Value(2), Value(3)}, nullptr}, // case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + "/" + std::to_string(c.Arguments.size()));
        if (c.Result) {
            EXPECT_EQ(registry.Call(target, c.Method, c.Arguments).Get<std::string>(), c.Result);
        } else if (std::string(c.Method) == "Sum") {
            // Sum has a null Result as well, so it is picked out by name before the throwing
            // branch: 2 + 3 gives 5. The lower-case "sum" does not match and goes on to expect an
            // error.
            EXPECT_EQ(registry.Call(target, c.Method, c.Arguments).Get<int>(), 5);
        } else {
            EXPECT_THROW(registry.Call(target, c.Method, c.Arguments), ReflectionError);
        }
    }
    // A reference to an object destroyed since fits no object parameter.
    const Value gone[] = {Value(&fancy)};
    // The Value was made while the button was alive, and the same reference was accepted by Press
    // in the table above. Destroying the button must turn the existing Value null.
    world.Destroy(&fancy);
    EXPECT_TRUE(gone[0].IsNull());
    EXPECT_THROW(registry.Call(target, "Press", gone), ReflectionError);
}

TEST_F(ReflectionTest, WritesAndCopiesOnlyRegisteredSettingsOfTheRightType)
{
    // The three fields get values unlike their defaults (0, 1.5 and "unregistered"), so the copy
    // shows which ones travelled.
    Derived source;
    source._count = 7;
    source._speed = 2.5f;
    source._hidden = "source";
    Derived copy;
    registry.CopySettings(source, copy);
    EXPECT_EQ(copy._count, 7);
    EXPECT_EQ(copy._speed, 2.5f);
    EXPECT_EQ(copy._hidden, "unregistered");

    // One notification for _count and one for _speed make 2; the single write below makes it 3.
    EXPECT_EQ(copy.Written, 2) << "a class that caches what its settings give hears of each write";
    registry.WriteSetting(copy, "_speed", Value(4.0f));
    EXPECT_EQ(copy._speed, 4.0f);
    EXPECT_EQ(copy.Written, 3);
    EXPECT_THROW(registry.WriteSetting(copy, "_speed", Value(4.0)), ReflectionError); // double into float
    EXPECT_THROW(registry.WriteSetting(copy, "_hidden", Value("x")), ReflectionError);
    EXPECT_THROW(registry.SetProperty(copy, "Title", Value("x")), ReflectionError); // read-only
    Base base;
    // Both settings are declared on Base, yet copying from a Derived into a plain Base is refused.
    EXPECT_THROW(registry.CopySettings(source, base), ReflectionError);
}

TEST_F(ReflectionTest, RegistrationOrderAndAttributesAreExplicit)
{
    TypeRegistry fresh;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((fresh.Define<Derived, Base>("Derived")), ReflectionError); // base first
    fresh.Define<Base, Reflectable>("Base");
    EXPECT_THROW((fresh.Define<Base, Reflectable>("Base")), ReflectionError);
    // Defining Derived failed above, and an unregistered class does not fall back to its
    // registered base.
    EXPECT_THROW(fresh.TypeOf(Derived {}), ReflectionError);

    const auto kinds = registry.FindByName("Base")->FindMethods("Kind");
    // Asked on Base, so Derived's own Kind(int) is not among them. The count is asserted because
    // the lines below index the list, which is in registration order.
    ASSERT_EQ(kinds.size(), 3u);
    // The mark went to the overload registered last under the name.
    ASSERT_NE(kinds[2]->Marks.Find<Accepts>(), nullptr);
    EXPECT_EQ(kinds[2]->Marks.Find<Accepts>()->Types, std::vector<std::string> {"int"});
    EXPECT_EQ(kinds[0]->Marks.Find<Accepts>(), nullptr);
}

} // namespace
} // namespace ruvo::engine
