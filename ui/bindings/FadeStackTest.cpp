#include "ui/bindings/FadeStack.h"

#include "platform/ui/Canvas.h"
#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/bindings/DragBindings.h"
#include "ui/framework/startup/RootCanvasInfoService.h"

#include <gtest/gtest.h>

#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;
using uikit::Vector2;

// A card's view model: keeps the value it was given.
class CardModel final : public ViewModel {
public:
    void SetData(const Value& data) override
    {
        ViewModel::SetData(data);
        Data = data;
    }
    Value Data;
};

// Receives the stack's completion message on an ancestor.
class FloatBackCounter final : public engine::Component, public engine::Reflectable {
public:
    void FloatFrameBackToFrontCompleted() { ++Count; }
    int Count = 0;
};

void RegisterTypes()
{
    testing::RegisterBindingLibraryTypes();
    auto& registry = engine::TypeRegistry::Shared();
    if (registry.Find(typeid(CardModel)))
        return;
    registry.Define<CardModel, ViewModel>("CardModel").Creatable();
    registry.Define<FloatBackCounter, engine::Reflectable>("FloatBackCounter")
        .Method("FloatFrameBackToFrontCompleted", &FloatBackCounter::FloatFrameBackToFrontCompleted);
}

Value Numbers(int count)
{
    engine::Sequence values;
    for (int i = 1; i <= count; ++i)
        values.emplace_back(std::int32_t(i));
    return Value(std::move(values));
}

// A stack of 3 visible cards 10 units apart from (0, 5), on a screen whose model publishes the values as "Shown".
// A card (200 x 100) carries its view model and canvas group on its root and its Drag on a child "Grip", which
// moves the card.
class FadeStackTest : public testing::BindingLibraryFixture {
protected:
    FadeStackTest()
    {
        RegisterTypes();
        TandriApplication::Instance(); // the card movements run on the host
        canvas.AddComponent<uikit::CanvasScaler>().MatchMode = uikit::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        canvas.AddComponent<shell::RootCanvasInfoService>();
        counter = &screenObject.AddComponent<FloatBackCounter>();
        FrameInterval = std::chrono::milliseconds(50);

        cardTemplate.AddComponent<uikit::RectTransform>().SetSizeDelta({200, 100});
        cardTemplate.AddComponent<uikit::CanvasGroup>();
        cardTemplate.AddComponent<CardModel>();
        auto& grip = Element("Grip", uikit::testing::Stretch(), &cardTemplate);
        grip.AddComponent<uikit::CanvasGroup>();
        grip.AddComponent<Drag>();

        stack._newElementTemplate = &cardTemplate;
        stack._elementOffset = 10;
        stack._stackSize = 3;
        stack._newElementPositionOffset = {0, 5};
        stack._shrinkChildrenViews = true;
        stack._dragContainer = uikit::RectTransform::Of(stackObject);
        stack.propertyName = "Shown";
    }

    engine::GameObject& Card(std::size_t index) const { return *stackObject.Children().at(index); }
    uikit::RectTransform& Rect(std::size_t index) const { return *uikit::RectTransform::Of(Card(index)); }
    float Y(std::size_t index) const { return Rect(index).AnchoredPosition().Y; }
    float Alpha(std::size_t index) const { return Card(index).GetComponent<uikit::CanvasGroup>()->Alpha; }
    Value DataOf(std::size_t index) const { return Card(index).GetComponent<CardModel>()->Data; }
    Drag& FrontDrag() const { return *CardDrag(Card(stackObject.ChildCount() - 1)); }

