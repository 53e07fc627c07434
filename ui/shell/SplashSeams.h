#pragma once

// What the splash view asks of managers that are not built yet (tournaments, Victory Rush, tree climb, the
// showdown towers, Ruvo World, Gift Grab, the commodity asset manager). An empty hook is a missing manager: its
// header image is not fetched and the mode's plain configuration is used. The owners set the hooks. Main thread.

#include "core/content/HeadToHeadGameConfig.h"
#include "platform/engine/CallbackList.h"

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
    static inline std::function<std::optional<VanityGameboardDownload>()> CurrentVanityGameboardDownload;
    static inline engine::CallbackList<> VanityGameboardDownloadProgressed;

    // The header art address of the tournament of an event id; none without the tournament.
    static inline std::function<std::optional<std::string>(const std::string& eventId)> TournamentHeaderArtUrl;
    // The header art address of the Victory Rush rank the player is on; none without a rank.
    static inline std::function<std::optional<std::string>()> VictoryRushHeaderArtUrl;
    // The tree-climb manager: the running climb's override (may be none) and its header image.
    static inline std::function<Override()> TreeClimbHeadToHeadOverride;
    static inline std::function<void(SpriteHandler)> TreeClimbHeaderImage;
    // A showdown game's tower: its override (none without a tower) and its header title image (none when missing).
    static inline std::function<Override(const GameData&)> TowerHeadToHeadOverride;
    static inline std::function<void(const GameData&, SpriteHandler)> TowerHeaderTitleImage;
    // The Ruvo World manager: an event's content keys (none for an unknown event), loading a named sprite from a
    // content key's bundle (none when it fails) and giving one back.
    struct ZaveVirerEventKeys {
        std::string DlcKey;
        std::string PtrDlcKey;
    };
    static inline std::function<std::optional<ZaveVirerEventKeys>(const std::string& eventId)> ZaveVirerEvent;
    static inline std::function<void(const std::string& contentKey, const std::string& asset, SpriteHandler)>
        LoadZaveVirerEventSprite;
    static inline std::function<void(const std::shared_ptr<uikit::Sprite>&)> ReleaseZaveVirerSprite;
    // Ruvo World is on (feature, manager and its game-setting switch), and the content key of its post-tower-race
    // lobby (an empty hook: no manager).
    static inline std::function<bool()> IsZaveVirerActive;
    static inline std::function<std::string()> PTRLobbyDlcKey;
    // Gift Grab: the second Daily Gifting generation is on and the current available or active tier is gold.
    static inline std::function<bool()> IsDailyGiftingGold;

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
