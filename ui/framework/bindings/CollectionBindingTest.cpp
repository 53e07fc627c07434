/*
 * Checks CollectionBinding and its variants from the outside: a ListModel raises a change of its
 * Items property, the binding on the Content object reacts, frames are stepped, and the resulting
 * children are compared. The fixture builds the model, the content and an inactive cell template.
 * Content stays inactive until a test has set the binding's fields, because activation is what
 * sets the binding going. Results are read from two records, the children in sibling order and a
 * journal of the elements handed to cells. The journal pointer and the item pools are
 * process-wide, so the fixture resets them before and after a test.
 */
#include "ui/framework/bindings/CollectionBinding.h"

#include "ui/framework/bindings/ActiveBindings.h"
#include "ui/framework/bindings/CollectionBindingVariants.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/PresentationTestSupport.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;

// Cells are cloned from a template, so no test can pass them its journal directly; they find it
// here. It is null outside a fixture's lifetime, and SetData checks for that.
std::vector<std::string>* g_cellJournal = nullptr;

class ListCell final : public ViewModel {
public:
    void SetData(const Value& data) override
    {
        // The base call is what makes the element readable through PreviousData, on which Shown
        // relies.
        ViewModel::SetData(data);
        if (g_cellJournal)
            g_cellJournal->push_back(data.Get<std::string>());
    }
};

struct Trophy {
    int Rank = 0;
};

class TrophyCell final : public ViewModel {
public:
    // Forwards only, yet it is needed: without an override here, &TrophyCell::SetData would name
    // ViewModel's member and have its type, not one belonging to TrophyCell.
    void SetData(const Value& data) override { ViewModel::SetData(data); }
};

class ListModel final : public ViewModel {
public:
    Value Items() const { return _items; }
    void SetItems(Value items)
    {
        // Stored before the change is raised, so a listener that reads Items again sees the new
        // sequence.
        _items = std::move(items);
        RaisePropertyChanged("Items", _items);
    }
    Value ItemsComparer() const { return _comparer; }
    // Shows the names as elements, with "-" standing for a none element: {"d", "-"} becomes the
    // text d followed by an empty Value. The names are taken by value, so moving them out leaves
    // the caller's list alone.
    void Show(std::vector<std::string> names)
    {
        engine::Sequence elements;
        for (auto& name : names)
            elements.emplace_back(name == "-" ? Value() : Value(std::move(name)));
        SetItems(Value(std::move(elements)));
    }
    // Both fields are public so that a test can set them without raising a change.
    Value _items;
    Value _comparer;
};

// The registry outlives a single test, so ListCell being present is taken to mean that all three
// types were defined earlier. A type added below has to stay behind that same check.
void RegisterTypes()
{
    auto& registry = engine::TypeRegistry::Shared();
    FrameworkTypes::Register(registry);
    if (registry.Find(typeid(ListCell)))
        return;
    registry.Define<ListCell, ViewModel>("ListCell").Creatable();
    registry.Define<TrophyCell, ViewModel>("TrophyCell")
        .Creatable()
        .Method("SetData", &TrophyCell::SetData)
        .MarkMember("SetData", Value::Boxed(SupportedDataTypes {{typeid(Trophy)}}));
    registry.Define<ListModel, ViewModel>("ListModel")
        .Property("Items", &ListModel::Items, &ListModel::SetItems)
        .Property("ItemsComparer", &ListModel::ItemsComparer);
}

class CollectionBindingTest : public ruvo::testing::EngineFixture {
protected:
    CollectionBindingTest()
    {
        TandriApplication::ResetAfterShutdown();
        CollectionBinding::ClearPools();
        RegisterTypes();
        g_cellJournal = &journal;
        TandriApplication::Instance();
        list = &World().CreateGameObject("List").AddComponent<ListModel>();
        content = &World().CreateGameObject("Content", &list->GetGameObject());
        content->SetActive(false);
        // The template sits outside Content, so child counts of Content cover items only.
        prefab = &World().CreateGameObject("Cell");
        prefab->AddComponent<ListCell>();
        prefab->SetActive(false);
    }
    ~CollectionBindingTest() override
    {
        // Runs before the journal member is destroyed, so a cell that outlives it finds null
        // instead of a dead vector.
        g_cellJournal = nullptr;
        CollectionBinding::ClearPools();
        TandriApplication::ResetAfterShutdown();
    }