    struct CardState {
        float Y;
        float Scale;
        float Alpha;
        std::int32_t Value;
    };
    void ExpectCards(const std::vector<CardState>& expected) const
    {
        ASSERT_EQ(stackObject.ChildCount(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(Y(i), expected[i].Y, 1e-4);
            EXPECT_NEAR(Rect(i).LocalScale().X, expected[i].Scale, 1e-5);
            EXPECT_FLOAT_EQ(Alpha(i), expected[i].Alpha);
            EXPECT_EQ(DataOf(i).Get<std::int32_t>(), expected[i].Value);
        }
    }

    engine::GameObject& cardTemplate = World().CreateGameObject("CardTemplate");
    engine::GameObject& stackObject = Element("Stack", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    FadeStack& stack = stackObject.AddComponent<FadeStack>();
    FloatBackCounter* counter = nullptr;
};

TEST_F(FadeStackTest, CardsAreLaidOutByDepthAndEachPopBringsTheNextValueInBehind)
{
    model.SetShown(Numbers(10));
    StepFrames(2);
    EXPECT_TRUE(stack.IsReady());
    EXPECT_TRUE(stack.HasValuesRemaining());
    // Back to front: the hidden card (transparent) at offset + 3 steps, then the visible ones at +2, +1 and +0.
    ExpectCards({{35, 0.94f, 0, 4}, {25, 0.96f, 1, 3}, {15, 0.98f, 1, 2}, {5, 1, 1, 1}});
    EXPECT_EQ(stack.NewElement(), &Rect(0));
    EXPECT_EQ(stack.Current(), Card(3).GetComponent<CardModel>());
    EXPECT_EQ(&FrontDrag(), CardDrag(Card(3)));
    EXPECT_TRUE(FrontDrag().Enabled());
    EXPECT_FALSE(CardDrag(Card(2))->Enabled()) << "only the front card can be dragged";
    EXPECT_EQ(FrontDrag().DragContainer(), uikit::RectTransform::Of(stackObject));

    // The next hidden card is made with five children present (+4 steps), so after a pop the front card rests one
    // step higher than the first front card; later pops keep that height.
    stack.Pop();
    ExpectCards({{45, 0.94f, 0, 5}, {35, 0.96f, 1, 4}, {25, 0.98f, 1, 3}, {15, 1, 1, 2}});
    EXPECT_EQ(stack.Current(), Card(3).GetComponent<CardModel>());
    // The next front card was laid one step higher than that: it slides forward over 0.2 s along the smooth step.
    stack.Pop();
    const float slide[] = {23.4375f, 20, 16.5625f, 15, 15}; // at the pop's frame, then after each frame
    for (std::size_t frame = 0; frame < std::size(slide); ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(Y(3), slide[frame], 1e-3);
        StepFrames(1);
    }
    ExpectCards({{45, 0.94f, 0, 6}, {35, 0.96f, 1, 5}, {25, 0.98f, 1, 4}, {15, 1, 1, 3}});

    // A second sequence replaces every card before the new ones are made.
    const engine::Handle<engine::GameObject> old = &Card(0);
    model.SetShown(Numbers(10));
    EXPECT_FALSE(old);
    ExpectCards({{35, 0.94f, 0, 4}, {25, 0.96f, 1, 3}, {15, 0.98f, 1, 2}, {5, 1, 1, 1}});
    StepFrames(5);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error), 0u);
}

