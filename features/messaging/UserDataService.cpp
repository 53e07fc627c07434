/*
 * Stores attributes by name and answers lookups, with the player level read from the awards at
 * each call instead of taken from the map.
 */
#include "features/messaging/UserDataService.h"

#include "core/common/LogManager.h"

namespace ruvo::ui {

void UserDataService::SetUserData(const std::string& name, engine::Value value)
{
    _userDataDictionary[name] = std::move(value);
}

engine::Value UserDataService::GetUserData(const std::string& key) const
{
    // Tested before the map, so a value stored under this key is never returned, and missing
    // awards give an empty value without the warning.
    if (key == UserDataKeys::PlayerLevel) {
        auto* awards = CommonServiceFactory::GetSeam<IAwardsLevel>();
        return awards ? engine::Value(awards->Level()) : engine::Value();
    }
    const auto found = _userDataDictionary.find(key);
    if (found != _userDataDictionary.end())
        return found->second;
    LogManager::Instance().GetLogger("UserDataService")->Warn("Could not find User Attribute for [" + key + "]");
    return {};
}

engine::Value UserDataProvider::Get(const std::string& name) const
{
    auto* service = CommonServiceFactory::GetServiceIfExists<UserDataService>();
    return service ? service->GetUserData(name) : engine::Value();
}

} // namespace ruvo::ui
