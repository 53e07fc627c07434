/*
 * Fills a name-to-route table in the constructors and serves look-ups from it, throwing for an
 * unlisted name.
 */
#include "services/network/NetworkingRoutes.h"

#include <stdexcept>

namespace ruvo {

NetworkingRoutes::NetworkingRoutes()
{
    // Entries are keyed by text, so AutoLogin and Login share "me/sessions" and the two picture
    // names share "me/picture": 22 names give 20 entries, and one override moves both calls.
    for (const std::string_view route : {Batching, BatchingParallel, AuthorizePusher, AutoLogin,
             MultipleAccountAutoLogin, Login, LogoutFromSso, CreateAccount, Open, Update, UpdateGameCenter,
             UpdateGooglePlay, UpdatePicture, RemovePicture, Features, AdjustInventory, UpdateInventory,
             AllPossibleInventory, CommodityManifest, GetInAppMessages, TestServerEvent, RecordClientActions}) {
        _routes.insert_or_assign(std::string(route), std::string(route));
    }
}

NetworkingRoutes::NetworkingRoutes(const std::map<std::string, std::string>& overrides)
    : NetworkingRoutes()
{
    for (const auto& [name, route] : overrides)
        _routes.insert_or_assign(name, route);
}

const std::shared_ptr<const NetworkingRoutes>& NetworkingRoutes::DefaultRoutes()
{
    // Built on the first call, and only once even if threads race.
    static const std::shared_ptr<const NetworkingRoutes> routes = std::make_shared<const NetworkingRoutes>();
    return routes;
}

const std::string& NetworkingRoutes::operator[](std::string_view name) const
{
    auto it = _routes.find(name);
    // A constant left out of the defaults, such as GetUserBuff, throws here unless an override
    // added it.
    if (it == _routes.end())
        throw std::out_of_range("The given key '" + std::string(name) + "' was not present in the dictionary.");
    return it->second;
}

} // namespace ruvo
