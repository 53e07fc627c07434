#pragma once

// SparseCollectionBinding shows a long indexed collection through a fixed window of 2 x pageSize items that are
// recycled while the user scrolls: near one end of the content it moves a third of a page of items from the other
// end, asks the view model to load the elements now under them, and shifts the content so that what is on screen
// does not jump. The view model loads elements on request, at once or later.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Value.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/bindings/PropertyBinding.h"
#include "ui/framework/viewmodel/ViewModel.h"

#include <functional>
#include <vector>

namespace ruvo::ui {

// What a view model that feeds a sparse collection offers.
class ISparseCollectionViewModel {
public:
    virtual ~ISparseCollectionViewModel() = default;
    virtual int Count() const = 0;
    // Loads element index and calls the handler with it, at once or later.
    virtual void LoadItem(int index, std::function<void(const engine::Value&)> handler) = 0;
};

struct SparseItem {
    engine::Handle<engine::GameObject> Item;
    int Index = 0; // the number the item got when it was made
    engine::Handle<ui::ViewModel> ViewModel;
};

class SparseCollectionBinding : public PropertyBinding {
public:
    engine::Handle<engine::GameObject> itemPrefab;
    int pageSize = 0;
    engine::Handle<uikit::ScrollRect> scrollRect;

    static void Register(engine::TypeRegistry& registry);

    void OnBound() override;
    // Scrolled near the end: the first third of a page of items moves to the end for the next elements.
    void LoadTail();
    // Scrolled near the start: the last third of a page of items moves to the start for the previous elements.
    void LoadHead();

    const std::vector<SparseItem>& Items() const { return sparseItems; }
    int FirstItemIndex() const { return firstItemIndex; }
    int LastItemIndex() const { return lastItemIndex; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LoadInitialPage();
    ISparseCollectionViewModel* Source() const;
    void Request(int index, engine::Handle<ViewModel> target);
    float Height() const;
    void MoveContent(float dy);

    std::vector<SparseItem> sparseItems;
    engine::Handle<uikit::RectTransform> rectTransform;
    engine::Handle<ViewModel> sparseCollectionViewModel;
    PropertyChangedListener _countListener;
    int firstItemIndex = 0;
    int lastItemIndex = 0;
};

} // namespace ruvo::ui
