#pragma once

// Two-way bindings of text input fields: the property's value is shown in the field, and what the player types goes
// back into the property on every change, at the end of the edit and on commit. The rich member also calls a method
// upwards when the edit ends and raises SendDoneButtonPressedEvent when the edit is submitted (Return, or the
// keyboard's Done; a cancelled edit submits nothing).

#include "platform/ui/InputField.h"
#include "ui/framework/bindings/PropertyBinding.h"

#include <string>

namespace ruvo::ui {

class InputFieldBinding : public PropertyBinding {
public:
    std::string format;

    void ReceiveValue(const engine::Value& value) override;
    void CommitChanges() override;

protected:
    void Start() override;
    // Attaches the listeners; false when there is no field (nothing is bound then).
    virtual bool Listen(uikit::InputField& field);
    uikit::InputField* _field = nullptr;
};

class RichTextInputFieldBinding final : public InputFieldBinding {
public:
    std::string _endEditMethod;
    bool _sendEventOnSubmit = false;

protected:
    bool Listen(uikit::InputField& field) override;
};

// An integer sets the field's character limit.
class RichTextInputFieldCharacterLimitBinding final : public PropertyBinding {
public:
    void ReceiveValue(const engine::Value& value) override;

protected:
    void Start() override;

private:
    uikit::InputField* _field = nullptr;
};

} // namespace ruvo::ui
