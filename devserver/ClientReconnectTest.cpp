// The client's own request queue against the development server going away and coming back: the
// server must answer the client's reconnect probe in the form the client waits for, or a client that
// lost the server stays offline for good.

#include "core/common/errors/Errors.h"
#include "core/common/messages/users/UserCreateRequest.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "devserver/DevServerTestSupport.h"
#include "services/core/DomainEvents.h"
#include "services/network/ConnectivityChangedEvent.h"
#include "services/network/NetworkConnectivity.h"
#include "services/network/NetworkTestSupport.h"

#include <functional>

namespace ruvo::devserver {
namespace {

// The fixture pairs a real DevServer with the client's network stack over real HTTP, and records
// each ConnectivityChangedEvent in Events. The folder is a member, so a second server can be
// started on the same data within one test.
class ClientAgainstARestartedServer : public nettest::NetworkServiceFixture {
protected:
    void SetUp() override
    {
        nettest::NetworkServiceFixture::SetUp();
        // Port 0 leaves the choice of port to the start, so a test that restarts the server has to
        // ask for Port() first.
        Server = std::make_unique<DevServer>(
            DevServerOptions {Folder.Path(), 0, false}, LogManager::Instance().GetLogger());
        Server->Start();
        net::CurlHttpClientOptions options;
        // The client gets this CA once and BaseUrl is fixed below, so a restarted server is
        // reachable only with the same port and a certificate this CA vouches for.
        options.TrustedCertificatesPem = Server->CaCertificatePem();
        _curl = std::make_shared<net::CurlHttpClient>(options);
        _poll = _curl->PollEachFrame(World());
        CommonServiceFactory::Register<net::IHttpTransport>(_curl);
        NetworkService::BaseUrl = Server->BaseUrl();
        NetworkConnectivity::RestoreInitialState();
        NetworkConnectivity::Install();
        DomainEvents::RegisterDomainEventHandler<ConnectivityChangedEvent>(_recorder);
    }
    void TearDown() override
    {
        DomainEvents::UnregisterDomainEventHandler<ConnectivityChangedEvent>(_recorder);
        CommonServiceFactory::Unregister<IRequestConnectivity>();
        NetworkConnectivity::RestoreInitialState();
        nettest::NetworkServiceFixture::TearDown();
        // The frame hook goes before the HTTP client it polls, and the server goes last, once
        // nothing on the client side uses it.
        _poll.Disconnect();
        _curl.reset();
        Server.reset();
    }

    bool RunUntil(const std::function<bool()>& condition) { return RunFramesUntil(*_curl, condition); }

    testsupport::DeploymentScope Deployment;
    testing::TemporaryFolder Folder;
    std::unique_ptr<DevServer> Server;
    std::vector<ConnectivityChangedEvent> Events;

private:
    std::shared_ptr<net::CurlHttpClient> _curl;
    engine::PhaseHook _poll;
    // Holds on to Events, which is declared earlier and therefore constructed before it.
    nettest::EventRecorder<ConnectivityChangedEvent> _recorder {Events};
};

TEST_F(ClientAgainstARestartedServer, TheHeldRequestGoesOnceWhenTheServerIsBackOnItsPortAndData)
{
    // Read before the stop, because the Server object is replaced below and the client keeps
    // calling the old URL.
    const auto port = Server->Port();
    Server->Stop();

    // The callback writes both locals by reference while RunUntil pumps frames; counting the calls
    // shows a repeated answer that a flag would hide.
    int calls = 0;
    Response<UserLoginResponse> received;
    auto body = std::make_shared<UserCreateRequest>();
    body->Name = "carol";
    body->Password = testing::TestSecrets::Password;
    body->Email = "carol@example.org";
    NetworkService::QueueNetworkRequest(NetworkRequestFactory::CreateNetworkRequest<UserLoginResponse>(
        "users", HttpMethod::Post, body, [&](const Response<UserLoginResponse>& response) {
            ++calls;
            received = response;
        }));
    ASSERT_TRUE(RunUntil([] { return !NetworkConnectivity::IsOnline(); }));
    AdvanceTime(3.0); // a few heartbeat polls into the void
    EXPECT_EQ(calls, 0) << "held while the server is away";

    // The new server is constructed before the assignment destroys the stopped one; its Start
    // comes only after that.
    Server = std::make_unique<DevServer>(
        DevServerOptions {Folder.Path(), port, false}, LogManager::Instance().GetLogger());
    Server->Start();
    ASSERT_TRUE(RunUntil([&] { return calls > 0; })) << "the client never saw the server come back";
    // Extra frames give a wrongly repeated request time to raise calls above 1.
    Frames(3);

    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(received.Succeeded()) << (received.Error ? received.Error->ToString() : "");
    EXPECT_TRUE(NetworkConnectivity::IsOnline());
    // Exactly one loss and one return: a connection that flapped between the two would leave more
    // events.
    ASSERT_EQ(Events.size(), 2U);
    EXPECT_FALSE(Events[0].IsOnline);
    EXPECT_TRUE(Events[1].IsOnline);

    // The account was made by that one request: the name is taken now.
    testsupport::TestClient client(Server->BaseUrl(), Server->CaCertificatePem());
    // A separate client sends the same body, so the name clash must come from the account stored
    // by the held request.
    auto again = client.Call<UserLoginResponse>("POST", "users", body.get());
    ASSERT_TRUE(again.Error);
    EXPECT_EQ(again.Error->ErrorCode, Errors::Users::UsernameInUse()->ErrorCode);
}

} // namespace
} // namespace ruvo::devserver
