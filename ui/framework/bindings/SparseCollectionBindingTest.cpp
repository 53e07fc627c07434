/*
 * Drives the recycling list binding with a fake view model that records every requested index and
 * can hold its replies back. The fixture puts the binding on a child of the feed's object, and the
 * tests scroll it, page it directly or raise the count. They then compare three views of one
 * window: the first and last index, the loads asked for, and the data on the child rows. The count
 * has to be set before the binding starts if the test expects items from the start.
 */
#include "ui/framework/bindings/SparseCollectionBinding.h"

#include "platform/ui/ScrollRect.h"
#include "testing/EngineFixture.h"
#include "ui/framework/FrameworkTypes.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ruvo::ui {
namespace {

using engine::Value;

// The view model on each row. It adds nothing of its own, because the tests read back only the
// data that the base class keeps.
class RowCell final : public ViewModel { };

// Answers each request at once, or keeps it for the test to answer later.
class FeedModel final : public ViewModel, public ISparseCollectionViewModel {
public:
    int Count() const override { return count; }
    void SetCount(int value)
    {
        // Stored before the notification goes out, so a listener that calls Count() meanwhile
        // reads the new number.
        count = value;
        RaisePropertyChanged("Count", value);
    }
    // The index is recorded before the reply, so the request order can be checked for immediate
    // and deferred replies alike.
    void LoadItem(int index, std::function<void(const Value&)> handler) override
    {
        requested.push_back(index);
        if (deferReplies)
            held.emplace_back(index, std::move(handler));
        else
            handler(Value(std::int32_t {index}));
    }
    // Tests may write this directly before the binding starts. Later changes go through SetCount,
    // since a plain write notifies nobody.
    int count = 0;
    bool deferReplies = false;
    std::vector<int> requested;
    // Unanswered requests in the order they were made, each index with its handler. Answering one
    // does not remove it.
    std::vector<std::pair<int, std::function<void(const Value&)>>> held;
};

// The upper end is left out: Range(60, 70) gives the ten values 60 to 69, and equal ends give an
// empty list.
std::vector<int> Range(int from, int to) // [from, to)
{
    std::vector<int> values;
    for (int i = from; i < to; ++i)
        values.push_back(i);
    return values;
}

class SparseCollectionBindingTest : public ruvo::testing::EngineFixture {
protected:
    SparseCollectionBindingTest()
    {
        TandriApplication::ResetAfterShutdown();
        auto& registry = engine::TypeRegistry::Shared();
        FrameworkTypes::Register(registry);
        // The type registry is shared between tests, so the types are defined by the first fixture
        // only. Both are defined together, so finding RowCell means that FeedModel is there too.
        if (!registry.Find(typeid(RowCell))) {
            registry.Define<RowCell, ViewModel>("RowCell").Creatable();
            registry.Define<FeedModel, ViewModel>("FeedModel")
                .Property("Count", &FeedModel::Count, &FeedModel::SetCount);
        }
        TandriApplication::Instance();
        feed = &World().CreateGameObject("Feed").AddComponent<FeedModel>();
        prefab = &World().CreateGameObject("Row");
        prefab->AddComponent<RowCell>();
        prefab->SetActive(false);
    }
    ~SparseCollectionBindingTest() override { TandriApplication::ResetAfterShutdown(); }

    // Builds the binding on an inactive object, so its settings are complete before it becomes
    // active. The frame stepped afterwards lets it start, so callers get a binding that has
    // already asked for its first window.
    SparseCollectionBinding& Make(int pageSize)
    {
        auto& content = World().CreateGameObject("Content", &feed->GetGameObject());
        content.SetActive(false);
        auto& binding = content.AddComponent<SparseCollectionBinding>();
        binding.propertyName = "Count";
        binding.itemPrefab = prefab;
        binding.pageSize = pageSize;
        scroll = &content.AddComponent<uikit::ScrollRect>();
        binding.scrollRect = scroll;
        content.SetActive(true);
        StepFrames(1);
        return binding;
    }
    // The elements the items show, in sibling order.
    std::vector<int> Shown(const SparseCollectionBinding& binding) const
    {
        std::vector<int> shown;
        for (engine::GameObject* child : binding.GetGameObject().Children()) {
            const Value& data = child->GetComponent<RowCell>()->PreviousData();
            shown.push_back(data.IsNone() ? -1 : data.Get<std::int32_t>());
        }
        return shown;
    }

