/*
 * Implements behaviour added to text elements: bending the mesh, answering link taps, changing
 * letter case, counting numbers and scrolling. The mesh work runs each time the text rebuilds its
 * vertices, while counting and scrolling are coroutines that advance once per frame. Link taps go
 * through tables that Bind fills, parallel by method index, so Awake has to succeed before a click
 * has any effect. Objects that may go away in the meantime are held by handles and tested before
 * use. Registration at the end ties the reflected classes and their settings to names.
 */
#include "ui/widgets/RichTextWidgets.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/ValueConversion.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/VertexHelper.h"
#include "services/core/DomainEvents.h"
#include "services/device/PerformanceReporter.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/localization/LocalizationManager.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo::ui {

// --- WarpableRichText ---

void WarpableRichText::Start()
{
    uikit::Text::Start();
    vertexCurve.PreWrapMode = engine::WrapMode::Once;
    vertexCurve.PostWrapMode = engine::WrapMode::Once;
}

void WarpableRichText::OnEnable()
{
    uikit::Text::OnEnable();
    SetVerticesDirty();
    // Once more a frame later, when layouts above have settled the text's rectangle.
    StartCoroutine(RebuildNextFrame());
}

engine::Routine WarpableRichText::RebuildNextFrame()
{
    co_await engine::WaitForNextFrame {};
    SetVerticesDirty();
}

