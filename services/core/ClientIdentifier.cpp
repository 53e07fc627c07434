#include "services/core/ClientIdentifier.h"

#include "core/wire/Guid.h"
#include "services/core/OrvantaServices.h"

#include <atomic>
#include <mutex>

namespace ruvo {

namespace {

std::mutex g_clientIdLock;
std::string g_clientId;
std::atomic<bool> g_isTemporaryOfflineUser {false};

} // namespace

void ClientIdentifier::Init()
{
    std::string clientId = OrvantaPlayerPrefs::GetString(ClientIdPrefsKey);
    if (clientId.empty()) {
        // A version-4 identifier from the operating system's secure generator, in its compact form.
        clientId = Guid::NewGuid().ToString("N");
        OrvantaPlayerPrefs::SetString(ClientIdPrefsKey, clientId);
    }
    SetClientId(std::move(clientId));
    g_isTemporaryOfflineUser.store(OrvantaPlayerPrefs::GetInt(IsTempUserPrefsKey, 0) == 1);
}

std::string ClientIdentifier::ClientId()
{
    std::lock_guard lock(g_clientIdLock);
    return g_clientId;
}

void ClientIdentifier::SetClientId(std::string clientId)
{
    std::lock_guard lock(g_clientIdLock);
    g_clientId = std::move(clientId);
}

bool ClientIdentifier::IsTemporaryOfflineUser()
{
    return g_isTemporaryOfflineUser.load();
}

void ClientIdentifier::SetIsTemporaryOfflineUser(bool value)
{
    g_isTemporaryOfflineUser.store(value);
    OrvantaPlayerPrefs::SetInt(IsTempUserPrefsKey, value ? 1 : 0);
}

} // namespace ruvo
