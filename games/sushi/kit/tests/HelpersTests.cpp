// The helper layer's exact formulas, the polygon helpers and blitting, the particle pools and the
// tools' shared systems, and the material and transform helpers, on real engine objects.
#include "games/sushi/kit/Materials.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/kit/Utils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Maroki {
namespace {

using HelpersTest = engine::testing::EngineFixture;

// Pins down results at the edges of each formula, where a more common version would answer
// differently. Callers may rely on these values, so a change to a helper that breaks a line here
// changes behaviour.
TEST_F(HelpersTest, TheFormulasAreExactWhereTheyDifferFromTheUsualOnes) {
    // The result takes the divisor's sign, where the C++ % operator would give -1. A divisor of 0
    // returns the value unchanged, and the lowest int with -1 must give 0, since the plain
    // operation overflows there.
    EXPECT_EQ(Utils::Mod(-1, 3), 2);
    EXPECT_FLOAT_EQ(Utils::Mod(-1.0f, 3.0f), 2.0f);
    EXPECT_EQ(Utils::Mod(7, 0), 7);
    EXPECT_EQ(Utils::Mod(std::numeric_limits<int>::min(), -1), 0);
    // The integer form leaves out the upper end, as for an array index: 5 in 0 to 5 becomes 4. The
    // float form accepts its limits in reversed order.
    EXPECT_EQ(Utils::Clamp(5, 0, 5), 4);
    EXPECT_FLOAT_EQ(Utils::Clamp(2.0f, 3.0f, 1.0f), 2.0f);
    // A negative factor is followed below the start, so -0.5 gives -5, but a factor above 1 stops
    // at the end value.
    EXPECT_FLOAT_EQ(Utils::SignedLerp(0, 10, -0.5f), -5.0f);
    EXPECT_FLOAT_EQ(Utils::SignedLerp(0, 10, 2), 10.0f);
    // The caller passes in the drawn number, so the result is repeatable; the switch from 1 to -1
    // lies between 0.7 and 0.8.
    EXPECT_EQ(Utils::RandomSignOf(0.8f), -1.0f);
    EXPECT_EQ(Utils::RandomSignOf(0.7f), 1.0f);
    EXPECT_FALSE(Utils::IsValid(engine::Quaternion(0, 0, 0, 0)));
    EXPECT_FALSE(Utils::IsValid(engine::Quaternion(NAN, 0, 0, 1)));
    EXPECT_TRUE(Utils::IsValid(engine::Quaternion(1, 0, 0, 0)));
    // The shift count wraps at 32 bits: 33 acts as 1, and 1 shifted by 1 is 2.
    EXPECT_EQ(Utils::EnumToMask(33), 2);
    EXPECT_TRUE(Utils::IsLayerInMask(8, 256));
    // Components are compared with their signs, so -5 is smaller than 1 and the answer is y, index
    // 1.
    EXPECT_EQ(Utils::GetLonguestAxis(engine::Vector3(-5, 1, 0)), 1);
    // Softening starts at the limit minus the softness, 10 - 2 = 8. Below that the value passes
    // unchanged; at 10 the curve gives about 9.264, still under the limit.
    EXPECT_NEAR(Utils::SoftClampPositional(10, 10, 2), 8 + (1 - std::exp(-1.0f)) * 2, 1e-5f);
    EXPECT_FLOAT_EQ(Utils::SoftClampPositional(8, 10, 2), 8.0f);
    EXPECT_EQ(Utils::Sign(0.0f), 0.0f);
    EXPECT_EQ(Utils::Sign(-3.0f), -1.0f);
    const engine::Ray parallel({0, 0, 0}, {1, 0, 0});
    // The plane is z = 5, given as a normal and a distance of -5. A ray parallel to it never meets
    // it and gets the zero vector, which a caller cannot tell from a hit at the origin.
    EXPECT_EQ(Utils::IntersectRay({0, 0, 1}, -5, parallel), engine::Vector3(0.0f));
    EXPECT_EQ(Utils::IntersectRay({0, 0, 1}, -5, engine::Ray({0, 0, 0}, {0, 0, 1})), engine::Vector3(0, 0, 5));
}

TEST_F(HelpersTest, PolygonsAreTriangulatedAndOutlinesReduced) {
    // A square given clockwise: two triangles, indices from the reversed ring.
    auto tris = Triangulator({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).Triangulate();
    // A polygon of n corners gives n - 2 triangles, so four corners make two triangles and six
    // indices.
    ASSERT_EQ(tris.size(), 6u);
    for (int i : tris) EXPECT_TRUE(i >= 0 && i < 4);
    EXPECT_TRUE(Triangulator({{0, 0}, {1, 1}}).Triangulate().empty());

    // The middle point lies on the line between the ends, so it is within the tolerance and is
    // dropped.
    EXPECT_EQ(ShapeOptimizationHelper::DouglasPeuckerReduction({{0, 0}, {1, 0}, {2, 0}}, 0.1).size(), 2u);
    // A closed outline keeps its repeated last point and its corners.
    const std::vector<engine::Vector2> square{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    ShapeOptimizationHelper::Bounds b;
    // Only (1, 0) goes, as it lies on the edge from (0, 0) to (2, 0). The bounds are an optional
    // output.
    const auto reduced = ShapeOptimizationHelper::DouglasPeuckerReduction(square, 0.1, &b);
    EXPECT_EQ(reduced, (std::vector<engine::Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}));
    EXPECT_EQ(b.max, engine::Vector2(2, 2));

    // The photo is opaque black and the mark opaque white, so counting white pixels tells how much
    // of the mark landed inside.
    TextureBlitter::Pixels photo{100, 100, std::vector<std::uint32_t>(100 * 100, 0xFF000000u)};
    TextureBlitter::Pixels mark{10, 10, std::vector<std::uint32_t>(10 * 10, 0xFFFFFFFFu)};
    struct Case {
        int x, written;
    } cases[] = {{90, 100}, {95, 50}, {100, 0}, {-5, 50}};
    // The mark is clipped at both side edges: at 95 five of its ten columns fit, which is 5 * 10 =
    // 50 pixels, and at -5 the right half remains. Each case starts from a fresh photo, so the
    // counts do not add up.
    for (const auto& c : cases) {
        auto p = photo;
        TextureBlitter::Blit(p, mark, c.x, 0, false);
        EXPECT_EQ(std::count(p.rgba.begin(), p.rgba.end(), 0xFFFFFFFFu), c.written) << c.x;
    }
    auto half = photo;
    TextureBlitter::Pixels glass{1, 1, {0x80FFFFFFu}};
    TextureBlitter::Blit(half, glass, 0, 0, true);
    // An alpha of 128 out of 255 over black gives 255 * 128 / 255 = 128 in each colour channel.
    EXPECT_EQ(half.rgba[0] & 0xFF, 128u); // half of white over black
}

// Makes a switched-off template that does not play by itself, so that particles come only from
// copies that a test fires. The alpha sets the start colour's opacity, which the shared tool
// system has to keep.
engine::Ref<engine::GameObject> ParticleTemplate(const char* name, float alpha = 1.0f) {
    auto go = engine::GameObject::Create(name);
    auto ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->main().startColor = engine::MinMaxGradient(engine::Color(1, 1, 1, alpha));
    go->SetActive(false);
    return go;
}

TEST_F(HelpersTest, EffectPoolsTurnInOrderAndTooFewPoolsAreRefused) {
    auto tmpl = ParticleTemplate("bits");
    auto go = engine::GameObject::Create("effects");
    // The manager must not wake before its list is complete, so the object stays off until the
    // pools are filled in.
    go->SetActive(false);
    auto m = go->AddComponent<ParticleEffectsManager>();
    for (int i = 0; i < 3; ++i) {
        ParticleFx fx;
        fx.effectTemplate = tmpl;
        fx.poolAmount = i == 1 ? 3 : 1;
        m->particleFx.push_back(fx);
    }
    m->particleFx[2].poolAmount = 0; // refused
    go->SetActive(true);
    Frames(1);
    ASSERT_TRUE(m->IsSetUp());
    // Three pools are fewer than there are effect types, which logs one error. The empty pool logs
    // another, yet set-up still finishes and the good pools work.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "effect pools authored"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "type 2 is refused"), 1);

    auto* bits = m->GetParticleFx(EffectType::SlicingToolFoodBits);
    ASSERT_TRUE(bits);
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        auto ps = bits->GetParticleSystem();
        for (size_t k = 0; k < bits->Pool().size(); ++k)
            if (bits->Pool()[k].get() == ps.get()) order.push_back(int(k));
    }
    // The index moves on before a system is handed out, so the first is number 1, and after 2 it
    // wraps to 0. System 0 comes last in the first round.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
    auto* single = m->GetParticleFx(EffectType::None);
    ASSERT_TRUE(single);
    // In a pool of one, the step wraps back to the same system.
    EXPECT_EQ(single->GetParticleSystem().get(), single->GetParticleSystem().get());
    // A type without a usable pool gives null, so callers of GetParticleFx have to test the
    // result, while PlayParticleFx copes with it by itself.
    EXPECT_EQ(m->GetParticleFx(EffectType::TrashCanThrowFood), nullptr);
    EXPECT_EQ(m->GetParticleFx(EffectType::PhoneFlash), nullptr);
    m->PlayParticleFx(EffectType::PhoneFlash, engine::Vector3(0.0f)); // plays nothing, never a crash

    // Tools share one system per template; its colour keeps each system's own opacity.
    auto glow = ParticleTemplate("glow", 0.5f);
    auto a = m->InstantiateToolParticles(glow);
    auto b = m->InstantiateToolParticles(glow);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Systems().size(), 1u);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_FALSE(m->InstantiateToolParticles(nullptr));
    a->SetColor(engine::Color(1, 0, 0, 1));
    // The new colour's alpha of 1 is combined with the system's own 0.5, so the opacity stays 0.5
    // while red comes from the new colour.
    EXPECT_FLOAT_EQ(a->Systems()[0]->main().startColor.colorMax.a, 0.5f);
    EXPECT_FLOAT_EQ(a->Systems()[0]->main().startColor.colorMax.r, 1.0f);
}

