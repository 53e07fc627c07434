/*
 * Supplies the view models behind the end-of-game reward cards and builds the card's object tree.
 * Boxed data enters through SetData, is copied into the view model, and a change notification then
 * makes the bindings re-read getters that compute their values from that copy. A card passes
 * single rewards on to its prize slots through bindings, so each slot's view model receives its
 * own SetData. Property and method names are plain strings shared by the Register functions, the
 * change notifications and the template, so a rename has to be made in all of them.
 */
#include "features/endofgame/EndOfGameRewardCards.h"

#include "core/common/CommonServiceFactory.h"
#include "core/economy/Inventory.h"
#include "features/economy/commodities/CommodityStringHelper.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "features/scenes/SceneParts.h"
#include "game/manager/EndGameManager.h"
#include "game/manager/GamesManagerCollaborators.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "services/core/DomainEvents.h"
#include "services/economy/CommodityDefinitions.h"
#include "services/economy/InventoryService.h"
#include "ui/framework/bindings/ViewModelDataBinding.h"
#include "ui/framework/startup/ServiceUtility.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/Sequenceable.h"

namespace ruvo::ui {

// --- Reward card

void EndOfGameRewardsCardViewModel::Register(engine::TypeRegistry& registry)
{
    // Leaves an already registered type alone, so Register may be called more than once.
    if (registry.Find(typeid(EndOfGameRewardsCardViewModel)))
        return;
    using C = EndOfGameRewardsCardViewModel;
    registry.Define<C, ViewModel>("EndOfGameRewardsCardViewModel")
        .Creatable()
        .Property("FirstReward", &C::FirstReward)
        .Property("SecondReward", &C::SecondReward)
        .Property("ThirdReward", &C::ThirdReward)
        .Property("ExcessRewards", &C::ExcessRewards)
        .Property("RewardsCount", &C::RewardsCount)
        .Property("SpecialRewards", &C::SpecialRewards)
        .Property("TotalToasters", &C::TotalToasters)
        .Property("ToasterText", &C::ToasterText)
        .Property("ToasterCommodityKey", &C::ToasterCommodityKey)
        .Property("ToasterRewardQuantity", &C::ToasterRewardQuantity)
        .Property("ShowCardToaster", &C::ShowCardToaster)
        .Property("ShowSummaryBanner", &C::ShowSummaryBanner)
        .Property("CardTitle", &C::CardTitle)
        .Property("CardBody", &C::CardBody)
        .Property("OperationSymbol", &C::OperationSymbol)
        .Property("CardColor", &C::CardColor)
        .Method("ShowToaster", &C::ShowToaster)
        .Method("HideToaster", &C::HideToaster);
}

// Copies the boxed card data and then announces every property, since nearly all the getters
// derive from that copy. Before the first successful call they return empty text, zero or an empty
// value.
void EndOfGameRewardsCardViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* card = data.TryGet<RewardCardData>();
    if (!card)
        return;
    // The copy has to be stored before the animation data is built, because ToasterRewardQuantity
    // and ToasterCommodityKey read it through CurrentSpecialReward.
    _cardData = *card;
    _scratcherAnimationData = {TweenTargetContext::EndOfGame, TweenTargetType::RewardShelf, ToasterRewardQuantity(),
        ToasterCommodityKey(), nullptr};
    RaiseAllPropertiesChanged();
}

// An index past the end yields an empty value instead of failing. With two rewards, index 2 gives
// nothing, and the third slot, whose visibility is bound to that property, has no reward to show.
engine::Value EndOfGameRewardsCardViewModel::RewardAt(std::size_t index) const
{
    if (!_cardData || index >= _cardData->Rewards.size())
        return {};
    return engine::Value::Boxed(_cardData->Rewards[index]);
}

