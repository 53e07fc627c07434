#include "core/common/messages/events/UserPictureUpdatedEvent.h"

namespace ruvo {

RUVO_WIRE_DEFINE(348, UserPictureUpdatedEvent);

} // namespace ruvo
