#pragma once

// Two small views of the Stars board. StarsComboOverlayViewModel celebrates the combos made at once: on
// StarsComboAchievedEvent it takes the event's model, announces its texts (the number of lines, or "Ultimate" above
// four, and the bonus they earn) and fires "ComboOn"; its scene reports the celebration's end as the animation-ended
// event "StarsCelebratoryAnimation". StarsTipOverlayRowViewModel is one line of the Stars tips panel (a
// StarsTipOverlayRow): its texts and a background alternating by row, in the Stars skin's colours when one is found
// above it. Main thread only.

#include "game/boards/StarsBoard.h"
#include "game/boards/StarsScoreSheet.h"
#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo::ui {

class StarsComboOverlayViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    ~StarsComboOverlayViewModel() override { Unregister(); }

    // Data: a boxed std::shared_ptr<StarsComboOverlayModel>.
    void SetData(const engine::Value& data) override;
    const std::shared_ptr<StarsComboOverlayModel>& Data() const { return _data; }

    std::string ComboText() const;
    std::string ComboScoreText() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Unregister();
    std::shared_ptr<StarsComboOverlayModel> _data;
    std::shared_ptr<GenericHandler<StarsComboAchievedEvent>> _starsComboAchievedEventHandler;
};

class StarsTipOverlayRowViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Scene settings, replaced by the Stars skin's colours.
    engine::Color _oddRowBgColor {1, 1, 1, 1};
    engine::Color _evenRowBgColor {0.9f, 0.9f, 0.9f, 1};

    // Data: a boxed StarsTipOverlayRow.
    void SetData(const engine::Value& data) override;

    std::string RowCountText() const;
    std::string BonusPointsText() const;
    engine::Color BgColor() const;

private:
    std::optional<StarsTipOverlayRow> _rowData;
};

} // namespace ruvo::ui
