/*
 * Drives and builds the cards that promote a next game above the end-of-turn panel: one suggested
 * player, as match of the day or rematch, or a showdown tower, plus a backdrop that reports
 * clicks. The view models take their data from services when they start or are enabled and publish
 * it as named properties; the builders at the end attach images, labels and buttons to those
 * names. The names in Register, in the change notices and in the builders must therefore agree.
 * Pictures and new games arrive in callbacks, which hold the card weakly because it may be gone by
 * then.
 */
#include "features/lobby/EndOfTurnPromoCards.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/LogManager.h"
#include "core/common/RandomGenerator.h"
#include "core/common/StringExtensions.h"
#include "core/games/GameGetResponse.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/friends/ISuggestedUsersManager.h"
#include "features/scenes/SceneParts.h"
#include "features/showdown/ITowersManager.h"
#include "features/vanity/VanityItemManager.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/Reflection.h"
#include "services/core/DomainEvents.h"
#include "services/network/ServerDateTime.h"
#include "ui/bindings/BindingValues.h"
#include "ui/bindings/ColorBindings.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/IViewModelSceneLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/RootViewStack.h"
#include "ui/shell/SceneLoader.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"
#include "ui/widgets/TimeSpanExtensions.h"

namespace ruvo::ui {
namespace {

auto Log()
{
    return LogManager::Instance().GetLogger("EndOfTurnPromoCards");
}

// A picture for the image bindings: none (so the image hides) until there is one.
engine::Value SpriteValue(const std::shared_ptr<uikit::Sprite>& sprite)
{
    return sprite ? engine::Value::Boxed(sprite) : engine::Value();
}

} // namespace

// --- Match cards

void EndOfTurnBaseMatchViewModel::Register(engine::TypeRegistry& registry)
{
    // Both derived cards call this before defining themselves, so it runs more than once and must
    // do nothing after the first time.
    if (registry.Find(typeid(EndOfTurnBaseMatchViewModel)))
        return;
    using M = EndOfTurnBaseMatchViewModel;
    // Not marked creatable, unlike the two derived cards, since GetMatchUser is theirs to supply.
    registry.Define<M, ViewModel>("EndOfTurnBaseMatchViewModel")
        .Property("OpponentName", &M::OpponentNameValue)
        .Property("OpponentLevel", &M::OpponentLevel)
        .Property("OpponentLevelImage", &M::OpponentLevelImageValue)
        .Property("OpponentBadgeTitleColor", &M::OpponentBadgeTitleColor)
        .Property("OpponentProfilePicture", &M::OpponentProfilePictureValue)
        .Property("OpponentVanityFrame", &M::OpponentVanityFrameValue)
        .Property("IsLoading", &M::IsLoading);
}

// For callbacks that may outlive the card. The card must already be held by a shared pointer,
// because shared_from_this throws otherwise.
std::weak_ptr<EndOfTurnBaseMatchViewModel> EndOfTurnBaseMatchViewModel::WeakMatch()
{
    return std::static_pointer_cast<EndOfTurnBaseMatchViewModel>(shared_from_this());
}

// Fills in only what is still missing, so Start and OnEnable can both call it in whichever order
// they run. The suggested users may be absent, and the code that uses them checks for null.
void EndOfTurnBaseMatchViewModel::TakeServices()
{
    if (!_staticImages)
        _staticImages = &CommonServiceFactory::GetService<StaticImages>();
    if (!_suggestedUsers)
        _suggestedUsers = CommonServiceFactory::GetSeam<ISuggestedUsersManager>();
}

void EndOfTurnBaseMatchViewModel::Start()
{
    ViewModel::Start();
    TakeServices();
}

void EndOfTurnBaseMatchViewModel::OnEnable()
{
    ViewModel::OnEnable();
    TakeServices();
    // The derived card chooses the user and passes it to SetMatchUser, which announces the
    // properties itself. That is why the notice below is needed only when there is still no user.
    GetMatchUser();
    // Without a user the card's pictures stay hidden rather than drawn blank.
    if (!_matchUser)
        RaiseAllPropertiesChanged();
}

void EndOfTurnBaseMatchViewModel::OnDestroy()
{
    // The sprite is given back with this card as its holder. At shutdown the texture manager may
    // already be gone, so it is looked up without requiring it.
    if (_opponentPicture)
        if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
            textures->ReleaseSprite(_opponentPicture, this);
    _opponentPicture = nullptr;
    ViewModel::OnDestroy();
}

// A null user is ignored, so a card that had a user keeps showing that one. The text properties
// are announced first and do not wait for pictures, which LoadImages announces as they come in.
// Passing the same user again loads the pictures again.
void EndOfTurnBaseMatchViewModel::SetMatchUser(std::shared_ptr<SuggestedUser> user)
{
    if (!user)
        return;
    _matchUser = std::move(user);
    RaiseAllPropertiesChanged();
    LoadImages();
}

std::string EndOfTurnBaseMatchViewModel::OpponentName() const
{
    return _matchUser ? _matchUser->DisplayName.value_or("") : "";
}

engine::Value EndOfTurnBaseMatchViewModel::OpponentNameValue() const
{
    // A player's own name: shown as plain text, never as markup.
    return engine::Value::Boxed(UntrustedText {OpponentName()});
}

std::shared_ptr<uikit::Sprite> EndOfTurnBaseMatchViewModel::OpponentLevelImage() const
{
    // Null without a user or the static images, which SpriteValue turns into an empty value so
    // that the badge hides.
    return _matchUser && _staticImages ? _staticImages->LevelBadgeImageSprite(_matchUser->StarLevel) : nullptr;
}

engine::Color EndOfTurnBaseMatchViewModel::OpponentBadgeTitleColor() const
{
    // A colour has no empty value that would hide the label, so opaque black serves until there is
    // a user.
    if (!_matchUser || !_staticImages)
        return {0, 0, 0, 1};
    return _staticImages->GetBadgeTitleColorForLevel(_matchUser->StarLevel);
}

engine::Value EndOfTurnBaseMatchViewModel::OpponentLevelImageValue() const
{
    return SpriteValue(OpponentLevelImage());
}

engine::Value EndOfTurnBaseMatchViewModel::OpponentProfilePictureValue() const
{
    return SpriteValue(_opponentPicture);
}

engine::Value EndOfTurnBaseMatchViewModel::OpponentVanityFrameValue() const
{
    return SpriteValue(_opponentFrame);
}

// The flag does more than drive the display: the OnClickPlay methods test it, so a second tap
// cannot start another game while a request is running.
void EndOfTurnBaseMatchViewModel::SetIsLoading(bool loading)
{
    _isLoading = loading;
    RaisePropertyChanged("IsLoading", engine::Value(_isLoading));
}

// The built-in sprites are set before anything is requested, because a source may answer before
// its call returns; set afterwards, they would overwrite the player's own picture.
void EndOfTurnBaseMatchViewModel::LoadImages()
{
    // The built-in picture and frame first; the player's own replace them when they arrive.
    _opponentPicture = _staticImages ? _staticImages->AlternateProfilePictureSprite : nullptr;
    // Used when there is no alternate picture. The default is picked by user id, so it needs a
    // user.
    if (!_opponentPicture && _staticImages && _matchUser)
        _opponentPicture = _staticImages->GetDefaultProfilePicture(_matchUser->Id);
    RaisePropertyChanged("OpponentProfilePicture", SpriteValue(_opponentPicture));
    _opponentFrame = _staticImages ? _staticImages->DefaultVanityFrameSprite : nullptr;
    RaisePropertyChanged("OpponentVanityFrame", SpriteValue(_opponentFrame));
    if (auto* vanity = CommonServiceFactory::GetServiceIfExists<VanityItemManager>(); vanity && _matchUser)
        vanity->LoadVanityFrameSprite(this, _matchUser->EquippedVanityItems,
            [weak = WeakMatch(), user = _matchUser](std::shared_ptr<uikit::Sprite> frame) {
                auto self = weak.lock();
                // The callback keeps the user it was asked for. If the card has moved to another
                // user meanwhile, the late frame is dropped, and a null frame leaves the default
                // one in place.
                if (!self || !frame || self->_matchUser != user)
                    return;
                self->_opponentFrame = std::move(frame);
                self->RaisePropertyChanged("OpponentVanityFrame", SpriteValue(self->_opponentFrame));
            });
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    // Without a picture address or a texture manager, the built-in picture stays.
    if (!textures || !_matchUser || !_matchUser->PictureMedium || _matchUser->PictureMedium->empty())
        return;
    textures->GetSprite(*_matchUser->PictureMedium, this, false,
        [weak = WeakMatch(), user = _matchUser](std::shared_ptr<uikit::Sprite> sprite) {
            auto self = weak.lock();
            // The same check as for the frame: a failed load or a reply for an earlier user must
            // not replace the current picture.
            if (!self || !sprite || self->_matchUser != user)
                return;
            self->_opponentPicture = std::move(sprite);
            self->RaisePropertyChanged("OpponentProfilePicture", SpriteValue(self->_opponentPicture));
        });
}

// Uses nothing of the card, so the reply callbacks can open a game even after the card has been
// destroyed. Without a games manager or a reply it does nothing.
void EndOfTurnBaseMatchViewModel::OpenGame(const std::shared_ptr<GameGetResponse>& reply)
{
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    if (!games || !reply)
        return;
    // In legacy mode the game is not opened; the log entry is the only sign of it.
    if (games->CurrentGameBoardMode() == GamesManager::GameboardMode::legacyGameboard) {
        Log()->Error("Legacy gameboard is no longer supported");
        return;
    }
    games->TryToOpenGame(reply, {}, false);
}

// --- Match of the day

void EndOfTurnMatchOfTheDayViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EndOfTurnMatchOfTheDayViewModel)))
        return;
    EndOfTurnBaseMatchViewModel::Register(registry);
    using M = EndOfTurnMatchOfTheDayViewModel;
    registry.Define<M, EndOfTurnBaseMatchViewModel>("EndOfTurnMatchOfTheDayViewModel")
        .Creatable()
        .Property("PrizeText", &M::PrizeText)
        .Method("OnClickPlay", &M::OnClickPlay);
}

