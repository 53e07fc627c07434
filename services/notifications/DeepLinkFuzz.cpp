// Feeds arbitrary link texts to the URI parser, both query readers and the link handlers' own tests (the
// start context, spend links, the web-host allow-list, the feature paths, the account-recovery link).
// Whatever a link holds, reading it never throws, answers the same twice, and a parsed link's host is
// one that a browser would go to: lower case, without a user part, a path or a backslash.
#include "services/account/AuthenticationSwapper.h"
#include "services/core/UriExtensions.h"
#include "services/notifications/DeepLinkEvents.h"
#include "services/notifications/DeepLinkManager.h"
#include "services/notifications/DeeplinkUrlConstants.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace ruvo;
namespace Urls = ruvo::DeeplinkUrlConstants;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckParsed(std::string_view text)
{
    const auto uri = UriExtensions::TryParseAbsoluteUri(text);
    const auto again = UriExtensions::TryParseAbsoluteUri(text);
    Require(uri.has_value() == again.has_value());
    if (!uri)
        return;
    Require(uri->Text == text && uri->Host == again->Host && uri->Path == again->Path && uri->Query == again->Query);
    for (const char c : uri->Host)
        Require(c != '/' && c != '\\' && c != '@' && c != '?' && c != '#' && !(c >= 'A' && c <= 'Z'));
    Require(uri->Query.empty() || uri->Query.front() == '?');
    Require(uri->WithoutQuery().find('?') == std::string::npos);
    (void)DeepLinkManager::IsSpendLink(*uri);
    (void)DeepLinkManager::IsHostInList(uri->Host, "play.google.com, www.example.org ,");
    for (const auto test : {Urls::IsStoreGroup, Urls::IsTournamentGroup, Urls::IsFastPlayGroup, Urls::IsNewsFeedGroup,
             Urls::IsDailyGiftingGroup, Urls::IsPrizePassGroup, Urls::IsAchievements, Urls::IsPvp})
        (void)test(uri->Path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckParsed(text);

    for (const auto& [name, value] : UriExtensions::GetQueryParameters(text))
        Require(name.size() <= size && (!value || value->size() <= size));
    const DeepLinkRequestedEvent request {std::string(text), StartContext::Random};
    for (const auto& [name, value] : request.QueryParameters()) {
        Require(!name.empty() && !value.empty());
        Require(name.find_first_of("&=") == std::string::npos && value.find_first_of("&=") == std::string::npos);
    }
    Require(UriExtensions::UnescapeDataString(text).size() <= size);

    const auto context = DeepLinkManager::GetStartContextFromUrl(text);
    Require(context == StartContext::Random || context == StartContext::Interstitial);
    if (const auto secret = AuthenticationSwapper::RecoverySecret(text))
        Require(!secret->empty());

    // A list of hosts from outside (a game setting): a host is found in it only as a whole entry.
    const auto comma = text.find(',');
    if (comma != std::string_view::npos && DeepLinkManager::IsHostInList(text.substr(0, comma), text.substr(comma + 1)))
        Require(text.substr(comma + 1).find_first_not_of(" \t,") != std::string_view::npos);
    return 0;
}
