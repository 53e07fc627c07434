/*
 * Drives the element views through domain events and checks the triggers, states and properties
 * that come out. A view is created in a test world, given one frame to start and then given its
 * element, after which events are raised by id and side as the board would raise them. The cases
 * cover the state-to-trigger mapping, intro and visibility, the looping multiplier's direction,
 * the flying multiplier's snap and tween, and the bubble's pips.
 */
#include "features/boards/puzzle/PuzzleTestSupport.h"
#include "ui/widgets/AnimationEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace testing_puzzle;
using testing_look::Announcements;
using State = PuzzleElementState;

class PuzzleElementViewsTest : public PuzzleFixture {
protected:
    // Builds a view ready for events. The frame step comes before the events because the view
    // subscribes in Start; without it a sent state would reach no handler. The element is boxed as
    // a shared_ptr, the one type SetData accepts.
    template<class T> T& View(std::shared_ptr<PuzzleElementDto> dto, bool isPlayer = true)
    {
        auto& object = World().CreateGameObject("Element");
        object.AddComponent<uikit::RectTransform>();
        auto& view = object.AddComponent<T>();
        StepFrames(1);
        view.SetData(engine::Value::Boxed(std::make_shared<PuzzleElement>(std::move(dto), "puzzle-1", isPlayer)));
        return view;
    }
    // The defaults address the player's element 5, the id used throughout these tests. The null
    // Dto means that a state change leaves the element's data alone.
    static void Send(State state, int id = 5, bool isPlayer = true)
    {
        DomainEvents::Raise(SetPuzzleElementStateEvent {state, id, isPlayer, nullptr});
    }
};

TEST_F(PuzzleElementViewsTest, EachKindTurnsItsStatesIntoItsTriggers)
{
    struct Case {
        const char* Kind;
        // A factory rather than a ready view: the rows share id 5 and the player's side, so views
        // built together would all react to the same Send.
        std::function<PuzzleElementViewModel&()> Make;
        std::vector<State> States;
        std::vector<std::string> Triggers;
    };
    // Displayed value and multiplier are equal, so the next value decides: 3 > 2 makes the idle
    // trigger the upward one.
    auto looping = Element(5, 1, PuzzleType::LoopingMultiplier);
    looping->DisplayMultiplier = 2;
    looping->Multiplier = 2;
    looping->NextMultiplier = 3;
    // The ice row sends seven states and expects five triggers: the second Idle repeats the
    // current state, and the Idle after Submit comes too late.
    const std::vector<Case> cases {
        {"ice", [&]() -> PuzzleElementViewModel& { return View<IceBlockViewModel>(Element(5, 1, PuzzleType::Ice)); },
            {State::Idle, State::Idle, State::PendingValid, State::PendingBust, State::Bust, State::Submit,
                State::Idle},
            {"PuzzleIdleAnimation", "PuzzleActiveAnimation", "PuzzlePendingBustAnimation", "PuzzleBustAnimation",
                "PuzzleSubmitAnimation"}},
        {"bubble, bust after its pending bust",
            [&]() -> PuzzleElementViewModel& {
                // Four states but three triggers: pending bust and bust together play the bust
                // animation once.
                return View<MultiplierBubbleViewModel>(Element(5, 1, PuzzleType::MultiplierBubble));
            },
            {State::PendingValid, State::PendingBust, State::Bust, State::Submit},
            {"PuzzleActiveAnimation", "PuzzleBustAnimation", "PuzzleSubmitAnimation"}},
        {"bubble, bust from idle",
            [&]() -> PuzzleElementViewModel& {
                // Without a pending bust before it, the bust itself has to play the animation.
                return View<MultiplierBubbleViewModel>(Element(5, 1, PuzzleType::MultiplierBubble));
            },
            {State::Idle, State::Bust}, {"PuzzleIdleAnimation", "PuzzleBustAnimation"}},
        {"pip",
            [&]() -> PuzzleElementViewModel& {
                // Pips announce no triggers, yet their state still advances, which the check on
                // the final state confirms.
                return View<MultiplierBubblePipViewModel>(Element(5, 1, PuzzleType::MultiplierBubbleMultiplier));
            },
            {State::Idle, State::Bust, State::Submit}, {}},
        {"flying",
            [&]() -> PuzzleElementViewModel& {
                // Moving is sent as a plain state here, so no tween is needed. Submit arrives
                // without the snap flag and therefore plays PuzzleSubmitAnimation.
                return View<FlyingMultiplierViewModel>(Element(5, 1, PuzzleType::FlyingMultiplier));
            },
            {State::Idle, State::Moving, State::Submit},
            {"PuzzleIdleAnimation", "PuzzleMoveAnimation", "PuzzleSubmitAnimation"}},
        {"looping, increasing", [&]() -> PuzzleElementViewModel& { return View<LoopingMultiplierViewModel>(looping); },
            {State::Idle, State::Submit}, {"PuzzleIdleUpAnimation", "PuzzleSubmitAnimation"}},
    };
    for (const auto& c : cases) {
        auto& view = c.Make();
        Announcements announced(view);
        Send(State::Idle, 5, false);
        Send(State::Idle, 6, true);
        EXPECT_TRUE(announced.Triggers.empty()) << c.Kind << ": another side or another id changes nothing";
        for (State state : c.States)
            Send(state);
        EXPECT_EQ(announced.Triggers, c.Triggers) << c.Kind;
        // Just the ice row ends by sending Idle, and it sends it after Submit, so the expected
        // state there is Submit. The other rows end in the last state sent.
        EXPECT_EQ(view.State(), c.States.back() == State::Idle ? State::Submit : c.States.back()) << c.Kind;
        DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, false, false));
        EXPECT_EQ(view.State(), State::Uninitialized) << c.Kind << ": a reset frees a submitted view";
        // The next row reuses the same id and side, so this view must stop listening first.
        World().DestroyImmediate(&view.GetGameObject());
    }
}

