/*
 * Checks the calendar-day and reply rules as plain functions, then drives the manager against
 * scripted HTTP replies, a settable server clock, fake textures and a fake scene loader. A typical
 * manager test scripts the claim reply, calls StartManager and counts claim requests to tell a
 * cached load from a download. StartManager replaces the previous manager while files and
 * preferences stay, so calling it again acts as a restart of the application. Settle must run
 * before results are read, because replies, file reads and writes finish over several frames.
 */
#include "features/rewards/RewardCalendarManager.h"

#include "core/common/messages/users/DeviceUserDto.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "features/rewards/PrizeCalendarDays.h"
#include "features/rewards/RewardCalendarEvents.h"
#include "features/rewards/RewardCalendarPopupViewModel.h"
#include "features/rewards/RewardCalendarScenes.h"
#include "features/rewards/RewardFlowEvents.h"
#include "features/rewards/RewardsTestSupport.h"
#include "features/scenes/SceneParts.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RenderBackend.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "services/account/UserEvents.h"
#include "services/account/UserService.h"
#include "services/core/IOUtility.h"
#include "services/network/ServerDateTime.h"
#include "services/network/routes/DuriRazorevAvireveDezuzev.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/settings/SettingsTestSupport.h"
#include "testing/EngineFixture.h"
#include "testing/ScreenReference.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/startup/PreloaderFinishedEvent.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/PostPreloadScheduler.h"
#include "ui/shell/StartupSeams.h"
#include "ui/theming/ITextureManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace ruvo::ui {
namespace {

using namespace rewardstest;
using ruvo::testing::ScriptedHttp;
namespace Days = PrizeCalendarDays;

constexpr const char* ClaimRoute = "me/prize-calendar/claim";
// With this setting the calendar day of 10 March runs from 06:00 on the 10th to just before 06:00
// on the 11th; the times in the manager tests are chosen around that edge.
const nettest::SettingsTable SixOClock {{"prize-calendar", R"({"RefreshTimeHours": 6})"}};

// Year and month are fixed, so the tests name just the day and the time.
DateTime Utc(int day, int hour, int minute = 0, int second = 0, int millisecond = 0)
{
    return DateTime(2026, 3, day, hour, minute, second, millisecond, DateTimeKind::Utc);
}

// ---- calendar days and replies, pure

TEST(PrizeCalendarDays, ADayBeginsAtTheRefreshTimeNotAtMidnight)
{
    // To check a row by hand, take the refresh time off both dates and compare what is left:
    // 05:59:59 on the 10th minus six hours is 23:59:59 on the 9th, and 06:00 on the 9th minus six
    // is midnight on the 9th, so both share a day.
    PrizeCalendarGameConfig six;
    six.RefreshTimeHours = 6;
    PrizeCalendarGameConfig late;
    late.RefreshTimeHours = 23;
    late.RefreshTimeMinutes = 30;
    late.RefreshTimeSeconds = 15;
    const PrizeCalendarGameConfig midnight;
    struct Case {
        const char* Name;
        const PrizeCalendarGameConfig* Config;
        DateTime A, B;
        // When both flags are false, A lies on a later calendar day than B, as in the row for six
        // sharp.
        bool Same, AEarlier;
        DateTime NextAfterA;
    };
    // In the late row A is one second before the refresh at 23:30:15, so it still belongs to the
    // day that began on the 9th, and the next refresh is that one second away.
    const std::vector<Case> cases {
        {"a second before six belongs to the day before", &six, Utc(10, 5, 59, 59), Utc(9, 6), true, false, Utc(10, 6)},
        {"six sharp starts the new day", &six, Utc(10, 6), Utc(10, 5, 59, 59), false, false, Utc(11, 6)},
        {"five o'clock: the next refresh is today at six", &six, Utc(10, 5), Utc(10, 23), false, true, Utc(10, 6)},
        {"after the refresh the next one is tomorrow", &six, Utc(10, 6, 0, 1), Utc(11, 5, 59), true, false, Utc(11, 6)},
        {"late refresh with minutes and seconds", &late, Utc(10, 23, 30, 14), Utc(9, 23, 30, 15), true, false,
            Utc(10, 23, 30, 15)},
        {"default: the UTC date, next midnight", &midnight, Utc(10, 23, 59, 59), Utc(10, 0), true, false, Utc(11, 0)},
        {"default: midnight sharp is the new date", &midnight, Utc(11, 0), Utc(10, 23, 59, 59), false, false,
            Utc(12, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Days::IsSameCalendarDay(c.A, c.B, c.Config), c.Same);
        EXPECT_EQ(Days::IsEarlierCalendarDay(c.A, c.B, c.Config), c.AEarlier);
        EXPECT_EQ(Days::NextRefreshTime(c.A, c.Config), c.NextAfterA);
    }
    // A null setting shifts nothing: the next refresh is 24 hours after the given time and the
    // adjusted time equals the input. The two calls together log the warning once.
    ruvo::testing::ConsoleCapture console;
    EXPECT_EQ(Days::NextRefreshTime(Utc(10, 5), nullptr), Utc(11, 5)) << "without the setting: a day from now";
    EXPECT_EQ(Days::AdjustTimeForRefresh(Utc(10, 5), nullptr), Utc(10, 5));
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, "PrizeCalendarGameConfig is empty."), 1U);
    // MinValue marks a missing date and comes back unchanged; taking six hours off it would leave
    // the range of DateTime.
    EXPECT_EQ(Days::AdjustTimeForRefresh(DateTime::MinValue(), &six), DateTime::MinValue());
}

