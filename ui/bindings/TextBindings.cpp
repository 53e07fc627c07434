/*
 * Turns the values a binding receives into the text, markup and fades of a text element. The text
 * members share one path: ReceiveValue takes a value, ComposeText escapes, formats, cuts and
 * truncates it, and Show writes it, after which RichTextBinding applies its colour tags. The
 * fading members run that path from a coroutine once the canvas group is invisible; the list,
 * badge and highlight members write by rules of their own. References are looked up in Awake or
 * Start, so these must run before a value is shown. The markup helpers work on byte offsets and
 * share one map of escaped characters.
 */
#include "ui/bindings/TextBindings.h"

#include "core/common/StringFormat.h"
#include "core/common/ValueConversion.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/RichText.h"
#include "ui/bindings/BindingValues.h"
#include "ui/localization/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace ruvo::ui {

namespace {

// Built once on first use. The encoded mark may take several bytes, so callers step by its size()
// and not by one.
const std::string& Mark()
{
    static const std::string mark = uikit::RichText::EncodeUtf8(std::u32string(1, uikit::RichText::EscapeMark));
    return mark;
}

// Reads the length from the lead byte's high bits: 0xC3 >> 5 is 6, so a character starting with
// 0xC3 takes 2 bytes. A byte that is no valid lead counts as 1, which keeps scans moving forward.
std::size_t Utf8Length(unsigned char lead)
{
    return lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
}

// For each byte: true when it starts a character that an escape mark makes plain text.
std::vector<bool> EscapedCharacters(const std::string& text)
{
    // The extra entry makes the position just past the last byte a valid index.
    std::vector<bool> escaped(text.size() + 1, false);
    const std::string& mark = Mark();
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, mark.size(), mark) == 0) {
            i += mark.size();
            if (i < text.size()) {
                // The character after a mark is stepped over whole, so a second mark directly
                // after the first is itself the escaped character and does not escape what follows
                // it.
                escaped[i] = true;
                i += Utf8Length(static_cast<unsigned char>(text[i]));
            }
        } else {
            ++i;
        }
    }
    return escaped;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// From `from`, the shortest run of characters other than line breaks followed by optional white space and '>':
// answers the run's end and the position after the '>'.
std::optional<std::pair<std::size_t, std::size_t>> NameThenClose(const std::string& text, std::size_t from)
{
    // Trying the ends from the shortest upwards gives the lazy match: for "gold >" from 0 the run
    // ends at 4, before the space, and the answer is {4, 6}.
    for (std::size_t end = from; end <= text.size(); ++end) {
        std::size_t p = end;
        while (p < text.size() && IsSpace(text[p]))
            ++p;
        if (p < text.size() && text[p] == '>')
            return std::pair {end, p + 1};
        // Tested only after the look for '>', because a line break may stand in the white space
        // before the '>' but not inside the name.
        if (end == text.size() || text[end] == '\n' || text[end] == '\r')
            return std::nullopt;
    }
    return std::nullopt;
}

// Length counts bytes from the opening '<' to just past the closing '>', so the caller can skip
// the whole match. Open and Close are kept apart because the match does not require them to be
// equal.
struct TagMatch {
    std::size_t Length = 0;
    std::string Open, Inner, Close;
};

// "<\s*(.*?)\s*>(.*?)<\s*/(.*?)\s*>" at position at (which holds an unescaped '<'), where '.' is no line break and
// the closing '<' is not an escaped one.
std::optional<TagMatch> MatchTagAt(const std::string& text, std::size_t at, const std::vector<bool>& escaped)
{
    std::size_t p = at + 1;
    while (p < text.size() && IsSpace(text[p]))
        ++p;
    auto open = NameThenClose(text, p);
    if (!open)
        return std::nullopt;
    TagMatch match;
    match.Open = text.substr(p, open->first - p);
    const std::size_t innerStart = open->second;
    for (std::size_t q = innerStart; q < text.size(); ++q) {
        if (text[q] == '\n' || text[q] == '\r')
            return std::nullopt;
        // An escaped '<' is plain text and stays part of the inner text.
        if (text[q] != '<' || escaped[q])
            continue;
        std::size_t s = q + 1;
        while (s < text.size() && IsSpace(text[s]))
            ++s;
        // A '<' without a slash opens another tag, which is kept as inner text. The first closing
        // tag ends the match whatever its name, so "<b><i>x</i>" gives Open "b" and Close "i".
        if (s >= text.size() || text[s] != '/')
            continue;
        auto close = NameThenClose(text, s + 1);
        if (!close)
            return std::nullopt;
        match.Inner = text.substr(innerStart, q - innerStart);
        // White space after the slash is not skipped: "</ gold>" gives " gold", which does not
        // equal an Open of "gold".
        match.Close = text.substr(s + 1, close->first - s - 1);
        match.Length = close->second - at;
        return match;
    }
    return std::nullopt;
}

