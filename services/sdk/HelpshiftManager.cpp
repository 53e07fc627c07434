/*
 * Forwards support requests to PellidorPlatform, with a login check on the conversation only.
 */
#include "services/sdk/HelpshiftManager.h"

#include "core/common/CommonServiceFactory.h"
#include "services/account/UserService.h"
#include "services/sdk/PellidorPlatform.h"

namespace ruvo {

void HelpshiftManager::ShowHelp()
{
    const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
    // A user service that is not registered counts as not logged in, so nothing opens.
    if (!users || !users->IsLoggedIn())
        return;
    PellidorPlatform::Instance().ShowHelp();
}

void HelpshiftManager::ShowSingleFAQ(const std::string& faqId)
{
    PellidorPlatform::Instance().ShowFAQ(faqId);
}

} // namespace ruvo
