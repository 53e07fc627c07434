#include "core/economy/LedgerEntryTypeDto.h"

namespace ruvo {

RUVO_WIRE_DEFINE(164, LedgerEntryTypeDto);

} // namespace ruvo
