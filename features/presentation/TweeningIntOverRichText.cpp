#include "features/presentation/TweeningIntOverRichText.h"

#include "core/common/StringFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace ruvo::ui {

void TweeningIntOverRichText::Awake()
{
    _text = GetGameObject().GetComponent<uikit::Text>();
    Show();
}

void TweeningIntOverRichText::SetCurrentValue(std::int32_t value)
{
    _shown = value;
    _counting = false;
    Show();
}

void TweeningIntOverRichText::StartTween()
{
    _from = _shown;
    _elapsed = 0;
    _counting = _from != _target;
    if (_counting && Duration <= 0) {
        SetCurrentValue(_target);
        if (OnCountFinished)
            OnCountFinished();
    }
}

void TweeningIntOverRichText::Update()
{
    if (!_counting)
        return;
    _elapsed += static_cast<float>(GetWorld().GetTime().DeltaTime());
    const double progress = std::clamp(static_cast<double>(_elapsed) / Duration, 0.0, 1.0);
    _shown = static_cast<std::int32_t>(std::lround(_from + (static_cast<double>(_target) - _from) * progress));
    if (progress >= 1) {
        _shown = _target;
        _counting = false;
    }
    Show();
    if (!_counting && OnCountFinished)
        OnCountFinished();
}

void TweeningIntOverRichText::Show()
{
    if (_text)
        _text->SetText(Format("{0:N0}", _shown));
}

} // namespace ruvo::ui
