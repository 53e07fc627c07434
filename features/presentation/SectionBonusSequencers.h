#pragma once

// The upper-bonus animation of the score sheet. When the device player scores in Ones to Sixes, the upper cells from
// the scored one down to the bonus box light up one after another, then the bonus gauge fills while its text counts
// to the new sum (or, when this turn reaches the bonus, the bonus-achieved animation and message play), then the
// cells go out again. While it plays, the bonus box's bindings are detached so that the box keeps its old values;
// they are attached again when it completes or is skipped. The bindings are detached when the turn is about to be
// sent (PreTurnSubmitted), only for a roll scored in Ones to Sixes; the animation starts on BonusSectionIncreaseEvent
// and never when the bonus was reached before this turn.
//
// SectionBonusSequencer serves the classic two-column board with arrays of per-cell steps. On the dynamic board each
// left-column category cell carries a GameCellSectionBonusSequencer that registers with the board's
// SectionBonusSequencerDynamic while its cell is visible; the board keeps them in row order with the bonus box
// last, whatever order they became visible in. Main thread only.

#include "features/gameboard/BonusSectionViewModel.h"
#include "features/gameboard/GameboardCategoryCellViewModel.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/widgets/ColorTweens.h"
#include "ui/widgets/Sequenceable.h"
#include "ui/widgets/SequenceableSteps.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ruvo {
class GameDataUpdateEvent;
struct BonusSectionIncreaseEvent;
} // namespace ruvo

namespace ruvo::ui {

struct OnGameboardWillTransitionInEvent;

// The five bindings of the bonus box that an animation holds still.
struct BonusBoxBindings {
    engine::Handle<PropertyBinding> BonusFillBinding;
    engine::Handle<PropertyBinding> BonusTextBinding;
    engine::Handle<PropertyBinding> Plus35Binding;
    engine::Handle<PropertyBinding> BonusGraphBinding;
    engine::Handle<PropertyBinding> BonusAttainedBinding;

    void UnBind() const;
    void Bind() const;
};

class SectionBonusSequencer final : public engine::Component, public engine::Reflectable {
public:
    // Scene references.
    std::vector<engine::Handle<SequenceableAnimator>> _cellAnimStartSequenceables;
    std::vector<engine::Handle<SequenceableAnimator>> _cellAnimEndSequenceables;
    std::vector<engine::Handle<engine::GameObject>> _verticalLines;
    engine::Handle<Sequenceable> _bonusAchievedMessageSequenceable;
    engine::Handle<Sequenceable> _waitSequencable;
    engine::Handle<Sequenceable> _bonusAchievedSequencable;
    engine::Handle<Sequenceable> _bonusFillSequencable;
    engine::Handle<Sequenceable> _bonusEmptySequencable;
    engine::Handle<SequenceableSerialSequence> _serialSequence;
    engine::Handle<TweenImageFillAmount> _fillAmountTween;
    engine::Handle<Sequenceable> _fillSequenceable;
    engine::Handle<SequenceableBonusText> _bonusTextSequenceable;
    engine::Handle<SequenceableSequence> _bonusFillAndTextSequenceable;
    BonusBoxBindings _bindings;
    engine::Handle<BonusSectionViewModel> _bonusSectionViewModel;
    bool _isTutorial = false;

    void StartSequence(int startIndex, std::int64_t initialPoints, std::int64_t finalPoints, int pointsForBonus);
    void PreStartSequence(std::int64_t initialPoints, int pointsForBonus);
    static bool ShouldStartSequence(std::int64_t initialPoints, int pointsForBonus)
    {
        return initialPoints < pointsForBonus;
    }
    void SkipAndClear();
    void ReBindAll();
    void SetBonusAchievedMessageSequenceable(Sequenceable* step);

    bool IsAnimating() const { return _animating; }
    bool PropertiesBound() const { return _propertiesBound; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameDataUpdate(const GameDataUpdateEvent& update);
    engine::Routine WaitForAnimSkipToFinishFully();

    bool _propertiesBound = true;
    bool _animating = false;
    std::vector<std::function<void()>> _unregister;
    engine::Handle<ViewModel> _screen;
    engine::CallbackList<>::Token _screenToken = 0;
    engine::CallbackList<Sequenceable&>::Token _completionToken = 0;
};

class CommonSectionBonusSequencerDynamic;

class CommonGameCellSectionBonusSequencer : public engine::Component, public engine::Reflectable {
public:
    struct SequenceData {
        explicit SequenceData(int initialScore)
            : InitialScore(initialScore)
        { }
        virtual ~SequenceData() = default;
        int InitialScore = 0;
    };

    GameboardCategoryCellViewModel* CellVm() const;
    bool IsBonusSection() const;
    bool IsScoreCell() const;
    int CellId() const;
    bool IsRight() const;
    CommonSectionBonusSequencerDynamic* BoardSequencer() const;

    virtual void PreStartSequence(const SequenceData& data) = 0;
    virtual void UnBindAll() = 0;
    virtual void RebindAll() = 0;
    virtual void Reset() = 0;
    virtual void OnVmBecameVisible();
    virtual bool ShouldRegisterGameCellSequencer() const { return CellVm() != nullptr; }