void EndOfTurnMatchOfTheDayViewModel::Start()
{
    // The base must run first, since it looks up the service that is subscribed to below.
    EndOfTurnBaseMatchViewModel::Start();
    if (!_suggestedUsers)
        return;
    _subscribedTo = _suggestedUsers;
    // The handler captures this directly and not weakly, so the subscription must not outlast the
    // card; OnDestroy ends it. Only a change of the match-of-the-day user leads to a refresh.
    _subscription = _suggestedUsers->SubscribePropertyChanged([this](const std::string& name) {
        if (name == "MatchOfTheDayUser")
            GetMatchUser();
    });
}

void EndOfTurnMatchOfTheDayViewModel::OnDestroy()
{
    // The stored pointer may be stale if the service was removed or replaced. It is compared with
    // the registered service first and used only when they are the same.
    if (_subscribedTo && CommonServiceFactory::GetServiceIfExists<ISuggestedUsersManager>() == _subscribedTo)
        _subscribedTo->UnsubscribePropertyChanged(_subscription);
    _subscribedTo = nullptr;
    EndOfTurnBaseMatchViewModel::OnDestroy();
}

void EndOfTurnMatchOfTheDayViewModel::GetMatchUser()
{
    if (_suggestedUsers)
        SetMatchUser(_suggestedUsers->MatchOfTheDayUser());
}

