/*
 * Shows a long list through a limited set of item objects that are recycled as the user scrolls.
 * Binding to a view model builds the first items and requests their data, and a change of its
 * Count runs that load again. Scrolling towards one end takes up to a third of a page of items
 * from the other end, moves them over and requests data for their new indices. sparseItems is
 * rotated along with the sibling order, so its front is the first item shown. Replies and events
 * may come late, so callbacks hold handles instead of pointers.
 */
#include "ui/framework/bindings/SparseCollectionBinding.h"

#include "platform/engine/Console.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace ruvo::ui {

void SparseCollectionBinding::Register(engine::TypeRegistry& registry)
{
    registry.Define<SparseCollectionBinding, PropertyBinding>("SparseCollectionBinding")
        .Creatable()
        .Setting("itemPrefab", &SparseCollectionBinding::itemPrefab)
        .Setting("pageSize", &SparseCollectionBinding::pageSize)
        .Setting("scrollRect", &SparseCollectionBinding::scrollRect);
}

// Gives nullptr once the view model is gone, which the loading methods take as nothing to load.
ISparseCollectionViewModel* SparseCollectionBinding::Source() const
{
    return dynamic_cast<ISparseCollectionViewModel*>(sparseCollectionViewModel.Get());
}

void SparseCollectionBinding::Start()
{
    PropertyBinding::Start();
    if (pageSize == 0)
        engine::Console::LogWarning(
            "Please enter a value for pageSize on the inspector for this SparseCollectionBinding");
    rectTransform = uikit::RectTransform::Of(GetGameObject());
    if (!itemPrefab)
        engine::Console::LogWarning("CollectionBinding has no itemPrefab assigned so it won't do anything");
    if (uikit::ScrollRect* scroll = scrollRect.Get()) {
        engine::Handle<SparseCollectionBinding> self(this);
        scroll->OnValueChanged.AddListener([self](engine::Vector2 position) {
            SparseCollectionBinding* binding = self.Get();
            if (!binding)
                return;
            // The gap between the thresholds keeps small movements around the middle from
            // recycling: Y 0.3 loads later items, 0.7 earlier ones, and 0.5 does nothing.
            if (position.Y <= 0.4f)
                binding->LoadTail();
            else if (position.Y >= 0.6f)
                binding->LoadHead();
        });
    }
}

void SparseCollectionBinding::OnBound()
{
    PropertyBinding::OnBound();
    ViewModel* viewModel = GetViewModel();
    if (!dynamic_cast<ISparseCollectionViewModel*>(viewModel)) {
        engine::Console::LogWarning(
            "SparseCollectionBinding is bound to a ViewModel that is not an <i>ISparseCollectionViewModel</i>");
        return;
    }
    // Detached before the source is replaced, or a Count change on the old view model would go on
    // triggering reloads here.
    if (ViewModel* previous = sparseCollectionViewModel.Get(); previous && _countListener)
        previous->RemoveOnPropertyChangedListener(_countListener, "Count");
    sparseCollectionViewModel = viewModel;
    LoadInitialPage();
    engine::Handle<SparseCollectionBinding> self(this);
    _countListener = MakePropertyChangedListener([self](bool, const engine::Value&) {
        if (SparseCollectionBinding* binding = self.Get())
            binding->LoadInitialPage();
    });
    viewModel->AddOnPropertyChangedListener(_countListener, "Count");
}

void SparseCollectionBinding::OnDestroy()
{
    // The listener object identifies the registration, so it has to be removed before the pointer
    // is reset.
    if (ViewModel* viewModel = sparseCollectionViewModel.Get(); viewModel && _countListener)
        viewModel->RemoveOnPropertyChangedListener(_countListener, "Count");
    _countListener.reset();
    PropertyBinding::OnDestroy();
}

void SparseCollectionBinding::LoadInitialPage()
{
    ISparseCollectionViewModel* source = Source();
    if (!source)
        return;
    const int p = pageSize;
    const int n = source->Count();
    // Items are made only while there are none; a later Count change requests data again for the
    // existing ones. With pageSize 9 and 20 entries this makes 18 items, with 5 entries it makes
    // 5.
    if (sparseItems.empty() && n > 0 && itemPrefab) {
        const int made = std::min(n, 2 * p);
        for (int i = 0; i < made; ++i) {
            engine::GameObject& item = engine::Instantiate(*itemPrefab, &GetGameObject());
            item.SetName(item.Name() + " (" + std::to_string(i) + ")");
            if (auto* transform = uikit::Transform::Of(item)) {
                engine::Vector3 local = transform->LocalPosition();
                local.Z = 0;
                transform->SetLocalPosition(local);
                transform->SetLocalScale({1, 1, 1});
            }
            sparseItems.push_back({&item, i, item.GetComponent<ViewModel>()});
        }
    }
    engine::Handle<SparseCollectionBinding> self(this);
    for (int i = 0; i < 2 * p && i < n; ++i)
        // An initial reply goes to whatever item holds that list position when it arrives.
        source->LoadItem(i, [self, i](const engine::Value& value) {
            SparseCollectionBinding* binding = self.Get();
            if (!binding || i >= static_cast<int>(binding->sparseItems.size()))
                return;
            if (ViewModel* viewModel = binding->sparseItems[static_cast<std::size_t>(i)].ViewModel.Get())
                viewModel->SetData(value);
        });
    // The last index requested: 17 for pageSize 9 and 20 entries, 4 for 5 entries, and -1 for an
    // empty list.
    lastItemIndex = std::min(2 * p - 1, n - 1);
}

