/*
 * Checks that a frame does just the work a change calls for, by comparing the registry's counters
 * before and after it. BuildList makes a list of cells and steps it until it has settled; the
 * tests then change something, step a frame and read how many meshes, layouts and draw lists were
 * built. The table test also compares the draw list that was kept with one made after marking
 * everything stale, so a rebuild that was wrongly skipped shows as a difference in the picture
 * even where the counts look right.
 */
#include "platform/ui/CanvasUpdateRegistry.h"

#include "platform/engine/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolkitTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ruvo::uikit {
namespace {

using testing::AddCanvas;
using testing::AddRect;

// A list as screens have them: a masked viewport, a column laid out by a vertical group and sized by a fitter,
// and cells of an image with a text, each cell a row of its own.
class CanvasUpdateTest : public ruvo::testing::EngineFixture {
protected:
    // Declared before _ui, so the screen has its facts when the UI system is constructed and keeps
    // them until that is destroyed.
    ScopedScreen _screen {{400, 300, 160, ScreenOrientation::LandscapeLeft, {0, 0, 400, 300}}};
    UiSystem _ui {World()};
    CanvasUpdateRegistry& _registry = CanvasUpdateRegistry::Of(World());
    engine::GameObject* _content = nullptr;
    std::vector<Text*> _labels;
    std::vector<Image*> _icons;

    // _labels and _icons are filled in the order the cells are made and keep that order. GetChild
    // follows the current order of the children, so the two numberings part as soon as a test
    // moves or destroys a cell.
    void BuildList(int cells)
    {
        engine::GameObject& canvas = AddCanvas(World());
        engine::GameObject& viewport = AddRect(World(), canvas, "Viewport", testing::Stretch());
        viewport.AddComponent<RectMask2D>();
        _content = &AddRect(World(), viewport, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
        auto& column = _content->AddComponent<VerticalLayoutGroup>();
        column.Spacing = 4;
        column.ChildControlWidth = true;
        column.ChildControlHeight = true;
        column.ChildForceExpandHeight = false;
        _content->AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < cells; ++i) {
            engine::GameObject& cell = AddRect(World(), *_content, "Cell" + std::to_string(i), {});
            cell.AddComponent<LayoutElement>().PreferredHeightValue = 40;
            auto& row = cell.AddComponent<HorizontalLayoutGroup>();
            row.ChildControlWidth = true;
            row.ChildControlHeight = true;
            row.ChildForceExpandWidth = false;
            auto& icon = AddRect(World(), cell, "Icon", {});
            icon.AddComponent<LayoutElement>().PreferredWidthValue = 30;
            _icons.push_back(&icon.AddComponent<Image>());
            auto& label = AddRect(World(), cell, "Label", {}).AddComponent<Text>();
            label.SetText("Row " + std::to_string(i));
            _labels.push_back(&label);
        }
        // The first frames do the initial layout and build the meshes. Counts taken after this
        // call start from a settled scene, which the tests rely on when they expect exact
        // differences.
        StepFrames(2);
    }

    struct Counts {
        std::uint64_t Meshes, Layouts, DrawLists;
        friend bool operator==(const Counts&, const Counts&) = default;
    };
    // The counters are running totals, so a single snapshot says little; tests subtract two of
    // them, or compare them as a whole when nothing should have happened.
    Counts Now() const { return {_registry.MeshBuilds(), _registry.LayoutRebuilds(), _registry.DrawListBuilds()}; }

    // What every change of this test must leave: the same draw list as one made from scratch, with every layout
    // rebuilt and every mesh built again.
    void ExpectSameAsFromScratch(const std::string& what)
    {
        // A copy, so the commands shown by the last frame stay as they were while BuildDrawList
        // makes the new list.
        const DrawList kept = _ui.LastDrawList();
        for (Graphic* graphic : World().FindObjectsOfType<Graphic>())
            graphic->SetVerticesDirty();
        LayoutRebuilder::MarkLayoutForRebuild(*RectTransform::Of(*_content));
        const DrawList fresh = _ui.BuildDrawList();
        // The ASSERT checks leave this function at once on a mismatch. That matters for the sizes,
        // since the loops below index both lists with the size of the first.
        ASSERT_EQ(kept.Passes.size(), fresh.Passes.size()) << what;
        // Commands are compared in the last pass alone; of earlier passes only the number is
        // checked.
        const auto& a = kept.Passes.back().Commands;
        const auto& b = fresh.Passes.back().Commands;
        ASSERT_EQ(a.size(), b.size()) << what;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].SourceId, b[i].SourceId) << what << ", command " << i;
            EXPECT_EQ(a[i].Clip, b[i].Clip) << what << ", command " << i;
            ASSERT_EQ(a[i].Vertices.size(), b[i].Vertices.size()) << what << ", command " << i;
            for (std::size_t v = 0; v < a[i].Vertices.size(); ++v) {
                EXPECT_EQ(a[i].Vertices[v].Position, b[i].Vertices[v].Position) << what << ", command " << i;
                EXPECT_EQ(a[i].Vertices[v].Color, b[i].Vertices[v].Color) << what << ", command " << i;
            }
        }
        // Uses up the marks this check has made itself, so the next case counts its own work and
        // not what is left over from here.
        StepFrames(1);
    }
};

