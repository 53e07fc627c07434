/*
 * Runs the child-keeping bindings and the data binding in an object tree and checks which copies
 * exist and what their cells were given. A shelf model on the root publishes Item, and the
 * bindings on objects below it receive each SetItem. Cells made from an inactive template write
 * their data to a journal through a global pointer that the fixture sets and clears, so tests can
 * check the number and order of deliveries as well as the tree.
 */
#include "ui/framework/bindings/InstanceBindings.h"

#include "platform/engine/Instantiate.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/bindings/BindingsTestSupport.h"
#include "ui/framework/bindings/SceneObjectInstancePool.h"
#include "ui/framework/bindings/ViewModelDataBinding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;

// Has value equality, yet two boxes of equal rewards are still different items to the default
// comparison; the tests use this to tell identity from a custom comparer.
struct Reward {
    int Coins = 0;
    friend bool operator==(const Reward&, const Reward&) = default;
};

// Global because the bindings create the cells, which leaves a test no chance to hand its journal
// to each one. While it is null, cells record nothing.
std::vector<std::string>* g_journal = nullptr;

class CellModel final : public ViewModel {
public:
    // Data other than none must hold a Reward. The base call comes first and keeps the normal
    // handling, which one test reads back through PreviousData().
    void SetData(const Value& data) override
    {
        ViewModel::SetData(data);
        if (g_journal)
            g_journal->push_back(data.IsNone() ? "none" : std::to_string(data.Get<Reward>().Coins));
    }
};

class ShelfModel final : public ViewModel {
public:
    Value Item() const { return _item; }
    void SetItem(Value item)
    {
        // Stored before the notification, so a listener that reads Item while handling it gets the
        // new value.
        _item = std::move(item);
        RaisePropertyChanged("Item", _item);
    }
    // FindValueComparer builds this property's name from "Item" plus "Comparer", so the registered
    // name has to keep that form.
    Value ItemComparer() const { return _comparer; }
    Value _item;
    Value _comparer;
};

void RegisterTypes()
{
    FrameworkTypes::Register(engine::TypeRegistry::Shared());
    testing::RegisterBindingTestTypes();
    auto& registry = engine::TypeRegistry::Shared();
    // The registry is shared by all tests in the process, so the two models are defined once;
    // finding the cell model means the shelf model is there too.
    if (registry.Find(typeid(CellModel)))
        return;
    registry.Define<CellModel, ViewModel>("CellModel").Creatable();
    registry.Define<ShelfModel, ViewModel>("ShelfModel")
        .Property("Item", &ShelfModel::Item, &ShelfModel::SetItem)
        .Property("ItemComparer", &ShelfModel::ItemComparer);
}

class InstanceBindingsTest : public ruvo::testing::EngineFixture {
protected:
    InstanceBindingsTest()
    {
        RegisterTypes();
        g_journal = &journal;
        // Pools are looked up by name through static calls and outlive a test, so one left over
        // could hand out objects of an earlier world.
        SceneObjectInstancePool::ClearAll();
        auto& root = World().CreateGameObject("Shelf");
        shelf = &root.AddComponent<ShelfModel>();
        slot = &World().CreateGameObject("Slot", &root);
        prefab = &World().CreateGameObject("CellTemplate");
        prefab->AddComponent<CellModel>();
        // Copies are made from an inactive object that is not under the shelf, so the template
        // itself is no child of the slot.
        prefab->SetActive(false);
    }
    // Members die before the base fixture is torn down, so the pointer is cleared here; a cell
    // that still receives data during teardown then skips the journal.
    ~InstanceBindingsTest() override
    {
        g_journal = nullptr;
        SceneObjectInstancePool::ClearAll();
    }

    std::vector<std::string> journal;
    ShelfModel* shelf = nullptr;
    engine::GameObject* slot = nullptr;
    engine::GameObject* prefab = nullptr;
};

