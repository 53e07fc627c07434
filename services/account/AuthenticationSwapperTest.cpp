// The account swap of a recovery link: which links are the app's own, the account shown before the
// player confirms, and the stored data cleared only once the recovery has succeeded.

#include "services/account/AuthenticationSwapper.h"
#include "core/common/errors/Errors.h"
#include "services/account/UserServiceTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ruvo {
namespace {

using namespace accounttest;

// Records the presenter calls as text, in order, and keeps the decision callback instead of
// calling it, so a test can look at the state while the question is open and then answer, even
// twice. Errors are recorded by message key, since both failure messages share one title.
struct FakePresenter final : IAccountPrompts {
    std::vector<std::string> Shown;
    std::optional<AccountConfirmation> Asked;
    std::function<void(bool)> Decide;
    void Confirm(const AccountConfirmation& confirmation, std::function<void(bool)> decide) override
    {
        Shown.push_back("confirm");
        Asked = confirmation;
        Decide = std::move(decide);
    }
    void ShowBusy(const PromptText& text) override { Shown.push_back("busy " + text.English); }
    void HideBusy() override { Shown.push_back("not busy"); }
    void ShowError(const PromptText& title, const PromptText& message) override
    {
        Shown.push_back(title.English + ": " + message.Key);
    }
};

constexpr const char* Secret = "s3cr3t-link-value";

// Starts each test with account 3 logged in and traces of it in three places: the stored account,
// a preference and a file in the data folder. A swap has to replace the first and remove the other
// two.
class AccountSwap : public UserServiceExchangeFixture {
protected:
    void SetUp() override
    {
        UserServiceExchangeFixture::SetUp();
        Presenter = std::make_shared<FakePresenter>();
        CommonServiceFactory::Register<IAccountPrompts>(Presenter);
        Swapper = &World().CreateGameObject("Singletons").AddComponent<AuthenticationSwapper>();
        Held = Account(3, Secrets::SessionToken);
        StartWith(Held);
        Preferences().SetString("LoginData", "20260501:2");
        std::ofstream(DataFolder() / "GameSummaries-v3.dat") << "games";
    }
    void TearDown() override
    {
        CommonServiceFactory::Unregister<IAccountPrompts>();
        UserServiceExchangeFixture::TearDown();
    }

    // The held account, its stored copy, the preferences and the data folder are as they were.
    void ExpectNothingChanged()
    {
        // Compares pointers, so even an equal copy of the held account would fail.
        EXPECT_EQ(Users().User(), Held);
        // Guards the dereference below. ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(Stored(), nullptr);
        EXPECT_EQ(Stored()->Id, 3);
        EXPECT_EQ(Preferences().GetString("LoginData"), "20260501:2");
        EXPECT_TRUE(std::filesystem::exists(DataFolder() / "GameSummaries-v3.dat"));
    }

    void ExpectSecretNeverLogged()
    {
        // Entries are not filtered by level, so the secret would be caught in a warning or an
        // error too.
        for (const auto& [level, text] : Logs->Entries())
            EXPECT_EQ(text.find(Secret), std::string::npos) << text;
    }

