#pragma once

// Shared support of the account tests (included by *Test.cpp only): login replies, refusals, a recorder of
// error callbacks, and a fixture that runs the user service against the scripted HTTP exchange.

#include "core/common/messages/device/OpenResponse.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "services/account/SessionTokenStore.h"
#include "services/account/UserEvents.h"
#include "services/account/UserLoggedOutEvent.h"
#include "services/account/UserService.h"
#include "services/core/AppOpenEvent.h"
#include "services/core/CacheKey.h"
#include "services/core/ClientIdentifier.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/DomainEvents.h"
#include "services/core/ServerEvents.h"
#include "services/network/BanHandling.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkTestSupport.h"
#include "services/network/RequestPreparation.h"
#include "testing/WireBytes.h"
#if RUVO_DEVELOPER
#include "services/network/SimpleHttpMonitor.h"
#endif

#include <gtest/gtest.h>

namespace ruvo::accounttest {

namespace Secrets = testing::TestSecrets;
using testing::Concat;
using testing::Delimited;
using testing::Hex;
using testing::ScriptedHttp;
using testing::Text;

inline std::shared_ptr<UserLoginResponse> Account(std::int32_t id, std::string token, bool guest = false)
{
    auto user = std::make_shared<UserLoginResponse>();
    user->Id = id;
    user->Name = "user" + std::to_string(id);
    user->SecretKey = std::move(token);
    user->IsGuest = guest;
    return user;
}

template<class T> ScriptedHttp::Answer Reply(std::shared_ptr<T> data)
{
    Response<T> reply;
    reply.Data = std::move(data);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

inline ScriptedHttp::Answer Refused(const ErrorPtr& error)
{
    return ScriptedHttp::Protobuf(nettest::ErrorReply(error->ErrorCode, error->Message.value_or("")));
}

inline ScriptedHttp::Answer Refused(int code)
{
    return ScriptedHttp::Protobuf(nettest::ErrorReply(code, "refused"));
}

inline ScriptedHttp::Answer Done()
{
    return ScriptedHttp::Protobuf(nettest::Encode(Response<>()));
}

// What one error callback received.
struct Reported {
    int Calls = 0;
    ErrorPtr Error;
    UserService::ErrorCallback Callback()
    {
        return [this](const ErrorPtr& error) {
            ++Calls;
            Error = error;
        };
    }
    bool Succeeded() const { return Calls == 1 && !Error; }
    bool FailedWith(int code) const { return Calls == 1 && Error && Error->ErrorCode == code; }
};

class UserServiceExchangeFixture : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        OrvantaServices::IsFilePersistenceEnabled = false;
        auto& host = World().CreateGameObject("UserServiceHost").AddComponent<nettest::RoutineHost>();
        OrvantaServices::CoroutineRunner = engine::Handle<engine::Component>(&host);
        Listen<UserLoggedInEvent>("logged in");
        Listen<UserLoggedOutEvent>("logged out");
        Listen<UserInfoUpdatedEvent>("info updated");
        Listen<AppOpenEvent>("app open");
    }

    void TearDown() override
    {
        CommonServiceFactory::Unregister<UserService>();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IBanHandling>();
        NetworkService::HandleReceivedGuestUser = nullptr;
#if RUVO_DEVELOPER
        SimpleHttpMonitor::LoggedInUserId = nullptr;
#endif
        UserService::SuppressLoginRequirements = false;
        OrvantaServices::CoroutineRunner = {};
        ClientIdentifier::SetIsTemporaryOfflineUser(false);
        SessionTokenStore::Clear();
        DomainEvents::ShutDown();
        ServerEvents::Clear();
        DiskBasedCache::ShutDown();
        RequestPreparation::RestoreInitialState();
        NetworkServiceFixture::TearDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
    }

    template<class E> void Listen(std::string name)
    {
        DomainEvents::RegisterDomainEventHandler<E>([this, name](const E&) { Journal.push_back(name); });
    }

    UserService& Users()
    {
        return UserService::Instance();
    }

    bool FramesUntil(const std::function<bool()>& condition, int limit = 20)
    {
        for (int i = 0; i < limit && !condition(); ++i)
            Frames(1);
        return condition();
    }

    void StartWith(std::shared_ptr<DeviceUserDto> user)
    {
        Users().Initialize(std::move(user), [] {});
        Journal.clear();
    }

    // Runs frames until every sent request has been answered.
    void Exchange()
    {
        Frames(2);
        for (int i = 0; i < 20 && Http->InFlight() > 0; ++i)
            Frames(1);
        // The reply is read on the worker and completes on the main thread a few frames later; a request
        // that a completion starts needs another round.
        Frames(6);
        for (int i = 0; i < 20 && Http->InFlight() > 0; ++i)
            Frames(1);
        Frames(6);
    }

    // The one request sent to the route.
    const ScriptedHttp::Sent& SentTo(const std::string& route)
    {
        const ScriptedHttp::Sent* found = nullptr;
        for (const auto& sent : Http->Requests()) {
            if (sent.Route == route) {
                EXPECT_EQ(found, nullptr) << "more than one request to " << route;
                found = &sent;
            }
        }
        if (!found)
            ADD_FAILURE() << "nothing was sent to " << route;
        static const ScriptedHttp::Sent none;
        return found ? *found : none;
    }

    static Bytes BodyOf(const ScriptedHttp::Sent& sent)
    {
        return sent.Request.Body.value_or(Bytes {});
    }

    std::shared_ptr<DeviceUserDto> Stored()
    {
        return DiskBasedCache::Get<std::shared_ptr<DeviceUserDto>>(CacheKey::UserKey);
    }

    std::vector<std::string> Journal;
};

} // namespace ruvo::accounttest
