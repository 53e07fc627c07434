#pragma once

// The player has connected the social network account; no payload.

namespace ruvo::ui {

struct FacebookConnectedEvent { };

} // namespace ruvo::ui
