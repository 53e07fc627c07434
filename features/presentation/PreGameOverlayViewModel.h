#pragma once

// PreGameOverlayViewModel: the full-screen overlay of the pre-game intro. The device player stands on the left and
// the opponent on the right, each on a coloured blade with name and landing spot for the flying avatar; between them,
// by game mode, the rivalry bar, the tournament's title art with its reward tray and title. Its look (blade, tray and
// background gradients and patterns) is the head-to-head setting of the game's mode, with the running tree climb's
// or the tower's override laid over it, read afresh at every refresh. It also holds the intro's timings and the
// origins of the avatar flights.
//
// One instance lives in its scene and registers itself in the service locator under its own type when it starts
// (Registered()); it is hidden until Show and hidden again by Dismiss. Main thread.

#include "core/content/HeadToHeadGameConfig.h"
#include "core/economy/ICommodityReward.h"
#include "core/economy/LineItemAdjustmentDto.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/theming/HeadToHeadConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class GameData;
class GameEventData;
struct RivalryDto;
struct TournamentXDto;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
class Texture2D;
} // namespace ruvo::uikit

namespace ruvo::ui {

class DazuSkin;

// The tints set up with the screen.
struct PreGameOverlayData {
    engine::Color RivalryPVPTrackBackingTint {0, 0.3F, 0.5F, 1};
    engine::Color RivalryHighRollersTrackBackingTint {0, 0.2F, 0, 1};
};

class PreGameOverlayViewModel : public ViewModel {
public:
    using HeadToHeadType = HeadToHeadConfigService::HeadToHeadType;
    using Rewards = std::vector<std::shared_ptr<LineItemAdjustmentDto>>;

    static void Register(engine::TypeRegistry& registry);
    // The overlay of the running scene, or none.
    static PreGameOverlayViewModel* Registered();

    // Values of the screen's layout.
    float _showGameboardDelay = 2.5F;
    float _dismissPreGameOverlayDelay = 2;
    float _avatarAnimationInDelay = 0.7F;
    float _avatarAnimationOutDelay = 3.5F;
    float _avatarAnimationInDuration = 0.5F;
    float _avatarAnimationOutDuration = 0.5F;
    engine::Handle<uikit::RectTransform> _playerAvatarAnimationOrigin;
    engine::Handle<uikit::RectTransform> _opponentAvatarAnimationOrigin;
    std::shared_ptr<PreGameOverlayData> _preGameOverlayData;

    float ShowGameboardDelay() const { return _showGameboardDelay; }
    float DismissPreGameOverlayDelay() const { return _dismissPreGameOverlayDelay; }
    float AvatarAnimationInDelay() const { return _avatarAnimationInDelay; }
    float AvatarAnimationOutDelay() const { return _avatarAnimationOutDelay; }
    float AvatarAnimationInDuration() const { return _avatarAnimationInDuration; }
    float AvatarAnimationOutDuration() const { return _avatarAnimationOutDuration; }
    uikit::RectTransform* PlayerAvatarAnimationOrigin() const { return _playerAvatarAnimationOrigin.Get(); }
    uikit::RectTransform* OpponentAvatarAnimationOrigin() const { return _opponentAvatarAnimationOrigin.Get(); }

    virtual void Show(std::shared_ptr<GameData> gameData, std::shared_ptr<GameEventData> gameEventData,
        std::shared_ptr<RivalryDto> rivalry, std::shared_ptr<TournamentXDto> tournament);
    void BeginDismissAnimation() { RaiseTrigger("Out"); }
    virtual void Dismiss();
    void PlayNewGameAudio();
    void SetPlayerVanityDieTexture(std::shared_ptr<DazuSkin> skin);
    void SetOpponentVanityDieTexture(std::shared_ptr<DazuSkin> skin);

    // The config type of the game's mode: the first mode flag that holds, in a fixed order; PvP when none does.
    HeadToHeadType ConfigType() const;
    const std::shared_ptr<const HeadToHeadGameConfig>& HeadToHeadConfig() const { return _headToHeadConfig; }

    std::string LeftPlayerName() const;
    // Player text: published boxed as UntrustedText so that the bindings escape it.
    std::string RightPlayerName() const;
    engine::Value RightPlayerNameValue() const;
    bool IsOnboardingBotGame() const;
    bool IsPvpGame() const { return _isPvpGame; }
    bool IsLocalGame() const { return _isLocalGame; }
    bool IsDmsGame() const { return _isDmsGame; }
    bool IsTournamentSp() const { return _isTournamentSp; }
    bool IsFeast() const { return _isFeast; }
    bool IsHighRollersGame() const { return _isHighRollersGame; }
    bool IsTreeClimbGame() const { return _isTreeClimbGame; }
    bool IsTournamentXGame() const { return _isTournamentXGame; }
    bool IsVictoryRushGame() const { return _isVictoryRushGame; }
    bool IsZaveVirerGame() const { return _isZaveVirerGame; }
    bool IsFamilyGamesNight() const { return _isFamilyGamesNight; }

