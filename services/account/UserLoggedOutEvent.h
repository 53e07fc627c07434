#pragma once

// Raised by the user service once the player has logged out (the user is cleared and the default headers
// carry no session any more). No fields.

namespace ruvo {

struct UserLoggedOutEvent { };

} // namespace ruvo
