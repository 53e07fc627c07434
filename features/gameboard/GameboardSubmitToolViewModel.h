#pragma once

// The submit tool's score tip as the score cells use it: whether the tip shows, hiding it, and showing it for a
// cell (the ToolTipsDisplayedEvent that places the bubble over the cell's score). The rest of the submit tool comes
// with its own screen. Registered in the service locator while it lives. Main thread.

#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <optional>

namespace ruvo::ui {

class GameboardSubmitToolViewModel : public ViewModel {
public:
    enum class ArrowLocation { Top = 0, Bottom = 1 };

    static void Register(engine::TypeRegistry& registry);

    bool ShowTip() const { return _showTip; }
    std::optional<int> TipCellId() const { return _tipCellId; }
    ArrowLocation TipArrowLocation() const { return _arrow; }
    int TipMultiplier() const { return _multiplier; }

    void Hide();
    void ShowScoreTip(int cellId, engine::Handle<uikit::RectTransform> target, ArrowLocation arrow, int multiplier,
        bool reverse, bool fertilizer);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _showTip = false;
    std::optional<int> _tipCellId;
    ArrowLocation _arrow = ArrowLocation::Top;
    int _multiplier = 0;
};

} // namespace ruvo::ui
