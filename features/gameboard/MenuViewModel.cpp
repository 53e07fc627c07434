/*
 * Computes each menu binding from the current board on demand and turns each entry into a board
 * call, a manager call or a bus event. No board state is kept here, so a view learns of a change
 * only when a property is announced: OnEnable announces the whole list, and the entries announce
 * what they changed themselves. Awake subscribes to the bus and keeps one undo closure per handler
 * in _unregister, which OnDestroy and the destructor both run. Managers are looked up at the
 * moment of use and checked for null.
 */
#include "features/gameboard/MenuViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/competitive/TournamentXGameModeDto.h"
#include "core/live_events/GameEventResponse.h"
#include "core/wire/WireEnum.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/onboarding/IFtueManager.h"
#include "features/tournaments/ITournamentsXManager.h"
#include "features/tutorial/ITutorialManager.h"
#include "features/tutorial/TutorialEvents.h"
#include "game/boards/PuzzleBoard.h"
#include "game/gameboard/Gameboard.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Console.h"
#include "services/app/PreferenceStoreExtras.h"
#include "services/notifications/PushMessage.h"
#include "services/sdk/HelpshiftManager.h"
#include "ui/framework/popups/PopupEvents.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/overlays/VideoPopup.h"
#include "ui/theming/ITextureManager.h"

namespace ruvo::ui {

namespace {

// The English text is used twice: it goes into the lookup, and it is the result when the lookup
// returns no value.
std::string Text(const char* key, const char* english, const char* comment)
{
    return LocalizationManager::GetString(key, english, comment).value_or(english);
}

// Registers a handler for one event type and stores the closure that undoes it. The closure copies
// the registration, because unregistering needs the very object that registering returned.
template<class T, class F> void Listen(std::vector<std::function<void()>>& unregister, F&& handler)
{
    auto registered = DomainEvents::RegisterDomainEventHandler<T>(std::function<void(const T&)>(handler));
    unregister.push_back([registered] { DomainEvents::UnregisterDomainEventHandler<T>(*registered); });
}

} // namespace

void MenuViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = MenuViewModel;
    // RaisePropertyChanged uses these same strings further down. A rename must change both places,
    // since the compiler does not compare them.
    registry.Define<VM, ViewModel>("MenuViewModel")
        .Creatable()
        .Property("ShowMenu", &VM::ShowMenu)
        .Property("IsChatAvailable", &VM::IsChatAvailable)
        .Property("IsForfeitAvailable", &VM::IsForfeitAvailable)
        .Property("IsFavoritingEnabled", &VM::IsFavoritingEnabled)
        .Property("IsFavorite", &VM::IsFavorite)
        .Property("FavoriteText", &VM::FavoriteText)
        .Property("IsPracticeModeAvailable", &VM::IsPracticeModeAvailable)
        .Property("HasFtueVideo", &VM::HasFtueVideo)
        .Property("HasFtueSlides", &VM::HasFtueSlides)
        .Property("HasObjective", &VM::HasObjective)
        .Property("HasIcePuzzle", &VM::HasIcePuzzle)
        .Property("HasFlyingMultiplierPuzzle", &VM::HasFlyingMultiplierPuzzle)
        .Property("HasLoopingCategoryPuzzle", &VM::HasLoopingCategoryPuzzle)
        .Property("HasLoopingMultiplierPuzzle", &VM::HasLoopingMultiplierPuzzle)
        .Property("HasMultiplierBubblePuzzle", &VM::HasMultiplierBubblePuzzle)
        .Property("AreScoreTipsEnabled", &VM::AreScoreTipsEnabled)
        .Property("ShowScoreTipsOption", &VM::ShowScoreTipsOption)
        .Property("UnreadMessages", &VM::UnreadMessages)
        .Method("Chat", &VM::Chat)
        .Method("Forfeit", &VM::Forfeit)
        .Method("FavoritePalloClicked", &VM::FavoritePalloClicked)
        .Method("ShowHelp", &VM::ShowHelp)
        .Method("ShowFtueVideo", &VM::ShowFtueVideo)
        .Method("ShowObjectivePopup", &VM::ShowObjectivePopup)
        .Method("ShowFtueSlides", &VM::ShowFtueSlides)
        .Method("ShowFtuePuzzleIce", &VM::ShowFtuePuzzleIce)
        .Method("ShowFtuePuzzleFlyingMultiplier", &VM::ShowFtuePuzzleFlyingMultiplier)
        .Method("ShowFtuePuzzleLoopingCategory", &VM::ShowFtuePuzzleLoopingCategory)
        .Method("ShowFtuePuzzleLoopingMultiplier", &VM::ShowFtuePuzzleLoopingMultiplier)
        .Method("ShowFtuePuzzleMultiplierBubble", &VM::ShowFtuePuzzleMultiplierBubble)
        .Method("ToggleScoreTips", &VM::ToggleScoreTips)
        .Method("GoToPracticeMode", &VM::GoToPracticeMode)
        .Method("Dismiss", &VM::Dismiss);
}

