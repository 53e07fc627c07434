#pragma once

// InAppMessageLoader: shows in-app message templates. In-app messages are not popup requests: they travel in their
// own InAppMessageEvent and never enter the popup manager's queue. The loader hands the two template types
// (InAppMessageStandard, InAppMessageConfirm) to the IInAppMessagePresenter of the service locator; an event
// without a record is ignored and any other type is logged as not supported. A component of a loaded scene; its
// handler lives as long as it does.
//
// InAppMessageTemplatePresenter is the presenter the host registers: it asks the scene loader for the template's
// view model (its scene is loaded on first use and kept; the template is not pushed onto the navigation stack),
// gives it the record and starts its showing routine. Main thread.

#include "platform/engine/Component.h"
#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"

#include <memory>

namespace ruvo::ui {

class IInAppMessagePresenter {
public:
    virtual ~IInAppMessagePresenter() = default;
    virtual void Present(const InAppMessageEvent& message) = 0;
};

class InAppMessageTemplatePresenter final : public IInAppMessagePresenter {
public:
    void Present(const InAppMessageEvent& message) override;
};

class InAppMessageLoader final : public engine::Component {
public:
    void Show(const InAppMessageEvent& message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GenericHandler<InAppMessageEvent>> _onMessage;
};

} // namespace ruvo::ui