    // The binding on the (still inactive) content; activate the content when its settings are made.
    template<class T = CollectionBinding> T& AddBinding()
    {
        auto& binding = content->AddComponent<T>();
        binding.propertyName = "Items";
        binding.itemPrefab = prefab;
        return binding;
    }
    // The elements the content's children show, in sibling order ("~" for an inactive child).
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (engine::GameObject* child : content->Children()) {
            auto* cell = child->GetComponent<ListCell>();
            // A child without a ListCell is listed by its object name. An inactive cell holding d
            // therefore reads "~d", and an active plain object reads as its name.
            const std::string data = cell ? cell->PreviousData().Get<std::string>() : child->Name();
            shown.push_back((child->ActiveSelf() ? "" : "~") + data);
        }
        return shown;
    }

    // Tests put a view model into Transitioning to hold its transition open, and read Calls for
    // the transitions that were requested.
    ui::testing::ScopedPresentation presentation;
    std::vector<std::string> journal;
    ListModel* list = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* prefab = nullptr;
};

using Names = std::vector<std::string>;

// Going from a, b, c to b, c, d covers all three outcomes at once: a leaves, b and c keep their
// very objects, and d gets a new one.
TEST_F(CollectionBindingTest, ANewSequenceKeepsRemovesAndAddsItems)
{
    CollectionBinding& binding = AddBinding();
    content->SetActive(true);
    list->Show({"a", "b", "c"});
    StepFrames(1);
    EXPECT_EQ(Shown(), (Names {"a", "b", "c"}));
    engine::GameObject* b = binding.ItemOf(Value("b"));
    engine::GameObject* c = binding.ItemOf(Value("c"));

    // Cleared so that the journal holds the second pass alone; it then shows that kept items are
    // given their data again, in sequence order.
    journal.clear();
    list->Show({"b", "c", "d"});
    StepFrames(2);
    EXPECT_EQ(Shown(), (Names {"b", "c", "d"}));
    EXPECT_EQ(binding.ItemOf(Value("b")), b); // reused and given their element again
    EXPECT_EQ(binding.ItemOf(Value("c")), c);
    EXPECT_EQ(binding.ItemOf(Value("a")), nullptr);
    EXPECT_EQ(journal, (Names {"b", "c", "d"}));
    // Neighbouring cells are linked to each other, and the links must follow the new order after a
    // has gone.
    EXPECT_EQ(b->GetComponent<ListCell>()->NextViewModel(), c->GetComponent<ListCell>());
    EXPECT_EQ(c->GetComponent<ListCell>()->PreviousViewModel(), b->GetComponent<ListCell>());

    list->Show({"d", "-", "b", "b"}); // a none element takes no item; a repeat shares the one item
    StepFrames(2);
    EXPECT_EQ(Shown(), (Names {"b", "d"})); // without strict order they keep their places
    EXPECT_EQ(binding.ItemCount(), 2u);

    list->Show({});
    StepFrames(2);
    EXPECT_TRUE(Shown().empty());
}

// The second sequence has the same elements as the first, so only the sibling order can change. In
// the third, b is placed at 0, c at 1, and the repeated b at 2, which moves the single b item
// behind c.
TEST_F(CollectionBindingTest, StrictOrderMovesItemsToTheirPositions)
{
    CollectionBinding& binding = AddBinding();
    binding.enforceStrictOrder = true;
    content->SetActive(true);
    list->Show({"b", "c"});
    StepFrames(1);
    list->Show({"c", "b"});
    StepFrames(1);
    EXPECT_EQ(Shown(), (Names {"c", "b"}));
    list->Show({"b", "c", "b"}); // a repeat ends at its later position
    StepFrames(1);
    EXPECT_EQ(Shown(), (Names {"c", "b"}));
}

