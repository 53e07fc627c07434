/*
 * Assembles each widget as a small object tree whose parts are tied to view-model properties by
 * name, then puts the view model on the widget's root object. The clock and the slider are live at
 * once and are returned as view models for the caller to feed with data. The pointer is different:
 * its tree is an inactive template, and the caller gets a configuration holding a handle to it.
 */
#include "features/scenes/WidgetTemplates.h"

#include "features/scenes/SceneParts.h"
#include "platform/ui/Canvas.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/widgets/ClockTimerViewModel.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/PointAtTarget.h"
#include "ui/widgets/ProgressSliderViewModel.h"

namespace ruvo::ui::scenes {

ClockTimerViewModel& WidgetTemplates::AddClockTimer(
    engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& clock = AddRect(world, parent, "ClockTimer", spec);
    auto& face = AddPanel(world, clock, "Face", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {48, 48}}, Palette::Paper);
    auto& fill = AddPanel(world, face.GetGameObject(), "Fill", Stretch(), Palette::Go);
    // The fill amount set by the binding below only shows on an image of the Filled type; a simple
    // image would be drawn whole.
    fill.SetType(uikit::Image::Type::Filled);
    fill.SetFillMethod(uikit::Image::FillMethod::Radial360);
    fill.GetGameObject().AddComponent<ImageFillBinding>().propertyName = "ClockFill";
    auto& warning = fill.GetGameObject().AddComponent<BoolColorBinding>();
    warning.propertyName = "ShouldDisplayWarningColor";
    // Both colours are set explicitly, and the false one matches the panel's initial colour, so
    // the pie does not change colour until the warning is announced.
    warning._trueColor = Palette::Alert;
    warning._falseColor = Palette::Go;
    // The text starts 60 units from the left and is 60 narrower than the clock, so it ends at the
    // right edge and keeps a gap of 12 beside the 48-unit face.
    AddBoundLabel(world, clock, "Text", {{0, 0}, {1, 1}, {0, 0.5f}, {60, 0}, {-60, 0}}, "ClockText", 28, Palette::Ink,
        uikit::TextAnchor::MiddleLeft);
    return clock.AddComponent<ClockTimerViewModel>();
}

ProgressSliderViewModel& WidgetTemplates::AddProgressSlider(
    engine::World& world, engine::GameObject& parent, const RectSpec& spec)
{
    auto& slider = AddRect(world, parent, "ProgressSlider", spec);
    // The bar gives up 70 units on the right for the 60-unit reward box: in a slider 600 wide it
    // ends at 530 and the box begins at 540.
    auto& bar = AddPanel(world, slider, "Bar", {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-70, 0}}, Palette::Night);
    auto& fill = AddPanel(world, bar.GetGameObject(), "Fill", Stretch(), ProgressSliderViewModel::DefaultBarColor);
    fill.SetType(uikit::Image::Type::Filled);
    fill.SetFillMethod(uikit::Image::FillMethod::Horizontal);
    fill.GetGameObject().AddComponent<ImageFillBinding>().propertyName = "SliderAmount";
    fill.GetGameObject().AddComponent<ColorBinding>().propertyName = "BarColor";
    AddBoundLabel(world, bar.GetGameObject(), "Progress", Stretch(), "ProgressText", 26, Palette::White);
    auto& reward
        = AddPanel(world, slider, "Reward", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {60, 60}}, Palette::Gold);
    AddBoundLabel(world, reward.GetGameObject(), "Count", Stretch(), "RewardCountText", 26, Palette::Ink);
    return slider.AddComponent<ProgressSliderViewModel>();
}

std::shared_ptr<PointAtTargetConfig> WidgetTemplates::AddPointerTemplate(
    engine::World& world, engine::GameObject& parent)
{
    auto& root = AddRect(world, parent, "PointerTemplate", Centered(60, 80));
    // The pointer animates this child and not the root, so the bounce is kept apart from the
    // root's own position.
    auto& moving = AddRect(world, root, "Moving", Stretch());
    // The fades work on the group's alpha, which covers both arrows and their labels together.
    moving.AddComponent<uikit::CanvasGroup>();
    auto& fadeIn = moving.AddComponent<TweenCanvasGroupAlphaInterpolated>();
    fadeIn.InitialValue = 0;
    fadeIn.FinalValue = 1;
    fadeIn.Duration = 0.2f;
    // This is a second tween of the same type on the same object. A lookup by type could not tell
    // the two apart, so the pointer is given a handle to each below.
    auto& fadeOut = moving.AddComponent<TweenCanvasGroupAlphaInterpolated>();
    fadeOut.InitialValue = 1;
    fadeOut.FinalValue = 0;
    fadeOut.Duration = 0.2f;
    auto& up = AddPanel(world, moving, "Up", Stretch(), Palette::Gold);
    AddLabel(world, up.GetGameObject(), "Arrow", Stretch(), "^", 56, Palette::Ink);
    // Both arrows fill the same rectangle, so they would overlap if shown together; the pointer
    // holds a handle to each.
    auto& down = AddPanel(world, moving, "Down", Stretch(), Palette::Gold);
    AddLabel(world, down.GetGameObject(), "Arrow", Stretch(), "v", 56, Palette::Ink);
    auto& pointer = root.AddComponent<PointAtTargetPointer>();
    pointer._animateTransform = engine::Handle<uikit::RectTransform>(moving.GetComponent<uikit::RectTransform>());
    pointer._tweenIn = engine::Handle<engine::Component>(&fadeIn);
    pointer._tweenOut = engine::Handle<engine::Component>(&fadeOut);
    pointer._upArrow = engine::Handle<engine::GameObject>(&up.GetGameObject());
    pointer._downArrow = engine::Handle<engine::GameObject>(&down.GetGameObject());
    // Keeps the template itself off the screen. The configuration has only a handle to it, so the
    // template's parent has to stay for as long as the configuration is in use.
    root.SetActive(false);
    auto config = std::make_shared<PointAtTargetConfig>();
    config->_prefab = engine::Handle<engine::GameObject>(&root);
    config->_bounceAmount = {0, 20, 0};
    return config;
}

} // namespace ruvo::ui::scenes
