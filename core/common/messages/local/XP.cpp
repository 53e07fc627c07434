#include "core/common/messages/local/XP.h"

namespace ruvo {

RUVO_WIRE_DEFINE(598, XP);

} // namespace ruvo
