#pragma once

// The video reward popup's scene, built in code: a card over a dim layer with the title, a glow behind the reward
// ("ReceiveGlow", played by the trigger "ReceiveBonusRollAnimation"), the granted reward ("RewardText"), the line
// inviting another video ("WatchMoreText"), the watch button of a commodity ("WatchButton", shown while
// "IsCommodity", its label "ButtonText") or of maze coins ("WatchButtonNoCommodity", shown while
// "IsCommodityMazeCoins", its label "ButtonTextNoCommodity"), both running "WatchVideo", and the close button ("Close",
// "Dismiss"). The trigger "ReceiveBonusRollAudio" plays the reward sound.

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/World.h"

namespace ruvo::ui {

class VideoRewardPopupViewmodel;

struct VideoRewardPopupScene {
    static constexpr const char* SceneName = "VideoRewardPopup";
    static constexpr const char* ReceiveSound = "ReceiveBonusRoll";

    static VideoRewardPopupViewmodel& BuildContent(engine::World& world, engine::GameObject& root);
    static void RegisterTypes(engine::TypeRegistry& registry);
};

} // namespace ruvo::ui
