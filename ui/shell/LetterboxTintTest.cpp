/*
 * Checks how the letterbox bars take their colours from screens, with direct calls to the tinter
 * as well as through events and a real navigation stack. The fixture builds two images as bars and
 * a tinter at speed 2, so a fade takes at most 30 frames at 60 frames a second; the frame counts
 * in the tests rest on that. A last test covers the binding that writes a screen's declared
 * colours.
 */
#include "ui/shell/LetterboxTint.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/theming/ThemeEvents.h"

#include <gtest/gtest.h>

namespace ruvo::shell {
namespace {

using engine::Color;

constexpr Color kWhite {1, 1, 1, 1};
constexpr Color kRed {1, 0, 0, 1};
constexpr Color kBlue {0, 0, 1, 1};

struct ScreenViewModel final : ui::ViewModel { };
// Carries the main menu interface so that the navigation test can hand it to TestViews as the main
// menu.
struct MenuViewModel final : ui::ViewModel, ui::IMainMenuViewModel { };

class LetterboxTintTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        auto& root = uikit::testing::AddCanvas(World(), "Letterbox");
        Header = &uikit::testing::AddRect(World(), root, "Header", {}).AddComponent<uikit::Image>();
        Footer = &uikit::testing::AddRect(World(), root, "Footer", {}).AddComponent<uikit::Image>();
        Tinter = &root.AddComponent<LetterBoxTinter>();
        Tinter->_header = engine::Handle<uikit::Graphic>(Header);
        Tinter->_footer = engine::Handle<uikit::Graphic>(Footer);
        Tinter->_lerpSpeed = 2;
        // The Veo start colours are white by default, so the bars begin white under either theme.
        Tinter->_pemHeaderStartColor = kWhite;
        Tinter->_pemFooterStartColor = kWhite;
        // Start runs in this frame; before it the tinter has no event handlers and has not set the
        // start colours.
        StepFrames(1);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        ui::TandriApplication::ResetAfterShutdown();
    }

    // A screen whose colours sit on a child object.
    ScreenViewModel& Screen(const std::string& name, std::optional<std::pair<Color, Color>> colours)
    {
        auto& object = World().CreateGameObject(name);
        auto& screen = object.AddComponent<ScreenViewModel>();
        // Without colours the screen gets no LetterBoxTintColor at all, which is the case in which
        // TintFrom leaves the bars alone.
        if (colours) {
            auto& tint = World().CreateGameObject("Tint", &object).AddComponent<LetterBoxTintColor>();
            tint.HeaderTintColor = colours->first;
            tint.FooterTintColor = colours->second;
        }
        return screen;
    }

    uikit::Image* Header = nullptr;
    uikit::Image* Footer = nullptr;
    LetterBoxTinter* Tinter = nullptr;
};

TEST_F(LetterboxTintTest, TheBarsFadeToTheTopScreensColoursInThirtyFramesAtSpeedTwo)
{
    auto& plain = Screen("Plain", std::nullopt);
    Tinter->OnRootViewChanged(&plain);
    EXPECT_FALSE(Tinter->IsFading());
    EXPECT_TRUE(uikit::ApproximatelyEqual(Footer->GetColor(), kWhite));

    auto& store = Screen("Store", std::pair {kRed, kBlue});
    Tinter->OnRootViewChanged(&store);
    // After ten frames the footer's red channel has been multiplied by 29/30, 28/30 and so on down
    // to 20/30, which leaves about 0.12 of it: close to blue, but still visibly on the way.
    StepFrames(10);
    EXPECT_FALSE(uikit::ApproximatelyEqual(Footer->GetColor(), kBlue));
    EXPECT_TRUE(Tinter->IsFading());
    // This makes 30 frames in all, and by then the share is 1, which sets the target colour
    // itself.
    StepFrames(20);
    EXPECT_TRUE(uikit::ApproximatelyEqual(Footer->GetColor(), kBlue));
    EXPECT_TRUE(uikit::ApproximatelyEqual(Header->GetColor(), kRed));
    StepFrames(1);
    EXPECT_FALSE(Tinter->IsFading());
}

