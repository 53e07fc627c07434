#pragma once

// The small views between the Solitaire score sheet and its cards. A row view lists the stacks of one row; a stack
// view lists the cards of one stack, shows whether the stack is cleared (at once when a board opens, with its clearing
// animation when a scored card clears it: that animation is handed to the score sheet through
// SolitaireStackClearedEvent and played there), lets its top card wiggle in draw mode and turns over the card beneath
// a card that leaves. The drawn-card view shows the card a draw brings. SolitaireStackPositionAdjuster stacks the
// active cards of a stack 5 units apart, top to bottom, whenever the number of cards changes. A layout reset (another
// game is shown) empties every row and stack view. Main thread.

#include "features/gameboard/GameboardEventRegistrations.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"
#include "ui/framework/bindings/InstanceBindings.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/widgets/Sequenceable.h"

#include <memory>
#include <string>
#include <vector>

namespace ruvo {
class SolitaireCellInfo;
class SolitaireRow;
class SolitaireStack;
} // namespace ruvo

namespace ruvo::ui {

class GameboardSkinViewModel;
class SolitaireCategoryCellViewModel;

// The comparer a list property publishes (its name + "Comparer"): two boxed std::shared_ptr<T> are the same item
// when they hold the same object, so a list read again keeps the items of the rows, stacks and cards that remain.
template<class T> engine::Value SamePointeeComparer()
{
    return engine::Value::Boxed(ValueEqualityComparer([](const engine::Value& a, const engine::Value& b) {
        const auto* left = a.TryGet<std::shared_ptr<T>>();
        const auto* right = b.TryGet<std::shared_ptr<T>>();
        return left && right && *left == *right;
    }));
}

class SolitaireRowViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // A boxed std::shared_ptr<SolitaireRow>.
    void SetData(const engine::Value& data) override;
    // The row's stacks (boxed std::shared_ptr<SolitaireStack> each); empty without a row.
    engine::Value SolitaireStacks() const;
    engine::Value SolitaireStacksComparer() const { return SamePointeeComparer<SolitaireStack>(); }
    const std::shared_ptr<SolitaireRow>& Row() const { return _solitaireRow; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SolitaireRow> _solitaireRow;
    GameboardEventRegistrations _layoutReset;
};

class SolitaireStackViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene setting: the stack's clearing animation.
    engine::Handle<Sequenceable> _stackClearSequenceable;

    // A boxed std::shared_ptr<SolitaireStack>.
    void SetData(const engine::Value& data) override;
    const std::shared_ptr<SolitaireStack>& Stack() const { return _solitaireStack; }

    // --- Bound properties ---
    engine::Value SolitaireCellInfoList() const;
    engine::Value SolitaireCellInfoListComparer() const { return SamePointeeComparer<SolitaireCellInfo>(); }
    bool StackCompletion() const { return _stackCleared; }
    std::string CompletionBonusPoints() const;

    // --- Queries and operations ---
    bool IsStackCleared() const;
    bool IsStackCompletionStatusChanged() const { return _stackCleared != IsStackCleared(); }
    // The stack has just become cleared and its clearing has not been shown yet.
    bool IsStackClearedPending() const;
    // The last card view beneath, in child order, that has not left the stack; none when all have.
    SolitaireCategoryCellViewModel* GetTopCellViewModel() const;
    // Turns over the card directly beneath the given one.
    void RevealNextCard(const SolitaireCategoryCellViewModel& cell);
    std::size_t VisibleHandlerCount() const { return _visibleHandlers.Count(); }

    void HandleParentSegueComplete() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowClearedStateWithoutAnimation();
    void CheckCleared();
    std::vector<SolitaireCategoryCellViewModel*> CardViews() const;

    std::shared_ptr<SolitaireStack> _solitaireStack;
    bool _stackCleared = false;
    GameboardEventRegistrations _layoutReset;
    GameboardEventRegistrations _visibleHandlers;
    std::uint64_t _visibilityToken = 0;
    bool _followingVisibility = false;
};

class SolitaireDrawCardViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // A boxed std::shared_ptr<SolitaireCellInfo>, or anything else for none.
    void SetData(const engine::Value& data) override;

    std::shared_ptr<uikit::Sprite> CellIcon() const;
    std::string CategoryIconText() const;
    int CellCategory() const;
    bool CategoryIconContainsText() const { return !CategoryIconText().empty(); }
    bool IsQuintaraCategory() const;
    bool IsNumberCategory() const;
    bool IsNonQuintaraSpecialCategory() const;
    std::string NumberCategoryText() const;

private:
    std::shared_ptr<SolitaireCellInfo> _cellInfo;
    mutable GameboardSkinViewModel* _gameboardSkin = nullptr;
    mutable bool _skinLookedUp = false;
};

class SolitaireStackPositionAdjuster : public engine::Component, public engine::Reflectable {
public:
    static constexpr float Step = 5;

    static void Register(engine::TypeRegistry& registry);
    int LastChildrenCount() const { return _lastChildrenCount; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Layout();

    int _lastChildrenCount = 0;
    GameboardEventRegistrations _layoutReset;
};

} // namespace ruvo::ui
