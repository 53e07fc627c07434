/*
 * Checks how StackView lays out, animates and resets cards that a real CollectionBinding makes
 * from a template. The fixture builds a screen with the model, the completion counter, the stack
 * and its card container; the model publishes names, the binding turns them into cards and the
 * stack view takes the last one as current. The tests step frames by hand, so positions and
 * messages can be checked at exact moments. Binding pools and the type registry outlive a single
 * test, so the fixture clears the pools and defines its types once.
 */
#include "ui/overlays/StackView.h"

#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/bindings/DragBindings.h"
#include "ui/framework/bindings/CollectionBinding.h"
#include "ui/overlays/OverlaysTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// The screen above the stack: publishes the cards the collection binding shows.
class CardsModel final : public ViewModel {
public:
    engine::Value Cards() const { return _cards; }
    // The new list is stored before the change is raised, so a listener that reads Cards() in its
    // handler already gets the new one.
    void Show(std::vector<std::string> names)
    {
        engine::Sequence elements;
        for (auto& name : names)
            elements.emplace_back(std::move(name));
        _cards = engine::Value(std::move(elements));
        RaisePropertyChanged("Cards", _cards);
    }

private:
    engine::Value _cards;
};

// Receives the stack view's completion message on a parent.
class FloatCompletionCounter final : public engine::Component, public engine::Reflectable {
public:
    void FloatFrameBackToFrontCompleted() { ++Count; }
    int Count = 0;
};

// A screen with a stack view whose cards a real collection binding makes from a template; each card moves with the
// binding library's Drag on its grip (a Drag moves its parent).
class StackViewTest : public testing::OverlayFixture {
protected:
    StackViewTest()
    {
        testing::RegisterBindingLibraryTypes();
        // The pools are static and outlast a fixture; cards left in them would come from the world
        // of an earlier test.
        CollectionBinding::ClearPools();
        auto& registry = engine::TypeRegistry::Shared();
        // The shared registry keeps its types from test to test. The two types are defined
        // together, so finding the counter means that both are there.
        if (!registry.Find(typeid(FloatCompletionCounter))) {
            registry.Define<FloatCompletionCounter, engine::Reflectable>("FloatCompletionCounter")
                .Method("FloatFrameBackToFrontCompleted", &FloatCompletionCounter::FloatFrameBackToFrontCompleted);
            registry.Define<CardsModel, ViewModel>("CardsModel").Property("Cards", &CardsModel::Cards);
        }
        auto& card = World().CreateGameObject("Card");
        card.AddComponent<uikit::RectTransform>();
        card.AddComponent<ViewModel>();
        auto& grip = World().CreateGameObject("Grip", &card);
        grip.AddComponent<uikit::RectTransform>();
        grip.AddComponent<uikit::CanvasGroup>();
        // The Drag starts disabled, so finding it enabled later proves that it was switched on
        // after the layout.
        grip.AddComponent<Drag>().SetEnabled(false);
        // The template is inactive and lies outside the container, so it does not count among the
        // container's children.
        card.SetActive(false);

        auto& screen = World().CreateGameObject("Screen");
        screen.AddComponent<uikit::RectTransform>();
        Counter = &screen.AddComponent<FloatCompletionCounter>();
        Model = &screen.AddComponent<CardsModel>();
        Model->Show({"a", "b", "c"});
        auto& stack = World().CreateGameObject("Stack", &screen);
        stack.AddComponent<uikit::RectTransform>();
        auto& container = World().CreateGameObject("Cards", &stack);
        Container = &container.AddComponent<uikit::RectTransform>();
        auto& collection = container.AddComponent<CollectionBinding>();
        collection.propertyName = "Cards";
        collection.itemPrefab = &card;
        Stack = &stack.AddComponent<StackView>();
        Stack->stackItemContainer = Container;
        // Recording starts before the first frame, so the announcement of the first layout is
        // counted too.
        Record(*Stack);
    }
    ~StackViewTest() override { CollectionBinding::ClearPools(); }

    // The Drag sits on the grip below the card, hence the search through the children; no card
    // gives null.
    static Drag* DragOf(uikit::RectTransform* card)
    {
        return card ? card->GetGameObject().GetComponentInChildren<Drag>(true) : nullptr;
    }
    // Needs a card with a Drag below it, as the result of DragOf is dereferenced.
    static uikit::RectTransform* GripOf(uikit::RectTransform* card)
    {
        return uikit::RectTransform::Of(DragOf(card)->GetGameObject());
    }

