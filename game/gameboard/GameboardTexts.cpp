#include "game/gameboard/GameboardTexts.h"

#include "core/common/CommonServiceFactory.h"
#include "services/settings/IConfigLocalization.h"

namespace ruvo::GameboardTexts {

std::string Get(const char* key, const char* english, const char* comment)
{
    if (auto* localization = CommonServiceFactory::GetServiceIfExists<IConfigLocalization>()) {
        if (auto text = localization->GetString(key, std::string(english), std::string(comment))) {
            return *text;
        }
    }
    return english;
}

} // namespace ruvo::GameboardTexts
