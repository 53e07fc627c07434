/*
 * Drives the screen shown before a game starts: it turns the game, event, rivalry and tournament
 * data into mode flags, names, colours, sprites and reward titles that the scene's bindings read
 * by property name. Start registers the object as a service and hides it, Show stores new data and
 * reveals it, and Dismiss hides it and hands the theme back to the board. The mode flags choose
 * the head-to-head configuration, so they are set before any refresh of the assets. Sprites may
 * arrive later through callbacks; a shared generation counter, raised by each refresh and on
 * destruction, lets a callback tell that its request is out of date.
 */
#include "features/presentation/PreGameOverlayViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/competitive/LeaguesAndTournaments.h"
#include "core/social/RivalryDto.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/DazuSkin.h"
#include "features/rewards/RewardModelExtensions.h"
#include "features/vanity/VanityItemManager.h"
#include "game/boards/PuzzleBoard.h"
#include "game/gameboard/GameEventData.h"
#include "game/gameboard/GameboardServiceCollaborators.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/ClientPlayerData.h"
#include "game/model/GameData.h"
#include "game/model/ReusableGameModesGameData.h"
#include "platform/ui/RichText.h"
#include "services/core/DomainEvents.h"
#include "ui/bindings/BindingValues.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/SplashSeams.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/ThemeEvents.h"

#include <algorithm>

