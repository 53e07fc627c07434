/*
 * Translates gameboard events into triggers, property changes and a few events of its own. Start
 * subscribes the handlers; most of them raise a trigger at once, while a five-of-a-kind first goes
 * through a delayed routine on the application host. Prompts also switch the modal flag on and
 * store their dialog for the scene to fetch. The object lends itself to the service locator
 * without giving up ownership, so OnDestroy has to undo both the subscriptions and the
 * registration.
 */
#include "features/gameboard/GameplayPopupsViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/gameboard/GameboardEvents.h"
#include "ui/framework/startup/ScreenManager.h"
#include "ui/framework/viewmodel/NavigationEvents.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/popups/PopupPayloads.h"

namespace ruvo::ui {

namespace {

// The prompt kinds the contextual prompts send (their enumeration is theirs).
constexpr int BonusRollPrompt = 1;
constexpr int ScoreTipsPrompt = 2;
constexpr int MisplacedQuintaraPrompt = 3;

} // namespace

// The strings are the names that scene bindings and animation clips look up at run time, so
// renaming one here breaks them without a compile error.
void GameplayPopupsViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = GameplayPopupsViewModel;
    registry.Define<VM, ViewModel>("GameplayPopupsViewModel")
        .Creatable()
        .Setting("_quintaraDelaySeconds", &VM::_quintaraDelaySeconds)
        .Property("IsFirstFiveOfKind", &VM::IsFirstFiveOfKind)
        .Property("FiveOfKindBonusText", &VM::FiveOfKindBonusText)
        .Property("IsModalActive", &VM::IsModalActive)
        .Property("DialogDto", &VM::GetDialogDto)
        .Method("ShowTripleReplay", &VM::ShowTripleReplay)
        .Method("ShowHelpView", &VM::ShowHelpView)
        .Method("SkipQuintaraAnimation", &VM::SkipQuintaraAnimation)
        .Method("ShowScoreTipsHighlight", &VM::ShowScoreTipsHighlight);
}

std::string GameplayPopupsViewModel::FiveOfKindBonusText() const
{
    // The English text is both the default passed to the lookup and the result when the lookup
    // returns nothing, so the label is not left without a text.
    if (_isFirstFiveOfKind) {
        const std::string english = "Great job! And remember, you can score multiple Five of a Kinds each game!";
        return LocalizationManager::GetString("FirstFiveOfAKindText", english).value_or(english);
    }
    const std::string english = "Score this turn like you normally would and get 50 BONUS POINTS!";
    return LocalizationManager::GetString("FiveOfKindBonusText", english).value_or(english);
}

// The stored flag is left untouched by landscape, so a modal that is still active counts again
// once landscape ends.
bool GameplayPopupsViewModel::IsModalActive() const
{
    return _isModalActive && !shell::ScreenManager::ForceLandscape;
}

void GameplayPopupsViewModel::Awake()
{
    ViewModel::Awake();
    // The empty deleter keeps the locator from deleting an object that the engine owns. The
    // pointer would dangle after destruction, which is why OnDestroy takes it out.
    CommonServiceFactory::Register<GameplayPopupsViewModel>(
        std::shared_ptr<GameplayPopupsViewModel>(this, [](GameplayPopupsViewModel*) {}));
}

void GameplayPopupsViewModel::Start()
{
    ViewModel::Start();
    _handlers.Listen<TripleReplayUsedEvent>([this](const TripleReplayUsedEvent&) { ShowTripleReplay(); });
    _handlers.Listen<GameplayHelpEvent>([this](const GameplayHelpEvent&) { ShowHelpView(); });
    _handlers.Listen<FirstQuintaraRolledEvent>([this](const FirstQuintaraRolledEvent&) { StartCelebration(true); });
    _handlers.Listen<ExtraQuintaraRolledEvent>([this](const ExtraQuintaraRolledEvent&) { StartCelebration(false); });
    _handlers.Listen<DelayNextQuintaraAnimationEvent>(
        [this](const DelayNextQuintaraAnimationEvent& delay) { _nextQuintaraAnimationDelay = delay.Delay; });
    _handlers.Listen<ModalActiveEvent>([this](const ModalActiveEvent& modal) { SetModalActive(modal.IsActive); });
    _handlers.Listen<GameboardContextualPromptEvent>(
        [this](const GameboardContextualPromptEvent& prompt) { ShowContextualPrompt(prompt); });
    _handlers.Listen<FreshStartEvent>([this](const FreshStartEvent&) { ShowFreshStart(); });
}

