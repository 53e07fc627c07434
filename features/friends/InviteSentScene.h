#pragma once

// The invitation-sent popup's scene, built in code: a card over a dim layer with the title, the friend's picture
// ("Picture") and name ("PlayerName"), the reward text ("RewardText") and the "Continue" button.

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class InviteSentViewModel;

InviteSentViewModel& BuildInviteSentPopup(engine::World& world, engine::GameObject& root);

} // namespace ruvo::ui
