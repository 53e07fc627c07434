/*
 * Keeps the end time of each friend's gift cooldown and queues the requests that load cooldowns or
 * send gifts. Construction starts a routine that waits for a login before asking for the
 * cooldowns. Its reply and the reply to a sent gift both end in HandleCooldownsResponse, which
 * writes the shared State. The cooldown queries read that State against Now(), so until a reply
 * brings entries they treat every friend as free.
 */
#include "services/gifting/GiftingService.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/DateTimeExtensions.h"
#include "core/common/LogManager.h"
#include "core/social/FacebookGifting.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/World.h"
#include "services/account/UserService.h"
#include "services/core/ComponentExtensions.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkService.h"

#include <chrono>
#include <stdexcept>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("GiftingService");
}

std::string Describe(const ErrorPtr& error)
{
    // An error without a message leaves just the code and a space, such as "500 ". The pointer is
    // dereferenced unchecked, so callers test the error first.
    return std::to_string(error->ErrorCode) + " " + error->Message.value_or("");
}

} // namespace

GiftingService::GiftingService(engine::Handle<engine::Component> routineRunner)
    : _routineRunner(std::move(routineRunner))
{
    RefreshCooldowns();
}

void GiftingService::RefreshCooldowns()
{
    // The state is a parameter and not a capture: parameters are copied into the coroutine frame,
    // while captures would die with this lambda when RefreshCooldowns returns and the routine is
    // still waiting.
    auto routine = [](std::shared_ptr<State> state) -> engine::Routine {
        // The user service is looked up anew at each check, so it may be registered after the
        // routine has started.
        co_await engine::WaitUntil([] {
            const auto* users = CommonServiceFactory::GetServiceIfExists<UserService>();
            return users && users->IsLoggedIn();
        });
        NetworkService::QueueNetworkRequest(
            CommonServiceFactory::GetService<NetworkRequestFactory>().GetFacebookGiftingCooldowns(
                [state](const Response<FacebookGiftingCooldownResponse>& response) {
                    HandleCooldownsResponse(*state, response);
                }));
    };
    ComponentExtensions::StartOrRunCoroutine(_routineRunner, routine(_state));
}

DateTime GiftingService::Now() const
{
    const auto* runner = _routineRunner.Get();
    if (!runner)
        return DateTimeExtensions::UtcNow();
    const auto sinceEpoch = runner->GetWorld().GetTime().Clock().UtcNow().time_since_epoch();
    // DateTime counts ticks of 100 ns, so one second after the Unix epoch is 10,000,000 ticks on
    // top of UnixEpochTicks.
    const auto ticks
        = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

bool GiftingService::IsFriendOnCooldown(const std::string& friendFacebookId) const
{
    const auto found = _state->FriendsOnCooldown.find(friendFacebookId);
    return found != _state->FriendsOnCooldown.end() && found->second > Now();
}

DateTime GiftingService::GetWhenCanSendGiftToFriend(const std::string& friendFacebookId) const
{
    const auto found = _state->FriendsOnCooldown.find(friendFacebookId);
    // Entries are not removed when they run out, so the returned time can lie before now.
    return found != _state->FriendsOnCooldown.end() ? found->second : Now();
}

void GiftingService::SendGiftToFriend(const std::string& giftConfigId, const std::string& friendFacebookId)
{
    if (IsFriendOnCooldown(friendFacebookId))
        return;
    SendGiftsToFriends(std::vector<std::string> {giftConfigId}, std::vector<std::string> {friendFacebookId});
}

void GiftingService::SendGiftsToFriends(const std::optional<std::vector<std::string>>& giftConfigIds,
    const std::optional<std::vector<std::string>>& friendFacebookIds)
{
    // The order of the checks matters: both lists must be present before their sizes are read, and
    // all checks come before the request is built, so a refused call queues nothing.
    if (!giftConfigIds)
        throw std::invalid_argument("Value cannot be null. (Parameter 'giftConfigIds')");
    if (!friendFacebookIds)
        throw std::invalid_argument("Value cannot be null. (Parameter 'friendFacebookIds')");
    if (giftConfigIds->empty())
        throw std::invalid_argument("giftConfigIds can't be empty");
    if (friendFacebookIds->empty())
        throw std::invalid_argument("friendFacebookIds can't be empty");
    if (giftConfigIds->size() != friendFacebookIds->size())
        throw std::invalid_argument("giftConfigIds must be the same length as friendFacebookIds");

    auto request = std::make_shared<FacebookGiftingSendRequest>();
    request->FriendsAndGifts.emplace();
    for (std::size_t i = 0; i < giftConfigIds->size(); ++i)
        (*request->FriendsAndGifts)[(*friendFacebookIds)[i]] = (*giftConfigIds)[i];
    NetworkService::QueueNetworkRequest(CommonServiceFactory::GetService<NetworkRequestFactory>().SendFacebookGift(
        std::move(request), [state = _state](const Response<FacebookGiftingCooldownResponse>& response) {
            HandleCooldownsResponse(*state, response);
        }));
}

void GiftingService::HandleCooldownsResponse(State& state, const Response<FacebookGiftingCooldownResponse>& response)
{
    // A reply with data but no cooldown map matches none of the branches and leaves the old map as
    // it is, without a warning.
    if (response.Error)
        Log()->Warn("Error response while getting gifting cooldowns: " + Describe(response.Error));
    else if (!response.Data)
        Log()->Warn("Got null response for gifting cooldowns");
    else if (response.Data->FriendsOnCooldown)
        state.FriendsOnCooldown = *response.Data->FriendsOnCooldown;
    // Set on every path, errors included: the flag means that a reply has arrived, not that the
    // map came from the server.
    state.Loaded = true;
}

} // namespace ruvo
