#pragma once

// Shared support of the route catalogue tests (included by *Test.cpp only): one row per route method
// says what request it must build, and ExpectRoute checks a built request against its row.

#include "core/common/CommonServiceFactory.h"
#include "core/wire/ClientProtobufSerializer.h"
#include "core/wire/Serializers.h"
#include "services/network/NetworkRequestFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace ruvo::routetest {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct RouteRow {
    std::string Name;
    std::function<std::shared_ptr<NetworkRequest<>>()> Build;
    HttpMethod Method = HttpMethod::Get;
    std::string Route;
    NetworkRequestPriority Priority = NetworkRequestPriority::High;
    bool Obfuscated = false;
    // None: the request has no table of its own; the pairs in the order the route adds them.
    std::optional<Pairs> Query;
    // The route's own headers (the scrambled flag's header is added by the check).
    std::optional<Pairs> Headers;
    // The body's concrete type; none: no body.
    std::optional<std::type_index> Body;
    // typeid(NetworkRequest<T>) for a reply read as Response<T>, typeid(NetworkRequest<>) for none.
    std::type_index Reply = typeid(NetworkRequest<>);
};

template<class T> std::type_index ReplyOf()
{
    return typeid(NetworkRequest<T>);
}
inline std::type_index NoReply()
{
    return typeid(NetworkRequest<>);
}
template<class B> std::optional<std::type_index> BodyOf()
{
    return std::type_index(typeid(B));
}
template<class T> NetworkRequestFactory::Callback<T> NoCallback()
{
    return {};
}

// The order of the pairs where the container keeps it; sorted by name where it sorts them itself.
inline std::optional<Pairs> InContainerOrder(std::optional<Pairs> pairs)
{
    if constexpr (std::is_same_v<StringMap, std::map<std::string, std::string>>) {
        if (pairs)
            std::sort(pairs->begin(), pairs->end());
    }
    return pairs;
}

inline std::optional<Pairs> PairsOf(const std::optional<StringMap>& map)
{
    if (!map)
        return std::nullopt;
    return Pairs(map->begin(), map->end());
}

inline void ExpectRoute(const RouteRow& row)
{
    SCOPED_TRACE(row.Name);
    const auto request = row.Build();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Method, row.Method);
    EXPECT_EQ(request->MethodName, row.Route);
    EXPECT_EQ(request->Priority, row.Priority);
    EXPECT_EQ(request->Obfuscated(), row.Obfuscated);
    EXPECT_FALSE(request->DependsOnClientActions);
    EXPECT_EQ(PairsOf(request->QueryParams), InContainerOrder(row.Query));
    std::optional<Pairs> headers = row.Headers;
    if (row.Obfuscated) {
        if (!headers)
            headers.emplace();
        headers->emplace_back(NetworkRequest<>::EncryptedHeaderKey, "true");
    }
    EXPECT_EQ(PairsOf(request->Headers), InContainerOrder(headers));
    if (row.Body) {
        ASSERT_TRUE(request->Body());
        EXPECT_EQ(std::type_index(typeid(*request->Body().Object())), *row.Body);
    } else {
        EXPECT_FALSE(request->Body());
    }
    EXPECT_EQ(std::type_index(typeid(*request)), row.Reply);
}

// The body of a built request as its concrete type (null when it has another).
template<class B> const B* BodyAs(const std::shared_ptr<NetworkRequest<>>& request)
{
    return request && request->Body() ? dynamic_cast<const B*>(request->Body().Object().get()) : nullptr;
}

// Registers the wire serializer while it lives: a built request then serializes its body, and a
// refused one fails to.
struct SerializerScope {
    SerializerScope()
    {
        CommonServiceFactory::Register<ISerializer>(
            std::make_shared<ClientProtobufSerializer>(std::make_shared<Serializers>()));
    }
    ~SerializerScope() { CommonServiceFactory::Unregister<ISerializer>(); }
    SerializerScope(const SerializerScope&) = delete;
    SerializerScope& operator=(const SerializerScope&) = delete;
};

} // namespace ruvo::routetest
