#pragma once

// The end-of-turn overlay's small promo cards that start something new: the match of the day and a rematch against
// a suggested player (both match cards: the player's name, level and picture and a play button), the showdown card
// that advertises the next master of the first active tower, and the dark backdrop behind the overlay, whose tap
// closes it. Main thread.

#include "core/social/SuggestedUser.h"
#include "features/showdown/TowerInfoModelExtensions.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ruvo {
struct GameGetResponse;
}

namespace ruvo::ui {

class ISuggestedUsersManager;
class StaticImages;

class EndOfTurnBaseMatchViewModel : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    const std::shared_ptr<SuggestedUser>& MatchUser() const { return _matchUser; }
    // A non-empty user raises every property and loads the user's picture.
    void SetMatchUser(std::shared_ptr<SuggestedUser> user);
    std::string OpponentName() const;
    engine::Value OpponentNameValue() const;
    std::int32_t OpponentLevel() const { return _matchUser ? _matchUser->StarLevel : 1; }
    // The star level's badge and its title colour (none and black without a user).
    std::shared_ptr<uikit::Sprite> OpponentLevelImage() const;
    engine::Color OpponentBadgeTitleColor() const;
    std::shared_ptr<uikit::Sprite> OpponentProfilePicture() const { return _opponentPicture; }
    // The built-in frame first, then the frame of the user's equipped items.
    std::shared_ptr<uikit::Sprite> OpponentVanityFrame() const { return _opponentFrame; }
    // The pictures as the image bindings take them: empty (the image hides) while there is none.
    engine::Value OpponentLevelImageValue() const;
    engine::Value OpponentProfilePictureValue() const;
    engine::Value OpponentVanityFrameValue() const;
    bool IsLoading() const { return _isLoading; }
    void SetIsLoading(bool loading);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Picks the card's player; the base picks nobody.
    virtual void GetMatchUser() { }
    // Opens a created game (none: nothing opens).
    static void OpenGame(const std::shared_ptr<GameGetResponse>& reply);
    void TakeServices();
    std::weak_ptr<EndOfTurnBaseMatchViewModel> WeakMatch();

    ISuggestedUsersManager* _suggestedUsers = nullptr;
    StaticImages* _staticImages = nullptr;

private:
    void LoadImages();

    std::shared_ptr<SuggestedUser> _matchUser;
    std::shared_ptr<uikit::Sprite> _opponentPicture;
    std::shared_ptr<uikit::Sprite> _opponentFrame;
    bool _isLoading = false;
};

class EndOfTurnMatchOfTheDayViewModel final : public EndOfTurnBaseMatchViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    // "Try to Earn 50 <icon>" for the player's first incentive; empty without one.
    std::string PrizeText() const;
    void OnClickPlay();

protected:
    void Start() override;
    void OnDestroy() override;
    void GetMatchUser() override;

private:
    std::uint64_t _subscription = 0;
    ISuggestedUsersManager* _subscribedTo = nullptr;
};

class EndOfTurnRematchViewModel final : public EndOfTurnBaseMatchViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void OnClickPlay();

protected:
    // One of the non-promoted suggested players, picked at random through the injectable IRandom.
    void GetMatchUser() override;
};

// The showdown card: the next master of the first active tower, the time left to enter and a play button that
// opens the tower once per enable.
class EndOfTurnDMSViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);

    const std::string& MasterName() const { return _masterName; }
    std::shared_ptr<uikit::Sprite> MasterImage() const { return _masterImages.MasterAvatar; }
    engine::Value MasterImageValue() const;
    // "3h 20m left" until the entry closes; none without a tower, a status or an entry end time.
    std::optional<std::string> TimeRemaining() const;
    bool HasTimer() const { return TimeRemaining().has_value(); }
    void OnClickPlay();

    const std::shared_ptr<TowerInfoModel>& Tower() const { return _tower; }
    // The place of the master on show; a tower whose every master is beaten shows none (master index -1).
    int TierIndex() const { return _tierIndex; }
    int MasterIndex() const { return _masterIndex; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateDMS();
    void ReleaseMasterImage();
    engine::Routine PromoTimer();
    std::string TimeRemainingValue() const { return TimeRemaining().value_or(""); }

    std::shared_ptr<TowerInfoModel> _tower;
    TowerMasterImages _masterImages;
    std::string _masterName;
    int _tierIndex = 0;
    int _masterIndex = 0;
    engine::Coroutine _timer;
    bool _used = false;
    bool _started = false;
};

class EndOfTurnDarkOverlayViewModel final : public ViewModel {
public:
    static void Register(engine::TypeRegistry& registry);
    void OnClick();
};

// Raised when the dark backdrop behind the end-of-turn overlay is tapped.
struct EndOfTurnOverlayBackgroundClickedEvent { };

namespace EndOfTurnPromoCardTemplates {
// A match card (the match of the day with its prize line, or the rematch card) as the overlay's scene places it.
EndOfTurnBaseMatchViewModel& BuildMatchCard(engine::World& world, engine::GameObject& parent, bool matchOfTheDay);
// The showdown card.
EndOfTurnDMSViewModel& BuildDMSCard(engine::World& world, engine::GameObject& parent);
void RegisterTypes(engine::TypeRegistry& registry);
} // namespace EndOfTurnPromoCardTemplates

} // namespace ruvo::ui
