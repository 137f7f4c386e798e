// The oscillator's magnet in the game's own oscillator scene: it hangs drawn over the creature and,
// while the oscillator's voltage is above 0.2, lifts the creature to its pull point, letting it
// fall back once the voltage drops.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobMagnet.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/tools/OscillatorController.h"
#include "games/elements_lab/tools/OscillatorSlider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zintra::testing {
namespace {

using engine::Vector3;

class OscillatorMagnet : public ElementsHosted {};

TEST_F(OscillatorMagnet, LiftsTheCreatureOnlyWhileTheVoltageIsAboveTwoTenths) {
    EnterLabAsReturningChild("Li"); // (a soft creature with no rule of voltage: it stays lithium)
    LoadScene(SceneNames::kOscillator);
    UntilVeilLifted();
    Frames(60);
    auto oscillator = OscillatorController::Instance();
    auto slider = OscillatorSlider::Instance();
    auto creature = BlobController::Instance();
    ASSERT_TRUE(oscillator && slider && creature);
    auto pullObject = engine::GameObject::Find("BlobMagnet");
    ASSERT_TRUE(pullObject && pullObject->GetComponent<BlobMagnet>()) << "the scene places the magnet";
    auto magnet = engine::GameObject::Find("Magnet");
    ASSERT_TRUE(magnet);
    bool drawn = false;
    for (const auto& r : magnet->GetComponentsInChildren<engine::Renderer>())
        drawn = drawn || (r->enabled() && r->bounds().extents.y > 0.1f);
    EXPECT_TRUE(drawn) << "the horseshoe is seen";
    const Vector3 pull = pullObject->transform()->position();
    const auto at = [&] { return creature->transform()->position(); };
    EXPECT_GT(magnet->transform()->position().y, pull.y);

    // Uncharged the creature rests on the floor, well under the pull point.
    const float rest = at().y;
    EXPECT_LT(rest, pull.y - 1.0f);
    // At 0.2 (the smoothed voltage settles just there) nothing pulls.
    slider->SetPercent(0.2f);
    Frames(180);
    EXPECT_NEAR(at().y, rest, 0.3f) << "no lift at two tenths";

    // Charged, it rises to the pull point and hangs there, jittering from side to side.
    slider->SetPercent(0.6f);
    ASSERT_TRUE(FramesUntil([&] { return std::fabs(at().y - pull.y) < 0.8f; }, 5.0)) << "lifted";
    float lowest = at().y, widest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lowest = std::fmin(lowest, at().y);
        widest = std::fmax(widest, std::fabs(at().x - pull.x));
    }
    EXPECT_GT(lowest, pull.y - 1.0f) << "held up while charged";
    EXPECT_LT(widest, 2.0f * 0.6f + 0.5f) << "kept within its sideways jitter";

    // Discharged, it falls back to the floor.
    slider->SetPercent(0.0f);
    ASSERT_TRUE(FramesUntil([&] { return at().y < rest + 0.3f; }, 5.0)) << "fallen back";
    EXPECT_EQ(creature->MainDescription->AtomicNumber, 3) << "still lithium";
}

} // namespace
} // namespace Zintra::testing