// The base class builds the quads first, since both passes below read its mesh and the cached
// layout that indexes it. The first pass measures how far the drawn characters reach, and the
// second moves and turns each quad. With warping off, or nothing to measure, the mesh stays as the
// base made it.
void WarpableRichText::OnPopulateMesh(uikit::VertexHelper& vh)
{
    uikit::Text::OnPopulateMesh(vh);
    if (!enableVertexWarping)
        return;
    const uikit::TextLayout& layout = CachedLayout();
    const int vertexCount = vh.CurrentVertCount();
    const auto drawn = [&](const uikit::UICharInfo& c) {
        // All four vertices of the quad must exist: in a mesh of 8, index 4 passes (4 + 3 = 7) and
        // index 5 does not.
        return c.IsVisible && c.VertexIndex >= 0 && c.VertexIndex + 3 < vertexCount;
    };
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    int characterCount = 0;
    for (const uikit::UICharInfo& c : layout.Characters) {
        if (!drawn(c))
            continue;
        ++characterCount;
        for (int k = 0; k < 4; ++k) {
            const float x = vh.Vertices()[static_cast<std::size_t>(c.VertexIndex + k)].Position.X;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    }
    // A width of zero would be a divisor in t below.
    if (characterCount == 0 || !(maxX > minX))
        return;
    const float width = maxX - minX;
    // The count takes in characters that are not drawn, such as spaces. With 10 characters and a
    // multiplier of 1, a curve value of -0.5 shifts a character by -5.
    const float scale = scaleMultiplierPerCharacter * static_cast<float>(layout.Characters.size());
    constexpr float step = 0.0001F;
    for (const uikit::UICharInfo& c : layout.Characters) {
        if (!drawn(c))
            continue;
        uikit::UIVertex quad[4];
        for (int k = 0; k < 4; ++k)
            vh.PopulateUIVertex(quad[k], c.VertexIndex + k);
        // The character turns about the middle of its bottom-left and top-right corners, on its baseline.
        const float midX = (quad[0].Position.X + quad[2].Position.X) / 2;
        const float midY = c.CursorPos.Y;
        const float t = (midX - minX) / width;
        const float y0 = vertexCurve.Evaluate(t) * scale;
        const float y1 = vertexCurve.Evaluate(t + step) * scale;
        // As width * t is midX - minX, this comes down to width * step, apart from rounding: 0.02
        // for a text 200 wide. Together with ty it is the curve's direction at the character.
        const float tx = width * (t + step) + minX - midX;
        const float ty = y1 - y0;
        const float length = std::sqrt(tx * tx + ty * ty);
        // The clamp keeps a ratio that rounding pushed past 1 from turning acos into NaN. The arc
        // cosine has no sign, so a curve that does not rise takes 360 minus the angle: tx 0.02 and
        // ty -0.02 give 45, then 315, a turn of -45 degrees. A flat curve gives 360, which is no
        // turn.
        float angle = length > 0 ? std::acos(std::clamp(tx / length, -1.0F, 1.0F)) * 57.29578F : 0;
        if (!(ty > 0))
            angle = 360 - angle;
        const float radians = angle / 57.29578F;
        const float cosA = std::cos(radians);
        const float sinA = std::sin(radians);
        for (auto& vertex : quad) {
            // The corner is turned about the pivot first and lifted by y0 afterwards, so the lift
            // itself stays vertical.
            const float dx = vertex.Position.X - midX;
            const float dy = vertex.Position.Y - midY;
            vertex.Position.X = midX + dx * cosA - dy * sinA;
            vertex.Position.Y = midY + dx * sinA + dy * cosA + y0;
        }
        for (int k = 0; k < 4; ++k)
            vh.SetUIVertex(quad[k], c.VertexIndex + k);
    }
}

// --- RichTextLinkBinding ---

namespace {

// Looks the method up on the view model's runtime type, not on ViewModel itself. The result is
// null for a type the registry does not know or a name it lacks; among several methods of one name
// the first is taken.
const engine::MethodInfo* FindMethod(const ViewModel& viewModel, const std::string& name)
{
    const engine::TypeInfo* type = engine::TypeRegistry::Shared().Find(typeid(viewModel));
    if (!type)
        return nullptr;
    const auto methods = type->FindMethods(name);
    return methods.empty() ? nullptr : methods.front();
}

} // namespace

std::string RichTextLinkBinding::Context() const
{
    return " (" + GetGameObject().Name() + ")";
}

// Each early return leaves _initialized false, and OnPointerClick then ignores every tap. The
// canvas comes before the camera because its render mode decides whether a camera is used at all:
// an overlay canvas is drawn straight to the screen, so its points are converted without one.
void RichTextLinkBinding::Awake()
{
    engine::Component::Awake();
    _label = GetGameObject().GetComponent<uikit::Text>();
    _canvas = GetComponentInParent<uikit::Canvas>(true);
    if (!_canvas) {
        engine::Console::LogError("RichTextLinkBinding could not find a Canvas among its parents" + Context());
        return;
    }
    if (!_label) {
        engine::Console::LogError("RichTextLinkBinding could not find the rich-text component" + Context());
        return;
    }
    if (!_label->RaycastTarget) {
        engine::Console::LogWarning(
            "RichTextLinkBinding: the text is not a raycast target, so its links will not work" + Context());
        return;
    }
    _camera = _canvas->RenderMode == uikit::CanvasRenderMode::ScreenSpaceOverlay ? nullptr : _canvas->WorldCamera.Get();
    CheckAndBind();
    _initialized = true;
}

void RichTextLinkBinding::CheckAndBind()
{
    if (!_methodNames.empty())
        Bind(false);
}

// Rebuilds the tables from the current names, so a later call replaces the earlier binding. Entry
// i of each table belongs to name i, and a name that finds nothing keeps its place. With seekOnly
// the search logs no failures and clears the view model of a name without a method.
std::vector<ViewModel*> RichTextLinkBinding::Bind(bool seekOnly)
{
    if (_methodNames.empty())
        return {};
    const std::size_t count = _methodNames.size();
    _viewModels.assign(count, {});
    _methodInfos.assign(count, nullptr);
    _actionNames.assign(count, {});
    _idToIndexDict.clear();
    for (std::size_t index = 0; index < count; ++index) {
        const std::string& name = _methodNames[index];
        // Skipped but still counted, so later links keep their numbers: the names A, empty, C
        // answer to id_1 and id_3.
        if (name.empty())
            continue;
        if (_routeCommandDown) {
            ViewModel* nearest = GetComponentInParent<ViewModel>(true);
            if (!nearest) {
                if (!seekOnly)
                    engine::Console::LogWarning(
                        "Binding is not under a ViewModel, so won't have any effect" + Context());
                // The parents are the same for each name, so the remaining ones would fail too;
                // their entries stay null.
                break;
            }
            for (ViewModel* below : nearest->GetComponentsInChildren<ViewModel>(true)) {
                if (below == nearest)
                    continue;
                if (const engine::MethodInfo* method = FindMethod(*below, name)) {
                    _viewModels[index] = below;
                    _methodInfos[index] = method;
                    break;
                }
            }
            if (!_methodInfos[index] && !seekOnly)
                engine::Console::LogWarning("Binding couldn't find a ViewModel with a method <i>" + name
                    + "</i> while searching downward, so won't have any effect" + Context());
        } else {
            const auto above = GetComponentsInParent<ViewModel>(true);
            if (above.empty()) {
                if (!seekOnly)
                    engine::Console::LogWarning(
                        "Binding is not under a ViewModel, so won't have any effect" + Context());
                break;
            }
            for (ViewModel* candidate : above) {
                // Stored before the method is known, because the error below takes the type name
                // from the last candidate tried.
                _viewModels[index] = candidate;
                if ((_methodInfos[index] = FindMethod(*candidate, name)))
                    break;
            }
            if (!_methodInfos[index] && !seekOnly)
                engine::Console::LogError("Binding did not find a method <i>" + name + "</i> to bind to on <i>"
                    + _viewModels[index]->TypeName() + "</i>" + Context());
        }
        if (_methodInfos[index])
            _idToIndexDict[_idPrefix + std::to_string(index + 1)] = index;
        else if (seekOnly)
            _viewModels[index] = nullptr;
        if (_viewModels[index] && _methodInfos[index])
            _actionNames[index] = _viewModels[index]->TypeName() + "." + _methodInfos[index]->Name;
    }
    std::vector<ViewModel*> bound;
    for (const auto& viewModel : _viewModels)
        bound.push_back(viewModel.Get());
    return bound;
}

std::optional<std::size_t> RichTextLinkBinding::IndexOfLink(const std::string& id) const
{
    const auto found = _idToIndexDict.find(id);
    return found == _idToIndexDict.end() ? std::nullopt : std::optional(found->second);
}

// Takes the tap from screen to label coordinates, finds the link there and calls the method bound
// to its id. A tap beside the links ends quietly; only a link without a bound method is logged.
void RichTextLinkBinding::OnPointerClick(uikit::PointerEventData& data)
{
    if (!_initialized || !_label)
        return;
    const auto* rect = uikit::RectTransform::Of(_label->GetGameObject());
    uikit::Vector2 local;
    if (!rect
        || !uikit::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.Position, _camera.Get(), local))
        return;
    const uikit::UILinkInfo* link = _label->FindIntersectingLink(local);
    if (!link)
        return;
    if (const auto index = IndexOfLink(link->Id))
        Invoke(*index);
    else
        engine::Console::LogWarning(
            "RichTextLinkBinding" + Context() + ": the link \"" + link->Id + "\" has no bound method");
}