void SparseCollectionBinding::Request(int index, engine::Handle<ViewModel> target)
{
    // The reply follows the view model captured here, not a position in sparseItems, because a
    // rotation may have moved the item by then. A target destroyed meanwhile drops the reply.
    if (ISparseCollectionViewModel* source = Source())
        source->LoadItem(index, [target](const engine::Value& value) {
            if (ViewModel* viewModel = target.Get())
                viewModel->SetData(value);
        });
}

float SparseCollectionBinding::Height() const
{
    // Without a rect both measurements of a recycling step are 0, so no shift results.
    const uikit::RectTransform* rect = rectTransform.Get();
    return rect ? rect->GetRect().Height : 0.0f;
}

void SparseCollectionBinding::MoveContent(float dy)
{
    if (uikit::RectTransform* rect = rectTransform.Get()) {
        engine::Vector3 local = rect->LocalPosition();
        local.Y += dy;
        rect->SetLocalPosition(local);
    }
}

void SparseCollectionBinding::LoadTail()
{
    ISparseCollectionViewModel* source = Source();
    if (!source || sparseItems.empty())
        return;
    const int n = source->Count();
    // Integer division, so a pageSize below 3 gives 0 and never recycles. The step is cut at the
    // end of the list: with pageSize 9, 20 entries and lastItemIndex 17, 17 + 3 passes 19, so k
    // becomes 2.
    int k = pageSize / 3;
    if (lastItemIndex + k > n - 1)
        k = n - lastItemIndex - 1;
    k = std::min(k, static_cast<int>(sparseItems.size()));
    if (k < 1)
        return;
    const float h1 = Height();
    for (int j = 0; j < k; ++j)
        if (engine::GameObject* item = sparseItems[static_cast<std::size_t>(j)].Item.Get())
            item->SetActive(false);
    // The layout is rebuilt at once so that h2 is the height without the hidden items; h1 - h2 is
    // then the space they took up.
    uikit::LayoutRebuilder::RebuildAll(GetWorld());
    const float h2 = Height();
    for (int j = 0; j < k; ++j) {
        SparseItem& entry = sparseItems[static_cast<std::size_t>(j)];
        if (engine::GameObject* item = entry.Item.Get()) {
            item->SetAsLastSibling();
            item->SetActive(true);
        }
        // Cleared before the request, so old data does not show while waiting and a reply that
        // comes immediately is not wiped.
        if (ViewModel* viewModel = entry.ViewModel.Get())
            viewModel->SetData({});
        Request(lastItemIndex + 1 + j, entry.ViewModel);
    }
    // Advanced only after the loop, since the requests count up from the old value: from 17 with k
    // 2 they ask for 18 and 19.
    lastItemIndex += k;
    firstItemIndex += k;
    std::rotate(sparseItems.begin(), sparseItems.begin() + k, sparseItems.end());
    // Offsets the space that left the front of the content: heights of 1800 and 1500 move it by
    // -300. LoadHead shifts the opposite way.
    MoveContent(-(h1 - h2));
}

void SparseCollectionBinding::LoadHead()
{
    if (!Source() || sparseItems.empty())
        return;
    int k = pageSize / 3;
    // Cut at the start of the list: with pageSize 9 and firstItemIndex 2 only two items move, and
    // at 0 none do.
    if (firstItemIndex - pageSize / 3 < 0)
        k = firstItemIndex;
    k = std::min(k, static_cast<int>(sparseItems.size()));
    if (k < 1)
        return;
    const float h1 = Height();
    const std::size_t count = sparseItems.size();
    const std::size_t from = count - static_cast<std::size_t>(k);
    for (std::size_t j = from; j < count; ++j)
        if (engine::GameObject* item = sparseItems[j].Item.Get())
            item->SetActive(false);
    uikit::LayoutRebuilder::RebuildAll(GetWorld());
    const float h2 = Height();
    // Lowered before the requests, unlike in LoadTail, because the moved items take the indices
    // from the new first one upwards.
    firstItemIndex -= k;
    // Runs backwards because each call puts its item in front of the previous one. For A B C D E F
    // with k 2, F goes first and then E, giving E F A B C D, the order the rotation below
    // produces.
    for (std::size_t j = count; j-- > from;)
        if (engine::GameObject* item = sparseItems[j].Item.Get())
            item->SetAsFirstSibling();
    for (std::size_t j = from; j < count; ++j) {
        SparseItem& entry = sparseItems[j];
        if (engine::GameObject* item = entry.Item.Get())
            item->SetActive(true);
        if (ViewModel* viewModel = entry.ViewModel.Get())
            viewModel->SetData({});
        Request(firstItemIndex + static_cast<int>(j - from), entry.ViewModel);
    }
    lastItemIndex -= k;
    std::rotate(sparseItems.begin(), sparseItems.begin() + static_cast<std::ptrdiff_t>(from), sparseItems.end());
    MoveContent(h1 - h2);
}

} // namespace ruvo::ui
