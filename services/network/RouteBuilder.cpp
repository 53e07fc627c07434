#include "services/network/RouteBuilder.h"

#include "core/common/StringFormat.h"

#include "platform/net/UriEscape.h"
#include "services/network/NetworkService.h"
#include "services/network/NetworkingRoutes.h"

#include <cstdio>
#include <stdexcept>

namespace ruvo {

namespace {

bool HasControlCharacter(std::string_view text)
{
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F)
            return true;
    }
    return false;
}

// A request that was refused while it was built: it fails where a body that cannot be written fails,
// before anything is sent, so its caller hears of it through the callback like of any failure.
class RefusedNetworkRequest final : public NetworkRequest<> {
public:
    RefusedNetworkRequest(std::string route, CompletionCallback callback, HttpMethod method,
        NetworkRequestPriority priority, std::string reason)
        : NetworkRequest<>(std::move(route), std::move(callback), method, nullptr, priority)
        , _reason(std::move(reason))
    { }

    wire::WireStatus SerializeRequest() override
    {
        return wire::WireError {wire::WireErrorKind::NullReference, "the request was refused: it " + _reason};
    }

private:
    std::string _reason;
};

} // namespace

std::string RouteText(const DateTime& time)
{
    return FormatDateTime(time, "MM/dd/yyyy HH:mm:ss");
}

RouteBuilder::RouteBuilder(HttpMethod method, std::string routeTemplate)
    : _method(method)
    , _template(std::move(routeTemplate))
{ }

RouteBuilder RouteBuilder::FromTable(HttpMethod method, std::string_view routeName)
{
    const auto& installed = NetworkService::Routes();
    const NetworkingRoutes& routes = installed ? *installed : *NetworkingRoutes::DefaultRoutes();
    try {
        return RouteBuilder(method, routes[routeName]);
    } catch (const std::out_of_range&) {
        RouteBuilder refused(method, std::string(routeName));
        refused.Refuse("names a route that the route table does not hold");
        return refused;
    }
}

RouteBuilder& RouteBuilder::Place(std::string value, bool escaped)
{
    const std::string placeholder = "{" + std::to_string(_arguments.size()) + "}";
    if (value.empty())
        Refuse("has an empty value for " + placeholder);
    else if (HasControlCharacter(value))
        Refuse("has a control character in the value for " + placeholder);
    _arguments.push_back(escaped ? net::EscapeDataString(value) : std::move(value));
    return *this;
}

std::optional<std::string> RouteBuilder::Route() const
{
    if (_refusal)
        return std::nullopt;
    std::string route;
    route.reserve(_template.size() + 16);
    std::size_t at = 0;
    while (at < _template.size()) {
        const std::size_t open = _template.find('{', at);
        if (open == std::string::npos) {
            route.append(_template, at, std::string::npos);
            break;
        }
        route.append(_template, at, open - at);
        std::size_t close = open + 1;
        std::size_t index = 0;
        while (close < _template.size() && _template[close] >= '0' && _template[close] <= '9') {
            index = index * 10 + static_cast<std::size_t>(_template[close] - '0');
            ++close;
        }
        if (close == open + 1 || close >= _template.size() || _template[close] != '}') {
            // Not a numbered placeholder ("{id}"): kept as it stands.
            route += '{';
            at = open + 1;
            continue;
        }
        if (index >= _arguments.size())
            return std::nullopt;
        route += _arguments[index];
        at = close + 1;
    }
    return route;
}

RouteBuilder::Request RouteBuilder::Untyped(NetworkRequest<>::CompletionCallback callback)
{
    auto route = Route();
    if (!route)
        return MakeRefused(std::move(callback));
    return NetworkRequestFactory::CreateNetworkRequest(std::move(*route), _method, std::move(_body),
        std::move(callback), _priority, std::move(_headers), std::move(_query), _obfuscated, false);
}

RouteBuilder::Request RouteBuilder::MakeRefused(NetworkRequest<>::CompletionCallback callback)
{
    std::string reason = _refusal.value_or("needs a value for every placeholder of its route");
    return std::make_shared<RefusedNetworkRequest>(
        _template, std::move(callback), _method, _priority, std::move(reason));
}

} // namespace ruvo