void RichTextLinkBinding::Invoke(std::size_t index, const std::vector<engine::Value>& customArguments)
{
    if (index >= _viewModels.size() || index >= _methodInfos.size())
        return;
    ViewModel* viewModel = _viewModels[index].Get();
    const engine::MethodInfo* method = _methodInfos[index];
    if (!viewModel || !method)
        return;
    // The mark is set before the method runs, so the method's own work falls after the start.
    // Without a reporter service the call goes ahead unmarked.
    if (!_actionNames[index].empty())
        if (auto* reporter = CommonServiceFactory::GetServiceIfExists<PerformanceReporter>())
            reporter->MarkActionStart(_actionNames[index]);
    // The custom arguments travel as one sequence, whatever the method declares: two values arrive
    // as a single argument holding both.
    if (!customArguments.empty()) {
        const engine::Value arguments[] {engine::Value(engine::Sequence(customArguments))};
        method->Invoke(*viewModel, arguments);
        return;
    }
    if (method->Parameters.empty()) {
        method->Invoke(*viewModel, {});
        return;
    }
    // Each parameter takes a component of this object that it accepts (none when there is none).
    std::vector<engine::Value> arguments;
    // The list must end up as long as the parameter list, so a parameter without a match gets an
    // empty value. The first fitting component wins, and the same one may serve several
    // parameters.
    for (const engine::ValueType& parameter : method->Parameters) {
        engine::Value argument;
        for (const auto& component : GetGameObject().Components()) {
            engine::Value candidate(component.get());
            if (!component->IsDestroyed() && parameter.Accepts(candidate) != engine::Fit::No) {
                argument = candidate;
                break;
            }
        }
        arguments.push_back(argument);
    }
    method->Invoke(*viewModel, arguments);
}

