/*
 * Builds progress records from definitions: the short Create fills in a fresh state and calls the
 * long one, which does the copying.
 */
#include "core/progression/AchievementWithProgress.h"

namespace ruvo {

std::shared_ptr<AchievementWithProgress> AchievementWithProgress::Create(const Achievement& definition,
    std::int64_t metricProgress, AchievementStatus status, std::optional<DateTime> validTo)
{
    auto record = std::make_shared<AchievementWithProgress>();
    // Everything of the definition but its time stamp; the reward list is the definition's own.
    static_cast<AchievementDefinition&>(*record) = static_cast<const AchievementDefinition&>(definition);
    // Set after the copy, so the result is 0 even if the copy carried a value over.
    record->TimeStamp = 0;
    record->MetricProgress = metricProgress;
    record->Status = status;
    record->ValidTo = validTo;
    return record;
}

std::shared_ptr<AchievementWithProgress> AchievementWithProgress::Create(const Achievement& definition)
{
    return Create(definition, 0, AchievementStatus::Incomplete, std::nullopt);
}

RUVO_WIRE_DEFINE(48, AchievementStatus);
RUVO_WIRE_DEFINE(52, AchievementWithProgress);

} // namespace ruvo
