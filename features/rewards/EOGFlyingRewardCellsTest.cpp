/*
 * Drives the reward cells through a stepped clock: a cell is built in a test world, given a record
 * through SetData, set off by raising EOGRewardSequenceStartEvent, and judged by its tweens, its
 * icon's parent and the events recorded. With the helper's default record (0.2 s delay, 0.9 s
 * duration) and the default layout, the icon lands at 1.15 s and a top reward ends the sequence at
 * 1.65 s; the waits in the tests fall around these moments.
 */
#include "features/rewards/EOGFlyingRewardCells.h"

#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/rewards/RewardFlowScene.h"
#include "features/rewards/RewardsTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ToolkitTypes.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace ruvo::ui {
namespace {

using namespace rewardstest;

// Gives each test a canvas with Spot as the flights' starting place and Row as the cells' parent.
// Sprite sheets and tween targets are reached through static calls rather than through the world,
// so TearDown removes them by hand to keep them out of the next test.
class EOGFlyingRewardCellsTest : public RewardsFixture {
protected:
    void SetUp() override
    {
        RewardsFixture::SetUp();
        // Watch can notice a change up to one frame late; 10 ms frames keep that inside the 0.015
        // s tolerance used below.
        FrameInterval = std::chrono::milliseconds(10);
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        WidgetTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        RewardFlowScene::RegisterTypes(registry);
        EOGHRRewardViewModelVeo::Register(registry);
        EOGTXRewardViewModelVeo::Register(registry);
        EOGHRRewardViewModelVeoV2::Register(registry);
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommoditySpriteSheets::Install();
        LoadRewardManifest();
        // A target left under the same reward key by an earlier test could otherwise be found
        // instead of this test's slot.
        TweenTargetsProvider::Clear();
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        // Spot and Row lie 450 units apart vertically, so an icon that failed to fly could not
        // pass for one that landed.
        Spot = uikit::RectTransform::Of(scenes::AddRect(World(), *Canvas, "Spot", scenes::Centered(10, 10, 0, 200)));
        Row = &scenes::AddRect(World(), *Canvas, "Row", scenes::Centered(500, 240, 0, -250));
        StepFrames(1);
    }

