/*
 * Checks the flights of both kinds of submit animation by raising the submit event in a stepped
 * world and watching the copies, the die's own graphic and the landing events. A fixture builds a
 * canvas with a target rect, and its helpers add dice, raise the event and set the game type; a
 * derived fixture adds the model die and its two parents. The tests set up their dice and step a
 * frame before they submit, then advance simulated time past the expected landing. Timing is
 * measured as differences of scaled time, so frame intervals are fixed where precision matters.
 */
#include "features/presentation/DazuSubmitAnimation.h"

#include "features/gameboard/GameboardScreenEvents.h"
#include "features/gameboard/GameboardScreenTestSupport.h"
#include "features/presentation/Dazu3D.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/PresentationTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/framework/viewmodel/ViewModelVisibilityGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace presentationtest;
using namespace testing_screen;

class DazuSubmitAnimationTest : public GameboardScreenFixture {
protected:
    // Target sits apart from the dice, which the helpers place at (-200, -300), so a flight has a
    // real distance to cover and a copy that still holds its start position can be told from one
    // that moves.
    DazuSubmitAnimationTest()
    {
        RegisterTypes();
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        auto& target = scenes::AddRect(World(), *Canvas, "Target", scenes::Centered(60, 60, 300, 400));
        Target = uikit::RectTransform::Of(target);
    }

    // A negative index leaves the die without an index adapter; only tests that check the reported
    // DieIndex need one.
    DazuSubmitAnimation& ImageDie(
        const std::string& name, bool devicePlayer, bool tutorial = false, bool publish = false, int index = -1)
    {
        auto& die = scenes::AddRect(World(), *Canvas, name, scenes::Centered(100, 100, -200, -300));
        die.AddComponent<uikit::Image>();
        if (index >= 0)
            die.AddComponent<DazuAnimationAdapater>()._index = index;
        auto& flight = die.AddComponent<DazuSubmitAnimation>();
        flight._isDevicePlayer = devicePlayer;
        flight._isTutorial = tutorial;
        flight._publishEventWhenComplete = publish;
        return flight;
    }

    // The cell id is fixed at 7 so that a report can be traced to it: the model flight passes it
    // on, while the image flight reports -1.
    void Submit(bool devicePlayer, bool tutorial = false, RollCategory category = RollCategory::Fours)
    {
        DomainEvents::Raise(DazuSubmitAnimationEvent(Target, devicePlayer, category, 7, tutorial));
    }

    // Replaces the service's board. The type decides whether a quiet opponent die reports its
    // landing, and the board set here is also the one the transition event carries.
    void OpenGame(GameType type)
    {
        Service->Board = std::make_shared<DynamicGameboard>(HeadToHead(type), std::make_shared<DefaultRulesService>(),
            std::make_shared<FakeSubmitter>(), std::make_shared<LocalRollService>(), true, nullptr);
    }

    double Now() { return World().GetTime().ScaledTime(); }

    engine::GameObject* Canvas = nullptr;
    uikit::RectTransform* Target = nullptr;
};

