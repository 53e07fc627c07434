#pragma once

// PellidorMessagingPlatform: the platform SDK layer's in-app messaging, the game's entry to it. It holds the
// messages of the last fetch (the raw fetcher the game installs hands over the server's message data, which
// ParseInAppMessages reads), picks the message of a placement and hands it on by type: a TRIGGERED message
// to the listeners of OnTriggeredNewInAppMessage (the game turns it into a popup), a SYSTEM_DIALOG message
// to the system-dialog presenter; every other type shows nothing.
//
// The pick: among the messages listing the placement, in priority order (lower first, then fetch order),
// the first that has started and not ended (the clock provider's server time) and whose frequency caps have
// room (windows on the clock provider's device time). Without a clock provider both are the world's device
// UTC clock. A message with a targeting rule is not picked: the rule language is only partly built (see
// RuleEnginePredicateParser), and a rule that cannot be evaluated is treated as not met. Impressions count
// toward the caps: TOTAL over the process's life so far, SESSION for this process, MINUTE, DAY, WEEK and
// MONTH in windows of Period units (a month is 30 days) that start at the first impression after the last
// window ended. Impressions and actions are also tracked as analytics events.
//
// The poller fetches every PollIntervalSeconds of unscaled time until StopInAppMessagePoller.
// Main thread.

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "services/messaging/InAppMessage.h"
#include "services/sdk/IAttributesProvider.h"
#include "services/sdk/IClockProvider.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ruvo {

class ISystemDialogPresenter {
public:
    virtual ~ISystemDialogPresenter() = default;
    virtual void Present(const std::string& placement, const InAppMessage& message) = 0;
};

class PellidorMessagingPlatform final : public engine::Component {
public:
    static constexpr double PollIntervalSeconds = 300.0;
    using RawFetcher = std::function<void(std::function<void(const std::string& serializedMessages)>)>;
    using RetrievedHandler = std::function<void(const std::vector<InAppMessage>& messages)>;

    // Subscribe adds a listener, Unsubscribe removes it.
    engine::CallbackList<const std::string&, const InAppMessage&> OnTriggeredNewInAppMessage;

    void TriggerInAppMessage(const std::string& placement);
    void HandleImpression(const std::string& inAppMessageId, const std::string& placement, const std::string& screenId,
        const std::string& screenName, const std::string& entityCategory);
    void HandleAction(const std::string& inAppMessageId, const std::string& placement, const std::string& screenId,
        const std::string& screenName, const std::string& buttonId, const std::string& buttonName,
        const std::string& buttonCategory, const std::string& entityCategory);
    void ChangePrefetchedMessages(std::set<std::string> prefetchedMessagesIds)
    {
        _prefetched = std::move(prefetchedMessagesIds);
    }
    void FetchInAppMessages();
    void StopInAppMessagePoller() { _polling = false; }
    // Setting replaces the earlier one.
    void OnInAppMessagesRawServerFetched(RawFetcher fetcher) { _fetcher = std::move(fetcher); }
    void OnInAppMessagesRetrieved(RetrievedHandler handler) { _retrieved = std::move(handler); }
    void SetSystemDialogPresenter(std::shared_ptr<ISystemDialogPresenter> presenter)
    {
        _systemDialogs = std::move(presenter);
    }
    // The game's clock and player attributes (held for the targeting rules); setting replaces the earlier one.
    void SetClockProvider(std::shared_ptr<IClockProvider> clock) { _clock = std::move(clock); }
    void SetAttributesProvider(std::shared_ptr<IAttributesProvider> attributes) { _attributes = std::move(attributes); }
    const std::shared_ptr<IClockProvider>& ClockProvider() const { return _clock; }
    const std::shared_ptr<IAttributesProvider>& AttributesProvider() const { return _attributes; }
    // The user-id provider: whose messages these are.
    void SetUserId(std::string userId) { _userId = std::move(userId); }

    const std::vector<InAppMessage>& Messages() const { return _messages; }
    const std::set<std::string>& PrefetchedMessageIds() const { return _prefetched; }
    const std::string& UserId() const { return _userId; }
    bool IsPolling() const { return _polling; }

protected:
    void Update() override;

private:
    InAppMessage* Pick(const std::string& placement);
    InAppMessageTime ServerNow() const;
    InAppMessageTime DeviceNow() const;
    void Receive(const std::string& serializedMessages);

    std::vector<InAppMessage> _messages;
    std::set<std::string> _prefetched;
    RawFetcher _fetcher;
    RetrievedHandler _retrieved;
    std::shared_ptr<ISystemDialogPresenter> _systemDialogs;
    std::shared_ptr<IClockProvider> _clock;
    std::shared_ptr<IAttributesProvider> _attributes;
    std::string _userId;
    bool _polling = true;
    double _untilPoll = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace ruvo
