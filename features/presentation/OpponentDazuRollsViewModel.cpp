/*
 * Runs the opponent's replay as one coroutine steered by events. Handlers registered in OnLoaded
 * keep the time of the last threshold message and follow the gameboard in and out, while the
 * handler that starts a replay listens only as long as a gameboard is in. The coroutine runs on
 * the application because the tray object is inactive when a replay begins, so it checks after its
 * waits that the tray still exists. The score adapter listens by itself and asks the current board
 * whether its cell is the one to blank until the dice land.
 */
#include "features/presentation/OpponentDazuRollsViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "features/onboarding/IOnboardingManager.h"
#include "features/presentation/DazuPresentationEvents.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "features/tutorial/TutorialEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTexts.h"
#include "game/gameboard/IGameboardService.h"
#include "game/model/RollData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/RollCategoryLocalizedNames.h"
#include "ui/widgets/AnimationEvents.h"

namespace ruvo::ui {

namespace {

// Null both when no gameboard service is registered and when the service has no board, so callers
// need a single check.
std::shared_ptr<ruvo::Gameboard> CurrentGameboard()
{
    auto* service = CommonServiceFactory::GetServiceIfExists<IGameboardService>();
    return service ? service->CurrentGameboard() : nullptr;
}

} // namespace

// --- OpponentDazuRollsViewModel ---

void OpponentDazuRollsViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = OpponentDazuRollsViewModel;
    // OpponentRoll has no setter: its text is worked out from the board on each read, and the
    // replay raises the change itself.
    registry.Define<VM, DazuRollsViewModel>("OpponentDazuRollsViewModel")
        .Creatable()
        .Property("OpponentRoll", &VM::OpponentRoll)
        .Property("AvatarInfo", &VM::AvatarInfo)
        .Property("ShowLevel", &VM::ShowLevel)
        .Method("OnLoaded", &VM::OnLoaded);
}

std::shared_ptr<ruvo::RollData> OpponentDazuRollsViewModel::RollData() const
{
    const auto board = Gameboard();
    return board ? board->OpponentLastRoll() : nullptr;
}

// Builds the banner text, or an empty string when there is no board, no category played by the
// opponent yet, or a local game.
std::string OpponentDazuRollsViewModel::OpponentRoll() const
{
    const auto board = Gameboard();
    const auto category = board ? board->OpponentLastRollCategory() : std::nullopt;
    if (!board || !category || board->GameType() == ruvo::GameType::Local)
        return "";
    const std::string name
        = board->IsOnboardingBotGame() ? IOnboardingManager::OnboardingBotName : board->OpponentPlayerName();
    // Points and category are joined here into one text, which fills {1} below; the name fills
    // {0}.
    const std::string score = GameboardTexts::LastRollText(
        board->OpponentLastRollPoints(), RollCategoryLocalizedNames::GetLocalizedName(*category));
    const std::string english = "{0} played {1}";
    // The name is the player's own text: it must not become markup in the banner.
    return LocalizationManager::GetFormattedString("LastTurnPlayedText", english,
        "Shown on the gameboard banner to display the last player's move", uikit::RichText::Escape(name), score)
        .value_or(english);
}

void OpponentDazuRollsViewModel::SetAvatarInfo(engine::Value avatar)
{
    _avatarInfo = std::move(avatar);
    RaisePropertyChanged("AvatarInfo", _avatarInfo);
}

// Scaled game time, so the threshold wait stretches or stops along with the game clock.
double OpponentDazuRollsViewModel::Now() const
{
    return GetWorld().GetTime().ScaledTime();
}