TEST_F(DazuSubmitAnimationTest, AnImageFlightHoldsThenFliesTwoSecondsToHalfAlphaAndAQuarterScale)
{
    // Ten-millisecond frames keep the sampling error below the tolerances: the landing time may be
    // off by 0.03 s, which is three frames.
    FrameInterval = std::chrono::milliseconds(10);
    auto& flight = ImageDie("Die", true, false, false, 0);
    StepFrames(1);
    Journal<PlayerDieMovedtoScoreboardEvent> landed;
    std::vector<double> landedAt;
    // The journal keeps the events but not their times, so a second handler notes the clock at
    // each landing.
    OnEvent<PlayerDieMovedtoScoreboardEvent> clock([&](const auto&) { landedAt.push_back(Now()); });
    const double start = Now();
    Submit(true);

    // Looked up with no frame stepped since the submit: the copy must already exist when the event
    // has been raised.
    auto* clone = World().Find("DieWhirlpool");
    ASSERT_NE(clone, nullptr);
    auto* cloneRect = uikit::RectTransform::Of(*clone);
    const auto from = cloneRect->Position();
    EXPECT_FALSE(flight.GetComponent<uikit::Image>()->Enabled()) << "the die's own image hides during the flight";
    EXPECT_NE(clone->GetComponent<ViewModelVisibility>(), nullptr);

    // Still at the start during the hold of (540 - 180 - 180) / 850 s.
    EXPECT_NEAR(flight.HoldSeconds(), 0.2118, 1e-4);
    // 0.19 s stays short of the 0.2118 s hold, so the copy must not have moved yet.
    AdvanceTime(0.19);
    EXPECT_EQ(cloneRect->Position().X, from.X);

    float lastAlpha = 1;
    float lastScale = 1;
    // The copy is looked up again before each read because it is destroyed on landing and the
    // pointer would dangle. The last values kept are thus from the frame before the landing, hence
    // the 0.02 tolerances. The 3 s limit ends the loop if the copy never goes.
    while (World().Find("DieWhirlpool") && Now() - start < 3) {
        lastAlpha = clone->GetComponent<uikit::CanvasGroup>()->Alpha;
        lastScale = cloneRect->LocalScale().X;
        StepFrames(1);
    }
    ASSERT_EQ(landed.Events.size(), 1u);
    EXPECT_NEAR(landedAt[0] - start, 0.212 + 2.0, 0.03);
    EXPECT_NEAR(lastAlpha, 0.5f, 0.02f);
    EXPECT_NEAR(lastScale, 0.25f, 0.02f);
    EXPECT_EQ(landed.Events[0].RollCategory, RollCategory::Fours);
    EXPECT_EQ(landed.Events[0].RollCellId, -1);
    EXPECT_EQ(landed.Events[0].DieIndex, 0);
    EXPECT_TRUE(landed.Events[0].IsFirstDie());
    EXPECT_TRUE(flight.GetComponent<uikit::Image>()->Enabled());
}

TEST_F(DazuSubmitAnimationTest, OnlyDiceOfTheEventsSideAndBoardFly)
{
    auto& device = ImageDie("Device", true);
    auto& opponent = ImageDie("Opponent", false);
    auto& tutorial = ImageDie("TutorialDevice", true, true);
    StepFrames(1);
    // Joins the names of all flying dice, so one comparison proves both who flies and who stays.
    const auto flying = [&] {
        std::string names;
        for (auto* die : {&device, &opponent, &tutorial})
            if (die->IsFlying())
                names += die->Name() + " ";
        return names;
    };
    Submit(true);
    EXPECT_EQ(flying(), "Device ");
    // Longer than hold and flight together (about 2.21 s), so the earlier die is down before the
    // next submit is checked.
    AdvanceTime(3);
    Submit(false);
    EXPECT_EQ(flying(), "Opponent ") << "a die that flew before still keeps to its side";
    AdvanceTime(3);
    Submit(true, true);
    EXPECT_EQ(flying(), "TutorialDevice ");
}

TEST_F(DazuSubmitAnimationTest, OpponentLandingsAreReportedByThePublishingDieOrInAPassAndPlayGame)
{
    // Reports is the number of landing events one submit must give.
    struct Case {
        const char* Name;
        GameType Type;
        bool Publish;
        std::size_t Reports;
    };
    const Case cases[] = {
        {"head to head, publishing die", GameType::PvP, true, 1},
        {"head to head, quiet die", GameType::PvP, false, 0},
        {"pass and play, quiet die", GameType::Local, false, 1},
    };
    for (const auto& c : cases) {
        OpenGame(c.Type);
        auto& die = ImageDie(std::string("Opponent ") + c.Name, false, false, c.Publish);
        StepFrames(1);
        Journal<OpponentDieMovedtoScoreboardEvent> landed;
        Submit(false, false, RollCategory::Sixes);
        AdvanceTime(2.5);
        ASSERT_EQ(landed.Events.size(), c.Reports) << c.Name;
        if (c.Reports) {
            EXPECT_EQ(landed.Events[0].RollCategory, RollCategory::Sixes) << c.Name;
            EXPECT_EQ(landed.Events[0].RollCellId, -1) << c.Name;
        }
        // The die must go before the next case: the publishing die of the first case would also
        // answer the second submit and add a report where none is expected.
        World().Destroy(&die.GetGameObject());
        StepFrames(1);
    }
}