// --- Properties ---

bool MenuViewModel::IsChatAvailable() const
{
    auto board = Gameboard();
    return board && board->CanChat();
}

bool MenuViewModel::IsForfeitAvailable() const
{
    auto board = Gameboard();
    return board && board->CanForfeit() && !board->IsGameOver();
}

// Builds on IsChatAvailable, so a true result also means there is a board. FavoritePalloClicked
// relies on that.
bool MenuViewModel::IsFavoritingEnabled() const
{
    auto* pallos = CommonServiceFactory::GetSeam<IPallosManager>();
    return IsChatAvailable() && pallos && pallos->IsFavoritingActive();
}

bool MenuViewModel::IsFavorite() const
{
    auto board = Gameboard();
    // The opponent is checked before its id is used. Without one the answer is false, and
    // FavoriteText then offers "Favorite".
    if (!board || !board->OpponentDto())
        return false;
    auto* pallos = CommonServiceFactory::GetSeam<IPallosManager>();
    return pallos && pallos->IsUserFavorite(board->OpponentPlayerId());
}

// The label names the action a tap performs, not the present state: a player who is already a
// favorite gets "Unfavorite".
std::string MenuViewModel::FavoriteText() const
{
    return IsFavorite() ? Text("Unfavorite", "Unfavorite", "Action to unfavorite a player")
                        : Text("Favorite", "Favorite", "Action to favorite a player");
}

bool MenuViewModel::IsPracticeModeAvailable() const
{
    auto board = Gameboard();
    auto state = board ? board->DevicePlayerState() : nullptr;
    // The limit is inclusive: a turn count of 12 still offers practice mode and 13 does not. A
    // non-null state implies a board, so the board needs no second check here.
    return state && state->TurnCount() <= 12 && !board->IsGameOver();
}

// Finds the tournament mode of the current game, or null for a game of another event type. The
// event data is tested before the event type and id are read. HasFtueVideo and ShowFtueVideo both
// come through here, so they agree on which mode is meant.
std::shared_ptr<TournamentXGameModeDto> MenuViewModel::TournamentGameMode() const
{
    auto board = Gameboard();
    if (!board || !board->HasGameData() || !board->GameEventData() || board->EventType() != GameEventType::TournamentsX)
        return nullptr;
    auto* tournaments = CommonServiceFactory::GetSeam<ITournamentsXManager>();
    return tournaments ? tournaments->GetTournamentGameMode(board->EventId()) : nullptr;
}

bool MenuViewModel::HasFtueVideo() const
{
    auto mode = TournamentGameMode();
    // An address that is present but empty counts as no video. Only presence is tested here;
    // ShowVideoPopup examines the scheme.
    return mode && mode->GameModeTypeFtueVideoUrl && !mode->GameModeTypeFtueVideoUrl->empty();
}

bool MenuViewModel::HasObjective() const
{
    // With nullptr as one branch the conditional yields a temporary pointer, and binding it to a
    // const reference keeps it alive until the return.
    auto board = Gameboard();
    const auto& events = board ? board->GameEventData() : nullptr;
    return events && events->GameEventResponse && events->GameEventResponse->Game
        && events->GameEventResponse->Game->Objective;
}

// Gives the layout only when it is a puzzle layout; for other layouts the cast yields null. The
// pointer is borrowed from the game data, so callers use it at once and must not store it.
const PuzzleGameLayout* MenuViewModel::PuzzleLayout() const
{
    auto board = Gameboard();
    if (!board || !board->HasGameData())
        return nullptr;
    return dynamic_cast<const PuzzleGameLayout*>(board->GameData()->GameLayout().get());
}

