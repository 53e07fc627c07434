/*
 * Shows pictures of known pixel sizes through the fitting bindings and compares the layout height
 * or rectangle size that results. Each test builds its elements, binds to the model's Shown
 * property, sets the binding's own fields and steps one frame before the first picture. Where a
 * resize waits for the end of the frame, further steps let it run before the check.
 */
#include "ui/bindings/FittingBindings.h"

#include "ui/bindings/BindingLibraryTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

namespace ruvo::ui {
namespace {

using engine::Value;
using testing::BindingLibraryFixture;

class FittingBindingsTest : public BindingLibraryFixture {
protected:
    FittingBindingsTest() { (void)TandriApplication::Instance(); }
    template<class B> B& Bind(engine::GameObject& object)
    {
        auto& binding = object.AddComponent<B>();
        // Ties the binding to the value that model.SetShown changes.
        binding.propertyName = "Shown";
        return binding;
    }
    static Value Picture(int width, int height)
    {
        return Value::Boxed(BuildSprite(std::make_shared<uikit::Texture2D>(width, height)));
    }
};

TEST_F(FittingBindingsTest, AHorizontalPictureSetsTheLayoutHeight)
{
    auto& row = Element("Row", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300}});
    auto& layout = row.AddComponent<uikit::LayoutElement>();
    auto& picture = Element("Picture", {}, &row);
    auto& binding = Bind<ResizeLayoutToHorizontalImageBinding>(picture);
    binding._targetLayout = &layout;
    StepFrames(1);
    model.SetShown(Picture(1200, 400));
    StepFrames(2);
    // The row is 600 wide, so a 1200 x 400 picture needs 600 * 400 / 1200 = 200.
    EXPECT_FLOAT_EQ(layout.PreferredHeightValue, 200);
}

TEST_F(FittingBindingsTest, AreaIsCoveredAlongOneAxis)
{
    auto& area = Element("Area", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    auto& picture = Element("Picture", {}, &area);
    auto& binding = Bind<ResizeToAreaImageBinding>(picture);
    binding._targetSizeSceneObjectRect = area.GetComponent<uikit::RectTransform>();
    StepFrames(1);
    struct Case {
        Value Given;
        uikit::Vector2 Size;
    };
    // The area is 200 x 100. A 4:1 picture keeps the height 100 and grows to 400 wide; a 1:4
    // picture keeps the width 200 and grows to 800 high; none takes the area's own size.
    for (const auto& c :
        {Case {Picture(400, 100), {400, 100}}, Case {Picture(100, 400), {200, 800}}, Case {Value(), {200, 100}}}) {
        model.SetShown(c.Given);
        StepFrames(2);
        EXPECT_EQ(picture.GetComponent<uikit::RectTransform>()->SizeDelta(), c.Size);
    }
}

TEST_F(FittingBindingsTest, VerticalFitUsesTheWidthLeftToThePicture)
{
    auto& cell = Element("Cell", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 100}});
    auto& layout = cell.AddComponent<uikit::LayoutElement>();
    auto& binding = Bind<FitImageToVerticalLayoutBinding>(cell);
    binding._unusedImageWidth = 20;
    StepFrames(1);
    model.SetShown(Picture(300, 150));
    // 320 - 20 leaves 300 for the picture, hence 300 * 150 / 300 = 150. No frame is stepped in
    // between: with a known width the height is set at once.
    EXPECT_FLOAT_EQ(layout.PreferredHeightValue, 150);

    // Not sized yet: the fit waits for the end of the frame and uses the width the rectangle has then.
    auto* rect = cell.GetComponent<uikit::RectTransform>();
    rect->SetSizeDelta({0, 100});
    model.SetShown(Picture(600, 300));
    rect->SetSizeDelta({620, 100});
    StepFrames(2);
    // 620 - 20 leaves 600, hence 600 * 300 / 600 = 300.
    EXPECT_FLOAT_EQ(layout.PreferredHeightValue, 300);
}

} // namespace
} // namespace ruvo::ui