// Shows the first incentive only, and is empty when there is no user, no list or no first entry.
// For a quantity of 50 the text is "Try to Earn 50 " followed by the commodity's icon.
std::string EndOfTurnMatchOfTheDayViewModel::PrizeText() const
{
    const auto& user = MatchUser();
    if (!user || !user->Incentives || user->Incentives->empty() || !user->Incentives->front())
        return "";
    const auto& incentive = *user->Incentives->front();
    const auto icon = CommodityStringHelper::GetColoredSprite(incentive.CommodityKey, {1, 1, 1, 1}).value_or("");
    return LocalizationManager::GetFormattedString("EndOfTurnMatchOfTheDayPrize", std::string("Try to Earn {0}"),
        std::string("Prize offered for winning the match of the day"), std::to_string(incentive.Quantity) + " " + icon)
        .value_or("");
}

void EndOfTurnMatchOfTheDayViewModel::OnClickPlay()
{
    if (!MatchUser() || IsLoading() || !_suggestedUsers)
        return;
    // Set before the request, so that a reply arriving at once clears it again instead of being
    // overwritten by it.
    SetIsLoading(true);
    auto weak = std::weak_ptr<EndOfTurnMatchOfTheDayViewModel>(
        std::static_pointer_cast<EndOfTurnMatchOfTheDayViewModel>(shared_from_this()));
    _suggestedUsers->StartMatchOfTheDayGame(
        [weak](const std::shared_ptr<GameGetResponse>& reply) {
            // Loading ends whatever the reply holds, so that Play works again after a failure. The
            // game is opened outside this check and so does not depend on the card still existing.
            if (auto self = weak.lock())
                self->SetIsLoading(false);
            if (reply && reply->Game)
                OpenGame(reply);
        },
        StartContext::MatchOfTheDay);
}

