#include "services/account/UserService.h"

#include "core/common/LogManager.h"
#include "services/core/CacheKey.h"
#include "services/core/ClientIdentifier.h"
#include "services/core/DiskBasedCache.h"
#include "services/network/NetworkService.h"
#include "services/network/RequestPreparation.h"
#if RUVO_DEVELOPER
#include "services/network/SimpleHttpMonitor.h"
#endif

#include <limits>

namespace ruvo {

void UserService::Initialize(std::shared_ptr<DeviceUserDto> initialUser, std::function<void()> callback)
{
    NetworkService::HandleReceivedGuestUser = [](std::int64_t userId, const std::string& sessionToken) {
        const bool fits
            = userId >= std::numeric_limits<std::int32_t>::min() && userId <= std::numeric_limits<std::int32_t>::max();
        Instance().HandleReceivedGuestUser(fits ? static_cast<std::int32_t>(userId) : 0, sessionToken);
    };
#if RUVO_DEVELOPER
    SimpleHttpMonitor::LoggedInUserId = []() -> std::optional<std::int64_t> {
        const auto& user = Instance().User();
        return user ? std::optional<std::int64_t>(user->Id) : std::nullopt;
    };
#endif
    if (initialUser) {
        SetUser(std::move(initialUser));
        DiskBasedCache::Set(CacheKey::UserKey, _user, true);
        if (callback)
            callback();
        return;
    }
    DiskBasedCache::GetAsync<std::shared_ptr<DeviceUserDto>>(
        CacheKey::UserKey, [this, callback = std::move(callback)](std::shared_ptr<DeviceUserDto> stored) {
            SetUser(std::move(stored));
            if (callback)
                callback();
        });
}

void UserService::SetUser(std::shared_ptr<DeviceUserDto> user)
{
    _user = std::move(user);
    RequestPreparation::BuildDefaultQueryParameters(_user.get());
}

void UserService::PersistUser()
{
    DiskBasedCache::Set(CacheKey::UserKey, _user, true);
    RequestPreparation::BuildDefaultQueryParameters(_user.get());
}

void UserService::HandleReceivedGuestUser(std::int32_t userId, const std::string& sessionToken)
{
    if (!_user || (_user->SecretKey && !_user->SecretKey->empty()))
        return;
    LogManager::Instance().GetLogger("UserService")->Trace("Received guest user " + std::to_string(userId));
    if (userId > 0)
        _user->Id = userId;
    _user->SecretKey = sessionToken;
    PersistUser();
    ClientIdentifier::SetIsTemporaryOfflineUser(false);
}

} // namespace ruvo
