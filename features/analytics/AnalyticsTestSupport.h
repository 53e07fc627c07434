#pragma once

// Test support of the analytics service: a world with the service on its singletons' object, and what the service sent,
// read two ways: every custom event as TrackEvent handed it on (name, marketing flag, parameters in order, as text),
// and the platform's pending events (profile properties, flow steps, payments). Values as text: 'text', 5 (int), 2.5d
// (double), true/false, null.

#include "features/analytics/VavoDidoduzoz.h"
#include "features/messaging/UserDataService.h"
#include "features/onboarding/FakeOnboardingManager.h"
#include "platform/sdk/NativePlatformSdk.h"
#include "services/account/UserService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/core/DomainEvents.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui::testing {

inline std::string Describe(const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    std::ostringstream text;
    switch (value.GetKind()) {
    case Kind::None:
        return "null";
    case Kind::Text:
        return "'" + value.Get<std::string>() + "'";
    case Kind::Bool:
        return value.Get<bool>() ? "true" : "false";
    case Kind::Int32:
        return std::to_string(value.Get<std::int32_t>());
    case Kind::Int64:
        return std::to_string(value.Get<std::int64_t>()) + "L";
    case Kind::Double:
        text << value.Get<double>() << "d";
        return text.str();
    default:
        return "?";
    }
}

inline std::string Describe(const VavoDidoduzoz::Parms& parms)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < parms.size(); i += 2)
        text += (text.empty() ? "" : ", ") + parms[i].Get<std::string>() + "=" + Describe(parms[i + 1]);
    return text;
}

// One custom event as sent: "name [marketing] key=value, ...".
struct SentEvent {
    std::string Name;
    bool Marketing = false;
    std::string Parameters;
    friend bool operator==(const SentEvent&, const SentEvent&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SentEvent& sent)
    {
        return out << sent.Name << (sent.Marketing ? " [marketing] " : " ") << sent.Parameters;
    }
};

class AnalyticsFixture : public ruvo::testing::EngineFixture {
protected:
    void SetUp() override
    {
        // Configured with a collector that never gives a device token: every event stays pending, to be read.
        analytics::AnalyticsService::ResetInstance();
        Silent->DeviceTokenToGive.clear();
        analytics::AnalyticsService::Instance().Configure("app-key", analytics::AnalyticsBuildType::Debug, Silent);
        CommonServiceFactory::Register<UserService>(Users);
        UserDataService::Instance().Clear();
        VavoDidoduzoz::IsReadyToPlay = [this] { return Ready; };
    }
    void TearDown() override
    {
        ShutDown();
        VavoDidoduzoz::IsReadyToPlay = nullptr;
        CommonServiceFactory::Unregister<IOnboardingManager>();
        CommonServiceFactory::Unregister<UserService>();
        UserDataService::Instance().Clear();
        analytics::AnalyticsService::ResetInstance();
        DomainEvents::ShutDown();
    }

    // The service on the singletons' object, its Start routine run; ready also lets it reach its last stage.
    VavoDidoduzoz& StartService(bool ready)
    {
        Ready = ready;
        Service = &World().CreateGameObject("Singletons").AddComponent<VavoDidoduzoz>();
        Service->Tracked.Subscribe([this](const std::string& name, bool marketing, const VavoDidoduzoz::Parms& parms) {
            Sent.push_back({name, marketing, Describe(parms)});
        });
        StepFrames(2);
        return *Service;
    }
    void CompleteCoreLoop()
    {
        Onboarding->Core = CoreLoopOnboardingStep::OnboardingCompleted;
        CommonServiceFactory::Register<IOnboardingManager>(Onboarding);
    }
    // What the service sent since the last call.
    std::vector<SentEvent> TakeSent() { return std::exchange(Sent, {}); }
    // The platform's pending events of that name (profile properties by their own name), their parameters as text.
    std::vector<std::string> Platform(const std::string& name) const
    {
        std::vector<std::string> found;
        for (const auto& event : analytics::AnalyticsService::Instance().PendingEvents()) {
            if (event.Name != name)
                continue;
            std::string text;
            for (const auto& [key, value] : *event.Parameters)
                text += (text.empty() ? "" : ", ") + key + "=" + Describe(value);
            found.push_back(text);
        }
        return found;
    }

    bool Ready = false;
    VavoDidoduzoz* Service = nullptr;
    std::vector<SentEvent> Sent;
    std::shared_ptr<sdk::HeadlessAnalyticsCollector> Collector = std::make_shared<sdk::HeadlessAnalyticsCollector>();
    // The collector of every test until one configures Collector.
    std::shared_ptr<sdk::HeadlessAnalyticsCollector> Silent = std::make_shared<sdk::HeadlessAnalyticsCollector>();
    std::shared_ptr<UserService> Users = std::make_shared<UserService>();
    std::shared_ptr<FakeOnboardingManager> Onboarding = std::make_shared<FakeOnboardingManager>();
    ruvo::testing::CapturedLog Logs;
};

} // namespace ruvo::ui::testing
