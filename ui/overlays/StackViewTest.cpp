#include "ui/overlays/StackView.h"

#include "ui/overlays/OverlaysTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

// A card's drag component as the stack view sees it.
class FakeDrag final : public engine::Component, public IStackViewDraggable {
public:
    uikit::RectTransform* Container = nullptr;
    uikit::Vector2 Start {0, 0};
    int ForcedEnds = 0;
    void SetDragContainer(uikit::RectTransform* container) override { Container = container; }
    uikit::Vector2 StartingAnchoredPos() const override { return Start; }
    void ForceEndDrag() override { ++ForcedEnds; }
};

// The collection binding that makes the cards.
class FakeCollection final : public engine::Component, public ICollectionModifiedSource {
public:
    engine::CallbackList<>& OnCollectionModified() override { return Modified; }
    engine::CallbackList<> Modified;
};

// Receives the stack view's completion message on a parent.
class FloatCompletionCounter final : public engine::Component, public engine::Reflectable {
public:
    void FloatFrameBackToFrontCompleted() { ++Count; }
    int Count = 0;
};

class StackViewTest : public testing::OverlayFixture {
protected:
    StackViewTest()
    {
        auto& registry = engine::TypeRegistry::Shared();
        if (!registry.Find(typeid(FloatCompletionCounter)))
            registry.Define<FloatCompletionCounter, engine::Reflectable>("FloatCompletionCounter")
                .Method("FloatFrameBackToFrontCompleted", &FloatCompletionCounter::FloatFrameBackToFrontCompleted);
        auto& screen = World().CreateGameObject("Screen");
        screen.AddComponent<uikit::RectTransform>();
        Counter = &screen.AddComponent<FloatCompletionCounter>();
        auto& stack = World().CreateGameObject("Stack");
        stack.SetParent(&screen);
        stack.AddComponent<uikit::RectTransform>();
        auto& container = World().CreateGameObject("Cards");
        container.SetParent(&stack);
        Container = &container.AddComponent<uikit::RectTransform>();
        Collection = &container.AddComponent<FakeCollection>();
        for (int i = 0; i < 3; ++i)
            AddCard("Card" + std::to_string(i));
        Stack = &stack.AddComponent<StackView>();
        Stack->stackItemContainer = Container;
        Record(*Stack);
    }

    FakeDrag& AddCard(const std::string& name)
    {
        auto& card = World().CreateGameObject(name);
        card.SetParent(&Container->GetGameObject());
        card.AddComponent<uikit::RectTransform>();
        auto& drag = card.AddComponent<FakeDrag>();
        drag.SetEnabled(false);
        return drag;
    }
    FakeDrag* DragOf(uikit::RectTransform* card) const { return card ? card->GetComponent<FakeDrag>() : nullptr; }

    FloatCompletionCounter* Counter = nullptr;
    uikit::RectTransform* Container = nullptr;
    FakeCollection* Collection = nullptr;
    StackView* Stack = nullptr;
};

TEST_F(StackViewTest, TheLastCardIsCurrentAndDraggableAndAChangedCollectionIsLaidOutAgain)
{
    StepFrames(1);
    ASSERT_NE(Stack->Current(), nullptr);
    EXPECT_EQ(Stack->Current()->Name(), "Card2");
    EXPECT_EQ(Recorder.PropertyCount("Current"), 1U);
    auto* drag = DragOf(Stack->Current());
    EXPECT_EQ(drag->Container, Container);
    EXPECT_FALSE(drag->Enabled()); // enabled a frame later
    StepFrames(1);
    EXPECT_TRUE(drag->Enabled());

    World().Destroy(&Stack->Current()->GetGameObject());
    StepFrames(1);
    Collection->Modified.Invoke();
    EXPECT_EQ(Stack->Current()->Name(), "Card1");
    AddCard("Card3");
    Collection->Modified.Invoke();
    EXPECT_EQ(Stack->Current()->Name(), "Card3");
    EXPECT_EQ(Recorder.PropertyCount("Current"), 3U);
}

TEST_F(StackViewTest, ACardFloatsBackSmoothlyInHalfASecondAndTellsItsParentsOnce)
{
    StepFrames(2);
    auto* card = Stack->Current();
    DragOf(card)->Start = {0, 10};
    card->SetAnchoredPosition({-300, 10});
    card->SetLocalEulerAngles({0, 0, 15});
    Stack->FloatFrameBackToFront();
    EXPECT_TRUE(Stack->AnimatingFloatFrameBackToFront());
    EXPECT_EQ(card->LocalRotation().W, 1.0f);
    StepFrames(14); // t = 15 / 30: smooth-step of one half is one half
    EXPECT_NEAR(card->AnchoredPosition().X, -150, 1.0);
    EXPECT_EQ(Counter->Count, 0);
    StepFrames(16);
    EXPECT_EQ(card->AnchoredPosition(), (uikit::Vector2 {0, 10}));
    EXPECT_FALSE(Stack->AnimatingFloatFrameBackToFront());
    StepFrames(5);
    EXPECT_EQ(Counter->Count, 1);
}

TEST_F(StackViewTest, ResettingEndsTheDragAndPutsTheCardBackAtOnce)
{
    StepFrames(2);
    auto* card = Stack->Current();
    DragOf(card)->Start = {20, 0};
    card->SetAnchoredPosition({140, 80});
    card->SetLocalEulerAngles({0, 0, -10});
    Stack->ResetFrameBackToFront();
    EXPECT_EQ(DragOf(card)->ForcedEnds, 1);
    EXPECT_EQ(card->AnchoredPosition(), (uikit::Vector2 {20, 0}));
    EXPECT_EQ(card->LocalRotation().W, 1.0f);
    EXPECT_EQ(Counter->Count, 0);
}

} // namespace
} // namespace ruvo::ui