// --- Post-processors ---

namespace {

// Letter case by the Unicode character properties, the same in every language (simple case mapping, one
// character for one).
std::u32string WithCase(std::u32string text, bool upper)
{
    // Replaced in place, so the number of characters stays the same: a German sharp s has no
    // single-character capital in this mapping and remains as it is.
    for (char32_t& c : text)
        c = static_cast<char32_t>(upper ? u_toupper(static_cast<UChar32>(c)) : u_tolower(static_cast<UChar32>(c)));
    return text;
}

std::string WithCase(const std::string& text, bool upper)
{
    return uikit::RichText::EncodeUtf8(WithCase(uikit::RichText::DecodeUtf8(text), upper));
}

} // namespace

// The argument only selects the overload. The names and numbers have to match the enumeration in
// the header, and the static object keeps the returned reference valid.
const engine::EnumInfo& DescribeEnum(CapitalizationOptions)
{
    static const engine::EnumInfo info {"CapitalizationOptions", typeid(CapitalizationOptions),
        {{"Lowercase", 0}, {"Uppercase", 1}, {"CapitalizeWords", 2}}};
    return info;
}

std::string PostProcessCapitalization::PostProcess(const std::string& text)
{
    if (text.empty())
        return text;
    switch (_capitalization) {
    case CapitalizationOptions::Lowercase:
        return WithCase(text, false);
    case CapitalizationOptions::Uppercase:
        return WithCase(text, true);
    case CapitalizationOptions::CapitalizeWords: {
        // Split at each space, so runs of spaces stay as they are.
        std::u32string words = WithCase(uikit::RichText::DecodeUtf8(text), false);
        // The text is already lower case, so only first letters need changing: "hELLO  wORLD"
        // becomes "Hello  World". A space is the only word break, so "well-known" becomes
        // "Well-known".
        bool start = true;
        for (char32_t& c : words) {
            if (start)
                c = static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
            start = c == ' ';
        }
        return uikit::RichText::EncodeUtf8(words);
    }
    }
    // A scene value outside the enumeration: the text stays readable rather than the screen failing.
    engine::Console::LogError(
        "Could not process capitalization option: " + std::to_string(static_cast<std::int32_t>(_capitalization)));
    return text;
}

std::string PostProcessRemoveLeadingText::PostProcess(const std::string& text)
{
    // Removes one exact occurrence, case included: taking "a" from "aab" leaves "ab".
    if (!_textToRemove.empty() && text.starts_with(_textToRemove))
        return text.substr(_textToRemove.size());
    return text;
}

// --- Counting text ---

void TextCounterBinding::Start()
{
    // Fetched before the base class starts, because Refresh does nothing without the label and a
    // value arriving during that start would not be shown.
    _text = GetGameObject().GetComponent<uikit::Text>();
    PropertyBinding::Start();
}

void TextCounterBinding::OnEnable()
{
    PropertyBinding::OnEnable();
    if (_pendingValue) {
        const std::int32_t target = *_pendingValue;
        _pendingValue.reset();
        StartCount(target);
    }
}