namespace ruvo::ui {

namespace {

using Helpers = HeadToHeadConfigHelperFunctions;

// Opaque white is the neutral tint: a white panel multiplied by it keeps its look.
constexpr engine::Color kWhite {1, 1, 1, 1};
// Alpha is zero, so this is full transparency and not black.
constexpr engine::Color kClear {0, 0, 0, 0};

// Gives null when there is no gameboard service, and also when its view model is null or not a
// ViewModel, because the dynamic_cast then yields null. Show and Dismiss pass the result on in
// their events unchecked, so those events can carry a null target.
ViewModel* CurrentGameboardViewModel()
{
    const auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? dynamic_cast<ViewModel*>(service->GameboardViewModel()) : nullptr;
}

// The English text is both the default handed to the localization manager and the answer when it
// returns nothing, so a missing key still shows readable words.
std::string Localized(const char* key, const char* english, const char* comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

template<class... Args>
std::string Formatted(const char* key, const char* english, const char* comment, const Args&... args)
{
    return LocalizationManager::GetFormattedString(key, english, comment, args...).value_or(english);
}

engine::Value Boxed(const HeadToHeadColorMap& map)
{
    return engine::Value::Boxed(map);
}

} // namespace

// The property strings are the contract with the scene: a binding finds its value by the exact
// name, so renaming one here means renaming it in BuildPreGameOverlay and in the
// RaisePropertyChanged calls too. Two names may share a getter, as RivalRank and RivalryLevelText
// do. Colour maps and sprites go through the MapValue and SpriteValue templates, which adapt a
// getter or a field to a property.
void PreGameOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = PreGameOverlayViewModel;
    registry.Define<VM, ViewModel>("PreGameOverlayViewModel")
        .Creatable()
        .Setting("_showGameboardDelay", &VM::_showGameboardDelay)
        .Setting("_dismissPreGameOverlayDelay", &VM::_dismissPreGameOverlayDelay)
        .Setting("_avatarAnimationInDelay", &VM::_avatarAnimationInDelay)
        .Setting("_avatarAnimationOutDelay", &VM::_avatarAnimationOutDelay)
        .Setting("_avatarAnimationInDuration", &VM::_avatarAnimationInDuration)
        .Setting("_avatarAnimationOutDuration", &VM::_avatarAnimationOutDuration)
        .Property("ShowGameboardDelay", &VM::ShowGameboardDelay)
        .Property("DismissPreGameOverlayDelay", &VM::DismissPreGameOverlayDelay)
        .Property("AvatarAnimationInDelay", &VM::AvatarAnimationInDelay)
        .Property("AvatarAnimationOutDelay", &VM::AvatarAnimationOutDelay)
        .Property("AvatarAnimationInDuration", &VM::AvatarAnimationInDuration)
        .Property("AvatarAnimationOutDuration", &VM::AvatarAnimationOutDuration)
        .Property("LeftPlayerName", &VM::LeftPlayerName)
        .Property("RightPlayerName", &VM::RightPlayerNameValue)
        .Property("IsOnboardingBotGame", &VM::IsOnboardingBotGame)
        .Property("IsPvpGame", &VM::IsPvpGame)
        .Property("IsLocalGame", &VM::IsLocalGame)
        .Property("IsDmsGame", &VM::IsDmsGame)
        .Property("IsTournamentSp", &VM::IsTournamentSp)
        .Property("IsFeast", &VM::IsFeast)
        .Property("IsHighRollersGame", &VM::IsHighRollersGame)
        .Property("IsTreeClimbGame", &VM::IsTreeClimbGame)
        .Property("IsTournamentXGame", &VM::IsTournamentXGame)
        .Property("IsVictoryRushGame", &VM::IsVictoryRushGame)
        .Property("IsZaveVirerGame", &VM::IsZaveVirerGame)
        .Property("IsFamilyGamesNight", &VM::IsFamilyGamesNight)
        .Property("ShouldShowRivalry", &VM::ShouldShowRivalry)
        .Property("RivalryLevel", &VM::RivalryLevel)
        .Property("RivalryLevelText", &VM::RivalryLevelText)
        .Property("RivalRank", &VM::RivalryLevelText)
        .Property("ShouldShowRivalRank", &VM::ShouldShowRivalRank)
        .Property("ShouldShowPreRivalryPrompt", &VM::ShouldShowPreRivalryPrompt)
        .Property("PreRivalryPrompt", &VM::PreRivalryPrompt)
        .Property("RivalryTrackBackingTint", &VM::RivalryTrackBackingTint)
        .Property("ShouldShowTournamentsX", &VM::ShouldShowTournamentsX)
        .Property("ShouldShowRewardsZaveVirer", &VM::ShouldShowRewardsZaveVirer)
        .Property("ShouldShowRewardsDms", &VM::ShouldShowRewardsDms)
        .Property("ShouldShowRewardsTournamentX", &VM::ShouldShowRewardsTournamentX)
        .Property("ShouldShowRewardsTournamentXSP", &VM::ShouldShowRewardsTournamentXSP)
        .Property("ShouldShowRewardsTreeClimb", &VM::ShouldShowRewardsTreeClimb)
        .Property("ShouldShowRewardsHighRollers", &VM::ShouldShowRewardsHighRollers)
        .Property("ShouldShowRewards", &VM::ShouldShowRewards)
        .Property("TournamentXSPRewardsTitle", &VM::TournamentXSPRewardsTitle)
        .Property("TournamentXMPRewardsTitle", &VM::TournamentXMPRewardsTitle)
        .Property("TreeClimbRewardsTitle", &VM::TreeClimbRewardsTitle)
        .Property("HighRollersRewardsTitle", &VM::HighRollersRewardsTitle)
        .Property("ZaveVirerRewardsTitle", &VM::ZaveVirerRewardsTitle)
        .Property("ShouldShowFeastIngredientInfo", &VM::ShouldShowFeastIngredientInfo)
        .Property("ShouldShowTournamentXMPRewardsTitle", &VM::ShouldShowTournamentXMPRewardsTitle)
        .Property("ShouldShowZaveVirerRewardsTitle", &VM::ShouldShowZaveVirerRewardsTitle)
        .Property("PlayerBladeColorGradient", &VM::MapValue<&VM::PlayerBladeColorGradient>)
        .Property("OpponentBladeColorGradient", &VM::MapValue<&VM::OpponentBladeColorGradient>)
        .Property("PlayerBladeImageColorGradient", &VM::MapValue<&VM::PlayerBladeImageColorGradient>)
        .Property("OpponentBladeImageColorGradient", &VM::MapValue<&VM::OpponentBladeImageColorGradient>)
        .Property("BackgroundColorGradient", &VM::MapValue<&VM::BackgroundColorGradient>)
        .Property("BackgroundImageColorGradient", &VM::MapValue<&VM::BackgroundImageColorGradient>)
        .Property("TrayBGColor", &VM::MapValue<&VM::TrayBGColor>)
        .Property("PlayerBladePatternSprite", &VM::SpriteValue<&VM::_playerBladePatternSprite>)
        .Property("OpponentBladePatternSprite", &VM::SpriteValue<&VM::_opponentBladePatternSprite>)
        .Property("BackgroundSprite", &VM::SpriteValue<&VM::_backgroundSprite>)
        .Property("TournamentTitleImage", &VM::SpriteValue<&VM::_tournamentTitleImage>)
        .Property("TreeClimbTitleImage", &VM::SpriteValue<&VM::_treeClimbTitleImage>)
        .Method("BeginDismissAnimation", &VM::BeginDismissAnimation)
        .Method("PlayNewGameAudio", &VM::PlayNewGameAudio);
}

// Gives null until an overlay has run Start, and again after that overlay is destroyed, so callers
// need to test the result.
PreGameOverlayViewModel* PreGameOverlayViewModel::Registered()
{
    return CommonServiceFactory::GetServiceIfExists<PreGameOverlayViewModel>();
}

void PreGameOverlayViewModel::Start()
{
    ViewModel::Start();
    // The factory takes a shared pointer, so the object must already be owned by one when Start
    // runs; shared_from_this throws otherwise.
    CommonServiceFactory::Register<PreGameOverlayViewModel>(
        std::static_pointer_cast<PreGameOverlayViewModel>(shared_from_this()));
    // Remembers that Start got this far. An overlay destroyed before its Start never registered
    // and so must not touch the service entry.
    _registered = true;
    // Hidden only after registration, so that other code can still find the overlay through the
    // service factory and call Show on it.
    GetGameObject().SetActive(false);
}

// Runs when Show activates the object as well as on the first enable. Without a texture manager
// the refresh is left out here. On the first enable there may be no game data yet, in which case
// SetModeFlags returns at once and leaves the flags as they were.
void PreGameOverlayViewModel::OnEnable()
{
    ViewModel::OnEnable();
    if (CommonServiceFactory::GetServiceIfExists<ITextureManager>()) {
        SetModeFlags();
        RefreshHeadToHeadAssets();
    }
}

void PreGameOverlayViewModel::OnDestroy()
{
    // Outdates every sprite request still under way. A callback could otherwise write to this
    // object after its teardown, while some shared owner still keeps its memory alive.
    ++*_generation;
    // The second test matters when another overlay has registered since: unregistering by type
    // alone would remove the newer one's entry.
    if (_registered && Registered() == this)
        CommonServiceFactory::Unregister<PreGameOverlayViewModel>();
    ViewModel::OnDestroy();
}

// Takes over all four pointers, and each may be null. Data comes first, then the flags, then
// activation, because activation runs OnEnable, which reads both. The sequence ends with a full
// announcement, so the bindings read a state that is already complete.
void PreGameOverlayViewModel::Show(std::shared_ptr<GameData> gameData, std::shared_ptr<GameEventData> gameEventData,
    std::shared_ptr<RivalryDto> rivalry, std::shared_ptr<TournamentXDto> tournament)
{
    // The board under the overlay keeps its look while the overlay shows.
    DomainEvents::Raise(
        FilterViewModelOnThemeChangeEvent {FilterViewModelOnThemeChangeEvent::AddFilter, CurrentGameboardViewModel()});
    _gameData = std::move(gameData);
    _gameEventData = std::move(gameEventData);
    _rivalryDto = std::move(rivalry);
    _tournamentXDto = std::move(tournament);
    // Must follow the assignments above, since the flags are computed from the new game and event
    // data, and must precede both refreshes, since ConfigType reads only the flags.
    SetModeFlags();
    // ShowVanityItems dereferences the game data without a test of its own, so this check is its
    // precondition.
    if (_gameData) {
        ShowVanityItems();
        InitTournamentX();
    }
    GetGameObject().SetActive(true);
    DomainEvents::Raise(PreGameOverlayEvent(true));
    RaiseTrigger("In");
    // Unlike the refresh in OnEnable, this one does not depend on a texture manager. Without one
    // the configuration and gradients are still brought up to date, and LoadSprite simply returns
    // early.
    RefreshHeadToHeadAssets();
    AnnounceAll();
}

// Undoes Show in order: listeners hear that the overlay is going, the object is hidden, and only
// then does the board get its theme back. The filter has to be removed before the forced theme
// change, or the board would still be shielded from the very change meant for it.
void PreGameOverlayViewModel::Dismiss()
{
    DomainEvents::Raise(PreGameOverlayEvent(false));
    GetGameObject().SetActive(false);
    // Looked up once so that both events name the same board view model.
    auto* board = CurrentGameboardViewModel();
    DomainEvents::Raise(FilterViewModelOnThemeChangeEvent {FilterViewModelOnThemeChangeEvent::RemoveFilter, board});
    DomainEvents::Raise(ForceThemeChangeEvent {board});
    if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>()) {
        // Only the two title images are given up here. The blade patterns and the background stay
        // in their fields, so they are at hand if the overlay is shown again.
        for (auto* sprite : {&_treeClimbTitleImage, &_tournamentTitleImage}) {
            if (*sprite)
                textures->ReleaseSprite(*sprite, this);
            // Cleared after the release so that a second Dismiss finds an empty pointer and does
            // not release the same sprite twice.
            sprite->reset();
        }
    }
}