// --- Rematch

void EndOfTurnRematchViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EndOfTurnRematchViewModel)))
        return;
    EndOfTurnBaseMatchViewModel::Register(registry);
    registry.Define<EndOfTurnRematchViewModel, EndOfTurnBaseMatchViewModel>("EndOfTurnRematchViewModel")
        .Creatable()
        .Method("OnClickPlay", &EndOfTurnRematchViewModel::OnClickPlay);
}

// Picks again each time the card is enabled. With an empty list it returns before an index is
// drawn, and the card keeps the user it had.
void EndOfTurnRematchViewModel::GetMatchUser()
{
    if (!_suggestedUsers)
        return;
    const auto users = _suggestedUsers->NonPromotedUsers();
    if (users.empty())
        return;
    auto* random = CommonServiceFactory::GetSeam<IRandom>();
    // Next returns a number from 0 up to but not including its argument, so three users give 0, 1
    // or 2. Without a random source the first user is taken.
    const auto index = random ? random->Random().Next(static_cast<std::int32_t>(users.size())) : 0;
    SetMatchUser(users[static_cast<std::size_t>(index)]);
}

void EndOfTurnRematchViewModel::OnClickPlay()
{
    const auto user = MatchUser();
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    if (!user || IsLoading() || !games)
        return;
    SetIsLoading(true);
    auto weak = std::weak_ptr<EndOfTurnRematchViewModel>(
        std::static_pointer_cast<EndOfTurnRematchViewModel>(shared_from_this()));
    // The reply has three outcomes. A game without an error is opened; an error, or a reply
    // without a game, leads to the same alert. Loading is cleared first in each case, if the card
    // still exists.
    games->CreateGame(
        user->Id, StartContext::AfterTurnOverlayRematchList,
        [weak](const ErrorPtr& error, const std::shared_ptr<GameGetResponse>& reply) {
            if (auto self = weak.lock())
                self->SetIsLoading(false);
            if (!error && reply && reply->Game) {
                OpenGame(reply);
                return;
            }
            if (!reply || !reply->Game)
                Log()->Error("Null received for GetGame even though there was no error reported");
            AlertEvent alert;
            alert.Title = LocalizationManager::GetString("OpenGameErrorTitle", std::string("Unable to Open Game"),
                std::string("Title of the alert when a game cannot be opened"))
                              .value_or("Unable to Open Game");
            alert.Message = LocalizationManager::GetString("OpenGameErrorMessage",
                std::string("We ran into an error while opening your game. Please try again in a moment."),
                std::string("Message of the alert when a game cannot be opened"))
                                .value_or("");
            alert.IsError = true;
            // Sent as an event and not through the card, so the player hears of the failure even
            // when the card is gone.
            DomainEvents::Raise(alert);
        },
        "");
}

