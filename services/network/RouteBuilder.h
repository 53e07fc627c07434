#pragma once

// RouteBuilder: the one way a route method of a request factory turns its arguments into a ready
// NetworkRequest. A route method names the verb and the route text, fills the route's placeholders,
// adds its query parameters, headers and body, and ends with Typed<T> (a reply read as Response<T>)
// or Untyped (a plain Response); the result goes through NetworkRequestFactory::CreateNetworkRequest.
//
//   return RouteBuilder(HttpMethod::Delete, "games/{0}").Arg(gameId).Untyped(std::move(callback));
//
// Text of values (RouteText): integers in plain decimal digits, flags "True" / "False", enumerations
// by their member's name (a number without a name in decimal), GUIDs in their 36-character
// lower-case form, date-times as "MM/dd/yyyy HH:mm:ss", texts unchanged.
//
// Placeholders "{0}", "{1}" ... are filled in argument order, with the value's text unchanged (Arg)
// or percent-encoded as URI data (EscapedArg). The route as a whole is escaped as a path when the
// URL is built (RequestPreparation), so "?", "#" and blanks in an unescaped value can never end the
// path early. A value that holds a control character, or that is empty where the route needs a
// segment, is refused: so is a missing argument that the route cannot do without (Refuse, Require).
// A refused request is still returned and may be queued like any other; it never goes out, and its
// callback receives a failure that names the route and the reason.
//
// Query parameters keep the order in which the route adds them (as far as StringMap keeps order);
// a parameter whose value is absent is still added, with an empty value.
//
// Plain value object; any thread (route methods run on the main thread).

#include "core/common/messages/HttpMethod.h"
#include "core/wire/DateTime.h"
#include "core/wire/Guid.h"
#include "core/wire/WireEnum.h"
#include "services/network/NetworkRequestFactory.h"
#include "services/network/NetworkingRoutes.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ruvo {

// ---- value text

inline std::string RouteText(std::string_view text)
{
    return std::string(text);
}
inline std::string RouteText(const std::string& text)
{
    return text;
}
inline std::string RouteText(const char* text)
{
    return text ? std::string(text) : std::string();
}
inline std::string RouteText(bool flag)
{
    return flag ? "True" : "False";
}
inline std::string RouteText(const Guid& guid)
{
    return guid.ToString();
}
// Month, day, year and 24-hour time: "MM/dd/yyyy HH:mm:ss", no time zone.
std::string RouteText(const DateTime& time);
template<class N>
requires(std::integral<N> && !std::same_as<N, bool> && !std::same_as<N, char>) std::string RouteText(N number)
{
    return std::to_string(number);
}
template<wire::WireEnumeration E> std::string RouteText(E value)
{
    return wire::EnumToString(value);
}

template<class T>
concept RouteValue = requires(const T& value)
{
    {
        RouteText(value)
        } -> std::same_as<std::string>;
};

// ---- the builder

class RouteBuilder {
public:
    using Request = std::shared_ptr<NetworkRequest<>>;

    // A route used as it stands (placeholders still to fill).
    RouteBuilder(HttpMethod method, std::string routeTemplate);
    // A route of the services library's route table (NetworkService::Routes, else the default table):
    // the name is looked up and the route it maps to is used. A name the table does not hold refuses.
    static RouteBuilder FromTable(HttpMethod method, std::string_view routeName);

    // Fills the next placeholder with the value's text, unchanged.
    template<RouteValue V> RouteBuilder& Arg(const V& value) { return Place(RouteText(value), false); }
    // A missing value is refused: the route cannot do without its segment.
    template<RouteValue V> RouteBuilder& Arg(const std::optional<V>& value)
    {
        if (!value)
            return Refuse("needs a value for placeholder {" + std::to_string(_arguments.size()) + "}");
        return Arg(*value);
    }
    // Fills the next placeholder with the value percent-encoded as URI data.
    RouteBuilder& EscapedArg(std::string_view value) { return Place(std::string(value), true); }

