// Including a record's header refers to its registration (RUVO_WIRE_DECLARE), which links the
// record's own .cpp and so registers it; this file includes every header of the family.
#include "core/progression/ProgressionRecords.h"

#include "core/live_events/RewardInboxClaims.h"
#include "core/progression/AchievementCompleteRequest.h"
#include "core/progression/AchievementDto.h"
#include "core/progression/AchievementGetResponse.h"
#include "core/progression/AchievementManifestResponse.h"
#include "core/progression/AchievementManifestResponseV2.h"
#include "core/progression/AchievementProgressResponse.h"
#include "core/progression/AchievementReadyEvent.h"
#include "core/progression/AchievementUpdateRequest.h"
#include "core/progression/AchievementsProgressEvent.h"
#include "core/progression/AchievementsReadyToCompleteEvent.h"
#include "core/progression/AddRewardInboxRequest.h"
#include "core/progression/Buffs.h"
#include "core/progression/ClaimLevelRequest.h"
#include "core/progression/ClaimLevelResponse.h"
#include "core/progression/ClaimRequest.h"
#include "core/progression/ClaimRewardResponse.h"
#include "core/progression/DailyLoginBonusPlayerStateResponse.h"
#include "core/progression/FtueLessonsResponse.h"
#include "core/progression/IncentiveModel.h"
#include "core/progression/LeagueProgressionDto.h"
#include "core/progression/Objectives.h"
#include "core/progression/PlayerXpDebugGrantAction.h"
#include "core/progression/PlayerXpLevelManifestResponse.h"
#include "core/progression/PlayerXpLevelUpAction.h"
#include "core/progression/PlayerXpMigrateAction.h"
#include "core/progression/PrizeBoxSnapshotDto.h"
#include "core/progression/PrizeBoxTypeResponse.h"
#include "core/progression/PrizeBoxTypesResponse.h"
#include "core/progression/PrizeBoxesResponse.h"
#include "core/progression/PrizePass.h"
#include "core/progression/ProgressionManifestResponse.h"
#include "core/progression/ProgressionResponse.h"
#include "core/progression/Quests.h"
#include "core/progression/RewardInboxResponse.h"
#include "core/progression/RewardedAdsConfig.h"
#include "core/progression/UnclaimedRewardsResponse.h"
#include "core/progression/UpdatedClaimTimeRequest.h"
#include "core/progression/XpEvents.h"

namespace ruvo {

void LinkProgressionRecords()
{ }

} // namespace ruvo
