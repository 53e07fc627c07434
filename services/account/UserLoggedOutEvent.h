#pragma once

namespace ruvo {

// Raised by the user service once the held account is dropped (a logout, or the old account of a login
// that replaces it): the user is cleared and the default headers carry no session any more. The
// realtime channel service leaves every channel on it. No fields.
struct UserLoggedOutEvent { };

} // namespace ruvo
