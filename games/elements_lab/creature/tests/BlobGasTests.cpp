// The gas cloud's tail scales and alphas, a cloud set with nothing counted, and tints asked for
// before any gas element was built.
#include "games/elements_lab/creature/BlobGasController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using GasCloud = engine::testing::EngineFixture;

TEST_F(GasCloud, TheTailShrinksEvenlyFromItsMaxScaleTowardsItsMin) {
    BlobDescription d; // 5 and 0.4
    const float want[] = {5.0f, 3.4667f, 1.9333f};
    // The step is (5 - 0.4) / 3 = 1.5333, which gives 5, 3.4667 and 1.9333. The minimum of 0.4
    // would fall at index 3, one past the last scale of a tail of three.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(BlobGasController::TailScale(d, 3, i), want[i], 1e-4f) << i;
}

TEST_F(GasCloud, NothingCountedGivesTheSentinelWidthAndEarlyTintsChangeNothing) {
    auto creature = engine::GameObject::Create("Creature");
    BlobGasController gas(creature->transform());
    gas.templateSource = [](const std::string&) { return engine::Ref<engine::GameObject>(); };
    // No gas has been applied yet, so both tints must leave the default green alone.
    gas.SetSnowness(1.0f);
    gas.SetStormyness(1.0f);
    EXPECT_EQ(gas.baseColor, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    auto d = engine::MakeRef<BlobDescription>();
    d->ShapeType = BlobShapeType::GAS;
    d->GasParticleSystem = "Blob/Gas/Cloud";
    d->GasColor = {1.0f, 0.5f, 0.0f, 1.0f};
    gas.ApplyNewGas(d, false, false);
    EXPECT_EQ(gas.particleCount, 0) << "no template, no clouds";
    EXPECT_EQ(gas.baseColor, d->GasColor);
    gas.Update({{0.0f, 0.0f}, {1.0f, 1.0f}}, {}, {});
    // The figure equals -9999 - 9999, a maximum and a minimum that nothing has moved, although two
    // points are passed in.
    EXPECT_FLOAT_EQ(gas.Width, -19998.0f);
    // Without the clamp a blend of 2 would overshoot the target and give (-1, 0.5, 2).
    gas.BlendColor({0.0f, 0.5f, 1.0f, 1.0f}, 2.0f);
    EXPECT_EQ(gas.baseColor, engine::Color(0.0f, 0.5f, 1.0f, 1.0f)) << "p clamped to 1";
    // The reset goes back to the description's gas colour, not to the green from before the first
    // gas.
    gas.ResetBlendColor();
    EXPECT_EQ(gas.baseColor, d->GasColor);
}

} // namespace
} // namespace Zintra