// Stays silent until Show has supplied game data, so an early call raises no trigger.
void PreGameOverlayViewModel::PlayNewGameAudio()
{
    if (_gameData)
        RaiseTrigger("veo-new-game-start");
}

// Falls back to the default skin in three cases: no vanity manager, no skin given, or a skin that
// is not valid. The field is set before the change is raised because the raised value is read back
// through PlayerDieTexture.
void PreGameOverlayViewModel::SetPlayerVanityDieTexture(std::shared_ptr<DazuSkin> skin)
{
    if (!CommonServiceFactory::GetServiceIfExists<VanityItemManager>() || !skin || !skin->IsValid())
        skin = DazuSkin::GetDefault();
    _playerVanityDieSkin = std::move(skin);
    RaisePropertyChanged("PlayerDieTexture", engine::Value::Boxed(PlayerDieTexture()));
}

// Follows the same fallback rule as the player's side but keeps its own skin, so changing one die
// never alters the other.
void PreGameOverlayViewModel::SetOpponentVanityDieTexture(std::shared_ptr<DazuSkin> skin)
{
    if (!CommonServiceFactory::GetServiceIfExists<VanityItemManager>() || !skin || !skin->IsValid())
        skin = DazuSkin::GetDefault();
    _opponentVanityDieSkin = std::move(skin);
    RaisePropertyChanged("OpponentPrizeDieTexture", engine::Value::Boxed(OpponentPrizeDieTexture()));
}

