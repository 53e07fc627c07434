// How many frames a request takes from queueing to its callback, with each hand-over that it needs
// (serialization, building and signing, the exchange, the reply's signature check, parsing) and no
// other. Counted on the fake clock with the scripted exchange, which answers in the frame after the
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

TEST_F(RequestFrames, ASignedRequestIsCalledBackInItsSixthFrame)
{
    Http->On("games/turn", testing::ScriptedHttp::Protobuf(StringReply("ok")));
    EXPECT_EQ(FramesUntilCalledBack(NetworkRequestPriority::High), 6);
}

} // namespace
} // namespace ruvo::nettest
