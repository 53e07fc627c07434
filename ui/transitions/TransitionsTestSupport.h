/*
 * Sets up everything a transition test needs before its body runs: the curves, a camera, a canvas
 * and the two views. A test adds a segue to From with AddSegue, starts it, advances time in 100 ms
 * frames, then checks rectangles, alpha or the drawn screen. The screen size, back end and UI
 * system are members, so they exist before the constructor body builds the scene.
 */
#pragma once

// A 200 x 150 screen drawn by the software back end with two full-screen views (From active, To inactive), each a
// coloured panel with a white marker at its top left, for the transition tests; ExpectScreen compares the screen
// with a committed reference in ui/transitions/testdata (RUVO_UPDATE_SCREENSHOTS=1 writes the reference instead).

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageCompare.h"
#include "platform/ui/Png.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/transitions/TransitionCurves.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace ruvo::ui::testing {

class TransitionView final : public ViewModel { };

// The group alpha of a view (1 without a group-transparency component).
inline float GroupAlphaOf(const ViewModel& view)
{
    auto* group = view.GetGameObject().GetComponent<uikit::CanvasGroup>();
    return group ? group->Alpha : 1.0f;
}

class TransitionTest : public ruvo::testing::EngineFixture {
protected:
    // Application state is reset first so that nothing from an earlier test reaches these views.
    // The curves are registered up front because a missing one would log an error and read as a
    // flat 0.
    TransitionTest()
    {
        TandriApplication::ResetAfterShutdown();
        TransitionCurves::RegisterDefaults(World().GetResources());
        FrameInterval = std::chrono::milliseconds(100);
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = {0.1f, 0.1f, 0.1f, 1};
        Canvas = &uikit::testing::AddCanvas(World(), "Canvas");
        From = &MakeView("From", {0.9f, 0.3f, 0.2f, 1}, true);
        To = &MakeView("To", {0.2f, 0.5f, 0.9f, 1}, false);
    }
    ~TransitionTest() override { TandriApplication::ResetAfterShutdown(); }

    TransitionView& MakeView(const std::string& name, uikit::Color color, bool active)
    {
        auto& object = uikit::testing::AddRect(World(), *Canvas, name, uikit::testing::Stretch());
        object.AddComponent<uikit::Image>().SetColor(color);
        // Anchored and pivoted at the top left, 10 units in from both edges and 40 units square.
        // Being off centre, it makes a turn, flip or slide visible that a plain panel would hide.
        auto& marker = uikit::testing::AddRect(
            World(), object, name + "Marker", uikit::testing::RectSpec {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {40, 40}});
        marker.AddComponent<uikit::Image>().SetColor({1, 1, 1, 1});
        object.SetActive(active);
        return object.AddComponent<TransitionView>();
    }

    // The segue goes on From, the outgoing view. At the default of 1 second it spans ten frames,
    // so one frame is a tenth of the run.
    template<class S> S& AddSegue(float seconds = 1)
    {
        auto& segue = From->GetGameObject().AddComponent<S>();
        segue.segueTime = seconds;
        return segue;
    }

    uikit::RectTransform& Rect(TransitionView* view) { return *uikit::RectTransform::Of(view->GetGameObject()); }
    float Alpha(TransitionView* view) { return GroupAlphaOf(*view); }

    void ExpectScreen(const std::string& name)
    {
        auto screen = Ui.Backend().ReadScreen();
        // A fatal assertion returns from this helper only; the calling test carries on after it.
        ASSERT_TRUE(screen.has_value());
        ruvo::testing::ExpectMatchesReference(*screen,
            std::filesystem::path(RUVO_TRANSITIONS_SCREENSHOTS) / (name + ".png"),
            std::filesystem::path(RUVO_TRANSITIONS_TESTDATA) / (name + ".png"), name);
    }

    // Declaration order matters for these three: Ui is built from Backend and after the screen
    // size is set, and destruction runs the other way round.
    uikit::ScopedScreen Screen {{200, 150, 160, uikit::ScreenOrientation::LandscapeLeft, {0, 0, 200, 150}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    uikit::UiSystem Ui {World(), Backend};
    engine::GameObject* Canvas = nullptr;
    TransitionView* From = nullptr;
    TransitionView* To = nullptr;
};

} // namespace ruvo::ui::testing
