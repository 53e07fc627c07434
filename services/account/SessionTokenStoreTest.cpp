// The session token at rest: never in the disk cache's file, sealed in its own owner-only store, back on
// the user after a restart, and refused when its file was changed.

#include "services/account/SessionTokenStore.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "services/account/UserService.h"
#include "services/core/CacheKey.h"
#include "services/core/DomainEvents.h"
#include "services/core/ObfuscatedFileStream.h"
#include "services/core/ServerEvents.h"
#include "services/core/StorageTestFixture.h"
#include "services/network/BanHandling.h"
#include "services/network/LoggedInUser.h"
#include "services/network/NetworkService.h"
#include "services/network/RequestPreparation.h"
#include "testing/TestSecrets.h"
#if RUVO_DEVELOPER
#include "services/network/SimpleHttpMonitor.h"
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ruvo {
namespace {

namespace fs = std::filesystem;
namespace Secrets = testing::TestSecrets;

std::string Contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The cache file as its reader sees it, unscrambled.
std::string Unscrambled(const fs::path& path)
{
    auto stream = ObfuscatedFileStream::Read(path);
    std::string text;
    for (int b = stream->ReadByte(); b >= 0; b = stream->ReadByte())
        text += static_cast<char>(b);
    return text;
}

fs::perms Permissions(const fs::path& path)
{
    return fs::status(path).permissions() & fs::perms::all;
}

class SessionTokenAtRest : public testing::StorageFixture {
protected:
    void TearDown() override
    {
        ForgetService();
        SessionTokenStore::Clear();
        CommonServiceFactory::Unregister<ILoggedInUser>();
        CommonServiceFactory::Unregister<IBanHandling>();
        NetworkService::HandleReceivedGuestUser = nullptr;
#if RUVO_DEVELOPER
        SimpleHttpMonitor::LoggedInUserId = nullptr;
#endif
        RequestPreparation::RestoreInitialState();
        DomainEvents::ShutDown();
        ServerEvents::Clear();
        StorageFixture::TearDown();
    }

    // What a restart leaves: no service, an empty memory cache, the files.
    void ForgetService()
    {
        CommonServiceFactory::Unregister<UserService>();
        DiskBasedCache::ShutDown();
        RequestPreparation::RestoreInitialState();
    }

    void Start(std::shared_ptr<DeviceUserDto> user)
    {
        bool ready = false;
        UserService::Instance().Initialize(std::move(user), [&] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i)
            StepFrames(1);
        ASSERT_TRUE(ready);
        StepFrames(2); // saves reach their files
    }

    static std::shared_ptr<DeviceUserDto> User(std::int32_t id, std::string token)
    {
        auto user = std::make_shared<DeviceUserDto>();
        user->Id = id;
        user->Name = "player" + std::to_string(id);
        user->SecretKey = std::move(token);
        return user;
    }

    fs::path TokenFile() const
    {
        return fs::path(SessionTokenStore::FolderPath()) / SessionTokenStore::TokenFileName;
    }
    fs::path KeyFile() const
    {
        return fs::path(SessionTokenStore::FolderPath()) / SessionTokenStore::KeyFileName;
    }
};

TEST_F(SessionTokenAtRest, TheTokenIsSealedApartFromTheCacheFileAndComesBackAfterARestart)
{
    Start(User(42, Secrets::SessionToken));
    const fs::path cacheFile = DiskBasedCache::FilePath(CacheKey::UserKey);
    const std::string cached = Unscrambled(cacheFile);
    EXPECT_NE(cached.find("player42"), std::string::npos) << "the record itself is stored";
    EXPECT_EQ(cached.find(Secrets::SessionToken), std::string::npos);

    ASSERT_TRUE(fs::exists(TokenFile()));
    EXPECT_EQ(Contents(TokenFile()).find(Secrets::SessionToken), std::string::npos) << "sealed, not in the clear";
    EXPECT_EQ(Contents(KeyFile()).size(), 32U);
    EXPECT_EQ(Permissions(TokenFile()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Permissions(KeyFile()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Permissions(SessionTokenStore::FolderPath()), fs::perms::owner_all);

    ForgetService();
    Start(nullptr);
    ASSERT_NE(UserService::Instance().User(), nullptr);
    EXPECT_EQ(UserService::Instance().User()->Id, 42);
    EXPECT_EQ(UserService::Instance().User()->SecretKey, Secrets::SessionToken);
    EXPECT_EQ(RequestPreparation::SessionTokenHeader(), Secrets::SessionToken);

    // A changed token file opens to nothing: the user comes back without a session.
    std::string sealed = Contents(TokenFile());
    sealed.back() = static_cast<char>(sealed.back() ^ 0x01);
    std::ofstream(TokenFile(), std::ios::binary | std::ios::trunc) << sealed;
    ForgetService();
    Start(nullptr);
    ASSERT_NE(UserService::Instance().User(), nullptr);
    EXPECT_FALSE(UserService::Instance().User()->SecretKey);
    EXPECT_FALSE(RequestPreparation::SessionTokenHeader());

    UserService::Instance().Logout();
    EXPECT_FALSE(fs::exists(TokenFile()));
}

// A record written with its token (before the token had a store of its own) gives the token to the store
// and is rewritten without it; a token stored for another account is never attached.
TEST_F(SessionTokenAtRest, ARecordStoredWithItsTokenIsMovedToTheStore)
{
    DiskBasedCache::Set(CacheKey::UserKey, User(7, Secrets::OtherSessionToken), true);
    StepFrames(2);
    ForgetService();
    Start(nullptr);
    EXPECT_EQ(UserService::Instance().User()->SecretKey, Secrets::OtherSessionToken);
    EXPECT_EQ(
        Unscrambled(DiskBasedCache::FilePath(CacheKey::UserKey)).find(Secrets::OtherSessionToken), std::string::npos);
    EXPECT_EQ(SessionTokenStore::Load(7), Secrets::OtherSessionToken);

    SessionTokenStore::Save(8, Secrets::SessionToken);
    ForgetService();
    Start(nullptr);
    EXPECT_EQ(UserService::Instance().User()->Id, 7);
    EXPECT_FALSE(UserService::Instance().User()->SecretKey) << "the stored token belongs to account 8";
}

} // namespace
} // namespace ruvo