// Four items give three journal entries, 5, 5 and 7, because only the repeat of the very same box
// is dropped.
TEST_F(InstanceBindingsTest, AnInstanceBindingKeepsOneCopyAndGivesItEachNewValue)
{
    auto& binding = slot->AddComponent<InstanceBinding>();
    binding.propertyName = "Item";
    binding.itemPrefab = prefab;
    StepFrames(1);
    EXPECT_EQ(binding.Instance(), nullptr); // none: no copy

    const Value first = Value::Boxed(Reward {5});
    shelf->SetItem(first);
    engine::GameObject* copy = binding.Instance();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), slot);
    shelf->SetItem(first); // the same object: nothing
    shelf->SetItem(Value::Boxed(Reward {5})); // equal but another object: given again
    shelf->SetItem(Value::Boxed(Reward {7}));
    EXPECT_EQ(binding.Instance(), copy); // reused
    EXPECT_EQ(journal, (std::vector<std::string> {"5", "5", "7"}));

    shelf->SetItem({});
    EXPECT_EQ(binding.Instance(), nullptr);
    // The binding forgets its copy at once, but the child count is checked only after a frame has
    // let the destruction finish.
    StepFrames(1);
    EXPECT_EQ(slot->ChildCount(), 0u);
}

TEST_F(InstanceBindingsTest, TheViewModelsComparerDecidesWhatIsNew)
{
    // Boxed as ValueEqualityComparer itself, since the lookup asks for exactly that type and a
    // bare lambda would not be found. It is set before the first value because the binding fetches
    // it only once. With none on one side it answers false, so the first reward counts as new; the
    // second 5 is then dropped and 6 gets through.
    shelf->_comparer = Value::Boxed(ValueEqualityComparer([](const Value& a, const Value& b) {
        const auto* x = a.TryGet<Reward>();
        const auto* y = b.TryGet<Reward>();
        return x && y && x->Coins == y->Coins;
    }));
    auto& binding = slot->AddComponent<InstanceBinding>();
    binding.propertyName = "Item";
    binding.itemPrefab = prefab;
    StepFrames(1);
    shelf->SetItem(Value::Boxed(Reward {5}));
    shelf->SetItem(Value::Boxed(Reward {5}));
    shelf->SetItem(Value::Boxed(Reward {6}));
    EXPECT_EQ(journal, (std::vector<std::string> {"5", "6"}));
}

TEST_F(InstanceBindingsTest, PrefabBindingsFollowTheTemplateOrTheFlag)
{
    auto& other = World().CreateGameObject("OtherTemplate");
    other.AddComponent<CellModel>();
    other.SetActive(false);
    // Has the fixture template's name but no cell model, so replacing the first copy with one of
    // this would be a visible change.
    auto& sameName = World().CreateGameObject("CellTemplate");
    sameName.SetActive(false);

    auto& byTemplate = slot->AddComponent<PrefabBinding>();
    byTemplate.propertyName = "Item";
    StepFrames(1);
    shelf->SetItem(Value(prefab));
    engine::GameObject* first = byTemplate.Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "CellTemplate");
    shelf->SetItem(Value(&sameName)); // another template of the same name: kept
    EXPECT_EQ(byTemplate.Instance(), first);
    shelf->SetItem(Value(&other));
    EXPECT_EQ(byTemplate.Instance()->Name(), "OtherTemplate");
    shelf->SetItem(Value(std::string("not an object"))); // counts as none
    EXPECT_EQ(byTemplate.Instance(), nullptr);

    auto& flagObject = World().CreateGameObject("Flag", &shelf->GetGameObject());
    auto& byFlag = flagObject.AddComponent<PrefabBoolBinding>();
    byFlag.propertyName = "Item";
    byFlag._prefab = prefab;
    StepFrames(1);
    // Both bindings now listen to Item. A boolean is no object, so the template binding stays
    // empty and only the flag binding makes a copy.
    shelf->SetItem(true);
    engine::GameObject* made = byFlag.Instance();
    shelf->SetItem(true);
    EXPECT_EQ(byFlag.Instance(), made);
    // The frame lets any pending destruction finish, so a count of 1 shows that the second true
    // added no copy.
    StepFrames(1);
    EXPECT_EQ(flagObject.ChildCount(), 1u);
    shelf->SetItem(std::int32_t {1}); // only booleans count
    EXPECT_EQ(byFlag.Instance(), made);
    shelf->SetItem(false);
    EXPECT_EQ(byFlag.Instance(), nullptr);
}

