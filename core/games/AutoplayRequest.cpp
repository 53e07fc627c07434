#include "core/games/AutoplayRequest.h"

// A debug request: developer builds only, like its header.
#if RUVO_DEVELOPER

namespace ruvo {

RUVO_WIRE_DEFINE(704, AutoplayRequest);

} // namespace ruvo

#endif
