#include "features/root/RootChrome.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "services/core/DomainEvents.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/navigation/RootViewStack.h"

#include <gtest/gtest.h>

#include <memory>

namespace ruvo::ui {
namespace {

class RootChromeTest : public ruvo::testing::EngineFixture {
protected:
    RootChromeTest()
    {
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
    }
    ~RootChromeTest() override
    {
        ShutDown();
        TandriApplication::ResetAfterShutdown();
        DomainEvents::ShutDown();
    }
    template<class T> T& Make(const char* name, bool active = true)
    {
        auto& object = World().CreateGameObject(name);
        object.AddComponent<uikit::RectTransform>();
        object.SetActive(active);
        return object.AddComponent<T>();
    }
};

TEST_F(RootChromeTest, APipTakesTheLookOfItsStateAndIgnoresOtherData)
{
    auto& image = Make<uikit::Image>("Pip");
    auto& pip = image.GetGameObject().AddComponent<PagePipViewModel>();
    pip._image = engine::Handle<uikit::Image>(&image);
    pip._activePipSprite = std::make_shared<uikit::Sprite>();
    pip._deactivePipSprite = std::make_shared<uikit::Sprite>();
    pip._activePipColour = {1, 0.8f, 0, 1};
    pip._deactivePipColour = {1, 1, 1, 0.4f};
    using Pip = PagePipViewModel::PagePip;
    pip.SetData(engine::Value::Boxed(Pip {Pip::PipType::Active, 2}));
    EXPECT_EQ(pip.PipSprite(), pip._activePipSprite);
    EXPECT_EQ(image.GetColor(), pip._activePipColour);
    EXPECT_EQ(pip.Pip().pageNumber, 2);
    pip.SetData(engine::Value(std::int32_t {1}));
    EXPECT_EQ(pip.PipSprite(), pip._activePipSprite) << "data that is no pip changes nothing";
    pip.SetData(engine::Value::Boxed(Pip {Pip::PipType::Deactive, 3}));
    EXPECT_EQ(pip.PipSprite(), pip._deactivePipSprite);
    EXPECT_EQ(image.GetColor(), pip._deactivePipColour);
}

class Screen final : public ViewModel { };

TEST_F(RootChromeTest, PresentingTheCurrentContentAgainAnswersFalseButStillMovesAndShowsTheOverlay)
{
    auto& stack = World().CreateGameObject("Singletons").AddComponent<RootViewStack>();
    auto& content = Make<Screen>("Content", false);
    auto& overlay = Make<MenuOverlayViewModel>("Overlay");
    auto* anchorRect = Make<Screen>("Anchor").GetGameObject().GetComponent<uikit::RectTransform>();
    anchorRect->SetAnchoredPosition({120, 40});
    StepFrames(1);
    EXPECT_TRUE(overlay.PresentContent(&content, anchorRect));
    StepFrames(2);
    EXPECT_EQ(stack.Current(), &content);
    overlay.HideWithoutTransition();
    overlay.GetComponent<uikit::RectTransform>()->SetAnchoredPosition({0, 75});
    StepFrames(1);
    EXPECT_FALSE(overlay.PresentContent(&content, anchorRect));
    StepFrames(1);
    const auto position = overlay.GetComponent<uikit::RectTransform>()->Position();
    EXPECT_FLOAT_EQ(position.X, 120) << "across to the anchor";
    EXPECT_FLOAT_EQ(position.Y, 75) << "at its own height";
    AdvanceTime(1);
    EXPECT_TRUE(overlay.IsVisible());
}

} // namespace
} // namespace ruvo::ui
