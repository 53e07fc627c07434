#pragma once

// The two in-app message template screens, built in code: a dimmed backdrop and a card with the template's view
// model on the content root. Standard: the image, the countdown, and the buttons; confirm: the message text and
// the buttons. The close button shows with HasCloseButton, each call-to-action button with its flag, tinted by its
// colour and labelled by its text. The scene loader loads each on demand, when its view model is first asked for.
// Main thread.

#include "platform/engine/World.h"

namespace ruvo::ui {

struct InAppMessageTemplateScenes {
    static constexpr const char* StandardScene = "InAppMessageStandardTemplate";
    static constexpr const char* ConfirmScene = "InAppMessageConfirmTemplate";

    // The template's content and view model under root, a rectangle that fills its parent.
    static void BuildStandard(engine::World& world, engine::GameObject& root);
    static void BuildConfirm(engine::World& world, engine::GameObject& root);
};

} // namespace ruvo::ui
