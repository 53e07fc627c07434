/*
 * Checks which owner answers each kind of commodity key, and how an image binding shows the
 * result, with fakes in place of the real services. Each fake returns a sprite whose name tells
 * which route produced it, so the tests compare names and not pictures. The fixture loads a small
 * manifest and starts a helper whose content is held back; Ready lets it initialise, and Fetch
 * makes one request and steps the frames in which the answer can arrive. Owners other than the
 * texture manager are registered by the tests that need them, which leaves a missing owner
 * testable too.
 */
#include "features/economy/commodities/CommoditySpriteHelper.h"

#include "features/economy/EconomyTestSupport.h"
#include "features/economy/EconomyTypes.h"
#include "features/economy/commodities/CommodityImageBinding.h"
#include "features/economy/commodities/CommoditySpriteSheets.h"
#include "features/economy/commodities/ContentItemExtensions.h"
#include "features/economy/consumables/IConsumablesManager.h"
#include "features/families/IEmblemManager.h"
#include "features/gacha/IGachaManager.h"
#include "features/maze/IMazeManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToolkitTypes.h"
#include "services/core/DomainEvents.h"
#include "services/features/FeatureEvents.h"
#include "testing/CapturedLog.h"
#include "testing/EngineFixture.h"
#include "ui/bindings/BindingLibraryTypes.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/theming/ITextureManager.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ruvo::ui {
namespace {

using namespace economytest;

// The name is what the tests look at; the 4x4 texture and matching rectangle only give the sprite
// something to stand on.
std::shared_ptr<uikit::Sprite> NamedSprite(const std::string& name)
{
    return uikit::Sprite::Create(std::make_shared<uikit::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5F, 0.5F}, 100, {}, name);
}

// Answers inside the call with the address as the sprite's name, so the name in the answer proves
// which manifest address was asked for.
class FakeTextures final : public ITextureManager {
public:
    void GetSprite(const std::string& url, const void* requester, bool,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        // The requester is kept for comparison only. Fetch passes the address of a local, so a
        // recorded pointer may outlive its object and must not be dereferenced.
        Requests.push_back({url, requester});
        onLoaded(NamedSprite(url));
    }
    void ReleaseSprite(const std::shared_ptr<uikit::Sprite>&, const void*) override { }
    void GetSpriteFromBytes(std::span<const std::uint8_t>, const std::string&, const void*,
        std::function<void(std::shared_ptr<uikit::Sprite>)> onLoaded) override
    {
        onLoaded(nullptr);
    }
    void PrefetchToDiskCache(const std::string&) override { }
    std::vector<std::pair<std::string, const void*>> Requests;
};

// The "gacha:" prefix shows that the answer came from this owner, and the rest that the commodity
// key reached it unchanged.
class FakeGacha final : public IGachaManager {
public:
    std::optional<std::vector<std::shared_ptr<GachaDto>>> StandardGatchas() const override { return std::nullopt; }
    std::int32_t NumCommodityTokensOwned(const std::string&) const override { return 0; }
    void GetGachaIconFromCommodityKey(
        const std::string& commodityKey, std::function<void(std::shared_ptr<uikit::Sprite>)> handler) override
    {
        handler(NamedSprite("gacha:" + commodityKey));
    }
};

// MazeCurrencySprite gives null while the skin carries named sprites, so a "maze coin" answer can
// only have come through LoadSkinImageMainMenu.
class FakeMaze final : public IMazeManager {
public:
    bool IsEventStarted() const override { return true; }
    bool IsEventFinished() const override { return false; }
    std::shared_ptr<uikit::Sprite> MazeCurrencySprite() const override { return nullptr; }
    void LoadSkinImageMainMenu(std::function<void(std::shared_ptr<const MazeSkinGlobal>)> handler) override
    {
        auto skin = std::make_shared<MazeSkinGlobal>();
        skin->MazeCurrencyIcon = NamedSprite("maze coin");
        skin->PrizeBoxSprite = NamedSprite("maze box");
        handler(skin);
    }
};