engine::Value EndOfGameRewardsCardViewModel::ExcessRewards() const
{
    engine::Sequence items;
    // Starts at index 3 because indexes 0 to 2 have their own slots. Five rewards put those at
    // indexes 3 and 4 here; three or fewer leave the sequence empty.
    if (_cardData)
        for (std::size_t i = 3; i < _cardData->Rewards.size(); ++i)
            items.push_back(engine::Value::Boxed(_cardData->Rewards[i]));
    return engine::Value(std::move(items));
}

std::int32_t EndOfGameRewardsCardViewModel::RewardsCount() const
{
    return _cardData ? static_cast<std::int32_t>(_cardData->Rewards.size()) : 0;
}

engine::Value EndOfGameRewardsCardViewModel::SpecialRewards() const
{
    engine::Sequence items;
    if (_cardData)
        for (const auto& special : _cardData->SpecialRewards)
            items.push_back(engine::Value::Boxed(special));
    return engine::Value(std::move(items));
}

std::int32_t EndOfGameRewardsCardViewModel::TotalToasters() const
{
    return _cardData ? static_cast<std::int32_t>(_cardData->SpecialRewards.size()) : 0;
}

// Finds the special reward the toaster currently points at, or null without card data or when the
// index is negative or past the end. The three toaster getters rely on that null to fall back to
// empty text or 0. The pointer refers into _cardData, so it must not be kept across a SetData
// call.
const RewardCardData::SpecialRewardData* EndOfGameRewardsCardViewModel::CurrentSpecialReward() const
{
    if (!_cardData || _currentToasterIndex < 0
        || static_cast<std::size_t>(_currentToasterIndex) >= _cardData->SpecialRewards.size())
        return nullptr;
    return &_cardData->SpecialRewards[static_cast<std::size_t>(_currentToasterIndex)];
}

std::string EndOfGameRewardsCardViewModel::ToasterText() const
{
    const auto* special = CurrentSpecialReward();
    return special ? special->ToasterText : "";
}

std::string EndOfGameRewardsCardViewModel::ToasterCommodityKey() const
{
    const auto* special = CurrentSpecialReward();
    return special ? special->CommodityKey : "";
}

std::int32_t EndOfGameRewardsCardViewModel::ToasterRewardQuantity() const
{
    const auto* special = CurrentSpecialReward();
    return special ? static_cast<std::int32_t>(special->Quantity) : 0;
}

void EndOfGameRewardsCardViewModel::SetShowCardToaster(bool show)
{
    // An unchanged state raises no notification, so hiding a hidden toaster does nothing.
    if (_showCardToaster == show)
        return;
    _showCardToaster = show;
    RaisePropertyChanged("ShowCardToaster", engine::Value(_showCardToaster));
}

// Selects a special reward by index and shows the strip. The index is stored unchecked, as
// CurrentSpecialReward does the range test: with two special rewards, index 2 shows an empty text.
void EndOfGameRewardsCardViewModel::ShowToaster(std::int32_t index)
{
    SetShowCardToaster(true);
    _currentToasterIndex = index;
    // Raised even when the strip was already visible, so moving from toaster 0 to toaster 1
    // without hiding in between still updates the key and the text.
    RaisePropertyChanged("ToasterCommodityKey", engine::Value(ToasterCommodityKey()));
    RaisePropertyChanged("ToasterText", engine::Value(ToasterText()));
}

std::string EndOfGameRewardsCardViewModel::CardTitle() const
{
    if (!_cardData)
        return "";
    // Rivalry and earnings cards have localized titles, with the English text as the fallback if
    // the lookup returns nothing. A maze card is titled with the current event currency's name,
    // and any other source, the summary included, has no title.
    switch (_cardData->Source) {
    case RewardSource::Rivalries:
        return LocalizationManager::GetString(
            "RivalryCardTitle", std::string("Rivalry"), std::string("Title of the rivalry reward card"))
            .value_or("Rivalry");
    case RewardSource::PvpEarnings:
        return LocalizationManager::GetString(
            "Earnings", std::string("My Earnings"), std::string("Title of the game earnings reward card"))
            .value_or("My Earnings");
    case RewardSource::MazeCurrency: {
        const auto* maze = CommonServiceFactory::GetServiceIfExists<IMazeManager>();
        return maze ? maze->CurrentEventCurrencyName().value_or("") : "";
    }
    default:
        return "";
    }
}