TEST_F(CollectionBindingTest, CreationIsSpreadOverFramesAtMostTheLimitEach)
{
    CollectionBinding& binding = AddBinding();
    binding.maxItemsToInstantiatePerFrame = 2;
    content->SetActive(true);
    StepFrames(1);
    list->Show({"1", "2", "3", "4", "5", "6", "7"});
    // The first count is taken before any frame is stepped, so it shows that the first two items
    // are made within Show itself. Seven elements at two per frame then give 2, 4, 6 and 7, and
    // the last frame proves that creation stops there.
    std::vector<std::size_t> children {content->ChildCount()};
    for (int frame = 0; frame < 4; ++frame) {
        StepFrames(1);
        children.push_back(content->ChildCount());
    }
    EXPECT_EQ(children, (std::vector<std::size_t> {2, 4, 6, 7, 7}));
    EXPECT_EQ(Shown(), (Names {"1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(CollectionBindingTest, OnlyTheFirstItemsToShowAreActiveAndHiddenOnesCanGoFirst)
{
    CollectionBinding& binding = AddBinding();
    binding.maxItemsToShow = 3;
    binding.insertInactiveItemsInReverse = true;
    content->SetActive(true);
    list->Show({"a", "b", "c", "d", "e"});
    StepFrames(1);
    // Items a, b and c fill the limit of three. The hidden d goes to the front and then e goes in
    // front of it, which gives e, d, a, b, c.
    EXPECT_EQ(Shown(), (Names {"~e", "~d", "a", "b", "c"}));

    binding.maxItemsToShow = 0; // nothing hidden: new items keep the sequence's order
    // Items d and e already exist, so lifting the limit neither shows nor moves them; only f and g
    // are new.
    list->Show({"a", "b", "c", "d", "e", "f", "g"});
    StepFrames(2);
    EXPECT_EQ(Shown(), (Names {"~e", "~d", "a", "b", "c", "f", "g"}));
}

TEST_F(CollectionBindingTest, AValueWhileInactiveWaitsAndOnlyTheLastIsShown)
{
    AddBinding();
    content->SetActive(true);
    StepFrames(1);
    content->SetActive(false);
    list->Show({"a"});
    // Replaces the waiting {"a"}. The journal check below confirms that a never reached a cell,
    // not even briefly.
    list->Show({"x", "y"});
    StepFrames(2);
    EXPECT_EQ(content->ChildCount(), 0u);
    content->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Shown(), (Names {"x", "y"}));
    EXPECT_EQ(journal, (Names {"x", "y"}));

    // A number is not a sequence, so it is refused with one warning.
    list->SetItems(Value(std::int32_t {4}));
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "CollectionBinding is bound to a property that isn't enumerable and will be ignored"),
        1u);
}

TEST_F(CollectionBindingTest, LeavingItemsTransitionOutBeforeNewOnesAppear)
{
    CollectionBinding& binding = AddBinding();
    binding.segueObsoleteItems = true;
    binding.segueNewItems = true;
    binding.segueNewItemsOnlyAddedLater = true;
    content->SetActive(true);
    list->Show({"a"});
    StepFrames(1);
    EXPECT_TRUE(presentation->Calls.empty()); // the first fill does not transition in
    auto* leaving = binding.ItemOf(Value("a"))->GetComponent<ListCell>();
    // Gives the leaving object a known name, because the recorded calls contain object names.
    leaving->GetGameObject().SetName("A");
    // Holds the out-transition of a open, so that the wait before b is created can be observed
    // over several frames.
    presentation->Transitioning.insert(leaving);
    list->Show({"b"});
    StepFrames(3);
    EXPECT_EQ(presentation->Calls, (Names {"uncull A", "out A"}));
    EXPECT_EQ(binding.ItemOf(Value("b")), nullptr); // waits for the leaving item
    presentation->Transitioning.clear();
    StepFrames(3);
    ASSERT_NE(binding.ItemOf(Value("b")), nullptr);
    EXPECT_EQ(presentation->Calls.size(), 3u);
    // Only the prefix is compared, since the rest is the name of a freshly cloned object.
    EXPECT_EQ(presentation->Calls.back().substr(0, 3), "in ");
    StepFrames(1);
    EXPECT_EQ(Shown(), (Names {"b"})); // the leaving item is gone
}

TEST_F(CollectionBindingTest, TheViewModelsComparerDecidesWhichElementsAreTheSame)
{
    // Treats texts with the same first letter as equal, so avocado takes over the item of apple
    // while cherry does not match berry. An empty text matches nothing, not even another empty
    // one. The comparer is in place before the binding is added.
    list->_comparer = Value::Boxed(ValueEqualityComparer([](const Value& a, const Value& b) {
        const auto* x = a.TryGet<std::string>();
        const auto* y = b.TryGet<std::string>();
        return x && y && !x->empty() && !y->empty() && (*x)[0] == (*y)[0];
    }));
    CollectionBinding& binding = AddBinding();
    content->SetActive(true);
    list->Show({"apple", "berry"});
    StepFrames(1);
    engine::GameObject* apple = binding.ItemOf(Value("apple"));
    list->Show({"avocado", "cherry"});
    StepFrames(2);
    EXPECT_EQ(binding.ItemOf(Value("avocado")), apple); // the same first letter: the same element
    EXPECT_EQ(Shown(), (Names {"avocado", "cherry"}));
}

TEST_F(CollectionBindingTest, PreAllocatedItemsAreTakenFromAndReturnedToTheSharedPool)
{
    auto& poolParent = World().CreateGameObject("Pool");
    CollectionBinding& binding = AddBinding();
    binding.preAllocatedItemsParent = &poolParent;
    binding.preAllocatedPoolSize = 2;
    content->SetActive(true);
    // The pool is filled by activation alone, before any sequence has been shown.
    EXPECT_EQ(CollectionBinding::FreePoolItems(poolParent), 2u);
    list->Show({"a", "b", "c"});
    StepFrames(1);
    EXPECT_EQ(CollectionBinding::FreePoolItems(poolParent), 0u);
    EXPECT_EQ(content->ChildCount(), 3u); // two from the pool, one made
    // Three objects exist by now. Keeping c leaves one in the content and sends two back, inactive
    // and under the pool's parent again.
    list->Show({"c"});
    StepFrames(2);
    EXPECT_EQ(CollectionBinding::FreePoolItems(poolParent), 2u);
    EXPECT_EQ(poolParent.ChildCount(), 2u);
    for (engine::GameObject* item : poolParent.Children())
        EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(Shown(), (Names {"c"}));
}

TEST_F(CollectionBindingTest, CompletionTagsNamesAndCallbacks)
{
    CollectionBinding& binding = AddBinding();
    binding.indexItemsNames = true;
    binding.setChildBindingTags = true;
    int modified = 0;
    binding.OnCollectionModified().Subscribe([&] { ++modified; });
    // Added to the template before any item is made, so that each clone carries a binding whose
    // tag can be checked.
    prefab->AddComponent<ActiveBinding>(); // a property binding inside each item
    content->SetActive(true);
    list->Show({"a", "b"});
    StepFrames(1);
    EXPECT_EQ(modified, 0); // a frame after the handling
    StepFrames(1);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(content->GetChild(0)->Name(), "Cell (Clone) 0");
    EXPECT_EQ(content->GetChild(1)->Name(), "Cell (Clone) 1");
    EXPECT_EQ(content->GetChild(1)->GetComponent<ActiveBinding>()->bindingTag, Value(std::int32_t {1}));
}

TEST_F(CollectionBindingTest, TheContentLayoutRunsOnlyWhileTheListIsRebuiltAndItsSizeIsFrozen)
{
    auto& registry = engine::TypeRegistry::Shared();
    // Button stands for the whole toolkit registration, which another test in the same process may
    // have done already.
    if (!registry.Find(typeid(uikit::Button)))
        uikit::ToolkitTypes::Register(registry); // the item template holds toolkit components
    auto& canvas = uikit::testing::AddCanvas(World());
    engine::GameObject& screen = list->GetGameObject();
    screen.AddComponent<uikit::RectTransform>();
    screen.SetParent(&canvas);
    auto& column = uikit::testing::AddRect(World(), screen, "Column", {});
    column.AddComponent<uikit::VerticalLayoutGroup>();
    auto& rows = uikit::testing::AddRect(World(), column, "Rows", {});
    rows.SetActive(false);
    auto& layout = rows.AddComponent<uikit::VerticalLayoutGroup>();
    layout.ChildControlHeight = true; // rows of their preferred 20
    layout.ChildForceExpandHeight = false;
    rows.AddComponent<uikit::ContentSizeFitter>().VerticalFit = uikit::ContentSizeFitter::FitMode::PreferredSize;
    auto& rowTemplate = uikit::testing::AddRect(World(), canvas, "Row", {});
    rowTemplate.AddComponent<ListCell>();
    rowTemplate.AddComponent<uikit::LayoutElement>().PreferredHeightValue = 20;
    rowTemplate.SetActive(false);
    auto& binding = rows.AddComponent<CollectionBinding>();
    binding.propertyName = "Items";
    binding.itemPrefab = &rowTemplate;
    rows.SetActive(true);
    StepFrames(1);
    list->Show({"a", "b", "c"});
    // Checked before any frame passes: the layout has to be on as soon as the new sequence
    // arrives.
    EXPECT_TRUE(layout.Enabled()); // on while rebuilding
    StepFrames(2);
    EXPECT_FALSE(layout.Enabled());
    auto* element = rows.GetComponent<uikit::LayoutElement>();
    ASSERT_NE(element, nullptr); // added under the column's layout
    // Three rows of 20 with no spacing set make 60. The element holds that height for the column
    // once the layout group of Rows is off.
    EXPECT_EQ(element->PreferredHeightValue, 60.0f);
    EXPECT_EQ(element->MinHeightValue, 60.0f);
}

TEST_F(CollectionBindingTest, AutoFillCompletesTheLastRowWithEmptyCells)
{
    auto& empty = World().CreateGameObject("Empty");
    empty.SetActive(false);
    auto& binding = AddBinding<AutoFillCollectionBinding>();
    binding.emptyPrefab = &empty;
    binding.desiredCellsPerRow = 4;
    content->SetActive(true);
    StepFrames(1);
    struct Case {
        std::vector<std::string> elements;
        std::size_t emptyCells;
    };
    const std::vector<Case> cases {
        {{"1", "2", "3", "4", "5"}, 3}, {{"1", "2", "3", "4", "5", "6", "7", "8"}, 4}, {{}, 4}, {{"1", "-"}, 3}};
    for (const auto& c : cases) {
        list->Show(c.elements);
        StepFrames(3);
        EXPECT_EQ(binding.EmptyCells(), c.emptyCells) << c.elements.size();
        // Holds only if the empty cells of the previous case are gone, since they would be counted
        // as children too.
        EXPECT_EQ(content->ChildCount(), binding.ItemCount() + c.emptyCells); // the earlier ones were destroyed
    }
}

TEST_F(CollectionBindingTest, CustomPositioningMovesTheItemsIntoTheLayoutForTheirCount)
{
    std::vector<engine::GameObject*> layouts;
    auto& binding = AddBinding<CustomPositioningCollectionBinding>();
    // Builds layouts with one, two and three slots, so that the layout for n items sits at index n
    // - 1; two elements must therefore land in layouts[1].
    for (int n = 1; n <= 3; ++n) {
        auto& layout = World().CreateGameObject("Layout" + std::to_string(n));
        for (int slot = 0; slot < n; ++slot)
            World().CreateGameObject("Slot" + std::to_string(slot), &layout);
        layouts.push_back(&layout);
        binding._positionParents.emplace_back(&layout);
    }
    content->SetActive(true);
    list->Show({"a", "b"});
    StepFrames(3);
    EXPECT_EQ(binding.ItemOf(Value("a"))->Parent(), layouts[1]->GetChild(0));
    EXPECT_EQ(binding.ItemOf(Value("b"))->Parent(), layouts[1]->GetChild(1));

    auto& empty = World().CreateGameObject("EmptyContent", &list->GetGameObject());
    empty.SetActive(false);
    auto& none = empty.AddComponent<CustomPositioningCollectionBinding>();
    none.propertyName = "Items";
    none.itemPrefab = prefab;
    none._positionParents = binding._positionParents;
    // Written directly so that no change is raised and the first binding keeps its items; the new
    // binding picks the value up when it is activated.
    list->_items = Value(engine::Sequence {});
    empty.SetActive(true); // no items: no slot layout to choose, and nothing fails
    StepFrames(3);
    EXPECT_EQ(empty.ChildCount(), 0u);
}

TEST_F(CollectionBindingTest, MixedCollectionsChooseTheTemplateByTheElementsType)
{
    auto& trophyTemplate = World().CreateGameObject("TrophyTemplate");
    trophyTemplate.AddComponent<TrophyCell>();
    trophyTemplate.SetActive(false);
    auto& binding = AddBinding<MixedCollectionBinding>();
    // The trophy template is found through its mark. The cell template carries no mark and adds
    // nothing to the lookup, so the text element falls back to itemPrefab, which AddBinding has
    // set to the same template.
    binding.allowableItems = {&trophyTemplate, prefab};
    content->SetActive(true);
    StepFrames(1);
    list->SetItems(Value(engine::Sequence {Value::Boxed(Trophy {1}), Value(std::string("x"))}));
    StepFrames(1);
    EXPECT_NE(content->GetChild(0)->GetComponent<TrophyCell>(), nullptr);
    EXPECT_NE(content->GetChild(1)->GetComponent<ListCell>(), nullptr); // text: no template lists it, itemPrefab
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "has no template for the data type Text"), 1u);
}

