/*
 * Builds two message cards in code and ties them to their view models by name. Each builder makes
 * the card with its dimmed backdrop, adds its own content, then the shared buttons, and last puts
 * the view model on the root. The bindings and commands are plain strings, so each must match a
 * name registered by the view model or its base.
 */
#include "features/messaging/InAppMessageTemplateScenes.h"

#include "features/messaging/InAppMessageTemplateViewModels.h"
#include "features/scenes/SceneParts.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/bindings/TextBindings.h"

namespace ruvo::ui {

namespace {

using namespace scenes;

engine::GameObject& Card(engine::World& world, engine::GameObject& root, float height)
{
    AddPanel(world, root, "Dim", Stretch(), {0, 0, 0, 0.6f}).RaycastTarget = true;
    return AddPanel(world, root, "Card", Centered(620, height), Palette::Paper).GetGameObject();
}

// The two call-to-action buttons side by side at the card's foot, and the close button at its top right corner.
void Buttons(engine::World& world, engine::GameObject& card)
{
    auto& buttons = AddRect(world, card, "Buttons", BottomBand(80, 40));
    BindActive(buttons, "HasButtons");
    // Anchors run from 0 to 1 across the row: CTA1 takes the right half, CTA2 the left. The -60
    // makes each button 60 narrower than its half, leaving 30 free on either side.
    const struct {
        const char* Name;
        RectSpec Spec;
        const char* Command;
        const char* Shown;
        const char* Color;
        const char* Text;
    } ctas[] {
        {"CTA1", {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, 0}}, "OnClickCTA1", "HasCTAButton1", "CTAButton1Color",
            "CTAButton1Text"},
        {"CTA2", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-60, 0}}, "OnClickCTA2", "HasCTAButton2", "CTAButton2Color",
            "CTAButton2Text"},
    };
    for (const auto& cta : ctas) {
        // Text is empty and the fill white because the bindings supply both from the record.
        auto& button = AddButton(world, buttons, cta.Name, cta.Spec, "", Palette::White, cta.Command);
        button.AddComponent<ColorBinding>().propertyName = cta.Color;
        auto& label = *button.GetComponentInChildren<uikit::Text>();
        label.SetColor(Palette::White);
        label.GetGameObject().AddComponent<TextBinding>().propertyName = cta.Text;
        BindActive(button, cta.Shown);
    }
    // A child of the card, not of the row, so it can show when HasButtons hides the row. Its
    // centre lies 10 inside the corner, so the 64 square sticks out by 22.
    auto& close = AddButton(
        world, card, "Close", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {64, 64}}, "X", Palette::Alert, "OnDismiss");
    close.GetComponentInChildren<uikit::Text>()->SetColor(Palette::White);
    BindActive(close, "HasCloseButton");
}

} // namespace

void InAppMessageTemplateScenes::BuildStandard(engine::World& world, engine::GameObject& root)
{
    auto& card = Card(world, root, 940);
    auto& image = AddPanel(world, card, "Image", TopBand(620, 40), Palette::White);
    image.SetPreserveAspect(true);
    image.GetGameObject().AddComponent<ImageBinding>().propertyName = "CustomImage";
    auto& countdown = AddPanel(world, card, "Countdown", BottomBand(64, 150), Palette::Night).GetGameObject();
    countdown.GetComponent<uikit::RectTransform>()->SetSizeDelta({-260, 64});
    AddBoundLabel(world, countdown, "Text", Stretch(), "TimerText", 34, Palette::Gold);
    // Bound to the text itself, which is empty while there is no timer.
    BindActive(countdown, "TimerText");
    Buttons(world, card);
    root.AddComponent<InAppMessageStandardTemplateViewModel>();
}

void InAppMessageTemplateScenes::BuildConfirm(engine::World& world, engine::GameObject& root)
{
    auto& card = Card(world, root, 560);
    // On the 620 by 560 card this leaves 520 by 320 for the text, 70 below the top and 170 above
    // the foot, clear of the buttons.
    AddBoundLabel(
        world, card, "Message", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 50}, {-100, -240}}, "MessageText", 34, Palette::Ink)
        .SetHorizontalOverflow(uikit::HorizontalWrapMode::Wrap);
    Buttons(world, card);
    root.AddComponent<InAppMessageConfirmTemplateViewModel>();
}

} // namespace ruvo::ui
