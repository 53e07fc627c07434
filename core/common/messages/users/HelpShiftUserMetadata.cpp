#include "core/common/messages/users/HelpShiftUserMetadata.h"

namespace ruvo {

RUVO_WIRE_DEFINE(332, HelpShiftUserMetadata);

} // namespace ruvo