    RouteBuilder& Priority(NetworkRequestPriority priority)
    {
        _priority = priority;
        return *this;
    }
    // Scrambles the body and the reply (the request adds its header).
    RouteBuilder& Obfuscated(bool obfuscated = true)
    {
        _obfuscated = obfuscated;
        return *this;
    }

    // Adds a query parameter (replacing one of the same name); an absent value is sent empty.
    template<RouteValue V> RouteBuilder& Query(const std::string& name, const V& value)
    {
        Parameters()[name] = RouteText(value);
        return *this;
    }
    template<RouteValue V> RouteBuilder& Query(const std::string& name, const std::optional<V>& value)
    {
        Parameters()[name] = value ? RouteText(*value) : std::string();
        return *this;
    }
    // Adds the parameter only when a value is given.
    template<RouteValue V> RouteBuilder& QueryIfGiven(const std::string& name, const std::optional<V>& value)
    {
        if (value)
            Parameters()[name] = RouteText(*value);
        return *this;
    }
    // Sends an empty parameter table of the route's own (the default parameters still travel).
    RouteBuilder& EmptyQuery()
    {
        (void)Parameters();
        return *this;
    }
    // Uses a table made elsewhere, as it is; none sends no table.
    RouteBuilder& QueryTable(std::optional<StringMap> table)
    {
        _query = std::move(table);
        return *this;
    }

    template<RouteValue V> RouteBuilder& Header(const std::string& name, const V& value)
    {
        if (!_headers)
            _headers.emplace();
        (*_headers)[name] = RouteText(value);
        return *this;
    }

    RouteBuilder& Body(RequestBody body)
    {
        _body = std::move(body);
        return *this;
    }

    // Marks the request refused; the first reason given is the one reported.
    RouteBuilder& Refuse(std::string reason)
    {
        if (!_refusal)
            _refusal = std::move(reason);
        return *this;
    }
    // Refuses when `present` is false, naming what is missing.
    RouteBuilder& Require(bool present, std::string_view what)
    {
        return present ? *this : Refuse("needs " + std::string(what));
    }

    template<class T> Request Typed(std::function<void(const Response<T>&)> callback)
    {
        auto route = Route();
        if (!route)
            return MakeRefused(NetworkRequestFactory::TypedCompletion<T>(std::move(callback)));
        return NetworkRequestFactory::CreateNetworkRequest<T>(std::move(*route), _method, std::move(_body),
            std::move(callback), _priority, std::move(_headers), std::move(_query), _obfuscated, false);
    }
    Request Untyped(NetworkRequest<>::CompletionCallback callback);

    // The route with its placeholders filled; none when the request is refused.
    std::optional<std::string> Route() const;
    const std::optional<std::string>& Refusal() const { return _refusal; }

private:
    RouteBuilder& Place(std::string value, bool escaped);
    StringMap& Parameters()
    {
        if (!_query)
            _query.emplace();
        return *_query;
    }
    Request MakeRefused(NetworkRequest<>::CompletionCallback callback);

    HttpMethod _method;
    std::string _template;
    std::vector<std::string> _arguments;
    NetworkRequestPriority _priority = NetworkRequestPriority::High;
    bool _obfuscated = false;
    std::optional<StringMap> _query;
    std::optional<StringMap> _headers;
    RequestBody _body;
    std::optional<std::string> _refusal;
};

// ---- route templates of NetworkRequestFactory (defined here, where the builder is complete)

template<class T>
NetworkRequestFactory::RouteRequest NetworkRequestFactory::CommodityManifest(
    std::optional<std::string> version, Callback<CommodityManifestResponse<T>> callBack, Priority priority) const
{
    return RouteBuilder::FromTable(HttpMethod::Get, NetworkingRoutes::CommodityManifest)
        .Priority(priority)
        .Query("version", version)
        .template Typed<CommodityManifestResponse<T>>(std::move(callBack));
}

} // namespace ruvo
