/*
 * Turns the current board into the texts and flags of the strip, and raises the changes that make
 * a bound view read them again. Changes come from the domain events subscribed in OnLoaded, from
 * the one-second tick that runs between the parent's transitions in and out, and from the tree
 * climb image that arrives through a callback. The wagering getters build on one another: the
 * tier, then the time left, then the expiring flag that the tick checks before it announces
 * anything. Teardown takes back the event handlers and the tick.
 */
#include "features/gameboard/GameboardSubHeaderViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/store/IStorefrontsManager.h"
#include "game/gameboard/DynamicGameboard.h"
#include "game/gameboard/Gameboard.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "services/economy/InventoryEvents.h"
#include "services/economy/InventoryService.h"
#include "services/network/ServerDateTime.h"
#include "services/settings/ConfigManagerV2.h"
#include "ui/theming/ITextureManager.h"
#include "ui/widgets/CentralTimer.h"
#include "ui/widgets/TimeSpanExtensions.h"

namespace ruvo::ui {

namespace {

// Pairs each registration with a closure that undoes it. The closure holds the registered handler
// by value, so the handler can still be named when the list is run. T has to be given by the
// caller, as it can't be deduced from the handler.
template<class T, class F> void Listen(std::vector<std::function<void()>>& unregister, F&& handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

} // namespace

void GameboardSubHeaderViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameboardSubHeaderViewModel;
    // The names given to RaisePropertyChanged in this class must match these strings, so a rename
    // has to change both places.
    registry.Define<VM, ViewModel>("GameboardSubHeaderViewModel")
        .Creatable()
        .Property("Inventory", &VM::Inventory)
        .Property("ShowInventory", &VM::ShowInventory)
        .Property("ShowOpponentTurn", &VM::ShowOpponentTurn)
        .Property("ShowBingo", &VM::ShowBingo)
        .Property("ShowDefault", &VM::ShowDefault)
        .Property("ShowDefaultBackground", &VM::ShowDefaultBackground)
        .Property("SubheaderBackgroundColor", &VM::SubheaderBackgroundColor)
        .Property("IsTreeClimb", &VM::IsTreeClimb)
        .Property("TreeClimbImage", &VM::TreeClimbImage)
        .Property("WageringExpirationTimer", &VM::WageringExpirationTimer)
        .Property("IsWageringPlayerTurnExpiring", &VM::IsWageringPlayerTurnExpiring)
        .Property("IsSoloGame", &VM::IsSoloGame)
        .Method("OnInventoryTapped", &VM::OnInventoryTapped)
        .Method("OnLoaded", &VM::OnLoaded);
}

// --- Properties ---

std::string GameboardSubHeaderViewModel::Inventory() const
{
    auto board = Gameboard();
    if (!board)
        return {};
    const auto key = board->GetReRollCostCommodity();
    const auto* service = CommonServiceFactory::GetServiceIfExists<InventoryService>();
    // A missing service or inventory counts as a stock of 0, while a missing board gives no text
    // at all.
    const auto inventory = service ? service->Inventory() : nullptr;
    const int quantity = inventory ? inventory->GetQuantity(key) : 0;
    return CommodityStringHelper::GetSprite(key).value_or("") + " " + std::to_string(quantity);
}

bool GameboardSubHeaderViewModel::ShowInventory() const
{
    auto board = Gameboard();
    return board && board->ShouldShowInventory();
}

bool GameboardSubHeaderViewModel::ShowOpponentTurn() const
{
    auto board = Gameboard();
    // HasGameData has to be tested before GameData() is dereferenced. A finished game shows no
    // notice, whoever's turn it is.
    return board && !board->IsPlayerTurn() && board->HasGameData() && !board->GameData()->HasSoloWinConditionScore()
        && !board->IsGameOver();
}

bool GameboardSubHeaderViewModel::ShowBingo() const
{
    // The cast gives null both for no board and for a board of another kind, and either way the
    // answer is false.
    auto board = std::dynamic_pointer_cast<DynamicGameboard>(Gameboard());
    return board && board->HasGameData() && board->GameData()->IsBingo();
}

bool GameboardSubHeaderViewModel::IsTreeClimb() const
{
    auto board = Gameboard();
    // The inventory wins: a tree-climb game that shows its stock does not count as a tree climb
    // here.
    return board && board->GameType() == GameType::TreeClimb && !ShowInventory();
}

bool GameboardSubHeaderViewModel::IsSoloGame() const
{
    auto board = std::dynamic_pointer_cast<DynamicGameboard>(Gameboard());
    return board && board->HasGameData() && board->GameData()->HasSoloWinConditionScore();
}

void GameboardSubHeaderViewModel::SetTreeClimbImage(std::shared_ptr<uikit::Sprite> image)
{
    _treeClimbImage = std::move(image);
    RaisePropertyChanged("TreeClimbImage");
}

bool GameboardSubHeaderViewModel::HasWageringTier() const
{
    auto board = Gameboard();
    const auto tier = board && board->HasGameData() ? board->GameData()->PvpWageringTier() : std::nullopt;
    return tier.has_value();
}

// No value means that no deadline applies; zero means that the deadline has passed. With a limit
// of 60 minutes and a last move 50 minutes ago, 10 minutes are left; with a move 90 minutes ago
// the difference is -30 and becomes zero.
std::optional<TimeSpan> GameboardSubHeaderViewModel::PlayerWageringTimeLeft() const
{
    auto board = Gameboard();
    // A wagering tier implies game data, so GameData() can be dereferenced below without another
    // check.
    if (!board || !HasWageringTier() || !board->IsPlayerTurn())
        return std::nullopt;
    const auto limit = board->GameData()->TurnTimeLimitMinutes();
    const auto lastMove = board->GameData()->LastMoveDate();
    if (!limit || !lastMove)
        return std::nullopt;
    const auto left = (*lastMove + TimeSpan::FromMinutes(*limit)) - ServerClock::ApproximateServerTime().UtcNow();
    return left.Ticks() < 0 ? TimeSpan::Zero() : left;
}

std::string GameboardSubHeaderViewModel::WageringExpirationTimer() const
{
    const auto left = PlayerWageringTimeLeft();
    return left ? TimeSpanExtensions::FriendlyText(*left, 2, false, false) : std::string();
}

bool GameboardSubHeaderViewModel::IsWageringPlayerTurnExpiring() const
{
    auto* settings = CommonServiceFactory::GetServiceIfExists<ConfigManagerV2>();
    if (!settings)
        return false;
    // The coded default also answers while the settings are not loaded.
    const int threshold = settings->GetIntGameConfig(ExpiringSettingKey, ExpiringSettingDefault);
    const auto left = PlayerWageringTimeLeft();
    // The comparison is strict: with a threshold of 10, exactly 10 minutes left is not yet
    // expiring and 9:59 is.
    return left && left->TotalMinutes() < threshold;
}

// --- Commands and ticks ---

void GameboardSubHeaderViewModel::OnInventoryTapped()
{
    // Without a store the tap does nothing.
    if (auto* store = CommonServiceFactory::GetSeam<IStorefrontsManager>())
        store->ShowStorefrontPopup(GameboardStorefront);
}

void GameboardSubHeaderViewModel::OnOneSecondTick()
{
    // The tick announces only the true state and is silent otherwise. A passed deadline still
    // counts as expiring under a positive threshold, so the announcements go on at zero.
    if (!GetGameObject().ActiveInHierarchy() || !IsVisible() || IsCulled() || !Gameboard() || !HasWageringTier()
        || !IsWageringPlayerTurnExpiring())
        return;
    RaisePropertyChanged("IsWageringPlayerTurnExpiring", engine::Value(true));
    RaisePropertyChanged("WageringExpirationTimer", engine::Value(WageringExpirationTimer()));
}

// --- Lifecycle ---

void GameboardSubHeaderViewModel::Awake()
{
    // Set ahead of the base Awake so that the flag is already on while it runs.
    subscribeToParentTransitions = true;
    CommonGameboardViewModel::Awake();
}

void GameboardSubHeaderViewModel::OnLoaded()
{
    CommonGameboardViewModel::OnLoaded();
    // A filled list means the handlers are in place. Without this check a second load would make
    // each event run its handler twice.
    if (!_unregister.empty())
        return;
    Listen<NewDevicePlayerRollEvent>(
        _unregister, [this](const NewDevicePlayerRollEvent&) { RaiseAllPropertiesChanged(); });
    Listen<InventoryItemUpdatedEvent>(
        _unregister, [this](const InventoryItemUpdatedEvent&) { RefreshAllProperties(); });
}

void GameboardSubHeaderViewModel::OnParentWillTransitionIn()
{
    CommonGameboardViewModel::OnParentWillTransitionIn();
    // The flag prevents a second subscription when the transition in is repeated. If there is no
    // timer yet, it stays false and the next transition tries again.
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>(); timer && !_ticking)
        _ticking = timer->OnOneSecondTick.Subscribe(this, [this] { OnOneSecondTick(); });
    if (auto* climb = CommonServiceFactory::GetSeam<ITreeClimbManager>()) {
        // The image may arrive after this view model is gone, so the callback goes through a
        // handle and checks it instead of capturing this.
        const engine::Handle<GameboardSubHeaderViewModel> self(this);
        climb->GetGameboardHeaderImage(this, [self](std::shared_ptr<uikit::Sprite> image) {
            if (auto* header = self.Get())
                header->SetTreeClimbImage(std::move(image));
        });
    }
}

void GameboardSubHeaderViewModel::StopTicking()
{
    // If the timer is already gone there is nothing to unsubscribe from, and only the flag is
    // cleared.
    if (auto* timer = CommonServiceFactory::GetServiceIfExists<CentralTimer>(); timer && _ticking)
        timer->OnOneSecondTick.Unsubscribe(this);
    _ticking = false;
}

void GameboardSubHeaderViewModel::OnParentWillTransitionOut()
{
    CommonGameboardViewModel::OnParentWillTransitionOut();
    StopTicking();
    if (_treeClimbImage)
        if (auto* textures = CommonServiceFactory::GetServiceIfExists<ITextureManager>())
            textures->ReleaseSprite(_treeClimbImage, this);
    _treeClimbImage.reset();
}

// Runs from OnDestroy and again from the destructor. The emptied list and the cleared flag leave
// the second run nothing to undo. The handlers capture this, so they must be removed before the
// object goes.
void GameboardSubHeaderViewModel::Teardown()
{
    for (auto& unregister : _unregister)
        unregister();
    _unregister.clear();
    StopTicking();
}

void GameboardSubHeaderViewModel::OnDestroy()
{
    Teardown();
    CommonGameboardViewModel::OnDestroy();
}

} // namespace ruvo::ui
