#pragma once

// What the splash view asks of managers that are not built yet (tournaments, Victory Rush, tree climb, the
// showdown towers, Ruvo World, Gift Grab, the commodity asset manager). An empty hook is a missing manager: its
// header image is not fetched and the mode's plain configuration is used (and the hook's seam warning is logged
// once). The owners bind the hooks. Main thread.

#include "core/content/HeadToHeadGameConfig.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Seams.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
class GameData;
} // namespace ruvo

namespace ruvo::uikit {
class Sprite;
} // namespace ruvo::uikit

namespace ruvo::shell {

// The cosmetic-board download in progress.
struct VanityGameboardDownload {
    std::string CommodityKey;
    float DownloadProgress = 0; // 0 to 1
    float DownloadSize = 0; // megabytes
};

struct SplashSeams {
    SplashSeams() = delete;
    using SpriteHandler = std::function<void(std::shared_ptr<uikit::Sprite>)>;
    using Override = std::shared_ptr<const HeadToHeadGameConfig>;

    // The commodity asset manager: the download in progress (none when idle), and its progress notice (the
    // owner invokes it whenever the download moves on).
    static inline engine::Hook<std::optional<VanityGameboardDownload>()> CurrentVanityGameboardDownload {
        "SplashSeams::CurrentVanityGameboardDownload"};
    static inline engine::CallbackList<> VanityGameboardDownloadProgressed;

    // The header art address of the tournament of an event id; none without the tournament.
    static inline engine::Hook<std::optional<std::string>(const std::string& eventId)> TournamentHeaderArtUrl {
        "SplashSeams::TournamentHeaderArtUrl"};
    // The header art address of the Victory Rush rank the player is on; none without a rank.
    static inline engine::Hook<std::optional<std::string>()> VictoryRushHeaderArtUrl {
        "SplashSeams::VictoryRushHeaderArtUrl"};
    // The tree-climb manager: the running climb's override (may be none) and its header image.
    static inline engine::Hook<Override()> TreeClimbHeadToHeadOverride {"SplashSeams::TreeClimbHeadToHeadOverride"};
    static inline engine::Hook<void(SpriteHandler)> TreeClimbHeaderImage {"SplashSeams::TreeClimbHeaderImage"};
    // A showdown game's tower: its override (none without a tower) and its header title image (none when missing).
    static inline engine::Hook<Override(const GameData&)> TowerHeadToHeadOverride {
        "SplashSeams::TowerHeadToHeadOverride"};
    static inline engine::Hook<void(const GameData&, SpriteHandler)> TowerHeaderTitleImage {
        "SplashSeams::TowerHeaderTitleImage"};
    // The Ruvo World manager: an event's content keys (none for an unknown event), loading a named sprite from a
    // content key's bundle (none when it fails) and giving one back.
    struct ZaveVirerEventKeys {
        std::string DlcKey;
        std::string PtrDlcKey;
    };
    static inline engine::Hook<std::optional<ZaveVirerEventKeys>(const std::string& eventId)> ZaveVirerEvent {
        "SplashSeams::ZaveVirerEvent"};
    static inline engine::Hook<void(const std::string& contentKey, const std::string& asset, SpriteHandler)>
        LoadZaveVirerEventSprite {"SplashSeams::LoadZaveVirerEventSprite"};
    static inline engine::Hook<void(const std::shared_ptr<uikit::Sprite>&)> ReleaseZaveVirerSprite {
        "SplashSeams::ReleaseZaveVirerSprite"};
    // Ruvo World is on (feature, manager and its game-setting switch), and the content key of its post-tower-race
    // lobby (an empty hook: no manager).
    static inline engine::Hook<bool()> IsZaveVirerActive {"SplashSeams::IsZaveVirerActive"};
    static inline engine::Hook<std::string()> PTRLobbyDlcKey {"SplashSeams::PTRLobbyDlcKey"};
    // Gift Grab: the second Daily Gifting generation is on and the current available or active tier is gold.
    static inline engine::Hook<bool()> IsDailyGiftingGold {"SplashSeams::IsDailyGiftingGold"};

    static void Reset()
    {
        CurrentVanityGameboardDownload = nullptr;
        VanityGameboardDownloadProgressed = {};
        TournamentHeaderArtUrl = nullptr;
        VictoryRushHeaderArtUrl = nullptr;
        TreeClimbHeadToHeadOverride = nullptr;
        TreeClimbHeaderImage = nullptr;
        TowerHeadToHeadOverride = nullptr;
        TowerHeaderTitleImage = nullptr;
        ZaveVirerEvent = nullptr;
        LoadZaveVirerEventSprite = nullptr;
        ReleaseZaveVirerSprite = nullptr;
        IsZaveVirerActive = nullptr;
        PTRLobbyDlcKey = nullptr;
        IsDailyGiftingGold = nullptr;
    }
};

} // namespace ruvo::shell