// The suffix reveals the image type the helper asked for; anything but Large reads as ":small".
class FakeConsumables final : public IConsumablesManager {
public:
    TimedConsumables ActiveTimedConsumables() const override { return {}; }
    TimedConsumables ExpiredTimedConsumables() const override { return {}; }
    std::shared_ptr<TimedConsumable> GetBuff(const std::string&) const override { return nullptr; }
    BuffType GetTypeOfLastTimedConsumableToExpireCorners() const override { return BuffType::None; }
    void GetTimedConsumableCommodityImage(
        const std::string& commodityKey, BuffImageType imageType, SpriteHandler handler) override
    {
        handler(NamedSprite(commodityKey + (imageType == BuffImageType::Large ? ":large" : ":small")));
    }
    void GetActiveBuffImage(BuffType, BuffImageType, SpriteHandler handler) override { handler(nullptr); }
};

// A request for the wrong part of an emblem would show up as "other:" in the answer.
class FakeEmblems final : public IEmblemManager {
public:
    void GetLowResImage(EmblemComponent component, const std::string& emblemId,
        std::function<void(std::shared_ptr<uikit::Sprite>)> handler) override
    {
        handler(NamedSprite((component == EmblemComponent::Core ? "core:" : "other:") + emblemId));
    }
};

// What a request answered: nothing yet, none, or a sprite's name.
struct Answers {
    // One entry per callback, in order, so comparing with a one-element list also fails if a
    // request is answered twice.
    std::vector<std::string> Names;
    // The returned function holds a pointer to this object, which therefore has to stay in place
    // until the last answer has come.
    CommoditySpriteHelper::SpriteHandler Handler()
    {
        return [this](std::shared_ptr<uikit::Sprite> sprite) { Names.push_back(sprite ? sprite->Name() : "<none>"); };
    }
};

class CommoditySpriteHelperTest : public EconomyFixture {
protected:
    void SetUp() override
    {
        EconomyFixture::SetUp();
        // Pairs of commodity key and category. "Mystery" has a category that sorts to nothing,
        // which leads to Error, and "VanityDazu.GachaTokn" shares its category with "Gacha.Token"
        // but is expected to sort differently.
        Load({{"TicketX", "TournamentXTickets"}, {"FeastTicket", "FamilyGamesTickets"}, {"Gacha.Token", "GachaTokens"},
            {"VanityDazu.GachaTokn", "GachaTokens"}, {"Buff.XP", "Buffs"}, {"Emblem.Star", "ClubEmblemCores"},
            {"Card.REZ.Card.1", "DazuMasterCards"}, {"Dice.Gold", "VanityDazu"}, {"Frame.Gold", "VanityFrames"},
            {"Board.Green", "VanityGameboards"}, {"DMS.Ticket", "DMSTickets"}, {"Survivor.Ticket", "SurvivorTickets"},
            {"Rush.Ticket", "VictoryRushTickets"}, {"Event.Coin", "EventCurrency"}, {"Climb.Coin", "TreeClimb"},
            {"DiamondDazu", "Diamonds"}, {"Mystery", "Unlisted"}});
        auto table = CommonServiceFactory::GetService<GameCommodityService>().CommodityManifest();
        // The normal and large addresses differ, so a test can tell which one the helper picked.
        table->GetCommodity("TicketX")->IconImageUrl = "https://cdn.test/ticket.png";
        table->GetCommodity("TicketX")->IconImageLargeUrl = "https://cdn.test/ticket-large.png";
        CommonServiceFactory::Register<ITextureManager>(Textures);
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        CommoditySpriteSheets::Install();
        Helper = &World().CreateGameObject("Singletons").AddComponent<TestSpriteHelper>();
        // One frame lets the new component start and begin waiting, with the content still held
        // back.
        StepFrames(1);
    }
    // Services and sprite sheets are registered by type or name outside the fixture, so whatever
    // stays registered here would leak into the next test. Tests that registered no owner pass
    // through here as well.
    void TearDown() override
    {
        CommonServiceFactory::Unregister<ITextureManager>();
        CommonServiceFactory::Unregister<IGachaManager>();
        CommonServiceFactory::Unregister<IMazeManager>();
        CommonServiceFactory::Unregister<IConsumablesManager>();
        CommonServiceFactory::Unregister<IEmblemManager>();
        uikit::TextSprites::Unregister(uikit::TextSprites::DefaultSheetName);
        uikit::TextSprites::Unregister(CommoditySpriteSheets::GlobalUISheetName);
        EconomyFixture::TearDown();
    }
    // Call this before expecting an answer. A failed assertion in here returns from Ready only, so
    // the calling test goes on running.
    void Ready()
    {
        Helper->ContentReady = true;
        StepFrames(2);
        ASSERT_TRUE(Helper->HasInitialised());
    }
    std::vector<std::string> Fetch(const std::string& key, bool large = false)
    {
        Answers answers;
        Helper->GetCommoditySprite(&answers, key, answers.Handler(), large, EventCurrencyIconSize::XL, 0, false);
        StepFrames(2);
        return answers.Names;
    }