// Changes ASCII letters only and keeps the byte length, so that offsets found in the lowered text
// also hold in the original; Highlight depends on this. The cast is needed because tolower is
// undefined for negative char values.
std::string Lower(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x80)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The filter for members that react to texts only: null, numbers and sequences all fail it.
bool IsText(const engine::Value& value)
{
    return value.Is<std::string>() || value.Is<UntrustedText>();
}

std::string ShownText(const engine::Value& element)
{
    return ValueToText(EscapeUntrusted(element), LocalizationManager::CurrentCulture());
}

// Does not return, so callers can use the pointer they have just tested without a branch of their
// own.
[[noreturn]] void NoElement(const engine::Component& binding, const char* what)
{
    throw std::runtime_error(
        BindingClassName(binding) + " has no " + what + " on " + HierarchyPath(&binding.GetGameObject()));
}

float FrameTime(const engine::Component& component)
{
    return static_cast<float>(component.GetWorld().GetTime().DeltaTime());
}

} // namespace

// ---- shared rules ----

std::string TextBindingBase::FormatString(const std::string& format, const engine::Value& value)
{
    FormatResult result = FormatValue(format, value, LocalizationManager::CurrentCulture());
    // Throwing here happens before anything is written, which is why the element keeps its old
    // text on a misfit.
    if (!result)
        throw FormatError("the format '" + format + "' does not fit the value: " + *result.Error);
    return std::move(result.Text);
}

std::string TextBindingBase::ComposeText(const engine::Value& value, bool expandArrays) const
{
    // Null skips the format and the suffix too, so "Level {0}" shows nothing rather than "Level ".
    if (value.IsNull())
        return {};
    // Escaping comes before formatting: markup written in the format stays markup, while markup
    // inside an untrusted value becomes plain text.
    const engine::Value safe = EscapeUntrusted(value);
    std::string shown;
    if (format.empty())
        shown = ValueToText(safe, LocalizationManager::CurrentCulture());
    else if (!expandArrays && safe.AsSequence())
        shown = FormatString(format, engine::Value(ValueToText(safe, LocalizationManager::CurrentCulture())));
    else
        shown = FormatString(format, safe);

    if (!terminator.empty()) {
        std::string cut = terminator;
        // Lets a terminator typed as a backslash and a letter stand for the real control
        // character: the two characters \n become one line break, \t one tab.
        for (auto [from, to] : {std::pair {"\\n", "\n"}, std::pair {"\\t", "\t"}})
            for (std::size_t at = cut.find(from); at != std::string::npos; at = cut.find(from, at + 1))
                cut.replace(at, 2, to);
        // The terminator goes as well as what follows it. One found at position 0 leaves an empty
        // text, and one that is absent changes nothing.
        if (const std::size_t at = shown.find(cut); at != std::string::npos)
            shown.resize(at);
    }

    if (truncateLength > 0) {
        const auto limit = static_cast<std::size_t>(truncateLength);
        // Lengths are compared in characters, and Utf8Offset turns them back into bytes so that no
        // character is split. With a limit of 10 and the suffix "...", the 12 characters of
        // "Championship" keep 10 - 3 = 7 and become "Champio...".
        if (CharacterCount(shown) > limit) {
            const std::size_t suffix = CharacterCount(truncateSuffix);
            // A suffix longer than the whole length cannot be shown: the text is cut to the length without it.
            if (suffix > limit)
                shown.resize(Utf8Offset(shown, limit));
            else
                shown = shown.substr(0, Utf8Offset(shown, limit - suffix)) + truncateSuffix;
        }
    }
    return shown;
}

// ---- RichTextBinding ----

void RichTextBinding::Awake()
{
    TextBindingBase::Awake();
    FindReferences();
}