TEST_F(HelpersTest, MaterialCopiesAndTransformAndVectorHelpers) {
    auto shader = engine::Shader::Find("Unlit/Color");
    ASSERT_TRUE(shader);
    auto shared = engine::MakeRef<engine::Material>(shader);
    auto other = engine::MakeRef<engine::Material>(shader);
    auto root = engine::GameObject::Create("pan");
    auto r1 = engine::GameObject::Create("flame1");
    auto r2 = engine::GameObject::Create("flame2");
    r1->transform()->SetParent(root->transform());
    r2->transform()->SetParent(root->transform());
    for (auto& go : {r1, r2}) go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    auto outsider = engine::GameObject::Create("plate");
    outsider->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);

    MaterialCache cache;
    // Replaces the material on the renderers below the root with a copy, one for each source
    // material. Both flames used the same source, so they end up with the same copy.
    cache.CacheRenderers(root->transform());
    auto copy = r1->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(copy.get(), r2->GetComponent<engine::MeshRenderer>()->sharedMaterial().get());
    EXPECT_NE(copy.get(), shared.get());
    // Get leads from the source to its copy and GetShared leads back; a material the cache has not
    // met gives null.
    EXPECT_EQ(cache.Get(shared).get(), copy.get());
    EXPECT_EQ(cache.GetShared(copy).get(), shared.get());
    EXPECT_FALSE(cache.GetShared(other));
    // Values set through the cache reach the copies only. The source keeps its own, so other
    // objects that use it do not change.
    cache.SetFloat("_Strength", 0.75f);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Strength"), 0.75f);
    EXPECT_NE(shared->GetFloat("_Strength"), 0.75f);
    cache.SetColor32(engine::Shader::PropertyToID("_Color"), 255, 128, 0, 255);
    EXPECT_FLOAT_EQ(copy->color().g, 128.0f / 255.0f);

    MaterialDB db;
    db.Add(5, shared);
    db.Add(5, other);
    // The first material added under a key stays; the second Add with key 5 is ignored.
    EXPECT_EQ(db.GetMaterial(5).get(), shared.get());
    db.Unsetup();
    EXPECT_FALSE(db.GetMaterial(5));

    // Depth first: flame1's subtree before flame2.
    auto deep = engine::GameObject::Create("flame2");
    deep->transform()->SetParent(r1->transform());
    EXPECT_EQ(TransformExtensions::FindRecursively(root->transform(), "flame2", false).get(), deep->transform().get());
    // The search covers descendants only, so the root is not found by its own name.
    EXPECT_FALSE(TransformExtensions::FindRecursively(root->transform(), "pan", false));
    // The pattern may match a part of the name: "me1" finds "flame1".
    EXPECT_EQ(TransformExtensions::FindMatchingInChildren(root->transform(), "me1").get(), r1->transform().get());
    EXPECT_FALSE(TransformExtensions::FindMatchingRecursively(root->transform(), "(", true)); // bad expression

    SafeTransform safe;
    root->transform()->SetLocalScale(engine::Vector3(2.0f));
    safe.Update(*root->transform());
    // Reset clears the set flag but keeps the last matrix, so a direction is still transformed
    // afterwards. The length of 2 shows that scale is applied to directions too.
    safe.Reset();
    EXPECT_FALSE(safe.IsSet());
    EXPECT_FLOAT_EQ(glm::length(safe.TransformDirection({1, 0, 0})), 2.0f);

    // The upper end does not belong to the range: 1 in 0 to 1 is outside, with status 1 for above.
    // In the reversed range 2 to 1, the value 1.5 is under the first number and gives -1.
    EXPECT_FALSE(Vector2Extensions::IsInRange({0, 1}, 1));
    EXPECT_EQ(Vector2Extensions::GetRangeStatus({0, 1}, 1), 1);
    EXPECT_EQ(Vector2Extensions::GetRangeStatus({2, 1}, 1.5f), -1);
    EXPECT_EQ(Vector2Extensions::RightLeft({0, -1}, {1, 0}), -1.0f);
    EXPECT_FALSE(Vector3Extensions::IsBetween({1, 1, 1}, {1, 1, 1}, {1, 1, 1}));
    // The tolerance grows with the size of the values: a difference of 0.000002 passes near 3, but
    // 0.000001 fails against zero.
    EXPECT_TRUE(Vector3Extensions::Approximately({1, 2, 3}, {1, 2, 3.000002f}));
    EXPECT_FALSE(Vector3Extensions::Approximately({1, 2, 3}, {1, 2, 3.00001f}));
    EXPECT_FALSE(Vector3Extensions::Approximately({0, 0, 0}, {0, 0, 0.000001f}));
    float angle = 0;
    Vector3Extensions::FindClosestVector({1, 0, 0}, angle, {{0, 1, 0}});
    // A candidate at a right angle leaves -1 in the output, so the number is not an angle in
    // degrees. With a zero direction, as on the next line, no candidate is closer than another and
    // the first is returned.
    EXPECT_EQ(angle, -1.0f);
    EXPECT_EQ(Vector3Extensions::FindClosestVector({0, 0, 0}, angle, {{0, 1, 0}, {1, 0, 0}}), engine::Vector3(0, 1, 0));
}

} // namespace
} // namespace Maroki