    // Shared with the service registry, so a test can read the recorded requests while the helper
    // uses the same object.
    std::shared_ptr<FakeTextures> Textures = std::make_shared<FakeTextures>();
    // Belongs to its game object in the test world; this pointer does not keep it alive.
    TestSpriteHelper* Helper = nullptr;
};

// Sorting is static and needs the manifest but no initialised helper, so Ready is not called.
TEST_F(CommoditySpriteHelperTest, SortsKeysByCategoryThenByTheKeyItself)
{
    // The built-in pictures come before the category: "Gacha.Token" and "VanityDazu.GachaTokn" are
    // both in GachaTokens, yet the second gives Static. Gameboards have a type of their own, while
    // dice and frames share Vanity.
    const std::map<std::string, SpriteType> expected {{"Card.REZ.Card.1", SpriteType::REZ},
        {"Dice.Gold", SpriteType::Vanity}, {"Frame.Gold", SpriteType::Vanity},
        {"Board.Green", SpriteType::VanityGameboard}, {"TicketX", SpriteType::TournamentXTicket},
        {"DMS.Ticket", SpriteType::DMSTickets}, {"FeastTicket", SpriteType::FamilyFeastTickets},
        {"Survivor.Ticket", SpriteType::SurvivorTickets}, {"Rush.Ticket", SpriteType::VictoryRushTickets},
        {"Gacha.Token", SpriteType::EventGachaToken}, {"VanityDazu.GachaTokn", SpriteType::Static},
        {"Event.Coin", SpriteType::EventCurrency}, {"Climb.Coin", SpriteType::TreeClimb},
        {"Emblem.Star", SpriteType::EmblemCore}, {"Buff.XP", SpriteType::TimedConsumable},
        // Without a category of the table: maze keys (shards too), built-in pictures, the classic items.
        {"Maze.Currency", SpriteType::Maze}, {"Maze.PrizeBox.Gold", SpriteType::Maze},
        {"Maze.Key.Shard", SpriteType::Maze}, {"BonusRoll", SpriteType::Static}, {"DiamondDazu", SpriteType::Static},
        {"Classic.FakeVanityDazu", SpriteType::Static}, {"VanityFrame.default", SpriteType::Static},
        {"VanityGameboard.default", SpriteType::VanityGameboardDefault}, {"Mystery", SpriteType::Error},
        {"Not.In.Manifest", SpriteType::Error}, {"", SpriteType::Null}};
    for (const auto& [key, type] : expected)
        EXPECT_EQ(CommoditySpriteHelper::DetermineSpriteType(key), type) << key;
    // A missing key is Null, not Error; Error is for a key that is present but cannot be placed,
    // such as "Mystery".
    EXPECT_EQ(CommoditySpriteHelper::DetermineSpriteType(std::nullopt), SpriteType::Null);
}

TEST_F(CommoditySpriteHelperTest, RequestsWaitForTheContentAndUnknownKeysAreLoggedAndAnsweredWithNone)
{
    ruvo::testing::CapturedLog log;
    Answers early;
    Helper->GetCommoditySprite(&early, "Mystery", early.Handler(), false, EventCurrencyIconSize::XL, 0, false);
    StepFrames(3);
    EXPECT_TRUE(early.Names.empty()) << "held until the content is ready";
    // No second request is made. The one started above is still waiting, and its answer arrives
    // during the frames that Ready steps.
    Ready();
    EXPECT_EQ(early.Names, std::vector<std::string> {"<none>"});
    EXPECT_EQ(log.Count(LogLevel::Info, "There was no sprite found for the commodity key:Mystery"), 1U);

    EXPECT_EQ(Fetch(""), std::vector<std::string> {"<none>"});
    // A built-in picture answers at once; the vanity dice's gacha token is one of them.
    EXPECT_EQ(Fetch("VanityDazu.GachaTokn"), std::vector<std::string> {"VanityDazu.GachaTokn"});
}

