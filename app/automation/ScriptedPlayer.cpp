#include "app/automation/ScriptedPlayer.h"

#include "core/common/LogManager.h"
#include "core/common/messages/users/DeviceUserDto.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "services/account/AuthenticationManager.h"
#include "services/account/UserService.h"
#include "services/core/OrvantaServices.h"

#include <ostream>

namespace ruvo::app {

namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("ScriptedPlayer");
}

} // namespace

void ScriptedPlayer::Configure(ScriptedPlayerOptions options, std::ostream& out)
{
    _options = std::move(options);
    _out = &out;
    Progress();
}

void ScriptedPlayer::Emit(const std::string& line)
{
    if (_out)
        *_out << line << std::endl;
    Log()->Info(line);
}

void ScriptedPlayer::Fail(const std::string& reason)
{
    if (_phase == Phase::Failed || _phase == Phase::Done)
        return;
    _phase = Phase::Failed;
    Emit("failed " + reason);
    GetWorld().GetApplication().Quit();
}

void ScriptedPlayer::Update()
{
    if (_phase == Phase::Done || _phase == Phase::Failed || !_out)
        return;
    if (std::chrono::steady_clock::now() - _lastProgress > _options.StallLimit) {
        Fail("nothing moved for " + std::to_string(_options.StallLimit.count()) + " s");
        return;
    }
    auto& users = UserService::Instance();
    switch (_phase) {
    case Phase::WaitingForServices:
        if (!OrvantaServices::IsInitialized)
            return;
        _phase = users.IsLoggedIn() ? Phase::WaitingForSession : Phase::CreatingAccount;
        Progress();
        return;
    case Phase::CreatingAccount:
        if (_requestInFlight)
            return;
        _requestInFlight = true;
        users.Create(
            [this, alive = std::weak_ptr<bool>(_alive)](const ErrorPtr& error) {
                if (alive.expired())
                    return;
                _requestInFlight = false;
                if (error) {
                    Fail("creating the account " + _options.Account + ": " + error->ToString());
                    return;
                }
                _phase = Phase::WaitingForSession;
                Progress();
            },
            _options.Account);
        return;
    case Phase::WaitingForSession: {
        auto* authentication = AuthenticationManager::Instance();
        if (!authentication || !users.IsLoggedIn() || !users.User())
            return;
        // What the login screens do once a login has finished or the player was logged in already.
        authentication->HasCompletedLogin = true;
        if (!authentication->IsReadyToPlay() || !authentication->IsSessionOpen())
            return;
        Emit("ready " + _options.Account + " " + std::to_string(users.User()->Id));
        _phase = Phase::Playing;
        Progress();
        return;
    }
    case Phase::Playing:
        return;
    case Phase::Done:
    case Phase::Failed:
        return;
    }
}

} // namespace ruvo::app