// --- Showdown card

void EndOfTurnDMSViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EndOfTurnDMSViewModel)))
        return;
    using M = EndOfTurnDMSViewModel;
    registry.Define<M, ViewModel>("EndOfTurnDMSViewModel")
        .Creatable()
        .Property("MasterName", &M::MasterName)
        .Property("MasterImage", &M::MasterImageValue)
        .Property("TimeRemaining", &M::TimeRemainingValue)
        .Property("HasTimer", &M::HasTimer)
        .Method("OnClickPlay", &M::OnClickPlay);
}

void EndOfTurnDMSViewModel::Start()
{
    ViewModel::Start();
    // Set before UpdateDMS so that later enables know the first refresh has taken place.
    _started = true;
    UpdateDMS();
}

void EndOfTurnDMSViewModel::OnEnable()
{
    ViewModel::OnEnable();
    // Makes Play usable again: OnClickPlay accepts one tap for each time the card is enabled.
    _used = false;
    // The first refresh waits for Start; later enables refresh at once.
    if (_started)
        UpdateDMS();
}

void EndOfTurnDMSViewModel::OnDestroy()
{
    ReleaseMasterImage();
    ViewModel::OnDestroy();
}

// Clears the pointer after giving the sprite back, so a repeated call does not release it twice.
void EndOfTurnDMSViewModel::ReleaseMasterImage()
{
    if (_masterImages.MasterAvatar)
        if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
            textures->ReleaseSprite(_masterImages.MasterAvatar, this);
    _masterImages.MasterAvatar = nullptr;
}