TEST_F(PuzzleElementViewsTest, TheIntroShowsTheElementsOfItsCellAndVisibilityFollowsTheBoard)
{
    auto& ice = View<IceBlockViewModel>(Element(5, 3, PuzzleType::Ice));
    Announcements announced(ice);
    DomainEvents::Raise(PuzzleElementVisibilityEvent(false));
    EXPECT_FALSE(ice.IsPuzzleVisible());
    DomainEvents::Raise(IntroAnimationTriggerEvent(2, "ice"));
    EXPECT_FALSE(ice.IsPuzzleVisible()) << "another cell";
    // The type text names another kind on purpose: the cell number 3 is what matches.
    DomainEvents::Raise(IntroAnimationTriggerEvent(3, "looping_multiplier"));
    EXPECT_TRUE(ice.IsPuzzleVisible()) << "its cell, whatever the type";
    EXPECT_EQ(ice.State(), State::Idle);
    // The first idle comes from the change out of Uninitialized, the other two triggers from the
    // intro handler itself.
    EXPECT_EQ(announced.Triggers,
        (std::vector<std::string> {"PuzzleIdleAnimation", "PuzzleIntroAnimation", "PuzzleIdleAnimation"}));
    // An empty value leaves the view without an element. The visibility flag is still true from
    // the intro, but IsPuzzleVisible also needs the active flag.
    ice.SetData(engine::Value());
    EXPECT_FALSE(ice.IsPuzzleActive());
    EXPECT_FALSE(ice.IsPuzzleVisible());
    EXPECT_EQ(ice.PuzzleId(), -1);
}

