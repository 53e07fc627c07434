#pragma once

// The gameboard screen's header: both players' names and totals, the flags by which the header's sub-trees show for
// each kind of game (solo, DMS, tree climb, tournaments, feast, survivor, objective), the survivor round timer and the
// avatars' visibility. It adds up nothing: the totals are the players' own; the visible count-ups are the counting
// texts the scene wires to it. When a board opens with the opponent's last turn to be replayed, the opponent total
// is held at its value before that turn until the opponent's dice reach the sheet, then counts up. Player names are
// the server's text and shown as plain text. Main thread.

#include "core/wire/DateTime.h"
#include "features/gameboard/CommonGameboardViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <string>

namespace ruvo {
class ClientPlayerData;
} // namespace ruvo

namespace ruvo::ui {

class GameboardScoresViewModel : public CommonGameboardViewModel {
public:
    ~GameboardScoresViewModel() override;
    static void Register(engine::TypeRegistry& registry);

    // Scene settings.
    engine::Handle<engine::GameObject> _playerAvatar;
    engine::Handle<engine::GameObject> _opponentAvatar;
    engine::Handle<engine::GameObject> _soloGameOpponentAvatar;
    engine::Handle<engine::GameObject> _dmsAvatar;
    bool _isTutorial = false;
    engine::Handle<TweeningIntOverRichText> _playerScoreTweener;
    engine::Handle<TweeningIntOverRichText> _opponentScoreTweener;
    engine::Color _survivorTimerFullColor {0.36f, 0.85f, 0.10f, 1};
    engine::Color _survivorTimerMidColor {0.98f, 0.76f, 0.20f, 1};
    engine::Color _survivorTimerLowColor {0.86f, 0.22f, 0.20f, 1};
    float _survivorTimerMidRatio = 0.6F;
    float _survivorTimerLowRatio = 0.2F;
    engine::Color _avatarsEnabledColor {1, 1, 1, 1};
    engine::Color _avatarsDisabledColorVeo {0.5f, 0.5f, 0.5f, 1};
    engine::Color _avatarsDisabledColorPem {0.45f, 0.45f, 0.55f, 1};

    // --- Bound properties ---
    int PlayerScore() const;
    int OpponentScore() const;
    engine::Color PlayerScoreColor() const { return {1, 1, 1, 1}; }
    engine::Color OpponentScoreColor() const { return {1, 1, 1, 1}; }
    std::string DevicePlayerName() const;
    std::string OpponentName() const;
    std::shared_ptr<ClientPlayerData> PlayerData() const;
    std::shared_ptr<ClientPlayerData> OpponentData() const;
    engine::GameObject* PlayerAvatar() const { return _playerAvatar.Get(); }
    engine::GameObject* OpponentAvatar() const { return _opponentAvatar.Get(); }
    engine::GameObject* SoloGameOpponentAvatar() const { return _soloGameOpponentAvatar.Get(); }
    engine::GameObject* DMSAvatar() const { return _dmsAvatar.Get(); }
    bool ShowAvatars() const { return _showAvatars; }
    void SetShowAvatars(bool show);
    engine::Color AvatarMaskColor() const { return _avatarMaskColor; }
    void SetAvatarMaskColor(engine::Color color);
    bool IsSoloGameMode() const;
    bool IsPVP() const;
    bool IsDMS() const;
    bool IsZaveVirer() const;
    bool IsFeast() const;
    bool IsTreeClimbGame() const;
    bool IsTournamentX() const;
    bool IsJackpotRound() const;
    bool IsObjectiveGame() const;
    bool ShouldShowTurnIndicator() const;
    bool ShouldShowSoloStandardAvatar() const;
    bool ShowStaticAvatarFrame() const;
    bool ShowTreeClimbRealOpponentAvatar() const;
    std::string OpponentScoreTextForTreeClimb() const;
    bool ShowOpponentScoreTextForTreeClimb() const { return IsTreeClimbGame(); }
    std::shared_ptr<uikit::Sprite> SoloGameOpponentImage() const;
    bool IsGameWon() const;
    bool IsGameLost() const;
    bool IsGameInProgress() const;
    float SurvivorRoundTimeLeftNormalized() const { return _survivorRoundTimeLeftNormalized; }
    std::string SurvivorRoundTimeLeftText() const { return _survivorRoundTimeLeftText; }
    engine::Color SurvivorTimerColor() const { return _survivorTimerColor; }
    bool DisplayProgressBarParticles() const { return _displayProgressBarParticles; }
    bool WillCountUpOpponentScore() const { return _willCountUpOpponentScore; }

    // --- Operations the scene binds ---
    virtual void OpenPlayerStats();
    virtual void OpenRivalStats();
    void ShowHeaderAvatars();
    void HideHeaderAvatars();

    // --- CommonGameboardViewModel ---
    void OnLoaded() override;
    void RefreshAllProperties() override;
    void RefreshTurnProperties() override;
    void OnWillTransitionIn() override;
    void OnWillTransitionOut() override;

    void HandleSetOpponentScore();
    void FinishOpponentCountUp();
    // One step of the survivor timer; false once the round is over.
    bool UpdateSurvivorTimer();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HandleGameboardRefreshEvent(GameDataUpdateContext context);
    void HandleResetPlayersScores();
    void ShowProfileForPlayer(const std::shared_ptr<ClientPlayerData>& player);
    engine::Routine ProgressBarUpdate();
    void RaiseMany(std::initializer_list<const char*> names);
    void SetSurvivorTimeLeft(float normalized, std::string text, engine::Color color);
    void SetDisplayProgressBarParticles(bool display);
    void StopTimer();

    bool _willCountUpOpponentScore = false;
    // A board opened while the panel was inactive (its screen is loaded in the background and enabled only once
    // shown): the opening's totals are shown when it is enabled.
    bool _missedOpeningRefresh = false;
    DateTime _survivorRoundStartDate;
    DateTime _survivorRoundEndDate;
    int _survivorRoundNumber = 0;
    float _survivorRoundTimeLeftNormalized = 0;
    std::string _survivorRoundTimeLeftText;
    engine::Color _survivorTimerColor {};
    bool _displayProgressBarParticles = false;
    bool _showAvatars = false;
    engine::Color _avatarMaskColor {1, 1, 1, 1};
    engine::Coroutine _progressBarCoroutine;
    GameboardEventRegistrations _loadedHandlers;
    GameboardEventRegistrations _startHandlers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo::ui