void OpponentDazuRollsViewModel::OnLoaded()
{
    DazuRollsViewModel::OnLoaded();
    // A repeated OnLoaded must not register the handlers twice, or one event would be handled
    // several times. Hiding the tray below still happens on each call.
    if (_handlers.Empty()) {
        _handlers.Listen<GameboardSegueCompletedEvent>([this](const GameboardSegueCompletedEvent& segue) {
            if (!segue.IsActive)
                GetGameObject().SetActive(false);
        });
        _handlers.Listen<OnGameboardWillTransitionOutEvent>(
            [this](const OnGameboardWillTransitionOutEvent&) { OnGameboardWillTransitionOut(); });
        _handlers.Listen<OnGameboardWillTransitionInEvent>(
            [this](const OnGameboardWillTransitionInEvent&) { OnGameboardWillTransitionIn(); });
        _handlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& ended) {
            // Resetting to -2 ends the wait at once: even at time 0 the difference is 0 - (-2) =
            // 2, which is not below the two-second timeout.
            if (ended.AnimationName == "ThresholdMessage")
                _thresholdAnimationStartedTime = -2;
        });
        // The three score messages share one clock, so the latest one to start sets how long a
        // replay waits.
        _handlers.Listen<HighScoreThresholdEvent>(
            [this](const HighScoreThresholdEvent&) { _thresholdAnimationStartedTime = Now(); });
        _handlers.Listen<MediumScoreThresholdEvent>(
            [this](const MediumScoreThresholdEvent&) { _thresholdAnimationStartedTime = Now(); });
        _handlers.Listen<LowerScoreThresholdEvent>(
            [this](const LowerScoreThresholdEvent&) { _thresholdAnimationStartedTime = Now(); });
    }
    GetGameObject().SetActive(false);
    HasLoaded = true;
}

void OpponentDazuRollsViewModel::OnGameboardWillTransitionIn()
{
    // A second transition in without one out between them keeps the existing handler, so one event
    // still starts one replay.
    if (_beginRollHandler.Empty())
        _beginRollHandler.Listen<BeginOpponentRollAnimationEvent>(
            [this](const BeginOpponentRollAnimationEvent&) { OnRoll(); });
    _thresholdAnimationStartedTime = -2;
    _isGameboardIn = true;
}

// Stops listening for new replays and hides the tray. A replay still waiting is not cancelled
// here; it finds _isGameboardIn false when it resumes and leaves the tray hidden.
void OpponentDazuRollsViewModel::OnGameboardWillTransitionOut()
{
    _beginRollHandler.Clear();
    _thresholdAnimationStartedTime = -2;
    GetGameObject().SetActive(false);
    _isGameboardIn = false;
}

void OpponentDazuRollsViewModel::OnGameboardRefreshed(GameDataUpdateContext context)
{
    // Other kinds of refresh leave the tray as it is, so an update to the same board does not cut
    // a replay short.
    if (context == GameDataUpdateContext::OpenNewGameboard)
        GetGameObject().SetActive(false);
}

// Stops the coroutine if the application is still there to stop it; otherwise the handle is simply
// dropped. Calling it with nothing running does no harm.
void OpponentDazuRollsViewModel::StopReplay()
{
    if (_replay.IsRunning() && TandriApplication::IsActive())
        TandriApplication::StopApplicationCoroutine(_replay, "ShowOpponentRollAnimation");
    _replay = {};
}

// Stopping first means that at most one replay runs: a new begin event restarts the wait from the
// top.
void OpponentDazuRollsViewModel::OnRoll()
{
    StopReplay();
    _replay = TandriApplication::StartApplicationCoroutine(ShowOpponentRollAnimation(), "ShowOpponentRollAnimation");
}

// Waits for the threshold message, then for the skin, then shows the tray. If a message started at
// 10.0 and the replay at 10.5, the first wait lasts until 12.0, or less if the message reports its
// end sooner. The tray can be destroyed during a wait, so its members are touched only after the
// handle has been checked.
engine::Routine OpponentDazuRollsViewModel::ShowOpponentRollAnimation()
{
    engine::Handle<OpponentDazuRollsViewModel> self(this);
    // Named locals: a lambda written inside a co_await expression is destroyed twice.
    const auto thresholdRunning = [self] {
        auto* me = self.Get();
        return me && me->Now() - me->_thresholdAnimationStartedTime < ThresholdAnimationTimeout;
    };
    engine::WaitWhile threshold(thresholdRunning);
    co_await threshold;
    // The wait also ends when the tray is gone, so its end alone does not prove that the tray
    // exists.
    if (!self)
        co_return;
    if (const auto board = Gameboard()) {
        engine::Routine skin
            = LoadOpponentDazuSkin(board->OpponentVanitySkinCommodityKey(), board->OpponentVanityDazuCopiesOwned());
        co_await std::move(skin);
        if (!self)
            co_return;
    }
    RaisePropertyChanged("OpponentRoll", OpponentRoll());
    // The gameboard may have left during the waits; the banner text is then refreshed but the tray
    // is not shown.
    if (_isGameboardIn) {
        GetGameObject().SetActive(true);
        UpdateDazu(true, false);
        Transition(nullptr, false);
    }
    // Drops the handle so that IsReplaying turns false and a later StopReplay has nothing to stop.
    _replay = {};
}