// Picks the tower, works out which master the player faces next, requests that master's picture
// and restarts the countdown. It runs in full on each refresh, so its steps must cope with what an
// earlier run left behind.
void EndOfTurnDMSViewModel::UpdateDMS()
{
    auto* towers = CommonServiceFactory::GetSeam<ITowersManager>();
    if (!towers) {
        RaiseAllPropertiesChanged();
        return;
    }
    // Read once, so that the towers are compared with the same moment. The first active one in the
    // service's order wins.
    const auto now = ServerClock::ApproximateServerTime().UtcNow();
    for (const auto& tower : towers->Towers())
        if (tower && TowerInfoModelExtensions::IsActive(*tower, now)) {
            _tower = tower;
            break;
        }
    if (!_tower) {
        RaiseAllPropertiesChanged();
        return;
    }
    // The old picture belongs to the old tower and goes with it; a refresh of the same tower keeps
    // the picture and avoids a blank moment.
    if (_masterImages.Tower != _tower)
        ReleaseMasterImage();
    _masterImages.Tower = _tower;
    // Without a status the player counts as being at the first master of the first tier.
    _tierIndex = _tower->Status ? _tower->Status->TierIndex : 0;
    _masterIndex = _tower->Status ? _tower->Status->MasterChallengeIndex : 0;
    const auto* tiers = _tower->Tower && _tower->Tower->Tiers ? &*_tower->Tower->Tiers : nullptr;
    // The index comes from the status and may not fit the tiers, so both ends are checked before
    // it is used. A tier that is missing counts as having no masters.
    const auto* tier = tiers && _tierIndex >= 0 && static_cast<std::size_t>(_tierIndex) < tiers->size()
        ? (*tiers)[static_cast<std::size_t>(_tierIndex)].get()
        : nullptr;
    const auto mastersInTier = tier && tier->MasterChallenges ? static_cast<int>(tier->MasterChallenges->size()) : 0;
    // With three masters in tier 0 and an index of 3, the position becomes tier 1, master 0 if
    // there is a second tier, and tier 1, master -1 if there is not.
    if (_masterIndex >= mastersInTier) {
        // Every master of this tier is beaten: the next one is the first of the next tier. After the last tier
        // there is none, and the card shows no master rather than reading past the tower's end.
        ++_tierIndex;
        _masterIndex = tiers && static_cast<std::size_t>(_tierIndex) < tiers->size() ? 0 : -1;
    }
    const auto challenge = TowerInfoModelExtensions::ChallengeAt(*_tower, _tierIndex, _masterIndex);
    const auto& master = challenge ? challenge->Master : nullptr;
    _masterName = master ? master->Name.value_or("") : "";
    // With no master to show, a picture from an earlier refresh must not stay on the card.
    if (!master)
        ReleaseMasterImage();
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (master && textures && master->AvatarPathLarge && !master->AvatarPathLarge->empty()) {
        auto weak
            = std::weak_ptr<EndOfTurnDMSViewModel>(std::static_pointer_cast<EndOfTurnDMSViewModel>(shared_from_this()));
        textures->GetSprite(
            *master->AvatarPathLarge, this, false, [weak, challenge](std::shared_ptr<uikit::Sprite> sprite) {
                auto self = weak.lock();
                // The position may have moved while the picture was loading. It is accepted only
                // if the card's current position still leads to the challenge it was requested
                // for.
                if (!self || !sprite
                    || TowerInfoModelExtensions::ChallengeAt(*self->_tower, self->_tierIndex, self->_masterIndex)
                        != challenge)
                    return;
                self->_masterImages.MasterAvatar = std::move(sprite);
                self->RaisePropertyChanged("MasterImage", SpriteValue(self->_masterImages.MasterAvatar));
            });
    }
    RaiseAllPropertiesChanged();
    // Without this, each refresh would add another endless timer beside the old one.
    if (_timer.IsRunning())
        StopCoroutine(_timer);
    // A card that is switched off starts no timer; its next enable refreshes it and starts one
    // then.
    if (IsActiveAndEnabled())
        _timer = StartCoroutine(PromoTimer());
}

// Never ends by itself; UpdateDMS stops it before starting another. It waits before its first
// notice because UpdateDMS has just announced the current value.
engine::Routine EndOfTurnDMSViewModel::PromoTimer()
{
    for (;;) {
        co_await engine::WaitForSeconds {1};
        RaisePropertyChanged("TimeRemaining", engine::Value(TimeRemainingValue()));
    }
}

engine::Value EndOfTurnDMSViewModel::MasterImageValue() const
{
    return SpriteValue(_masterImages.MasterAvatar);
}

// Gives nothing when there is no tower, status or end time. Otherwise the time left is computed
// afresh on each call, which is why announcing the property once a second is enough to make the
// label count down.
std::optional<std::string> EndOfTurnDMSViewModel::TimeRemaining() const
{
    if (!_tower || !_tower->Status || !_tower->Status->EntryEndTime)
        return std::nullopt;
    const auto left = *_tower->Status->EntryEndTime - ServerClock::ApproximateServerTime().UtcNow();
    const auto text = LocalizationManager::GetString(
        "EndOfTurnPromoTimer", std::string("~ left"), std::string("Time left to enter the advertised showdown tower"))
                          .value_or("~ left");
    // The time text takes the place of the ~ in the localised pattern, so translators can put it
    // where their language needs it.
    return StringExtensions::LeanFormatValues(text, TimeSpanExtensions::FriendlyText(left, 0));
}

