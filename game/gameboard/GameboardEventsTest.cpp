#include "game/gameboard/GameboardEvents.h"
#include "game/gameboard/GameboardTestSupport.h"

#include "platform/engine/GameObject.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace ruvo {
namespace {

using namespace testing_gameboard;

// Only a score entered for the device player cues the submit sound, once per event.
TEST(GameboardEvents, ADiceSubmitAnimationOfTheDevicePlayerCuesItsSoundOnce)
{
    testing::EngineHarness engine;
    auto& cell = engine.World().CreateGameObject("Cell").AddComponent<uikit::RectTransform>();
    EventLog log;
    log.Listen<DazuSubmitAnimationAudioEvent>();

    const DazuSubmitAnimationEvent opponent(
        engine::Handle<uikit::RectTransform>(&cell), false, RollCategory::Chance, 13);
    EXPECT_TRUE(log.Names.empty());
    EXPECT_EQ(opponent.TargetTransform.Get(), &cell);
    EXPECT_EQ(opponent.RollCellId, 13);

    const DazuSubmitAnimationEvent device(engine::Handle<uikit::RectTransform>(&cell), true);
    EXPECT_EQ(log.Names, std::vector<std::string> {"DazuSubmitAnimationAudioEvent"});
    EXPECT_EQ(device.RollCellId, -1) << "no cell id given";
    EXPECT_FALSE(device.RollCategory);
}

} // namespace
} // namespace ruvo
