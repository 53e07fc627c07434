/*
 * Turns the current gameboard into the figures of the bonus box and decides when its animations
 * start. The figures are computed from the board at each request, so the object itself keeps
 * little more than two flags for bonuses already reached and the gutter switch. A landed first die
 * leads to CheckBonusTriggers, which raises its events and ends in ResetState; a gameboard refresh
 * ends there too, which renews the flags and makes the bindings read again. The threshold step
 * runs apart from this, through the action sequencer.
 */
#include "features/gameboard/BonusSectionViewModel.h"

#include "core/common/CommonServiceFactory.h"
#include "core/games/RollCategory.h"
#include "features/gameboard/GameboardScreenEvents.h"
#include "game/gameboard/Gameboard.h"
#include "game/gameboard/GameboardEvents.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "game/model/GameData.h"
#include "ui/widgets/ActionSequencer.h"
#include "ui/widgets/AnimationEvents.h"

namespace ruvo::ui {

std::string BonusSectionViewModel::FormatBonusScore(std::int32_t currentScore, std::int32_t maxScore)
{
    return std::to_string(currentScore) + OverSymbol + std::to_string(maxScore);
}

// Bindings and buttons reach these members by the names given here, so a renamed entry has to be
// followed in the scene code, as with "ShowTips" on the information button.
void BonusSectionViewModel::Register(engine::TypeRegistry& registry)
{
    using VM = BonusSectionViewModel;
    registry.Define<VM, ViewModel>("BonusSectionViewModel")
        .Creatable()
        .Method("OnLoaded", &VM::OnLoaded)
        .Method("ShowTips", &VM::ShowTips)
        .Method("OnSkipBonusAnimFinished", &VM::OnSkipBonusAnimFinished)
        .Method("QueueThresholdAnimation", &VM::QueueThresholdAnimation)
        .Property("UpperSectionMaxValue", &VM::UpperSectionMaxValue)
        .Property("DevicePlayerUpperSectionScore", &VM::DevicePlayerUpperSectionScore)
        .Property("OpponentPlayerUpperSectionScore", &VM::OpponentPlayerUpperSectionScore)
        .Property("DevicePlayerBonus", &VM::DevicePlayerBonus)
        .Property("OpponentBonus", &VM::OpponentBonus)
        .Property("DevicePlayerRadialFillRatio", &VM::DevicePlayerRadialFillRatio)
        .Property("OpponentRadialFillRatio", &VM::OpponentRadialFillRatio)
        .Property("DevicePlayerHasAttainedBonus", &VM::DevicePlayerHasAttainedBonus)
        .Property("OpponentHasAttainedBonus", &VM::OpponentHasAttainedBonus)
        .Property("HasOpponent", &VM::HasOpponent)
        .Property("DevicePlayerLastRollScore", &VM::DevicePlayerLastRollScore)
        .Property("LowerScoreThresholdNeededForAnimation", &VM::LowerScoreThresholdNeededForAnimation)
        .Property("MediumScoreThresholdNeededForAnimation", &VM::MediumScoreThresholdNeededForAnimation)
        .Property("HighScoreThresholdNeededForAnimation", &VM::HighScoreThresholdNeededForAnimation)
        .Property("DevicePlayerHasAttainedScoreThreshold", &VM::DevicePlayerHasAttainedScoreThreshold)
        .Property("DevicePlayerHasAttainedQuintara", &VM::DevicePlayerHasAttainedQuintara)
        .Property("ShouldHaveGutterVisible", &VM::ShouldHaveGutterVisible);
}

std::int64_t BonusSectionViewModel::UpperSectionScore(bool opponent) const
{
    const auto board = Gameboard();
    if (!board)
        return 0;
    // The classic sheet's fixed cells: Ones is cell 1 ... Sixes cell 6.
    std::int64_t sum = 0;
    // A sheet of 3, 8, 12, 16, 15 and 9 gives 63. The loop relies on the fixed cell numbers, so it
    // suits the classic layout only.
    for (int cellId = 1; cellId <= 6; ++cellId)
        sum += opponent ? board->GetOpponentPlayerScore(cellId) : board->GetDevicePlayerScore(cellId);
    return sum;
}

int BonusSectionViewModel::UpperSectionMaxValue() const
{
    const auto board = Gameboard();
    return board ? board->UpperScoreNeededForBonus() : 0;
}

std::string BonusSectionViewModel::DevicePlayerBonus() const
{
    // The cast narrows the 64-bit sum to what the formatter takes. Without a board both numbers
    // are 0 and the text is "0/0".
    return FormatBonusScore(static_cast<std::int32_t>(DevicePlayerUpperSectionScore()), UpperSectionMaxValue());
}

std::string BonusSectionViewModel::OpponentBonus() const
{
    return FormatBonusScore(static_cast<std::int32_t>(OpponentPlayerUpperSectionScore()), UpperSectionMaxValue());
}

float BonusSectionViewModel::DevicePlayerRadialFillRatio() const
{
    const int required = UpperSectionMaxValue();
    // The test for 0 keeps a missing board from causing a division by zero. The ratio is not
    // capped here: 70 against 63 gives about 1.11.
    return required == 0 ? 0.0f : static_cast<float>(DevicePlayerUpperSectionScore()) / static_cast<float>(required);
}

float BonusSectionViewModel::OpponentRadialFillRatio() const
{
    const int required = UpperSectionMaxValue();
    return required == 0 ? 0.0f : static_cast<float>(OpponentPlayerUpperSectionScore()) / static_cast<float>(required);
}

// Without a board the required sum is 0, which every sum "reaches"; no board means no bonus instead.
bool BonusSectionViewModel::DevicePlayerHasAttainedBonus() const
{
    // Meeting the sum exactly is enough: 63 of 63 is true, 62 is false.
    return Gameboard() && DevicePlayerUpperSectionScore() >= UpperSectionMaxValue();
}

bool BonusSectionViewModel::OpponentHasAttainedBonus() const
{
    return Gameboard() && OpponentPlayerUpperSectionScore() >= UpperSectionMaxValue();
}

bool BonusSectionViewModel::HasOpponent() const
{
    const auto board = Gameboard();
    // The order of the tests matters, since the game data is dereferenced only after HasGameData
    // has confirmed it.
    return board && board->HasGameData() && !board->GameData()->HasSoloWinConditionScore();
}

int BonusSectionViewModel::DevicePlayerLastRollScore() const
{
    const auto board = Gameboard();
    return board ? board->DevicePlayerLastRollPoints() : 0;
}

bool BonusSectionViewModel::DevicePlayerHasAttainedScoreThreshold() const
{
    // Without a board the roll's score and the threshold are both 0, and 0 >= 0 would hold; the
    // board test rules that out.
    return Gameboard() && DevicePlayerLastRollScore() >= LowerScoreThresholdNeededForAnimation();
}

bool BonusSectionViewModel::DevicePlayerHasAttainedQuintara() const
{
    const auto board = Gameboard();
    // Each step yields nothing when the one before it is missing. Values can therefore only be set
    // when there is a board, which is why the last line uses the board without asking again.
    const auto roll = board ? board->DevicePlayerLastRoll() : nullptr;
    const auto values = roll ? roll->RollIntArray() : std::nullopt;
    // Asks what the dice would score as a Quintara, whatever category the roll was entered in.
    return values && board->ScoreRollForCategory(*values, RollCategory::Quintara) > 0;
}

void BonusSectionViewModel::Start()
{
    CommonGameboardViewModel::Start();
    _handlers.Listen<PlayerDieMovedtoScoreboardEvent>([this](const PlayerDieMovedtoScoreboardEvent& landed) {
        // Later dice of the same roll are ignored, so the triggers run once for a roll and not
        // once for each die.
        if (!landed.IsFirstDie())
            return;
        if (!landed.IsTutorial)
            CheckBonusTriggers();
        // Tutorial landings count here too. The high threshold is 40, but 0 without a board, so
        // the board is asked for as well.
        if (DevicePlayerLastRollScore() >= HighScoreThresholdNeededForAnimation() && Gameboard())
            DomainEvents::Raise(ScoreboardCountupAudioEvent::Instance());
    });
    // The highlight switched on by CheckBonusTriggers stays until an animation with exactly this
    // name ends, unless a refresh clears it first.
    _handlers.Listen<AnimationEndedEvent>([this](const AnimationEndedEvent& ended) {
        if (ended.AnimationName == "BonusFillMessage")
            SetGutterVisible(false);
    });
}

void BonusSectionViewModel::OnDestroy()
{
    // The handlers capture this object, so they are dropped before the base class shuts down; an
    // event raised later would otherwise reach a destroyed view model.
    _handlers.Clear();
    CommonGameboardViewModel::OnDestroy();
}

void BonusSectionViewModel::OnGameboardRefreshed(GameDataUpdateContext /*context*/)
{
    SetGutterVisible(false);
    ResetState();
}

void BonusSectionViewModel::SetGutterVisible(bool visible)
{
    _shouldHaveGutterVisible = visible;
    RaisePropertyChanged("ShouldHaveGutterVisible", visible);
}

// Makes two separate decisions. The section animation needs a game that is not local and a last
// roll that added points to Ones to Sixes; a bonus event needs only a sum that is reached now and
// a flag that is not set yet. The sheet must already hold the roll when this runs. ResetState has
// to come last, because it overwrites the flags that the bonus tests read.
void BonusSectionViewModel::CheckBonusTriggers()
{
    const auto board = Gameboard();
    const auto player = board ? board->DevicePlayer() : nullptr;
    const auto lastRoll = board ? board->DevicePlayerLastRoll() : nullptr;
    const auto category = board ? board->DevicePlayerLastRollCategory() : std::nullopt;
    // Category values start at 0 for Ones, so Sixes is 5 and anything above it belongs to the
    // lower section.
    if (board && board->GameType() != ruvo::GameType::Local && player && lastRoll && category
        && static_cast<int>(*category) >= 0 && static_cast<int>(*category) <= static_cast<int>(RollCategory::Sixes)) {
        // With five dice an upper cell holds at most 30, so 50 or more means that the extra bonus
        // is included. Five sixes with the bonus give 80, which becomes 30.
        int points = board->DevicePlayerLastRollPoints();
        // A five-of-a-kind bonus scored with the roll is no part of the upper section.
        if (points >= 50)
            points -= 50;
        // A roll worth 0 leaves the sum as it was, so there is nothing to highlight or animate.
        if (points >= 1) {
            SetGutterVisible(true);
            BonusSectionIncreaseEvent increase;
            increase.IsTutorial = false;
            increase.IsDevicePlayer = true;
            // The sum already contains the roll, so the starting value is found by taking its
            // points off again: 63 - 9 = 54.
            increase.InitialPoints = DevicePlayerUpperSectionScore() - points;
            increase.FinalPoints = DevicePlayerUpperSectionScore();
            increase.PointsForBonus = UpperSectionMaxValue();
            increase.Index = static_cast<int>(*category);
            DomainEvents::Raise(increase);
        }
    }
    // The flag holds the state at the last ResetState, so the event is raised only when the sum
    // has gone from short to reached since then.
    if (!_devicePlayerBonusAnimationPlayed && DevicePlayerHasAttainedBonus())
        DomainEvents::Raise(BonusAttainedEvent {true, false});
    if (!_opponentBonusAnimationPlayed && OpponentHasAttainedBonus())
        DomainEvents::Raise(BonusAttainedEvent {false, false});
    ResetState();
}

void BonusSectionViewModel::ResetState()
{
    // The flags copy the present state and are not merely switched on: with a new board whose
    // bonus is still open they fall back to false, and reaching it is announced again.
    _devicePlayerBonusAnimationPlayed = DevicePlayerHasAttainedBonus();
    _opponentBonusAnimationPlayed = OpponentHasAttainedBonus();
    RaiseAllPropertiesChanged();
}

// In an objective game the button shows the objective instead of the bonus tip. That branch
// returns even when there is no objective or no manager to show it, so the general tip does not
// appear in its place.
void BonusSectionViewModel::ShowTips()
{
    const auto board = Gameboard();
    if (board && board->HasGameData() && board->GameData()->IsObjectiveGame()) {
        const auto& record = board->GameData()->Game();
        if (record && record->Objective)
            if (auto* gameNight = CommonServiceFactory::GetSeam<IGameNightManager>())
                gameNight->ShowObjectivePopup(record->Objective, nullptr);
        return;
    }
    DomainEvents::Raise(OpenUpperBonusTipEvent(false, 0));
}

void BonusSectionViewModel::OnSkipBonusAnimFinished()
{
    RaisePropertyChanged("DevicePlayerHasAttainedBonus", DevicePlayerHasAttainedBonus());
}

// Tests from the highest threshold down, so a roll meets only the best one it reaches. With 20, 30
// and 40, a roll of 19 is below, 20 is lower, 39 is medium and 40 is high. The result is true in
// all four cases.
bool BonusSectionViewModel::RunThresholdStep(int points, int low, int medium, int high)
{
    if (points >= high) {
        DidLastScoreSubmitPlayThresholdAnimation = true;
        DomainEvents::Raise(HighScoreThresholdEvent::Instance());
    } else if (points >= medium) {
        DidLastScoreSubmitPlayThresholdAnimation = true;
        DomainEvents::Raise(MediumScoreThresholdEvent::Instance());
    } else if (points >= low) {
        DidLastScoreSubmitPlayThresholdAnimation = true;
        DomainEvents::Raise(LowerScoreThresholdEvent::Instance());
    } else {
        DidLastScoreSubmitPlayThresholdAnimation = false;
        DomainEvents::Raise(ScoreBelowThresholdsEvent::Instance());
    }
    return true;
}

bool BonusSectionViewModel::QueueThresholdAnimation()
{
    // The queued step may run after this object is gone, so it holds a handle instead of a plain
    // pointer; with the object gone it raises nothing and returns true.
    engine::Handle<BonusSectionViewModel> self(this);
    const auto step = [self] {
        auto* me = self.Get();
        if (!me)
            return true;
        // The points are read when the step runs, not when it is queued, so they are those of the
        // last roll at that moment.
        return RunThresholdStep(me->DevicePlayerLastRollScore(), me->LowerScoreThresholdNeededForAnimation(),
            me->MediumScoreThresholdNeededForAnimation(), me->HighScoreThresholdNeededForAnimation());
    };
    if (auto* sequencer = ActionSequencer::Instance()) {
        using Queue = ActionSequencer::ActionQueueType;
        sequencer->QueueAction("StartThresholdAnimation", Queue::GameboardMainQueue, step);
        // The delay sits in the same queue behind the step, so later actions there wait 0.75
        // seconds for the message. Without a sequencer the step runs at once and there is no
        // delay.
        sequencer->QueueDelay("WaitForThresholdAnimation", Queue::GameboardMainQueue, kThresholdAnimationDelay);
    } else {
        step();
    }
    return true;
}

} // namespace ruvo::ui
