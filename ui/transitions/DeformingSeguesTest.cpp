#include "ui/transitions/DeformingSegues.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"
#include "ui/framework/viewmodel/ViewModel.h"
#include "ui/transitions/TransitionCurves.h"
#include "ui/transitions/TransitionsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ruvo::ui {
namespace {

class View final : public ViewModel { };

class DeformingSegueTest : public ruvo::testing::EngineFixture {
protected:
    DeformingSegueTest()
    {
        TandriApplication::ResetAfterShutdown();
        TransitionCurves::RegisterDefaults(World().GetResources());
        FrameInterval = std::chrono::milliseconds(100);
        auto& canvas = uikit::testing::AddCanvas(World());
        From = &Make(canvas, "From", true);
        To = &Make(canvas, "To", false);
    }
    ~DeformingSegueTest() override { TandriApplication::ResetAfterShutdown(); }

    View& Make(engine::GameObject& canvas, const std::string& name, bool active)
    {
        auto& object = uikit::testing::AddRect(World(), canvas, name, {});
        object.AddComponent<uikit::Image>();
        object.SetActive(active);
        return object.AddComponent<View>();
    }
    // The top edge's height of the view's built quad (the mesh in its own space).
    float TopOf(View* view)
    {
        auto& image = *view->GetGameObject().GetComponent<uikit::Image>();
        image.Rebuild();
        float top = -1e9f;
        for (const auto& vertex : image.GetMesh().Vertices)
            top = std::max(top, vertex.Position.Y);
        return top;
    }
    bool HasEffect(View* view) { return view->GetGameObject().GetComponent<TandriVertexEffect>() != nullptr; }