TEST_F(DazuSubmitAnimationTest, ADestroyedDieStopsItsFlightsAndTheirCopiesGo)
{
    auto& die = ImageDie("Die", true);
    StepFrames(1);
    Journal<PlayerDieMovedtoScoreboardEvent> landed;
    Submit(true);
    // Half a second in, the first flight is still under way, so the second submit adds a flight
    // beside it instead of replacing it.
    AdvanceTime(0.5);
    Submit(true);
    EXPECT_EQ(World().FindObjectsOfType<uikit::CanvasGroup>().size(), 2u) << "two flights, two copies";
    World().Destroy(&die.GetGameObject());
    // Runs past the time both flights would have landed, about 2.2 s and 2.7 s after the first
    // submit, so a flight that survived its die would show up as a report.
    AdvanceTime(3);
    EXPECT_TRUE(landed.Events.empty());
    EXPECT_EQ(World().Find("DieWhirlpool"), nullptr);
}

class Dazu3DSubmitAnimationTest : public DazuSubmitAnimationTest {
protected:
    // Builds the object to copy, two separate parents and the die. With separate parents a test
    // can tell a copy that has moved to its flight parent from one still where it was made. The
    // RawImage is the graphic that is hidden during the flight.
    Dazu3DSubmitAnimation& ModelDie(bool devicePlayer)
    {
        auto& model = scenes::AddRect(World(), *Canvas, "Model", scenes::Centered(80, 80));
        Initial = &scenes::AddRect(World(), *Canvas, "Initial", scenes::Stretch());
        Flights = &scenes::AddRect(World(), *Canvas, "Flights", scenes::Stretch());
        auto& die = scenes::AddRect(World(), *Canvas, "Die3D", scenes::Centered(100, 100, -200, -300));
        die.AddComponent<uikit::RawImage>();
        die.AddComponent<DazuAnimationAdapater>()._index = 2;
        auto& flight = die.AddComponent<Dazu3DSubmitAnimation>();
        flight._isDevicePlayer = devicePlayer;
        flight._objectToClone = &model;
        flight._initialParentTransform = uikit::Transform::Of(*Initial);
        flight._parentTransform = uikit::Transform::Of(*Flights);
        return flight;
    }
    // Both are null until ModelDie runs, and a further call points them at the newest parents.
    engine::GameObject* Initial = nullptr;
    engine::GameObject* Flights = nullptr;
};