    virtual bool ShouldShowRivalry() const;
    int RivalryLevel() const;
    std::string RivalryLevelText() const { return std::to_string(RivalryLevel()); }
    bool ShouldShowRivalRank() const;
    bool ShouldShowPreRivalryPrompt() const;
    std::string PreRivalryPrompt() const;
    engine::Color RivalryTrackBackingTint() const;
    bool ShouldShowTournamentsX() const;

    std::vector<std::shared_ptr<ICommodityReward>> FirstFiveRewards() const;
    const Rewards& TopReward() const { return _rewardsTopData; }
    const Rewards& SecondaryRewards() const { return _rewardsSecondaryData; }
    bool ShouldShowRewardsZaveVirer() const;
    bool ShouldShowRewardsDms() const;
    bool ShouldShowRewardsTournamentX() const;
    bool ShouldShowRewardsTournamentXSP() const;
    bool ShouldShowRewardsTreeClimb() const;
    bool ShouldShowRewardsHighRollers() const;
    bool ShouldShowRewards() const;
    std::string TournamentXSPRewardsTitle() const;
    std::string TournamentXMPRewardsTitle() const;
    std::string TreeClimbRewardsTitle() const;
    std::string HighRollersRewardsTitle() const;
    std::string ZaveVirerRewardsTitle() const;
    // Whether each title shows (its text is not empty).
    bool ShouldShowTournamentXMPRewardsTitle() const { return !TournamentXMPRewardsTitle().empty(); }
    bool ShouldShowZaveVirerRewardsTitle() const { return !ZaveVirerRewardsTitle().empty(); }
    bool ShouldShowFeastIngredientInfo() const { return _isFeast; }

    HeadToHeadColorMap PlayerBladeColorGradient() const;
    HeadToHeadColorMap OpponentBladeColorGradient() const;
    HeadToHeadColorMap PlayerBladeImageColorGradient() const;
    HeadToHeadColorMap OpponentBladeImageColorGradient() const;
    HeadToHeadColorMap BackgroundColorGradient() const;
    HeadToHeadColorMap BackgroundImageColorGradient() const;
    HeadToHeadColorMap TrayBGColor() const;

    const std::shared_ptr<uikit::Sprite>& PlayerBladePatternSprite() const { return _playerBladePatternSprite; }
    const std::shared_ptr<uikit::Sprite>& OpponentBladePatternSprite() const { return _opponentBladePatternSprite; }
    const std::shared_ptr<uikit::Sprite>& BackgroundSprite() const { return _backgroundSprite; }
    const std::shared_ptr<uikit::Sprite>& TournamentTitleImage() const { return _tournamentTitleImage; }
    const std::shared_ptr<uikit::Sprite>& TreeClimbTitleImage() const { return _treeClimbTitleImage; }
    std::shared_ptr<uikit::Texture2D> PlayerDieTexture() const;
    std::shared_ptr<uikit::Texture2D> OpponentPrizeDieTexture() const;

    const std::shared_ptr<GameData>& ShownGameData() const { return _gameData; }

protected:
    template<HeadToHeadColorMap (PreGameOverlayViewModel::*Getter)() const> engine::Value MapValue() const
    {
        return engine::Value::Boxed((this->*Getter)());
    }
    template<std::shared_ptr<uikit::Sprite> PreGameOverlayViewModel::*Field> engine::Value SpriteValue() const
    {
        // None reads as a null value, which the image bindings hide.
        return this->*Field ? engine::Value::Boxed(this->*Field) : engine::Value {};
    }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetModeFlags();
    void RefreshHeadToHeadAssets();
    void FetchConfigImages();
    void LoadSprite(const std::string& url, std::shared_ptr<uikit::Sprite> PreGameOverlayViewModel::*into,
        const char* propertyName);
    void ShowVanityItems();
    void InitTournamentX();
    void AnnounceAll();

    std::shared_ptr<GameData> _gameData;
    std::shared_ptr<GameEventData> _gameEventData;
    std::shared_ptr<RivalryDto> _rivalryDto;
    std::shared_ptr<TournamentXDto> _tournamentXDto;
    Rewards _rewardsTopData;
    Rewards _rewardsSecondaryData;
    std::shared_ptr<const HeadToHeadGameConfig> _headToHeadConfig;
    std::shared_ptr<DazuSkin> _playerVanityDieSkin;
    std::shared_ptr<DazuSkin> _opponentVanityDieSkin;
    std::shared_ptr<uikit::Sprite> _playerBladePatternSprite;
    std::shared_ptr<uikit::Sprite> _opponentBladePatternSprite;
    std::shared_ptr<uikit::Sprite> _backgroundSprite;
    std::shared_ptr<uikit::Sprite> _tournamentTitleImage;
    std::shared_ptr<uikit::Sprite> _treeClimbTitleImage;
    bool _isPvpGame = false;
    bool _isLocalGame = false;
    bool _isDmsGame = false;
    bool _isTournamentSp = false;
    bool _isFeast = false;
    bool _isHighRollersGame = false;
    bool _isTreeClimbGame = false;
    bool _isTournamentXGame = false;
    bool _isVictoryRushGame = false;
    bool _isZaveVirerGame = false;
    bool _isFamilyGamesNight = false;
    bool _registered = false;
    // Bumped at every refresh: an image that arrives for an earlier look is dropped.
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
};

} // namespace ruvo::ui