TEST(PrizeCalendarDays, RepliesAreKeptOnlyWithDaysAKnownStatusAndADayNumberThatIsNotZero)
{
    // Builds a reply from the three properties under test. The other fields keep their defaults,
    // so a row's outcome rests on its own values.
    const auto reply = [](std::optional<std::int32_t> day, PrizeCalendarDayStatus status, std::size_t days) {
        Response<PrizeCalendarResponse> response;
        response.Data = std::make_shared<PrizeCalendarResponse>();
        response.Data->PlayerDayNumber = day;
        response.Data->PlayerDayStatus = status;
        // For zero days the list stays absent rather than empty. The entries all share one object,
        // which is enough because just their presence matters here.
        if (days > 0)
            response.Data->CalendarDays = RewardCalendarManager::Days(days, std::make_shared<PrizeCalendarDayDto>());
        return response;
    };
    using S = PrizeCalendarDayStatus;
    struct Case {
        const char* Name;
        Response<PrizeCalendarResponse> Reply;
        bool Accepted;
    };
    // This reply would be accepted without its error, so the row shows that an error alone is
    // enough to refuse it.
    auto failed = reply(1, S::PrizeToClaim, 2);
    failed.Error = std::make_shared<Error>(-15000, "no calendar", 400);
    std::vector<Case> cases {
        {"a prize to claim on day 1", reply(1, S::PrizeToClaim, 2), true},
        {"nothing today still counts", reply(2, S::NoPrize, 2), true},
        {"already claimed", reply(2, S::PrizeAlreadyClaimed, 2), true},
        {"no day number passes", reply(std::nullopt, S::PrizeToClaim, 2), true},
        {"day number 0", reply(0, S::PrizeToClaim, 2), false},
        {"unknown status", reply(1, S::Unknown, 2), false},
        {"no days", reply(1, S::PrizeToClaim, 0), false},
        {"an error", failed, false},
        {"no data", Response<PrizeCalendarResponse> {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Days::IsAcceptedReply(c.Reply), c.Accepted) << c.Name;
}

TEST(PrizeCalendarDays, TheSeenDateFileNamesItsUserInDigitsOnlyAndTheCachedDateIsRfc1123)
{
    // The id read from the name decides whose files the manager deletes, so a loose match here
    // would cost a user their cache.
    EXPECT_EQ(Days::UserIdOfSeenDateFile("RewardCalendarSeenDate123.dat"), "123");
    EXPECT_EQ(Days::UserIdOfSeenDateFile("RewardCalendarSeenDate7.dat"), "7");
    // Each name breaks the pattern in its own way: no id, letters, digits followed by a letter, a
    // path inside the id, a further extension, a data file instead of a seen-date file, and a
    // sign.
    for (const char* name : {"RewardCalendarSeenDate.dat", "RewardCalendarSeenDateabc.dat",
             "RewardCalendarSeenDate12x.dat", "RewardCalendarSeenDate1/../2.dat", "RewardCalendarSeenDate12.dat.bak",
             "RewardCalendar12.dat", "RewardCalendarSeenDate-1.dat"})
        EXPECT_FALSE(Days::UserIdOfSeenDateFile(name)) << name;
    EXPECT_EQ(
        Days::FormatRfc1123(DateTime(1994, 11, 6, 8, 49, 37, 0, DateTimeKind::Utc)), "Sun, 06 Nov 1994 08:49:37 GMT");
    // The time has no milliseconds, because the text form carries whole seconds and a fraction
    // would not survive the round trip.
    EXPECT_EQ(Days::ParseRfc1123(Days::FormatRfc1123(Utc(10, 6, 1, 2))), Utc(10, 6, 1, 2));
    // An ISO date and one with a numeric offset are both refused; HasTodaysDataCached then treats
    // the cache as missing and the calendar is downloaded.
    EXPECT_FALSE(Days::ParseRfc1123("2026-03-10T06:01:02Z"));
    EXPECT_FALSE(Days::ParseRfc1123("Tue, 10 Mar 2026 06:01:02 +0100"));
}

// ---- the manager over the scripted exchange

class FakeTextures final : public ITextureManager {
public:
    void GetSprite(const std::string& url, const void*, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        Requested.push_back(url);
        // With Hold the answer waits in Pending until the test gives it. Otherwise it comes inside
        // the call, before HandlePrizeCalendarResponse has marked the calendar active, and Fail
        // turns it into a null sprite.
        if (Hold) {
            Pending.push_back(std::move(onLoaded));
            return;
        }
        onLoaded(Fail ? nullptr : Picture());
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }

    // A day's picture of the popup's shape: warm to violet from top to bottom, with a gold band across its middle.
    static std::shared_ptr<uikit::Sprite> Picture()
    {
        // Built on the first call and shared afterwards, so repeated requests get the same sprite
        // object.
        static const auto sprite = [] {
            constexpr int width = 40;
            constexpr int height = 64;
            auto texture = std::make_shared<uikit::Texture2D>(width, height, "PrizeCalendarDay");
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // Runs from 0 in row 0 to 1 in row 63, which takes the colour from (242, 115,
                    // 64) to (92, 25, 115). The band covers rows 27 to 37 and columns 5 to 34.
                    const auto t = static_cast<float>(y) / (height - 1);
                    const bool band = y > 26 && y < 38 && x > 4 && x < width - 5;
                    texture->SetPixel(x, y,
                        band ? uikit::Color32 {250, 194, 51, 255}
                             : uikit::Color32 {static_cast<std::uint8_t>(242 - 150 * t),
                                 static_cast<std::uint8_t>(115 - 90 * t), static_cast<std::uint8_t>(64 + 51 * t), 255});
                }
            return uikit::Sprite::Create(texture, {0, 0, width, height});
        }();
        return sprite;
    }

    bool Hold = false;
    bool Fail = false;
    std::vector<std::string> Requested;
    std::vector<std::function<void(std::shared_ptr<uikit::Sprite>)>> Pending;
};

class TestCalendarManager final : public RewardCalendarManager {
public:
    // Static, so a test can set it before a manager exists and it outlives a restart; SetUp puts
    // it back to true for the next test.
    static inline bool RootOnTop = true;

protected:
    bool IsRootScreenOnTop() const override { return RootOnTop; }
};

// Builds the calendar popup on the canvas when it is first asked for.
class CalendarSceneLoader final : public IViewModelSceneLoader {
public:
    CalendarSceneLoader(engine::World& world, engine::GameObject& canvas)
        : _world(world)
        , _canvas(canvas)
    { }
    void UnloadSceneForViewModel(ViewModel&, bool, std::function<void()>) override { }
    void OnViewModelSegueComplete(ViewModel&) override { }
    RewardCalendarPopupViewModel* Popup = nullptr;
    int Requests = 0;

protected:
    // Answers inside the call, so the popup has its data and is pushed before
    // ShowRewardCalendarPopup returns. A wrong name fails the assertion, which leaves the function
    // before the handler runs.
    void RequestViewModel(std::string name, ViewModelHandler handler, LoadingStyle, std::function<void()>) override
    {
        ++Requests;
        ASSERT_EQ(name, "RewardCalendarPopupViewModel");
        // The popup is built once and handed out again on later requests; Requests still counts
        // each of them.
        if (!Popup) {
            auto& root = scenes::AddRect(_world, _canvas, RewardCalendarScenes::PopupSceneName, scenes::Stretch());
            root.SetActive(false);
            Popup = &RewardCalendarScenes::BuildPopup(_world, root);
        }
        handler(*Popup);
    }

private:
    engine::World& _world;
    engine::GameObject& _canvas;
};

// The list has three days whatever day is passed, so day 7 gives an accepted calendar without an
// entry for today, and day 0 gives one that is refused for its number alone.
PrizeCalendarResponse Calendar(std::optional<std::int32_t> day, PrizeCalendarDayStatus status, bool lastClaim = false)
{
    PrizeCalendarResponse calendar;
    calendar.PlayerDayNumber = day;
    calendar.PlayerDayStatus = status;
    calendar.CalendarId = "spring";
    calendar.IsLastClaim = lastClaim;
    calendar.CalendarDays.emplace();
    for (int n = 1; n <= 3; ++n) {
        auto entry = std::make_shared<PrizeCalendarDayDto>();
        entry->DayNumber = n;
        entry->Reward = economytest::Item("BonusRoll", 5 * n);
        entry->InterstialImageUrl = "https://cdn.test.invalid/day" + std::to_string(n) + ".png";
        entry->InterstitialDeeplink = "ruvo://rewards";
        calendar.CalendarDays->push_back(entry);
    }
    return calendar;
}

// Encodes the calendar as a protobuf reply, so that the tests also go through the network layer's
// decoding.
ScriptedHttp::Answer Reply(const PrizeCalendarResponse& data)
{
    Response<PrizeCalendarResponse> reply;
    reply.Data = std::make_shared<PrizeCalendarResponse>(data);
    return ScriptedHttp::Protobuf(nettest::Encode(reply));
}

class RewardCalendarManagerTest : public nettest::GameSettingsFixture {
protected:
    void SetUp() override
    {
        GameSettingsFixture::SetUp();
        // The reply and the seen date must reach the disk, because the restart tests read them
        // back with a new manager.
        OrvantaServices::IsFilePersistenceEnabled = true;
        // A global switch: turned off here so that claim requests are sent unbatched, and on again
        // in TearDown.
        NetworkService::AllowNetworkRequestBatching = false;
        DuriRazorevAvireveDezuzev::RegisterInstance();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        RewardCalendarScenes::RegisterTypes(registry);
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        Textures = std::make_shared<FakeTextures>();
        CommonServiceFactory::Register<ITextureManager>(Textures);
        Onboarding = std::make_shared<ui::testing::FakeOnboardingManager>();
        // Onboarding starts out completed, so it does not hold the popup back unless a test sets
        // AnyInProgress.
        Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
        CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
        TestCalendarManager::RootOnTop = true;
        // Noon on the 10th lies six hours into its calendar day under the setting above.
        ServerClock::Reset(Utc(10, 12));
        // Logged in before a manager exists, so Initialize gets past its login wait without an
        // event.
        LogIn(1);
    }
    void TearDown() override
    {
        // The manager goes first, while the user and the services it looks up in OnDestroy and its
        // pending answers are still there.
        DestroyManager();
        CommonServiceFactory::Unregister<ITextureManager>();
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<IViewModelSceneLoader>();
        CommonServiceFactory::Unregister<DuriRazorevAvireveDezuzev>();
        UserService::Instance().SetUser(nullptr);
        // The preference would otherwise tell the next test that today's reply is already cached.
        World().GetPreferences().DeleteKey(RewardCalendarManager::CachedDatePreference);
        shell::StartupSeams::Reset();
        NetworkService::AllowNetworkRequestBatching = true;
        GameSettingsFixture::TearDown();
        TandriApplication::ResetAfterShutdown();
    }

    // Sets the current user and nothing more; the test of the login handler raises
    // UserLoggedInEvent itself.
    static void LogIn(std::int32_t id)
    {
        auto user = std::make_shared<DeviceUserDto>();
        user->Id = id;
        UserService::Instance().SetUser(user);
    }

    // Destroys the running manager, if there is one, and starts another over the same files,
    // preferences and clock. References to the earlier manager are dangling afterwards, so tests
    // take the new one from the return value.
    TestCalendarManager& StartManager()
    {
        DestroyManager();
        if (!Settings)
            LoadSettings(SixOClock);
        Manager = &World().CreateGameObject("Singletons").AddComponent<TestCalendarManager>();
        Settle();
        return *Manager;
    }
    void DestroyManager()
    {
        if (!Manager)
            return;
        World().Destroy(&Manager->GetGameObject());
        Manager = nullptr;
        // Lets the remaining writes finish and late answers come in after the manager is gone,
        // which is the case the _alive flag covers.
        Settle();
    }
    // One step can start the next, as a claim reads the cache and then rewrites it. Each of the
    // six rounds therefore waits for the writer to become idle and then runs a frame in which
    // answers can arrive.
    void Settle()
    {
        for (int i = 0; i < 6; ++i) {
            while (LocalStorage::IsWriting())
                std::this_thread::yield();
            Frames(1);
        }
    }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    std::size_t Claims() const { return Http->CountFor(ClaimRoute); }

    // The navigation stack with a main menu and the popup's scene on a canvas, drawn on demand.
    void BuildScreens()
    {
        // Has to run before PopupOnTop is asked, since that reads through Loader and Stack, which
        // are null until they are set here.
        World().CreateGameObject("Main Camera").AddComponent<uikit::Camera>().BackgroundColor = scenes::Palette::Night;
        Canvas = &scenes::AddScreenCanvas(World(), "Canvas", 0).GetGameObject();
        auto& navigation = World().CreateGameObject("Navigation");
        Stack = &navigation.AddComponent<RootViewStack>();
        navigation.AddComponent<TestViews>().TestMainMenu
            = engine::Handle<engine::Component>(&World().CreateGameObject("MainMenu").AddComponent<ViewModel>());
        Loader = std::make_shared<CalendarSceneLoader>(World(), *Canvas);
        CommonServiceFactory::Register<IViewModelSceneLoader>(Loader);
        StepFrames(1);
    }
    bool PopupOnTop() const { return Loader->Popup && Stack->Current() == Loader->Popup; }

    std::shared_ptr<FakeTextures> Textures;
    std::shared_ptr<ui::testing::FakeOnboardingManager> Onboarding;
    TestCalendarManager* Manager = nullptr;
    engine::GameObject* Canvas = nullptr;
    RootViewStack* Stack = nullptr;
    std::shared_ptr<CalendarSceneLoader> Loader;
    // A fixed screen size, so that the rendered frame can be compared with the stored picture.
    uikit::ScopedScreen ScreenSize {{540, 960, 320, {}, {0, 0, 540, 960}}};
    std::shared_ptr<uikit::SoftwareRenderBackend> Backend = std::make_shared<uikit::SoftwareRenderBackend>();
    std::optional<uikit::UiSystem> Ui;
};

TEST_F(RewardCalendarManagerTest, EachUserHasItsOwnCacheButTheCachedDateIsSharedAndANewDayDownloadsAgain)
{
    // Four starts follow over the same folder; the running count of claims goes 1, 2, 2, 3, so the
    // third start is the one served from the cache.
    Recorded<RewardCalendarUpdated> updates;
    Http->Set(ClaimRoute, Reply(Calendar(2, PrizeCalendarDayStatus::PrizeToClaim)));
    auto& first = StartManager();
    EXPECT_EQ(Claims(), 1U);
    EXPECT_TRUE(first.HasInitialised());
    EXPECT_TRUE(first.EventIsActive());
    EXPECT_EQ(first.CurrentDayNumber(), 2);
    EXPECT_EQ(first.CurrentCalendarId(), "spring");
    EXPECT_EQ(first.EventDuration(), 3);
    ASSERT_NE(first.TodaysData(), nullptr);
    EXPECT_EQ(first.TodaysData()->DayNumber, 2);
    EXPECT_EQ(Textures->Requested, std::vector<std::string> {"https://cdn.test.invalid/day2.png"});
    EXPECT_TRUE(first.WaitingToShowInterstitial());
    EXPECT_EQ(updates.Events.size(), 1U);
    EXPECT_TRUE(Exists(RewardCalendarManager::DataFilePath("1")));
    // Compared in whole seconds because the stored text has no fraction.
    EXPECT_EQ(
        Days::ParseRfc1123(World().GetPreferences().GetString(RewardCalendarManager::CachedDatePreference))->Ticks()
            / TimeSpan::TicksPerSecond,
        Utc(10, 12).Ticks() / TimeSpan::TicksPerSecond);

    // User 12 on the same device: the shared date says "today", but its own file is missing, so it downloads.
    LogIn(12);
    Http->Set(ClaimRoute, Reply(Calendar(1, PrizeCalendarDayStatus::NoPrize)));
    auto& second = StartManager();
    EXPECT_EQ(Claims(), 2U);
    EXPECT_EQ(second.RewardClaimedStatus(), PrizeCalendarDayStatus::NoPrize);
    EXPECT_FALSE(second.WaitingToShowInterstitial());
    EXPECT_TRUE(Exists(RewardCalendarManager::DataFilePath("12")));

    // User 1 again the same calendar day: read from its file, no request.
    LogIn(1);
    auto& again = StartManager();
    // The shared date was last written during user 12's start, yet the day and status below come
    // from user 1's own file.
    EXPECT_EQ(Claims(), 2U);
    EXPECT_EQ(again.CurrentDayNumber(), 2);
    EXPECT_EQ(again.RewardClaimedStatus(), PrizeCalendarDayStatus::PrizeToClaim);
    EXPECT_TRUE(again.HasInitialised());

    // A second after six the next morning is a new calendar day; the server now has no calendar for the player.
    ServerClock::Reset(Utc(11, 6, 0, 1));
    ScriptedHttp::Answer none = ScriptedHttp::Protobuf(nettest::ErrorReply(-15000, "no calendar"));
    Http->Set(ClaimRoute, none);
    updates.Events.clear();
    auto& ended = StartManager();
    EXPECT_EQ(Claims(), 3U);
    EXPECT_TRUE(ended.HasInitialised());
    EXPECT_FALSE(ended.EventIsActive()) << "a reply not accepted is not a calendar";

    // A calendar that was running and then is not accepted any more is reset and announced.
    Http->Set(ClaimRoute, Reply(Calendar(3, PrizeCalendarDayStatus::PrizeToClaim)));
    // Called directly, this skips the cache check and sends a request, although the manager has
    // just loaded.
    ended.DownloadRewardCalendar();
    Settle();
    ASSERT_TRUE(ended.EventIsActive());
    updates.Events.clear();
    // The list and the status are valid; the day number 0 alone gets the reply refused.
    Http->Set(ClaimRoute, Reply(Calendar(0, PrizeCalendarDayStatus::PrizeToClaim)));
    bool called = false;
    ended.DownloadRewardCalendar([&] { called = true; });
    Settle();
    // The callback runs after a refused reply too, once the state has been reset.
    EXPECT_TRUE(called);
    EXPECT_FALSE(ended.EventIsActive());
    EXPECT_EQ(ended.CurrentDayNumber(), 0) << "present, with the value 0";
    EXPECT_EQ(ended.RewardClaimedStatus(), PrizeCalendarDayStatus::Unknown);
    EXPECT_FALSE(ended.CurrentCalendarId());
    EXPECT_EQ(updates.Events.size(), 1U);
}

TEST_F(RewardCalendarManagerTest, ThePopupShowsOncePerCalendarDayAndAClaimCancelsTheDaysPopup)
{
    BuildScreens();
    Http->Set(ClaimRoute, Reply(Calendar(2, PrizeCalendarDayStatus::PrizeToClaim)));
    auto& manager = StartManager();
    ASSERT_TRUE(manager.WaitingToShowInterstitial());

    // Nothing shows while a screen is open above the root pages or onboarding runs.
    TestCalendarManager::RootOnTop = false;
    DomainEvents::Raise(RewardCalendarPromptEvent {});
    // A refused prompt leaves the popup due, which is why the same prompt succeeds further down.
    EXPECT_EQ(Loader->Requests, 0);
    TestCalendarManager::RootOnTop = true;
    Onboarding->AnyInProgress = true;
    EXPECT_FALSE(manager.ShouldShowPopup(true));
    Onboarding->AnyInProgress = false;

    DomainEvents::Raise(RewardCalendarPromptEvent {});
    Frames(3);
    ASSERT_TRUE(PopupOnTop());
    auto& popup = *Loader->Popup;
    EXPECT_FALSE(manager.WaitingToShowInterstitial());
    EXPECT_EQ(popup.CalendarEntry(), manager.TodaysData());
    EXPECT_EQ(popup.InterstitialDeeplink(), "ruvo://rewards");
    EXPECT_TRUE(popup.ShowPopup());
    // The seen date is saved asynchronously, so the file is looked for only after the writer is
    // idle.
    Settle();
    EXPECT_TRUE(Exists(RewardCalendarManager::SeenDateFilePath("1")));

    AdvanceTime(0.5);
    Ui.emplace(World(), Backend);
    StepFrames(2);
    ruvo::testing::ExpectMatchesReference(Backend->Frame(),
        std::filesystem::path(RUVO_REWARDS_SCREENSHOTS) / "RewardCalendarPopup.png",
        std::filesystem::path(RUVO_REWARDS_TESTDATA) / "RewardCalendarPopup.png", "RewardCalendarPopup");
    Ui.reset();

    // Recording starts after the popup is on the stack, so the one event counted comes from its
    // dismissal.
    Recorded<shell::PreloadSchedulerActionFinishedEvent> finished;
    popup.Dismiss();
    Frames(3);
    EXPECT_FALSE(PopupOnTop());
    ASSERT_EQ(finished.Events.size(), 1U) << "leaving the stack releases the post-preload queue";
    EXPECT_EQ(finished.Events[0].ActionId, RewardCalendarManager::PopupActionId);

    // Both events end in OnPromptOrPageEntered, and both fail there because showing the popup
    // cleared the waiting flag.
    DomainEvents::Raise(RewardCalendarPromptEvent {});
    DomainEvents::Raise(RootViewPageEnteredEvent {RootScreens::Goals});
    Frames(2);
    EXPECT_FALSE(PopupOnTop()) << "shown once today";

    // Started again later the same calendar day (before six the next morning): the seen date holds it back.
    ServerClock::Reset(Utc(11, 5, 59));
    auto& later = StartManager();
    EXPECT_EQ(Claims(), 1U);
    EXPECT_FALSE(later.WaitingToShowInterstitial());

    // The next calendar day it is due again; a claim before it shows cancels it for the day.
    ServerClock::Reset(Utc(11, 6, 30));
    auto& nextDay = StartManager();
    EXPECT_EQ(Claims(), 2U);
    EXPECT_TRUE(nextDay.WaitingToShowInterstitial());
    Recorded<RewardCalendarUpdated> updates;
    // The scripted reply is not marked as the last claim, so the status changes without an event.
    // Settle then gives the cached file time to be read and rewritten.
    nextDay.RewardClaimed();
    Settle();
    EXPECT_FALSE(nextDay.WaitingToShowInterstitial());
    EXPECT_EQ(nextDay.RewardClaimedStatus(), PrizeCalendarDayStatus::PrizeAlreadyClaimed);
    EXPECT_TRUE(updates.Events.empty()) << "only the last prize's claim is announced at once";
    DomainEvents::Raise(RewardCalendarPromptEvent {});
    Frames(2);
    EXPECT_FALSE(PopupOnTop());
    // The rewritten cache keeps the claim.
    auto& reread = StartManager();
    // The count stays at 2, so the claimed status comes from the rewritten file and not from a
    // reply, which would still say PrizeToClaim.
    EXPECT_EQ(Claims(), 2U);
    EXPECT_EQ(reread.RewardClaimedStatus(), PrizeCalendarDayStatus::PrizeAlreadyClaimed);
    reread.RewardClaimed();
    EXPECT_EQ(reread.RewardClaimedStatus(), PrizeCalendarDayStatus::PrizeAlreadyClaimed);
}

TEST_F(RewardCalendarManagerTest, ClaimingTheLastPrizeIsAnnouncedAtOnceAndAnExistingUsersLoginLoadsAgain)
{
    // The last-claim flag comes from the server's reply; the client does not derive it from day 3
    // being the end of the list.
    Http->Set(ClaimRoute, Reply(Calendar(3, PrizeCalendarDayStatus::PrizeToClaim, true)));
    auto& manager = StartManager();
    Recorded<RewardCalendarUpdated> updates;
    manager.RewardClaimed();
    EXPECT_EQ(updates.Events.size(), 1U);
    EXPECT_TRUE(manager.IsLastReward());

    // A new account's login changes nothing; an existing account's loads its calendar. The claim's rewrite of the
    // cache, still on its way, stays with the account that claimed.
    LogIn(12);
    Http->Set(ClaimRoute, Reply(Calendar(1, PrizeCalendarDayStatus::PrizeToClaim)));
    DomainEvents::Raise(UserLoggedInEvent {UserService::Instance().User(), true, nullptr});
    Settle();
    EXPECT_EQ(Claims(), 1U);
    // The false marks an existing account, so the handler goes on to load. The shared date says
    // today, but user 12 has no file yet, and that leads to the second claim.
    DomainEvents::Raise(UserLoggedInEvent {UserService::Instance().User(), false, nullptr});
    Settle();

    EXPECT_EQ(Claims(), 2U);
    EXPECT_EQ(manager.CurrentDayNumber(), 1);
    const auto claimed
        = LocalStorage::GetObject<std::shared_ptr<PrizeCalendarResponse>>(RewardCalendarManager::DataFilePath("1"));
    // User 1's file holds the claim and user 12's its own day 1, so the rewrite and the new
    // download did not mix.
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(claimed->PlayerDayStatus, PrizeCalendarDayStatus::PrizeAlreadyClaimed);
    const auto other
        = LocalStorage::GetObject<std::shared_ptr<PrizeCalendarResponse>>(RewardCalendarManager::DataFilePath("12"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->PlayerDayNumber, 1);
}

TEST_F(RewardCalendarManagerTest, OtherUsersFilesGoOnlyOnceTheirSeenDateIsOnAnEarlierCalendarDay)
{
    struct Case {
        std::string Id;
        DateTime Seen;
        bool Kept;
    };
    // The current user is 1: "12" and "123" hold its id as text and still are other users.
    const std::vector<Case> cases {
        {"1", Utc(1, 12), true},
        {"12", Utc(10, 5, 59), false},
        {"123", Utc(10, 6), true},
        {"abc", Utc(1, 12), true},
        {"12x", Utc(1, 12), true},
    };
    const auto folder = std::filesystem::path(IOUtility::PersistentDataPath());
    for (const auto& c : cases) {
        LocalStorage::SaveObjectAsync(
            (folder / ("RewardCalendarSeenDate" + c.Id + ".dat")).string(), c.Seen, nullptr, true);
        LocalStorage::SaveObjectAsync((folder / ("RewardCalendar" + c.Id + ".dat")).string(),
            std::make_shared<PrizeCalendarResponse>(Calendar(1, PrizeCalendarDayStatus::NoPrize)), nullptr, true);
    }
    // The files must be on disk before the manager starts, because its cleanup scans the folder
    // once during Initialize.
    Settle();
    // The reply has to be an accepted one: a refused reply would delete user 1's seen-date file
    // and break the first row.
    Http->Set(ClaimRoute, Reply(Calendar(1, PrizeCalendarDayStatus::NoPrize)));
    StartManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(Exists((folder / ("RewardCalendarSeenDate" + c.Id + ".dat")).string()), c.Kept);
        EXPECT_EQ(Exists((folder / ("RewardCalendar" + c.Id + ".dat")).string()), c.Kept);
    }
}

TEST_F(RewardCalendarManagerTest, TheRolloverReminderIsDueAtTheNextRefreshInWholeSeconds)
{
    // Created before the manager, which looks for it once in Start and subscribes to its callback
    // there.
    auto& notifications = World().CreateGameObject("Notifications").AddComponent<LocalNotificationManager>();
    Settle();
    ASSERT_TRUE(notifications.Initialized());
    // A prize already claimed does not stop the reminder; what counts is that a calendar runs and
    // this is not its last claim.
    Http->Set(ClaimRoute, Reply(Calendar(2, PrizeCalendarDayStatus::PrizeAlreadyClaimed)));
    StartManager();
    // 90.7 seconds before six.
    const auto now = Utc(11, 5, 58, 29, 300);
    ServerClock::Reset(now);
    // Stands in for the application going to the background.
    notifications.ApplicationPrePauseCallback.Invoke();
    const auto scheduled = notifications.GetLocalNotificationData(RewardCalendarManager::NotificationId);
    ASSERT_TRUE(scheduled);
    EXPECT_EQ(scheduled->Message, RewardCalendarManager::NotificationTextDefault);
    EXPECT_FALSE(scheduled->ShowWhenAppOnForeground);
    // The 90.7 seconds that remain are cut to 90, so the reminder falls 0.7 seconds before the
    // refresh.
    EXPECT_EQ((scheduled->ExpirationDate - now).Ticks(), TimeSpan::FromSeconds(90).Ticks());

    // After the calendar's last prize there is nothing to come back for.
    notifications.UnscheduleLocalNotification(RewardCalendarManager::NotificationId);
    Http->Set(ClaimRoute, Reply(Calendar(3, PrizeCalendarDayStatus::PrizeToClaim, true)));
    Manager->DownloadRewardCalendar();
    Settle();
    notifications.ApplicationPrePauseCallback.Invoke();
    EXPECT_FALSE(notifications.GetLocalNotificationData(RewardCalendarManager::NotificationId));
    // The calendar manager outlives this object until TearDown; its OnDestroy asks the locator
    // before it uses the stored pointer.
    World().Destroy(&notifications.GetGameObject());
}

TEST_F(RewardCalendarManagerTest, ThePostPreloadQueueMovesOnWhenTodaysPictureIsKnownNotToCome)
{
    struct Case {
        const char* Name;
        std::optional<std::int32_t> Day;
        bool PictureFails;
    };
    // Three ways to NotComing: day 7 lies beyond the three entries, a missing day number is
    // accepted but selects no entry, and a failed request answers with a null sprite.
    for (const auto& c : std::vector<Case> {{"no entry for today", 7, false}, {"no day number", std::nullopt, false},
             {"the picture fails", 2, true}}) {
        SCOPED_TRACE(c.Name);
        // Must exist before StartManager, because QueuePopupAction gives up when it finds no
        // scheduler.
        auto& scheduler = World().CreateGameObject("Scheduler").AddComponent<shell::PostPreloadScheduler>();
        Frames(1);
        Textures->Fail = c.PictureFails;
        Http->Set(ClaimRoute, Reply(Calendar(c.Day, PrizeCalendarDayStatus::PrizeToClaim)));
        // Without the cached date each round downloads its own reply instead of reading the one
        // stored by the round before.
        World().GetPreferences().DeleteKey(RewardCalendarManager::CachedDatePreference);
        bool nextRan = false;
        shell::SchedulerAction next;
        next.ActionId = "NextFlow";
        // The calendar's action has priority 1. This one stands in for a later flow and shows
        // whether the queue gets past the calendar.
        next.QueuePriority = 5;
        next.Condition = [] { return true; };
        next.Action = [&] { nextRan = true; };
        auto& manager = StartManager();
        scheduler.AddActionToQueue(next);
        EXPECT_TRUE(manager.EventIsActive());
        EXPECT_FALSE(manager.TodaysInterstitial());
        EXPECT_TRUE(manager.PopupPreCondition());
        // Lets the queue start. The calendar's precondition already holds, and its condition fails
        // for lack of a picture.
        DomainEvents::Raise(shell::PreloaderFinishedEvent {});
        Frames(4);
        EXPECT_TRUE(nextRan) << "the calendar's action was skipped, not waited for";
        // Manager and scheduler are both removed, so that no handler or queued action is left for
        // the next round.
        DestroyManager();
        World().Destroy(&scheduler.GetGameObject());
        Frames(1);
    }

    // While the picture is still on its way the queue waits for it.
    Textures->Fail = false;
    // The request is now parked in Pending, so the picture state stays Loading and the
    // precondition is false although the calendar is active.
    Textures->Hold = true;
    Http->Set(ClaimRoute, Reply(Calendar(2, PrizeCalendarDayStatus::PrizeToClaim)));
    World().GetPreferences().DeleteKey(RewardCalendarManager::CachedDatePreference);
    auto& manager = StartManager();
    EXPECT_FALSE(manager.PopupPreCondition());
    ASSERT_EQ(Textures->Pending.size(), 1U);
    // The answer carries the current request number, so it is accepted: the state becomes Loaded,
    // the precondition holds and the popup is due.
    Textures->Pending[0](FakeTextures::Picture());
    EXPECT_TRUE(manager.PopupPreCondition());
    EXPECT_TRUE(manager.ShouldShowPopup(true));
}

} // namespace
} // namespace ruvo::ui
