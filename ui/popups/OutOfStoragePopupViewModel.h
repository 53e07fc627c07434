#pragma once

// OutOfStoragePopupViewModel: the low-storage notice as a popup of its own. It registers itself in the service
// locator when it wakes and hides its object when it starts; its button calls Dismiss, which closes it once per
// showing and raises OutOfStoragePopUpDismissedEvent (the preloader then goes on). Main thread.

#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <string>

namespace ruvo::ui {

class OutOfStoragePopupViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    // Texts of the scene (settings "title", "subtitle", "message"), bound as "Title", "Subtitle", "Message".
    std::string title;
    std::string subtitle;
    std::string message;
    std::string Title() const { return title; }
    std::string Subtitle() const { return subtitle; }
    std::string Message() const { return message; }

    void SetData(const engine::Value& data) override;
    void Dismiss();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The creation step beyond registering (for a derived layout).
    virtual void OnCreated() { }

private:
    bool _isClosing = false;
};

} // namespace ruvo::ui