    FloatCompletionCounter* Counter = nullptr;
    CardsModel* Model = nullptr;
    uikit::RectTransform* Container = nullptr;
    StackView* Stack = nullptr;
};

TEST_F(StackViewTest, TheLastCardIsCurrentAndDraggableAndAChangedCollectionIsLaidOutAgain)
{
    StepFrames(2);
    ASSERT_NE(Stack->Current(), nullptr);
    ASSERT_EQ(Container->GetGameObject().ChildCount(), 3u);
    EXPECT_EQ(Stack->Current(), uikit::RectTransform::Of(*Container->GetGameObject().Children().back()));
    auto* drag = DragOf(Stack->Current());
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->DragContainer(), Container);
    StepFrames(1);
    EXPECT_TRUE(drag->Enabled()); // enabled a frame after the layout
    // Kept as a base value: the first layout may announce the current card more than once, and the
    // second layout only has to raise the count.
    const auto announced = Recorder.PropertyCount("Current");
    EXPECT_GE(announced, 1U);

    Model->Show({"a", "b"}); // the collection takes the last card away and tells the stack view
    StepFrames(3);
    ASSERT_EQ(Container->GetGameObject().ChildCount(), 2u);
    EXPECT_EQ(Stack->Current(), uikit::RectTransform::Of(*Container->GetGameObject().Children().back()));
    EXPECT_GT(Recorder.PropertyCount("Current"), announced);
}

TEST_F(StackViewTest, ACardFloatsBackSmoothlyInHalfASecondAndTellsItsParentsOnce)
{
    StepFrames(3);
    auto* card = Stack->Current();
    const uikit::Vector2 start = DragOf(card)->StartingAnchoredPos();
    // The card starts 300 units to the left of its resting place, so halfway back means start.X -
    // 150.
    card->SetAnchoredPosition({start.X - 300, start.Y});
    card->SetLocalEulerAngles({0, 0, 15});
    GripOf(card)->SetLocalEulerAngles({0, 0, 5}); // the drag's own tilt
    Stack->FloatFrameBackToFront();
    EXPECT_TRUE(Stack->AnimatingFloatFrameBackToFront());
    // W is the cosine of half the angle: a tilt of 15 degrees would give about 0.991, so exactly 1
    // means that the tilt is gone as soon as the float begins.
    EXPECT_EQ(card->LocalRotation().W, 1.0f);
    EXPECT_EQ(GripOf(card)->LocalRotation().W, 1.0f);
    StepFrames(14); // t = 15 / 30: smooth-step of one half is one half
    EXPECT_NEAR(card->AnchoredPosition().X, start.X - 150, 1.0);
    EXPECT_EQ(Counter->Count, 0);
    StepFrames(16);
    EXPECT_EQ(card->AnchoredPosition(), start);
    EXPECT_FALSE(Stack->AnimatingFloatFrameBackToFront());
    // The message gets five frames to arrive, and a repeated one would bring the count to two.
    StepFrames(5);
    EXPECT_EQ(Counter->Count, 1);
}

TEST_F(StackViewTest, ResettingEndsTheDragAndPutsTheCardBackAtOnce)
{
    StepFrames(3);
    auto* card = Stack->Current();
    const uikit::Vector2 start = DragOf(card)->StartingAnchoredPos();
    card->SetAnchoredPosition({start.X + 140, start.Y + 80});
    card->SetLocalEulerAngles({0, 0, -10});
    GripOf(card)->SetLocalEulerAngles({0, 0, 5});
    // No frame is stepped after this call, so the checks below would fail if the card were
    // animated back.
    Stack->ResetFrameBackToFront();
    EXPECT_EQ(GripOf(card)->LocalRotation().W, 1.0f) << "the drag was ended: its tilt is gone";
    EXPECT_FALSE(DragOf(card)->IsDragging());
    EXPECT_EQ(card->AnchoredPosition(), start);
    EXPECT_EQ(card->LocalRotation().W, 1.0f);
    EXPECT_EQ(Counter->Count, 0);
}

} // namespace
} // namespace ruvo::ui
