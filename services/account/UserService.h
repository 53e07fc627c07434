#pragma once

// UserService: holds the user logged in on this device, keeps it in the disk cache and makes the network
// service's default headers carry its session token.
//
// One process-wide instance (Singleton: the service locator's slot, made on first use). Main thread.

#include "core/common/CommonServiceFactory.h"
#include "core/common/messages/users/DeviceUserDto.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ruvo {

class UserService : public Singleton<UserService> {
public:
    // Starts with initialUser when given (stored in the disk cache at once), otherwise with the stored
    // user, read asynchronously. Either way the default headers are rebuilt for the user and then callback
    // runs: at once with an initial user (or with file persistence off), else once the read has ended.
    // Also plugs the service into the network service's guest-session hook.
    void Initialize(std::shared_ptr<DeviceUserDto> initialUser, std::function<void()> callback);

    // None while nobody is logged in.
    const std::shared_ptr<DeviceUserDto>& User() const { return _user; }
    bool IsLoggedIn() const { return _user != nullptr; }

    // A reply carried the session of a guest that the server has just made. Ignored when the current
    // user already has a session token (or there is no user to give it to).
    void HandleReceivedGuestUser(std::int32_t userId, const std::string& sessionToken);

private:
    // Stores the user and rebuilds the default headers from it.
    void PersistUser();
    void SetUser(std::shared_ptr<DeviceUserDto> user);

    std::shared_ptr<DeviceUserDto> _user;
};

} // namespace ruvo
