/*
 * Drives bindings that switch an image, a canvas group or a whole object's visibility from one
 * panel property, and checks the state they leave behind. The fixture puts a panel model on a
 * parent object and an inactive child below it. Each test adds components and bindings, sets the
 * panel's starting value, then activates the child and steps a frame so that setup sees finished
 * settings. After that, SetShown pushes values through the panel's change notification, and
 * AdvanceTime lets delays run out.
 */
#include "ui/framework/bindings/EnableBindings.h"

#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;

class EnableBindingsTest : public ruvo::testing::EngineFixture {
protected:
    EnableBindingsTest()
    {
        // Drops whatever application an earlier test left before Instance() is called below; the
        // destructor does the same for the next test.
        TandriApplication::ResetAfterShutdown();
        FrameworkTypes::Register(engine::TypeRegistry::Shared());
        testing::RegisterPanelModel(engine::TypeRegistry::Shared());
        TandriApplication::Instance();
        panel = &World().CreateGameObject("Panel").AddComponent<testing::PanelModel>();
        element = &World().CreateGameObject("Element", &panel->GetGameObject());
        element->SetActive(false);
    }
    ~EnableBindingsTest() override { TandriApplication::ResetAfterShutdown(); }

    // The property belongs to the panel on the parent object, so a view model added to the element
    // itself is not the source of the value.
    template<class B> B& Add()
    {
        auto& binding = element->AddComponent<B>();
        binding.propertyName = "Shown";
        return binding;
    }

    // As a member it is installed before the constructor body runs and removed after the
    // destructor body, so the application reset on both sides happens with the recorder in place.
    ui::testing::ScopedPresentation presentation;
    testing::PanelModel* panel = nullptr;
    engine::GameObject* element = nullptr;
};

TEST_F(EnableBindingsTest, AnImageIsSwitchedOncePerNewStateAndADelayedChangeIsDroppedWhenItChangesBack)
{
    auto& image = element->AddComponent<uikit::Image>();
    auto& binding = Add<ImageEnableBinding>();
    binding._activateDelaySeconds = 1;
    // Writing the field raises no notification; the binding picks the value up during its own
    // setup.
    panel->_shown = false;
    element->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(image.Enabled());
    panel->SetShown(true);
    EXPECT_FALSE(image.Enabled()); // waits
    panel->SetShown(false); // changed back: the pending change is dropped
    // 1.5 seconds is past the 1 second delay, so a change still waiting would have switched the
    // image on by now.
    AdvanceTime(1.5);
    EXPECT_FALSE(image.Enabled());

    panel->SetShown(true);
    panel->SetShown(true); // a repeat neither restarts nor adds a change
    AdvanceTime(0.5);
    panel->SetShown(true);
    // 0.5 + 0.6 = 1.1 seconds since the first true, just over the delay. Had the repeat at 0.5
    // restarted the wait, it would end at 1.5 and the image would still be off here.
    AdvanceTime(0.6);
    EXPECT_TRUE(image.Enabled());
    panel->SetShown(std::int32_t {1}); // only the boolean true counts
    EXPECT_FALSE(image.Enabled());
}

TEST_F(EnableBindingsTest, AnIntegerComparisonIsOffWithoutAnIntegerWhateverTheInversion)
{
    auto& image = element->AddComponent<uikit::Image>();
    auto& binding = Add<IntComparisonEnableBinding<uikit::Image>>();
    binding._targetInt = 3;
    binding._comparison = ComparisonType::LessThanOrEqual;
    panel->_shown = std::int32_t {3};
    element->SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(image.Enabled());
    panel->SetShown(std::int32_t {4});
    EXPECT_FALSE(image.Enabled());
    // Applies from the next value on: 5 <= 3 is false, and the inversion turns that into on. A
    // none value is never compared, so there is no false to invert and the image goes off.
    binding._inverse = true;
    panel->SetShown(std::int32_t {5});
    EXPECT_TRUE(image.Enabled());
    panel->SetShown(Value());
    EXPECT_FALSE(image.Enabled());
}

TEST_F(EnableBindingsTest, AVisibleBindingPrefersTheViewModelOverTheCanvasGroup)
{
    element->AddComponent<ViewModel>();
    auto& group = element->AddComponent<uikit::CanvasGroup>();
    auto& withModel = Add<VisibleBinding>();
    withModel._changeBlocksRaycasts = true;
    auto& other = World().CreateGameObject("Other", &panel->GetGameObject());
    auto& otherGroup = other.AddComponent<uikit::CanvasGroup>();
    auto& alphaOnly = other.AddComponent<VisibleBinding>();
    alphaOnly.propertyName = "Shown";
    alphaOnly._changeBlocksRaycasts = true;
    panel->_shown = false;
    element->SetActive(true);
    StepFrames(1);
    panel->SetShown(true);
    // The first entry comes from the starting value false at setup, the second from the change to
    // true.
    EXPECT_EQ(presentation->Calls, (std::vector<std::string> {"hidden Element", "visible Element"}));
    EXPECT_EQ(group.Alpha, 1.0f); // untouched
    EXPECT_EQ(otherGroup.Alpha, 1.0f);
    EXPECT_TRUE(otherGroup.BlocksRaycasts);
    panel->SetShown(false);
    EXPECT_EQ(otherGroup.Alpha, 0.0f);
    EXPECT_FALSE(otherGroup.BlocksRaycasts);
    EXPECT_FALSE(otherGroup.Interactable);
}

// Showing brings back the raycast setting the group had at setup, which is why it starts as false
// here. The second half makes setup fail: one error for the setup itself, then one warning for the
// starting value that still arrives.
TEST_F(EnableBindingsTest, AnObjectVisibleBindingHidesWithoutDeactivating)
{
    auto& group = element->AddComponent<uikit::CanvasGroup>();
    group.BlocksRaycasts = false; // never blocked input: never will
    auto& layout = element->AddComponent<uikit::LayoutElement>();
    auto& binding = Add<ObjectVisibleBinding>();
    binding._setIgnoreLayout = true;
    panel->_shown = false;
    element->SetActive(true);
    StepFrames(1);
    EXPECT_TRUE(binding.SuccessfulSetup());
    EXPECT_TRUE(element->ActiveSelf());
    EXPECT_EQ(group.Alpha, 0.0f);
    EXPECT_TRUE(layout.IgnoreLayout);
    panel->SetShown(true);
    EXPECT_EQ(group.Alpha, 1.0f);
    EXPECT_FALSE(group.BlocksRaycasts);
    EXPECT_FALSE(layout.IgnoreLayout);

    auto& broken = World().CreateGameObject("Broken", &panel->GetGameObject());
    broken.SetActive(false);
    broken.AddComponent<uikit::CanvasGroup>();
    auto& failed = broken.AddComponent<ObjectVisibleBinding>();
    failed.propertyName = "Shown";
    failed._isViewModel = true; // there is none
    broken.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Error,
                  "There was an error when setting up the HideObjectBinding on: Broken"),
        1u);
    EXPECT_EQ(
        Console().Count(engine::ConsoleSeverity::Warning, "Received Value ignored as there was an error in setup."),
        1u);
}

} // namespace
} // namespace ruvo::ui
