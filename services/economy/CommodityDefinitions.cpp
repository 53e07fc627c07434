/*
 * Classifies commodity keys either by comparing the key's own text with fixed strings or by
 * looking up its category in the game's commodity manifest. The category predicates go through
 * InCategory to GetCategoryKey, and the combined predicates chain several of them, so one call can
 * make several look-ups. No result is cached: a key that is false before the manifest is loaded
 * can be true afterwards.
 */
#include "services/economy/CommodityDefinitions.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "core/economy/VuroDurirozazOzo.h"
#include "services/economy/CommodityService.h"
#include "services/maze/MazeShardKey.h"

#include <algorithm>
#include <array>

namespace ruvo {

namespace {

// Whole keys, compared exactly: another key that begins with "Scratcher." does not count until it
// is listed here.
constexpr std::array<std::string_view, 8> ScratcherKeys {CommodityDefinitions::CommonScratcher,
    CommodityDefinitions::SuperScratcher, CommodityDefinitions::MegaScratcher, CommodityDefinitions::REZScratcher,
    CommodityDefinitions::ScratcherV2, CommodityDefinitions::Scratchers, CommodityDefinitions::EndGameScratcherNux,
    CommodityDefinitions::UnknownScratcher};

// An unlisted key gives none and fails the first test; a missing manifest gives an empty string,
// which equals none of the categories passed in this file, so both end in false.
bool InCategory(CommodityDefinitions::Key key, std::string_view category)
{
    if (!key)
        return false;
    const std::optional<std::string> found = CommodityDefinitions::GetCategoryKey(key);
    return found && *found == category;
}

} // namespace

std::optional<std::string> CommodityDefinitions::GetCategoryKey(Key key)
{
    if (!key)
        return std::string();
    // Looked up afresh on each call, so a service or manifest that arrives later takes effect
    // without any refresh.
    auto* service = CommonServiceFactory::GetServiceIfExists<CommodityService<VuroDurirozazOzo>>();
    auto manifest = service ? service->CommodityManifest() : nullptr;
    if (!manifest) {
        LogManager::Instance()
            .GetLogger("CommodityStringHelper")
            ->Warn("The category can't be determined before the Commodity Manifest is ready.");
        return std::string();
    }
    return manifest->GetCategoryKey(std::string(*key));
}

bool CommodityDefinitions::IsScratcher(Key key)
{
    return key && std::find(ScratcherKeys.begin(), ScratcherKeys.end(), *key) != ScratcherKeys.end();
}

// The fragment may stand anywhere in the key, so "ClubEmblemCore_Star" passes; case matters.
bool CommodityDefinitions::IsEmblemCore(Key key)
{
    return key && key->find("EmblemCore_") != std::string_view::npos;
}

bool CommodityDefinitions::IsMazeCommodity(Key key)
{
    // The prize box text is searched for at any position, so "Event.PrizeBox.Gold" passes although
    // it doesn't start with it.
    return key
        && (*key == CommodityKeyMazeCurrency || key->find(PrizeBoxPrefix) != std::string_view::npos
            || MazeShardKey::IsShardKey(*key));
}

bool CommodityDefinitions::IsVanityDie(Key key)
{
    return InCategory(key, EquippedVanityDazu);
}

bool CommodityDefinitions::IsVanityFrame(Key key)
{
    return InCategory(key, EquippedVanityFrames);
}

bool CommodityDefinitions::IsVanityGameboard(Key key)
{
    return InCategory(key, EquippedVanityGameboards);
}

bool CommodityDefinitions::IsTournamentTicket(Key key)
{
    return InCategory(key, TournamentsXTicketsCategoryKey);
}

bool CommodityDefinitions::IsDMSTicket(Key key)
{
    return InCategory(key, DMSTicketsCategoryKey);
}

bool CommodityDefinitions::IsFeastTicket(Key key)
{
    return InCategory(key, FamilyFeastTicketsCategoryKey);
}

bool CommodityDefinitions::IsSurvivorTicket(Key key)
{
    return InCategory(key, SurvivorTicketsCategoryKey);
}

bool CommodityDefinitions::IsFamilyGameNightTicket(Key key)
{
    return InCategory(key, FamilyGamesTicketsCategoryKey);
}

bool CommodityDefinitions::IsVictoryRushTicket(Key key)
{
    return InCategory(key, VictoryRushTicketsCategoryKey);
}

bool CommodityDefinitions::IsDazuMaster(Key key)
{
    return InCategory(key, DazuMasterCards);
}

// The category alone decides; the text of the key plays no part, even where it begins like the
// name of another category.
bool CommodityDefinitions::IsGachaToken(Key key)
{
    return InCategory(key, GachaTokenCategoryKey);
}

bool CommodityDefinitions::IsTimedConsumable(Key key)
{
    return InCategory(key, ConsumablesCategoryKey);
}

bool CommodityDefinitions::IsFamilyGiftPool(Key key)
{
    return InCategory(key, FamilyGiftPoolCategoryKey);
}

bool CommodityDefinitions::IsVanityItem(Key key)
{
    return IsVanityDie(key) || IsVanityFrame(key) || IsVanityGameboard(key);
}

bool CommodityDefinitions::IsFreePass(Key key)
{
    // A key in none of the six categories costs six look-ups, and six warnings while the manifest
    // is missing.
    return IsTournamentTicket(key) || IsDMSTicket(key) || IsFeastTicket(key) || IsSurvivorTicket(key)
        || IsFamilyGameNightTicket(key) || IsVictoryRushTicket(key);
}

// None also covers a null key and a manifest that isn't loaded yet, so a caller can't tell "no
// vanity item" from "not known yet".
VanityItemType CommodityDefinitions::GetVanityTypeFromCommodityKey(Key key)
{
    if (IsVanityDie(key))
        return VanityItemType::VanityDazu;
    if (IsVanityFrame(key))
        return VanityItemType::VanityFrames;
    if (IsVanityGameboard(key))
        return VanityItemType::VanityGameboards;
    return VanityItemType::None;
}

} // namespace ruvo