// Returns at once when the wanted skin is already loaded. The same skin still on its way is
// requested again, because both the name and the readiness have to match.
engine::Routine OpponentDazuRollsViewModel::LoadOpponentDazuSkin(std::string dazuSkin, int copiesOwned)
{
    if (CurrentTheme == dazuSkin && AreDazuReady())
        co_return;
    engine::Handle<OpponentDazuRollsViewModel> self(this);
    // Stored before UpdateDazuSkin, which takes no arguments and so has to find the skin in these
    // members.
    CurrentTheme = dazuSkin;
    DazuCopiesOwned = copiesOwned;
    // The tray's readiness starts over with the new skin: its handler sets it again. The skin routine runs inside
    // the replay, which runs on the framework host, and stops with it.
    ResetDazuReady();
    engine::Routine skin = UpdateDazuSkin();
    co_await std::move(skin);
    if (!self)
        co_return;
    // A skin load that never answers must not hold the replay: the default skin shows instead.
    const auto skinReady = [self] { return !self || self.Get()->AreDazuReady(); };
    // The condition also holds once the tray is gone, so the wait does not run to its limit for
    // nothing. A false result means the limit ran out first.
    engine::WaitUntil skinWait(skinReady, SkinWaitLimitSeconds);
    const bool ready = co_await skinWait;
    if (!ready && self)
        DazuTextureHandler(nullptr);
}

// Plays the exit instead of switching the tray off, which an inactive tray has no need of.
void OpponentDazuRollsViewModel::Hide()
{
    if (IsActiveAndEnabled())
        TransitionOut(false);
}

// Tells listeners which category and cell the dice belong to, read from the board at the moment of
// leaving; without a board nothing is raised.
void OpponentDazuRollsViewModel::OnWillTransitionOut()
{
    DazuRollsViewModel::OnWillTransitionOut();
    if (const auto board = Gameboard())
        DomainEvents::Raise(
            OpponentRollWillTransitionOutEvent(board->OpponentLastRollCategory(), board->OpponentLastRollCellId()));
}

void OpponentDazuRollsViewModel::HandleSegueComplete()
{
    DazuRollsViewModel::HandleSegueComplete();
    // Checked after the base class has finished the segue: an inactive tray means that it was the
    // exit, while after an entry the tray is still active and no end is reported.
    if (!IsActiveAndEnabled() && Gameboard())
        DomainEvents::Raise(OpponentDazuAnimationEndedEvent(false));
}

void OpponentDazuRollsViewModel::OnDestroy()
{
    // Handlers go before the replay is stopped, so no event can start another one in between.
    _handlers.Clear();
    _beginRollHandler.Clear();
    StopReplay();
    DazuRollsViewModel::OnDestroy();
}

// --- OpponentScoreAnimationAdapter ---

void OpponentScoreAnimationAdapter::Register(engine::TypeRegistry& registry)
{
    using C = OpponentScoreAnimationAdapter;
    registry.Define<C, engine::Reflectable>("OpponentScoreAnimationAdapter")
        .Creatable()
        .Property("OpponentScore", &C::OpponentScore, &C::SetOpponentScore);
}

// Ties the score text to its cell. With no cell id, or with -1, matching falls back to the
// category.
void OpponentScoreAnimationAdapter::Init(ruvo::RollCategory category, std::optional<int> cellId)
{
    _rollCategory = category;
    _rollCellId = cellId;
    _isInitialized = true;
}