TEST_F(FadeStackTest, PushingFadesInOnlyAHiddenCardAndShortSequencesRunOutCardByCard)
{
    model.SetShown(Numbers(10));
    StepFrames(1);
    const struct {
        float Pushed;
        float Stored;
    } pushes[] = {{0.4f, 0.4f}, {1.7f, 1}, {-2, 0}};
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.Pushed);
        stack.SetPushElementAmount(push.Pushed);
        EXPECT_FLOAT_EQ(stack.PushElementAmount(), push.Stored);
        EXPECT_FLOAT_EQ(Alpha(0), push.Stored);
    }
    stack.SetPushElementAmount(0.6f);
    stack.Pop();
    EXPECT_FLOAT_EQ(stack.PushElementAmount(), 0);
    EXPECT_FLOAT_EQ(Alpha(1), 1) << "the card that was hidden stays visible";
    EXPECT_FLOAT_EQ(Alpha(0), 0);

    // Frozen: pushes are ignored until the stack is unfrozen; every drag is off meanwhile.
    stack.AllowLayout(false);
    EXPECT_FALSE(FrontDrag().Enabled());
    stack.SetPushElementAmount(0.5f);
    EXPECT_FLOAT_EQ(stack.PushElementAmount(), 0);
    stack.AllowLayout(true);
    EXPECT_FALSE(FrontDrag().Enabled()) << "the next layout pass enables it";
    stack.SetPushElementAmount(0.5f);
    EXPECT_TRUE(FrontDrag().Enabled());

    // Two values for three places: the back-most visible card stands in for the hidden one, so pushes leave it as
    // it is, and values remain until the last card is popped.
    model.SetShown(Numbers(2));
    ASSERT_EQ(stackObject.ChildCount(), 2u);
    EXPECT_EQ(stack.NewElement(), &Rect(0));
    stack.SetPushElementAmount(0.3f);
    EXPECT_FLOAT_EQ(Alpha(0), 1);
    stack.Pop();
    EXPECT_EQ(stackObject.ChildCount(), 1u);
    EXPECT_TRUE(stack.HasValuesRemaining());
    EXPECT_EQ(DataOf(0).Get<std::int32_t>(), 2);
    stack.Pop();
    EXPECT_EQ(stackObject.ChildCount(), 0u);
    EXPECT_FALSE(stack.HasValuesRemaining());
    EXPECT_EQ(stack.Current(), nullptr);
    stack.Pop(); // empty: nothing happens
    stack.ResetFrameBackToFront();

    model.SetShown(Value(std::string("not a sequence")));
    EXPECT_FALSE(stack.HasValuesRemaining());
    EXPECT_EQ(stackObject.ChildCount(), 0u);
}

TEST_F(FadeStackTest, ADraggedCardStaysUnderTheFingerAndFloatsBackWhenLetGo)
{
    model.SetShown(Numbers(10));
    StepFrames(2); // the drags wait for the root canvas service
    const Vector2 start = Rect(3).AnchoredPosition();
    Card(3).SetName("Front");
    const Vector2 press = finger.CentreOf("Canvas/Screen/Stack/Front/Grip");
    finger.Down(press);
    for (int step = 1; step <= 4; ++step)
        finger.MoveTo({press.X + 30.0f * static_cast<float>(step), press.Y});
    ASSERT_TRUE(FrontDrag().IsDragging());
    const Vector2 dragged = Rect(3).AnchoredPosition();
    EXPECT_GT(dragged.X - start.X, 50);

    stack.SetPushElementAmount(dragged.X / 100); // as the owning screen does
    EXPECT_FLOAT_EQ(Alpha(0), stack.PushElementAmount());
    EXPECT_FLOAT_EQ(Rect(3).AnchoredPosition().X, dragged.X) << "the finger keeps the card";
    EXPECT_NEAR(Y(2), 15, 1e-4) << "the others are laid out";

    // Let go and laid out again (no float-back): the card slides to its place in 0.2 s along the smooth step.
    finger.Up();
    EXPECT_FALSE(FrontDrag().IsDragging());
    const float share[] = {0.15625f, 0.5f, 0.84375f, 1};
    stack.SetPushElementAmount(0);
    for (float s : share) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(Rect(3).AnchoredPosition().X, dragged.X + (start.X - dragged.X) * s, 1e-3);
        StepFrames(1);
    }
    StepFrames(1);
    EXPECT_EQ(counter->Count, 0) << "no float-back was running";

    // Dragged again and floated back: the same movement, to where the drag started, then the message upwards.
    for (int step = 0; step <= 4; ++step)
        step == 0 ? finger.Down(press) : finger.MoveTo({press.X + 30.0f * static_cast<float>(step), press.Y});
    stack.SetPushElementAmount(0.9f);
    finger.Up();
    const Vector2 from = Rect(3).AnchoredPosition();
    EXPECT_GT(from.X - start.X, 50);
    stack.FloatFrameBackToFront();
    EXPECT_TRUE(stack.AnimatingFloatFrameBackToFront());
    EXPECT_FLOAT_EQ(stack.PushElementAmount(), 0);
    EXPECT_FLOAT_EQ(Alpha(0), 0.9f) << "the hidden card's opacity is not touched";
    for (float s : share) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(Rect(3).AnchoredPosition().X, from.X + (start.X - from.X) * s, 1e-3);
        EXPECT_EQ(counter->Count, 0);
        StepFrames(1);
    }
    StepFrames(2);
    EXPECT_FALSE(stack.AnimatingFloatFrameBackToFront());
    EXPECT_EQ(counter->Count, 1);
    EXPECT_FLOAT_EQ(Rect(3).AnchoredPosition().X, start.X);
    EXPECT_TRUE(FrontDrag().Enabled());

    // Put back at once: the drag is ended from code.
    finger.Down(press);
    for (int step = 1; step <= 3; ++step)
        finger.MoveTo({press.X - 30.0f * static_cast<float>(step), press.Y});
    ASSERT_TRUE(FrontDrag().IsDragging());
    stack.ResetFrameBackToFront();
    EXPECT_FALSE(FrontDrag().IsDragging());
    EXPECT_FLOAT_EQ(Rect(3).AnchoredPosition().X, start.X);

    // Frozen, a float-back is ignored.
    stack.AllowLayout(false);
    stack.FloatFrameBackToFront();
    EXPECT_FALSE(stack.AnimatingFloatFrameBackToFront());
}

