/*
 * Records a reward after a do-over and announces it later. TripleReplayUsedEvent asks the inbox
 * for an update; its completion stores the first reward line, and HandleSegueComplete raises
 * TripleReplayFinishedEvent if the banner's object is inactive by then. The two can come in either
 * order, and whatever is recorded at that moment is what gets announced.
 */
#include "features/gameboard/TripleReplayViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/TripleReplayEvents.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

namespace {

// A missing games manager counts as the earlier gameboard, which means the other banner text and
// no inbox update.
bool OnCurrentGameboard()
{
    const auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    return games && games->CurrentGameBoardMode() == GamesManager::GameboardMode::newGameboard;
}

} // namespace

void TripleReplayViewModel::Awake()
{
    auto handler = DomainEvents::RegisterDomainEventHandler<TripleReplayUsedEvent>(
        std::function<void(const TripleReplayUsedEvent&)>(
            [this](const TripleReplayUsedEvent&) { OnTripleReplayUsed(); }));
    _unregister = [handler] { DomainEvents::UnregisterDomainEventHandler<TripleReplayUsedEvent>(*handler); };
}

void TripleReplayViewModel::OnDestroy()
{
    *_alive = false;
    if (auto unregister = std::exchange(_unregister, nullptr))
        unregister();
}

void TripleReplayViewModel::OnTripleReplayUsed()
{
    auto* inbox = CommonServiceFactory::GetServiceIfExists<IDoOverRewardInbox>();
    if (!OnCurrentGameboard() || !inbox)
        return;
    // The completion may run after this object is gone; the weak token expires with it and is
    // tested before a member is touched.
    inbox->UpdateRewards([this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired())
            return;
        const auto* current = CommonServiceFactory::GetServiceIfExists<IDoOverRewardInbox>();
        const auto lines = current ? current->FirstUnclaimedDoOverRewards() : std::nullopt;
        if (!lines || lines->empty()) {
            LogManager::Instance().GetLogger("TripleReplayViewModel")->Info("No triple replay reward available");
            return;
        }
        // Lines of 3 Gems and 1 Other record 3 Gems alone; the early return above leaves the
        // earlier reward in place.
        _rewardAmount = lines->front().Quantity;
        _rewardCommodityKey = lines->front().CommodityKey;
    });
}

std::string TripleReplayViewModel::BannerText() const
{
    if (OnCurrentGameboard()) {
        return LocalizationManager::GetString(
            "RestartTurnBanner", "RESTART TURN!", "Text on the banner during the Restart Turn animation")
            .value_or("RESTART TURN!");
    }
    return LocalizationManager::GetString(
        "TripleReplayBannerText", "TRIPLE REPLAY!", "Text on the banner during the Restart Turn animation")
        .value_or("TRIPLE REPLAY!");
}

void TripleReplayViewModel::HandleSegueComplete()
{
    // An active object means the banner is still on screen; an empty key means there is nothing to
    // announce.
    if (GetGameObject().ActiveInHierarchy() || _rewardCommodityKey.empty())
        return;
    DomainEvents::Raise(TripleReplayFinishedEvent {_rewardAmount, _rewardCommodityKey});
}

} // namespace ruvo::ui