void OpponentScoreAnimationAdapter::Init(ruvo::RollCategory category)
{
    _rollCategory = category;
    _isInitialized = true;
}

// Changes the opacity alone and keeps the text's colour; without a text component it does nothing.
void OpponentScoreAnimationAdapter::SetAlpha(float alpha)
{
    if (auto* text = _text.Get()) {
        auto color = text->GetColor();
        color.A = alpha;
        text->SetColor(color);
    }
}

void OpponentScoreAnimationAdapter::Start()
{
    _tweeningText = GetComponent<TweeningIntOverRichText>();
    _text = GetComponent<uikit::Text>();
    SetAlpha(0);
    _handlers.Listen<OpponentDieMovedtoScoreboardEvent>(
        [this](const OpponentDieMovedtoScoreboardEvent& landed) { OnOpponentScored(landed); });
    // An ordinary replay names no category, so the board decides which cell is blanked; the
    // tutorial names its own.
    _handlers.Listen<BeginOpponentRollAnimationEvent>(
        [this](const BeginOpponentRollAnimationEvent&) { Setup(std::nullopt); });
    _handlers.Listen<BeginOpponentRollAnimationTutorialEvent>(
        [this](const BeginOpponentRollAnimationTutorialEvent& begin) { Setup(begin.Category); });
    // Ahead of a replay the scores of all cells are hidden, and the begin event then brings back
    // those that are not the opponent's last move. Without a replay they show at once.
    _handlers.Listen<OnGameboardWillTransitionInEvent>(
        [this](const OnGameboardWillTransitionInEvent& in) { SetAlpha(in.WillAnimateOpponentRoll ? 0.0f : 1.0f); });
}

void OpponentScoreAnimationAdapter::OnDestroy()
{
    _handlers.Clear();
}

// Ids are compared only if the board's last roll and this cell both have one; -1 counts as none.
bool OpponentScoreAnimationAdapter::IsCellIdActive() const
{
    const auto board = CurrentGameboard();
    return board && board->OpponentLastRollCellId() != -1 && _rollCellId && *_rollCellId != -1;
}

// Matches by cell id where both sides have one, otherwise by category. A match alone is not
// enough: the turn must also have passed to the player, or the board must report the opponent's
// last DMS turn.
bool OpponentScoreAnimationAdapter::IsOpponentLastMove() const
{
    const auto board = CurrentGameboard();
    if (!board)
        return false;
    if (IsCellIdActive()) {
        if (board->OpponentLastRollCellId() != *_rollCellId)
            return false;
    } else {
        const auto category = board->OpponentLastRollCategory();
        if (!category || *category != _rollCategory)
            return false;
    }
    return board->IsPlayerTurn() || board->IsLastDMSOpponentTurn();
}

void OpponentScoreAnimationAdapter::Setup(std::optional<ruvo::RollCategory> category)
{
    // A cell not yet tied to a category keeps its present opacity.
    if (!_isInitialized)
        return;
    SetAlpha((category && *category == _rollCategory) || IsOpponentLastMove() ? 0.0f : 1.0f);
}

// Starts the count when the dice land in this cell. The category is checked first, and then the id
// where ids are in use, since cells sharing a category can differ by id.
void OpponentScoreAnimationAdapter::OnOpponentScored(const OpponentDieMovedtoScoreboardEvent& landed)
{
    if (landed.RollCategory != _rollCategory)
        return;
    if (IsCellIdActive() && landed.RollCellId != *_rollCellId)
        return;
    auto* counter = _tweeningText.Get();
    // Leaves before the text is revealed, so without a counter its opacity stays as it was.
    if (!counter)
        return;
    SetAlpha(1);
    // Reset comes first and the value is put at 0 before the target is set, so a score of 25
    // counts from 0 to 25 whatever was shown before.
    counter->ResetTween();
    counter->SetCurrentValue(0);
    counter->SetTargetValue(_opponentScore);
    counter->StartTween();
}

} // namespace ruvo::ui
