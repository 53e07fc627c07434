#pragma once

// UXV5AnalyticsEventComponent: raises the analytics tap event of a button without code in its screen. Placed on an
// object that carries a CommandBinding, it joins that binding's actions when it wakes (and leaves them when it is
// destroyed), so every firing of the button's command also raises a UXV5AnalyticsEvent built from the component's
// analytic-string assets (a missing asset gives an empty text, a missing position 0). Column, row and card status
// stay unset. Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "ui/framework/bindings/CommandBinding.h"

#include <memory>
#include <optional>

namespace ruvo {
struct AnalyticStringVariable;
struct IntVariable;
} // namespace ruvo

namespace ruvo::ui {

class UXV5AnalyticsEventComponent final : public engine::Component, public engine::Reflectable {
public:
    // The assets, set by the scene that builds the button (none when not assigned).
    std::shared_ptr<AnalyticStringVariable> _screenType;
    std::shared_ptr<AnalyticStringVariable> _moduleName;
    std::shared_ptr<AnalyticStringVariable> _cardType;
    std::shared_ptr<AnalyticStringVariable> _cardSubType;
    std::shared_ptr<AnalyticStringVariable> _actionButton;
    std::shared_ptr<AnalyticStringVariable> _actionType;
    std::shared_ptr<IntVariable> _cardPosition;

    static void Register(engine::TypeRegistry& registry);
    void Raise();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<CommandBinding> _binding;
    std::optional<engine::CallbackList<>::Token> _token;
};

} // namespace ruvo::ui