void GameplayPopupsViewModel::OnDestroy()
{
    // The handlers capture this, so they go before the rest of the object is torn down.
    _handlers.Clear();
    // Checked first because another instance may have registered since; its entry must stay.
    if (CommonServiceFactory::GetServiceIfExists<GameplayPopupsViewModel>() == this)
        CommonServiceFactory::Unregister<GameplayPopupsViewModel>();
    ViewModel::OnDestroy();
}

void GameplayPopupsViewModel::StartCelebration(bool isFirst)
{
    TandriApplication::StartApplicationCoroutine(ShowFiveOfAKindDelayed(isFirst), "ShowFiveOfAKindDelayed");
}

void GameplayPopupsViewModel::ShowTripleReplay()
{
    RaiseTrigger("TripleReplay");
}

void GameplayPopupsViewModel::ShowFiveOfAKind(bool isFirst)
{
    // The flag is set and both properties are announced before the triggers, so an animation they
    // start already finds the right text. The first trigger is common to both kinds, the second
    // tells them apart.
    _isFirstFiveOfKind = isFirst;
    RaisePropertyChanged("IsFirstFiveOfKind", isFirst);
    RaisePropertyChanged("FiveOfKindBonusText", FiveOfKindBonusText());
    RaiseTrigger("RolledQuintara");
    RaiseTrigger(isFirst ? "RolledFirstQuintara" : "RolledMultipleQuintara");
    RaiseTrigger("DogQuintara");
}

engine::Routine GameplayPopupsViewModel::ShowFiveOfAKindDelayed(bool isFirst)
{
    // The application host can keep the routine running after this object is destroyed, so it
    // resumes through a handle and ends quietly if the handle is empty.
    engine::Handle<GameplayPopupsViewModel> self(this);
    // The delays are read when the routine starts: a later request is for the next celebration.
    const double wait = static_cast<double>(_nextQuintaraAnimationDelay) + _quintaraDelaySeconds;
    co_await engine::WaitForSeconds {wait};
    if (auto* me = self.Get()) {
        // Spends the extra delay: with a base of 1 second and an announced 2, this celebration
        // waits 3 seconds and the next one 1 again.
        me->_nextQuintaraAnimationDelay = 0;
        me->ShowFiveOfAKind(isFirst);
    }
}

void GameplayPopupsViewModel::ShowHelpView()
{
    RaiseTrigger("ToggleHelpDropDown");
}

void GameplayPopupsViewModel::SetModalActive(bool active)
{
    _isModalActive = active;
    // Announces the getter's answer, not the argument: under forced landscape,
    // SetModalActive(true) reports false.
    RaisePropertyChanged("IsModalActive", IsModalActive());
}

void GameplayPopupsViewModel::ShowContextualPrompt(const GameboardContextualPromptEvent& prompt)
{
    SetModalActive(true);
    // Kinds without a constant above, such as 0 or 9, take the general prompt in the default case.
    switch (static_cast<int>(prompt.PromptType)) {
    case BonusRollPrompt:
        RaiseTrigger("BonusRollNUX");
        break;
    case ScoreTipsPrompt:
        RaiseTrigger("ScoreTips");
        DomainEvents::Raise(HighlightScoreTipsEvent {});
        break;
    case MisplacedQuintaraPrompt:
        RaiseTrigger("Quintara");
        break;
    default:
        RaiseTrigger("ContextualPrompt");
        break;
    }
    // Stored after the trigger, so a listener that reads the dialog while the trigger is being
    // raised still gets the previous one.
    _dialogDto = prompt.DialogDto;
    RaisePropertyChanged("DialogDto");
}

void GameplayPopupsViewModel::ShowFreshStart()
{
    RaiseTrigger("FreshStart");
}

// Announces the skip to the scene and to other listeners; it does not stop a celebration that is
// still in its delay.
void GameplayPopupsViewModel::SkipQuintaraAnimation()
{
    RaiseTrigger("SkipQuintaraAnimation");
    DomainEvents::Raise(QuintaraSkippedEvent {});
}

// Raises the same highlight as the score-tips prompt, but without a prompt or the modal flag.
void GameplayPopupsViewModel::ShowScoreTipsHighlight()
{
    DomainEvents::Raise(HighlightScoreTipsEvent {});
}

} // namespace ruvo::ui