// Virtual so that a derived member can look up further components in the same Awake; an override
// has to call this one to keep the text and layout references.
void RichTextBinding::FindReferences()
{
    text = GetComponent<uikit::Text>();
    layoutElement = GetComponent<uikit::LayoutElement>();
}

void RichTextBinding::ReceiveValue(const engine::Value& value)
{
    if (!text)
        NoElement(*this, "text element");
    // The order matters: the colour tags are replaced in what the element holds, so the composed
    // text must be written first.
    Show(ComposeText(value, true));
    ApplyColorTagsToElement();
}

void RichTextBinding::Show(const std::string& shown)
{
    if (text->GetText() == shown)
        return;
    text->SetText(shown);
    // Measured after the write, because the preferred sizes are read from the element and have to
    // belong to the new text.
    AdjustToLayoutElement();
}

void RichTextBinding::AdjustToLayoutElement()
{
    if (!layoutElement || !text)
        return;
    if (adjustToLayoutElementWidth)
        layoutElement->PreferredWidthValue = text->PreferredWidth();
    if (adjustToLayoutElementHeight)
        layoutElement->PreferredHeightValue = text->PreferredHeight();
}

void RichTextBinding::ApplyColorTagsToElement()
{
    if (!enableColorTag)
        return;
    std::string tinted = ApplyColorTags(text->GetText(), colorTags);
    // Written only when a tag was replaced, so text without listed tags causes no second write.
    if (tinted != text->GetText())
        text->SetText(std::move(tinted));
}

std::string RichTextBinding::ApplyColorTags(const std::string& shown, const std::vector<ColorTag>& tags)
{
    const std::vector<bool> escaped = EscapedCharacters(shown);
    std::string out;
    out.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size();) {
        if (shown[i] == '<' && !escaped[i]) {
            if (auto match = MatchTagAt(shown, i, escaped)) {
                // The first entry of a name wins if the table lists it twice. Names are compared
                // exactly, including case.
                auto entry = std::find_if(
                    tags.begin(), tags.end(), [&](const ColorTag& tag) { return tag.tag == match->Open; });
                if (match->Open == match->Close && entry != tags.end())
                    out += "<color=#" + HexRgb(entry->color) + ">" + match->Inner + "</color>";
                else
                    out.append(shown, i, match->Length);
                i += match->Length;
                continue;
            }
        }
        out.push_back(shown[i]);
        ++i;
    }
    return out;
}

// ---- TextBinding ----

void TextBinding::Start()
{
    // Looked up before the base's Start runs, so a value delivered from there already finds the
    // element.
    _text = GetComponent<uikit::Text>();
    TextBindingBase::Start();
}

void TextBinding::ReceiveValue(const engine::Value& value)
{
    Show(value);
}

void TextBinding::Show(const engine::Value& value)
{
    if (!_text)
        NoElement(*this, "text element");
    _text->SetText(ComposeText(value, false));
}

// ---- fading members ----

namespace {

// Fades the group out over seconds, runs change, and fades it back in; one step per frame, the first at once.
engine::Routine FadeSwap(
    engine::Component& owner, uikit::CanvasGroup* group, float seconds, std::function<void()> change)
{
    // A negative duration counts as zero. Both loops then break before dividing by time, and the
    // text changes with no frame in between.
    const float time = std::max(0.0f, seconds);
    float elapsed = 0;
    while (true) {
        elapsed += FrameTime(owner);
        if (time <= 0 || elapsed > time)
            break;
        // With a time of 0.5 and 0.25 seconds elapsed, alpha is 0.5. Without a group the waiting
        // stays the same and only the dimming is left out.
        if (group)
            group->Alpha = 1 - elapsed / time;
        co_await engine::WaitForNextFrame {};
    }
    if (group)
        group->Alpha = 0;
    // Runs at alpha 0, so the change itself is not seen. The first step of the fade-in follows in
    // the same frame.
    change();
    elapsed = 0;
    while (true) {
        elapsed += FrameTime(owner);
        if (time <= 0 || elapsed > time)
            break;
        if (group)
            group->Alpha = elapsed / time;
        co_await engine::WaitForNextFrame {};
    }
    // The last step seldom lands on exactly 1, so the end value is set outright.
    if (group)
        group->Alpha = 1;
}

} // namespace

void TextFadeBinding::Awake()
{
    TextBinding::Awake();
    _canvasGroup = GetComponent<uikit::CanvasGroup>();
}

