/*
 * Drives the do-over banner with a fake inbox and a games manager whose gameboard mode can be set,
 * and collects the rewards it announces. The fake inbox answers at once, so the reward is recorded
 * by the time raising TripleReplayUsedEvent returns; BannerGone then plays the end of the
 * transition. A last test times the fresh start overlay, which uses the same fixture but not the
 * inbox.
 */
#include "features/gameboard/TripleReplayViewModel.h"
#include "features/gameboard/FreshStartViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/TripleReplayEvents.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

class FakeInbox final : public IDoOverRewardInbox {
public:
    // Runs the completion before returning, so the tests need no waiting. Updates counts the
    // requests, which shows whether the inbox was asked at all.
    void UpdateRewards(std::function<void()> completion) override
    {
        ++Updates;
        completion();
    }
    std::optional<std::vector<RewardLine>> FirstUnclaimedDoOverRewards() const override { return Lines; }
    std::optional<std::vector<RewardLine>> Lines;
    int Updates = 0;
};

// The games manager, asked only for the gameboard in use.
class BoardModeGames final : public GamesManager {
public:
    GameboardMode CurrentGameBoardMode() const override { return Mode; }
    GameboardMode Mode = GameboardMode::newGameboard;
};

class TripleReplayPresentationTest : public testing::EngineFixture {
protected:
    void SetUp() override
    {
        // These hooks are static and are set before the manager component is created; TearDown
        // resets them so that they do not reach the next test.
        GamesManager::IsReadyToPlay = [] { return false; };
        GamesManager::AreServicesInitialized = [] { return false; };
        Games = &World().CreateGameObject("Singletons").AddComponent<BoardModeGames>();
        CommonServiceFactory::Register<IDoOverRewardInbox>(Inbox);
        auto& banner = World().CreateGameObject("Banner");
        Banner = &banner.AddComponent<TripleReplayViewModel>();
        _finished = DomainEvents::RegisterDomainEventHandler<TripleReplayFinishedEvent>(
            std::function<void(const TripleReplayFinishedEvent&)>(
                [this](const TripleReplayFinishedEvent& e) { Finished.push_back(e); }));
    }
    void TearDown() override
    {
        // The fixture's own handler goes first. The world is shut down before DomainEvents,
        // because the banner's OnDestroy still unregisters its handler there.
        DomainEvents::UnregisterDomainEventHandler<TripleReplayFinishedEvent>(*_finished);
        ShutDown();
        CommonServiceFactory::Unregister<IDoOverRewardInbox>();
        CommonServiceFactory::Unregister<FreshStartViewModel>();
        GamesManager::IsReadyToPlay = nullptr;
        GamesManager::AreServicesInitialized = nullptr;
        DomainEvents::ShutDown();
    }
    // The banner's transition out has ended.
    void BannerGone()
    {
        // HandleSegueComplete ignores an active object, so the banner is switched off first and on
        // again for the next round.
        Banner->GetGameObject().SetActive(false);
        Banner->HandleSegueComplete();
        Banner->GetGameObject().SetActive(true);
    }

    std::shared_ptr<FakeInbox> Inbox = std::make_shared<FakeInbox>();
    BoardModeGames* Games = nullptr;
    TripleReplayViewModel* Banner = nullptr;
    std::vector<TripleReplayFinishedEvent> Finished;

private:
    std::shared_ptr<GenericHandler<TripleReplayFinishedEvent>> _finished;
};

TEST_F(TripleReplayPresentationTest, TheBannerAnnouncesTheDoOverRewardOnceItHasGone)
{
    EXPECT_EQ(Banner->BannerText(), "RESTART TURN!");
    // Two lines, of which the first alone is recorded: 3 Gems.
    Inbox->Lines = std::vector<IDoOverRewardInbox::RewardLine> {{3, "Gems"}, {1, "Other"}};
    DomainEvents::Raise(TripleReplayUsedEvent::Instance());
    EXPECT_EQ(Inbox->Updates, 1);
    Banner->HandleSegueComplete();
    EXPECT_TRUE(Finished.empty()) << "still on screen";
    BannerGone();
    ASSERT_EQ(Finished.size(), 1U);
    EXPECT_EQ(Finished[0].Quantity, 3);
    EXPECT_EQ(Finished[0].CommodityKey, "Gems");

    // No do-over entry now: the reward recorded before is announced again; an entry without lines
    // records nothing either.
    Inbox->Lines.reset();
    // The missing entry and the empty list each meet their own half of the check that must pass
    // before the front line is read.
    DomainEvents::Raise(TripleReplayUsedEvent::Instance());
    Inbox->Lines = std::vector<IDoOverRewardInbox::RewardLine> {};
    DomainEvents::Raise(TripleReplayUsedEvent::Instance());
    BannerGone();
    ASSERT_EQ(Finished.size(), 2U);
    EXPECT_EQ(Finished[1].CommodityKey, "Gems");
}

TEST_F(TripleReplayPresentationTest, TheEarlierGameboardShowsTripleReplayAndRecordsNoReward)
{
    Games->Mode = GamesManager::GameboardMode::legacyGameboard;
    EXPECT_EQ(Banner->BannerText(), "TRIPLE REPLAY!");
    Inbox->Lines = std::vector<IDoOverRewardInbox::RewardLine> {{3, "Gems"}};
    DomainEvents::Raise(TripleReplayUsedEvent::Instance());
    // The mode is checked before the inbox is asked, so not even an update is requested and the
    // key stays empty.
    EXPECT_EQ(Inbox->Updates, 0);
    BannerGone();
    EXPECT_TRUE(Finished.empty());
}

TEST_F(TripleReplayPresentationTest, TheFreshStartOverlayHidesItselfAfterEachActivation)
{
    auto& object = World().CreateGameObject("FreshStart");
    auto& overlay = object.AddComponent<FreshStartViewModel>();
    EXPECT_EQ(CommonServiceFactory::GetServiceIfExists<FreshStartViewModel>(), &overlay);
    // The second pass shows that reactivation starts the timing again from 0.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        // 2.4 is still within the display time and 2.4 + 0.15 = 2.55 is past it, so the limit lies
        // between the two.
        AdvanceTime(2.4);
        EXPECT_TRUE(object.ActiveInHierarchy());
        AdvanceTime(0.15);
        EXPECT_FALSE(object.ActiveInHierarchy());
        object.SetActive(true);
        EXPECT_EQ(overlay.waitTimer, 0);
    }
}

} // namespace
} // namespace ruvo::ui
