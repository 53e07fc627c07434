// How many frames a request takes from queueing to its callback, with each hand-over that it needs
// (serialization with building and signing, the exchange, the reply's signature check with parsing)
// and no other. Counted on the fake clock with the scripted exchange, which answers in the frame after the
// request went out, as a fast server would.
#include "services/network/NetworkTestSupport.h"

namespace ruvo::nettest {
namespace {

class RequestFrames : public NetworkServiceFixture {
protected:
    void SetUp() override
    {
        NetworkServiceFixture::SetUp();
        NetworkService::DisableResponseSignatures = false;
        Http->SetReplyHook([](const net::HttpRequestMessage& request, net::HttpReply& reply) {
            reply.Headers.emplace_back("X-Orvanta-Signature", testing::ServerSignature(request, reply.Body));
        });
    }

    // Frames stepped from the one the request is queued in to the one its callback ran in, both
    // included.
    int FramesUntilCalledBack(NetworkRequestPriority priority)
    {
        Outcome outcome;
        NetworkService::QueueNetworkRequest(Typed("games/turn", outcome, priority));
        int frames = 0;
        while (outcome.Calls == 0 && frames < 50) {
            Frames(1);
            ++frames;
        }
        EXPECT_TRUE(outcome.Succeeded) << (outcome.Error ? outcome.Error->Message.value_or("") : std::string());
        return frames;
    }
};

TEST_F(RequestFrames, ASignedRequestIsCalledBackInItsFourthFrame)
{
    Http->On("games/turn", testing::ScriptedHttp::Protobuf(StringReply("ok")));
    EXPECT_EQ(FramesUntilCalledBack(NetworkRequestPriority::High), 4);
    EXPECT_EQ(FramesUntilCalledBack(NetworkRequestPriority::Alone), 3) << "sent without waiting for the flush";
    NetworkService::DisableResponseSignatures = true;
    EXPECT_EQ(FramesUntilCalledBack(NetworkRequestPriority::High), 4) << "the reply is parsed without a check";
}

// The preparation made with the serialization is not used when what it was made from has changed
// by the time the request starts: the request is prepared again, with the new session token.
TEST_F(RequestFrames, ARequestWhoseSessionTokenChangedAfterItsFlushIsPreparedAgain)
{
    Http->On("games/turn", testing::ScriptedHttp::Protobuf(StringReply("ok")));
    Outcome outcome;
    NetworkService::QueueNetworkRequest(Typed("games/turn", outcome));
    Frames(1); // the flush at the frame's end serializes and prepares without a session token
    WaitForWorker();
    DeviceUserDto user;
    user.SecretKey = testing::TestSecrets::SessionToken;
    RequestPreparation::BuildDefaultQueryParameters(&user);
    int frames = 1;
    while (outcome.Calls == 0 && frames < 50) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(outcome.Succeeded);
    EXPECT_EQ(frames, 5) << "one more frame for the preparation on the worker";
    ASSERT_EQ(Http->Requests().size(), 1U);
    EXPECT_EQ(net::FindHeader(Http->Requests()[0].Request.Headers, "X-Orvanta-SessionToken"),
        testing::TestSecrets::SessionToken);
    RequestPreparation::BuildDefaultQueryParameters(nullptr);
}

} // namespace
} // namespace ruvo::nettest
