/*
 * Checks the sizes, limits and reuse of the pooled receive buffers through the handler's public
 * methods. Tests compare array lengths to see growth, the pool count to see returns, and array
 * addresses to see whether a buffer was reused or replaced.
 */
#include "services/network/NetworkDownloadHandler.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ruvo {
namespace {

// The pool and MaxContentLength are static, so both are restored; otherwise the bound of 1000 set
// by one test would limit the next.
class DownloadHandlerPool : public ::testing::Test {
protected:
    void SetUp() override { NetworkDownloadHandler::RestoreInitialState(); }
    void TearDown() override
    {
        NetworkDownloadHandler::RestoreInitialState();
        NetworkDownloadHandler::MaxContentLength = 64U * 1024U * 1024U;
    }
};

TEST_F(DownloadHandlerPool, GrowsTheContentArrayForAnnouncedAndReceivedLengths)
{
    NetworkDownloadHandler::Init(1);
    auto handler = NetworkDownloadHandler::CheckoutHandler();
    EXPECT_EQ(handler->ReceivedContent().size(), 2'097'152U);
    EXPECT_TRUE(handler->ReceiveContentLength(1'000'000));
    EXPECT_EQ(handler->ReceivedContent().size(), 2'097'152U) << "an array long enough is kept";
    // Longer than the 2,097,152 bytes at hand, so the array becomes 1.5 times the announced
    // 3,000,000.
    EXPECT_TRUE(handler->ReceiveContentLength(3'000'000));
    EXPECT_EQ(handler->ReceivedContent().size(), 4'500'000U);

    auto exact = NetworkDownloadHandler::CheckoutHandler();
    std::vector<std::uint8_t> chunk(262'144);
    std::iota(chunk.begin(), chunk.end(), std::uint8_t {0});
    // Eight chunks of 262,144 make exactly 2,097,152. The last one reaches the array length, which
    // already triggers growth by half, to 3,145,728.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(exact->ReceiveData(chunk));
    EXPECT_EQ(exact->ReceivedLength, 2'097'152);
    EXPECT_EQ(exact->ReceivedContent().size(), 3'145'728U) << "reaching the array length grows it";
    EXPECT_TRUE(std::equal(chunk.begin(), chunk.end(), exact->ReceivedBytes().end() - 262'144));
    EXPECT_FALSE(exact->ReceiveData({})) << "an empty chunk stores nothing";
    EXPECT_EQ(exact->ReceivedLength, 2'097'152);
}

TEST_F(DownloadHandlerPool, RefusesRepliesPastTheBound)
{
    NetworkDownloadHandler::MaxContentLength = 1000;
    auto handler = NetworkDownloadHandler::CheckoutHandler();
    // A new buffer takes the smaller of the default length and the bound.
    EXPECT_EQ(handler->ReceivedContent().size(), 1000U);
    EXPECT_FALSE(handler->ReceiveContentLength(1001));
    EXPECT_TRUE(handler->ReceiveContentLength(1000));
    const std::vector<std::uint8_t> chunk(600, 7);
    EXPECT_TRUE(handler->ReceiveData(chunk));
    // 600 + 600 would pass 1000, so the chunk is refused whole and the 600 bytes before it stay.
    // The 400 that follow fit exactly.
    EXPECT_FALSE(handler->ReceiveData(chunk));
    EXPECT_EQ(handler->ReceivedLength, 600);
    EXPECT_TRUE(handler->ReceiveData(std::span(chunk).first(400)));
    EXPECT_EQ(handler->ReceivedLength, 1000);
    EXPECT_LE(handler->ReceivedContent().size(), 1000U);
}

TEST_F(DownloadHandlerPool, ReturnsEachBufferOnceAndGrowsToThePeakInUse)
{
    NetworkDownloadHandler::Init(2);
    std::vector<std::shared_ptr<NetworkDownloadHandler>> handlers;
    // Two handlers take the prepared buffers and two get new ones, which is why four are in the
    // pool at the end.
    for (int i = 0; i < 4; ++i)
        handlers.push_back(NetworkDownloadHandler::CheckoutHandler());
    EXPECT_EQ(NetworkDownloadHandler::AvailableBufferCount(), 0U);
    handlers[0]->Dispose();
    handlers[0]->Dispose();
    EXPECT_EQ(NetworkDownloadHandler::AvailableBufferCount(), 1U);
    handlers.clear(); // destruction disposes the rest
    EXPECT_EQ(NetworkDownloadHandler::AvailableBufferCount(), 4U);

    // Last in, first out; a grown array stays with its buffer.
    auto grown = NetworkDownloadHandler::CheckoutHandler();
    ASSERT_TRUE(grown->ReceiveContentLength(3'000'000));
    // Keeps only the address. Holding the shared pointer would count as a reader, and Dispose
    // would pool a fresh array instead of this one.
    const auto* array = grown->SharedContent().get();
    grown->Dispose();
    auto again = NetworkDownloadHandler::CheckoutHandler();
    EXPECT_EQ(again->SharedContent().get(), array);
    EXPECT_EQ(again->ReceivedLength, 0);
}

TEST_F(DownloadHandlerPool, AnArrayStillReadIsNeverHandedOutAgain)
{
    auto handler = NetworkDownloadHandler::CheckoutHandler();
    const std::vector<std::uint8_t> chunk {1, 2, 3};
    ASSERT_TRUE(handler->ReceiveData(chunk));
    auto reader = handler->SharedContent();
    handler->Dispose();
    auto next = NetworkDownloadHandler::CheckoutHandler();
    EXPECT_NE(next->SharedContent(), reader);
    // Writing through the next handler must leave the reader's bytes as they were.
    ASSERT_TRUE(next->ReceiveData(std::vector<std::uint8_t> {9, 9, 9}));
    EXPECT_EQ((*reader)[0], 1);
}

} // namespace
} // namespace ruvo