// Null until a skin has been set; receivers of the property change have to accept an empty
// texture.
std::shared_ptr<uikit::Texture2D> PreGameOverlayViewModel::PlayerDieTexture() const
{
    return _playerVanityDieSkin ? _playerVanityDieSkin->UnselectedAtlas : nullptr;
}

std::shared_ptr<uikit::Texture2D> PreGameOverlayViewModel::OpponentPrizeDieTexture() const
{
    return _opponentVanityDieSkin ? _opponentVanityDieSkin->UnselectedAtlas : nullptr;
}

// Flags come from two independent sources, the game type and the event type, so several can be
// true at once: a PvP game played in a TournamentsX event sets both _isPvpGame and
// _isTournamentXGame. ConfigType settles such overlaps by its order. Without game data nothing is
// changed, and the flags keep their last values.
void PreGameOverlayViewModel::SetModeFlags()
{
    if (!_gameData)
        return;
    const auto type = _gameData->GameType();
    _isPvpGame = type == GameType::PvP;
    _isLocalGame = type == GameType::Local;
    _isDmsGame = type == GameType::DMS;
    _isTournamentSp = _gameData->HasSoloWinConditionScore();
    _isFeast = _gameData->IsFeast();
    _isHighRollersGame = type == GameType::PvPWagering;
    _isTreeClimbGame = type == GameType::TreeClimb;
    // Missing event data counts as None, which clears the four event flags rather than leaving
    // them from an earlier game.
    const auto eventType = _gameEventData ? _gameEventData->EventType : GameEventType::None;
    _isTournamentXGame = eventType == GameEventType::TournamentsX;
    _isVictoryRushGame = eventType == GameEventType::VictoryRush;
    // Two event types share this one flag, so code that reads it cannot tell the lobby variant
    // from the other.
    _isZaveVirerGame = eventType == GameEventType::ZaveVirerLobby || eventType == GameEventType::ZaveVirerPtr;
    _isFamilyGamesNight = eventType == GameEventType::FamilyGames;
    // Raised after all the flags are assigned, so a listener that reads several of them on the
    // first notice sees one consistent set.
    for (const char* name : {"IsPvpGame", "IsLocalGame", "IsDmsGame", "IsTournamentSp", "IsFeast", "IsHighRollersGame",
             "IsTreeClimbGame", "IsTournamentXGame", "IsVictoryRushGame", "IsZaveVirerGame", "IsFamilyGamesNight"})
        RaisePropertyChanged(name);
}

// The order of the tests is the priority, because flags can overlap. A PvP game in a TournamentsX
// event with a solo win score gives TournamentsSp, and without that score TournamentsMp. A
// TreeClimb game gives PrizeClimb whatever its event is. Moving a test changes which look such
// mixed games get.
PreGameOverlayViewModel::HeadToHeadType PreGameOverlayViewModel::ConfigType() const
{
    if (_isHighRollersGame)
        return HeadToHeadType::HighRollers;
    if (_isTreeClimbGame)
        return HeadToHeadType::PrizeClimb;
    if (_isLocalGame)
        return HeadToHeadType::LocalPassAndPlay;
    // The solo flag only chooses between the two tournament looks. A solo win score outside a
    // TournamentsX event does not select a configuration by itself.
    if (_isTournamentXGame)
        return _isTournamentSp ? HeadToHeadType::TournamentsSp : HeadToHeadType::TournamentsMp;
    if (_isFeast)
        return HeadToHeadType::Feast;
    if (_isZaveVirerGame)
        return HeadToHeadType::ZaveVirer;
    if (_isDmsGame)
        return HeadToHeadType::Dms;
    if (_isVictoryRushGame)
        return HeadToHeadType::VictoryRush;
    if (_isFamilyGamesNight)
        return HeadToHeadType::GameNight;
    // Also the answer when no flag is set, so an unlisted game type gets the PvP look.
    return HeadToHeadType::PvP;
}