    View* From = nullptr;
    View* To = nullptr;
};

TEST_F(DeformingSegueTest, FlipTurnsTheIncomingViewFlatAboutItsTopEdge)
{
    auto& segue = From->GetGameObject().AddComponent<FlipSegue>();
    From->TransitionTo(&segue, To, false);
    StepFrames(1);
    // Hinged on the top edge: the bottom of the 100-unit view swings up towards the hinge.
    EXPECT_TRUE(HasEffect(To));
    const float early = TopOf(To);
    EXPECT_FLOAT_EQ(early, 50);
    auto& image = *To->GetGameObject().GetComponent<uikit::Image>();
    float lowest = 1e9f;
    for (const auto& vertex : image.GetMesh().Vertices)
        lowest = std::min(lowest, vertex.Position.Y);
    EXPECT_GT(lowest, -50 + 1);
    AdvanceTime(1.5);
    EXPECT_FALSE(HasEffect(To) || HasEffect(From)); // removed at the end
    EXPECT_FALSE(To->IsTransitioning());
    lowest = 1e9f;
    image.Rebuild();
    for (const auto& vertex : image.GetMesh().Vertices)
        lowest = std::min(lowest, vertex.Position.Y);
    EXPECT_FLOAT_EQ(lowest, -50); // flat again
}

TEST_F(DeformingSegueTest, WipeTurnsOnlyTheIncomingViewAndScreechLeansBoth)
{
    auto& wipe = From->GetGameObject().AddComponent<WipeSegue>();
    From->TransitionTo(&wipe, To, false);
    StepFrames(1);
    EXPECT_TRUE(HasEffect(To));
    EXPECT_FALSE(HasEffect(From));
    AdvanceTime(1.5);
    EXPECT_FALSE(To->IsTransitioning());

    auto& screech = To->GetGameObject().AddComponent<ScreechSegue>();
    To->TransitionTo(&screech, From, false);
    StepFrames(2);
    EXPECT_TRUE(HasEffect(To) && HasEffect(From));
    EXPECT_LT(uikit::RectTransform::Of(From->GetGameObject())->AnchoredPosition().X, 0); // enters from the left
    AdvanceTime(1.5);
    EXPECT_FALSE(HasEffect(To) || HasEffect(From));
    EXPECT_FALSE(From->IsTransitioning());
}

// The fold angle of a view's graphic, or none while it carries no fold.
std::optional<float> FoldOf(View* view)
{
    auto* effect = view->GetGameObject().GetComponent<FoldVertexEffect>();
    return effect ? std::optional<float>(effect->rot) : std::nullopt;
}

TEST_F(DeformingSegueTest, FoldFoldsTheOutgoingUpperHalfThenUnfoldsTheIncomingLowerHalf)
{
    FrameInterval = std::chrono::milliseconds(10); // each hand-over between routines costs a frame
    auto& segue = From->GetGameObject().AddComponent<FoldSegue>();
    segue.extraInAnimations = {Animations::Fade};
    const double start = World().GetTime().ScaledTime();
    From->TransitionTo(&segue, To, false);
    // First phase: the outgoing view folds on top; the incoming view is active, flat and below it.
    EXPECT_GT(From->GetGameObject().GetSiblingIndex(), To->GetGameObject().GetSiblingIndex());
    EXPECT_TRUE(To->GetGameObject().ActiveSelf());
    EXPECT_FALSE(FoldOf(To));
    StepFrames(10);
    ASSERT_TRUE(FoldOf(From));
    EXPECT_GT(*FoldOf(From), 0);
    EXPECT_LT(TopOf(From), 50); // the upper half is turned towards the viewer ...
    auto& image = *From->GetGameObject().GetComponent<uikit::Image>();
    float lowest = 1e9f;
    for (const auto& vertex : image.GetMesh().Vertices)
        lowest = std::min(lowest, vertex.Position.Y);
    EXPECT_FLOAT_EQ(lowest, -50); // ... the lower half stays

    // Frame by frame: the outgoing fold ends before the incoming one starts, each over half the segue time.
    float outgoingLast = 0;
    std::optional<float> incomingFirst;
    float incomingLast = -90;
    double switchedAt = -1;
    float alphaAtSwitch = -1;
    while (To->IsTransitioning() && World().GetTime().ScaledTime() - start < 5) {
        StepFrames(1);
        if (auto rot = FoldOf(From))
            outgoingLast = *rot;
        if (auto rot = FoldOf(To)) {
            EXPECT_FALSE(FoldOf(From));
            if (!incomingFirst) {
                incomingFirst = rot;
                switchedAt = World().GetTime().ScaledTime() - start;
                alphaAtSwitch = testing::GroupAlphaOf(*To);
                // Second phase: the incoming view on top.
                EXPECT_GT(To->GetGameObject().GetSiblingIndex(), From->GetGameObject().GetSiblingIndex());
            }
            EXPECT_GE(*rot, incomingLast);
            incomingLast = *rot;
        }
    }
    EXPECT_NEAR(outgoingLast, 90, 2);
    ASSERT_TRUE(incomingFirst);
    EXPECT_NEAR(*incomingFirst, -90, 2);
    EXPECT_LE(incomingLast, 0);
    EXPECT_NEAR(switchedAt, 0.5, 0.05);
    EXPECT_NEAR(World().GetTime().ScaledTime() - start, 1.0, 0.07); // the whole segue time
    EXPECT_NEAR(alphaAtSwitch, 0.5, 0.07); // the extra animation runs over the whole time
    EXPECT_FLOAT_EQ(testing::GroupAlphaOf(*To), 1);
    EXPECT_FALSE(HasEffect(To) || HasEffect(From));
    EXPECT_FALSE(From->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(TopOf(To), 50); // flat again
}

TEST_F(DeformingSegueTest, ACancelledFoldPlaysBothPhasesAndLongFramesNeverTurnALeafPastItsEnd)
{
    FrameInterval = std::chrono::milliseconds(300);
    auto& segue = From->GetGameObject().AddComponent<FoldSegue>();
    From->TransitionTo(&segue, To, false);
    segue.Cancel();
    float outgoingMost = 0;
    float incomingMost = -90;
    bool incomingFolded = false;
    for (int frame = 0; frame < 10 && To->IsTransitioning(); ++frame) {
        StepFrames(1);
        if (auto rot = FoldOf(From))
            outgoingMost = std::max(outgoingMost, *rot);
        if (auto rot = FoldOf(To)) {
            incomingFolded = true;
            incomingMost = std::max(incomingMost, *rot);
        }
    }
    EXPECT_TRUE(incomingFolded); // the cancel did not cut the second phase
    EXPECT_FALSE(To->IsTransitioning());
    EXPECT_LE(outgoingMost, 90);
    EXPECT_LE(incomingMost, 0);
    EXPECT_FALSE(HasEffect(To) || HasEffect(From));
}

TEST_F(DeformingSegueTest, AFoldCutShortLeavesNoViewFoldedAndNoSegueWaiting)
{
    // Ended by force in the first phase: the outgoing view is flat, and the routine makes no new animations.
    auto& forced = From->GetGameObject().AddComponent<FoldSegue>();
    From->TransitionTo(&forced, To, false);
    StepFrames(2);
    ASSERT_TRUE(FoldOf(From));
    forced.ForceEnd();
    StepFrames(10);
    EXPECT_FALSE(HasEffect(From) || HasEffect(To));
    EXPECT_TRUE(forced.GetGameObject().GetComponents<TandriAnimation>().empty());
    EXPECT_FALSE(From->IsTransitioning() || To->IsTransitioning());

    // The segue's own object deactivated in the second phase stops the incoming fold there: it ends anyway.
    auto& holder = uikit::testing::AddRect(World(), *To->GetGameObject().Parent(), "Holder", {});
    auto& held = holder.AddComponent<FoldSegue>();
    To->TransitionTo(&held, From, false);
    StepFrames(7);
    ASSERT_TRUE(FoldOf(From)); // the incoming fold runs
    holder.SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(HasEffect(From) || HasEffect(To));
    EXPECT_FALSE(From->IsTransitioning() || To->IsTransitioning());
    EXPECT_EQ(Console().Count(engine::ConsoleSeverity::Warning, "incoming fold stopped"), 1u);
}

// Every deforming transition cut short: whichever way, no view stays bent; and a run begun anew drives its own
// effects, though the earlier run's are still on the graphics when it starts.
enum class CutShort { ForcedEnd, BegunAgain, ObjectDestroyed };
const char* const CutShortNames[] = {"ForcedEnd", "BegunAgain", "ObjectDestroyed"};
void PrintTo(CutShort cut, std::ostream* out)
{
    *out << CutShortNames[static_cast<int>(cut)];
}
struct DeformingKind {
    const char* Name;
    Segue& (*Add)(engine::GameObject&);
};
void PrintTo(const DeformingKind& kind, std::ostream* out)
{
    *out << kind.Name;
}
template<class S> Segue& AddTo(engine::GameObject& object)
{
    return object.AddComponent<S>();
}
const DeformingKind DeformingKinds[] = {{"Flip", AddTo<FlipSegue>}, {"Wipe", AddTo<WipeSegue>},
    {"Screech", AddTo<ScreechSegue>}, {"Fold", AddTo<FoldSegue>}};

class DeformingCutShortTest : public DeformingSegueTest,
                              public ::testing::WithParamInterface<std::tuple<DeformingKind, CutShort>> {
protected:
    // Both views' built meshes, in their own spaces.
    std::vector<uikit::Vector3> Meshes()
    {
        std::vector<uikit::Vector3> positions;
        for (View* view : {From, To}) {
            auto& image = *view->GetGameObject().GetComponent<uikit::Image>();
            image.Rebuild();
            for (const auto& vertex : image.GetMesh().Vertices)
                positions.push_back(vertex.Position);
        }
        return positions;
    }
    static bool Same(const std::vector<uikit::Vector3>& a, const std::vector<uikit::Vector3>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](uikit::Vector3 p, uikit::Vector3 q) {
            return std::abs(p.X - q.X) < 1e-3f && std::abs(p.Y - q.Y) < 1e-3f && std::abs(p.Z - q.Z) < 1e-3f;
        });
    }
};