TEST_F(Dazu3DSubmitAnimationTest, ATwoSecondFlightReportsItsStartAtOnePointTwoSecondsAndItsLandingAfter)
{
    FrameInterval = std::chrono::microseconds(15625); // 1/64 s: the flight's clock adds up exactly
    OpenGame(GameType::PvP);
    auto& flight = ModelDie(true);
    StepFrames(1);
    std::vector<std::pair<std::string, double>> reports;
    OnEvent<PlayerDieStartMovingToScoreboardEvent> starts([&](const PlayerDieStartMovingToScoreboardEvent& e) {
        reports.emplace_back("start " + std::to_string(e.DieIndex), Now());
    });
    OnEvent<PlayerDieMovedtoScoreboardEvent> lands([&](const PlayerDieMovedtoScoreboardEvent& e) {
        reports.emplace_back("landed " + std::to_string(e.DieIndex) + " cell " + std::to_string(e.RollCellId), Now());
    });
    const double start = Now();
    Submit(true);
    ASSERT_NE(flight.Clone(), nullptr);
    // The copy is made under the initial parent and waits a frame, so its parent is checked only
    // after stepping.
    StepFrames(2);
    EXPECT_EQ(flight.Clone()->Name(), "Die3DSubmit");
    EXPECT_EQ(flight.Clone()->Parent(), Flights);
    EXPECT_FALSE(flight.GetComponent<uikit::RawImage>()->Enabled()) << "the die's model hides while its copy flies";
    AdvanceTime(2.5);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, "start 2");
    // One frame's wait after the copy is made, then the first frame whose elapsed time reaches 1.2 s.
    EXPECT_GE(reports[0].second - start, 1.2);
    // The start is due at 0.6 of 2 s. 1.2 s is 76.8 frames of 1/64 s, so the 77th frame is the
    // first to reach it, at about 1.203 s; the frame's wait makes that about 1.219 s, inside the
    // limit of about 1.247 s.
    EXPECT_LE(reports[0].second - start, 1.2 + 3 * 0.015625);
    EXPECT_EQ(reports[1].first, "landed 2 cell 7");
    EXPECT_NEAR(reports[1].second - start, 2.0, 4 * 0.015625);
    EXPECT_EQ(flight.Clone(), nullptr);
    EXPECT_TRUE(flight.GetComponent<uikit::RawImage>()->Enabled());
}

TEST_F(Dazu3DSubmitAnimationTest, TheBoardLeavingMidFlightRemovesTheCopyShowsTheDieAndReportsNothing)
{
    OpenGame(GameType::PvP);
    auto& flight = ModelDie(true);
    StepFrames(1);
    Journal<PlayerDieMovedtoScoreboardEvent> landed;
    Submit(true);
    AdvanceTime(0.5);
    ASSERT_NE(flight.Clone(), nullptr);
    // Unlike a destroyed die, this die lives on, so its model must be shown again as well as the
    // copy removed.
    DomainEvents::Raise(OnGameboardWillTransitionOutEvent(Service->Board));
    StepFrames(1);
    EXPECT_EQ(World().Find("Die3DSubmit"), nullptr);
    EXPECT_TRUE(flight.GetComponent<uikit::RawImage>()->Enabled());
    // Passes the time the flight would have ended, to prove that it was stopped and not just
    // hidden.
    AdvanceTime(3);
    EXPECT_TRUE(landed.Events.empty());
}

TEST_F(Dazu3DSubmitAnimationTest, WithoutAnInitialParentTheCopyWarnsAndStillFlies)
{
    OpenGame(GameType::PvP);
    auto& flight = ModelDie(true);
    flight._initialParentTransform = nullptr;
    StepFrames(1);
    Journal<PlayerDieMovedtoScoreboardEvent> landed;
    Submit(true);
    // The warning names the object being copied, not the die, and must come once per flight.
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "\"Model\" clone object has null initial parent transform."),
        1u);
    AdvanceTime(2.5);
    EXPECT_EQ(landed.Events.size(), 1u);
}

TEST_F(Dazu3DSubmitAnimationTest, AZeroDurationFlightLandsAtOnce)
{
    OpenGame(GameType::PvP);
    auto& model = ModelDie(true);
    model.durationSeconds = 0;
    auto& image = ImageDie("Die", true);
    image.durationSeconds = 0;
    // (540 - 360 - 180) / 850 is 0, so with no duration either nothing is left to wait for.
    image.spinDegreesTotal = 360; // no hold before the flight
    StepFrames(1);
    Journal<PlayerDieMovedtoScoreboardEvent> landed;
    Submit(true);
    StepFrames(3);
    // One submit starts both device dice, and each reports its own landing through the same event.
    EXPECT_EQ(landed.Events.size(), 2u);
    EXPECT_EQ(World().Find("DieWhirlpool"), nullptr);
    EXPECT_EQ(model.Clone(), nullptr);
}

} // namespace
} // namespace ruvo::ui