TEST_F(CollectionBindingTest, ASegueCompleteCollectionWaitsForTheScreensTransition)
{
    auto& binding = AddBinding<SegueCompleteCollectionBinding>();
    content->SetActive(true);
    StepFrames(1);
    // The list model is the nearest view model above the content, so its transition is the one the
    // binding waits for.
    presentation->Transitioning.insert(list);
    list->Show({"a"});
    StepFrames(3);
    EXPECT_TRUE(binding.IsWaitingForTransition());
    EXPECT_EQ(content->ChildCount(), 0u);
    presentation->Transitioning.clear();
    StepFrames(2);
    EXPECT_EQ(Shown(), (Names {"a"}));
}

TEST_F(CollectionBindingTest, KeepLastAndTheSettingBindings)
{
    // Created before the items, so it would stay at index 0 if nothing moved it; index 2 is the
    // place after a and b.
    auto& footer = World().CreateGameObject("Footer", content);
    auto& binding = AddBinding<KeepLastCollectionBinding>();
    binding.lastItemInList = &footer;
    auto& limit = content->AddComponent<CollectionMaxItemsPerFrameBinding>();
    limit.propertyName = "Limit";
    // ListModel registers no Limit property, hence the optional flag.
    limit.optional = true;
    content->SetActive(true);
    StepFrames(1);
    list->Show({"a", "b"});
    StepFrames(2);
    EXPECT_EQ(content->GetChild(2), &footer);
}

} // namespace
} // namespace ruvo::ui
