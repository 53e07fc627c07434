/*
 * Holds the wire definitions of the inbox and news replies and their Responses.
 */
#include "core/content/InboxAndNews.h"

namespace ruvo {

RUVO_WIRE_DEFINE(517, InboxResponseV2);
RUVO_WIRE_DEFINE(518, Response<InboxResponseV2>);
RUVO_WIRE_DEFINE(473, NewsResponse);
RUVO_WIRE_DEFINE(474, Response<NewsResponse>);

} // namespace ruvo
