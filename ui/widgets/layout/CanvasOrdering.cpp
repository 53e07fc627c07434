/*
 * Carries bound values, triggers and lifecycle events over to canvases, graphics, texts and
 * images. Most components look their target up once while waking or starting and keep a handle, so
 * a target that is gone later is passed by instead of being touched. The shift trigger picks its
 * targets in Awake, so its settings must be in place before it wakes. RichTextPatcher and
 * TexturesDestructor first gather handles and act on them later, one on a timer and the other on
 * switch-off. Register makes the types known to the engine by name, along with the settings and
 * methods that can be reached that way.
 */
#include "ui/widgets/layout/CanvasOrdering.h"

#include "core/common/CommonServiceFactory.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Texture.h"
#include "ui/framework/bindings/Comparison.h"

#include <limits>
#include <optional>
#include <string>

namespace ruvo::ui {

namespace {
// Tries the two floating-point types in turn. A value that holds neither gives nullopt, which the
// alpha binding takes as a reason to leave the group as it is; a double is narrowed to float.
std::optional<float> ReadNumber(const engine::Value& value)
{
    if (const float* number = value.TryGet<float>())
        return *number;
    if (const double* number = value.TryGet<double>())
        return static_cast<float>(*number);
    return std::nullopt;
}
} // namespace

void CanvasActiveBinding::Awake()
{
    PropertyBinding::Awake();
    _canvas = GetComponent<uikit::Canvas>();
}

void CanvasActiveBinding::ReceiveValue(const engine::Value& value)
{
    if (uikit::Canvas* canvas = _canvas.Get())
        canvas->SetEnabled(IsBooleanTrue(value));
}

void CanvasOrderBinding::Awake()
{
    PropertyBinding::Awake();
    _canvas = GetComponent<uikit::Canvas>();
}

void CanvasOrderBinding::ReceiveValue(const engine::Value& value)
{
    uikit::Canvas* canvas = _canvas.Get();
    const std::optional<std::int64_t> order = ReadInteger(value);
    // The optional is tested for presence, not for its number, so an order of 0 is applied like
    // any other.
    if (canvas && order)
        canvas->SortingOrder = static_cast<int>(*order);
}

void CanvasGroupAlphaBinding::Awake()
{
    PropertyBinding::Awake();
    _canvasGroup = GetComponent<uikit::CanvasGroup>();
    // Remembered now because ReceiveValue overwrites BlocksRaycasts. A group that lets pointers
    // through at this moment is not made to block them later.
    if (const uikit::CanvasGroup* group = _canvasGroup.Get())
        _originalBlockRayCastsValue = group->BlocksRaycasts;
    else
        engine::Console::LogWarning(
            BindingClassName(*this) + ": Binding has no Canvas Group component to operate on - will be ignored");
}

void CanvasGroupAlphaBinding::ReceiveValue(const engine::Value& value)
{
    uikit::CanvasGroup* group = _canvasGroup.Get();
    const std::optional<float> alpha = ReadNumber(value);
    if (!group || !alpha)
        return;
    group->Alpha = *alpha;
    // Alpha 0 fails the comparison and lets pointers through, while 0.01 passes it and makes the
    // group block again. When the setting is off or the group did not block at wake-up,
    // BlocksRaycasts is left untouched.
    if (_disableBlockRayCastsWhenInvisible && _originalBlockRayCastsValue)
        group->BlocksRaycasts = *alpha > std::numeric_limits<float>::denorm_min();
}

// Gathers the targets once, so canvases and particle systems added after this point are not
// shifted. The three settings are read here and nowhere else in the class, so changing them later
// has no effect.
void RenderingOrderShiftTrigger::Awake()
{
    // Without children the two layer flags are not consulted: the object's own canvas and own
    // particle system are both taken, whichever of them exist.
    if (!_shouldShiftChildren) {
        if (uikit::Canvas* canvas = GetComponent<uikit::Canvas>())
            _canvases.emplace_back(canvas);
        if (engine::ParticleSystem* renderer = GetComponent<engine::ParticleSystem>())
            _renderers.emplace_back(renderer);
        return;
    }
    // The argument true asks for inactive objects as well. The object's own canvas comes through
    // this same call, so switching the canvas flag off leaves that one out too.
    if (_shouldShiftCanvasLayers)
        for (uikit::Canvas* canvas : GetComponentsInChildren<uikit::Canvas>(true))
            _canvases.emplace_back(canvas);
    if (_shouldShiftRendererLayers)
        for (engine::ParticleSystem* renderer : GetComponentsInChildren<engine::ParticleSystem>(true))
            _renderers.emplace_back(renderer);
}

// Adds to whatever order the target has at this moment, so shifts pile up: an order of 10 goes to
// 15 and 20 after two raises of 5, then to 17 after -3. Data that is not a whole number changes
// nothing.
void RenderingOrderShiftTrigger::OnTriggerRaised(const engine::Value& data)
{
    const std::optional<std::int64_t> shift = ReadInteger(data);
    if (!shift)
        return;
    for (const auto& handle : _canvases)
        if (uikit::Canvas* canvas = handle.Get())
            canvas->SortingOrder += static_cast<int>(*shift);
    for (const auto& handle : _renderers)
        if (engine::ParticleSystem* renderer = handle.Get())
            renderer->Renderer.SortingOrder += static_cast<int>(*shift);
}

void ChangeCanvasSortingOrder::Awake()
{
    _canvas = GetComponent<uikit::Canvas>();
}

// Sets an absolute order, where the shift trigger adds to the present one. It relies on the handle
// taken in Awake and does nothing without a canvas.
void ChangeCanvasSortingOrder::SetCanvasSortOrder(int order)
{
    if (uikit::Canvas* canvas = _canvas.Get())
        canvas->SortingOrder = order;
}

void SiblingIndexOnEnable::OnEnable()
{
    // A negative setting is raised to 0 before the cast, since -1 turned into std::size_t would be
    // a huge index.
    GetGameObject().SetSiblingIndex(static_cast<std::size_t>(std::max(0, _siblingIndexWhenEnabled)));
}

void DrivenColor::Start()
{
    _targetGraphic = GetComponent<uikit::Graphic>();
}

void DrivenColor::LateUpdate()
{
    // Both handles are asked anew every frame, so the copying stops without harm when either
    // graphic goes away. The colour is taken whole, alpha included.
    uikit::Graphic* target = _targetGraphic.Get();
    const uikit::Graphic* master = _masterGraphic.Get();
    if (target && master)
        target->SetColor(master->GetColor());
}

// Encodes the character as UTF-8 because IsValidString judges text, which puts typed characters
// and whole strings under the same rule. The first two parameters are unnamed because the answer
// depends on the character and CharacterSet alone.
char32_t StandardCharacterValidator::Validate(std::string_view, int, char32_t ch) const
{
    // The character as a one-character UTF-8 text.
    std::string one;
    if (ch < 0x80) {
        one += static_cast<char>(ch);
    } else if (ch < 0x800) {
        // U+00E9 (é) gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
        one += static_cast<char>(0xC0 | (ch >> 6));
        one += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        // U+20AC (€) gives the bytes E2 82 AC: the top 4 bits, then two groups of 6.
        one += static_cast<char>(0xE0 | (ch >> 12));
        one += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        one += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        // U+1F600 gives the bytes F0 9F 98 80: the top 3 bits, then three groups of 6.
        one += static_cast<char>(0xF0 | (ch >> 18));
        one += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        one += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        one += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return StringUtilities::IsValidString(CharacterSet, one) ? ch : U'\0';
}

void RichTextPatcher::Start()
{
    // The shared_ptr aliases an empty one: it points at this component but owns nothing, so
    // dropping the registration does not delete it. For the same reason it does not keep the
    // component alive, and OnDestroy has to take the entry out.
    CommonServiceFactory::Register<RichTextPatcher>(std::shared_ptr<RichTextPatcher>(std::shared_ptr<void>(), this));
    StartCoroutine(Patch());
}

void RichTextPatcher::OnDestroy()
{
    // The entry is removed only if it is this patcher's own, so another instance registered in the
    // meantime keeps its place.
    if (CommonServiceFactory::GetServiceIfExists<RichTextPatcher>() == this)
        CommonServiceFactory::Unregister<RichTextPatcher>();
}

void RichTextPatcher::RegisterDamagedRichText(uikit::Text& text)
{
    // Held by handle because the text may be destroyed before the next pass. Queuing a text twice
    // is not checked and just marks it twice in that pass.
    _damagedInstances.emplace_back(&text);
}

engine::Routine RichTextPatcher::Patch()
{
    for (;;) {
        // The wait comes before the work, so texts queued within one interval share a single pass.
        co_await engine::WaitForSeconds {0.1};
        for (const auto& handle : _damagedInstances)
            if (uikit::Text* text = handle.Get()) {
                text->SetAllDirty();
                // The rect is marked as well so that the layout is worked out again along with the
                // text's own mesh.
                if (uikit::RectTransform* rect = text->GetRectTransform())
                    uikit::LayoutRebuilder::MarkLayoutForRebuild(*rect);
            }
        _damagedInstances.clear();
    }
}

void TexturesDestructor::Start()
{
    // Called without true, so inactive objects are not gathered. The mark is looked for on the
    // image's own object, which means that marking a parent does not spare the images below it.
    for (uikit::Image* image : GetComponentsInChildren<uikit::Image>())
        if (!image->GetGameObject().GetComponent<DontDestroyTexture>())
            _imagesToDestroy.emplace_back(image);
}

void TexturesDestructor::OnDisable()
{
    // The list is kept: a later switch-off finds these images without sprites and passes them by.
    for (const auto& handle : _imagesToDestroy) {
        uikit::Image* image = handle.Get();
        // An image whose sprite has no texture keeps that sprite. Setting null gives up this
        // image's share and does not destroy the texture outright.
        if (image && image->GetSprite() && image->GetSprite()->Texture())
            image->SetSprite(nullptr);
    }
}

void CanvasOrderingTypes::Register(engine::TypeRegistry& registry)
{
    // The first type stands for the whole group: once it is known the call returns, so registering
    // again does not define anything twice.
    if (registry.Find(typeid(CanvasActiveBinding)))
        return;
    registry.Define<CanvasActiveBinding, PropertyBinding>("CanvasActiveBinding").Creatable();
    registry.Define<CanvasOrderBinding, PropertyBinding>("CanvasOrderBinding").Creatable();
    registry.Define<CanvasGroupAlphaBinding, PropertyBinding>("CanvasGroupAlphaBinding")
        .Creatable()
        .Setting("_disableBlockRayCastsWhenInvisible", &CanvasGroupAlphaBinding::_disableBlockRayCastsWhenInvisible);
    registry.Define<RenderingOrderShiftTrigger, TriggerBinding>("RenderingOrderShiftTrigger")
        .Creatable()
        .Setting("_shouldShiftChildren", &RenderingOrderShiftTrigger::_shouldShiftChildren)
        .Setting("_shouldShiftCanvasLayers", &RenderingOrderShiftTrigger::_shouldShiftCanvasLayers)
        .Setting("_shouldShiftRendererLayers", &RenderingOrderShiftTrigger::_shouldShiftRendererLayers);
    registry.Define<ChangeCanvasSortingOrder, engine::Reflectable>("ChangeCanvasSortingOrder")
        .Creatable()
        .Method("SetCanvasSortOrder", &ChangeCanvasSortingOrder::SetCanvasSortOrder);
    registry.Define<SiblingIndexOnEnable, engine::Reflectable>("SiblingIndexOnEnable")
        .Creatable()
        .Setting("_siblingIndexWhenEnabled", &SiblingIndexOnEnable::_siblingIndexWhenEnabled);
    registry.Define<StandardCharacterValidator, engine::Reflectable>("StandardCharacterValidator").Creatable();
    registry.Define<RichTextPatcher, engine::Reflectable>("RichTextPatcher").Creatable();
    registry.Define<DontDestroyTexture, engine::Reflectable>("DontDestroyTexture").Creatable();
    registry.Define<TexturesDestructor, engine::Reflectable>("TexturesDestructor").Creatable();
    registry.Define<DrivenColor, engine::Reflectable>("DrivenColor")
        .Creatable()
        .Setting("_masterGraphic", &DrivenColor::_masterGraphic);
}

} // namespace ruvo::ui
