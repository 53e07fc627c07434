/*
 * Turns a recovery link into an account switch in stages, each begun only if the one before
 * succeeded. The link is parsed locally, the user service fetches the account behind its secret,
 * the prompt service asks the player, and acceptance clears the local data and installs the
 * account already fetched. Control passes through two nested callbacks that may run much later, so
 * each checks again that what it needs still exists.
 */
#include "services/account/AuthenticationSwapper.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/common/errors/Errors.h"
#include "core/common/messages/users/UserLoginResponse.h"
#include "platform/engine/Application.h"
#include "platform/engine/Handle.h"
#include "platform/engine/World.h"
#include "services/account/UserService.h"
#include "services/core/DiskBasedCache.h"
#include "services/core/UriExtensions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <vector>

namespace ruvo {
namespace {

std::shared_ptr<ILogger> Log()
{
    return LogManager::Instance().GetLogger("AuthenticationSwapper");
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The size test must come first: this form of std::equal reads as many characters from b as a
    // has. The casts keep characters above 127 from reaching std::tolower as negative values,
    // which is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

PromptText ErrorTitle()
{
    return {"AccountSwapErrorTitle", "Account Recovery Error"};
}

void ShowFailure(IAccountPrompts& presenter, const ErrorPtr& error)
{
    // A missing error counts as code 0, and the player then gets the general message.
    const int code = error ? error->ErrorCode : 0;
    const bool badLink = code == Errors::Users::InvalidAccountRecoveryLink()->ErrorCode
        || code == Errors::Users::ExpiredAccountRecoveryLink()->ErrorCode;
    Log()->Warn("Account recovery failed with error " + std::to_string(code));
    if (badLink)
        presenter.ShowError(ErrorTitle(),
            {"AccountSwapLinkExpiredMessage",
                "The account recovery link was expired or invalid. Please contact customer support to obtain "
                "another one."});
    else
        presenter.ShowError(ErrorTitle(),
            {"AccountSwapErrorMessage",
                "Unknown error occurred. Please try again later. Contact customer support if the error persists."});
}

} // namespace

std::optional<std::string> AuthenticationSwapper::RecoverySecret(std::string_view link)
{
    const auto schemeEnd = link.find("://");
    if (schemeEnd == std::string_view::npos)
        return std::nullopt;
    const auto scheme = link.substr(0, schemeEnd);
    if (!EqualsIgnoringCase(scheme, "veo") && !EqualsIgnoringCase(scheme, "zolt"))
        return std::nullopt;
    const auto rest = link.substr(schemeEnd + 3);
    const auto hostEnd = rest.find_first_of("/?#");
    // Exactly the host: no user part, no port.
    if (rest.substr(0, hostEnd) != "account")
        return std::nullopt;
    // A link that ends with its host leaves hostEnd at npos, and substr(npos) would throw; the
    // empty view then fails the path test.
    const auto afterHost = hostEnd == std::string_view::npos ? std::string_view {} : rest.substr(hostEnd);
    const auto path = afterHost.substr(0, afterHost.find_first_of("?#"));
    if (!EqualsIgnoringCase(path, "/recover"))
        return std::nullopt;
    const auto fragment = link.find('#');
    for (const auto& [key, value] : UriExtensions::GetQueryParameters(link.substr(0, fragment))) {
        // The first "s" decides: if it is empty the link is refused, even when a later one has a
        // value.
        if (key == "s")
            return value && !value->empty() ? value : std::nullopt;
    }
    return std::nullopt;
}

bool AuthenticationSwapper::HandleDeepLink(std::string_view link)
{
    const auto secret = RecoverySecret(link);
    if (!secret)
        return false;
    // The link counts as handled from here on, even if Swap stops for want of a presenter.
    Swap(*secret);
    return true;
}

void AuthenticationSwapper::Swap(const std::string& secret)
{
    auto* presenter = CommonServiceFactory::GetServiceIfExists<IAccountPrompts>();
    if (!presenter) {
        Log()->Warn("An account recovery link arrived but nothing can ask the player");
        return;
    }
    presenter->ShowBusy({"SwappingAccountsTitle", "Loading..."});
    // The callbacks hold this handle instead of a plain pointer, because the component may be
    // destroyed before the reply or the answer comes.
    auto host = engine::Handle<engine::Component>(this);
    CommonServiceFactory::GetService<UserService>().GetRecoveredAccount(
        secret, [host](std::shared_ptr<UserLoginResponse> account, const ErrorPtr& error) {
            auto* presenter = CommonServiceFactory::GetServiceIfExists<IAccountPrompts>();
            if (!presenter)
                return;
            presenter->HideBusy();
            if (!account) {
                ShowFailure(*presenter, error);
                return;
            }
            AccountConfirmation confirmation;
            confirmation.Title = {"ConfirmAccountSwapTitle", "Permanently Switch Account?"};
            confirmation.Message = {"ConfirmAccountSwapBody",
                "Are you sure you want to permanently abandon the current account and switch to the new one "
                "provided by customer service?"};
            confirmation.Accept = {"Yes", "Yes"};
            confirmation.Decline = {"No", "No"};
            confirmation.TargetUserId = account->Id;
            confirmation.TargetName = account->DisplayName.value_or(account->Name.value_or(""));
            // Shared by all copies of the callback, so a second answer does nothing, whether the
            // first was yes or no.
            auto decided = std::make_shared<bool>(false);
            presenter->Confirm(confirmation, [host, account, decided](bool accepted) {
                if (*decided)
                    return;
                *decided = true;
                if (!accepted) {
                    Log()->Info("User declined to swap accounts");
                    return;
                }
                // With the component gone, even a yes changes nothing: the data is not cleared and
                // the account not switched.
                auto* component = host.Get();
                if (!component)
                    return;
                // The recovery has succeeded: only now is the old account's data cleared, and the new
                // account comes in within the same step.
                if (ClearAllData)
                    ClearAllData(*component);
                else
                    ClearAllLocalData(*component);
                // Must follow the clearing, which would otherwise wipe whatever the switch stores
                // in the preferences or the data folder.
                CommonServiceFactory::GetService<UserService>().SwitchToRecoveredAccount(account, nullptr);
            });
        });
}

void AuthenticationSwapper::ClearAllLocalData(engine::Component& host)
{
    auto& preferences = host.GetWorld().GetPreferences();
    preferences.DeleteAll();
    preferences.Save();
    const auto& dataFolder = host.GetWorld().GetApplication().PersistentDataPath();
    std::error_code error;
    // Paths are collected before anything is removed, since it is unspecified whether a running
    // directory iteration notices deleted entries.
    std::vector<std::filesystem::path> entries;
    if (!dataFolder.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error))
            entries.push_back(entry.path());
    }
    // The folder itself stays; remove_all takes subfolders with their contents, and an entry that
    // can't be deleted doesn't stop the rest.
    for (const auto& entry : entries)
        std::filesystem::remove_all(entry, error);
    DiskBasedCache::Flush();
}

} // namespace ruvo
