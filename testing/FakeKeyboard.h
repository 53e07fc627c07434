#pragma once

#include "platform/ui/InputField.h"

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
    int OpenCount = 0;

private:
    std::string _text;
    bool _multiLine = false;
    bool _open = false;
    Status _status = Status::Visible;
};

} // namespace ruvo::testing
