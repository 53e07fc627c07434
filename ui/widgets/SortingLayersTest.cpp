/*
 * Tests how controllers are ordered and which layers they receive, using a small project layer
 * list and a manager with two groups. Controllers are made one at a time and stepped a frame so
 * that each has registered before the next arrives. The order is then read from the manager as
 * name@layer, which checks position and layer together. Layers start at index 2, so the controller
 * at position 0 gets L2 and only four distinct layers are available.
 */
#include "ui/widgets/SortingLayers.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/ui/Canvas.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

// Keeps every layer it is told, in order, so that a missed or repeated notification shows up.
struct RecordingLayer final : ISortableLayer {
    std::vector<std::string> Seen;
    void SetSortingLayer(std::string_view layer) override { Seen.emplace_back(layer); }
};

class SortingLayersTest : public ruvo::testing::EngineFixture {
protected:
    SortingLayersTest()
    {
        uikit::SortingLayer::SetLayers({"Default", "UI", "L2", "L3", "L4", "L5"});
        auto& holder = World().CreateGameObject("Layers");
        // Inactive while it is being set up, so that the groups and first layer are in place
        // before the manager wakes and enters the service locator.
        holder.SetActive(false);
        Manager = &holder.AddComponent<SortingLayerManager>();
        Manager->_groups = {"Back", "Front"};
        Manager->_firstAvailableLayer = 2;
        holder.SetActive(true);
    }
    // The layer list is global, so it is put back for the tests that follow.
    ~SortingLayersTest() override { uikit::SortingLayer::SetLayers({"Default"}); }

    SortingLayerController& Controller(const char* name, const char* group, SortingLayerControllerMode mode, int order)
    {
        auto& object = World().CreateGameObject(name);
        // The group, mode and order decide the insertion point at registration, so they are set
        // while the object is still inactive.
        object.SetActive(false);
        object.AddComponent<uikit::Canvas>();
        auto& controller = object.AddComponent<SortingLayerController>();
        controller._groupName = group;
        controller._mode = mode;
        controller._orderInGroup = order;
        object.SetActive(true);
        // The controller looks for the manager from Start, which needs a frame to run.
        StepFrames(1);
        return controller;
    }
    std::vector<std::string> Order() const
    {
        std::vector<std::string> names;
        for (auto* controller : Manager->Controllers())
            names.push_back(controller->GetGameObject().Name() + "@" + controller->Layer());
        return names;
    }

    SortingLayerManager* Manager = nullptr;
};

TEST_F(SortingLayersTest, ControllersAreInsertedByGroupOrderAndModeAndLayersFollowTheirPositions)
{
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<SortingLayerManager>(), Manager);
    using M = SortingLayerControllerMode;
    struct Step {
        const char* Name;
        const char* Group;
        M Mode;
        int Order;
        std::vector<std::string> Expected;
    };
    // Each step adds to the controllers of the steps before it, so Expected lists all of them so
    // far, back first.
    const Step steps[] = {
        {"front", "Front", M::Over, 0, {"front@L2"}}, {"back", "Back", M::Over, 0, {"back@L2", "front@L3"}},
        {"backOver", "Back", M::Over, 0, {"back@L2", "backOver@L3", "front@L4"}}, // after its equals
        {"backUnder", "Back", M::Under, 0, {"backUnder@L2", "back@L3", "backOver@L4", "front@L5"}}, // before them
    };
    std::vector<SortingLayerController*> made;
    for (const Step& step : steps) {
        made.push_back(&Controller(step.Name, step.Group, step.Mode, step.Order));
        EXPECT_EQ(Order(), step.Expected) << step.Name;
    }
    // The canvas draws on its own layer.
    const auto* canvas = made[0]->GetCanvas();
    EXPECT_TRUE(canvas->OverrideSorting);
    // The first one made, front, has been pushed from position 0 to 3 by the three Back
    // controllers: 2 + 3 = 5, which is L5.
    EXPECT_EQ(canvas->SortingLayerName, "L5");

    // Leaving moves those after it down; coming back puts it back in its place.
    made[3]->GetGameObject().SetActive(false);
    // No frame is stepped here or after the next change: once the manager is known, disabling and
    // enabling update the list at once.
    EXPECT_EQ(Order(), (std::vector<std::string> {"back@L2", "backOver@L3", "front@L4"}));
    made[3]->GetGameObject().SetActive(true);
    EXPECT_EQ(Order(), (std::vector<std::string> {"backUnder@L2", "back@L3", "backOver@L4", "front@L5"}));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning), 0u);

    // Running out: the fifth shares the last layer, with the warning.
    auto& extra = Controller("extra", "Front", M::Over, 5);
    // Position 4 asks for index 2 + 4 = 6, one past the last, so it is held at 5, and the message
    // counts 6 + 1 = 7 layers as requested.
    EXPECT_EQ(extra.Layer(), "L5");
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "SortingLayerManager ran out of SortingLayers. Consider adding more SortingLayers to the project. "
                  "Available:6 Requested:7"),
        1u);

    // An unknown group warns once and counts as the first.
    auto& stray = Controller("stray", "Middle", M::Under, 0);
    EXPECT_EQ(stray.GroupID(), 0);
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "SortingLayerGroup \"Middle\" not found. Object: stray"), 1u);
    // Group 0 with mode Under goes before every Back controller of order 0, which is the very
    // front of the list.
    EXPECT_EQ(Order().front(), "stray@L2");
}

TEST_F(SortingLayersTest, SortableElementsHearTheirControllersLayerAtOnceAndOnEveryChange)
{
    auto& front = Controller("front", "Front", SortingLayerControllerMode::Over, 0);
    RecordingLayer late;
    front.RegisterSortableLayer(late);
    EXPECT_EQ(late.Seen, (std::vector<std::string> {"L2"})) << "at once: the controller has its layer";
    Controller("back", "Back", SortingLayerControllerMode::Over, 0);
    // The new Back controller goes in before front and moves it to position 1, so the element
    // hears of L3 without registering again.
    EXPECT_EQ(late.Seen, (std::vector<std::string> {"L2", "L3"}));
    front.UnregisterSortableLayer(late);
    Controller("back2", "Back", SortingLayerControllerMode::Over, 1);
    // Front moves again, to position 2, but the element has left and hears nothing more.
    EXPECT_EQ(late.Seen.size(), 2u);
}

} // namespace
} // namespace ruvo::ui