TEST_F(PuzzleElementViewsTest, LoopingMultiplierDirectionMaximumAndValueChanges)
{
    struct Case {
        std::optional<float> Display, Multiplier, Next;
        bool Increasing;
    };
    // The first two rows have equal values, so next decides: 3 > 2 is up, 1 > 2 is not. The next
    // two differ, so next is ignored: 1 > 2 is down although next is 3, and 2 > 1 is up although
    // next is 1. In the last row the missing values all read as -1, and -1 > -1 is false.
    for (const auto& c : std::vector<Case> {{2, 2, 3, true}, {2, 2, 1, false}, {2, 1, 3, false}, {1, 2, 1, true},
             {std::nullopt, std::nullopt, std::nullopt, false}}) {
        auto dto = Element(5, 1, PuzzleType::LoopingMultiplier);
        dto->DisplayMultiplier = c.Display;
        dto->Multiplier = c.Multiplier;
        dto->NextMultiplier = c.Next;
        auto& view = View<LoopingMultiplierViewModel>(dto);
        EXPECT_EQ(view.IsIncreasing(), c.Increasing) << c.Display.value_or(-1) << " " << c.Multiplier.value_or(-1);
        World().DestroyImmediate(&view.GetGameObject());
    }

    auto dto = Element(5, 1, PuzzleType::LoopingMultiplier);
    dto->DisplayMultiplier = 1.5f;
    dto->Multiplier = 1.5f;
    dto->NextMultiplier = 5;
    auto& view = View<LoopingMultiplierViewModel>(dto);
    EXPECT_EQ(view.MultiplierText(), "x1.5");
    Announcements announced(view);
    auto next = Element(5, 1, PuzzleType::LoopingMultiplier);
    next->DisplayMultiplier = 5;
    next->Multiplier = 5;
    next->NextMultiplier = 1;
    DomainEvents::Raise(UpdateLoopingMultiplierEvent {5, false, next});
    EXPECT_TRUE(announced.Triggers.empty()) << "the other side's";
    // The new Dto is in place before the direction is worked out, so the values compared are 5, 5
    // and next 1: the change plays downward even though the shown value rises from 1.5 to 5.
    DomainEvents::Raise(UpdateLoopingMultiplierEvent {5, true, next});
    EXPECT_EQ(view.State(), State::Moving);
    EXPECT_TRUE(view.IsMaxMultiplier());
    // MultiplierText reads the element on each call; this event only makes the view announce the
    // text to its bindings.
    DomainEvents::Raise(AnimationEndedEvent({}, LoopingMultiplierViewModel::RefreshTrigger));
    EXPECT_EQ(view.MultiplierText(), "x5");
    // The first end takes the view from Moving to Idle. The second finds it in Idle already and
    // still replays the trigger, since the handler forces the same state.
    DomainEvents::Raise(AnimationEndedEvent({}, LoopingMultiplierViewModel::OnFinishChangeAnimation));
    DomainEvents::Raise(AnimationEndedEvent({}, LoopingMultiplierViewModel::OnFinishIntroAnimation));
    EXPECT_EQ(announced.Triggers,
        (std::vector<std::string> {"PuzzleChangeDownAnimation", "PuzzleIdleDownAnimation", "PuzzleIdleDownAnimation"}))
        << "the return to Idle plays its trigger each time";
    // Changes the Dto the view's element holds, so no event is needed for the property to follow.
    view.Puzzle()->Dto->Status = PuzzleElementStatus::Inactive;
    EXPECT_FALSE(view.IsMaxMultiplier()) << "an inactive 5";
}

TEST_F(PuzzleElementViewsTest, AFlyingMultiplierSnapsOnceMovesByItsTweenAndOpensNoTipWhileMoving)
{
    auto& target = World().CreateGameObject("Anchor").AddComponent<uikit::RectTransform>();
    target.SetAnchoredPosition({120, 40});
    auto used = Element(5, 1, PuzzleType::FlyingMultiplier, false);
    used->Multiplier = 2;
    auto& object = World().CreateGameObject("Flying");
    object.AddComponent<uikit::RectTransform>();
    // The tween is attached before the frame step, because the view looks it up in Start. Its 0.5
    // seconds set the wait used further down.
    object.AddComponent<TweenPosition>().Duration = 0.5f;
    auto& view = object.AddComponent<FlyingMultiplierViewModel>();
    StepFrames(1);
    view.SetData(engine::Value::Boxed(std::make_shared<PuzzleElement>(used, "puzzle-1", true)));
    EXPECT_EQ(view.MultiplierText(), "x2");
    Announcements announced(view);
    const engine::Handle<uikit::Transform> anchor(&target);
    // The first event snaps and, as the element is inactive, goes straight to Submit with the snap
    // flag. The second is stopped by the once-per-reset flag, so a single trigger is expected.
    DomainEvents::Raise(MovePuzzleElementEvent {"flying_multiplier", 5, true, anchor, false});
    DomainEvents::Raise(MovePuzzleElementEvent {"flying_multiplier", 5, true, anchor, false});
    EXPECT_EQ(announced.Triggers, std::vector<std::string> {"PuzzleSubmittedAnimation"}) << "used before: snapped";
    EXPECT_FLOAT_EQ(object.GetComponent<uikit::RectTransform>()->Position().X, 120);

    // Without this reset the view would stay in Submit, and the animated move below couldn't put
    // it into Moving.
    DomainEvents::Raise(OnGameboardWillTransitionInEvent(Board, false, false));
    view.Puzzle()->Dto->Status = PuzzleElementStatus::Active;
    EventLog tips;
    tips.Listen<ShowCellScoreTipEvent>();
    DomainEvents::Raise(MovePuzzleElementEvent {"flying_multiplier", 5, true, anchor, true});
    EXPECT_EQ(view.State(), State::Moving);
    view.OnTap();
    EXPECT_TRUE(tips.Names.empty()) << "no tip while it moves";
    // Longer than the 0.5 second tween, so its finish callback has run and returned the view to
    // Idle.
    AdvanceTime(0.7);
    EXPECT_EQ(view.State(), State::Idle) << "the tween ended";
    view.OnTap();
    EXPECT_EQ(tips.Names.size(), 1U);
}