// Picks the mode's configuration, merges an override into it where one exists, stores the result,
// starts the image loads and announces the colours. The colours go out at once, while sprites
// announce themselves when they arrive.
void PreGameOverlayViewModel::RefreshHeadToHeadAssets()
{
    // Raised before any load below starts, so the new requests capture the new number and older
    // ones fail their comparison. A load begun at 4 finds 5 when it answers and is dropped.
    ++*_generation;
    const auto type = ConfigType();
    // Read at every refresh: the settings reader keeps the mode's object until the next settings download.
    auto config = CommonServiceFactory::GetService<HeadToHeadConfigService>().HeadToHeadGameConfig(type);
    // Stays empty except in the two modes handled below, and an empty override leaves the mode's
    // own configuration unchanged.
    shell::SplashSeams::Override overrideConfig;
    if (type == HeadToHeadType::PrizeClimb) {
        // The tree-climb manager: its header art and the running climb's override.
        if (shell::SplashSeams::TreeClimbHeaderImage) {
            // The callback holds the counter weakly. If the overlay is gone the lock fails before
            // `this` is touched; if it lives on but has refreshed since, the numbers differ. Both
            // tests are needed, and capturing the counter strongly would defeat the first.
            std::weak_ptr<int> generation = _generation;
            const int current = *_generation;
            shell::SplashSeams::TreeClimbHeaderImage(
                [this, generation, current](std::shared_ptr<uikit::Sprite> sprite) {
                    if (auto alive = generation.lock(); alive && *alive == current) {
                        // An empty sprite is stored and announced too, unlike in LoadSprite, so an
                        // answer without art clears the earlier title image.
                        _treeClimbTitleImage = std::move(sprite);
                        RaisePropertyChanged(
                            "TreeClimbTitleImage", SpriteValue<&PreGameOverlayViewModel::_treeClimbTitleImage>());
                    }
                });
        }
        if (shell::SplashSeams::TreeClimbHeadToHeadOverride)
            overrideConfig = shell::SplashSeams::TreeClimbHeadToHeadOverride();
    } else if (type == HeadToHeadType::Dms && _gameData && shell::SplashSeams::TowerHeadToHeadOverride) {
        // This source takes the game by reference, which is why the condition above also demands
        // game data.
        overrideConfig = shell::SplashSeams::TowerHeadToHeadOverride(*_gameData);
    }
    // Merged before being stored, so the images and all the gradients below read the same combined
    // configuration.
    if (overrideConfig)
        config = Helpers::ConstructConfigFromDefaultAndOverride(config.get(), overrideConfig.get());
    _headToHeadConfig = std::move(config);
    // Needs _headToHeadConfig already replaced, because both the image addresses and the gradient
    // getters below read from that field.
    FetchConfigImages();
    RaisePropertyChanged("PlayerBladeColorGradient", Boxed(PlayerBladeColorGradient()));
    RaisePropertyChanged("PlayerBladeImageColorGradient", Boxed(PlayerBladeImageColorGradient()));
    RaisePropertyChanged("OpponentBladeColorGradient", Boxed(OpponentBladeColorGradient()));
    RaisePropertyChanged("OpponentBladeImageColorGradient", Boxed(OpponentBladeImageColorGradient()));
    RaisePropertyChanged("BackgroundColorGradient", Boxed(BackgroundColorGradient()));
    RaisePropertyChanged("BackgroundImageColorGradient", Boxed(BackgroundImageColorGradient()));
    RaisePropertyChanged("TrayBGColor", Boxed(TrayBGColor()));
}

// Requests a sprite and, when it arrives, stores it in the field named by the member pointer and
// announces the property. An answer is ignored if the overlay is gone, if a refresh has happened
// since the request, or if no sprite came; the field then keeps what it had. The property name
// must belong to the same field, since nothing here checks the pair.
void PreGameOverlayViewModel::LoadSprite(
    const std::string& url, std::shared_ptr<uikit::Sprite> PreGameOverlayViewModel::*into, const char* propertyName)
{
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures)
        return;
    std::weak_ptr<int> generation = _generation;
    // Copied by value: the callback compares this snapshot with the live counter, so reading the
    // counter only inside the callback would always match.
    const int current = *_generation;
    // The texture manager fetches https and cached addresses only; anything else answers none.
    textures->GetSprite(
        url, this, false, [this, generation, current, into, propertyName](std::shared_ptr<uikit::Sprite> sprite) {
            // Locked before any member is used, because `this` is a plain pointer and does not
            // keep the overlay alive.
            const auto alive = generation.lock();
            if (!alive || *alive != current || !sprite)
                return;
            this->*into = std::move(sprite);
            RaisePropertyChanged(propertyName, engine::Value::Boxed(this->*into));
        });
}

