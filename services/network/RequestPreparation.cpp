#include "services/network/RequestPreparation.h"

#include "core/common/DeploymentSettings.h"
#include "core/common/LogManager.h"
#include "core/common/RequestSigningUtility.h"
#include "core/wire/Guid.h"
#include "core/wire/WireEnum.h"
#include "platform/net/UriEscape.h"
#include "services/network/DeviceInfo.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace ruvo {

namespace {

std::atomic<std::shared_ptr<const std::string>>& QuerySlot()
{
    static std::atomic<std::shared_ptr<const std::string>> slot;
    return slot;
}

std::atomic<std::shared_ptr<const StringMap>>& HeadersSlot()
{
    static std::atomic<std::shared_ptr<const StringMap>> slot;
    return slot;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A header set in which a later value of a name replaces the earlier one where it stands. Names are
// compared without regard to case, as HTTP does, so that no name is ever sent twice.
void SetHeader(net::HttpHeaderList& headers, std::string_view name, std::string value)
{
    for (auto& [key, current] : headers) {
        if (EqualsIgnoreCase(key, name)) {
            current = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::string(name), std::move(value));
}

bool IsObfuscated(const NetworkRequest<>& request)
{
    if (!request.Headers)
        return false;
    auto found = request.Headers->find(std::string(RequestPreparation::EncryptedHeaderKey));
    return found != request.Headers->end() && EqualsIgnoreCase(found->second, "true");
}

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("NetworkService");
}

} // namespace

std::shared_ptr<const std::string> RequestPreparation::DefaultQueryString()
{
    return QuerySlot().load();
}

void RequestPreparation::SetDefaultQueryString(std::string queryString)
{
    QuerySlot().store(std::make_shared<const std::string>(std::move(queryString)));
}

void RequestPreparation::UpdateDefaultQueryString()
{
    if (auto device = DeviceInfo::Instance())
        SetDefaultQueryString(device->ToQueryString());
}

std::shared_ptr<const StringMap> RequestPreparation::DefaultHeaders()
{
    return HeadersSlot().load();
}

void RequestPreparation::BuildDefaultQueryParameters(const DeviceUserDto* user)
{
    // Complete before it is published: the worker sees the old map or this one.
    auto headers = std::make_shared<StringMap>();
    if (user && user->SecretKey && !user->SecretKey->empty())
        (*headers)[std::string(SessionTokenHeaderKey)] = *user->SecretKey;
    HeadersSlot().store(std::move(headers));
}

std::optional<std::string> RequestPreparation::SessionTokenHeader()
{
    auto headers = DefaultHeaders();
    if (!headers)
        return std::nullopt;
    auto found = headers->find(std::string(SessionTokenHeaderKey));
    if (found == headers->end())
        return std::nullopt;
    return found->second;
}

void RequestPreparation::RestoreInitialState()
{
    QuerySlot().store(nullptr);
    HeadersSlot().store(nullptr);
}

std::string RequestPreparation::GetQueryString(const NetworkRequest<>& request)
{
    auto defaults = DefaultQueryString();
    return GetQueryString(
        request, defaults ? std::string_view(*defaults) : std::string_view(), Guid::NewGuid().ToString());
}

std::string RequestPreparation::GetQueryString(
    const NetworkRequest<>& request, std::string_view defaultQueryString, std::string_view nonce)
{
    std::string text = std::string(defaultQueryString) + "&c_nonce=" + std::string(nonce);
    if (!request.QueryParams)
        return text;

    StringMap remaining = *request.QueryParams;
    for (const auto& [name, value] : *request.QueryParams) {
        if (!name.starts_with("c_"))
            continue;
        // The occurrence must be a whole parameter ("&c_store=" or the first one) with a value.
        const std::string key = name + "=";
        std::size_t at = 0;
        std::optional<std::size_t> match;
        while ((at = text.find(key, at)) != std::string::npos) {
            const bool wholeName = at == 0 || text[at - 1] == '&';
            const std::size_t valueAt = at + key.size();
            if (wholeName && valueAt < text.size() && text[valueAt] != '&') {
                match = valueAt;
                break;
            }
            at = valueAt;
        }
        if (!match)
            continue;
        const std::size_t end = std::min(text.find('&', *match), text.size());
        text.replace(*match, end - *match, net::EscapeDataString(value));
        remaining.erase(name);
    }

    // The separator goes on even when nothing remains: the server has always seen it so.
    text += '&';
    bool first = true;
    for (const auto& [name, value] : remaining) {
        if (!first)
            text += '&';
        first = false;
        text += net::EscapeDataString(name) + "=" + net::EscapeDataString(value);
    }
    return text;
}

std::string RequestPreparation::GenerateSignatureHeader(const NetworkRequest<>& request, std::string_view queryString,
    std::span<const std::uint8_t> body, std::int32_t length)
{
    return GenerateSignatureHeader(request, queryString, body, length,
        SessionTokenHeader().value_or(RequestSigningUtility::GetDefaultSessionToken()));
}

std::string RequestPreparation::GenerateSignatureHeader(const NetworkRequest<>& request, std::string_view queryString,
    std::span<const std::uint8_t> body, std::int32_t length, std::string_view sessionToken)
{
    const bool obfuscated = IsObfuscated(request);
    const std::int32_t bodyLength = std::clamp<std::int32_t>(length, 0, static_cast<std::int32_t>(body.size()));
    const std::string message = RequestSigningUtility::BuildMessageString(
        Upper(wire::EnumToString(request.Method)), request.MethodName, queryString, obfuscated, body, 0, bodyLength);
    return RequestSigningUtility::ComputeSignature(
        RequestSigningUtility::DeriveSigningKey(std::string(sessionToken)), message);
}

std::string RequestPreparation::ByteArrayToString(std::span<const std::uint8_t> bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

std::optional<RequestPreparation::PreparedRequest> RequestPreparation::Prepare(
    const NetworkRequest<>& request, const Context& context)
{
    PreparedRequest prepared;
    prepared.QueryString = GetQueryString(request);
    prepared.UrlString = context.BaseUrl + "/" + net::EscapeRoutePath(request.MethodName) + "?" + prepared.QueryString;

    auto& headers = prepared.Headers;
    SetHeader(headers, "Accept", context.MimeType);
    SetHeader(headers, "Content-Type", context.MimeType);
    if (auto defaults = DefaultHeaders())
        for (const auto& [name, value] : *defaults)
            SetHeader(headers, name, value);
    if (request.Headers)
        for (const auto& [name, value] : *request.Headers)
            SetHeader(headers, name, value);
    if (context.TemporaryGuestClientId) {
        // The id is a credential of the guest: the line says that it is used, not what it is.
        Log()->Trace("Requesting with temporary guest client id of " + std::string(MaskedValue));
        SetHeader(headers, ClientIdHeaderKey, *context.TemporaryGuestClientId);
    }
    const std::span<const std::uint8_t> body
        = request.Content ? std::span<const std::uint8_t>(*request.Content) : std::span<const std::uint8_t>();
    try {
        SetHeader(headers, SignatureHeaderKey,
            GenerateSignatureHeader(request, prepared.QueryString, body, static_cast<std::int32_t>(body.size())));
    } catch (const MissingDeploymentSetting& missing) {
        // The message names the missing setting, never a value.
        Log()->Error("Cannot sign the request to " + request.RouteForLog() + ": " + missing.what());
        return std::nullopt;
    }

    // The logger's own filter decides too, so that no text is built for a logger that drops it.
    if (LogManager::Instance().GetLogLevel() <= LogLevel::Debug) {
        if (auto log = Log(); log->IsEnabled(LogLevel::Debug)) {
            PreparedRequest shown = prepared;
            shown.UrlString = UrlForLog(request, prepared.UrlString);
            log->Debug(DescribeForLog(request.Method, shown, body.size()));
        }
    }
    return prepared;
}

bool RequestPreparation::IsSecretHeader(std::string_view name)
{
    return EqualsIgnoreCase(name, SessionTokenHeaderKey) || EqualsIgnoreCase(name, ClientIdHeaderKey)
        || EqualsIgnoreCase(name, SignatureHeaderKey);
}

std::string RequestPreparation::UrlForLog(const NetworkRequest<>& request, std::string_view url)
{
    if (!request.LoggedRoute)
        return UrlForLog(url);
    std::string text(url);
    const std::string route = net::EscapeRoutePath(request.MethodName);
    const auto at = text.find(route);
    if (at == std::string::npos)
        return *request.LoggedRoute;
    text.replace(at, route.size(), net::EscapeRoutePath(*request.LoggedRoute));
    return UrlForLog(text);
}

std::string RequestPreparation::UrlForLog(std::string_view url)
{
    const auto query = url.find('?');
    if (query == std::string_view::npos)
        return std::string(url);
    std::string text(url.substr(0, query + 1));
    std::string_view rest = url.substr(query + 1);
    while (true) {
        const auto end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        const auto equals = pair.find('=');
        std::string name(pair.substr(0, equals));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (equals != std::string_view::npos && name.find("token") != std::string::npos) {
            text += pair.substr(0, equals + 1);
            text += MaskedValue;
        } else {
            text += pair;
        }
        if (end == std::string_view::npos)
            break;
        text += '&';
        rest = rest.substr(end + 1);
    }
    return text;
}

std::string RequestPreparation::DescribeForLog(
    HttpMethod method, const PreparedRequest& prepared, std::size_t bodyLength)
{
    std::string text = "Sending Request " + wire::EnumToString(method) + " " + UrlForLog(prepared.UrlString)
        + "\nsize:" + std::to_string(bodyLength) + "\nheaders";
    bool first = true;
    for (const auto& [name, value] : prepared.Headers) {
        if (!first)
            text += '\n';
        first = false;
        text += name + ":" + (IsSecretHeader(name) ? std::string(MaskedValue) : value);
    }
    return text;
}

} // namespace ruvo