TEST_F(PuzzleElementViewsTest, APoppedBubbleFliesAPipToEachTargetAndShrinksTheRest)
{
    auto& holder = World().CreateGameObject("Holder");
    holder.AddComponent<uikit::RectTransform>();
    auto& bubble = BuildMultiplierBubbleView(World(), holder, "Bubble", scenes::Centered(60, 60));
    auto& opponent = BuildMultiplierBubbleView(World(), holder, "OpponentBubble", scenes::Centered(60, 60));
    StepFrames(1);
    auto dto = Element(5, 2, PuzzleType::MultiplierBubble);
    dto->DisplayMultiplier = 3;
    bubble.SetData(engine::Value::Boxed(std::make_shared<PuzzleElement>(dto, "puzzle-1", true)));
    // Both bubbles share one Dto and id 5, so the side is all that tells their events apart.
    opponent.SetData(engine::Value::Boxed(std::make_shared<PuzzleElement>(dto, "puzzle-1", false)));
    EXPECT_EQ(bubble.MultiplierText(), "x3");
    EXPECT_EQ(bubble.AnimationEventContext(), "Player MultiplierBubble 5");
    EXPECT_EQ(opponent.AnimationEventContext(), "Opponent MultiplierBubble 5");

    EventLog flights;
    flights.Listen<MultiplierBubblePipTweenStartedEvent>();
    DomainEvents::Raise(SetMultiplierBubblePipTargetsEvent {5, true, {3, 7}});
    EXPECT_EQ(bubble.PipTargetCellIds(), (std::vector<int> {3, 7}));
    EXPECT_TRUE(opponent.PipTargetCellIds().empty()) << "the opponent's bubble of the same id";
    // The context text carries side, kind and id; a 6 in place of the 5 is enough for the bubble
    // to ignore the event.
    DomainEvents::Raise(AnimationEndedEvent({}, "MultiplierBubbleStartDoober", "Player MultiplierBubble 6"));
    EXPECT_TRUE(flights.Names.empty()) << "another bubble's pop";
    DomainEvents::Raise(AnimationEndedEvent({}, "MultiplierBubbleStartDoober", "Player MultiplierBubble 5"));
    EXPECT_EQ(flights.Names.size(), 2U);
    // Targets are handed out in list order: the first pip gets cell 3 and the second cell 7, each
    // written into the identifier after the side.
    EXPECT_EQ(bubble._multiplierPipsTweens[0].TweenPosition->DynamicIdentifier, "PlayerMultiplierBubblePipTarget3");
    EXPECT_EQ(bubble._multiplierPipsTweens[1].TweenPosition->DynamicIdentifier, "PlayerMultiplierBubblePipTarget7");
    // Two targets leave the third and fourth pips without a flight, so they shrink to zero scale
    // and get no identifier.
    for (int i : {2, 3}) {
        EXPECT_EQ(bubble._multiplierPipsTweens[i].TweenScale->FinalValue, (engine::Vector3 {0, 0, 0})) << i;
        EXPECT_TRUE(bubble._multiplierPipsTweens[i].TweenPosition->DynamicIdentifier.empty()) << i;
    }
    // The pop uses the targets up.
    EXPECT_TRUE(bubble.PipTargetCellIds().empty());
    // Without targets every pip shrinks.
    DomainEvents::Raise(AnimationEndedEvent({}, "MultiplierBubbleStartDoober", "Opponent MultiplierBubble 5"));
    // Still the two flights of the player's bubble; the opponent's pop has added none.
    EXPECT_EQ(flights.Names.size(), 2U);
    for (const auto& pip : opponent._multiplierPipsTweens)
        EXPECT_EQ(pip.TweenScale->FinalValue, (engine::Vector3 {0, 0, 0}));
}

} // namespace
} // namespace ruvo::ui
