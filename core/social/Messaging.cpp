/*
 * Gives the chat, block-list, profile look-up and rivalry records their wire definitions under the
 * header's numbers. Request bodies are defined without a Response envelope.
 * MessageConversationRequest has no entry because it travels as query parameters.
 */
#include "core/social/Messaging.h"

namespace ruvo {

RUVO_WIRE_DEFINE(734, MessageDtosResponse);
RUVO_WIRE_DEFINE(735, Response<MessageDtosResponse>);
RUVO_WIRE_DEFINE(243, Message);
RUVO_WIRE_DEFINE(244, Response<Message>);
// The envelope wraps the list directly, so the list has no reply record of its own.
RUVO_WIRE_DEFINE(245, Response<std::vector<std::shared_ptr<Message>>>);
RUVO_WIRE_DEFINE(838, ConversationListResponse);
RUVO_WIRE_DEFINE(839, Response<ConversationListResponse>);
RUVO_WIRE_DEFINE(783, RuvoMessageCreateRequest);
RUVO_WIRE_DEFINE(246, MessageCreateRequest);
RUVO_WIRE_DEFINE(784, MessagesUpdateRequest);
RUVO_WIRE_DEFINE(322, BlockListRequest);
RUVO_WIRE_DEFINE(317, BlockListItem);
RUVO_WIRE_DEFINE(318, Response<BlockListItem>);
RUVO_WIRE_DEFINE(320, BlockListItemsResponse);
RUVO_WIRE_DEFINE(321, Response<BlockListItemsResponse>);
RUVO_WIRE_DEFINE(1056, DazuUserInfosRequest);
RUVO_WIRE_DEFINE(1057, DazuUserInfosResponse);
RUVO_WIRE_DEFINE(1058, Response<DazuUserInfosResponse>);
RUVO_WIRE_DEFINE(960, RivalsResponse);
RUVO_WIRE_DEFINE(961, Response<RivalsResponse>);
RUVO_WIRE_DEFINE(962, RivalUserDto);
RUVO_WIRE_DEFINE(963, Response<RivalUserDto>);
// Used for both sides inside RivalryStatsResponse, hence no envelope.
RUVO_WIRE_DEFINE(954, RivalryStatsDto);
RUVO_WIRE_DEFINE(955, RivalryStatsResponse);
RUVO_WIRE_DEFINE(956, Response<RivalryStatsResponse>);
RUVO_WIRE_DEFINE(946, RivalryBadgeManifest);
RUVO_WIRE_DEFINE(947, Response<RivalryBadgeManifest>);
// Only the envelope is defined here; RivalryDto comes from its own header.
RUVO_WIRE_DEFINE(952, Response<RivalryDto>);

} // namespace ruvo
