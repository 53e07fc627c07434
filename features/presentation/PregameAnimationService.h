#pragma once

// PregameAnimationService: opens a gameboard, with the head-to-head intro when the game qualifies. The overlay
// (PreGameOverlayViewModel) presents both players; copies of their avatars fly in from the overlay's origins, hold,
// then fly onto the avatar spots of the board's scores panel while the board opens under the overlay and the overlay
// animates out. It decides which games get the intro and tells the gameboard services whether an opening is in
// progress (IsTransitioning, their one guard against two openings at once).
//
// One process-wide instance, bound by the host as the gameboard services' IPregameAnimationService. It owns no scene
// object: it borrows the registered overlay, the header's avatar widget and the root canvas. Main thread; a run is
// a routine on the application's routine host. One run at a time. Every wait of a run is bounded, and however a run
// ends (finished, timed out, stopped) IsTransitioning is cleared, so one stalled opening never blocks the next.

#include "game/gameboard/GameboardServiceCollaborators.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <vector>

namespace ruvo {
struct TournamentXDto;
}

namespace ruvo::ui {

class AvatarViewModelVeo;
class PreGameAvatarAnimation;
class PreGameOverlayViewModel;
class ViewModel;

class PregameAnimationService : public IPregameAnimationService {
public:
    // How long a run waits for the board's entrance to complete before it ends anyway.
    static inline double CompletionWaitSeconds = 10;

    PregameAnimationService();
    ~PregameAnimationService() override;

    bool IsTransitioning() const override { return _isTransitioning; }
    // Raises PregameAnimationTransitionChangeEvent with the value.
    void SetIsTransitioning(bool transitioning) override;
    bool IsGameboardServiceVisible() const { return _isGameboardServiceVisible; }
    bool IsPreGameOverlayVisible() const { return _isPreGameOverlayVisible; }
    bool DidShowPregameAnim() const { return _didShowPregameAnim; }

    bool ShouldShowPregameAnim(const ruvo::GameData& gameData, bool isOnboardingBotGame) const override;
    void RunTransitionAnimation(PregameTransition transition) override;

    // The overlay's timings (0 without an overlay); the splash's hide delay (0 without a splash manager).
    virtual float WaitHideLoadingDelay() const;
    virtual float ShowGameboardDelay() const;
    virtual float DismissPreGameDelay() const;
    virtual float AvatarAnimationInDelay() const;
    virtual float AvatarAnimationOutDelay() const;
    virtual float AvatarAnimationInDuration() const;
    virtual float AvatarAnimationOutDuration() const;

    virtual void AddPlayerAvatarAnimationInStep(PreGameAvatarAnimation* animation, uikit::RectTransform* target);
    virtual void AddOpponentAvatarAnimationInStep(PreGameAvatarAnimation* animation, uikit::RectTransform* target);
    virtual void AddAvatarAnimationOutStep(PreGameAvatarAnimation* animation, uikit::RectTransform* target);
    virtual void Init();

    // For the bot game the show action gets (did-show, false) and no flag changes; otherwise the board counts as
    // shown by the service and the overlay as no longer about to show.
    void OpenGameboard(bool isOnboardingBotGame, const std::function<void(bool, bool)>& showGameboardAction,
        bool didShowPregameAnim, bool skipGameboardSnapshot);

    // The flights of the current run (none when not prepared).
    PreGameAvatarAnimation* DeviceAvatarAnimation() const;
    PreGameAvatarAnimation* OpponentAvatarAnimation() const;

private:
    engine::Routine Run(PregameTransition transition);
    engine::Routine ShowPregameAnimation(const PregameTransition& transition, ViewModel* gameboardVm);
    void ValidateData(const PregameTransition& transition, const ViewModel* gameboardVm) const;
    void PrepareDevicePlayerAvatarAnimation();
    void PrepareOpponentAvatarAnimation(const PregameTransition& transition);
    void CustomizeAvatarPerEvent(const PregameTransition& transition);
    void AddAvatarAnimationOutSteps(ViewModel& gameboardVm);
    uikit::RectTransform* TargetChild(std::size_t index) const;
    engine::GameObject* RootCanvasObject() const;
    void EndRun();

    bool _isTransitioning = false;
    bool _isGameboardServiceVisible = false;
    bool _isPreGameOverlayVisible = false;
    bool _skipGameboardSnapshot = false;
    bool _didShowPregameAnim = false;
    bool _isOnboardingBotGame = false;
    bool _running = false;
    engine::Handle<engine::Component> _preGameOverlayView;
    std::vector<engine::Handle<engine::GameObject>> _tempClones;
    std::shared_ptr<TournamentXDto> _tournamentXDto;
    engine::Handle<engine::GameObject> _avatarTargetContainer;
    engine::Handle<engine::Component> _deviceAvatarVm;
    engine::Handle<engine::GameObject> _opponentAvatar;
    engine::Handle<engine::Component> _deviceAvatarAnimation;
    engine::Handle<engine::Component> _opponentAvatarAnimation;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
