#pragma once

// InventoryTweenTarget: the counter of an owned quantity that reward flights land on. A flight of this target's
// kind raises the counter's target by the flight's quantity and counts up to it; flights of other kinds are
// ignored. Flights that land while a count runs add up: each one adds to the target, not to the value shown
// mid-count. Main thread.

#include "features/presentation/TweeningIntOverRichText.h"
#include "platform/engine/Handle.h"
#include "ui/widgets/TweenTargets.h"

namespace ruvo::ui {

class InventoryTweenTarget final : public TweenTargetEventListener {
public:
    engine::Handle<TweeningIntOverRichText> _textSequenceable;

protected:
    void Init() override;
    void OnTargetReached(const TweenTargetReachedEvent& reached) override;
};

} // namespace ruvo::ui