// Each row pairs an optional image block with the field and property that receive its sprite, so a
// further image needs only one more row. The rows point into the stored configuration, which must
// therefore not be replaced while the loop runs.
void PreGameOverlayViewModel::FetchConfigImages()
{
    if (!_headToHeadConfig)
        return;
    const std::pair<const std::optional<HeadToHeadImageBlockConfig>*,
        std::pair<std::shared_ptr<uikit::Sprite> PreGameOverlayViewModel::*, const char*>>
        blocks[] {
            {&_headToHeadConfig->PlayerBlade,
                {&PreGameOverlayViewModel::_playerBladePatternSprite, "PlayerBladePatternSprite"}},
            {&_headToHeadConfig->OpponentBlade,
                {&PreGameOverlayViewModel::_opponentBladePatternSprite, "OpponentBladePatternSprite"}},
            {&_headToHeadConfig->Background, {&PreGameOverlayViewModel::_backgroundSprite, "BackgroundSprite"}},
        };
    // Block, image and address are each optional, and the tests run from the outside in so that
    // nothing empty is dereferenced. A block without a non-empty address starts no load.
    for (const auto& [block, target] : blocks)
        if (*block && (*block)->Image && (*block)->Image->FileUri && !(*block)->Image->FileUri->empty())
            LoadSprite(*(*block)->Image->FileUri, target.first, target.second);
}

void PreGameOverlayViewModel::ShowVanityItems()
{
    // A side without equipped vanity items shows the classic die; an equipped one comes with the gameboard
    // service's preload of the players' dice.
    const auto device = _gameData->DevicePlayer();
    // A missing player is treated like one with nothing equipped. When items are equipped the die
    // is left alone here.
    if (!device || !device->EquippedVanityItems())
        SetPlayerVanityDieTexture(DazuSkin::GetDefault());
    const auto opponent = _gameData->OpponentPlayer();
    if (!opponent || !opponent->EquippedVanityItems())
        SetOpponentVanityDieTexture(DazuSkin::GetDefault());
}

void PreGameOverlayViewModel::InitTournamentX()
{
    if (!_tournamentXDto)
        return;
    if (_tournamentXDto->GameMode && _tournamentXDto->GameMode->HeaderArtUrl)
        LoadSprite(*_tournamentXDto->GameMode->HeaderArtUrl, &PreGameOverlayViewModel::_tournamentTitleImage,
            "TournamentTitleImage");
    // Works on a copy, so sorting does not disturb the order inside the tournament data; absent
    // rewards become an empty list.
    Rewards rewards = _tournamentXDto->GameWinRewards.value_or(Rewards {});
    // The stable sort keeps rewards of equal category in the order the tournament listed them, so
    // the choice of top reward does not vary between showings.
    std::stable_sort(rewards.begin(), rewards.end(),
        [](const auto& a, const auto& b) { return RewardModelExtensions::CompareByCategory(a.get(), b.get()) < 0; });
    // Both lists are emptied first, or a second Show would add to the rewards of the previous
    // tournament.
    _rewardsTopData.clear();
    _rewardsSecondaryData.clear();
    if (!rewards.empty())
        _rewardsTopData.push_back(rewards.front());
    // The first reward goes to the top list and the rest here: three rewards give one on top and
    // two secondary. The size test also keeps begin() + 1 from being formed on an empty list.
    if (rewards.size() >= 2)
        _rewardsSecondaryData.assign(rewards.begin() + 1, rewards.end());
}

void PreGameOverlayViewModel::AnnounceAll()
{
    RaisePropertyChanged(std::nullopt);
    // The opponent's name is also sent with its value, in the same UntrustedText box that the
    // registered getter returns, so both routes deliver the name in one form.
    RaisePropertyChanged("RightPlayerName", RightPlayerNameValue());
}

std::string PreGameOverlayViewModel::LeftPlayerName() const
{
    if (IsOnboardingBotGame())
        return LocalizationManager::GetString("TutorialDefaultUsername").value_or("");
    const auto device = _gameData ? _gameData->DevicePlayer() : nullptr;
    return device ? device->PreferredName() : std::string();
}

// Three sources in order: the bot's own name in onboarding, a localized fixed name in a tree
// climb, and otherwise the opponent's name after SwapSearchingText, which may replace it. With no
// replacement the name is used as it is.
std::string PreGameOverlayViewModel::RightPlayerName() const
{
    if (IsOnboardingBotGame()) {
        // No null test is needed on the game data, because IsOnboardingBotGame is true only when
        // it exists.
        const auto opponent = _gameData->OpponentPlayer();
        return opponent ? opponent->PreferredName() : std::string();
    }
    if (_isTreeClimbGame)
        return Localized("TreeClimbOpponentName", "Prize Climb", "Name of default opponent in tree climb games");
    const auto opponent = _gameData ? _gameData->OpponentPlayer() : nullptr;
    const std::string name = opponent ? opponent->PreferredName() : std::string();
    return LocalizationManager::SwapSearchingText(name).value_or(name);
}