TEST_P(DeformingCutShortTest, LeavesNoViewBentAndARunBegunAgainDrivesItsOwnEffects)
{
    const auto& [kind, cut] = GetParam();
    const auto flat = Meshes();
    auto& holder = uikit::testing::AddRect(World(), *From->GetGameObject().Parent(), "Holder", {});
    Segue& segue = kind.Add(holder);
    From->TransitionTo(&segue, To, false);
    StepFrames(2);
    ASSERT_FALSE(Same(Meshes(), flat)); // bending
    switch (cut) {
    case CutShort::ForcedEnd:
        segue.ForceEnd();
        break;
    case CutShort::ObjectDestroyed:
        World().Destroy(&holder);
        break;
    case CutShort::BegunAgain: {
        segue.Begin(); // as the segue manager begins a segue
        segue.StartCoroutine(segue.Run(true));
        StepFrames(1);
        const auto before = Meshes();
        StepFrames(1);
        EXPECT_FALSE(Same(Meshes(), before)); // driven, not frozen where the first run left it
        EXPECT_FALSE(Same(Meshes(), flat));
        break;
    }
    }
    StepFrames(20);
    EXPECT_TRUE(Same(Meshes(), flat));
    EXPECT_FALSE(HasEffect(From) || HasEffect(To));
    EXPECT_FALSE(From->IsTransitioning() || To->IsTransitioning());
}

