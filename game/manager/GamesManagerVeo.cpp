#include "game/manager/GamesManagerVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "game/manager/GameOverEvents.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/GameDataUpdateEvent.h"
#include "game/model/PvpGameData.h"
#include "platform/engine/World.h"
#include "services/core/DomainEvents.h"
#include "services/features/FeatureService.h"
#include "services/settings/ConfigManagerV2.h"

#include <utility>

namespace ruvo {
namespace {

bool FeatureIsOn(const std::string& feature)
{
    if (GamesManagerVeo::HasFeature) {
        return GamesManagerVeo::HasFeature(feature);
    }
    const auto* features = CommonServiceFactory::GetServiceIfExists<FeatureService>();
    return features && features->HasFeature(feature);
}

bool OpensHeadToHeadResult(GameMode mode)
{
    return mode == GameMode::PvP || mode == GameMode::BossChallenge || mode == GameMode::MasterShowdown
        || mode == GameMode::TreeClimb;
}

} // namespace

void GamesManagerVeo::Awake()
{
    GamesManager::Awake();
    CommonServiceFactory::Register<GamesManagerVeo>(std::shared_ptr<GamesManagerVeo>(this, [](GamesManagerVeo*) {}));
    auto handler = DomainEvents::RegisterDomainEventHandler<GameOverEvent>(
        [this](const GameOverEvent& event) { HandleGameOver(event); });
    // Registered once for the manager's life (the process); it goes only with the manager.
    _unregisterGameOver = [handler] { DomainEvents::UnregisterDomainEventHandler<GameOverEvent>(*handler); };
}

void GamesManagerVeo::OnDestroy()
{
    if (_unregisterGameOver) {
        std::exchange(_unregisterGameOver, nullptr)();
    }
    if (CommonServiceFactory::GetServiceIfExists<GamesManagerVeo>() == this) {
        CommonServiceFactory::Unregister<GamesManagerVeo>();
    }
    GamesManager::OnDestroy();
}

engine::Routine GamesManagerVeo::StartRoutine()
{
    _onboardingManager = CommonServiceFactory::GetSeam<IOnboardingPushGate>();
    co_await GamesManager::StartRoutine();
}

IOnboardingPushGate* GamesManagerVeo::OnboardingManager()
{
    // Looked up at start; a manager registered later is found at its first use.
    if (!_onboardingManager) {
        _onboardingManager = CommonServiceFactory::GetSeam<IOnboardingPushGate>();
    }
    return _onboardingManager;
}

void GamesManagerVeo::UpdateGameFromPush(const std::shared_ptr<GameDto>& game)
{
    // Without an onboarding manager there is no onboarding to hold the board back.
    if (auto* onboarding = OnboardingManager(); onboarding && !onboarding->AllowPushToUpdateGameboard()) {
        return;
    }
    GamesManager::UpdateGameFromPush(game);
}

std::shared_ptr<const EndGameRewardV2Config> GamesManagerVeo::EndGameRewardRecord() const
{
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    if (!settings) {
        return nullptr;
    }
    return settings->GetObjectGameConfig<EndGameRewardV2Config>(EndGameRewardRecordSetting, nullptr);
}

void GamesManagerVeo::HandleGameOver(const GameOverEvent& event)
{
    if (!event.GameDto || !OpensHeadToHeadResult(event.GameDto->GameMode)) {
        return;
    }
    // The screen keeps its own copy of the event: the raiser's goes when Raise returns.
    auto copy = std::make_shared<GameOverEvent>(event);
    auto show = [copy, hasDisplay = GetWorld().GetApplication().HasDisplay()] {
        // Without a display no result screen is missed, so the look-up stays quiet.
        auto* screens = hasDisplay ? CommonServiceFactory::GetSeam<IGamesManagerScreens>()
                                   : CommonServiceFactory::GetServiceIfExists<IGamesManagerScreens>();
        if (!screens) {
            // A host without a display has no result screen to miss.
            auto log = LogManager::Instance().GetLogger("GamesManager");
            if (hasDisplay)
                log->Warn("No screens to show the game result on");
            else
                log->Info("No display: the game result is not shown");
            return;
        }
        const char* viewModel
            = FeatureIsOn(EndOfGameAnimationsV2Feature) ? ResultScreenV2ViewModel : ResultScreenViewModel;
        screens->LoadGameOverScreen(viewModel, [copy](IGameOverScreen& screen) { screen.ProcessGameOverEvent(*copy); });
    };
    // After the board's pending animations; the action completes at once.
    if (auto* sequencer = CommonServiceFactory::GetSeam<IGameboardActionSequencer>()) {
        sequencer->QueueAction(ShowEndOfGameOverlayActionName, std::move(show));
    } else {
        show();
    }
}

} // namespace ruvo