    void RegisterGameCellSequencer();
    void UnregisterGameCellSequencer();
    void OnVmVisibilityChanged(bool visible);
    void OnVmBecameInvisible() { UnregisterGameCellSequencer(); }
    void OnSkipBonusAnimFinished();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The board's sequencer it is registered with (a CommonSectionBonusSequencerDynamic).
    engine::Handle<engine::Component> _sectionBonusSequencer;
    bool _propertiesBound = true;

private:
    engine::Handle<GameboardCategoryCellViewModel> _cellVm;
    engine::CallbackList<bool>::Token _visibilityToken = 0;
    bool _subscribed = false;
};

class GameCellSectionBonusSequencer final : public CommonGameCellSectionBonusSequencer {
public:
    struct DefaultSequenceData final : SequenceData {
        DefaultSequenceData(int initialScore, int scoreNeededForBonus)
            : SequenceData(initialScore)
            , ScoreNeededForBonus(scoreNeededForBonus)
        { }
        int ScoreNeededForBonus = 0;
    };

    // Scene references; only the bonus box's sequencer needs the bonus ones.
    engine::Handle<SequenceableAnimator> CellAnimStartSequenceable;
    engine::Handle<SequenceableAnimator> CellAnimEndSequenceable;
    engine::Handle<engine::GameObject> VerticalLines;
    engine::Handle<Sequenceable> BonusAchievedSequencable;
    engine::Handle<Sequenceable> BonusFillSequencable;
    engine::Handle<Sequenceable> BonusEmptySequencable;
    engine::Handle<TweenImageFillAmount> FillAmountTween;
    engine::Handle<Sequenceable> FillSequenceable;
    engine::Handle<SequenceableBonusText> BonusTextSequenceable;
    BonusBoxBindings Bindings;

    void PreStartSequence(const SequenceData& data) override;
    void UnBindAll() override;
    void RebindAll() override;
    void Reset() override { }
    bool ShouldRegisterGameCellSequencer() const override;
    bool PropertiesBound() const { return _propertiesBound; }

    static void Register(engine::TypeRegistry& registry);
};

class CommonSectionBonusSequencerDynamic : public engine::Component, public engine::Reflectable {
public:
    const std::vector<engine::Handle<CommonGameCellSectionBonusSequencer>>& GameCellSequencers() const
    {
        return _gameCellSectionBonusSequencers;
    }
    bool IsActiveAndVisibleInHierarchy() const;

    // Adds the cell in row order (the bonus box after the other cells); a cell already listed keeps its place.
    void RegisterGameCellSequencer(CommonGameCellSectionBonusSequencer* sequencer);
    virtual void UnregisterGameCellSequencer(CommonGameCellSectionBonusSequencer* sequencer);
    void PreStartSequence(const CommonGameCellSectionBonusSequencer::SequenceData& data);
    void ReBindAll();
    void SkipIfActive();

    virtual void GameDataUpdateEventHandler(const GameDataUpdateEvent& update) = 0;
    virtual void SkipAndClear() = 0;
    virtual void DynamicGameboardBackNavigateEventHandler();
    virtual void HandleWillTransitionIn();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void OnAwake() { }
    virtual void OnStart() { }
    virtual void OnDestroyed() { }

    engine::Routine WaitForAnimSkipToFinishFully();
    CommonGameCellSectionBonusSequencer* BonusBoxSequencer() const;

    engine::Handle<ViewModel> _attachedViewModel;
    std::vector<engine::Handle<CommonGameCellSectionBonusSequencer>> _gameCellSectionBonusSequencers;

private:
    std::vector<std::function<void()>> _unregister;
    engine::Handle<ViewModel> _screen;
    engine::CallbackList<>::Token _screenToken = 0;
};

class SectionBonusSequencerDynamic final : public CommonSectionBonusSequencerDynamic {
public:
    engine::Handle<Sequenceable> _waitSequencable;
    engine::Handle<SequenceableSequence> _bonusFillAndTextSequenceable;
    engine::Handle<Sequenceable> _bonusAchievedMessageSequenceable;
    bool _isTutorial = false;
    engine::Handle<SequenceableSerialSequence> _serialSequence;

    void StartSequence(int startIndex, std::int64_t initialPoints, std::int64_t finalPoints, int pointsForBonus);
    static bool ShouldStartSequence(std::int64_t initialPoints, int pointsForBonus)
    {
        return initialPoints < pointsForBonus;
    }
    void SetBonusAchievedMessageSequenceable(Sequenceable* step) { _bonusAchievedMessageSequenceable = step; }
    void GameDataUpdateEventHandler(const GameDataUpdateEvent& update) override;
    void SkipAndClear() override;
    bool IsAnimating() const { return _animating; }

    static void Register(engine::TypeRegistry& registry);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<GenericHandler<BonusSectionIncreaseEvent>> _bonusSectionIncreaseEventHandler;
    engine::CallbackList<Sequenceable&>::Token _completionToken = 0;
    bool _animating = false;
};

// The points of the device player's last roll that count towards the upper section: a roll scored in Ones to
// Sixes, without a five-of-a-kind bonus scored with it; 0 for any other roll.
int UpperSectionPointsOfLastRoll(int lastRollPoints, bool scoredInUpperSection);

} // namespace ruvo::ui