void TextFadeBinding::OnEnable()
{
    TextBinding::OnEnable();
    // OnDisable may have stopped a fade halfway, leaving the group partly transparent with no
    // routine to bring it back.
    if (_canvasGroup)
        _canvasGroup->Alpha = 1;
}

void TextFadeBinding::OnDisable()
{
    StopAllCoroutines();
    TextBinding::OnDisable();
}

void TextFadeBinding::ReceiveValue(const engine::Value& value)
{
    // An inactive object shows any value at once. An active one fades texts and ignores everything
    // else, null included.
    if (!GetGameObject().ActiveInHierarchy()) {
        Show(value);
        return;
    }
    if (IsText(value))
        StartCoroutine(Swap(value));
}

engine::Routine TextFadeBinding::Swap(engine::Value value)
{
    // The value is captured by copy because the routine runs on for frames after ReceiveValue has
    // returned.
    return FadeSwap(*this, _canvasGroup, _fadeAnimationTime, [this, value] { Show(value); });
}

void RichTextFadeBinding::FindReferences()
{
    RichTextBinding::FindReferences();
    _canvasGroup = GetComponent<uikit::CanvasGroup>();
}

void RichTextFadeBinding::OnEnable()
{
    RichTextBinding::OnEnable();
    if (_canvasGroup)
        _canvasGroup->Alpha = 1;
}

void RichTextFadeBinding::OnDisable()
{
    StopAllCoroutines();
    RichTextBinding::OnDisable();
}

void RichTextFadeBinding::ReceiveValue(const engine::Value& value)
{
    engine::Value shown = value;
    bool fade = true;
    // An unwrapped FadeTextOptional passes on its text as a plain string and decides whether to
    // fade; other values fade by default.
    if (const auto* optional = value.TryGet<FadeTextOptional>()) {
        shown = engine::Value(optional->NewText);
        fade = optional->FadeText;
    }
    if (!fade || !GetGameObject().ActiveInHierarchy()) {
        RichTextBinding::ReceiveValue(shown);
        return;
    }
    if (IsText(shown))
        StartCoroutine(Swap(shown));
}

engine::Routine RichTextFadeBinding::Swap(engine::Value value)
{
    // The qualified call goes to the base's version. A virtual call would come back to this class
    // and start another fade instead of writing.
    return FadeSwap(*this, _canvasGroup, _fadeAnimationTime, [this, value] { RichTextBinding::ReceiveValue(value); });
}

// ---- DynamicRichTextListBinding ----

void DynamicRichTextListBinding::Start()
{
    _text = GetComponent<uikit::Text>();
    PropertyBinding::Start();
}

void DynamicRichTextListBinding::ReceiveValue(const engine::Value& value)
{
    const engine::Sequence* elements = value.AsSequence();
    // One element that is no text rejects the whole sequence, and the current list goes on. An
    // empty sequence passes: it ends the cycling and leaves the element's text as it is.
    if (!elements || !std::all_of(elements->begin(), elements->end(), IsText))
        return;
    _texts = *elements;
    _index = 0;
    if (!_texts.empty()) {
        if (!_text)
            NoElement(*this, "text element");
        _text->SetText(ShownText(_texts.front()));
    }
}

void DynamicRichTextListBinding::Update()
{
    PropertyBinding::Update();
    _timer += FrameTime(*this);
    if (_timer < _timeBetweenFade)
        return;
    // Reset even when no fade can start, so an object that becomes active again waits for the rest
    // of the running interval and does not catch up on missed changes.
    _timer = 0;
    if (GetGameObject().ActiveInHierarchy() && _texts.size() > 1 && _text)
        StartCoroutine(Change());
}

void DynamicRichTextListBinding::SetAlpha(float alpha)
{
    engine::Color color = _text->GetColor();
    // Change steps past both ends, below 0 and above 1, so the clamp is what makes the fades end
    // exactly at invisible and opaque.
    color.A = std::clamp(alpha, 0.0f, 1.0f);
    _text->SetColor(color);
}

