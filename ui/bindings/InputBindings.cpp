/*
 * Connects text fields to a property in both directions. Start finds the field, Listen attaches
 * the callbacks that send typed text, and only then does the base class start the binding;
 * received values travel the other way through ReceiveValue. The character limit binding only
 * receives.
 */
#include "ui/bindings/InputBindings.h"

#include "core/common/ValueConversion.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "services/core/DomainEvents.h"
#include "ui/bindings/SendDoneButtonPressedEvent.h"
#include "ui/bindings/TextBindings.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

void InputFieldBinding::Start()
{
    _field = GetComponent<uikit::InputField>();
    if (!_field) {
        engine::Console::LogError(BindingClassName(*this) + " has no input field " + HierarchyPath(&GetGameObject()));
        return; // nothing to show the property in: not bound
    }
    if (Listen(*_field))
        PropertyBinding::Start();
}

bool InputFieldBinding::Listen(uikit::InputField& field)
{
    // The field holds the listener and may outlive the binding, so the listener keeps a handle and
    // checks it on each call.
    engine::Handle<InputFieldBinding> self(this);
    field.OnEndEdit.AddListener([self](const std::string& text) {
        if (auto* binding = self.Get())
            binding->SendValue(engine::Value(text));
    });
    return true;
}

void InputFieldBinding::ReceiveValue(const engine::Value& value)
{
    if (!_field)
        return;
    // The value is already text when the format is applied, so a number format has no effect: 42
    // with "N2" still shows "42".
    std::string shown = value.IsNull() ? std::string() : ValueToText(value, LocalizationManager::CurrentCulture());
    if (!format.empty())
        shown = TextBindingBase::FormatString("{0:" + format + "}", engine::Value(shown));
    _field->SetText(shown);
}

void InputFieldBinding::CommitChanges()
{
    PropertyBinding::CommitChanges();
    if (_field)
        SendValue(engine::Value(_field->GetText()));
}

bool RichTextInputFieldBinding::Listen(uikit::InputField& field)
{
    engine::Handle<RichTextInputFieldBinding> self(this);
    field.OnEndEdit.AddListener([self](const std::string&) {
        auto* binding = self.Get();
        if (!binding)
            return;
        // The text is stored before the method is called, so the receiver finds the new value in
        // the property.
        binding->SendValue(engine::Value(binding->_field->GetText()));
        if (!binding->_endEditMethod.empty())
            engine::SendMessageUpwards(binding->GetGameObject(), binding->_endEditMethod);
    });
    field.OnValueChanged.AddListener([self](const std::string&) {
        if (auto* binding = self.Get())
            binding->SendValue(engine::Value(binding->_field->GetText()));
    });
    // Read once, when the listeners are attached; changing the flag later has no effect.
    if (_sendEventOnSubmit)
        field.OnSubmit.AddListener([self](const std::string&) {
            if (auto* binding = self.Get())
                DomainEvents::Raise(SendDoneButtonPressedEvent {false, binding->GetViewModel()});
        });
    return true;
}

void RichTextInputFieldCharacterLimitBinding::Start()
{
    _field = GetComponent<uikit::InputField>();
    if (!_field)
        engine::Console::LogWarning(
            BindingClassName(*this) + " has no input field and will be ignored " + HierarchyPath(&GetGameObject()));
    // The binding starts even without a field, which is why ReceiveValue tests the pointer again.
    PropertyBinding::Start();
}

void RichTextInputFieldCharacterLimitBinding::ReceiveValue(const engine::Value& value)
{
    if (const auto* limit = value.TryGet<std::int32_t>(); limit && _field)
        _field->CharacterLimit = *limit;
}

} // namespace ruvo::ui