TEST_F(LetterboxTintTest, ASecondScreenFadesFromTheColoursReachedAndFilteredScreensAreIgnored)
{
    auto& store = Screen("Store", std::pair {kRed, kBlue});
    auto& lobby = Screen("Lobby", std::pair {kBlue, kRed});
    DomainEvents::Raise(ForceThemeChangeEvent {&store});
    // Five frames leave about 0.59 of the footer's red and green, so the fade is clearly under way
    // but far from done when the lobby arrives.
    StepFrames(5);
    const Color reached = Footer->GetColor();
    EXPECT_FALSE(uikit::ApproximatelyEqual(reached, kWhite));
    // The filter must be set before the lobby comes to the top. TintFrom then returns before it
    // stops the store's fade, and the 40 frames below are more than that fade still needs.
    DomainEvents::Raise(FilterViewModelOnThemeChangeEvent {FilterViewModelOnThemeChangeEvent::AddFilter, &lobby});
    Tinter->OnRootViewChanged(&lobby);
    StepFrames(40);
    EXPECT_TRUE(uikit::ApproximatelyEqual(Footer->GetColor(), kBlue)); // the first fade ran on
    // Lifting the filter does not tint anything by itself; the lobby has to be reported as the top
    // view again to start its fade.
    DomainEvents::Raise(FilterViewModelOnThemeChangeEvent {FilterViewModelOnThemeChangeEvent::RemoveFilter, &lobby});
    Tinter->OnRootViewChanged(&lobby);
    StepFrames(31);
    EXPECT_TRUE(uikit::ApproximatelyEqual(Footer->GetColor(), kRed));
    EXPECT_TRUE(uikit::ApproximatelyEqual(Header->GetColor(), kBlue));
}

TEST_F(LetterboxTintTest, TheBarsFollowTheNavigationStackAndAThemeChangeTintsFromItsTop)
{
    // Clears application state left from before, so that the stack and views created next start
    // afresh.
    ui::TandriApplication::ResetAfterShutdown();
    auto& stack = World().CreateGameObject("Singletons").AddComponent<ui::RootViewStack>();
    auto& views = World().CreateGameObject("Views").AddComponent<ui::TestViews>();
    auto& menu = World().CreateGameObject("Menu");
    menu.AddComponent<uikit::RectTransform>();
    views.TestMainMenu = &menu.AddComponent<MenuViewModel>();
    StepFrames(2);

    auto& store = Screen("Store", std::pair {kRed, kBlue});
    store.GetGameObject().AddComponent<uikit::RectTransform>();
    // The tinter is not called directly here: the push has to reach it through
    // RootViewChangedEvent.
    stack.Push(&store, false, true);
    StepFrames(31);
    EXPECT_TRUE(uikit::ApproximatelyEqual(Footer->GetColor(), kBlue));
    EXPECT_TRUE(uikit::ApproximatelyEqual(Header->GetColor(), kRed));

    auto* colours = store.GetGameObject().GetComponentInChildren<LetterBoxTintColor>(true);
    // New values in the component do not move the bars, since the finished fade worked on copies.
    // The theme event makes the tinter read them again from the screen on top of the stack.
    colours->HeaderTintColor = kWhite;
    colours->FooterTintColor = kRed;
    DomainEvents::Raise(ThemeChangedEvent {});
    StepFrames(31);
    EXPECT_TRUE(uikit::ApproximatelyEqual(Footer->GetColor(), kRed));
    EXPECT_TRUE(uikit::ApproximatelyEqual(Header->GetColor(), kWhite));
}

TEST_F(LetterboxTintTest, TheBindingTakesTwoColoursAndWhitensAnythingElse)
{
    auto& object = World().CreateGameObject("Screen");
    auto& tint = object.AddComponent<LetterBoxTintColor>();
    // Added after the tint component, because the binding looks for it once, in Awake, and ignores
    // values if it found none.
    auto& binding = object.AddComponent<LetterboxColorBinding>();
    binding.SetValue(engine::Value(engine::Sequence {engine::Value(kRed), engine::Value(kBlue)}));
    EXPECT_EQ(tint.HeaderTintColor, kRed);
    EXPECT_EQ(tint.FooterTintColor, kBlue);
    // A sequence with one colour is not applied in part: both bars lose their earlier red and blue
    // and become white.
    binding.SetValue(engine::Value(engine::Sequence {engine::Value(kRed)}));
    EXPECT_EQ(tint.HeaderTintColor, kWhite);
    EXPECT_EQ(tint.FooterTintColor, kWhite);
}

} // namespace
} // namespace ruvo::shell
