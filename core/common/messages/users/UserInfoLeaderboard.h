#pragma once

// The leaderboard instances whose players are plain public profiles.

#include "core/common/messages/Response.h"
#include "core/common/messages/users/UserInfo.h"
#include "core/social/LeaderboardEntry.h"
#include "core/social/SimpleLeaderboardResponse.h"
#include "core/wire/Record.h"

namespace ruvo {

RUVO_WIRE_DECLARE(1285, LeaderboardEntry<UserInfo>);
RUVO_WIRE_DECLARE(223, SimpleLeaderboardResponse<UserInfo>);
RUVO_WIRE_DECLARE(224, Response<SimpleLeaderboardResponse<UserInfo>>);

} // namespace ruvo
