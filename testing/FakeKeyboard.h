#pragma once

#include "platform/ui/InputField.h"
#include "platform/ui/TextInputPlatform.h"

#include <memory>

#include <string>

namespace ruvo::testing {

// An on-screen keyboard a test types on: Type appends, Backspace removes the last character, Done and Cancel end
// it as the user's buttons would. The field reads it in its late update, so step a frame after each.
class FakeKeyboard : public uikit::ITouchScreenKeyboard {
public:
    void Open(const std::string& text, bool multiLine) override
    {
        _text = text;
        _multiLine = multiLine;
        _status = Status::Visible;
        _open = true;
        ++OpenCount;
    }
    void Open(const std::string& text, const uikit::TouchScreenKeyboardOptions& options) override
    {
        Options = options;
        Open(text, options.Multiline);
    }
    bool GetActive() const override { return _open; }
    void SetActive(bool active) override { _open = active; }
    void SetHideInput(bool hide) override { HideInput = hide; }
    void Close() override { _open = false; }
    Status GetStatus() const override { return _status; }
    std::string GetText() const override { return _text; }
    void SetText(const std::string& text) override { _text = text; }

    bool IsOpen() const { return _open; }
    bool MultiLine() const { return _multiLine; }
    void Type(const std::string& text) { _text += text; }
    void Backspace()
    {
        // Whole UTF-8 characters.
        while (!_text.empty()) {
            char last = _text.back();
            _text.pop_back();
            if ((static_cast<unsigned char>(last) & 0xC0) != 0x80)
                break;
        }
    }
    void Done() { _status = Status::Done; }
    void Cancel() { _status = Status::Canceled; }
    void LoseFocus() { _status = Status::LostFocus; }
    int OpenCount = 0;
    uikit::TouchScreenKeyboardOptions Options;
    bool HideInput = false;

private:
    std::string _text;
    bool _multiLine = false;
    bool _open = false;
    Status _status = Status::Visible;
};

// A phone's keyboard support: every Open opens the same FakeKeyboard (Keyboard).
class FakeKeyboardDevice : public uikit::ITouchScreenKeyboardDevice {
public:
    bool IsSupported() const override { return true; }
    bool IsTouchSupported() const override { return true; }
    std::shared_ptr<uikit::ITouchScreenKeyboard> Open(
        const std::string& text, const uikit::TouchScreenKeyboardOptions& options) override
    {
        Keyboard->Open(text, options);
        return Keyboard;
    }
    std::shared_ptr<FakeKeyboard> Keyboard = std::make_shared<FakeKeyboard>();
};

} // namespace ruvo::testing
