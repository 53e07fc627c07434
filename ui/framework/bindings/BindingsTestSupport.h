/*
 * Gives the binding tests something to bind to and something to observe. The model exposes its
 * accessors by name through the type registry, and its commands write what they were called with
 * into a list. The bindings either pass a received value on to a component, keep it for later
 * comparison, or turn a button click into a command. RegisterBindingTestTypes has to run before a
 * binding can look up these models by name.
 */
#pragma once

// Small concrete bindings and a view model for the framework's own tests: the real text, image and tap bindings are
// built on the same bases, these only show that values and taps travel.

#include "core/wire/DateTime.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"
#include "ui/framework/bindings/CommandBinding.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/bindings/TriggerBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruvo::ui::testing {

// Only SetTitle and SetAccent announce their change; the other property setters just store the
// value, so a bound view isn't told by them. The fields are public, which lets a test prepare
// state without going through a setter, as for the badge, which has none.
class LobbyModel : public ViewModel {
public:
    std::string Title() const { return _title; }
    // Stores before raising, so a listener that reads Title() during the notification already sees
    // the new text. The parameter is moved from, which is why the field is what gets raised.
    void SetTitle(std::string title)
    {
        _title = std::move(title);
        RaisePropertyChanged("Title", _title);
    }
    engine::Color Accent() const { return _accent; }
    void SetAccent(engine::Color accent)
    {
        _accent = accent;
        RaisePropertyChanged("Accent", accent);
    }
    std::shared_ptr<uikit::Sprite> Badge() const { return _badge; }
    std::int32_t Coins() const { return _coins; }
    void SetCoins(std::int32_t coins) { _coins = coins; }
    bool Enabled() const { return _enabled; }
    void SetEnabledFlag(bool enabled) { _enabled = enabled; }
    DateTime Expiry() const { return _expiry; }
    void SetExpiry(DateTime expiry) { _expiry = expiry; }
    TimeSpan Cooldown() const { return _cooldown; }
    void SetCooldown(TimeSpan cooldown) { _cooldown = cooldown; }
    // Throws on each read, to exercise a property whose getter fails.
    std::int32_t Broken() const { throw std::runtime_error("not loaded"); }

    // Tagged accessors: one slot text per tag.
    std::string GetSlot(engine::Value tag) const { return "slot " + std::to_string(tag.Get<std::int32_t>()); }
    // Records the type name of the tag instead of its content, so a test can tell which kind of
    // tag reached the setter.
    void SetSlot(std::string value, engine::Value tag) { Written.push_back(value + "@" + tag.TypeName()); }
    // This getter yields a number while SetMismatch takes text, so the pair disagrees about the
    // type of the slot.
    std::int32_t GetMismatch(engine::Value) const { return 1; }
    void SetMismatch(std::string, engine::Value) { }

    // Logs the call first and then changes the title, so one command can show both that it arrived
    // and that its effect travels back to a bound view.
    void Confirm()
    {
        Calls.push_back("Confirm");
        SetTitle("Confirmed");
    }
    void Buy(std::int32_t amount) { Calls.push_back("Buy " + std::to_string(amount)); }
    // Accepts null and records it as "Pick none"; a given image is recorded by its name.
    void Pick(uikit::Image* image) { Calls.push_back(std::string("Pick ") + (image ? image->Name() : "none")); }
    void Say(std::string text) { Calls.push_back("Say " + text); }

    std::vector<std::string> Calls;
    std::vector<std::string> Written;
    std::string _title = "Lobby";
    engine::Color _accent {1, 1, 1, 1};
    std::shared_ptr<uikit::Sprite> _badge;
    std::int32_t _coins = 0;
    bool _enabled = true;
    DateTime _expiry {2020, 1, 1};
    TimeSpan _cooldown {0, 0, 30};
};

class NestedModel final : public LobbyModel { };
class EmptyModel final : public ViewModel { };

