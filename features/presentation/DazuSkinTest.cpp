/*
 * Checks the rules for usable dice skins, the face order of the sprite holder, and the roll/play
 * prompt's handling of animator states. The skin and holder tests need only small blank textures,
 * while the prompt tests build an animator with named states in a test world and move its clock.
 */
#include "features/presentation/DazuSkin.h"
#include "features/presentation/RollPlayAnimationViewModel.h"

#include "platform/engine/GameObject.h"
#include "testing/EngineFixture.h"
#include "ui/framework/viewmodel/TandriApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvo::ui {
namespace {

std::shared_ptr<uikit::Texture2D> TextureOf(int width, int height)
{
    return std::make_shared<uikit::Texture2D>(width, height);
}

// Checks the size rule with the placeholder and near misses, then shows that ready and valid
// differ: ready asks only for two atlases, valid also looks at their sizes.
TEST(DazuSkin, OnlyTheEightByEightPlaceholderOrNoTextureIsInvalid)
{
    struct Case {
        int Width, Height;
        bool Valid;
    };
    for (const Case c : {Case {8, 8, false}, Case {8, 16, true}, Case {16, 8, true}, Case {192, 32, true}}) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        EXPECT_EQ(DazuSkin::IsTextureValid(TextureOf(c.Width, c.Height).get()), c.Valid);
    }
    EXPECT_FALSE(DazuSkin::IsTextureValid(nullptr));

    DazuSkin skin;
    skin.UnselectedAtlas = TextureOf(64, 64);
    EXPECT_FALSE(skin.IsReady());
    // The placeholder in one slot completes the pair without making it usable.
    skin.SelectedAtlas = TextureOf(8, 8);
    EXPECT_TRUE(skin.IsReady()) << "present, though the held atlas is the placeholder";
    EXPECT_FALSE(skin.IsValid());
    skin.SelectedAtlas = TextureOf(8, 16);
    EXPECT_TRUE(skin.IsValid());
}

TEST(DazuSkin, TheDefaultIsOneSharedValidSkin)
{
    const auto& first = DazuSkin::GetDefault();
    // Compares addresses, since two equal but separate skins would break the sharing.
    EXPECT_EQ(first.get(), DazuSkin::GetDefault().get());
    ASSERT_TRUE(first->IsValid());
    EXPECT_EQ(first->UnselectedAtlas, first->SelectedAtlas);
    EXPECT_EQ(first->UnselectedAtlas->Width(), 6 * first->UnselectedAtlas->Height()) << "six square faces";
}

