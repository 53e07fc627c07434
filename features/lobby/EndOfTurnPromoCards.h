#pragma once

// The end-of-turn overlay's small promo cards that start something new: the match of the day and a rematch against
// a suggested player (both match cards: the player's name, level and picture and a play button), and the dark
// backdrop behind the overlay, whose tap closes it. Main thread.

#include "core/social/SuggestedUser.h"
#include "platform/ui/Texture.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <cstdint>
#include <memory>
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
    std::shared_ptr<uikit::Sprite> OpponentProfilePicture() const { return _opponentPicture; }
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
void RegisterTypes(engine::TypeRegistry& registry);
} // namespace EndOfTurnPromoCardTemplates

} // namespace ruvo::ui
