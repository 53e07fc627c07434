/*
 * Raises landed flights as domain events, steps the engine's frames and reads the counter and its
 * label. The counter starts at rest on 20 and counts for half a second, which the tests expect to
 * be under way after 12 frames and over after 60.
 */
#include "features/economy/inventory/InventoryTweenTarget.h"

#include "features/presentation/TweeningIntOverRichText.h"
#include "platform/ui/Text.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class InventoryTweenTargetTest : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        auto& object = World().CreateGameObject("Counter");
        Label = &object.AddComponent<uikit::Text>();
        Counter = &object.AddComponent<TweeningIntOverRichText>();
        Counter->Duration = 0.5F; // the counter's scene setting
        Counter->SetTargetValue(20);
        // Target and current value are both 20, so no difference is left to count before a flight
        // lands.
        Counter->SetCurrentValue(20);
        auto& target = object.AddComponent<InventoryTweenTarget>();
        target.Type = TweenTargetType::BonusRoll;
        target._textSequenceable = Counter;
        StepFrames(1);
    }
    void TearDown() override
    {
        // The object goes first and a frame passes before the provider is cleared, all while the
        // base fixture's world still exists.
        World().Destroy(&Counter->GetGameObject());
        StepFrames(1);
        TweenTargetsProvider::Clear();
        ruvo::testing::EngineFixture::TearDown();
    }

    static void Land(TweenTargetType type, std::int32_t quantity)
    {
        TweenTargetReachedEvent reached;
        reached.AnimationData.Type = type;
        reached.AnimationData.Quantity = quantity;
        DomainEvents::Raise(reached);
    }

    // Past the count's duration.
    void CountOut() { StepFrames(60); }

    uikit::Text* Label = nullptr;
    TweeningIntOverRichText* Counter = nullptr;
};

TEST_F(InventoryTweenTargetTest, AFlightOfItsKindCountsUpByItsQuantityAndOthersAreIgnored)
{
    Land(TweenTargetType::Diamond, 5);
    // Waiting out a whole count makes a wrongly started one show in the value.
    CountOut();
    EXPECT_EQ(Counter->CurrentValue(), 20);

    Land(TweenTargetType::BonusRoll, 5);
    StepFrames(12);
    EXPECT_TRUE(Counter->IsCounting());
    EXPECT_GT(Counter->CurrentValue(), 20);
    EXPECT_LT(Counter->CurrentValue(), 25);
    CountOut();
    EXPECT_EQ(Counter->CurrentValue(), 25);
    EXPECT_EQ(Label->GetText(), "25");
}

TEST_F(InventoryTweenTargetTest, FlightsLandingDuringACountAddUp)
{
    Land(TweenTargetType::BonusRoll, 5);
    StepFrames(3);
    // 20 + 5 + 990 = 1015; adding to the value shown mid-count would end lower.
    Land(TweenTargetType::BonusRoll, 990);
    CountOut();
    EXPECT_EQ(Counter->CurrentValue(), 1015);
    EXPECT_EQ(Label->GetText(), "1015");
}

} // namespace
} // namespace ruvo::ui