void TextCounterBinding::ReceiveValue(const engine::Value& value)
{
    std::int32_t target = 0;
    if (!value.IsNull()) {
        try {
            target = ConvertValue(value, engine::Value::Kind::Int32).Get<std::int32_t>();
        } catch (const engine::ValueTypeError&) {
            // Not a number: counted as none, like a missing value.
        }
    }
    // While the object is inactive only the latest value is kept: 5 followed by 8 leads to a
    // single count towards 8 in OnEnable.
    if (GetGameObject().ActiveInHierarchy())
        StartCount(target);
    else
        _pendingValue = target;
}

void TextCounterBinding::StartCount(std::int32_t target)
{
    // Stopping the earlier count keeps two coroutines from writing the label in turn. The new one
    // starts from _previousValue, which Count sets only when it finishes.
    if (_running)
        StopCoroutine(*_running);
    _running = StartCoroutine(Count(_previousValue, target));
}

// Eases from the old number to the target, with the time left as the smoothing time, which the
// loop condition keeps above zero. The last Refresh shows the exact target, wherever the easing
// got to. With _tickSeconds at zero or below the loop is skipped and the target appears at once.
// With _countFromZero the next count starts at 0 again.
engine::Routine TextCounterBinding::Count(std::int32_t from, std::int32_t target)
{
    _counting = true;
    float current = static_cast<float>(from);
    float speed = 0;
    float remaining = _tickSeconds;
    while (remaining > 0) {
        // The cast drops the fraction, so 41.9 shows as 41.
        Refresh(static_cast<std::int32_t>(current));
        const auto delta = static_cast<float>(GetWorld().GetTime().DeltaTime());
        current = engine::SmoothDamp(current, static_cast<float>(target), speed, remaining, delta);
        remaining -= delta;
        co_await engine::WaitForNextFrame {};
    }
    Refresh(target);
    _previousValue = _countFromZero ? 0 : target;
    _counting = false;
}

void TextCounterBinding::Refresh(const std::optional<std::int32_t>& value)
{
    if (!_text)
        return;
    if (!value) {
        _text->SetText({});
        return;
    }
    const NumberCulture& culture = LocalizationManager::CurrentCulture();
    if (_format.empty()) {
        _text->SetText(ValueToText(engine::Value(*value), culture));
        return;
    }
    FormatResult formatted = FormatValue(_format, engine::Value(*value), culture);
    // When the format fails, the plain number is shown in its place.
    _text->SetText(formatted ? std::move(formatted.Text) : ValueToText(engine::Value(*value), culture));
}

// --- Scrolling text ---

void ScrollingRichText::Awake()
{
    engine::Component::Awake();
    uikit::Text* text = _text.Get();
    if (!text)
        return;
    m_textRectTransform = uikit::RectTransform::Of(text->GetGameObject());
    if (!m_textRectTransform)
        return;
    // Copied first, then placed under the text, so that the copy holds no copy of itself.
    engine::GameObject& copy = engine::Instantiate(text->GetGameObject(), text->GetGameObject().Parent());
    // As a child the copy moves along with the text, so Scroll has to move only the original.
    copy.SetParent(&text->GetGameObject());
    copy.SetName(text->GetGameObject().Name() + " (scrolling copy)");
    m_cloneTextObject = &copy;
    // The copy follows the text on its right: anchored at the text's right edge.
    if (auto* rect = uikit::RectTransform::Of(copy)) {
        rect->SetAnchorMin({1, 1});
        rect->SetAnchorMax({1, 1});
    }
}

uikit::Text* ScrollingRichText::Copy() const
{
    engine::GameObject* copy = m_cloneTextObject.Get();
    return copy ? copy->GetComponent<uikit::Text>() : nullptr;
}

void ScrollingRichText::Start()
{
    engine::Component::Start();
    if (m_textRectTransform)
        StartCoroutine(Scroll());
}

