#pragma once

// The marquee widget: a row of items laid out side by side, scrolled so that one item is in focus. Only what the
// popups need of it so far: refreshing its items, moving and setting the focus, and telling when a refresh or a
// focus movement is complete and which item is in focus. Main thread only.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

#include <algorithm>

namespace ruvo::ui {

class Marquee : public engine::Component {
public:
    // The number of items (set by the collection that fills the marquee).
    int ItemCount = 0;
    // Run with the index of the item in focus (-1: none) whenever it changes.
    engine::CallbackList<int> OnFocusedItemChanged;

    int FocusedIndex() const { return _focused; }
    bool IsRefreshComplete() const { return _refreshComplete; }
    bool IsFocusComplete() const { return _focusComplete; }

    virtual void RefreshItems(bool /*forceRefresh*/, bool refocusAfterRefresh)
    {
        _refreshComplete = true;
        if (refocusAfterRefresh)
            Focus(_focused < 0 && ItemCount > 0 ? 0 : _focused);
    }
    // Moves the focus by that many items, kept inside the row.
    virtual void MoveFocus(int delta)
    {
        if (ItemCount > 0)
            Focus(std::clamp(_focused + delta, 0, ItemCount - 1));
    }
    virtual void SetInitialSlide(int index, bool /*instantFocus*/, bool refresh)
    {
        if (refresh)
            _refreshComplete = true;
        Focus(ItemCount > 0 ? std::clamp(index, 0, ItemCount - 1) : -1);
    }

protected:
    void Focus(int index)
    {
        _focusComplete = true;
        if (index == _focused)
            return;
        _focused = index;
        OnFocusedItemChanged.Invoke(index);
    }

private:
    int _focused = -1;
    bool _refreshComplete = false;
    bool _focusComplete = false;
};

} // namespace ruvo::ui
