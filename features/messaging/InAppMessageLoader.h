#pragma once

// InAppMessageLoader: shows in-app message templates. In-app messages are not popup requests: they travel in
// their own InAppMessageEvent and never enter the popup manager's queue. The loader hands the two template
// types (InAppMessageStandard, InAppMessageConfirm) to the IInAppMessagePresenter of the service locator (the
// template screens) and runs the record's OnShow; any other type is logged as not supported. Without template
// screens a message is logged and dropped. Main thread.

#include "services/core/DomainEvents.h"
#include "ui/framework/popups/PopupEvents.h"

#include <memory>

namespace ruvo::ui {

class IInAppMessagePresenter {
public:
    virtual ~IInAppMessagePresenter() = default;
    virtual void Present(const InAppMessageEvent& message) = 0;
};

class InAppMessageLoader {
public:
    InAppMessageLoader();
    InAppMessageLoader(const InAppMessageLoader&) = delete;
    InAppMessageLoader& operator=(const InAppMessageLoader&) = delete;
    ~InAppMessageLoader();

    void Show(const InAppMessageEvent& message);

private:
    std::shared_ptr<GenericHandler<InAppMessageEvent>> _onMessage;
};

} // namespace ruvo::ui
