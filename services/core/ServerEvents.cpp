#include "services/core/ServerEvents.h"

#include "core/common/CommonServiceFactory.h"
#include "core/wire/ISerializer.h"

#include <algorithm>
#include <typeindex>
#include <unordered_set>

namespace ruvo {

namespace {

struct AllowList {
    std::unordered_set<std::type_index> RegisteredClasses;
    std::map<std::string, std::function<bool(const IServerEventsSerializer&, std::span<const std::uint8_t>)>,
        std::less<>>
        Forwarders;
};

AllowList& List()
{
    static AllowList list;
    return list;
}

} // namespace

void ServerEvents::Add(const DomainEventType& eventClass, std::string eventName, Forwarder forwarder)
{
    auto& list = List();
    if (!list.RegisteredClasses.insert(eventClass.Type).second) {
        return;
    }
    // The first class registered under a name keeps it.
    list.Forwarders.try_emplace(std::move(eventName), std::move(forwarder));
}

bool ServerEvents::IsRegistered(std::string_view eventName)
{
    return List().Forwarders.find(eventName) != List().Forwarders.end();
}

std::vector<std::string> ServerEvents::RegisteredEventNames()
{
    std::vector<std::string> names;
    for (const auto& [name, forwarder] : List().Forwarders) {
        names.push_back(name);
    }
    return names;
}

bool ServerEvents::Forward(std::string_view eventName, std::span<const std::uint8_t> payload)
{
    auto& list = List();
    auto it = list.Forwarders.find(eventName);
    if (it == list.Forwarders.end()) {
        return false;
    }
    const auto* serializer = CommonServiceFactory::GetServiceIfExists<IServerEventsSerializer>();
    if (!serializer) {
        return false;
    }
    // A copy, so that a handler that clears the list does not destroy what is running.
    auto forward = it->second;
    return forward(*serializer, payload);
}

void ServerEvents::Clear()
{
    auto& list = List();
    list.RegisteredClasses.clear();
    list.Forwarders.clear();
}

} // namespace ruvo
