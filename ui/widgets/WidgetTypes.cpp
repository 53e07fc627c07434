#include "ui/widgets/WidgetTypes.h"

#include "ui/widgets/layout/CanvasOrdering.h"
#include "ui/widgets/layout/LayoutElements.h"
#include "ui/widgets/layout/LayoutGroups.h"
#include "ui/widgets/layout/ProgressBarHelpers.h"
#include "ui/widgets/layout/RectSizing.h"
#include "ui/widgets/layout/ShearUI.h"
#include "ui/widgets/layout/TabToggles.h"
#include "ui/widgets/scroll/Following.h"
#include "ui/widgets/scroll/HorizontalPageIndicator.h"
#include "ui/widgets/scroll/HorizontalPageSnapScrollRect.h"
#include "ui/widgets/scroll/Marquee.h"
#include "ui/widgets/scroll/MarqueeFocusEffects.h"
#include "ui/widgets/scroll/MarqueeItem.h"
#include "ui/widgets/scroll/MarqueePageIndicatorController.h"
#include "ui/widgets/scroll/PullToRefresh.h"
#include "ui/widgets/scroll/ScrollBindings.h"
#include "ui/widgets/scroll/ScrollStretchEffect.h"
#include "ui/widgets/scroll/ScrollToTarget.h"
#include "ui/widgets/scroll/ScrollableLobby.h"

namespace ruvo::ui {

namespace {

template<class T, class Base> auto Define(engine::TypeRegistry& registry, const char* name)
{
    auto builder = registry.Define<T, Base>(name);
    builder.Creatable();
    return builder;
}

void RegisterSizing(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(PixelRectSizer)))
        return;
    Define<PixelRectSizer, engine::Reflectable>(registry, "PixelRectSizer")
        .Setting("_heightDevicePixelsAndroid", &PixelRectSizer::_heightDevicePixelsAndroid)
        .Setting("_shouldAnimate", &PixelRectSizer::_shouldAnimate)
        .Setting("_shouldAnimateOnlyOnce", &PixelRectSizer::_shouldAnimateOnlyOnce);
    Define<AbsolutePixelHeight, engine::Reflectable>(registry, "AbsolutePixelHeight")
        .Setting("_numPixels", &AbsolutePixelHeight::_numPixels);
    Define<MinimumPhysicalPixelHeight, engine::Reflectable>(registry, "MinimumPhysicalPixelHeight")
        .Setting("_height", &MinimumPhysicalPixelHeight::_height);
    Define<RectAdjusterBinding, PropertyBinding>(registry, "RectAdjusterBinding")
        .Setting("_alternateRectValues", &RectAdjusterBinding::_alternateRectValues);
    Define<RectToRootCanvasSize, engine::Reflectable>(registry, "RectToRootCanvasSize")
        .Setting("_invertNarrowDeviceScaling", &RectToRootCanvasSize::_invertNarrowDeviceScaling)
        .Setting("_unscaledDevice", &RectToRootCanvasSize::_unscaledDevice)
        .Setting("_invertNarrowDevicScaleBy", &RectToRootCanvasSize::_invertNarrowDevicScaleBy)
        .Setting("_invertIphoneXScaleBy", &RectToRootCanvasSize::_invertIphoneXScaleBy);
    Define<ResizeSpriteToScreenSize, engine::Reflectable>(registry, "ResizeSpriteToScreenSize");
    Define<DimensionalScaler, engine::Reflectable>(registry, "DimensionalScaler")
        .Setting("IsWidthPreferred", &DimensionalScaler::IsWidthPreferred)
        .Setting("FixedAspectRatio", &DimensionalScaler::FixedAspectRatio);
    Define<ShearUI, uikit::Image>(registry, "ShearUI")
        .Setting("skewX", &ShearUI::skewX)
        .Setting("skewY", &ShearUI::skewY);
    Define<ShearUIController, engine::Reflectable>(registry, "ShearUIController")
        .Setting("currentSkewX", &ShearUIController::currentSkewX)
        .Setting("_currentSkewY", &ShearUIController::_currentSkewY);
    Define<AutoPaddingRequestsProgressBar, engine::Reflectable>(registry, "AutoPaddingRequestsProgressBar")
        .Method("RecalculatePadding", &AutoPaddingRequestsProgressBar::RecalculatePadding);
    Define<SwapProgressBarWhenFull, engine::Reflectable>(registry, "SwapProgressBarWhenFull")
        .Setting("progressBarSlider", &SwapProgressBarWhenFull::progressBarSlider)
        .Setting("progressBarFullSprite", &SwapProgressBarWhenFull::progressBarFullSprite)
        .Setting("progressBarNormalSprite", &SwapProgressBarWhenFull::progressBarNormalSprite)
        .Method("onValueChanged", &SwapProgressBarWhenFull::onValueChanged);
}

} // namespace

void WidgetTypes::Register(engine::TypeRegistry& registry)
{
    RegisterSizing(registry);
    LayoutGroupTypes::Register(registry);
    TabToggleGroup::Register(registry);
    CanvasOrderingTypes::Register(registry);
    LayoutElementTypes::Register(registry);
    FollowingTypes::Register(registry);
    ScrollableLobbyViewModelBase::Register(registry);
    PullToRefreshTypes::Register(registry);
    ScrollToTargetTypes::Register(registry);
    ScrollBindingTypes::Register(registry);
    ScrollStretchEffectTypes::Register(registry);
    Marquee::Register(registry);
    MarqueeItem::Register(registry);
    MarqueeLerpOnFocusedItem::Register(registry);
    HorizontalPageIndicator::Register(registry);
    MarqueePageIndicatorController::Register(registry);
    HorizontalPageSnapScrollRect::Register(registry);
    HorizontalPageIndicatorController::Register(registry);
}

} // namespace ruvo::ui
