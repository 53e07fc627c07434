/*
 * Turns the mediation's event stream into one completion call per shown ad, and answers whether an
 * ad can be shown. The constructor subscribes to the events; a show call stores its completion and
 * then asks the mediation to show; the later Dismissed or ShowFailed event takes the stored
 * completion out and runs it. Rewarded videos keep their state in _showing, interstitials in
 * _interstitialShown, so the two kinds never complete each other.
 */
#include "services/ads/AdsManager.h"

#include "platform/engine/Console.h"
#include "services/ads/AdPlacement.h"
#include "services/core/DomainEvents.h"

#include <utility>

namespace ruvo::ads {

AdsManager::AdsManager(std::shared_ptr<sdk::IAdsManager> mediation)
    : _mediation(std::move(mediation))
{
    // Without a mediation the manager still works: nothing is available, loads and reports do
    // nothing, and show calls complete at once.
    if (!_mediation)
        return;
    // A failed load is announced just like a successful one, because either can change what a
    // screen may offer.
    for (const auto event : {sdk::AdEvent::Loaded, sdk::AdEvent::LoadFailed}) {
        _subscriptions.push_back(
            _mediation->Subscribe(event, [](sdk::AdType type, const Placement&, sdk::AdFailureReason) {
                if (type == sdk::AdType::REWARDED)
                    DomainEvents::Raise(AdsAvailabilityChangedEvent {});
            }));
    }
    // The reward is only noted here and handed over by Finish, so it counts when it arrives before
    // the dismissal. With no video showing it is dropped.
    _subscriptions.push_back(
        _mediation->Subscribe(sdk::AdEvent::Rewarded, [this](sdk::AdType type, const Placement&, sdk::AdFailureReason) {
            if (type == sdk::AdType::REWARDED && _showing)
                _showing->Rewarded = true;
        }));
    for (const auto event : {sdk::AdEvent::Dismissed, sdk::AdEvent::ShowFailed}) {
        _subscriptions.push_back(
            _mediation->Subscribe(event, [this](sdk::AdType type, const Placement&, sdk::AdFailureReason) {
                // For an interstitial, the exchange empties the member before the callback runs. A
                // second closing event then finds nothing to call, and a callback that shows
                // another interstitial can store its own completion without losing it.
                if (type == sdk::AdType::REWARDED)
                    Finish();
                else if (type == sdk::AdType::INTERSTITIAL && _interstitialShown)
                    std::exchange(_interstitialShown, nullptr)();
            }));
    }
}

// Several callbacks capture this, and the mediation is shared and may outlive the manager, so each
// token has to be given back here.
AdsManager::~AdsManager()
{
    if (_mediation)
        for (const auto token : _subscriptions)
            _mediation->Unsubscribe(token);
}

bool AdsManager::IsIncentivizedAdAvailable(IncentivizedVideoContext, std::string& skipReason) const
{
    if (_mediation && !_showing && _mediation->IsAdLoaded(sdk::AdType::REWARDED)) {
        skipReason.clear();
        return true;
    }
    // The same reason is given when there is no mediation and when another video is already
    // showing.
    skipReason = AdPlacementSkipReasons::NoIncentivizedVideoLoaded;
    return false;
}

void AdsManager::LoadIncentivized(const Placement& placement)
{
    if (!_mediation || _incentivizedLoadStarted)
        return;
    // Never reset, not even after LoadFailed, so later calls and their placements are ignored.
    _incentivizedLoadStarted = true;
    _mediation->LoadAd(sdk::AdType::REWARDED, placement);
}

void AdsManager::LoadInterstitial(const Placement& placement)
{
    if (_mediation)
        _mediation->LoadAd(sdk::AdType::INTERSTITIAL, placement);
}

void AdsManager::ReachedShowIncentivizedAdOpportunity(const Placement& placement)
{
    if (_mediation)
        _mediation->ReachedShowIncentivizedOpportunity(placement);
}

void AdsManager::SkipShowIncentivizedAdOpportunity(const Placement& placement, const std::string& reason)
{
    if (_mediation)
        _mediation->SkipShowIncentivizedOpportunity(placement, reason);
}

void AdsManager::ExpiredShowIncentivizedAdOpportunity(const Placement& placement)
{
    if (_mediation)
        _mediation->ExpiredShowIncentivizedOpportunity(placement);
}

void AdsManager::ShowIncentivizedAd(
    IncentivizedVideoContext context, const Placement& placement, std::function<void(bool rewarded)> onComplete)
{
    std::string reason;
    if (!IsIncentivizedAdAvailable(context, reason)) {
        if (onComplete)
            onComplete(false);
        return;
    }
    // Stored before ShowAd so that an event raised from inside that call already finds it. The
    // availability check above has also made sure that _mediation is not null.
    _showing = std::make_unique<Showing>(Showing {std::move(onComplete), false});
    _mediation->ShowAd(sdk::AdType::REWARDED, placement);
}

// Wagering during VictoryRush gives VictoryRush, since the event switch returns first. An event
// without a case there falls through to the game type.
InterstitialAdContext AdsManager::GetInterstitialAdContextFromGameType(GameType gameType, GameEventType eventType)
{
    switch (eventType) {
    case GameEventType::TournamentsX:
        return InterstitialAdContext::TournamentX;
    case GameEventType::FamilyFeast:
        return InterstitialAdContext::Feast;
    case GameEventType::VictoryRush:
        return InterstitialAdContext::VictoryRush;
    case GameEventType::ZaveVirerLobby:
    case GameEventType::ZaveVirerPtr:
        return InterstitialAdContext::ZaveVirer;
    case GameEventType::FamilyGames:
        return InterstitialAdContext::GameNight;
    default:
        break;
    }
    switch (gameType) {
    case GameType::Tournament:
        return InterstitialAdContext::Tournament;
    case GameType::FastPlay:
        return InterstitialAdContext::FastPlay;
    case GameType::DMS:
        return InterstitialAdContext::Dms;
    case GameType::PvPRanked:
        return InterstitialAdContext::RankedPlay;
    case GameType::PvPWagering:
        return InterstitialAdContext::Wagering;
    case GameType::TreeClimb:
        return InterstitialAdContext::TreeClimb;
    default:
        return InterstitialAdContext::Pvp;
    }
}

bool AdsManager::ShouldShowInterstitialAd(
    InterstitialAdContext /*context*/, int /*zeroIndexedTurnNumber*/, std::string& skipReason) const
{
    if (_mediation && _mediation->IsAdLoaded(sdk::AdType::INTERSTITIAL)) {
        skipReason.clear();
        return true;
    }
    skipReason = AdPlacementSkipReasons::NoInterstitialLoaded;
    return false;
}

bool AdsManager::ShouldShowInterstitialAd(InterstitialAdContext context, int zeroIndexedTurnNumber) const
{
    std::string reason;
    // Goes through the virtual overload, so a subclass that overrides it decides here too.
    return ShouldShowInterstitialAd(context, zeroIndexedTurnNumber, reason);
}

void AdsManager::ShowInterstitial(const Placement& placement, std::function<void()> onComplete)
{
    if (!_mediation) {
        if (onComplete)
            onComplete();
        return;
    }
    // Set before ShowAd for the same reason as _showing. Whether an interstitial is loaded is not
    // checked here; callers ask ShouldShowInterstitialAd first.
    _interstitialShown = std::move(onComplete);
    _mediation->ShowAd(sdk::AdType::INTERSTITIAL, placement);
}

void AdsManager::SkipShowInterstitial(const Placement& placement, const std::string& reason)
{
    engine::Console::Log("Interstitial skipped at " + placement.Primary + ": " + reason);
}

void AdsManager::Finish()
{
    // Emptying _showing first makes a repeated closing event return early and lets the completion
    // start the next video. The event is raised last, when listeners that ask again are no longer
    // refused because of this video.
    auto showing = std::move(_showing);
    if (!showing)
        return;
    if (showing->OnComplete)
        showing->OnComplete(showing->Rewarded);
    DomainEvents::Raise(AdsAvailabilityChangedEvent {});
}

} // namespace ruvo::ads
