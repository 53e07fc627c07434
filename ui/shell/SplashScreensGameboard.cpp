// The splash view's game-board splash, its head-to-head configurations, header images and download bar.

#include "ui/shell/SplashScreens.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/StringFormat.h"
#include "game/gameboard/GameEventData.h"
#include "game/model/GameData.h"
#include "game/model/ReusableGameModesGameData.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "services/content/DownloadableContentService.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/SplashSeams.h"
#include "ui/shell/VanityGameboard.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/ThemeManager.h"

#include <algorithm>
#include <random>

namespace ruvo::shell {

namespace {

using H2H = ui::HeadToHeadConfigService::HeadToHeadType;
using Helpers = ui::HeadToHeadConfigHelperFunctions;

// The override is optional. Without one, the service's configuration for the type is returned as
// it is; with one, the helper builds the result from both, the service's configuration first as
// the default.
std::shared_ptr<const HeadToHeadGameConfig> Configuration(H2H type, const SplashSeams::Override& overrideConfig = {})
{
    auto plain = CommonServiceFactory::GetService<ui::HeadToHeadConfigService>().HeadToHeadGameConfig(type);
    if (!overrideConfig)
        return plain;
    return Helpers::ConstructConfigFromDefaultAndOverride(plain.get(), overrideConfig.get());
}

// A null game is allowed: the cast of a null pointer gives null, so the answer is false and the
// tournament callers fall back to the multiplayer type.
bool IsSoloReusableGame(const GameData* game)
{
    return dynamic_cast<const ReusableGameModesGameData*>(game) && game->HasSoloWinConditionScore();
}

// One hook of the two is enough to count as held, so TreeClimbOverride still has to check its own
// hook and may give no override.
bool TreeClimbManagerHeld()
{
    return SplashSeams::TreeClimbHeadToHeadOverride || SplashSeams::TreeClimbHeaderImage;
}

// A null result is a normal outcome and makes Configuration return the plain configuration.
SplashSeams::Override TreeClimbOverride()
{
    return SplashSeams::TreeClimbHeadToHeadOverride ? SplashSeams::TreeClimbHeadToHeadOverride() : nullptr;
}

// The size also sets how long the simulated bar runs, since FakeDownloadGrowth adds 1 MB per
// second: a random value of 0.5 gives 1.75 MB and so about 1.75 s.
float FakeDownloadSize()
{
    // 1.5 to 2.0 MB.
    if (auto* random = CommonServiceFactory::GetServiceIfExists<IRandom>())
        return 1.5F + 0.5F * static_cast<float>(random->Random().NextDouble());
    // Static, so it is seeded once on first use and later calls continue the same sequence.
    static std::minstd_rand local {std::random_device {}()};
    return std::uniform_real_distribution<float>(1.5F, 2.0F)(local);
}

} // namespace

// Flags are looked up by string, so a name here must match letter for letter the one set in the
// game-board methods and the one listed in BackgroundColorGradient.
const std::vector<std::string>& SplashScreensViewModel::GameboardFlags()
{
    static const std::vector<std::string> flags {"ShowPVPGameboardSplashScreen", "ShowDMSGameboardSplashScreen",
        "ShowTournamentsGameboardSplashScreen", "ShowVictoryRushGameboardSplashScreen",
        "ShowFeastGameboardSplashScreen", "ShowTreeClimbGameboardSplashScreen", "ShowHRGameboardSplashScreen",
        "ShowZaveVirerGameboardSplashScreen"};
    return flags;
}

// Chooses only what a lobby type needs besides its flags. Types that reach the default, and cases
// that set just a flag or a colour, leave _headToHeadConfig untouched here.
void SplashScreensViewModel::SetLobbyConfiguration(SplashViewModelType type, const SplashScreenData* additionalData)
{
    switch (type) {
    case SplashViewModelType::TreeClimb:
        _headToHeadConfig = Configuration(H2H::PrizeClimb, TreeClimbOverride());
        break;
    case SplashViewModelType::DailyGifting:
        // Written in both directions, so a missing hook or a false answer also clears a gold flag
        // left by an earlier splash.
        SetFlag("IsDailyGiftingGold", SplashSeams::IsDailyGiftingGold && SplashSeams::IsDailyGiftingGold());
        break;
    case SplashViewModelType::TournamentsX: {
        // The data may be null or of another type; the cast then gives null and the multiplayer
        // configuration is used.
        const auto* data = dynamic_cast<const VanityGameboardSplashScreenData*>(additionalData);
        _headToHeadConfig
            = Configuration(data && IsSoloReusableGame(data->GameData.get()) ? H2H::TournamentsSp : H2H::TournamentsMp);
        break;
    }
    case SplashViewModelType::VictoryRush:
        _headToHeadConfig = Configuration(H2H::VictoryRush);
        break;
    case SplashViewModelType::PostTowerRace:
        // This lobby can show a bar too, for its asset bundle (see
        // ShowAssetBundleDownloadLoadingBar), hence a colour without a configuration.
        LoadingBarColour = _zaveVirerRaceLoadingBarColour;
        break;
    case SplashViewModelType::SurvivorGame:
        _headToHeadConfig = Configuration(H2H::Survivor);
        break;
    default:
        break;
    }
}

// An event takes precedence over the game's own type: a PvP game with a tournament event gets the
// tournament artwork. With neither event nor game no artwork is chosen, but the loading bar and
// the completion callback below are still handled.
void SplashScreensViewModel::ShowGameboardSplash(const VanityGameboardSplashScreenData& data)
{
    const GameData* game = data.GameData.get();
    if (data.GameEventData) {
        ShowEventGameboardSplash(data);
    } else if (game) {
        switch (game->GameType()) {
        case GameType::FamilyFeast:
            SetFlag("ShowFeastGameboardSplashScreen", true);
            LoadingBarColour = _feastLoadingBarColour;
            _headToHeadConfig = Configuration(H2H::Feast);
            break;
        case GameType::PvP:
        case GameType::Local: {
            SetFlag("ShowPVPGameboardSplashScreen", true);
            // Only these two themes have a PvP bar colour; under another theme LoadingBarColour
            // keeps its present value.
            const Theme theme = ThemeManager::CurrentTheme();
            if (theme == Theme::Veo)
                LoadingBarColour = _PVPLoadingBarColourVeo;
            else if (theme == Theme::Pem)
                LoadingBarColour = _PVPLoadingBarColourPem;
            // Both avatars are stored before either is announced, so a listener to the first
            // announcement already finds the matching pair.
            PlayerAvatarData = game->DevicePlayer();
            OpponentAvatarData = game->OpponentPlayer();
            RaisePropertyChanged("PlayerAvatarData", engine::Value::Boxed(PlayerAvatarData));
            RaisePropertyChanged("OpponentAvatarData", engine::Value::Boxed(OpponentAvatarData));
            // Online and local games share artwork, bar colour and avatars; only the configuration
            // tells them apart.
            _headToHeadConfig = Configuration(game->GameType() == GameType::PvP ? H2H::PvP : H2H::LocalPassAndPlay);
            break;
        }
        case GameType::PvPWagering:
            SetFlag("ShowHRGameboardSplashScreen", true);
            LoadingBarColour = _HRLoadingBarColour;
            _headToHeadConfig = Configuration(H2H::HighRollers);
            break;
        case GameType::DMS: {
            SetFlag("ShowDMSGameboardSplashScreen", true);
            LoadingBarColour = _DMSLoadingBarColour;
            if (SplashSeams::TowerHeaderTitleImage) {
                // The image may arrive after this view is gone, so the callback holds a handle and
                // tests it instead of capturing this. A null sprite is ignored here and the
                // present tower image stays.
                engine::Handle<SplashScreensViewModel> self(this);
                SplashSeams::TowerHeaderTitleImage(*game, [self](Sprite sprite) {
                    if (self && sprite)
                        self->SetImage(&SplashScreensViewModel::DMSTowerImage, "DMSTowerImage", std::move(sprite));
                });
            }
            // The override depends on the game, so the hook receives it; a missing hook or a null
            // answer leaves the plain Dms configuration.
            _headToHeadConfig = Configuration(
                H2H::Dms, SplashSeams::TowerHeadToHeadOverride ? SplashSeams::TowerHeadToHeadOverride(*game) : nullptr);
            break;
        }
        case GameType::TreeClimb:
            SetFlag("ShowTreeClimbGameboardSplashScreen", true);
            LoadingBarColour = _treeClimbLoadingBarColour;
            if (SplashSeams::TreeClimbHeaderImage) {
                engine::Handle<SplashScreensViewModel> self(this);
                // Unlike the tower image, a null sprite is passed on here, which clears
                // TreeClimbImage and announces the change.
                SplashSeams::TreeClimbHeaderImage([self](Sprite sprite) {
                    if (self)
                        self->SetImage(&SplashScreensViewModel::TreeClimbImage, "TreeClimbImage", std::move(sprite));
                });
            }
            _headToHeadConfig = Configuration(H2H::PrizeClimb, TreeClimbManagerHeld() ? TreeClimbOverride() : nullptr);
            break;
        default:
            break;
        }
    }

    const auto& board = data.VanityGameboard;
    // The board is tested first, so a simulated download needs a board as well: FakeDownload
    // without one shows no bar. With a board, FakeDownload shows the bar even when the skin is
    // already there.
    if (!board || (board->IsSkinDownloaded() && !data.FakeDownload)) {
        SetFlag("ShowGameboardLoadingBar", false);
        _isVanityGameboardDownloading = false;
    } else {
        SetFlag("ShowGameboardLoadingBar", true);
        // Must be set before the routines start: the simulated bar's loops and the completion wait
        // all test it, and would end at once if it were still false.
        _isVanityGameboardDownloading = true;
        StartDownloadMonitor(data);
    }
    // Started in both cases, so the caller is called back even when nothing has to be downloaded;
    // then only the transition is waited for.
    GetWorld().StartCoroutine(CompleteWhenDownloadedAndSettled(data.OnDownloadAndTransitionComplete));
}

// The event is dereferenced unchecked, so the caller must have tested it. The game may still be
// null, as IsSoloReusableGame accepts that.
void SplashScreensViewModel::ShowEventGameboardSplash(const VanityGameboardSplashScreenData& data)
{
    const GameEventData& event = *data.GameEventData;
    switch (event.EventType) {
    case GameEventType::TournamentsX:
        SetFlag("ShowTournamentsGameboardSplashScreen", true);
        LoadingBarColour = _tournamentsLoadingBarColour;
        // The hook may give no URL; FetchImage then does nothing and the image keeps its present
        // value.
        if (SplashSeams::TournamentHeaderArtUrl)
            FetchImage(&SplashScreensViewModel::TournamentGamemodeImage, "TournamentGamemodeImage",
                SplashSeams::TournamentHeaderArtUrl(event.EventId));
        _headToHeadConfig
            = Configuration(IsSoloReusableGame(data.GameData.get()) ? H2H::TournamentsSp : H2H::TournamentsMp);
        break;
    case GameEventType::VictoryRush:
        SetFlag("ShowVictoryRushGameboardSplashScreen", true);
        LoadingBarColour = _victoryRushLoadingBarColour;
        _headToHeadConfig = Configuration(H2H::VictoryRush);
        if (SplashSeams::VictoryRushHeaderArtUrl)
            FetchImage(&SplashScreensViewModel::VictoryRushGamemodeImage, "VictoryRushGamemodeImage",
                SplashSeams::VictoryRushHeaderArtUrl());
        break;
    case GameEventType::ZaveVirerLobby:
    // Both event types share flag and configuration; ShowZaveVirerLogo looks at the type again to
    // pick the logo.
    case GameEventType::ZaveVirerPtr:
        SetFlag("ShowZaveVirerGameboardSplashScreen", true);
        LoadingBarColour = _feastLoadingBarColour;
        _headToHeadConfig = Configuration(H2H::ZaveVirer);
        ShowZaveVirerLogo(event);
        break;
    case GameEventType::FamilyGames:
        SetFlag("ShowGameNightScreen", true);
        break;
    default:
        break;
    }
}

// Tries the event's own logo and falls back to the built-in one when the event hook, the key, the
// loader or the loaded sprite is missing. _headerLogoSpriteFromAssetBundle records which kind is
// showing, because only a bundle sprite is given back through the release hook.
void SplashScreensViewModel::ShowZaveVirerLogo(const GameEventData& event)
{
    const bool raceBoard = event.EventType == GameEventType::ZaveVirerPtr;
    engine::Handle<SplashScreensViewModel> self(this);
    // Copied into the load callback below, which can run after this method has returned, so it
    // carries its own handle and captures nothing by reference.
    const auto builtIn = [self, raceBoard] {
        if (!self)
            return;
        self->_headerLogoSpriteFromAssetBundle = false;
        self->SetImage(&SplashScreensViewModel::ZaveVirerGamemodeImage, "ZaveVirerGamemodeImage",
            raceBoard ? self->_zaveVirerRaceHeaderLogo : self->_zaveVirerHeaderLogo);
    };
    if (!SplashSeams::ZaveVirerEvent) {
        builtIn();
        return;
    }
    // A new event's logo comes from another bundle: give the previous one back first.
    if (event.EventId != _previousDWEventId && _headerLogoSpriteFromAssetBundle) {
        // The release needs the sprite, so it comes before SetImage empties the field. When the
        // same event is shown again this block is skipped and the logo stays up during the new
        // load.
        if (ZaveVirerGamemodeImage && SplashSeams::ReleaseZaveVirerSprite)
            SplashSeams::ReleaseZaveVirerSprite(ZaveVirerGamemodeImage);
        _headerLogoSpriteFromAssetBundle = false;
        SetImage(&SplashScreensViewModel::ZaveVirerGamemodeImage, "ZaveVirerGamemodeImage", nullptr);
    }
    // Stored before the key is looked up, so the next call compares with this event even if it
    // ends up with the built-in logo.
    _previousDWEventId = event.EventId;
    const auto keys = SplashSeams::ZaveVirerEvent(event.EventId);
    // An event has separate keys for its race board and its other board. An unknown event gives an
    // empty key, which leads to the built-in logo.
    const std::string key = keys ? (raceBoard ? keys->PtrDlcKey : keys->DlcKey) : std::string();
    if (key.empty() || !SplashSeams::LoadZaveVirerEventSprite) {
        builtIn();
        return;
    }
    SplashSeams::LoadZaveVirerEventSprite(key, "SquareLogo", [self, builtIn](Sprite sprite) {
        if (!self)
            return;
        if (!sprite) {
            builtIn();
            return;
        }
        // Set only once a sprite has really arrived, so that the release above is not applied to a
        // built-in logo.
        self->_headerLogoSpriteFromAssetBundle = true;
        self->SetImage(&SplashScreensViewModel::ZaveVirerGamemodeImage, "ZaveVirerGamemodeImage", std::move(sprite));
    });
}

// The slot is a pointer to member, so one method serves all the image fields; property must name
// that same field. The value is stored before it is announced, so listeners that read the field
// see the new image. A null sprite clears it.
void SplashScreensViewModel::SetImage(SpriteSlot slot, const char* property, Sprite sprite)
{
    this->*slot = std::move(sprite);
    RaisePropertyChanged(property, engine::Value::Boxed(this->*slot));
}

// Gives up quietly without a texture service or a usable URL. In those cases, and when the fetch
// yields no sprite, the image already in the slot stays.
void SplashScreensViewModel::FetchImage(SpriteSlot slot, const char* property, const std::optional<std::string>& url)
{
    auto* textures = CommonServiceFactory::GetServiceIfExists<ui::ITextureManager>();
    if (!textures || !url || url->empty())
        return;
    engine::Handle<SplashScreensViewModel> self(this);
    textures->GetSprite(*url, this, false, [self, slot, property](Sprite sprite) {
        if (self && sprite)
            self->SetImage(slot, property, std::move(sprite));
    });
}

// Reads the chosen configuration, so it is of use only after _headToHeadConfig has been set for
// this splash. The background and its image are both optional.
void SplashScreensViewModel::FetchBackgroundImage()
{
    if (!_headToHeadConfig || !_headToHeadConfig->Background || !_headToHeadConfig->Background->Image)
        return;
    FetchImage(
        &SplashScreensViewModel::BackgroundSprite, "BackgroundSprite", _headToHeadConfig->Background->Image->FileUri);
}

void SplashScreensViewModel::ReleaseTreeClimbImage()
{
    if (!TreeClimbImage)
        return;
    // The view passes itself as it does to GetSprite in FetchImage. The field is emptied
    // afterwards even if there is no texture service.
    if (auto* textures = CommonServiceFactory::GetServiceIfExists<ui::ITextureManager>())
        textures->ReleaseSprite(TreeClimbImage, this);
    TreeClimbImage.reset();
}

// --- computed properties

ui::HeadToHeadColorMap SplashScreensViewModel::BackgroundColorGradient() const
{
    // The first set flag in this order wins, so the order matters if several are on. Victory Rush
    // and Feast have no pair of their own and, like a splash without a listed flag, pass white to
    // the helper.
    const ColourPair* pair = nullptr;
    const std::pair<const char*, const ColourPair*> order[] {{"ShowPVPGameboardSplashScreen", &_PVPBackground},
        {"ShowDMSGameboardSplashScreen", &_DMSBackground},
        {"ShowTournamentsGameboardSplashScreen", &_tournamentsBackground},
        {"ShowTreeClimbGameboardSplashScreen", &_treeClimbBackground}, {"ShowHRGameboardSplashScreen", &_HRBackground},
        {"ShowFamiliesSplashScreen", &_familiesBackground},
        {"ShowZaveVirerGameboardSplashScreen", &_zaveVirerBackground}, {"ShowZaveVirerScreen", &_zaveVirerBackground},
        {"ShowPostTowerRaceScreen", &_zaveVirerBackground}, {"ShowSurvivorScreen", &_survivorBackground},
        {"ShowGameNightScreen", &_gameNightBackground}, {"ShowRewardRoadScreen", &_rewardRoadBackground}};
    for (const auto& [flag, candidate] : order)
        if (Flag(flag)) {
            pair = candidate;
            break;
        }
    const ColourPair white;
    const ColourPair& chosen = pair ? *pair : white;
    return Helpers::GetBackgroundColor(_headToHeadConfig.get(), Helpers::TopBottom(chosen.Top, chosen.Bottom));
}

ui::HeadToHeadColorMap SplashScreensViewModel::BackgroundImageColorGradient() const
{
    return Helpers::GetBackgroundImageColor(
        _headToHeadConfig.get(), engine::Color {1, 1, 1, 1}, engine::Color {0, 0, 0, 0});
}

// Mixes two colours from the background gradient, which must hold both ColorTop and ColorBottom.
// With a fraction of 0.3, a red value of 1 at the top and 0 at the bottom gives 0.7 and 0.3. At
// 0.5 both results are equal, and above that they change places.
std::vector<engine::Color> SplashScreensViewModel::LetterBoxColor() const
{
    const auto gradient = BackgroundColorGradient();
    const engine::Color top = gradient.at("ColorTop");
    const engine::Color bottom = gradient.at("ColorBottom");
    // Clamped so that a scene value outside 0 to 1 cannot push the colours beyond the two ends of
    // the gradient.
    const float f = std::clamp(_colourLinearInterpFraction, 0.0F, 1.0F);
    const auto lerp = [&](float t) {
        return engine::Color {top.R + (bottom.R - top.R) * t, top.G + (bottom.G - top.G) * t,
            top.B + (bottom.B - top.B) * t, top.A + (bottom.A - top.A) * t};
    };
    return {lerp(f), lerp(1 - f)};
}

std::string SplashScreensViewModel::AssetBundleDownloadName() const
{
    if (!Flag("ShowPostTowerRaceScreen") || !SplashSeams::PTRLobbyDlcKey)
        return {};
    return SplashSeams::PTRLobbyDlcKey();
}

bool SplashScreensViewModel::ShowAssetBundleDownloadLoadingBar() const
{
    // The hooks are tested before they are called, and the flag comes first, so other splashes
    // never reach the content service.
    if (!Flag("ShowPostTowerRaceScreen") || !SplashSeams::IsZaveVirerActive || !SplashSeams::IsZaveVirerActive()
        || !SplashSeams::PTRLobbyDlcKey)
        return false;
    const std::string key = SplashSeams::PTRLobbyDlcKey();
    auto* content = CommonServiceFactory::GetServiceIfExists<DownloadableContentService>();
    if (key.empty() || !content)
        return false;
    const auto item = content->GetContentManifestItem(key, false);
    // The default of -1 makes a lobby with no stored version count as outdated for any time stamp
    // from 0 up. With 100 stored, an item stamped 120 shows the bar and one stamped 100 does not.
    // No manifest item means no bar.
    return item && GetWorld().GetPreferences().GetInt(ZaveVirerRaceLobbyVersionPreference, -1) < item->TimeStamp;
}

// --- the download bar

std::string SplashScreensViewModel::LoadingProgressText() const
{
    // Half a megabyte of 1.75 reads "(0.50 MB / 1.75 MB)".
    return Format("({0:0.00} MB / {1:0.00} MB)", _currentDownloadedMB, _downloadSizeMB);
}

std::string SplashScreensViewModel::LoadingBarPercentageText() const
{
    // Progress is a fraction from 0 to 1, so 0.255 reads "25.5%".
    return Format("{0:F1}%", _loadingBarProgress * 100);
}

std::string SplashScreensViewModel::DownloadHeader() const
{
    return LocalizationManager::GetString("GameboardDownloadBarHeader", "Downloading Content:",
        "The text displayed above the loading bar when vanity gameboards are being actively downloaded.")
        .value_or("Downloading Content:");
}

void SplashScreensViewModel::SetProgress(float progress)
{
    // Repeated values are not announced again. StartDownloadMonitor sets the field to -1 to get
    // past this test.
    if (_loadingBarProgress == progress)
        return;
    _loadingBarProgress = progress;
    RaisePropertyChanged("LoadingBarProgress", progress);
}

// Both texts are computed from the fields at this moment, so progress, downloaded size and total
// size must be updated before the call.
void SplashScreensViewModel::AnnounceBarTexts()
{
    RaisePropertyChanged("LoadingProgressText", LoadingProgressText());
    RaisePropertyChanged("LoadingBarPercentageText", LoadingBarPercentageText());
}

// Shows whichever board is downloading now, not only the wanted one, so with two downloads the bar
// fills once for each. It relies on _vanityGameboardDownloadWaitingOn and _wasInitialDownload,
// which MonitorDownload sets before its first call.
void SplashScreensViewModel::UpdateDownloadBar(const std::string& header)
{
    const auto current
        = SplashSeams::CurrentVanityGameboardDownload ? SplashSeams::CurrentVanityGameboardDownload() : std::nullopt;
    const bool wanted = current && current->CommodityKey == _vanityGameboardDownloadWaitingOn;
    _loadingBarHeaderText = header;
    // Another board may be downloading first: the wanted one is then the second of two.
    if (!_wasInitialDownload)
        _loadingBarHeaderText += wanted ? " - (2 / 2)" : " - (1 / 2)";
    RaisePropertyChanged("LoadingBarHeaderText", _loadingBarHeaderText);
    // Between downloads there may be no current one; the last figures then stay on the bar.
    // Otherwise the downloaded size is derived from the fraction: 0.4 of 5 MB gives 2 MB.
    if (current) {
        _downloadSizeMB = current->DownloadSize;
        _currentDownloadedMB = current->DownloadProgress * current->DownloadSize;
        SetProgress(current->DownloadProgress);
    }
    AnnounceBarTexts();
}

// Fills the bar and refreshes the texts before the flag is cleared. Clearing it ends both
// simulated loops and lets CompleteWhenDownloadedAndSettled go on to its second wait.
void SplashScreensViewModel::FinishDownload()
{
    SetProgress(kDownloadProgressComplete);
    _currentDownloadedMB = _downloadSizeMB;
    AnnounceBarTexts();
    _isVanityGameboardDownloading = false;
}

void SplashScreensViewModel::StartDownloadMonitor(const VanityGameboardSplashScreenData& data)
{
    // A new bar starts empty, announced even when the last one ended at 0.
    _loadingBarProgress = -1;
    SetProgress(0);
    _currentDownloadedMB = 0;
    if (data.FakeDownload) {
        _loadingBarHeaderText = DownloadHeader();
        RaisePropertyChanged("LoadingBarHeaderText", _loadingBarHeaderText);
        _downloadSizeMB = FakeDownloadSize();
        // Two routines share the work: growth adds to the downloaded size every frame, while the
        // refresher turns it into progress and texts at a slower pace.
        GetWorld().StartCoroutine(FakeDownloadRefresher());
        GetWorld().StartCoroutine(FakeDownloadGrowth());
        return;
    }
    // The board is dereferenced here, which relies on ShowGameboardSplash having ruled out a null
    // one.
    GetWorld().StartCoroutine(MonitorDownload(data.VanityGameboard->CommodityKey, data.VanityGameboard));
}

engine::Routine SplashScreensViewModel::MonitorDownload(
    std::string commodityKey, std::shared_ptr<ui::VanityGameboard> board)
{
    engine::Handle<SplashScreensViewModel> self(this);
    // Remembered so that this routine can tell when a newer splash has taken over the view; it
    // then stops without writing to the bar.
    const std::uint64_t generation = _generation;
    _vanityGameboardDownloadWaitingOn = commodityKey;
    const auto initial
        = SplashSeams::CurrentVanityGameboardDownload ? SplashSeams::CurrentVanityGameboardDownload() : std::nullopt;
    // Decided once, at the start. If the wanted board is already downloading, the header has no
    // counter; otherwise it shows "(1 / 2)" until the wanted board's turn and then "(2 / 2)".
    _wasInitialDownload = initial && initial->CommodityKey == commodityKey;
    const std::string header = DownloadHeader();
    UpdateDownloadBar(header);
    // The event can fire after a newer splash has started but before the loop below has noticed,
    // so the callback makes the same two checks itself.
    const auto token = SplashSeams::VanityGameboardDownloadProgressed.Subscribe([self, generation, header] {
        if (self && self->_generation == generation)
            self->UpdateDownloadBar(header);
    });
    // The skin's own state ends the wait, not the reported progress. The routine's copy of the
    // shared pointer keeps the board alive meanwhile.
    while (self && self->_generation == generation && !board->IsSkinDownloaded())
        co_await engine::WaitForNextFrame {};
    // Comes before the test of self, so the subscription is also removed when the view is gone or
    // shows a newer splash.
    SplashSeams::VanityGameboardDownloadProgressed.Unsubscribe(token);
    if (self && self->_generation == generation)
        self->FinishDownload();
}

engine::Routine SplashScreensViewModel::FakeDownloadRefresher()
{
    engine::Handle<SplashScreensViewModel> self(this);
    const std::uint64_t generation = _generation;
    while (self && self->_generation == generation && self->_isVanityGameboardDownloading) {
        // A size of 0 counts as complete, which avoids dividing by zero; 0.9 MB of 1.8 MB gives
        // 0.5.
        self->SetProgress(self->_downloadSizeMB > 0 ? self->_currentDownloadedMB / self->_downloadSizeMB : 1);
        self->AnnounceBarTexts();
        co_await engine::WaitForSeconds {kLoadingBarRegularUpdateTime};
    }
}

engine::Routine SplashScreensViewModel::FakeDownloadGrowth()
{
    engine::Handle<SplashScreensViewModel> self(this);
    const std::uint64_t generation = _generation;
    auto& time = GetWorld().GetTime();
    while (self && self->_generation == generation && self->_isVanityGameboardDownloading) {
        co_await engine::WaitForNextFrame {};
        // The view may have gone or moved on to another splash during the wait, so both are
        // checked again before any member is touched.
        if (!self || self->_generation != generation)
            co_return;
        // 1 MB per second of game time.
        self->_currentDownloadedMB
            = std::min(self->_downloadSizeMB, self->_currentDownloadedMB + static_cast<float>(time.DeltaTime()));
        // The sum above is capped at the full size, so the last frame lands exactly on it: 1.49 MB
        // plus 0.02 becomes 1.5 of 1.5, and this test holds.
        if (self->_currentDownloadedMB >= self->_downloadSizeMB)
            self->FinishDownload();
    }
}

// Waits for the download first and the transition second, polling once a frame. If the view is
// destroyed, both loops end and the callback still runs, so it must not count on the view being
// there.
engine::Routine SplashScreensViewModel::CompleteWhenDownloadedAndSettled(std::function<void()> complete)
{
    engine::Handle<SplashScreensViewModel> self(this);
    while (self && self->_isVanityGameboardDownloading)
        co_await engine::WaitForNextFrame {};
    while (self && self->IsTransitioning())
        co_await engine::WaitForNextFrame {};
    // The callback is optional; an empty function must not be called.
    if (complete)
        complete();
}

} // namespace ruvo::shell
