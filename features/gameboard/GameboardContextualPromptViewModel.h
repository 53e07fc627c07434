#pragma once

// The contextual prompt: a small modal dialog on the gameboard that explains something at the moment it matters (the
// free bonus roll, a five-of-a-kind placed in the wrong cell, score tips turned off, a rewarded restart of a turn).
// The gameplay popups hand it the dialog through SetData (a boxed shared DialogDto); the player may open its help text
// and tick its never-show-again box. Dismissing it (button or back key) records the prompt as seen: a prompt without
// the box stores its preference at once, one with the box only once the box is ticked. Main thread.

#include "services/core/IDomainEventHandler.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/popups/PopupPayloads.h"

#include <memory>
#include <string>

namespace ruvo::ui {

struct HardwareBackEvent;

enum class ContextualPromptType : int { Default = 0, BonusRoll = 1, ScoreTips = 2, MisplacedQuintara = 3 };

class GameboardContextualPromptViewModel final : public ViewModel {
public:
    static constexpr const char* BonusRollStorefront = "BonusRollStore";

    static void Register(engine::TypeRegistry& registry);
    ~GameboardContextualPromptViewModel() override { Unregister(); }

    void SetData(const engine::Value& data) override;
    void Init(const std::shared_ptr<DialogDto>& dialog);

    const std::string& Title() const { return _title; }
    const std::string& Message() const { return _message; }
    const std::string& ActionLabel() const { return _actionLabel; }
    const SpritePtr& Image() const { return _image; }
    bool ShowImage() const { return _showImage; }
    const SpritePtr& Icon() const { return _icon; }
    bool ShowIcon() const { return _showIcon; }
    const std::string& PlayerPref() const { return _playerPref; }
    bool ShowPlayerPref() const { return _showPlayerPref; }
    const std::string& Help() const { return _help; }
    bool ShowHelp() const { return _showHelp; }
    bool ShouldShowHelp() const { return _shouldShowHelp; }
    bool NeverShowAgain() const { return _neverShowAgain; }
    bool ButtonRouteToStore() const { return _buttonRouteToStore; }

    void SetTitle(std::string value);
    void SetMessage(std::string value);
    void SetActionLabel(std::string value);
    void SetImage(SpritePtr image);
    void SetIcon(SpritePtr icon);
    void SetPlayerPref(std::string value);
    void SetShowPlayerPref(bool value);
    void SetShowHelp(bool value);
    void SetShouldShowHelp(bool value);
    void SetNeverShowAgain(bool value);

    void ToggleEnableHelp() { SetShowHelp(!_showHelp); }
    void ToggleShouldNotShowAgain() { SetNeverShowAgain(!_neverShowAgain); }
    void OnClose();
    void Dismiss();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetFlag(bool& field, bool value, const char* name);
    void Unregister();

    std::string _title;
    std::string _message;
    std::string _actionLabel;
    std::string _help;
    std::string _playerPref;
    SpritePtr _image;
    SpritePtr _icon;
    bool _showImage = false;
    bool _showIcon = false;
    bool _showPlayerPref = false;
    bool _showHelp = false;
    bool _shouldShowHelp = false;
    bool _buttonRouteToStore = false;
    bool _neverShowAgain = false;
    std::shared_ptr<GenericHandler<HardwareBackEvent>> _back;
};

} // namespace ruvo::ui