engine::Routine ScrollingRichText::Scroll()
{
    uikit::RectTransform* rect = m_textRectTransform.Get();
    uikit::Text* text = _text.Get();
    if (!rect || !text)
        co_return;
    float width = text->PreferredWidth();
    const uikit::Vector3 start = rect->Position();
    _scrollPosition = 0;
    while (true) {
        // Read again every frame, as either object may have gone since the last one; the loop then
        // idles without touching them.
        rect = m_textRectTransform.Get();
        text = _text.Get();
        if (rect && text) {
            width = text->PreferredWidth();
            if (uikit::Text* copy = Copy())
                copy->SetText(text->GetText());
            // The remainder makes the movement repeat after one text width: at 200 wide, a scroll
            // position of 450 gives -50. The position itself keeps growing.
            const float x = width > 0 ? -std::fmod(_scrollPosition, width) : 0;
            // Placed in the world: the rectangle's anchored position moves by what the world position must.
            const uikit::Transform* parent = rect->ParentTransform();
            const auto local
                = [&](uikit::Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
            const uikit::Vector3 wanted = local({x, start.Y, start.Z});
            const uikit::Vector3 now = local(rect->Position());
            const uikit::Vector2 anchored = rect->AnchoredPosition();
            // Only the difference is added, because the anchored position counts from the anchors
            // and not from the parent's origin. An anchored X of 30 with now at 10 and wanted at
            // -5 becomes 15.
            rect->SetAnchoredPosition({anchored.X + wanted.X - now.X, anchored.Y + wanted.Y - now.Y});
        }
        // A scrollSpeed of 1 means 10 units per second, so a frame of 0.02 s adds 0.2.
        _scrollPosition += scrollSpeed * 10 * static_cast<float>(GetWorld().GetTime().DeltaTime());
        co_await engine::WaitForNextFrame {};
    }
}

// --- Selection ---

void SelectionEventNotifier::OnSelect(uikit::BaseEventData& /*data*/)
{
    // The event carries only its type, so a listener cannot tell from it which element was
    // selected.
    DomainEvents::Raise(SelectionEvent {SelectionEventType::Selected});
}

void SelectionEventNotifier::OnDeselect(uikit::BaseEventData& /*data*/)
{
    DomainEvents::Raise(SelectionEvent {SelectionEventType::Deselected});
}

void RichTextWidgetTypes::Register(engine::TypeRegistry& registry)
{
    // This one type stands for the whole group: once it is known, a repeated call defines nothing
    // twice. It has to be defined in the same pass as the others.
    if (registry.Find(typeid(RichTextLinkBinding)))
        return;
    registry.Define<RichTextLinkBinding, engine::Reflectable>("RichTextLinkBinding")
        .Creatable()
        .Setting("_idPrefix", &RichTextLinkBinding::_idPrefix)
        .Setting("_methodNames", &RichTextLinkBinding::_methodNames)
        .Setting("_routeCommandDown", &RichTextLinkBinding::_routeCommandDown);
    registry.Define<PostProcessCapitalization, engine::Reflectable>("PostProcessCapitalization")
        .Creatable()
        .Setting("_capitalization", &PostProcessCapitalization::_capitalization);
    registry.Define<PostProcessPrepend, engine::Reflectable>("PostProcessPrepend")
        .Creatable()
        .Setting("_prependWith", &PostProcessPrepend::_prependWith);
    registry.Define<PostProcessRemoveLeadingText, engine::Reflectable>("PostProcessRemoveLeadingText")
        .Creatable()
        .Setting("_textToRemove", &PostProcessRemoveLeadingText::_textToRemove);
    registry.Define<SelectionEventNotifier, engine::Reflectable>("SelectionEventNotifier").Creatable();
    registry.Define<TextCounterBinding, PropertyBinding>("TextCounterBinding")
        .Creatable()
        .Setting("_format", &TextCounterBinding::_format)
        .Setting("_countFromZero", &TextCounterBinding::_countFromZero)
        .Setting("_tickSeconds", &TextCounterBinding::_tickSeconds);
    registry.Define<ScrollingRichText, engine::Reflectable>("ScrollingRichText")
        .Creatable()
        .Setting("_text", &ScrollingRichText::_text)
        .Setting("scrollSpeed", &ScrollingRichText::scrollSpeed);
}

} // namespace ruvo::ui