// Boxes the name as UntrustedText rather than a plain string, so the type itself marks it as
// player text. Binding RightPlayerName() directly would lose that mark.
engine::Value PreGameOverlayViewModel::RightPlayerNameValue() const
{
    return engine::Value::Boxed(UntrustedText {RightPlayerName()});
}

bool PreGameOverlayViewModel::IsOnboardingBotGame() const
{
    return _gameData && _gameData->StartContext() == StartContext::FTUEForcedBotPlayGame;
}

// The rank and the prompt sit inside the rivalry bar, so this test governs them both: outside a
// PvP game, in onboarding or without rivalry data, neither is seen whatever its own check says.
bool PreGameOverlayViewModel::ShouldShowRivalry() const
{
    return !IsOnboardingBotGame() && _rivalryDto && _isPvpGame;
}

int PreGameOverlayViewModel::RivalryLevel() const
{
    return _rivalryDto ? _rivalryDto->Level : 0;
}

bool PreGameOverlayViewModel::ShouldShowRivalRank() const
{
    return _rivalryDto && _rivalryDto->Level > 0;
}

// The exact opposite of ShouldShowRivalRank, so one of the two fills the bar and they never
// overlap: level 0 shows the prompt, level 1 the rank. Change both conditions together.
bool PreGameOverlayViewModel::ShouldShowPreRivalryPrompt() const
{
    return !_rivalryDto || _rivalryDto->Level < 1;
}

std::string PreGameOverlayViewModel::PreRivalryPrompt() const
{
    if (!_rivalryDto)
        return {};
    // The track has one node per game needed, so the number shown is its length less the games
    // completed: 5 nodes with 2 completed gives 3 more games.
    const int nodes = _rivalryDto->Track ? static_cast<int>(_rivalryDto->Track->size()) : 0;
    return Formatted("PreRivalryPrompt", "Complete {0} more games to start a Rivalry",
        "Pre rivalry prompt text on pre game overlay", nodes - CompletedGamesInTrack(*_rivalryDto));
}

engine::Color PreGameOverlayViewModel::RivalryTrackBackingTint() const
{
    if (!_preGameOverlayData)
        return kWhite;
    return _isHighRollersGame ? _preGameOverlayData->RivalryHighRollersTrackBackingTint
                              : _preGameOverlayData->RivalryPVPTrackBackingTint;
}

// Reads the event data directly instead of _isTournamentXGame, so the answer does not depend on
// SetModeFlags having run.
bool PreGameOverlayViewModel::ShouldShowTournamentsX() const
{
    return !IsOnboardingBotGame() && _gameEventData && _gameEventData->EventType == GameEventType::TournamentsX;
}

// Trims a local copy, leaving the event's own list whole: seven rewards become five, three stay
// three. The mode checks below only ask whether the result is empty.
std::vector<std::shared_ptr<ICommodityReward>> PreGameOverlayViewModel::FirstFiveRewards() const
{
    if (!_gameEventData)
        return {};
    auto rewards = _gameEventData->GetRewards();
    if (rewards.size() > 5)
        rewards.resize(5);
    return rewards;
}

bool PreGameOverlayViewModel::ShouldShowRewardsZaveVirer() const
{
    return _isZaveVirerGame && !FirstFiveRewards().empty();
}

bool PreGameOverlayViewModel::ShouldShowRewardsDms() const
{
    return _isDmsGame && !FirstFiveRewards().empty();
}

bool PreGameOverlayViewModel::ShouldShowRewardsTournamentX() const
{
    return _isTournamentXGame && !FirstFiveRewards().empty();
}

bool PreGameOverlayViewModel::ShouldShowRewardsTournamentXSP() const
{
    if (!ShouldShowRewardsTournamentX())
        return false;
    // A cast from a null game pointer gives null, so this one test covers both no game and a game
    // of another kind.
    const auto* reusable = dynamic_cast<const DefaultReusableGameModesGameData*>(_gameData.get());
    // Tests that a score is present, not how large it is.
    return reusable && reusable->Game() && reusable->Game()->SoloWinConditionScore;
}

bool PreGameOverlayViewModel::ShouldShowRewardsTreeClimb() const
{
    return _isTreeClimbGame && !FirstFiveRewards().empty();
}