// Only maze currency cards have a body; an empty string means there is none, and the template
// binds the label's visibility to this same property. Without the maze manager or a currency name
// the body is empty too, so the sentence never appears with a gap in it.
std::string EndOfGameRewardsCardViewModel::CardBody() const
{
    if (!_cardData || _cardData->Source != RewardSource::MazeCurrency)
        return "";
    const auto* maze = CommonServiceFactory::GetServiceIfExists<IMazeManager>();
    const auto currency = maze ? maze->CurrentEventCurrencyName() : std::nullopt;
    if (!currency)
        return "";
    // The first reward alone supplies the amount, and a card without rewards counts as 0. A first
    // reward of 25 puts "25" in {0} and the currency name in {1}.
    const auto amount = _cardData->Rewards.empty() ? 0 : _cardData->Rewards.front().Amount;
    // The currency's name comes from the server and lands inside the text's colour markup.
    return LocalizationManager::GetFormattedString("MazeRewardCardBody",
        std::string("Congratulations! You earned\n<color=yellow>{0} {1}</color>"),
        std::string("End of game maze reward card body"), std::to_string(amount), uikit::RichText::Escape(*currency))
        .value_or("");
}

// --- Prize

void EndOfGamePrizeViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EndOfGamePrizeViewModel)))
        return;
    using P = EndOfGamePrizeViewModel;
    registry.Define<P, ViewModel>("EndOfGamePrizeViewModel")
        .Creatable()
        .Property("CommodityKey", &P::CommodityKey)
        .Property("Amount", &P::Amount)
        .Property("CommodityAmount", &P::CommodityAmount)
        .Property("CommodityNameAndAmount", &P::CommodityNameAndAmount)
        .Property("RewardColor", &P::RewardColor)
        .Property("IsTappable", &P::IsTappable)
        .Method("OnRewardTap", &P::OnRewardTap);
}

// Null when no icon was set or the image behind the handle is gone; the animation data then
// carries no sprite.
std::shared_ptr<uikit::Sprite> EndOfGamePrizeViewModel::IconSprite() const
{
    const auto* icon = _commodityIcon.Get();
    return icon ? icon->GetSprite() : nullptr;
}

void EndOfGamePrizeViewModel::RefreshAnimationData()
{
    // There is nothing to refresh until SetData has created the animation data.
    if (!_animationData)
        return;
    _animationData->Sprite = IconSprite();
    _animationData->Key = _commodityKey;
    RaisePropertyChanged("CommodityAnimationData", engine::Value::Boxed(*_animationData));
}

// Changes the key and the animation data that carries it. The amount, flight target and tappable
// state stay as the last SetData left them.
void EndOfGamePrizeViewModel::SetCommodityKey(const std::string& key)
{
    if (key == _commodityKey)
        return;
    // Must precede RefreshAnimationData, which copies the key from this field.
    _commodityKey = key;
    RefreshAnimationData();
    RaisePropertyChanged("CommodityKey", engine::Value(_commodityKey));
}

