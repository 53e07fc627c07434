// The in-app message set against the scripted HTTP exchange: handed out once per version.

#include "services/messaging/InAppMessagesService.h"
#include "core/social/FacebookGifting.h"
#include "services/account/UserServiceTestSupport.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace accounttest;

std::shared_ptr<SkarnMessagesResponse> Messages(std::optional<std::string> data, std::string version)
{
    auto reply = std::make_shared<SkarnMessagesResponse>();
    reply->Data = std::move(data);
    reply->Version = std::move(version);
    return reply;
}

class InAppMessages : public UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        InAppMessagesService::RestoreInitialState();
        StartWith(Account(5, Secrets::SessionToken));
    }
    void TearDown() override
    {
        InAppMessagesService::RestoreInitialState();
        UserServiceExchangeFixture::TearDown();
    }
    std::vector<std::string> Fetch(InAppMessagesService& service)
    {
        std::vector<std::string> received;
        service.GetAllInAppMessages([&](const std::string& data) { received.push_back(data); });
        Exchange();
        return received;
    }
};

// The first fetch has no version query and hands the set out; the same version again is not handed out;
// a new version is; failures and empty replies hand nothing out and keep the version.
TEST_F(InAppMessages, TheSetIsHandedOutOncePerVersion)
{
    InAppMessagesService service;
    Http->On("inappmessaging/messages", Reply(Messages("set-1", "1")));
    Http->On("inappmessaging/messages", Reply(Messages("set-1", "1")));
    Http->On("inappmessaging/messages", Refused(500));
    Http->On("inappmessaging/messages", Reply(Messages(std::nullopt, "3")));
    Http->On("inappmessaging/messages", Reply(Messages("set-2", "2")));
    EXPECT_EQ(Fetch(service), (std::vector<std::string> {"set-1"}));
    EXPECT_EQ(Fetch(service), (std::vector<std::string> {}));
    EXPECT_EQ(Fetch(service), (std::vector<std::string> {}));
    EXPECT_EQ(Logs->Count(LogLevel::Warn, "Error response while getting In-App Messages: 500"), 1U);
    EXPECT_EQ(Fetch(service), (std::vector<std::string> {}));
    EXPECT_EQ(InAppMessagesService::CachedVersion(), "1");
    EXPECT_EQ(Fetch(service), (std::vector<std::string> {"set-2"}));

    const auto& sent = Http->Requests();
    ASSERT_EQ(sent.size(), 5U);
    EXPECT_EQ(sent[0].Request.Url.find("version="), std::string::npos);
    EXPECT_NE(sent[1].Request.Url.find("version=1"), std::string::npos);
    EXPECT_EQ(sent[1].Request.Method, "GET");
}

} // namespace
} // namespace ruvo