void EndOfTurnDMSViewModel::OnClickPlay()
{
    if (!_tower || !_tower->Status || _used)
        return;
    auto* towers = CommonServiceFactory::GetSeam<ITowersManager>();
    // In forced landscape the events lobby has to be loaded first and is pushed when its scene
    // arrives; otherwise the towers manager opens this tower directly.
    if (shell::ScreenManager::ForceLandscape) {
        auto* loader = CommonServiceFactory::GetServiceIfExists<shell::SceneLoader>();
        if (loader)
            loader->LoadSceneForViewModel(
                "EventsDMSViewmodel",
                [](ViewModel& lobby) {
                    if (auto* stack = CommonServiceFactory::GetServiceIfExists<RootViewStack>())
                        stack->Push(&lobby, false, true);
                },
                IViewModelSceneLoader::LoadingStyle::AllowInputNoScrim,
                [] { Log()->Warn("The towers' events lobby could not be loaded"); });
        else
            Log()->Warn("No scene loader: the towers' events lobby cannot be loaded");
    } else if (towers) {
        const auto* screen = shell::ScreenManager::Instance();
        // Landscape pushes the tower as a further view. Portrait swaps it in, and so does the case
        // where there is no screen manager to ask.
        if (screen && screen->IsLandscape())
            towers->PushDMSTower(_tower, std::nullopt);
        else
            towers->SwapDMSTowerView(_tower);
    }
    // Set after whichever branch ran and cleared only by OnEnable, so quick repeated taps cannot
    // open the tower twice.
    _used = true;
}

// --- Dark backdrop

void EndOfTurnDarkOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EndOfTurnDarkOverlayViewModel)))
        return;
    registry.Define<EndOfTurnDarkOverlayViewModel, ViewModel>("EndOfTurnDarkOverlayViewModel")
        .Creatable()
        .Method("OnClick", &EndOfTurnDarkOverlayViewModel::OnClick);
}

// Only reports the click; hiding the overlay is left to whoever listens for the event.
void EndOfTurnDarkOverlayViewModel::OnClick()
{
    DomainEvents::Raise(EndOfTurnOverlayBackgroundClickedEvent {});
}

namespace EndOfTurnPromoCardTemplates {

using namespace scenes;

// The two match cards register their common base themselves, so the order of these calls does not
// matter.
void RegisterTypes(engine::TypeRegistry& registry)
{
    EndOfTurnMatchOfTheDayViewModel::Register(registry);
    EndOfTurnRematchViewModel::Register(registry);
    EndOfTurnDMSViewModel::Register(registry);
    EndOfTurnDarkOverlayViewModel::Register(registry);
}

// One layout serves both kinds of card; they differ in view model, title and the prize line. The
// view model sits on the card's root object, and the children refer to its properties and methods
// by name, so a name changed here must change in Register too.
EndOfTurnBaseMatchViewModel& BuildMatchCard(engine::World& world, engine::GameObject& parent, bool matchOfTheDay)
{
    auto& card = AddPanel(
        world, parent, matchOfTheDay ? "MatchOfTheDayCard" : "RematchCard", Centered(600, 180), Palette::Deep)
                     .GetGameObject();
    EndOfTurnBaseMatchViewModel* model = nullptr;
    if (matchOfTheDay)
        model = &card.AddComponent<EndOfTurnMatchOfTheDayViewModel>();
    else
        model = &card.AddComponent<EndOfTurnRematchViewModel>();
    AddLabel(world, card, "Title", {{0, 1}, {1, 1}, {0.5F, 1}, {0, -8}, {-20, 36}},
        matchOfTheDay ? "Match of the Day" : "Rematch", 24, Palette::Gold);
    auto& frame = AddPanel(world, card, "Frame", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {20, -14}, {110, 110}}, Palette::Sky)
                      .GetGameObject();
    // The vanity frame rims the picture: drawn first, a little larger.
    auto& vanityFrame = AddRect(world, frame, "VanityFrame", Centered(110, 110));
    vanityFrame.AddComponent<uikit::Image>();
    vanityFrame.AddComponent<ImageBinding>().propertyName = "OpponentVanityFrame";
    // At 96 inside a frame of 110, the picture leaves 7 units of the vanity frame visible on each
    // side.
    auto& picture = AddRect(world, frame, "Picture", Centered(96, 96));
    picture.AddComponent<uikit::Image>();
    picture.AddComponent<ImageBinding>().propertyName = "OpponentProfilePicture";
    // Added after the picture so that it is drawn over it. Its centre lies 8 units inside the
    // frame's lower right corner; being 44 wide, it sticks out by 14.
    auto& badge = AddRect(world, frame, "LevelBadge", {{1, 0}, {1, 0}, {0.5F, 0.5F}, {-8, 8}, {44, 44}});
    badge.AddComponent<uikit::Image>();
    badge.AddComponent<ImageBinding>().propertyName = "OpponentLevelImage";
    AddBoundLabel(world, card, "OpponentName", {{0, 0.5F}, {1, 0.5F}, {0, 0.5F}, {150, 10}, {-160, 44}}, "OpponentName",
        28, Palette::White, uikit::TextAnchor::MiddleLeft);
    // The card is 600 wide, so a width of -330 gives 270 units, from 150 to 420. The Play button
    // starts at 430, which leaves a gap of 10.
    auto& level = AddBoundLabel(world, card, "OpponentLevel", {{0, 0.5F}, {1, 0.5F}, {0, 0.5F}, {150, -34}, {-330, 36}},
        "OpponentLevel", 22, Palette::Paper, uikit::TextAnchor::MiddleLeft);
    // Placed on the label's own object, so that it colours this text to suit the badge of the same
    // level.
    level.GetGameObject().AddComponent<ColorBinding>().propertyName = "OpponentBadgeTitleColor";
    // The rematch view model has no PrizeText property, so its card must not bind to one.
    if (matchOfTheDay)
        AddBoundLabel(
            world, card, "PrizeText", {{0, 0}, {1, 0}, {0.5F, 0}, {0, 8}, {-20, 30}}, "PrizeText", 20, Palette::Gold);
    AddButton(world, card, "Play", {{1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-20, -14}, {150, 70}}, "Play", Palette::Go,
        "OnClickPlay");
    return *model;
}