bool PreGameOverlayViewModel::ShouldShowRewardsHighRollers() const
{
    return _isHighRollersGame && !FirstFiveRewards().empty();
}

// The solo tournament check is not listed because it already requires
// ShouldShowRewardsTournamentX. The feast flag stands alone, without a reward test.
bool PreGameOverlayViewModel::ShouldShowRewards() const
{
    // Game night's tray waits for its manager (the feature's switch); the feast shows its ingredients.
    return ShouldShowRewardsZaveVirer() || ShouldShowRewardsDms() || ShouldShowRewardsTournamentX()
        || ShouldShowRewardsTreeClimb() || ShouldShowRewardsHighRollers() || _isFeast;
}

// The check must come first, since the score is dereferenced below. The five reward titles share
// one spot in the tray, so each returns an empty string when its own mode does not apply.
std::string PreGameOverlayViewModel::TournamentXSPRewardsTitle() const
{
    if (!ShouldShowRewardsTournamentXSP())
        return {};
    return Formatted("H2HRewardsTitleSpTournamentX", "Score over <color=yellow>{0} pts</color>\nto win:",
        "Title shown in the solo tournaments rewards ui tray of the head 2 head animation",
        *_gameData->Game()->SoloWinConditionScore);
}

// Excludes the solo case, so a tournament game fills only one of its two titles.
std::string PreGameOverlayViewModel::TournamentXMPRewardsTitle() const
{
    if (!ShouldShowRewardsTournamentX() || ShouldShowRewardsTournamentXSP())
        return {};
    return Localized("H2HRewardsMpTitleTournamentX",
        "Win to earn:", "Title shown in the multi playertournaments rewards ui tray of the head 2 head animation");
}

std::string PreGameOverlayViewModel::TreeClimbRewardsTitle() const
{
    if (!ShouldShowRewardsTreeClimb())
        return {};
    return Localized("H2HRewardsTitleTreeClimb",
        "Win to earn:", "Title shown in the tree climb rewards ui tray of the head 2 head animation");
}

std::string PreGameOverlayViewModel::HighRollersRewardsTitle() const
{
    if (!ShouldShowRewardsHighRollers())
        return {};
    return Localized("H2HRewardsTitleHighRollers",
        "Prize pool:", "Title shown in the high rollers rewards ui tray of the head 2 head animation");
}

std::string PreGameOverlayViewModel::ZaveVirerRewardsTitle() const
{
    // The cast fails for a null game as well as for another kind, so the game data can be used
    // below without a further test.
    if (!dynamic_cast<const DefaultPuzzleGameData*>(_gameData.get()) || !ShouldShowRewardsZaveVirer())
        return {};
    const auto opponent = _gameData->OpponentPlayer();
    // The opponent's name is player text inside the title's markup: escaped, it cannot open tags of its own.
    return Formatted("H2HRewardsTitleZaveVirer", "Beat <color=yellow>{0}</color>\nto win:",
        "Title shown in the rewards ui tray of the head 2 head animation for Ruvo World",
        uikit::RichText::Escape(opponent ? opponent->DisplayName() : std::string()));
}

// Like the other gradient getters, this computes its map from the stored configuration on each
// call. The pointer is passed on as it is and can be null before the first refresh.
// RefreshHeadToHeadAssets announces the new values after replacing the configuration.
HeadToHeadColorMap PreGameOverlayViewModel::PlayerBladeColorGradient() const
{
    return Helpers::GetPlayerBladeColor(_headToHeadConfig.get());
}

HeadToHeadColorMap PreGameOverlayViewModel::OpponentBladeColorGradient() const
{
    return Helpers::GetOpponentBladeColor(_headToHeadConfig.get());
}

HeadToHeadColorMap PreGameOverlayViewModel::PlayerBladeImageColorGradient() const
{
    return Helpers::GetPlayerBladeImageColor(_headToHeadConfig.get(), kWhite, kClear);
}

HeadToHeadColorMap PreGameOverlayViewModel::OpponentBladeImageColorGradient() const
{
    return Helpers::GetOpponentBladeImageColor(_headToHeadConfig.get(), kWhite, kClear);
}

HeadToHeadColorMap PreGameOverlayViewModel::BackgroundColorGradient() const
{
    // An empty map leaves the background's own colours in place.
    return Helpers::GetBackgroundColor(_headToHeadConfig.get(), HeadToHeadColorMap {});
}

HeadToHeadColorMap PreGameOverlayViewModel::BackgroundImageColorGradient() const
{
    return Helpers::GetBackgroundImageColor(_headToHeadConfig.get(), kWhite, kClear);
}

HeadToHeadColorMap PreGameOverlayViewModel::TrayBGColor() const
{
    return Helpers::GetTrayColor(_headToHeadConfig.get());
}

} // namespace ruvo::ui