// This and the four queries after it each ask the layout about one element. They are independent,
// so one board can make several true, and a board without a puzzle layout makes them all false.
bool MenuViewModel::HasIcePuzzle() const
{
    const auto* layout = PuzzleLayout();
    return layout && layout->ContainsIce();
}

bool MenuViewModel::HasFlyingMultiplierPuzzle() const
{
    const auto* layout = PuzzleLayout();
    return layout && layout->ContainsFlyingMultiplier();
}

bool MenuViewModel::HasLoopingCategoryPuzzle() const
{
    const auto* layout = PuzzleLayout();
    return layout && layout->ContainsLoopingCategory();
}

bool MenuViewModel::HasLoopingMultiplierPuzzle() const
{
    const auto* layout = PuzzleLayout();
    return layout && layout->ContainsLoopingMultiplier();
}

bool MenuViewModel::HasMultiplierBubblePuzzle() const
{
    const auto* layout = PuzzleLayout();
    return layout && layout->ContainsMultiplierBubble();
}

// Read from the preference store on each call, with no copy in this class, so ToggleScoreTips only
// has to write there.
bool MenuViewModel::AreScoreTipsEnabled() const
{
    return PreferenceStoreExtras::GetBool(
        PreferenceStoreExtras::ScoreTipsPreferenceKey, PreferenceStoreExtras::ScoreTipsPreferenceDefaultValue);
}

int MenuViewModel::UnreadMessages() const
{
    auto board = Gameboard();
    return board ? board->UnreadMessages() : 0;
}

