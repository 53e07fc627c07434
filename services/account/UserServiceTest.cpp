#include "services/account/UserService.h"
#include "services/core/ClientIdentifier.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/OrvantaServices.h"
#include "services/network/NetworkService.h"
#include "services/network/RequestPreparation.h"
#include "testing/EngineFixture.h"
#include "testing/TestSecrets.h"
#if RUVO_DEVELOPER
#include "services/network/SimpleHttpMonitor.h"
#endif

#include <gtest/gtest.h>

namespace ruvo {
namespace {

class UserServiceTest : public testing::EngineFixture {
protected:
    void SetUp() override { OrvantaServices::IsFilePersistenceEnabled = false; }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<UserService>();
        NetworkService::HandleReceivedGuestUser = nullptr;
#if RUVO_DEVELOPER
        SimpleHttpMonitor::LoggedInUserId = nullptr;
#endif
        RequestPreparation::RestoreInitialState();
        DiskBasedCache::ShutDown();
        OrvantaServices::IsFilePersistenceEnabled = true;
        EngineFixture::TearDown();
    }
};

// A reply that carries a session the server made for a guest gives it to the current user once: the
// network service's hook reaches the user service, the default headers carry the session from then on.
TEST_F(UserServiceTest, AGuestSessionFromAReplyIsTakenOnlyByAUserWithoutOne)
{
    auto guest = std::make_shared<DeviceUserDto>();
    int called = 0;
    UserService::Instance().Initialize(guest, [&] { ++called; });
    EXPECT_EQ(called, 1) << "an initial user is known at once";
    ASSERT_TRUE(NetworkService::HandleReceivedGuestUser);
    ClientIdentifier::SetIsTemporaryOfflineUser(true);

    NetworkService::HandleReceivedGuestUser(77, testing::TestSecrets::SessionToken);
    const auto& user = UserService::Instance().User();
    EXPECT_EQ(user->Id, 77);
    EXPECT_EQ(user->SecretKey, testing::TestSecrets::SessionToken);
    EXPECT_EQ(RequestPreparation::SessionTokenHeader(), testing::TestSecrets::SessionToken);
    EXPECT_FALSE(ClientIdentifier::IsTemporaryOfflineUser());

    NetworkService::HandleReceivedGuestUser(78, testing::TestSecrets::OtherSessionToken);
    EXPECT_EQ(user->Id, 77);
    EXPECT_EQ(user->SecretKey, testing::TestSecrets::SessionToken);
}

} // namespace
} // namespace ruvo
