/*
 * Checks how hooks behave when bound, unbound and optional, both directly and through the list
 * from Seams. The hooks are static and shared by the tests, so each test must leave them as it
 * found them.
 */
#include "platform/engine/Seams.h"

#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ruvo::engine {
namespace {

// One hook of each sort: to be bound by an owner, with a production binding, and optional.
struct Owner {
    static inline Hook<int(int)> Doubled {"SeamsTest::Doubled"};
    static inline Hook<int()> Answer {"SeamsTest::Answer", [] { return 42; }};
    static inline Hook<void()> Interceptor {"SeamsTest::Interceptor", OptionalHook {}};
};

// Takes a fresh list on each call, so Bound reflects the binding at that moment.
std::optional<Seams::State> Find(const std::string& name)
{
    const auto all = Seams::All();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& state) { return state.Name == name; });
    return found == all.end() ? std::nullopt : std::optional<Seams::State>(*found);
}

TEST(Seams, AHookDeclaresItselfAndAnUnboundUseWarnsOncePerProcess)
{
    testing::ConsoleCapture console;
    ASSERT_TRUE(Find("SeamsTest::Doubled"));
    EXPECT_EQ(Find("SeamsTest::Doubled")->Kind, SeamKind::Hook);
    EXPECT_FALSE(Find("SeamsTest::Doubled")->Bound);

    // Unbound: testing it and calling it are uses; each answers the neutral value, and only the first warns.
    EXPECT_FALSE(Owner::Doubled);
    EXPECT_EQ(Owner::Doubled(4), 0);
    // One use from the test and one from the call. The exact count requires that nothing used
    // Doubled unbound earlier in the process.
    EXPECT_EQ(Seams::UnboundUses("SeamsTest::Doubled"), 2U);
    EXPECT_EQ(console.Count(ConsoleSeverity::Warning, "Seam SeamsTest::Doubled is not bound"), 1U);

    Owner::Doubled = [](int value) { return value * 2; };
    EXPECT_TRUE(Find("SeamsTest::Doubled")->Bound);
    EXPECT_TRUE(Owner::Doubled);
    EXPECT_EQ(Owner::Doubled(4), 8);
    Owner::Doubled = nullptr;
    // IsBound does not report a use, unlike testing the hook itself.
    EXPECT_FALSE(Owner::Doubled.IsBound());
    EXPECT_EQ(console.Count(ConsoleSeverity::Warning, "Seam SeamsTest::Doubled"), 1U);
}

TEST(Seams, AProductionBindingIsBoundAndComesBackWhenATestLetsGo)
{
    EXPECT_TRUE(Find("SeamsTest::Answer")->Bound);
    Owner::Answer = [] { return 7; };
    EXPECT_EQ(Owner::Answer(), 7);
    // Goes back to the production lambda, not to an empty hook.
    Owner::Answer = nullptr;
    EXPECT_EQ(Owner::Answer(), 42);

    // A hook that production leaves empty on purpose never warns and counts as bound.
    testing::ConsoleCapture console;
    EXPECT_FALSE(Owner::Interceptor);
    Owner::Interceptor();
    EXPECT_EQ(console.Count(ConsoleSeverity::Warning), 0U);
    EXPECT_TRUE(Find("SeamsTest::Interceptor")->Optional);
}

} // namespace
} // namespace ruvo::engine