    FeedModel* feed = nullptr;
    engine::GameObject* prefab = nullptr;
    uikit::ScrollRect* scroll = nullptr;
};

// A page of 30 gives 60 items and a step of 10. Paging down turns the window 0 to 59 into 10 to 69
// by moving ten items to the end, and paging up reverses it. Only the ten elements that come into
// the window are requested.
TEST_F(SparseCollectionBindingTest, TheWindowMovesByAThirdOfAPageWhileScrolling)
{
    feed->count = 100;
    SparseCollectionBinding& binding = Make(30);
    ASSERT_EQ(binding.Items().size(), 60u);
    EXPECT_EQ(feed->requested, Range(0, 60));
    EXPECT_EQ(binding.Items()[5].Item->Name(), "Row (5)");

    feed->requested.clear();
    scroll->OnValueChanged.Invoke({0, 0.3f}); // near the bottom
    EXPECT_EQ(feed->requested, Range(60, 70));
    EXPECT_EQ(binding.FirstItemIndex(), 10);
    EXPECT_EQ(binding.LastItemIndex(), 69);
    EXPECT_EQ(Shown(binding), Range(10, 70));
    EXPECT_EQ(binding.Items().front().Index, 10); // the numbers stay with the items

    feed->requested.clear();
    scroll->OnValueChanged.Invoke({0, 0.5f}); // the middle: nothing
    EXPECT_TRUE(feed->requested.empty());
    scroll->OnValueChanged.Invoke({0, 0.7f}); // near the top
    EXPECT_EQ(feed->requested, Range(0, 10));
    EXPECT_EQ(binding.FirstItemIndex(), 0);
    EXPECT_EQ(binding.LastItemIndex(), 59);
    EXPECT_EQ(Shown(binding), Range(0, 60));
}

// With 65 elements the window 0 to 59 leaves five, so the step shrinks from 10 to 5 and gives 5 to
// 64. On the way back only five elements lie before the window, so the step is again 5.
TEST_F(SparseCollectionBindingTest, StepsShrinkAtTheEndsAndSmallPagesNeverPage)
{
    feed->count = 65;
    SparseCollectionBinding& binding = Make(30);
    binding.LoadTail(); // five left after element 59
    EXPECT_EQ(binding.LastItemIndex(), 64);
    EXPECT_EQ(binding.FirstItemIndex(), 5);
    feed->requested.clear();
    binding.LoadTail();
    EXPECT_TRUE(feed->requested.empty());
    binding.LoadHead(); // only five back to the start
    EXPECT_EQ(binding.FirstItemIndex(), 0);
    EXPECT_EQ(feed->requested, Range(0, 5));
    binding.LoadHead();
    // The list was not cleared after the previous step, so a size still at five shows that paging
    // up at element 0 asks for nothing.
    EXPECT_EQ(feed->requested.size(), 5u);

    auto& other = World().CreateGameObject("Other");
    // A separate feed with a page of 2: four items are made, but a third of the page rounds down
    // to zero, so paging leaves the window where it is.
    auto& small = other.AddComponent<FeedModel>();
    small.count = 10;
    auto& content = World().CreateGameObject("SmallContent", &other);
    content.SetActive(false);
    auto& tiny = content.AddComponent<SparseCollectionBinding>();
    tiny.propertyName = "Count";
    tiny.itemPrefab = prefab;
    tiny.pageSize = 2;
    content.SetActive(true);
    StepFrames(1);
    tiny.LoadTail();
    EXPECT_EQ(tiny.FirstItemIndex(), 0);
    EXPECT_EQ(tiny.Items().size(), 4u);
}

// A page of 3 allows six items. The zero count makes none, and the count of 4 limits them to four.
// The later count of 50 adds no more, because items already exist.
TEST_F(SparseCollectionBindingTest, ItemsAreMadeAtTheFirstPositiveCountOnly)
{
    SparseCollectionBinding& binding = Make(3);
    EXPECT_TRUE(binding.Items().empty());
    feed->SetCount(4);
    EXPECT_EQ(binding.Items().size(), 4u);
    feed->requested.clear();
    feed->SetCount(50); // no more items: the first window is asked for again
    EXPECT_EQ(binding.Items().size(), 4u);
    EXPECT_EQ(feed->requested, Range(0, 6));
}

TEST_F(SparseCollectionBindingTest, ALateReplyReachesItsItemOrItsListPosition)
{
    feed->count = 20;
    feed->deferReplies = true;
    SparseCollectionBinding& binding = Make(3); // six items, paging by one
    ASSERT_EQ(feed->held.size(), 6u);
    // Kept as a pointer to the object, because paging changes which item stands at list position
    // 0.
    engine::GameObject* first = binding.Items()[0].Item.Get();
    // The window goes from 0 to 5 to 1 to 6, and the first item moves to list position 5. Its new
    // request is tied to the item's own view model, not to a position.
    binding.LoadTail(); // the first item now waits for element 6
    ASSERT_EQ(feed->held.size(), 7u);
    auto [pagedIndex, pagedReply] = feed->held.back();
    EXPECT_EQ(pagedIndex, 6);
    pagedReply(Value(std::int32_t {6}));
    EXPECT_EQ(first->GetComponent<RowCell>()->PreviousData(), Value(std::int32_t {6}));
    // The item made second now stands at position 0 and receives this value. The moved item must
    // keep its 6, which the last check confirms.
    feed->held[0].second(Value(std::int32_t {0})); // an initial reply: list position 0, now another item
    EXPECT_EQ(binding.Items()[0].Item->GetComponent<RowCell>()->PreviousData(), Value(std::int32_t {0}));
    EXPECT_EQ(first->GetComponent<RowCell>()->PreviousData(), Value(std::int32_t {6}));
}

} // namespace
} // namespace ruvo::ui