std::string CutShortName(const ::testing::TestParamInfo<DeformingCutShortTest::ParamType>& info)
{
    return std::string(std::get<0>(info.param).Name) + CutShortNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Transitions, DeformingCutShortTest,
    ::testing::Combine(::testing::ValuesIn(DeformingKinds),
        ::testing::Values(CutShort::ForcedEnd, CutShort::BegunAgain, CutShort::ObjectDestroyed)),
    CutShortName);

// Drawn through the software back end.
class FoldRenderTest : public testing::TransitionTest { };

TEST_F(FoldRenderTest, FoldLooksRightAtThreeMoments)
{
    auto& fold = AddSegue<FoldSegue>();
    From->TransitionTo(&fold, To, false);
    StepFrames(2);
    ExpectScreen("FoldStart"); // the outgoing upper half folding, the incoming view flat below it
    StepFrames(8);
    ExpectScreen("FoldMiddle"); // the incoming view on top, its lower half unfolding
    StepFrames(8);
    ASSERT_FALSE(From->IsTransitioning() || To->IsTransitioning());
    ExpectScreen("FoldEnd");
}

// Ends a segue in its late update, after the frame's routines have run and before the frame is drawn, as a segue
// cut short by another change of the same frame is.
class EndInLateUpdate final : public engine::Component {
public:
    Segue* Target = nullptr;

protected:
    void LateUpdate() override
    {
        if (Segue* segue = std::exchange(Target, nullptr))
            segue->ForceEnd();
    }
};

using FlipRenderTest = testing::TransitionTest;

TEST_F(FlipRenderTest, AFlipCutShortTakesItsTurnOffAtOnceAndTheFrameIsDrawnFlat)
{
    auto& flip = AddSegue<FlipSegue>();
    From->TransitionTo(&flip, To, false);
    StepFrames(2);
    const auto turns = [this] {
        std::size_t count = 0;
        for (testing::TransitionView* view : {From, To})
            count += view->GetGameObject().GetComponentsInChildren<RotateVertexEffect>(true).size();
        return count;
    };
    ASSERT_GT(turns(), 0U);
    World().CreateGameObject("Ender").AddComponent<EndInLateUpdate>().Target = &flip;
    StepFrames(1);
    EXPECT_EQ(turns(), 0U);
    const auto cut = Ui.Backend().ReadScreen();
    StepFrames(5);
    const auto settled = Ui.Backend().ReadScreen();
    ASSERT_TRUE(cut && settled);
    const auto difference = uikit::CompareImages(*cut, *settled, 0);
    ASSERT_TRUE(difference.SameSize);
    EXPECT_EQ(difference.DifferentPixels, 0) << "the frame of the cut is drawn as the incoming view at rest";
}

TEST(SmoothDampTest, SettlesOnTheTargetWithoutOvershoot)
{
    float value = -90;
    float velocity = 0;
    float remaining = 1;
    while (remaining > 0) {
        remaining = std::max(0.0f, remaining - 0.1f);
        const float next = SmoothDamp(value, 0, velocity, remaining, 0.1f);
        EXPECT_GE(next, value);
        EXPECT_LE(next, 0);
        value = next;
    }
    EXPECT_NEAR(value, 0, 1.0f);
}

} // namespace
} // namespace ruvo::ui