// Follows the match card's layout, with the master in place of the player. As there, the view
// model goes on the root, and the returned reference is to a component that the card object owns.
EndOfTurnDMSViewModel& BuildDMSCard(engine::World& world, engine::GameObject& parent)
{
    auto& card = AddPanel(world, parent, "DMSCard", Centered(600, 180), Palette::Deep).GetGameObject();
    auto& model = card.AddComponent<EndOfTurnDMSViewModel>();
    AddLabel(
        world, card, "Title", {{0, 1}, {1, 1}, {0.5F, 1}, {0, -8}, {-20, 36}}, "Master Showdown", 24, Palette::Gold);
    auto& frame = AddPanel(world, card, "Frame", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {20, -14}, {110, 110}}, Palette::Sky)
                      .GetGameObject();
    auto& image = AddRect(world, frame, "MasterImage", Centered(96, 96));
    image.AddComponent<uikit::Image>();
    image.AddComponent<ImageBinding>().propertyName = "MasterImage";
    AddBoundLabel(world, card, "MasterName", {{0, 0.5F}, {1, 0.5F}, {0, 0.5F}, {150, 10}, {-330, 44}}, "MasterName", 28,
        Palette::White, uikit::TextAnchor::MiddleLeft);
    auto& timer = AddBoundLabel(world, card, "TimeRemaining", {{0, 0.5F}, {1, 0.5F}, {0, 0.5F}, {150, -34}, {-330, 36}},
        "TimeRemaining", 22, Palette::Paper, uikit::TextAnchor::MiddleLeft);
    // Hides the whole line when the tower has no timer, so that no empty label is left.
    BindActive(timer.GetGameObject(), "HasTimer");
    AddButton(world, card, "Play", {{1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-20, -14}, {150, 70}}, "Play", Palette::Go,
        "OnClickPlay");
    return model;
}

} // namespace EndOfTurnPromoCardTemplates

} // namespace ruvo::ui