    void TearDown() override
    {
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        TweenTargetsProvider::Clear();
        RewardsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    template<class Record>
    std::shared_ptr<Record> Data(
        const std::string& key, bool top, double delay = 0.2, double duration = 0.9, bool returned = false)
    {
        // Filled by position, so the order must fit the fields of both record types. Spot becomes
        // the AnimationStateParent, and the 5 is the quantity the tests read back.
        return std::make_shared<Record>(Record {delay, Reward(key, 5), top, Spot, duration, returned});
    }

    // Steps frames until the time has passed, noting when the cell's tweens first run and when its icon is back
    // under the cell (seconds from the call).
    struct Timeline {
        // An entry stays empty when its moment never came, so the tests assert all of them before
        // reading any.
        std::optional<double> ScaleStart, PositionStart, Landing;
    };
    // The cell must stay enabled while it is watched: its flying element is held by reference, and
    // OnDisable destroys that element once a start event has been accepted.
    Timeline Watch(EOGFlyingRewardViewModel& cell, double seconds)
    {
        Timeline timeline;
        auto& flying = *cell._flyingElement;
        const double start = World().GetTime().ScaledTime();
        bool left = false;
        while (World().GetTime().ScaledTime() - start < seconds) {
            StepFrames(1);
            const double now = World().GetTime().ScaledTime() - start;
            if (!timeline.ScaleStart && cell._scaleTween->IsRunning())
                timeline.ScaleStart = now;
            if (!timeline.PositionStart && cell._positionTween->IsRunning())
                timeline.PositionStart = now;
            // The icon begins under the cell, so finding it there counts as a landing only after
            // it has been seen elsewhere.
            left = left || flying.Parent() != &cell.GetGameObject();
            if (left && !timeline.Landing && flying.Parent() == &cell.GetGameObject())
                timeline.Landing = now;
        }
        return timeline;
    }

    engine::GameObject* Canvas = nullptr;
    uikit::RectTransform* Spot = nullptr;
    engine::GameObject* Row = nullptr;
};

// Covers the whole run of a top reward, from the rescaled durations to the icon's final position
// and the single finish event.
TEST_F(EOGFlyingRewardCellsTest, AFlightTimesItselfFromTheLayoutAndLandsInTheCellsSlot)
{
    auto& cell = EOGFlyingRewardCellTemplates::BuildHRRewardCell(World(), *Row, 0.6F, 0.4F);
    StepFrames(1);
    // The tween handles must be filled by now, as BindRecord rescales the durations only when both
    // are set.
    cell.SetData(engine::Value::Boxed(Data<EOGHRRewardData>("BonusRoll", true)));
    EXPECT_FLOAT_EQ(cell._scaleTween->Duration, 0.9F);
    // The layout's share is kept: 0.4 / 0.6 * 0.9 = 0.6.
    EXPECT_FLOAT_EQ(cell._positionTween->Duration, 0.6F);
    EXPECT_TRUE(cell.HideContents());
    Recorded<EOGRewardSequenceFinishEvent> finished;

    DomainEvents::Raise(EOGRewardSequenceStartEvent {});
    // Long enough for the landing at 0.2 + 0.3 + 0.65 = 1.15 s and the finish event 0.5 s later.
    const auto timeline = Watch(cell, 2.0);
    ASSERT_TRUE(timeline.ScaleStart && timeline.PositionStart && timeline.Landing);
    EXPECT_NEAR(*timeline.ScaleStart, 0.2, 0.015) << "after the record's delay";
    EXPECT_NEAR(*timeline.PositionStart - *timeline.ScaleStart, 0.3, 0.015) << "so that both tweens end together";
    // The 0.6 s tween plus kEpsilonDelay of 0.05.
    EXPECT_NEAR(*timeline.Landing - *timeline.PositionStart, 0.65, 0.015);
    EXPECT_FALSE(cell.HideContents());
    const auto landed = uikit::RectTransform::Of(*cell._flyingElement)->Position();
    const auto slot = uikit::RectTransform::Of(cell._tweenTarget->GetGameObject())->Position();
    EXPECT_NEAR(landed.X, slot.X, 0.5);
    EXPECT_NEAR(landed.Y, slot.Y, 0.5);
    EXPECT_EQ(finished.Events.size(), 1U);
}

// Key and Top are the input of a case; the other fields are the expected event flags and whether
// the sequence ends. The second row shows that the BonusRoll key alone does not set the bonus flag
// without the top place.
TEST_F(EOGFlyingRewardCellsTest, TheFlightsRaiseTheScreensEventsAndOnlyTheTopRewardEndsTheSequence)
{
    struct Case {
        const char* Key;
        bool Top;
        bool IsTopReward, IsBonusRollReward, Finishes;
    };
    const std::vector<Case> cases {
        {"BonusRoll", true, true, true, true},
        {"BonusRoll", false, false, false, false},
        {"DiamondDazu", true, true, false, true},
        {"Stars", false, false, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.Key) + (test.Top ? " top" : " secondary"));
        auto& cell = EOGFlyingRewardCellTemplates::BuildHRRewardCell(World(), *Row);
        StepFrames(1);
        cell.SetData(engine::Value::Boxed(Data<EOGHRRewardData>(test.Key, test.Top)));
        // Created anew in each round, so the counts below start from zero.
        Recorded<PlayHRRewardAnimation> played;
        Recorded<EOGRewardSequenceFinishEvent> finished;
        DomainEvents::Raise(EOGRewardSequenceStartEvent {});
        AdvanceTime(0.15);
        EXPECT_TRUE(played.Events.empty()) << "not before the delay";
        // Brings the clock to 1.15 s, about the landing and well before the finish event at 1.65
        // s.
        AdvanceTime(1.0);
        ASSERT_EQ(played.Events.size(), 1U);
        EXPECT_EQ(played.Events[0].IsTopReward, test.IsTopReward);
        EXPECT_EQ(played.Events[0].IsBonusRollReward, test.IsBonusRollReward);
        EXPECT_TRUE(finished.Events.empty()) << "the landing itself ends nothing";
        // Reaches 1.70 s, just past the finish event of a top reward.
        AdvanceTime(0.55);
        EXPECT_EQ(finished.Events.size(), test.Finishes ? 1U : 0U) << "0.5 s after the top reward's landing";
        // A cell left alive would answer the next round's start event too and spoil the count of
        // one.
        World().Destroy(&cell.GetGameObject());
        StepFrames(1);
    }
}

// Also covers the two neighbouring cases: a cell whose record was cleared, and the V2 cell's test
// for a returned stake.
TEST_F(EOGFlyingRewardCellsTest, AReturnedWagerShowsAtOnceAndNeverFlies)
{
    auto& cell = EOGFlyingRewardCellTemplates::BuildHRRewardCell(World(), *Row);
    StepFrames(1);
    cell.SetData(engine::Value::Boxed(Data<EOGHRRewardData>("BonusRoll", true, 0.2, 0.9, true)));
    EXPECT_FALSE(cell.HideContents());
    EXPECT_FLOAT_EQ(cell._scaleTween->Duration, 0.6F) << "the layout's timing is left alone";
    Recorded<PlayHRRewardAnimation> played;
    DomainEvents::Raise(EOGRewardSequenceStartEvent {});
    // Longer than the 1.65 s a full flight would need, so silence here means that none was
    // started.
    AdvanceTime(2);
    EXPECT_TRUE(played.Events.empty());
    // OnSequenceStart returns before it sets the flag, which also keeps the icon when such a cell
    // is disabled.
    EXPECT_FALSE(cell.FlightStarted());

    // Data of another kind forgets the record: the start event is ignored.
    cell.SetData(engine::Value::Boxed(Reward("BonusRoll", 3)));
    EXPECT_FALSE(cell.Record().has_value());
    DomainEvents::Raise(EOGRewardSequenceStartEvent {});
    EXPECT_FALSE(cell.FlightStarted());

    struct Case {
        const char* Key;
        bool Returned;
        bool Expected;
    };
    // The flag needs both the key and the return: each of the last two cases drops one of them.
    for (const auto& test :
        std::vector<Case> {{"BonusRoll", true, true}, {"BonusRoll", false, false}, {"DiamondDazu", true, false}}) {
        auto& later = EOGFlyingRewardCellTemplates::BuildHRRewardCellV2(World(), *Row);
        later.SetData(engine::Value::Boxed(Data<EOGHRRewardData>(test.Key, false, 0, 0.9, test.Returned)));
        EXPECT_EQ(later.IsReturnedWager(), test.Expected) << test.Key << " " << test.Returned;
        EXPECT_EQ(later.Quantity(), 5) << "bound like any end-of-game cell";
    }
}

// At 0.2 s the late cell (delay 0.1) is flying and the early one (delay 0.5) still waits, yet both
// have accepted the start event and so both lose their icons when disabled.
TEST_F(EOGFlyingRewardCellsTest, ACellDisabledBeforeItsDelayStaysAndOneDisabledInFlightLosesItsIcon)
{
    auto& early = EOGFlyingRewardCellTemplates::BuildHRRewardCell(World(), *Row);
    auto& late = EOGFlyingRewardCellTemplates::BuildHRRewardCell(World(), *Row);
    StepFrames(1);
    early.SetData(engine::Value::Boxed(Data<EOGHRRewardData>("Stars", false, 0.5)));
    late.SetData(engine::Value::Boxed(Data<EOGHRRewardData>("DiamondDazu", false, 0.1)));
    Recorded<PlayHRRewardAnimation> played;
    DomainEvents::Raise(EOGRewardSequenceStartEvent {});
    AdvanceTime(0.2);
    ASSERT_EQ(played.Events.size(), 1U) << "the late cell has begun its flight";
    // Taken before the cell is disabled, so that the destruction can be seen through a handle of
    // the test's own.
    engine::Handle<engine::GameObject> flying(late._flyingElement.Get());
    early.GetGameObject().SetActive(false);
    late.GetGameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(flying.Get(), nullptr) << "a cell disabled in flight destroys its flying element";
    EXPECT_EQ(early._flyingElement.Get(), nullptr) << "so does one whose flight was waiting for its delay";
    early.GetGameObject().SetActive(true);
    // Well past the early cell's 0.5 s delay: its coroutine was stopped on disabling and does not
    // resume on enabling.
    AdvanceTime(1.5);
    EXPECT_EQ(played.Events.size(), 1U) << "the early cell never flew";

    // A cell disabled before the sequence started keeps its icon and flies once it is back.
    auto& idle = EOGFlyingRewardCellTemplates::BuildHRRewardCell(World(), *Row);
    StepFrames(1);
    idle.SetData(engine::Value::Boxed(Data<EOGHRRewardData>("Stars", false, 0.1)));
    idle.GetGameObject().SetActive(false);
    // Missed by the idle cell, whose handler was removed on disabling. With no flight started, its
    // icon survives.
    DomainEvents::Raise(EOGRewardSequenceStartEvent {});
    idle.GetGameObject().SetActive(true);
    EXPECT_NE(idle._flyingElement.Get(), nullptr);
    DomainEvents::Raise(EOGRewardSequenceStartEvent {});
    AdvanceTime(1.3);
    // One event from the late cell and one from this one. The early cell is active again and hears
    // the start event too, but without a flying element its flight ends before raising anything.
    EXPECT_EQ(played.Events.size(), 2U);
    EXPECT_EQ(idle._flyingElement->Parent(), &idle.GetGameObject()) << "landed";
}

TEST_F(EOGFlyingRewardCellsTest, APositionTweenLongerThanTheScaleStartsWithIt)
{
    auto& cell = EOGFlyingRewardCellTemplates::BuildHRRewardCell(World(), *Row, 0.3F, 0.6F);
    StepFrames(1);
    cell.SetData(engine::Value::Boxed(Data<EOGHRRewardData>("Stars", false, 0.1, 0.3)));
    EXPECT_FLOAT_EQ(cell._positionTween->Duration, 0.6F);
    DomainEvents::Raise(EOGRewardSequenceStartEvent {});
    const auto timeline = Watch(cell, 1.2);
    ASSERT_TRUE(timeline.ScaleStart && timeline.PositionStart && timeline.Landing);
    EXPECT_NEAR(*timeline.PositionStart - *timeline.ScaleStart, 0.0, 0.015) << "a negative wait waits nothing";
    EXPECT_NEAR(*timeline.Landing - *timeline.PositionStart, 0.65, 0.015);
}

// Two cells hear the same events, one with the trophy and one with another reward, so each trophy
// reaction is checked against a cell that must not show it.
TEST_F(EOGFlyingRewardCellsTest, TheTournamentTrophyLandsWithItsDooberAndAnswersTheTrophyEvent)
{
    auto& trophy = EOGFlyingRewardCellTemplates::BuildTXRewardCell(World(), *Row);
    auto& coins = EOGFlyingRewardCellTemplates::BuildTXRewardCell(World(), *Row);
    StepFrames(1);
    trophy.SetData(engine::Value::Boxed(Data<EOGTXRewardData>("TournamentXTrophy", true)));
    coins.SetData(engine::Value::Boxed(Data<EOGTXRewardData>("BonusRoll", false)));
    EXPECT_EQ(coins.Quantity(), 5) << "the tournament record's reward is bound by the cell itself";
    std::vector<std::string> raised;
    // Records trigger tags alone and ignores the other notifications, which property changes would
    // otherwise mix into the list.
    struct Triggers final : IViewModelListener {
        explicit Triggers(std::vector<std::string>& tags)
            : Tags(tags)
        { }
        void OnRaiseMessageToChildViewModels(const std::string&, const engine::Value&) override { }
        void OnRaiseTrigger(const std::string& tag, const engine::Value&) override { Tags.push_back(tag); }
        void OnRaisePropertyChanged(std::optional<std::string_view>, const engine::Value&) override { }
        std::vector<std::string>& Tags;
    } listener(raised);
    trophy.AddListener(listener);

    // Raised before any flight, which shows that the answer depends on the bound key and not on a
    // landing.
    DomainEvents::Raise(EOGTrophySequenceStartEvent {});
    EXPECT_EQ(raised, std::vector<std::string> {"TriggerTrophyDoober"}) << "only the trophy's cell answers";

    Recorded<PlayTXRewardAnimation> played;
    DomainEvents::Raise(EOGRewardSequenceStartEvent {});
    // Passes the landing at 1.15 s, where OnLanded sets the trophy flag, but stops short of the
    // finish event.
    AdvanceTime(1.3);
    ASSERT_EQ(played.Events.size(), 2U);
    // Both cells have the same delay, so the test counts one top reward and leaves the order of
    // the events open.
    EXPECT_EQ(played.Events[0].IsTopReward + played.Events[1].IsTopReward, 1);
    EXPECT_TRUE(trophy.ShowTrophyDoober());
    EXPECT_FALSE(coins.ShowTrophyDoober());
    EXPECT_TRUE(trophy.GetGameObject().Find("TrophyDoober")->ActiveSelf());
    // The listener is local to this test while the cell lives on until the fixture is torn down,
    // so it must be detached before it goes out of scope.
    trophy.RemoveListener(listener);
}

} // namespace
} // namespace ruvo::ui