TEST_F(CommoditySpriteHelperTest, EachKindIsAnsweredByItsOwner)
{
    Ready();
    // These two owners arrive after the helper has initialised and are still used, so they are
    // looked up at request time, unlike the feature-gated ones.
    CommonServiceFactory::Register<IGachaManager>(std::make_shared<FakeGacha>());
    CommonServiceFactory::Register<IMazeManager>(std::make_shared<FakeMaze>());

    EXPECT_EQ(Fetch("Gacha.Token"), std::vector<std::string> {"gacha:Gacha.Token"});
    EXPECT_EQ(Fetch("Maze.Currency"), std::vector<std::string> {"maze coin"});
    EXPECT_EQ(Fetch("Maze.PrizeBox.Gold"), std::vector<std::string> {"maze box"});
    // A shard shows its regular commodity: "Maze.PrizeBox.Gold.Shard" is the prize box's shard.
    EXPECT_EQ(Fetch("Maze.PrizeBox.Gold.Shard"), std::vector<std::string> {"maze box"});

    // Tickets get their manifest icon through the texture manager, with the requester; a missing entry no answer.
    Answers ticket;
    Helper->GetCommoditySprite(&ticket, "TicketX", ticket.Handler(), true, EventCurrencyIconSize::XL, 0, false);
    StepFrames(2);
    EXPECT_EQ(ticket.Names, std::vector<std::string> {"https://cdn.test/ticket-large.png"});
    // Stops the test here if nothing was recorded, because back() on an empty vector is undefined.
    ASSERT_FALSE(Textures->Requests.empty());
    // The requester has to arrive unchanged, since the image loaders count references by it.
    EXPECT_EQ(Textures->Requests.back().second, &ticket);
    EXPECT_EQ(Fetch("TicketX"), std::vector<std::string> {"https://cdn.test/ticket.png"});

    // A card without its collection, a vanity item without content: no answer.
    EXPECT_TRUE(Fetch("Card.REZ.Card.1").empty());
    EXPECT_TRUE(Fetch("Dice.Gold").empty());
}

TEST_F(CommoditySpriteHelperTest, FeatureGatedOwnersAreServedOnceAFeatureUpdateBringsThem)
{
    Ready();
    EXPECT_EQ(Fetch("Buff.XP"), std::vector<std::string> {"<none>"});
    EXPECT_EQ(Fetch("Emblem.Star"), std::vector<std::string> {"<none>"});

    CommonServiceFactory::Register<IConsumablesManager>(std::make_shared<FakeConsumables>());
    CommonServiceFactory::Register<IEmblemManager>(std::make_shared<FakeEmblems>());
    EXPECT_EQ(Fetch("Buff.XP"), std::vector<std::string> {"<none>"}) << "read again only on a feature update";
    // The helper keeps plain pointers to these two owners and re-reads them on this event, so
    // registering a service alone changes nothing for it.
    DomainEvents::Raise(FeaturesUpdatedEvent {});
    EXPECT_EQ(Fetch("Buff.XP"), std::vector<std::string> {"Buff.XP:small"});
    EXPECT_EQ(Fetch("Buff.XP", true), std::vector<std::string> {"Buff.XP:large"});
    EXPECT_EQ(Fetch("Emblem.Star"), std::vector<std::string> {"core:Emblem.Star"});
}

// With all three sizes present, the same item gives "small" from one function and "large" from the
// other.
TEST(ContentItemExtensions, ThumbnailsFallBackInSizeOrder)
{
    ContentItem onlyLarge;
    onlyLarge.ThumbnailLargeUrl = "large";
    ContentItem all;
    all.ThumbnailSmallUrl = "small";
    all.ThumbnailMediumUrl = "medium";
    all.ThumbnailLargeUrl = "large";
    EXPECT_EQ(ContentItemExtensions::GetThumbnailOrSmallestAvailable(onlyLarge, ""), "large");
    EXPECT_EQ(ContentItemExtensions::GetThumbnailOrSmallestAvailable(all, std::nullopt), "small");
    EXPECT_EQ(ContentItemExtensions::GetThumbnailOrLargestAvailable(all, std::nullopt), "large");
    // A thumbnail passed in wins over all of the item's own, even over the large one.
    EXPECT_EQ(ContentItemExtensions::GetThumbnailOrLargestAvailable(all, "given"), "given");
    EXPECT_EQ(ContentItemExtensions::GetThumbnailOrSmallestAvailable(ContentItem {}, ""), std::nullopt);
}