engine::Routine DynamicRichTextListBinding::Change()
{
    // Each half of the fade takes half of _fadeDuration: with a duration of 1, a frame of 0.1
    // seconds steps by 0.2. A duration of zero or less steps by 2, so each loop runs once.
    auto step = [this] { return _fadeDuration > 0 ? FrameTime(*this) / (_fadeDuration / 2) : 2.0f; };
    float t = 0;
    do {
        t += step();
        SetAlpha(1 - t);
        co_await engine::WaitForEndOfFrame {};
    } while (t <= 1);
    // Checked again because a new, shorter list may have arrived during the fade-out. The
    // remainder keeps the index in range and wraps it: with three texts, 2 is followed by 0.
    if (_texts.size() > 1) {
        _index = (_index + 1) % _texts.size();
        _text->SetText(ShownText(_texts[_index]));
    }
    t = 0;
    do {
        t += step();
        SetAlpha(t);
        co_await engine::WaitForEndOfFrame {};
    } while (t <= 1);
}

// ---- BadgeCountBinding ----

void BadgeCountBinding::Awake()
{
    PropertyBinding::Awake();
    _text = GetComponent<uikit::Text>();
    // The layout components belong to the parent and not to this object, so they are kept as
    // handles and tested again at each use.
    if (engine::GameObject* parent = GetGameObject().Parent()) {
        if (auto* group = parent->GetComponent<uikit::LayoutGroup>()) {
            _layoutGroup = group;
            group->SetEnabled(false);
        }
        if (auto* fitter = parent->GetComponent<uikit::ContentSizeFitter>()) {
            _fitter = fitter;
            fitter->SetEnabled(false);
        }
    }
}

void BadgeCountBinding::ReceiveValue(const engine::Value& value)
{
    // Only a 32-bit integer counts; other values return here, before the layout is switched on.
    const auto* count = value.TryGet<std::int32_t>();
    if (!count)
        return;
    if (auto* group = _layoutGroup.Get())
        group->SetEnabled(true);
    if (auto* fitter = _fitter.Get())
        fitter->SetEnabled(true);
    if (!_text)
        NoElement(*this, "text element");
    // The maximum itself is still shown as a number: with 99, a count of 99 gives "99" and 100
    // gives "99+".
    _text->SetText(*count > _maxCount ? std::to_string(_maxCount) + "+" : std::to_string(*count));
}

// ---- RichTextHighlightBinding ----

void RichTextHighlightBinding::Start()
{
    _text = GetComponent<uikit::Text>();
    PropertyBinding::Start();
}

void RichTextHighlightBinding::ReceiveValue(const engine::Value& value)
{
    // Null means there is nothing to highlight and passes silently, while a value of another type
    // is reported.
    if (value.IsNull())
        return;
    const auto* data = value.TryGet<CharactersHighlightRichTextData>();
    if (!data) {
        engine::Console::LogWarning("RichTextHighlightBinding expects a CharactersHighlightRichTextData value, got "
            + value.TypeName() + " " + HierarchyPath(&GetGameObject()));
        return;
    }
    if (!_text)
        NoElement(*this, "text element");
    // Works on what the element shows at this moment, so the text has to be there before the
    // request arrives.
    std::string highlighted = Highlight(_text->GetText(), *data);
    if (highlighted != _text->GetText())
        _text->SetText(std::move(highlighted));
}

std::string RichTextHighlightBinding::Highlight(const std::string& shown, const CharactersHighlightRichTextData& data)
{
    // An empty text would be found at the same position again and again, since the search moves on
    // by the length of the needle.
    if (data.Occurrence.empty())
        return shown;
    const std::string haystack = data.CaseSensitive ? shown : Lower(shown);
    const std::string needle = data.CaseSensitive ? data.Occurrence : Lower(data.Occurrence);
    std::vector<std::pair<std::size_t, std::size_t>> hits;
    // Hits do not overlap: "an" in "banana" gives {1, 3} and {3, 5}.
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size()))
        hits.emplace_back(at, at + needle.size());
    if (hits.empty())
        return shown;
    const std::vector<bool> escaped = EscapedCharacters(shown);
    const std::string open = "<color=#" + HexRgb(data.Color) + ">";
    std::string out = shown;
    // Inserting from the last hit to the first keeps the offsets of the hits still to come valid.
    // For the same reason the closing tag goes in before the opening one.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        out.insert(hit->second, "</color>");
        // A hit that starts at an escaped character takes its mark along, so the colour tag stays markup.
        const std::size_t start = escaped[hit->first] ? hit->first - Mark().size() : hit->first;
        out.insert(start, open);
    }
    return out;
}

} // namespace ruvo::ui
