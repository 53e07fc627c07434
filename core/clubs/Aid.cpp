/*
 * Defines the wire records declared in Aid.h, each under the same number and type as its
 * declaration, so renumbering or retyping one means changing both places.
 */
#include "core/clubs/Aid.h"

namespace ruvo {

RUVO_WIRE_DEFINE(662, AidRequestCreatedRequest);
RUVO_WIRE_DEFINE(651, AcceptAidRequest);
RUVO_WIRE_DEFINE(652, AcceptAidResult);
// The entry type of the AcceptAidResults table has its own number, outside the run of its
// neighbours.
RUVO_WIRE_DEFINE(1321, KeyValuePair<std::string, std::shared_ptr<AcceptAidResult>>);
RUVO_WIRE_DEFINE(653, AcceptAidResults);
RUVO_WIRE_DEFINE(654, Response<AcceptAidResults>);
RUVO_WIRE_DEFINE(655, BaseAidInboxEntry);
RUVO_WIRE_DEFINE(656, AidInboxEntry);
RUVO_WIRE_DEFINE(657, InvitableAidInboxEntry);
RUVO_WIRE_DEFINE(658, AidInboxResponse);
RUVO_WIRE_DEFINE(659, Response<AidInboxResponse>);
RUVO_WIRE_DEFINE(660, AidSentResponse);
RUVO_WIRE_DEFINE(661, Response<AidSentResponse>);
RUVO_WIRE_DEFINE(663, AidSuggestionsResponse);
RUVO_WIRE_DEFINE(664, Response<AidSuggestionsResponse>);

} // namespace ruvo