// Key is an engine value so that it can hold a string or something else. Assigning it notifies
// nobody, so set it before the binding first reads it.
class KeyViewModel final : public ViewModel {
public:
    engine::Value Key;
    engine::Value GetKey() const { return Key; }
};

class CommodityImageBindingTest : public CommoditySpriteHelperTest {
protected:
    void SetUp() override
    {
        CommoditySpriteHelperTest::SetUp();
        auto& registry = engine::TypeRegistry::Shared();
        uikit::ToolkitTypes::Register(registry);
        FrameworkTypes::Register(registry);
        BindingLibraryTypes::Register(registry);
        EconomyTypes::Register(registry);
        // The registry is shared and outlives a test, so the type is defined only the first time
        // this fixture is set up.
        if (!registry.Find(typeid(KeyViewModel)))
            registry.Define<KeyViewModel, ViewModel>("CommodityImageBindingTestViewModel")
                .Property("Key", &KeyViewModel::GetKey);
    }
    // A view model with a "Key" property and an image bound to it below.
    struct Screen {
        // The world owns all three objects; these pointers dangle once the cell is destroyed.
        ViewModel* Model = nullptr;
        CommodityImageBinding* Binding = nullptr;
        uikit::Image* Image = nullptr;
    };
    Screen Build()
    {
        auto& object = World().CreateGameObject("Cell");
        auto& model = object.AddComponent<KeyViewModel>();
        auto& picture = World().CreateGameObject("Icon");
        picture.SetParent(&object);
        auto& image = picture.AddComponent<uikit::Image>();
        auto& binding = picture.AddComponent<CommodityImageBinding>();
        // Set before any frame is stepped, so the binding already knows its property when it
        // starts.
        binding.propertyName = "Key";
        return {&model, &binding, &image};
    }
};

TEST_F(CommodityImageBindingTest, StartsOnceTheHelperIsReadyShowsAStringsIconAndWarnsOnANumber)
{
    auto screen = Build();
    static_cast<KeyViewModel*>(screen.Model)->Key = engine::Value(std::string("BonusRoll"));
    StepFrames(3);
    EXPECT_FALSE(screen.Binding->CommodityKey()) << "no value before the helper has initialised";

    Ready();
    StepFrames(3);
    EXPECT_EQ(screen.Binding->CommodityKey(), "BonusRoll");
    ASSERT_NE(screen.Image->GetSprite(), nullptr);
    // The sprite's name need not equal the key: "BonusRoll" is drawn by the picture named
    // "BonusRolls".
    EXPECT_EQ(screen.Image->GetSprite()->Name(), "BonusRolls");

    ruvo::testing::ConsoleCapture console;
    // Holding the sprite itself lets the last check prove that the number left the very same
    // picture in place.
    const auto shown = screen.Image->GetSprite();
    screen.Binding->ReceiveValue(engine::Value(42));
    EXPECT_EQ(console.Count(engine::ConsoleSeverity::Warning, "CommodityImageBinding expects a string"), 1U);
    EXPECT_EQ(screen.Image->GetSprite(), shown);
}

TEST_F(CommodityImageBindingTest, AnAnswerAfterTheBindingIsDestroyedIsIgnored)
{
    Ready();
    CommonServiceFactory::Register<IMazeManager>(std::make_shared<FakeMaze>());
    auto screen = Build();
    StepFrames(3);
    // The answer of a maze key comes when the request's routine runs, after the object is gone.
    screen.Binding->ReceiveValue(engine::Value(std::string("Maze.Currency")));
    // No frame runs between the request and this call, so the answer is still outstanding. The
    // icon is a child of the cell and goes with it, binding included.
    World().Destroy(&screen.Model->GetGameObject());
    StepFrames(3);
    // Adds no check of its own: the test fails only if the late answer crashes or a memory checker
    // reports it.
    SUCCEED() << "the late answer reached no destroyed binding";
}

} // namespace
} // namespace ruvo::ui