// Takes over one reward and derives everything that depends on its commodity key: where the icon
// flies, the animation data and whether the prize can be tapped. Data of another type leaves the
// previous reward in place.
void EndOfGamePrizeViewModel::SetData(const engine::Value& data)
{
    ViewModel::SetData(data);
    const auto* reward = data.TryGet<RewardData>();
    if (!reward)
        return;
    _rewardData = *reward;
    _commodityKey = reward->CommodityKey;
    RefreshAnimationData();
    // Keys are compared exactly, including case. Bonus rolls, diamonds and xp have flight targets
    // of their own; every other commodity, scratchers included, goes to the reward shelf.
    if (_commodityKey == "BonusRoll")
        _targetType = TweenTargetType::BonusRoll;
    else if (_commodityKey == "DiamondDazu")
        _targetType = TweenTargetType::Diamond;
    else if (_commodityKey == "xp")
        _targetType = TweenTargetType::Xp;
    else
        _targetType = TweenTargetType::RewardShelf;
    // Built after the target type is chosen, since it stores a copy of that type and would
    // otherwise carry the previous reward's target.
    _animationData = TweenTargetAnimationData {TweenTargetContext::EndOfGame, _targetType,
        static_cast<std::int32_t>(reward->Amount), _commodityKey, IconSprite()};
    const auto* scratchers = CommonServiceFactory::GetServiceIfExists<IScratchersV2Manager>();
    // A scratcher prize is tappable only while the manager exists and reports at least one
    // scratcher. If none has arrived yet the prize starts untappable, and the event handler from
    // Start can enable it later.
    SetTappable(CommodityDefinitions::IsScratcher(_commodityKey) && scratchers && scratchers->ScratchersCount() > 0);
    RaiseAllPropertiesChanged();
}

std::string EndOfGamePrizeViewModel::CommodityNameAndAmount() const
{
    if (!_rewardData)
        return "";
    // The count passed on only selects the name's form, 1 for singular and 2 for plural, so
    // amounts 0 and 3 both take the plural. The real amount is put in front afterwards; an unknown
    // name leaves just the number and a space.
    const auto name
        = CommodityStringHelper::GetCommodityName(_commodityKey, _rewardData->Amount == 1 ? 1 : 2).value_or("");
    return std::to_string(_rewardData->Amount) + " " + name;
}

void EndOfGamePrizeViewModel::SetRewardColor(engine::Color color)
{
    if (color == _rewardColor)
        return;
    _rewardColor = color;
    RaisePropertyChanged("RewardColor", engine::Value(_rewardColor));
}

// Sets the flag and starts or resets the pulse, but raises no notification. Callers announce
// IsTappable themselves, as SetData does through RaiseAllPropertiesChanged. The flag is set even
// when no animation is assigned.
void EndOfGamePrizeViewModel::SetTappable(bool tappable)
{
    _isTappable = tappable;
    auto* animation = _scaleAnimation.Get();
    if (!animation)
        return;
    if (tappable)
        StartCoroutine(animation->Animate());
    else
        animation->Reset();
}

// Checks the flag and the key again, so a tap on any other prize has no effect. Clearing the flag
// afterwards makes a second tap do nothing until a new SetData or a scratcher event enables the
// prize again.
void EndOfGamePrizeViewModel::OnRewardTap()
{
    if (!_isTappable || !CommodityDefinitions::IsScratcher(_commodityKey))
        return;
    if (auto* manager = CommonServiceFactory::GetServiceIfExists<EndGameManager>())
        manager->OpenScratchersOverlay();
    SetTappable(false);
    RaisePropertyChanged("IsTappable", engine::Value(_isTappable));
}

void EndOfGamePrizeViewModel::Start()
{
    ViewModel::Start();
    // The returned handler is kept because OnDestroy needs it to unregister.
    _onScratcherObtained = DomainEvents::RegisterDomainEventHandler<ScratcherObtainedEvent>(
        std::function<void(const ScratcherObtainedEvent&)>([this](const ScratcherObtainedEvent& event) {
            // The key is tested when the event arrives, not at registration, so the handler also
            // works for a reward set after Start. Events with a count of 0 are ignored.
            if (event.Count > 0 && CommodityDefinitions::IsScratcher(_commodityKey)) {
                SetTappable(true);
                RaisePropertyChanged("IsTappable", engine::Value(_isTappable));
            }
        }));
}