TEST_F(CanvasUpdateTest, AFrameThatChangesNothingLaysOutNothingBuildsNoMeshAndMakesNoDrawList)
{
    BuildList(20);
    const Counts before = Now();
    std::vector<int> builds;
    // The counts kept by the labels are compared beside the registry's totals, so a rebuild would
    // be noticed even if it failed to reach the shared counter.
    for (Text* label : _labels)
        builds.push_back(label->MeshRebuildCount());
    const std::uint64_t serial = _ui.LastDrawList().Serial;
    StepFrames(5);
    EXPECT_EQ(Now(), before);
    EXPECT_NE(serial, 0u);
    EXPECT_EQ(_ui.LastDrawList().Serial, serial) << "a back end is handed the list it drew, by its number";
    for (std::size_t i = 0; i < _labels.size(); ++i)
        EXPECT_EQ(_labels[i]->MeshRebuildCount(), builds[i]);
    EXPECT_FALSE(_ui.LastDrawList().Passes.back().Commands.empty()) << "the last list is still handed out";
}

// The cases share one scene and run in order, each starting from what the one before left.
// Switching a cell on needs the case that switched it off. After Cell0 moves to the end the
// children are Cell1, Cell2, Cell3 and so on, so the copied child 2 is Cell3, the cell made 60
// high earlier. A case added or moved in the middle can therefore change what later ones act on.
TEST_F(CanvasUpdateTest, EachChangeRebuildsOnlyWhatItFeeds)
{
    BuildList(6);
    auto& content = *RectTransform::Of(*_content);
    // The numbers are how far each counter must grow in the one frame after Change. With -1 for
    // Meshes at least one mesh must be built, but how many is left open.
    struct Case {
        const char* What;
        std::function<void()> Change;
        int Meshes; // -1: some
        int Layouts;
        int DrawLists;
    };
    // The lambdas look their children up when they run, not when the table is made, so each meets
    // the order left by the earlier cases.
    const Case cases[] = {
        {"the same text again", [&] { _labels[2]->SetText("Row 2"); }, 0, 0, 0},
        {"a text of another width", [&] { _labels[2]->SetText("A much longer row"); }, 1, 1, 1},
        {"a colour",
            [&] {
                _icons[1]->SetColor({1, 0, 0, 1});
            },
            1, 0, 1},
        {"scrolling the content",
            [&] {
                // Every cell moves, yet no mesh and no layout is rebuilt: the placement is applied
                // when the draw list is made.
                content.SetAnchoredPosition({0, 30});
            },
            0, 0, 1},
        {"a canvas group's alpha (a plain field)",
            [&] { _icons[0]->GetGameObject().AddComponent<CanvasGroup>().Alpha = 0.5f; }, 0, 0, 1},
        {"a cell's preferred height (a plain field)",
            [&] { _content->GetChild(3)->GetComponent<LayoutElement>()->PreferredHeightValue = 60; }, -1, 1, 1},
        {"switching a cell off", [&] { _content->GetChild(1)->SetActive(false); }, 0, 1, 1},
        {"switching it on again", [&] { _content->GetChild(1)->SetActive(true); }, -1, 1, 1},
        {"moving a cell to the end", [&] { _content->GetChild(0)->SetAsLastSibling(); }, 0, 1, 1},
        {"a mask's padding (a plain field)",
            [&] {
                _content->Parent()->GetComponent<RectMask2D>()->Padding = {0, 0, 0, 20};
            },
            0, 0, 1},
        {"a new cell from a copy",
            [&] {
                engine::TypeRegistry registry;
                ToolkitTypes::Register(registry);
                engine::Instantiate(*_content->GetChild(2), _content, registry);
            },
            -1, 1, 1},
        {"a cell destroyed", [&] { World().Destroy(_content->GetChild(4)); }, 0, 1, 1},
        // The cells get narrower; their icons and labels keep their preferred widths.
        {"the screen turned",
            [&] {
                Screen::SetFacts({300, 400, 160, ScreenOrientation::Portrait, {0, 0, 300, 400}});
            },
            0, 1, 1},
    };
    for (const Case& c : cases) {
        const Counts before = Now();
        const std::uint64_t serial = _ui.LastDrawList().Serial;
        c.Change();
        // One frame must be enough to take the change in; the second one further down must find
        // nothing left to do.
        StepFrames(1);
        const Counts after = Now();
        // Compares two truths, so a list made again without need fails here just as one that
        // should have been made again and was not.
        EXPECT_EQ(_ui.LastDrawList().Serial != serial, c.DrawLists > 0)
            << c.What << ": a list made again is renumbered";
        if (c.Meshes >= 0) {
            EXPECT_EQ(after.Meshes - before.Meshes, static_cast<std::uint64_t>(c.Meshes)) << c.What;
        } else {
            EXPECT_GT(after.Meshes, before.Meshes) << c.What;
        }
        EXPECT_EQ(after.Layouts - before.Layouts, static_cast<std::uint64_t>(c.Layouts)) << c.What;
        EXPECT_EQ(after.DrawLists - before.DrawLists, static_cast<std::uint64_t>(c.DrawLists)) << c.What;
        StepFrames(1);
        EXPECT_EQ(Now(), after) << c.What << ": the next frame does nothing";
        ExpectSameAsFromScratch(c.What);
    }
}

TEST_F(CanvasUpdateTest, ALabelThatKeepsItsSizeDoesNotLayOutAgain)
{
    BuildList(3);
    // "Row 1" and "Row 7" have the same advances in the font: the preferred size stays, only the mesh changes.
    const Counts before = Now();
    // BuildList gave this label "Row 1", so one digit changes. It has to be a different text,
    // since setting the same one builds no mesh, as the first case of the table above shows.
    _labels[1]->SetText("Row 7");
    StepFrames(1);
    EXPECT_EQ(Now().Layouts, before.Layouts);
    EXPECT_EQ(Now().Meshes, before.Meshes + 1);
}

} // namespace
} // namespace ruvo::uikit