// Each sprite is named after its position, and the checks take both ends of each half: entries 0
// and 5 for unheld faces, 6 and 11 for held ones.
TEST(DieSkinHolder, FacesOneToSixUnheldThenHeld)
{
    std::vector<std::shared_ptr<uikit::Sprite>> sprites;
    for (int i = 0; i < 12; ++i)
        sprites.push_back(
            uikit::Sprite::Create(TextureOf(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {}, std::to_string(i)));
    DieSkinHolder holder;
    // Eleven entries would fill all unheld faces, yet face 1 must stay empty too: the holder takes
    // a full set or nothing.
    holder.SetSkin({sprites.begin(), sprites.begin() + 11});
    EXPECT_FALSE(holder.Initialised) << "fewer than twelve change nothing";
    EXPECT_EQ(holder.GetDieTexture(1), nullptr);

    holder.SetSkin(sprites);
    EXPECT_TRUE(holder.Initialised);
    EXPECT_EQ(holder.GetDieTexture(1), sprites[0]);
    EXPECT_EQ(holder.GetDieTexture(6), sprites[5]);
    EXPECT_EQ(holder.GetHeldDieTexture(1), sprites[6]);
    EXPECT_EQ(holder.GetHeldDieTexture(6), sprites[11]);
    // Zero and 7 sit just outside the range, and -1 would turn into a huge index if it were cast
    // unchecked.
    for (int outside : {0, 7, -1}) {
        EXPECT_EQ(holder.GetDieTexture(outside), nullptr);
        EXPECT_EQ(holder.GetHeldDieTexture(outside), nullptr);
    }
}

// The prompt over an animator whose states are the three prompts and one transition state.
class RollPlayPromptTest : public testing::EngineFixture {
protected:
    RollPlayPromptTest()
    {
        // Starts from a fresh application, because the prompt's timed reset runs on that host and
        // not on the prompt itself.
        TandriApplication::ResetAfterShutdown();
        TandriApplication::Instance();
        auto controller = std::make_shared<engine::AnimatorController>("Prompt");
        engine::AnimatorControllerLayer layer;
        layer.Name = "Base";
        // The fourth name is built as from-state, "To", to-state. It is the only transition
        // offered, so every other change has to play its target directly.
        for (const char* name : {"RollFull", "RollPlay", "PlayFull", "RollFullToRollPlay"}) {
            engine::AnimatorState state;
            state.Name = name;
            layer.States.push_back(state);
        }
        controller->Layers.push_back(layer);
        auto& object = World().CreateGameObject("Prompt");
        Animator = &object.AddComponent<engine::Animator>();
        Animator->SetRuntimeAnimatorController(controller);
        Prompt = &object.AddComponent<RollPlayAnimationViewModel>();
        Prompt->_rollPlayPopupAnimator = Animator;
        Prompt->_possibleStates = {"RollFull", "RollPlay", "PlayFull", "RollFullToRollPlay"};
    }
    ~RollPlayPromptTest() override { TandriApplication::ResetAfterShutdown(); }

    std::string Playing() const { return Animator->GetCurrentAnimatorStateInfo(0).Name; }

    engine::Animator* Animator = nullptr;
    RollPlayAnimationViewModel* Prompt = nullptr;
};

// The current state changes at once while the animator is still playing the transition, so the two
// are checked separately.
TEST_F(RollPlayPromptTest, ATransitionStateRunsHalfASecondAndIsNotRestartedMeanwhile)
{
    Prompt->SetState("RollPlay", true);
    EXPECT_EQ(Playing(), "RollFullToRollPlay");
    EXPECT_EQ(Prompt->CurrentState(), "RollPlay");
    EXPECT_TRUE(Prompt->InTransition());

    // Moves the animator away so that a replay by the next call would be visible.
    Animator->Play("PlayFull"); // something else moved the animator
    Prompt->SetState("RollPlay", true);
    EXPECT_EQ(Playing(), "PlayFull") << "the current state is not replayed during the transition";

    // Just past the half second, so the reset has run and the same request may play again.
    AdvanceTime(0.55);
    EXPECT_FALSE(Prompt->InTransition());
    Prompt->SetState("RollPlay", true);
    EXPECT_EQ(Playing(), "RollPlay") << "replayed once no transition runs";

    Prompt->SetState("PlayFull", true);
    EXPECT_EQ(Playing(), "PlayFull") << "no RollPlayToPlayFull state: played directly";
    EXPECT_FALSE(Prompt->InTransition());

    // Only the remembered state goes back to the start, so a later SetState counts as a change
    // from RollFull.
    Prompt->ResetAnimState();
    EXPECT_EQ(Prompt->CurrentState(), "RollFull");
    EXPECT_EQ(Playing(), "PlayFull") << "the animator is not touched";
}

// A request without an animator must not be remembered either, or the prompt would claim a state
// that was never shown.
TEST_F(RollPlayPromptTest, WithoutAnAnimatorNothingChangesAndTheResetEndsWithThePrompt)
{
    Prompt->_rollPlayPopupAnimator = nullptr;
    Prompt->SetState("RollPlay", true);
    EXPECT_EQ(Prompt->CurrentState(), "RollFull");

    Prompt->_rollPlayPopupAnimator = Animator;
    Prompt->SetState("RollPlay", true);
    // The prompt is destroyed in mid-transition, with its reset still pending on the application
    // host.
    World().Destroy(&Prompt->GetGameObject());
    AdvanceTime(0.6); // the host's reset routine went with its owner and touches nothing of it
}

} // namespace
} // namespace ruvo::ui