    std::shared_ptr<FakePresenter> Presenter;
    AuthenticationSwapper* Swapper = nullptr;
    std::shared_ptr<DeviceUserDto> Held;
};

TEST(AccountSwapLinks, OnlyTheAppsOwnRecoveryLinksCarryASecret)
{
    // The refused links break one rule at a time, so a failure points to the check responsible.
    // Among the accepted ones, s=abc&s=def shows that the first value wins, and a%2Bb#frag gives
    // a+b: the fragment is cut off and the escape decoded.
    const struct {
        const char* Link;
        std::optional<std::string> Secret;
    } cases[] = {
        {"veo://account/recover?s=abc", "abc"},
        {"zolt://account/RECOVER?s=abc", "abc"},
        {"VEO://account/Recover?x=1&s=abc&s=def", "abc"},
        {"veo://account/recover?s=a%2Bb#frag", "a+b"},
        {"veo://account/recover", std::nullopt},
        {"veo://account/recover?s=", std::nullopt},
        {"veo://account/recover?S=abc", std::nullopt},
        {"https://account/recover?s=abc", std::nullopt},
        {"evil://account/recover?s=abc", std::nullopt},
        {"veo://Account/recover?s=abc", std::nullopt},
        {"veo://accounts/recover?s=abc", std::nullopt},
        {"veo://evil@account/recover?s=abc", std::nullopt},
        {"veo://account:80/recover?s=abc", std::nullopt},
        {"veo://account/recover/more?s=abc", std::nullopt},
        {"veo://game/recover?s=abc", std::nullopt},
        {"account/recover?s=abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AuthenticationSwapper::RecoverySecret(c.Link), c.Secret) << c.Link;
}

// The link's account is fetched and shown before the player decides; nothing changes until then; accepting
// clears the old account's data and holds the recovered account.
TEST_F(AccountSwap, TheTargetIsShownFirstAndAcceptingSwapsAndClears)
{
    auto target = Account(9, Secrets::OtherSessionToken);
    target->DisplayName = "Nine";
    Http->On(std::string("account-recovery-info/") + Secret, Reply(target));
    // Same scheme and path but host "game": it is turned down, and the exact list of prompts below
    // shows that it put nothing on the screen.
    EXPECT_FALSE(Swapper->HandleDeepLink("veo://game/recover?s=x"));
    EXPECT_TRUE(Swapper->HandleDeepLink(std::string("veo://account/recover?s=") + Secret));
    Exchange();
    ASSERT_TRUE(Presenter->Asked);
    // The busy notice must be gone before the question appears.
    EXPECT_EQ(Presenter->Shown, (std::vector<std::string> {"busy Loading...", "not busy", "confirm"}));
    EXPECT_EQ(Presenter->Asked->Title.English, "Permanently Switch Account?");
    EXPECT_EQ(Presenter->Asked->TargetUserId, 9);
    EXPECT_EQ(Presenter->Asked->TargetName, "Nine");
    ExpectNothingChanged();

    // No Exchange() follows: the checks below need the clearing and the switch to finish inside
    // this call.
    Presenter->Decide(true);
    Presenter->Decide(false); // only the first decision counts
    ASSERT_TRUE(Users().IsLoggedIn());
    EXPECT_EQ(Users().User()->Id, 9);
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->Id, 9);
    EXPECT_EQ(SessionTokenStore::Load(9), Secrets::OtherSessionToken);
    EXPECT_FALSE(Preferences().HasKey("LoginData"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "GameSummaries-v3.dat"));
    // The journal must hold exactly one logout followed by one login, so the old account is seen
    // to leave before the new one arrives.
    EXPECT_EQ(Journal, (std::vector<std::string> {"logged out", "logged in"}));
    ExpectSecretNeverLogged();
}

// A failed recovery shows its error and leaves everything as it was; so does declining.
TEST_F(AccountSwap, AFailedOrDeclinedSwapKeepsTheAccountAndItsData)
{
    const struct {
        int Code;
        const char* Shown;
    } cases[] = {
        {2016, "Account Recovery Error: AccountSwapLinkExpiredMessage"},
        {2017, "Account Recovery Error: AccountSwapLinkExpiredMessage"},
        {500, "Account Recovery Error: AccountSwapErrorMessage"},
    };
    const std::string route = std::string("account-recovery-info/") + Secret;
    for (const auto& c : cases) {
        // Only the list of prompts is reset between cases. Asked is not, so a question in one case
        // would fail the later ones as well.
        Presenter->Shown.clear();
        Http->Set(route, Refused(c.Code));
        Swapper->HandleDeepLink(std::string("zolt://account/recover?s=") + Secret);
        Exchange();
        EXPECT_EQ(Presenter->Shown, (std::vector<std::string> {"busy Loading...", "not busy", c.Shown})) << c.Code;
        EXPECT_FALSE(Presenter->Asked);
        ExpectNothingChanged();
    }

    // The same swapper takes a fresh link after three failures, so a failed recovery must leave
    // nothing that blocks the next.
    Http->Set(route, Reply(Account(9, Secrets::OtherSessionToken)));
    Swapper->HandleDeepLink(std::string("veo://account/recover?s=") + Secret);
    Exchange();
    // Calling an empty std::function would throw, so the test stops here if no question was asked.
    ASSERT_TRUE(Presenter->Decide);
    Presenter->Decide(false);
    ExpectNothingChanged();
    // Exactly one, as the three failed recoveries never reached the question.
    EXPECT_EQ(Logs->Count(LogLevel::Info, "User declined to swap accounts"), 1U);
    EXPECT_TRUE(Journal.empty());
    ExpectSecretNeverLogged();
}

} // namespace
} // namespace ruvo
