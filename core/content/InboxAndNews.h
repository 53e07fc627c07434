#pragma once

// The replies of the mail inbox and the news feed.

#include "core/common/messages/Response.h"
#include "core/wire/Record.h"

namespace ruvo {

// The mail inbox (mail, reward and deep-link messages). Completed by the inbox messages; carried
// empty until then.
struct InboxResponseV2 {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(517, InboxResponseV2);
RUVO_WIRE_DECLARE(518, Response<InboxResponseV2>);

// The news feed. Completed by the news messages; carried empty until then.
struct NewsResponse {
    static constexpr auto WireFields() { return wire::Fields(); }
};
RUVO_WIRE_DECLARE(473, NewsResponse);
RUVO_WIRE_DECLARE(474, Response<NewsResponse>);

} // namespace ruvo
