#pragma once

// The opponent's roll replay. When the gameboard screen has the opponent's last scored roll still to show it raises
// BeginOpponentRollAnimationEvent; the opponent's tray then waits for a running score-threshold message (at most
// ThresholdAnimationTimeout seconds after it started) and for the opponent's dice skin (at most SkinWaitLimitSeconds,
// the default skin after that), shows the five dice at once with a banner naming the opponent, the points and the
// category, stays for OpponentRollTransitionOutLater's delay, and leaves: leaving launches the dice flights into the
// opponent's cell (OpponentRollWillTransitionOutEvent), and the end of its exit reports that the replay is over
// (OpponentDazuAnimationEndedEvent); OpponentRollTransitionOutLater (its own header) times the stay.
// OpponentScoreAnimationAdapter, on a cell's opponent-score text, hides that score until the opponent's dice land and
// then counts it up from zero.
//
// The replay runs on the framework host and is stopped when the tray goes. The banner's player name comes from the
// server and is shown as plain text. Main thread only.

#include "core/games/RollCategory.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "features/gameboard/GameboardEventRegistrations.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "features/presentation/TweeningIntOverRichText.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace ruvo::ui {

struct OpponentDieMovedtoScoreboardEvent;

class OpponentDazuRollsViewModel : public DazuRollsViewModel {
public:
    // The replay waits at most this long after a score-threshold message started.
    static constexpr float ThresholdAnimationTimeout = 2.0f;
    // The opponent's dice skin is waited for at most this long (game time); the default skin shows after it.
    static constexpr double SkinWaitLimitSeconds = 5.0;

    bool HasLoaded = false;

    // Bound properties.
    std::string OpponentRoll() const;
    const engine::Value& AvatarInfo() const { return _avatarInfo; }
    void SetAvatarInfo(engine::Value avatar);
    bool ShowLevel() const { return false; }

    std::shared_ptr<ruvo::RollData> RollData() const override;
    void OnRoll() override;
    engine::Routine ShowOpponentRollAnimation();
    engine::Routine LoadOpponentDazuSkin(std::string dazuSkin, int copiesOwned);
    void Hide();

    bool IsReplaying() const { return _replay.IsRunning(); }
    bool IsGameboardIn() const { return _isGameboardIn; }
    double ThresholdAnimationStartedTime() const { return _thresholdAnimationStartedTime; }

    void OnLoaded() override;
    void OnGameboardRefreshed(GameDataUpdateContext context) override;
    void OnWillTransitionOut() override;
    void HandleSegueComplete() override;

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnDestroy() override;

private:
    void OnGameboardWillTransitionIn();
    void OnGameboardWillTransitionOut();
    void StopReplay();
    double Now() const;

    engine::Value _avatarInfo;
    double _thresholdAnimationStartedTime = -2;
    bool _isGameboardIn = false;
    engine::Coroutine _replay;
    GameboardEventRegistrations _handlers;
    GameboardEventRegistrations _beginRollHandler;
};

class OpponentScoreAnimationAdapter final : public engine::Component,
                                            public engine::Reflectable,
                                            public IRollCategoryPropertyReceiver {
public:
    // Set by the scene's bindings: the score the count reaches.

    // Set by the scene's bindings: the score the count reaches.
    int OpponentScore() const { return _opponentScore; }
    void SetOpponentScore(int score) { _opponentScore = score; }

    // IRollCategoryPropertyReceiver
    ruvo::RollCategory RollCategory() const override { return _rollCategory; }
    std::optional<int> RollCellId() const override { return _rollCellId; }
    void Init(ruvo::RollCategory category, std::optional<int> cellId) override;
    void Init(ruvo::RollCategory category) override;
    void Reset() override { _isInitialized = false; }
    void ResetAnimationState() override { }

    bool IsInitialized() const { return _isInitialized; }
    bool IsCellIdActive() const;
    bool IsOpponentLastMove() const;
    void Setup(std::optional<ruvo::RollCategory> category);
    void OnOpponentScored(const OpponentDieMovedtoScoreboardEvent& landed);

    static void Register(engine::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);

    engine::Handle<TweeningIntOverRichText> _tweeningText;
    engine::Handle<uikit::Text> _text;
    int _opponentScore = 0;
    bool _isInitialized = false;
    ruvo::RollCategory _rollCategory = ruvo::RollCategory::Ones;
    std::optional<int> _rollCellId;
    GameboardEventRegistrations _handlers;
};

} // namespace ruvo::ui
