#include "features/lobby/EndOfTurnPromoCards.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/IRandom.h"
#include "core/common/LogManager.h"
#include "core/common/RandomGenerator.h"
#include "core/games/GameGetResponse.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/friends/ISuggestedUsersManager.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/GamesManager.h"
#include "platform/engine/Reflection.h"
#include "services/core/DomainEvents.h"
#include "ui/bindings/BindingValues.h"
#include "ui/bindings/ImageBindings.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/theming/ITextureManager.h"
#include "ui/theming/StaticImages.h"

namespace ruvo::ui {
namespace {

auto Log()
{
    return LogManager::Instance().GetLogger("EndOfTurnPromoCards");
}

} // namespace

// --- Match cards

void EndOfTurnBaseMatchViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EndOfTurnBaseMatchViewModel)))
        return;
    using M = EndOfTurnBaseMatchViewModel;
    registry.Define<M, ViewModel>("EndOfTurnBaseMatchViewModel")
        .Property("OpponentName", &M::OpponentNameValue)
        .Property("OpponentLevel", &M::OpponentLevel)
        .Property("OpponentProfilePicture", &M::OpponentProfilePicture)
        .Property("IsLoading", &M::IsLoading);
}

std::weak_ptr<EndOfTurnBaseMatchViewModel> EndOfTurnBaseMatchViewModel::WeakMatch()
{
    return std::static_pointer_cast<EndOfTurnBaseMatchViewModel>(shared_from_this());
}

void EndOfTurnBaseMatchViewModel::TakeServices()
{
    if (!_staticImages)
        _staticImages = CommonServiceFactory::GetServiceIfExists<StaticImages>();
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
    GetMatchUser();
}

void EndOfTurnBaseMatchViewModel::OnDestroy()
{
    if (_opponentPicture)
        if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
            textures->ReleaseSprite(_opponentPicture, this);
    _opponentPicture = nullptr;
    ViewModel::OnDestroy();
}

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

void EndOfTurnBaseMatchViewModel::SetIsLoading(bool loading)
{
    _isLoading = loading;
    RaisePropertyChanged("IsLoading", engine::Value(_isLoading));
}

void EndOfTurnBaseMatchViewModel::LoadImages()
{
    // The built-in picture first; the player's own replaces it when it arrives.
    _opponentPicture = _staticImages && _matchUser ? _staticImages->GetDefaultProfilePicture(_matchUser->Id) : nullptr;
    RaisePropertyChanged("OpponentProfilePicture", engine::Value::Boxed(_opponentPicture));
    auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>();
    if (!textures || !_matchUser || !_matchUser->PictureMedium || _matchUser->PictureMedium->empty())
        return;
    textures->GetSprite(*_matchUser->PictureMedium, this, false,
        [weak = WeakMatch(), user = _matchUser](std::shared_ptr<uikit::Sprite> sprite) {
            auto self = weak.lock();
            if (!self || !sprite || self->_matchUser != user)
                return;
            self->_opponentPicture = std::move(sprite);
            self->RaisePropertyChanged("OpponentProfilePicture", engine::Value::Boxed(self->_opponentPicture));
        });
}

void EndOfTurnBaseMatchViewModel::OpenGame(const std::shared_ptr<GameGetResponse>& reply)
{
    auto* games = CommonServiceFactory::GetServiceIfExists<GamesManager>();
    if (!games || !reply)
        return;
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
    EndOfTurnBaseMatchViewModel::Start();
    if (!_suggestedUsers)
        return;
    _subscribedTo = _suggestedUsers;
    _subscription = _suggestedUsers->SubscribePropertyChanged([this](const std::string& name) {
        if (name == "MatchOfTheDayUser")
            GetMatchUser();
    });
}

void EndOfTurnMatchOfTheDayViewModel::OnDestroy()
{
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
    SetIsLoading(true);
    auto weak = std::weak_ptr<EndOfTurnMatchOfTheDayViewModel>(
        std::static_pointer_cast<EndOfTurnMatchOfTheDayViewModel>(shared_from_this()));
    _suggestedUsers->StartMatchOfTheDayGame(
        [weak](const std::shared_ptr<GameGetResponse>& reply) {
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

void EndOfTurnRematchViewModel::GetMatchUser()
{
    if (!_suggestedUsers)
        return;
    const auto users = _suggestedUsers->NonPromotedUsers();
    if (users.empty())
        return;
    auto* random = CommonServiceFactory::GetSeam<IRandom>();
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
            DomainEvents::Raise(alert);
        },
        "");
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

void EndOfTurnDarkOverlayViewModel::OnClick()
{
    DomainEvents::Raise(EndOfTurnOverlayBackgroundClickedEvent {});
}

namespace EndOfTurnPromoCardTemplates {

using namespace scenes;

void RegisterTypes(engine::TypeRegistry& registry)
{
    EndOfTurnMatchOfTheDayViewModel::Register(registry);
    EndOfTurnRematchViewModel::Register(registry);
    EndOfTurnDarkOverlayViewModel::Register(registry);
}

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
    auto& picture = AddRect(world, frame, "Picture", Centered(96, 96));
    picture.AddComponent<uikit::Image>();
    picture.AddComponent<ImageBinding>().propertyName = "OpponentProfilePicture";
    AddBoundLabel(world, card, "OpponentName", {{0, 0.5F}, {1, 0.5F}, {0, 0.5F}, {150, 10}, {-160, 44}}, "OpponentName",
        28, Palette::White, uikit::TextAnchor::MiddleLeft);
    AddBoundLabel(world, card, "OpponentLevel", {{0, 0.5F}, {1, 0.5F}, {0, 0.5F}, {150, -34}, {-330, 36}},
        "OpponentLevel", 22, Palette::Paper, uikit::TextAnchor::MiddleLeft);
    if (matchOfTheDay)
        AddBoundLabel(
            world, card, "PrizeText", {{0, 0}, {1, 0}, {0.5F, 0}, {0, 8}, {-20, 30}}, "PrizeText", 20, Palette::Gold);
    AddButton(world, card, "Play", {{1, 0.5F}, {1, 0.5F}, {1, 0.5F}, {-20, -14}, {150, 70}}, "Play", Palette::Go,
        "OnClickPlay");
    return *model;
}

} // namespace EndOfTurnPromoCardTemplates

} // namespace ruvo::ui
