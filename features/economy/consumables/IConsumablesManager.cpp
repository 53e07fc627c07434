/*
 * Asks the feature service anew on each call, so the answer is false until that service is
 * registered.
 */
#include "features/economy/consumables/IConsumablesManager.h"

#include "core/common/CommonServiceFactory.h"
#include "services/features/FeatureService.h"

namespace ruvo::ui {

bool IConsumablesManager::IsConsumablesActive()
{
    const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    return features && features->HasFeature(FeatureName);
}

} // namespace ruvo::ui