// A float-back's routine stops when the stack's object is deactivated in the middle of it. Layout still comes back:
// activated again, the stack lays its cards out after a pop, the front card can be dragged, and the next float-back
// runs to its end.
TEST_F(FadeStackTest, DeactivatedDuringAFloatBackTheStackStillLaysOutAndFloatsBackAgain)
{
    model.SetShown(Numbers(10));
    StepFrames(2);
    const auto dragAndLetGo = [this] {
        Card(3).SetName("Front");
        const Vector2 press = finger.CentreOf("Canvas/Screen/Stack/Front/Grip");
        for (int step = 0; step <= 4; ++step)
            step == 0 ? finger.Down(press) : finger.MoveTo({press.X + 30.0f * static_cast<float>(step), press.Y});
        finger.Up();
    };
    dragAndLetGo();
    stack.FloatFrameBackToFront();
    StepFrames(1);
    stackObject.SetActive(false);
    StepFrames(5);
    stackObject.SetActive(true);
    StepFrames(1);

    Card(3).SetName("Popped");
    stack.Pop();
    StepFrames(5);
    ExpectCards({{45, 0.94f, 0, 5}, {35, 0.96f, 1, 4}, {25, 0.98f, 1, 3}, {15, 1, 1, 2}});
    EXPECT_TRUE(FrontDrag().Enabled());

    const float start = Rect(3).AnchoredPosition().X;
    const int completed = counter->Count;
    dragAndLetGo();
    ASSERT_GT(Rect(3).AnchoredPosition().X - start, 50);
    stack.FloatFrameBackToFront();
    EXPECT_TRUE(stack.AnimatingFloatFrameBackToFront());
    StepFrames(6);
    EXPECT_FALSE(stack.AnimatingFloatFrameBackToFront());
    EXPECT_EQ(counter->Count, completed + 1);
    EXPECT_FLOAT_EQ(Rect(3).AnchoredPosition().X, start);
}

TEST_F(FadeStackTest, MissingSettingsAreReportedAtStart)
{
    const struct {
        bool Template;
        float Offset;
        std::int32_t Size;
        const char* Error;
    } cases[] = {
        {false, 0, 0, "must have a new element template"},
        {true, 0, 0, "Element offset must be specified for FadeStack"},
        {true, 10, 0, "Stack size must be specified for FadeStack"},
        {true, 10, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Offset);
        Console().Clear();
        auto& other = Element("Other");
        auto& checked = other.AddComponent<FadeStack>();
        checked.propertyName = "Shown";
        checked._newElementTemplate = c.Template ? &cardTemplate : nullptr;
        checked._elementOffset = c.Offset;
        checked._stackSize = c.Size;
        StepFrames(1);
        EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error), c.Error ? 1u : 0u);
        if (c.Error) {
            EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error, c.Error), 1u);
        }
        World().Destroy(&other);
    }
}

} // namespace
} // namespace ruvo::ui