bool MenuViewModel::IsSecureAddress(const std::string& url)
{
    // rfind with start position 0 tests the prefix alone and does not search the rest. The prefix
    // is eight characters long, so a length of 8 is the bare scheme and fails, while 9 passes. The
    // comparison is case-sensitive: a scheme in capitals is refused.
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

// --- Entries ---

void MenuViewModel::Chat()
{
    if (auto board = Gameboard())
        board->ShowChat();
    DomainEvents::Raise(GameboardButtonClickEvent::Instance());
    Dismiss();
}

void MenuViewModel::Forfeit()
{
    if (auto board = Gameboard())
        board->ForfeitGame();
    Dismiss();
}

void MenuViewModel::FavoritePalloClicked()
{
    // Besides gating the action, this check guarantees the board that is dereferenced below.
    if (!IsFavoritingEnabled())
        return;
    auto board = Gameboard();
    if (auto* pallos = CommonServiceFactory::GetSeam<IPallosManager>())
        pallos->SetUserFavorite(board->OpponentPlayerId(), board->OpponentPlayerName(), !IsFavorite(), true);
    // Announced after the change, because both values are computed again from the manager. The
    // menu stays open, so the label has to change in place.
    RaisePropertyChanged("FavoriteText", engine::Value(FavoriteText()));
    RaisePropertyChanged("IsFavorite", engine::Value(IsFavorite()));
}

void MenuViewModel::ShowHelp()
{
    HelpshiftManager::ShowHelp();
    DomainEvents::Raise(GameboardButtonClickEvent::Instance());
    Dismiss();
}

// Fills the popup's data and raises it by one of two paths: at once when there is no usable header
// art, otherwise from the sprite callback. A refused video address does not stop the popup; it
// opens with its texts and without a Url.
void MenuViewModel::ShowVideoPopup(const std::string& title, const std::string& message, const std::string& url,
    const std::string& headerArt, const std::string& actionLabel)
{
    auto dto = std::make_shared<VideoPopupDto>();
    dto->Title = title;
    dto->Message = message;
    if (IsSecureAddress(url))
        dto->Url = url;
    else if (!url.empty())
        engine::Console::LogWarning("MenuViewModel: a how-to-play video that is not an https address is not played");
    dto->ActionLabel = actionLabel;
    auto* textures = CommonServiceFactory::GetSeam<ITextureManager>();
    // Without a texture manager or an acceptable art address no callback would come, so the popup
    // is raised here without an image.
    if (!textures || !IsSecureAddress(headerArt)) {
        DomainEvents::Raise(PopupEvent {PopupType::VideoPopup, dto});
        return;
    }
    // The callback captures the data object alone, which keeps it alive until the sprite arrives
    // and leaves the callback independent of this menu's members. A null sprite would still open
    // the popup.
    textures->GetSprite(headerArt, this, false, [dto](std::shared_ptr<uikit::Sprite> sprite) {
        dto->Image = std::move(sprite);
        DomainEvents::Raise(PopupEvent {PopupType::VideoPopup, dto});
    });
}

void MenuViewModel::ShowFtueVideo()
{
    auto mode = TournamentGameMode();
    if (!mode) {
        engine::Console::LogWarning("Failed to find a GameModeDto");
        return;
    }
    // Missing strings become empty ones. An empty video address opens the popup without a video
    // and, unlike a refused address, logs no warning.
    ShowVideoPopup(Text("TournamentXHowToPlay", "How to play", "Text shown on tournament x video FTUE popup title"),
        mode->Description.value_or(""), mode->GameModeTypeFtueVideoUrl.value_or(""), mode->HeaderArtUrl.value_or(""),
        Text("TournamentXFtuePopupButtonText", "OK", "Text shown on tournament x video FTUE popup button"));
}

void MenuViewModel::ShowObjectivePopup()
{
    if (!HasObjective())
        return;
    auto board = Gameboard();
    // HasObjective looks at the event response, while the popup receives the objective of the
    // board's own game data, or null when there is none.
    auto objective = board->HasGameData() && board->GameData()->Game() ? board->GameData()->Game()->Objective : nullptr;
    if (auto* gameNight = CommonServiceFactory::GetSeam<IGameNightManager>())
        gameNight->ShowObjectivePopup(objective, nullptr);
}

void MenuViewModel::ShowFtueSlides()
{
    auto board = Gameboard();
    if (!board || !board->HasGameData())
        engine::Console::Log("FTUE slides are set not up");
    else
        engine::Console::Log(
            "FTUE slides are set not up for the game mode: " + wire::EnumToString(board->GameData()->GameType()));
}

// Common path of the five puzzle entries, which differ only in the trigger they pass. It does not
// dismiss the menu.
void MenuViewModel::ShowPuzzleSlides(ScreenTrigger trigger)
{
    if (auto* ftue = CommonServiceFactory::GetSeam<IFtueManager>())
        ftue->CheckFtue(trigger, true, nullptr, 0, false, nullptr, nullptr);
}

void MenuViewModel::ShowFtuePuzzleIce()
{
    ShowPuzzleSlides(ScreenTrigger::PuzzleElementIce);
}
void MenuViewModel::ShowFtuePuzzleFlyingMultiplier()
{
    ShowPuzzleSlides(ScreenTrigger::PuzzleElementFlyingMultiplier);
}
void MenuViewModel::ShowFtuePuzzleLoopingCategory()
{
    ShowPuzzleSlides(ScreenTrigger::PuzzleElementLoopingCategory);
}
void MenuViewModel::ShowFtuePuzzleLoopingMultiplier()
{
    ShowPuzzleSlides(ScreenTrigger::PuzzleElementLoopingMultiplier);
}
void MenuViewModel::ShowFtuePuzzleMultiplierBubble()
{
    ShowPuzzleSlides(ScreenTrigger::PuzzleElementMultiplierBubble);
}

// The new value is stored before the events go out, so a listener that reads the preference sees
// the new state. OnEnable calls this too, so the same events can come from showing the panel and
// not just from a tap.
void MenuViewModel::ToggleScoreTips()
{
    const bool enabled = !AreScoreTipsEnabled();
    PreferenceStoreExtras::SetBool(PreferenceStoreExtras::ScoreTipsPreferenceKey, enabled);
    DomainEvents::Raise(GameboardButtonClickEvent::Instance());
    DomainEvents::Raise(PlayerPrefChangedEvent {PreferenceStoreExtras::ScoreTipsPreferenceKey});
    RaisePropertyChanged("AreScoreTipsEnabled", engine::Value(enabled));
}

// Applies no turn limit of its own; IsPracticeModeAvailable holds that rule. The loop covers at
// most five dice, indexes 0 to 4, or fewer if the roll is shorter. Only held dice are toggled,
// because toggling a free die would hold it.
void MenuViewModel::GoToPracticeMode()
{
    auto board = Gameboard();
    auto* tutorial = CommonServiceFactory::GetServiceIfExists<ITutorialManager>();
    if (!board || board->IsGameOver() || !tutorial)
        return;
    // The real game's turn is left with no held dice.
    if (auto roll = board->CurrentRoll())
        for (int index = 0; index < static_cast<int>(roll->Ruvo.size()) && index < 5; ++index)
            if (roll->Ruvo[index] && roll->Ruvo[index]->isHeld)
                board->ToggleDieHeld(index);
    tutorial->ShowTutorial(TutorialVersion::FirstTutorialVeo, true, nullptr, true);
}

// Does not test whether the menu is open, so a back key press with the menu closed still raises
// GameboardMenuClosedEvent. Listeners have to accept repeats.
void MenuViewModel::Dismiss()
{
    _showMenu = false;
    RaisePropertyChanged("ShowMenu", engine::Value(false));
    DomainEvents::Raise(GameboardMenuClosedEvent {});
}

void MenuViewModel::Open()
{
    _showMenu = true;
    RaisePropertyChanged("ShowMenu", engine::Value(true));
}

// --- Lifecycle ---

void MenuViewModel::ReannounceUnreadMessagesNextFrame()
{
    // A hidden menu can skip this, because OnEnable announces UnreadMessages when the panel is
    // shown again.
    if (!GetGameObject().ActiveInHierarchy())
        return;
    const engine::Handle<MenuViewModel> self(this);
    // A request still waiting is cancelled first, so several events within one frame end in a
    // single announcement.
    StopCoroutine(_unreadRoutine);
    // The handle is passed as a parameter and not captured. Parameters are copied into the
    // coroutine's frame, while captures live in the lambda object, a temporary that is gone before
    // the routine resumes.
    _unreadRoutine = StartCoroutine([](engine::Handle<MenuViewModel> menu) -> engine::Routine {
        co_await engine::WaitForNextFrame {};
        // The menu may have been destroyed during the wait, so the handle is tested again. The
        // count is read now, not when the event came.
        if (menu)
            menu->RaisePropertyChanged("UnreadMessages", engine::Value(menu->UnreadMessages()));
    }(self));
}

void MenuViewModel::Awake()
{
    CommonGameboardViewModel::Awake();
    // A filled list means the handlers are already registered; a second Awake would otherwise make
    // each event run twice.
    if (!_unregister.empty())
        return;
    // The handlers capture the raw this pointer, so they must be unregistered before the object
    // goes away.
    Listen<GameboardMenuOpenedEvent>(_unregister, [this](const GameboardMenuOpenedEvent&) { Open(); });
    Listen<HardwareBackEvent>(_unregister, [this](const HardwareBackEvent&) { Dismiss(); });
    Listen<CloseGameBoardMenuEvent>(_unregister, [this](const CloseGameBoardMenuEvent&) { Dismiss(); });
    Listen<PushMessageReceivedEvent>(
        _unregister, [this](const PushMessageReceivedEvent&) { ReannounceUnreadMessagesNextFrame(); });
    // Chat, ShowHelp and ToggleScoreTips raise this event themselves, so they also lead here.
    Listen<GameboardButtonClickEvent>(
        _unregister, [this](const GameboardButtonClickEvent&) { ReannounceUnreadMessagesNextFrame(); });
}

void MenuViewModel::OnEnable()
{
    CommonGameboardViewModel::OnEnable();
    // The tips are always on once the menu has been shown: the switch itself is not offered.
    if (!AreScoreTipsEnabled())
        ToggleScoreTips();
    // These are announced by name alone. ShowMenu is absent because Open and Dismiss announce it;
    // a new property that depends on the board belongs in this list.
    for (const char* name : {"IsPracticeModeAvailable", "IsForfeitAvailable", "IsChatAvailable", "UnreadMessages",
             "AreScoreTipsEnabled", "ShowScoreTipsOption", "HasFtueVideo", "HasFtueSlides", "HasIcePuzzle",
             "HasLoopingCategoryPuzzle", "HasFlyingMultiplierPuzzle", "HasLoopingMultiplierPuzzle",
             "HasMultiplierBubblePuzzle", "IsFavoritingEnabled", "FavoriteText", "IsFavorite", "HasObjective"})
        RaisePropertyChanged(name);
}

void MenuViewModel::UnregisterHandlers()
{
    for (auto& unregister : _unregister)
        unregister();
    // Clearing makes a second call do nothing, which matters because the destructor calls this
    // again after OnDestroy.
    _unregister.clear();
}

void MenuViewModel::OnDestroy()
{
    // The bus is left first, before the base class tears down.
    UnregisterHandlers();
    CommonGameboardViewModel::OnDestroy();
}

} // namespace ruvo::ui
