/*
 * Defines TransactionClientAction as the subtype in the root's field 100000.
 */
#include "core/common/messages/actions/TransactionClientAction.h"

namespace ruvo {

RUVO_WIRE_DEFINE_SUBTYPE(1, 100000, TransactionClientAction);

} // namespace ruvo
