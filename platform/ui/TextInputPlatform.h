#pragma once

// What a text field needs of the device besides key events: the on-screen keyboard (when the device has one), the
// system copy buffer, the input method's composition (the text being composed before it is committed) and the part
// of the screen the on-screen keyboard leaves visible. Each is an interface in the service locator; the host
// registers the implementations of its device at start-up, and the headless ones below are those of a machine
// without an on-screen keyboard or an input method. Main thread.

#include "platform/ui/Geometry.h"
#include "platform/ui/InputField.h"

#include <memory>
#include <optional>
#include <string>

namespace ruvo::uikit {

class ITouchScreenKeyboardDevice {
public:
    virtual ~ITouchScreenKeyboardDevice() = default;
    // Whether the device has an on-screen keyboard (a field edits in place, from key events, when it has none).
    virtual bool IsSupported() const = 0;
    // Whether touch input exists (the keyboard's hide-input option is set only then).
    virtual bool IsTouchSupported() const = 0;
    // Opens the keyboard; null when none can be opened.
    virtual std::shared_ptr<ITouchScreenKeyboard> Open(
        const std::string& text, const TouchScreenKeyboardOptions& options)
        = 0;
};

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class IInputComposition {
public:
    enum class Mode { Auto, On, Off };
    virtual ~IInputComposition() = default;
    virtual void SetMode(Mode mode) = 0;
    virtual Mode GetMode() const = 0;
    // The text being composed (empty when nothing is pending).
    virtual std::string CompositionString() const = 0;
    // Where the input method shows its candidates, in screen pixels.
    virtual void SetCursorPosition(Vector2 position) = 0;
};

class IKeyboardVisibleFrame {
public:
    virtual ~IKeyboardVisibleFrame() = default;
    // The height in pixels of the application's visible frame (what the on-screen keyboard and the system bars do
    // not cover); none when it cannot be measured.
    virtual std::optional<float> VisibleFrameHeight() const = 0;
};

// No on-screen keyboard: fields take key events.
class HeadlessTouchScreenKeyboardDevice final : public ITouchScreenKeyboardDevice {
public:
    bool IsSupported() const override { return false; }
    bool IsTouchSupported() const override { return false; }
    std::shared_ptr<ITouchScreenKeyboard> Open(const std::string&, const TouchScreenKeyboardOptions&) override
    {
        return nullptr;
    }
};

// A copy buffer of the process.
class HeadlessClipboard final : public IClipboard {
public:
    std::string GetText() const override { return _text; }
    void SetText(const std::string& text) override { _text = text; }

private:
    std::string _text;
};

// No input method: nothing is ever composed.
class HeadlessInputComposition final : public IInputComposition {
public:
    void SetMode(Mode mode) override { _mode = mode; }
    Mode GetMode() const override { return _mode; }
    std::string CompositionString() const override { return {}; }
    void SetCursorPosition(Vector2 position) override { CursorPosition = position; }
    Vector2 CursorPosition {0, 0};

private:
    Mode _mode = Mode::Auto;
};

// No on-screen keyboard covers anything, and there is nothing to measure.
class HeadlessKeyboardVisibleFrame final : public IKeyboardVisibleFrame {
public:
    std::optional<float> VisibleFrameHeight() const override { return std::nullopt; }
};

} // namespace ruvo::uikit
