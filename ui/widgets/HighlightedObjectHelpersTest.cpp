/*
 * Exercises both helpers on a small scene of a canvas, a card and a button, with the target hook
 * bound to a lambda that knows only the tag "NewGame". Each test adds its helper to an inactive
 * object and then toggles that object, since the helpers act in OnEnable and OnDisable. Frames are
 * stepped where the deferred return of a lifted element has to happen first.
 */
#include "ui/widgets/HighlightedObjectHelpers.h"

#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using uikit::testing::AddRect;

class HighlightedObjectHelpersTest : public ruvo::testing::EngineFixture {
protected:
    HighlightedObjectHelpersTest()
    {
        TandriApplication::Instance();
        Canvas = &uikit::testing::AddCanvas(World(), "Canvas");
        Card = &AddRect(World(), *Canvas, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, 30}, {200, 100}});
        Button = &AddRect(World(), *Card, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {60, 30}});
        HighlightTargets::GetHighlightTargetTransform = [this](const std::string& tag) {
            return tag == "NewGame" ? Button->GetComponent<uikit::RectTransform>() : nullptr;
        };
    }
    ~HighlightedObjectHelpersTest() override
    {
        // The hook is a static that outlives the fixture, and its lambda captures this; left
        // bound, a later lookup would go through a dangling pointer.
        HighlightTargets::GetHighlightTargetTransform = nullptr;
        TandriApplication::ResetAfterShutdown();
    }

    static uikit::Vector3 WorldOf(engine::GameObject& object) { return uikit::Transform::Of(object)->Position(); }

    engine::GameObject* Canvas = nullptr;
    engine::GameObject* Card = nullptr;
    engine::GameObject* Button = nullptr;
};

TEST_F(HighlightedObjectHelpersTest, ALiftedElementStaysInPlaceAndGoesBackAtTheEndOfTheFrame)
{
    const auto before = WorldOf(*Button);
    auto& lift = AddRect(World(), *Canvas, "Lift", {});
    // Inactive while the component is added, so that OnEnable first runs at SetActive(true), when
    // the tag is already set.
    lift.SetActive(false);
    lift.AddComponent<RepositionHighlightedObject>().highlightTag = "NewGame";
    lift.SetActive(true);
    EXPECT_EQ(Button->Parent(), &lift);
    EXPECT_NEAR(WorldOf(*Button).X, before.X, 1e-4);
    EXPECT_NEAR(WorldOf(*Button).Y, before.Y, 1e-4);

    lift.SetActive(false);
    EXPECT_EQ(Button->Parent(), &lift) << "not before the end of the frame";
    // Disabling has only started the PutBack coroutine; this frame has to reach its end before the
    // button is back under the card.
    StepFrames(1);
    EXPECT_EQ(Button->Parent(), Card);
    EXPECT_NEAR(WorldOf(*Button).X, before.X, 1e-4);
}

TEST_F(HighlightedObjectHelpersTest, AnElementWhoseParentWentIsDestroyed)
{
    auto& lift = AddRect(World(), *Canvas, "Lift", {});
    lift.SetActive(false);
    lift.AddComponent<RepositionHighlightedObject>().highlightTag = "NewGame";
    lift.SetActive(true);
    // A handle, because the button is expected to be destroyed: it can then be asked for null,
    // where the raw Button pointer would dangle.
    engine::Handle<engine::GameObject> button(Button);
    // The button hangs under the lift by now, so it outlives the card. The saved parent handle is
    // empty from here on, which sends PutBack into its destroying branch.
    World().DestroyImmediate(Card);
    lift.SetActive(false);
    StepFrames(2);
    EXPECT_EQ(button.Get(), nullptr);
}

TEST_F(HighlightedObjectHelpersTest, AlignsWithTheElementPlusOffsetsOrOnlyInHeight)
{
    auto& arrow = AddRect(World(), *Canvas, "Arrow", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 0}, {10, 10}});
    arrow.SetActive(false);
    auto& align = arrow.AddComponent<AlignWithHighlightedObject>();
    align.highlightTag = "NewGame";
    align.offsets = {5, 15, 0};
    align.yOnly = true;
    // Counted from the canvas centre, the button sits at (-40 + 10, 30 - 20) = (-30, 10) and the
    // arrow at (70, 0). With yOnly the arrow goes to (70, 25), and with all axes to (-25, 25).
    const auto x = WorldOf(arrow).X;
    arrow.SetActive(true);
    EXPECT_NEAR(WorldOf(arrow).X, x, 1e-4) << "only the height";
    EXPECT_NEAR(WorldOf(arrow).Y, WorldOf(*Button).Y + 15, 1e-4);

    arrow.SetActive(false);
    // Alignment happens only in OnEnable, so a changed setting takes effect at the next switch off
    // and on.
    align.yOnly = false;
    arrow.SetActive(true);
    EXPECT_NEAR(WorldOf(arrow).X, WorldOf(*Button).X + 5, 1e-4);

    align.highlightTag = "Unknown";
    arrow.SetActive(false);
    arrow.SetActive(true); // nothing found: it stays
    EXPECT_NEAR(WorldOf(arrow).X, WorldOf(*Button).X + 5, 1e-4);
}

} // namespace
} // namespace ruvo::ui