// Clearing the item sends none to the cell before it goes back, hence the third journal entry. The
// child then sits inactive under the pool's root object, which the check on the parent's name
// expects because _shouldReparent is set.
TEST_F(InstanceBindingsTest, APoolChildIsBorrowedOnceGivenEachValueAndReturnedCleared)
{
    auto& binding = slot->AddComponent<PoolObjectChildBinding>();
    binding.propertyName = "Item";
    binding._poolName = "Cells";
    binding._prefab = prefab;
    binding._shouldReparent = true;
    StepFrames(1);
    shelf->SetItem(Value::Boxed(Reward {1}));
    engine::GameObject* child = binding.Child();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), slot);
    EXPECT_TRUE(child->ActiveInHierarchy());
    shelf->SetItem(Value::Boxed(Reward {2}));
    EXPECT_EQ(binding.Child(), child);
    shelf->SetItem({});
    EXPECT_EQ(binding.Child(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string> {"1", "2", "none"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(child->Parent()->Name(), "CellsPoolRoot");
    // The existing pool is found by its name alone, so no template is needed here.
    EXPECT_EQ(SceneObjectInstancePool::GetPool("Cells", nullptr, false, false).FreeCount(), 1u);

    shelf->SetItem(Value::Boxed(Reward {3})); // the same instance comes back
    EXPECT_EQ(binding.Child(), child);
}

TEST_F(InstanceBindingsTest, ADataBindingGivesTheCellOnItsObjectEachValueOfTheEnclosingProperty)
{
    auto& cellModel = slot->AddComponent<CellModel>();
    auto& binding = slot->AddComponent<ViewModelDataBinding>();
    binding.propertyName = "Item";
    // Set without a notification, so the entry "1" can only come from the binding reading the
    // property at setup.
    shelf->_item = Value::Boxed(Reward {1});
    StepFrames(1);
    shelf->SetItem(Value::Boxed(Reward {2}));
    EXPECT_EQ(journal, (std::vector<std::string> {"1", "2"}));
    EXPECT_EQ(cellModel.PreviousData().Get<Reward>().Coins, 2);

    // Has no view model on its own object, so there is nothing to give the data to; one warning
    // names the object by its path from the root.
    auto& orphan = World().CreateGameObject("Orphan", &shelf->GetGameObject()).AddComponent<ViewModelDataBinding>();
    orphan.propertyName = "Item";
    StepFrames(1);
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning,
                  "Target viewmodel is null either serialize a viewmodel or add a VM to this game object. "
                  "(->Shelf->Orphan)"),
        1u);
}

// The copy must receive its fields through the registered settings, so a setting left out of the
// registration would show here as a default value. 0.5 is exact in binary, which makes the direct
// float comparison sound.
TEST_F(InstanceBindingsTest, TemplatesOfBindingsCopyTheirSettings)
{
    auto& tree = World().CreateGameObject("Row");
    auto& binding = tree.AddComponent<InstanceBinding>();
    binding.propertyName = "Item";
    binding.itemPrefab = prefab;
    binding.receiveDelaySeconds = 0.5f;
    tree.SetActive(false);
    auto& copy = engine::Instantiate(tree);
    auto* copied = copy.GetComponent<InstanceBinding>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->propertyName, "Item");
    EXPECT_EQ(copied->itemPrefab.Get(), prefab); // outside the template: kept
    EXPECT_EQ(copied->receiveDelaySeconds, 0.5f);
    FrameworkTypes::Register(engine::TypeRegistry::Shared()); // again: nothing changes, nothing throws
}

} // namespace
} // namespace ruvo::ui
