// Feeds arbitrary bytes as a stored client action: as the whole file (which the integrity check must
// refuse unless it is one this installation wrote), and as the body of a file that passes the check, so
// that the action reader sees them too. An action that reads is one action of a known type; written
// again, it reads back with the same owner, type and id.
#include "core/common/CommonServiceFactory.h"
#include "core/common/DeploymentSettings.h"
#include "core/common/EngineRandomImpl.h"
#include "core/common/messages/actions/ClientAction.h"
#include "core/common/messages/actions/TransactionClientAction.h"
#include "core/economy/EquipVanityItemClientAction.h"
#include "core/economy/InternalPurchaseAction.h"
#include "core/progression/PlayerXpDebugGrantAction.h"
#include "core/progression/PlayerXpLevelUpAction.h"
#include "core/progression/PlayerXpMigrateAction.h"
#include "platform/crypto/Hmac.h"
#include "services/actions/ClientActionLog.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace ruvo;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

const PrivateFile::InstallKey& Key()
{
    static const PrivateFile::InstallKey key = [] {
        PrivateFile::InstallKey made {};
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = static_cast<std::uint8_t>(i * 7 + 1);
        return made;
    }();
    return key;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Line items hold their quantities scrambled, which the host always can: a throwaway mask and the
    // shared random source stand in for the deployment's.
    DeploymentSettings settings = DeploymentSettings::Current();
    settings.ScrambleMask = 0x3C;
    DeploymentSettings::Install(settings);
    CommonServiceFactory::Register<IRandom>(std::make_shared<EngineRandomImpl>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    // Unsigned bytes: only a file this installation wrote passes.
    if (const auto read = ClientActionLog::DecodeStoredAction(bytes, Key())) {
        std::vector<std::uint8_t> signedPart(data, data + (size - 32));
        const auto tag = crypto::HmacSha256(Key(), signedPart);
        Require(std::equal(tag.begin(), tag.end(), data + size - 32));
    }

    // The bytes as the body of a signed file, owner 7.
    std::vector<std::uint8_t> file {'R', 'C', 'A', '1', 7, 0, 0, 0};
    file.insert(file.end(), data, data + size);
    const auto tag = crypto::HmacSha256(Key(), file);
    file.insert(file.end(), tag.begin(), tag.end());
    const auto read = ClientActionLog::DecodeStoredAction(file, Key());
    if (!read)
        return 0;
    Require(read->Action && read->Owner == 7);
    (void)read->Action->ToString();
    (void)ClientActionFileName(read->Action->Id);
    std::string error;
    const auto written = ClientActionLog::EncodeStoredAction(read->Action, read->Owner, Key(), error);
    if (!written)
        return 0; // a value the reader accepts but the writer refuses is allowed
    const auto again = ClientActionLog::DecodeStoredAction(*written, Key());
    Require(again && again->Owner == read->Owner && again->Action->Id == read->Action->Id);
    const ClientAction& first = *read->Action;
    const ClientAction& second = *again->Action;
    Require(typeid(first) == typeid(second));
    return 0;
}