// Shows a text value on the Text of its object.
class TestTextBinding final : public PropertyBinding {
public:
    // Values other than text are ignored. For text the object must carry a Text component, as the
    // result of GetComponent is used unchecked.
    void ReceiveValue(const engine::Value& value) override
    {
        if (const auto* text = value.TryGet<std::string>())
            GetComponent<uikit::Text>()->SetText(*text);
    }
};

// Tints the Image of its object with a colour value, or shows a sprite value.
class TestImageBinding final : public PropertyBinding {
public:
    // The type of the value decides what changes: a colour leaves the sprite alone and a sprite
    // leaves the tint alone. Other types do nothing. An Image must be present for either.
    void ReceiveValue(const engine::Value& value) override
    {
        auto* image = GetComponent<uikit::Image>();
        if (const auto* color = value.TryGet<engine::Color>())
            image->SetColor(*color);
        else if (const auto* sprite = value.TryGet<std::shared_ptr<uikit::Sprite>>())
            image->SetSprite(*sprite);
    }
};

// Keeps every value it receives; fails on the text "fail".
class RecordingBinding final : public PropertyBinding {
public:
    std::vector<engine::Value> Received;
    // Throws before storing, so a failing value never shows up in Received. After "a", "fail", "b"
    // the list holds "a" and "b".
    void ReceiveValue(const engine::Value& value) override
    {
        if (const auto* text = value.TryGet<std::string>(); text && *text == "fail")
            throw std::runtime_error("cannot show fail");
        Received.push_back(value);
    }
};

// Invokes its command when the Button on its object is clicked.
class TestClickBinding final : public CommandBinding {
protected:
    // The base part runs first, then the listener is added. Without a Button the binding still
    // starts, it just has nothing that would invoke it.
    void Start() override
    {
        CommandBinding::Start();
        if (auto* button = GetComponent<uikit::Button>())
            button->OnClick.AddListener([this] { Invoke(); });
    }
};

class RecordingTriggerBinding final : public TriggerBinding {
public:
    std::vector<std::string> Fired;

protected:
    // Keeps the binding's own tag and drops the raised value, so the length of Fired is the number
    // of raises.
    void OnTriggerRaised(const engine::Value&) override { Fired.push_back(bindingTag); }
};

// Can be called any number of times: the registry is shared by the whole process, and types
// already known are not defined again. LobbyModel serves as the marker for all three models, so a
// new model has to be defined in this same block. Bases are defined before the types that derive
// from them.
inline void RegisterBindingTestTypes()
{
    auto& registry = engine::TypeRegistry::Shared();
    if (!registry.Find(typeid(ViewModel)))
        ViewModel::Register(registry);
    if (registry.Find(typeid(LobbyModel)))
        return;
    registry.Define<LobbyModel, ViewModel>("LobbyModel")
        .Property("Title", &LobbyModel::Title, &LobbyModel::SetTitle)
        .Property("Accent", &LobbyModel::Accent, &LobbyModel::SetAccent)
        .Property("Badge", &LobbyModel::Badge)
        .Property("Coins", &LobbyModel::Coins, &LobbyModel::SetCoins)
        .Property("Enabled", &LobbyModel::Enabled, &LobbyModel::SetEnabledFlag)
        .Property("Expiry", &LobbyModel::Expiry, &LobbyModel::SetExpiry)
        .Property("Cooldown", &LobbyModel::Cooldown, &LobbyModel::SetCooldown)
        .Property("Broken", &LobbyModel::Broken)
        .Method("GetSlot", &LobbyModel::GetSlot)
        .Method("SetSlot", &LobbyModel::SetSlot)
        .Method("GetMismatch", &LobbyModel::GetMismatch)
        .Method("SetMismatch", &LobbyModel::SetMismatch)
        .Method("Confirm", &LobbyModel::Confirm)
        .Method("Buy", &LobbyModel::Buy)
        .Method("Pick", &LobbyModel::Pick)
        .Method("Say", &LobbyModel::Say);
    registry.Define<NestedModel, LobbyModel>("NestedModel");
    registry.Define<EmptyModel, ViewModel>("EmptyModel");
}

} // namespace ruvo::ui::testing
