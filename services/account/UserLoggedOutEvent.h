#pragma once

namespace ruvo {

// The held account was dropped (a logout, or the old account of a login that replaces it). Raised by
// the user service; the realtime channel service leaves every channel on it.
struct UserLoggedOutEvent { };

} // namespace ruvo
