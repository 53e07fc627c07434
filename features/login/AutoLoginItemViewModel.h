#pragma once

// AutoLoginItemViewModel: one entry of the login screen's list of accounts the server matched to this device: the
// account's name, how long ago it was last played, its avatar, and the command that logs the device into it (after a
// confirmation when someone is logged in already, whose account it replaces). Made by the list's collection binding
// from a template, given its AutoLoginMatchedUserDto through SetData. Main thread.

#include "core/wire/DateTime.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Reflection.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <memory>
#include <string>

namespace ruvo {
struct AutoLoginMatchedUserDto;
}

namespace ruvo::ui {

class AvatarViewModelVeo;

class AutoLoginItemViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    void SetData(const engine::Value& data) override;
    void OnContentVisible() override;
    void OnContentHidden() override;

    std::string Username() const;
    std::string LastActivity() const;
    const std::shared_ptr<AutoLoginMatchedUserDto>& Data() const { return _autoLoginUserDto; }

    // The entry's command.
    void Login();
    void LoginToAutoLoginAccount(bool switchAccount);

private:
    std::shared_ptr<AutoLoginMatchedUserDto> _autoLoginUserDto;
    engine::Handle<engine::Component> _avatarViewModelVeo;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    void OnDestroy() override;
};

// "{n} minutes ago" and its kin for the time between then and now; "Just now" under a minute.
std::string LocalizedTimeSince(const DateTime& then, const DateTime& now);

} // namespace ruvo::ui