void EndOfGamePrizeViewModel::OnDestroy()
{
    // The handler captures this, so it has to be removed before the view model goes away, or a
    // later event would call into a destroyed object. The test covers a view model destroyed
    // without Start having run.
    if (_onScratcherObtained)
        DomainEvents::UnregisterDomainEventHandler<ScratcherObtainedEvent>(*_onScratcherObtained);
    _onScratcherObtained = nullptr;
    ViewModel::OnDestroy();
}

// --- Inventory counter

void EndGameInventoryViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EndGameInventoryViewModel)))
        return;
    using I = EndGameInventoryViewModel;
    registry.Define<I, ViewModel>("EndGameInventoryViewModel")
        .Creatable()
        .Property("BonusRolls", &I::BonusRolls)
        .Property("Diamonds", &I::Diamonds)
        .Property("Awards", &I::Awards)
        .Property("HasAwards", &I::HasAwards);
}

std::int32_t EndGameInventoryViewModel::BonusRolls() const
{
    // Two things can be absent here: the service, until WaitForServices delivers it, and the
    // inventory it returns. Either case counts as 0.
    const auto inventory = _inventory ? _inventory->Inventory() : nullptr;
    return inventory ? inventory->GetQuantity("BonusRoll") : 0;
}

std::int32_t EndGameInventoryViewModel::Diamonds() const
{
    const auto inventory = _inventory ? _inventory->Inventory() : nullptr;
    return inventory ? inventory->GetQuantity("DiamondDazu") : 0;
}

// Empty text means the services have not arrived yet, while "0" means they have and no award is
// ready for completion.
std::string EndGameInventoryViewModel::Awards() const
{
    if (!_inventory)
        return "";
    return std::to_string(_awards ? _awards->CountReadyForCompletion() : 0);
}

bool EndGameInventoryViewModel::HasAwards() const
{
    return _awards && _awards->CountReadyForCompletion() > 0;
}

// Waits for both services and then stores them together, so the getters go from their empty
// defaults to real counts in one step, announced by a single notification.
void EndGameInventoryViewModel::Start()
{
    ViewModel::Start();
    // The callback may run after this view model is destroyed. Holding a weak pointer lets it
    // detect that and do nothing, without keeping the object alive while it waits.
    auto weak = std::weak_ptr<EndGameInventoryViewModel>(
        std::static_pointer_cast<EndGameInventoryViewModel>(shared_from_this()));
    shell::ServiceUtility::WaitForServices<InventoryService, IAwardsManager>(
        [weak](InventoryService& inventory, IAwardsManager& awards) {
            if (auto self = weak.lock()) {
                self->_inventory = &inventory;
                self->_awards = &awards;
                self->RaiseAllPropertiesChanged();
            }
        });
}

// Counts can change while the view is disabled, and the getters read the services directly, so
// everything is announced again on each enable. If that happens before the services arrive, the
// views simply show the defaults.
void EndGameInventoryViewModel::OnEnable()
{
    ViewModel::OnEnable();
    RaiseAllPropertiesChanged();
}

void EndOfTierOverlayViewModel::Register(engine::TypeRegistry& registry)
{
    if (registry.Find(typeid(EndOfTierOverlayViewModel)))
        return;
    // The overlay exposes no properties, only the method through which a view fires the sound
    // trigger.
    registry.Define<EndOfTierOverlayViewModel, ViewModel>("EndOfTierOverlayViewModel")
        .Creatable()
        .Method("OnRewardAppear", &EndOfTierOverlayViewModel::OnRewardAppear);
}

} // namespace ruvo::ui

