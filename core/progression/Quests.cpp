/*
 * Defines the registrations for the quest state, records, envelopes and map entries. Each number
 * must match the one declared for the same type in the header.
 */
#include "core/progression/Quests.h"

namespace ruvo {

RUVO_WIRE_DEFINE(413, QuestState);
RUVO_WIRE_DEFINE(408, QuestDto);
RUVO_WIRE_DEFINE(1293, KeyValuePair<std::string, std::shared_ptr<QuestDto>>);
// The registration covers this one instance of the template; another element type would need its
// own number, declaration and definition.
RUVO_WIRE_DEFINE(409, QuestManifestResponse<QuestDto>);
RUVO_WIRE_DEFINE(410, Response<QuestManifestResponse<QuestDto>>);
RUVO_WIRE_DEFINE(411, QuestProgressDto);
RUVO_WIRE_DEFINE(412, Response<QuestProgressDto>);
RUVO_WIRE_DEFINE(1294, KeyValuePair<std::string, std::shared_ptr<QuestProgressDto>>);
RUVO_WIRE_DEFINE(414, QuestStatusResponse);
RUVO_WIRE_DEFINE(415, Response<QuestStatusResponse>);
RUVO_WIRE_DEFINE(403, ActivateQuestsRequest);
RUVO_WIRE_DEFINE(404, ActivateQuestsResponse);
RUVO_WIRE_DEFINE(405, Response<ActivateQuestsResponse>);
RUVO_WIRE_DEFINE(416, ReadyToClaimQuestsRequest);
RUVO_WIRE_DEFINE(417, ReadyToClaimQuestsResponse);
RUVO_WIRE_DEFINE(418, Response<ReadyToClaimQuestsResponse>);
RUVO_WIRE_DEFINE(406, CompleteQuestResponse);
RUVO_WIRE_DEFINE(407, Response<CompleteQuestResponse>);

} // namespace ruvo
