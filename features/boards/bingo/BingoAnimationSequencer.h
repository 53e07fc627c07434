#pragma once

// Plays the lines that the device player's scored cell completed on the Bingo board (BingoAchievedEvent) as one
// timed sequence per event: the lines light up cell by cell (all lines together, the cells of a line _cellDelay
// apart, with the line's gutter), the celebration plays, the star row scrolls, one star flies from each line to its
// star, and the stars are completed. Input is blocked (IsPlaying) from the start until the celebration ends or
// BlockInputTimeout has passed, whichever is first; the board's action queue waits for the sequence ("WaitForBingo",
// at most 6 s). An event that arrives while a sequence plays, by the event or by PlayBingoAnimation, waits in a queue
// and plays after it; each run's completions and time-out belong to that run and never touch a later one. A missing
// gutter, score cell, star or celebration leaves that part out. Every step component of a run is destroyed when the
// run ends, and "BingoAnimationSequence" is announced (AnimationEndedEvent) once per played event. Main thread.

#include "features/boards/bingo/BingoScoreSheetViewModel.h"
#include "features/gameboard/DynamicGameboardViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "game/boards/BingoBoard.h"
#include "platform/engine/Asset.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::ui {

class Sequenceable;
class SequenceableSerialSequence;

class BingoAnimationSequencer : public engine::Component, public engine::Reflectable, public IBingoAnimationSequencer {
public:
    static constexpr float BlockInputTimeout = 6.0f;
    static constexpr const char* AnimationName = "BingoAnimationSequence";
    static constexpr const char* WaitActionContext = "WaitForBingo";
    static constexpr float ScrollDuration = 0.5f;

    static void Register(engine::TypeRegistry& registry);
    ~BingoAnimationSequencer() override;

    // Scene settings: the flying star (a TweenTransform and a Sequenceable on it), the sheet, the delay between
    // the cells of a line.
    std::shared_ptr<const engine::TemplateAsset> _starPrefab;
    engine::Handle<BingoScoreSheetViewModel> _bingoScoreSheetVm;
    float _cellDelay = 0.1f;

    // --- IBingoAnimationSequencer ---
    bool IsPlaying() const override { return _isPlaying; }
    void SetBingoAnimationSequenceable(Sequenceable* bingoAnimationSequenceable) override;
    engine::CallbackList<const std::string&>& PropertyChanges() override { return _propertyChanges; }

    void OnBingoAchieved(const BingoAchievedEvent& evt);
    void PlayBingoAnimation(const BingoAchievedEvent& evt);
    // Registers the sequencer with the gameboard screen.
    void OnLoaded();

    bool IsSequencePlaying() const { return _isSequencePlaying; }
    std::size_t QueuedEventCount() const { return _bingosAchievedEvents.size(); }
    std::size_t StepComponentCount() const { return _cleanUp.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartSequence(BingoAchievedEvent evt);
    void OnSequenceComplete(unsigned run);
    void SetIsPlaying(bool playing);
    void Unregister();
    template<class T> T& AddStep();
    Sequenceable* BuildLinesStep();
    Sequenceable* BuildStarsStep();
    engine::Routine ScrollRoutine(unsigned run);
    engine::Routine StartNextQueued();
    static engine::Routine BlockInputTimeoutRoutine(engine::Handle<BingoAnimationSequencer> sequencer, unsigned run);

    engine::Handle<Sequenceable> _bingoAnimation;
    engine::Handle<SequenceableSerialSequence> _sequenceableSerialSequence;
    GameboardEventRegistrations _bingoAchievedEventHandler;
    std::optional<BingoAchievedEvent> _currentBingoAchievedEvent;
    std::deque<BingoAchievedEvent> _bingosAchievedEvents;
    bool _isPlaying = false;
    bool _isSequencePlaying = false;
    unsigned _run = 0;
    std::vector<engine::Handle<engine::Component>> _cleanUp;
    std::optional<engine::CallbackList<Sequenceable&>::Token> _celebrationToken;
    std::optional<engine::CallbackList<Sequenceable&>::Token> _sequenceToken;
    engine::CallbackList<const std::string&> _propertyChanges;
};

// The celebration scene's view model: hands its celebration animation to the sequencer through the screen.
class BingoCelebratoryViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void OnLoaded();
};

} // namespace ruvo::ui