namespace ruvo::ui::EndOfGameRewardCardTemplates {

using namespace scenes;

namespace {

// A prize slot fed by one of the card's reward properties: the commodity's icon, its amount and name.
void AddPrizeSlot(engine::World& world, engine::GameObject& card, const char* name, const char* property, float y)
{
    // The slot shows while the card has that reward; the prize's own view model sits one level below.
    auto& holder = AddRect(world, card, name, Centered(280, 56, 0, y));
    BindActive(holder, property);
    auto& slot = AddPanel(world, holder, "Prize", Stretch(), Palette::Deep).GetGameObject();
    auto& prize = slot.AddComponent<EndOfGamePrizeViewModel>();
    // The icon spans 8 to 48 from the left edge, and the label starts at 58, leaving a gap of 10.
    // The label is 66 narrower than the 280 wide slot, so it ends at 272 with a margin of 8 on the
    // right.
    auto& icon
        = AddPanel(world, slot, "CommodityIcon", {{0, 0.5F}, {0, 0.5F}, {0, 0.5F}, {8, 0}, {40, 40}}, Palette::Gold);
    // Gives the prize the image whose sprite goes into its animation data; without it IconSprite
    // returns null.
    prize.SetCommodityIcon(&icon);
    AddBoundLabel(world, slot, "NameAndAmount", {{0, 0}, {1, 1}, {0, 0.5F}, {58, 0}, {-66, -4}},
        "CommodityNameAndAmount", 22, Palette::Paper, uikit::TextAnchor::MiddleLeft);
    // The binding sits on the card, whose view model owns the reward property, and pushes the
    // value into the prize's view model. That push is what triggers
    // EndOfGamePrizeViewModel::SetData.
    auto& feed = card.AddComponent<ViewModelDataBinding>();
    feed.propertyName = property;
    feed._targetViewModel = engine::Handle<ViewModel>(&prize);
}

} // namespace

void RegisterTypes(engine::TypeRegistry& registry)
{
    EndOfGameRewardsCardViewModel::Register(registry);
    EndOfGamePrizeViewModel::Register(registry);
    EndGameInventoryViewModel::Register(registry);
    EndOfTierOverlayViewModel::Register(registry);
}

// Builds the card with its view model first and then the children that bind to it by property
// name. The returned model belongs to the new card object; the caller fills it through SetData.
EndOfGameRewardsCardViewModel& BuildRewardCard(engine::World& world, engine::GameObject& parent)
{
    auto& card = AddPanel(world, parent, "RewardCard", Centered(320, 400), Palette::Sky).GetGameObject();
    auto& model = card.AddComponent<EndOfGameRewardsCardViewModel>();
    auto& banner = AddPanel(world, card, "SummaryBanner", TopBand(10), Palette::Gold).GetGameObject();
    BindActive(banner, "ShowSummaryBanner");
    AddBoundLabel(world, card, "CardTitle", TopBand(50, 14), "CardTitle", 30, Palette::White);
    auto& body = AddBoundLabel(world, card, "CardBody", TopBand(70, 62), "CardBody", 20, Palette::Paper);
    // The label's visibility follows its own text, which is empty for all sources except maze
    // currency.
    BindActive(body.GetGameObject(), "CardBody");
    // Slots are 56 high and placed 64 apart, which leaves 8 between them: the first spans 12 to 68
    // around the card's centre line, the second -52 to 4. A further slot would need its own
    // property on the card, and the start index in ExcessRewards would have to move with it.
    AddPrizeSlot(world, card, "FirstReward", "FirstReward", 40);
    AddPrizeSlot(world, card, "SecondReward", "SecondReward", -24);
    AddPrizeSlot(world, card, "ThirdReward", "ThirdReward", -88);
    auto& toaster = AddPanel(world, card, "Toaster", BottomBand(48, 10), Palette::Gold).GetGameObject();
    AddBoundLabel(world, toaster, "ToasterText", Stretch(), "ToasterText", 20, Palette::Ink);
    // The strip follows the flag that ShowToaster and HideToaster switch, so it starts hidden on a
    // new card.
    BindActive(toaster, "ShowCardToaster");
    return model;
}

} // namespace ruvo::ui::EndOfGameRewardCardTemplates
