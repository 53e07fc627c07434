/*
 * Turns combo results and tip rows into localized texts and colours for two Stars views. The combo
 * overlay listens from Start until it is destroyed; each achieved combo replaces its model and
 * then fires the trigger for the animation. The tip row gets its data through SetData, which also
 * picks up the skin's row colours. Both compute their texts from the stored data on each read, so
 * new data only needs the properties to be raised.
 */
#include "features/boards/stars/StarsComboOverlayViewModel.h"

#include "features/boards/stars/StarsGameboardSkinViewModel.h"
#include "platform/engine/GameObject.h"
#include "services/core/DomainEvents.h"
#include "ui/localization/LocalizationManager.h"

namespace ruvo::ui {

void StarsComboOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StarsComboOverlayViewModel)))
        return;
    using VM = StarsComboOverlayViewModel;
    registry.Define<VM, ViewModel>("StarsComboOverlayViewModel")
        .Creatable()
        .Property("ComboText", &VM::ComboText)
        .Property("ComboScoreText", &VM::ComboScoreText);
}

void StarsComboOverlayViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* model = data.TryGet<std::shared_ptr<StarsComboOverlayModel>>();
    _data = model ? *model : nullptr;
    RaiseAllPropertiesChanged();
}

std::string StarsComboOverlayViewModel::ComboText() const
{
    if (!_data)
        return {};
    if (_data->Rows > 4)
        return LocalizationManager::GetString("UltimateCombo", "Ultimate").value_or("Ultimate");
    return LocalizationManager::GetFormattedString("RowsOfCombo", "{0} Row", std::nullopt, _data->Rows)
        .value_or(std::to_string(_data->Rows) + " Row");
}

// Bonuses are stored from one row upwards, so 3 rows read ComboBonuses[2]. No data, 0 rows or more
// rows than the list has entries give 0 points, not an empty text.
std::string StarsComboOverlayViewModel::ComboScoreText() const
{
    int points = 0;
    if (_data && _data->Rows >= 1 && static_cast<std::size_t>(_data->Rows) <= _data->ComboBonuses.size())
        points = _data->ComboBonuses[static_cast<std::size_t>(_data->Rows - 1)];
    return LocalizationManager::GetFormattedString("StarsComboOverlayPointsText", "{0} Points", std::nullopt, points)
        .value_or(std::to_string(points) + " Points");
}

void StarsComboOverlayViewModel::Start()
{
    ViewModel::Start();
    // The stored handler marks the registration as done, so a second Start does not subscribe
    // twice.
    if (_starsComboAchievedEventHandler)
        return;
    _starsComboAchievedEventHandler = DomainEvents::RegisterDomainEventHandler<StarsComboAchievedEvent>(
        std::function<void(const StarsComboAchievedEvent&)>([this](const StarsComboAchievedEvent& event) {
            // The new texts must be in place before the trigger, or the animation would start with
            // the previous combo.
            SetData(engine::Value::Boxed(event.OverlayModel));
            RaiseTrigger("ComboOn");
        }));
}

void StarsComboOverlayViewModel::OnDestroy()
{
    Unregister();
    ViewModel::OnDestroy();
}

// Runs from OnDestroy and again from the destructor; the reset makes the second call do nothing.
void StarsComboOverlayViewModel::Unregister()
{
    if (_starsComboAchievedEventHandler)
        DomainEvents::UnregisterDomainEventHandler<StarsComboAchievedEvent>(*_starsComboAchievedEventHandler);
    _starsComboAchievedEventHandler.reset();
}

void StarsTipOverlayRowViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(StarsTipOverlayRowViewModel)))
        return;
    using VM = StarsTipOverlayRowViewModel;
    registry.Define<VM, ViewModel>("StarsTipOverlayRowViewModel")
        .Creatable()
        .Property("RowCountText", &VM::RowCountText)
        .Property("BonusPointsText", &VM::BonusPointsText)
        .Property("BgColor", &VM::BgColor);
}

void StarsTipOverlayRowViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* row = data.TryGet<StarsTipOverlayRow>();
    _rowData = row ? std::optional<StarsTipOverlayRow>(*row) : std::nullopt;
    // Without a skin the two colours keep their last values, at first the scene's settings. They
    // are set before the raise so that BgColor is read with the new ones.
    const auto* skin = GetGameObject().GetComponentInParent<StarsGameboardSkinViewModel>(true);
    if (const auto stars = skin ? skin->StarsSkin() : nullptr) {
        _oddRowBgColor = stars->OddRowBgColor;
        _evenRowBgColor = stars->EvenRowBgColor;
    }
    RaiseAllPropertiesChanged();
}

std::string StarsTipOverlayRowViewModel::RowCountText() const
{
    if (!_rowData)
        return {};
    const int count = _rowData->RowCount;
    if (count > 1)
        return LocalizationManager::GetFormattedString("StarsTipRowCountPlural", "{0} Rows", std::nullopt, count)
            .value_or(std::to_string(count) + " Rows");
    return LocalizationManager::GetFormattedString("StarsTipRowCountSingular", "{0} Row", std::nullopt, count)
        .value_or(std::to_string(count) + " Row");
}

std::string StarsTipOverlayRowViewModel::BonusPointsText() const
{
    if (!_rowData)
        return {};
    return LocalizationManager::GetFormattedString("StarsTipBonusPointsText", "{0}pts", std::nullopt, _rowData->Points)
        .value_or(std::to_string(_rowData->Points) + "pts");
}

// A row count of 3 leaves remainder 1 and takes the odd colour, 4 takes the even one; a row
// without data also takes the odd colour.
engine::Color StarsTipOverlayRowViewModel::BgColor() const
{
    return !_rowData || _rowData->RowCount % 2 != 0 ? _oddRowBgColor : _evenRowBgColor;
}

} // namespace ruvo::ui
