// The snake's egg built from the real content and tapped by a scripted finger: the pieces sorted
// highest first, the walls at the screen's edges, a tap beside the egg that counts for nothing, a
// tap on a cracked piece that cracks the highest one left, the burst after the fifth crack (every
// crack shown, the pieces tilted and falling, shoved aside round the snake, the snake's whistle and
// figures) and on to the feeding; how many pieces may stay whole, clamped; an egg without pieces
// bursting at the first tap; and home in the middle leaving nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/treatments/Heal_Snakey.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::Vector3;

class HealSnakeyScene : public testing::HealSceneHosting {
protected:
    Ref<Heal_Snakey> controller;

    void SetUp() override {
        HealSceneHosting::SetUp();
        IntoTreatment("Snakey");
        controller = engine::Object::FindObjectOfType<Heal_Snakey>();
        ASSERT_TRUE(controller);
        Frames(2);
    }
    void TearDown() override {
        controller = nullptr;
        HealSceneHosting::TearDown();
    }
    // A point on the piece's tap area: the middle of its outline's corners.
    static Vector3 OnPiece(const Ref<EggPiece>& piece) {
        auto shape = piece->GetComponent<engine::PolygonCollider2D>();
        if (!shape || shape->points().empty()) return piece->transform()->position();
        engine::Vector2 sum{0.0f, 0.0f};
        for (const auto& p : shape->points()) sum += p;
        sum /= static_cast<float>(shape->points().size());
        return piece->transform()->TransformPoint({sum.x, sum.y, 0.0f});
    }
    std::vector<bool> Cracks() const {
        std::vector<bool> out;
        for (const auto& p : controller->eggPieces) out.push_back(p->cracked());
        return out;
    }
    // A fresh controller (the scene's one switched off) with that many pieces to stay whole.
    Ref<Heal_Snakey> FreshController(int left) {
        auto go = engine::GameObject::Create("FreshSnakey");
        go->SetActive(false);
        go->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        auto fresh = go->AddComponent<Heal_Snakey>();
        fresh->PiecesLeftForFinish = left;
        go->SetActive(true);
        Frames(1);
        return fresh;
    }
};

TEST_F(HealSnakeyScene, FiveTapsCrackAndBurstTheEggThePiecesFallAsideAndTheSnakeGoesOnToTheFeeding) {
    // The egg as the scene holds it: seven pieces, highest first, two may stay whole.
    auto& pieces = controller->eggPieces;
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_EQ(controller->PiecesLeftForFinish, 2);
    EXPECT_EQ(controller->eggPiecesAmount, 5);
    EXPECT_TRUE(controller->EggList.empty());
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_GE(pieces[i - 1]->transform()->position().y, pieces[i]->transform()->position().y) << i;
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece->gameObject()->name());
        ASSERT_TRUE(piece->myCollider && piece->MyMR && piece->MyRB2D && piece->MyPS);
        EXPECT_FALSE(piece->cracked());
        EXPECT_TRUE(piece->MyRB2D->isKinematic());
        EXPECT_TRUE(piece->Contains({OnPiece(piece).x, OnPiece(piece).y}));
    }
    ASSERT_TRUE(controller->wholeEgg && controller->PushAwayObj && controller->crackParticles &&
                controller->EggCrashSource && controller->EggCrashSource->clip() && controller->whistleSound);
    EXPECT_EQ(controller->crackSound.size(), 3u);
    ASSERT_EQ(controller->OrmSprites.size(), 2u);
    for (const auto& orm : controller->OrmSprites) EXPECT_FALSE(orm->isPlaying) << "the snake waits in the egg";

    // The walls, placed on the first frame: their inner sides on the screen's edges.
    ASSERT_TRUE(controller->hasSetWall && controller->LeftWall && controller->RightWall);
    auto cam = engine::Camera::main();
    const float leftEdge = cam->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x;
    const float rightEdge = cam->ScreenToWorldPoint({float(engine::Screen::width()), 0.0f, 0.0f}).x;
    EXPECT_NEAR(controller->LeftWall->bounds().max().x, leftEdge, 1e-3f);
    EXPECT_NEAR(controller->RightWall->bounds().min().x, rightEdge, 1e-3f);

    // The taps, each with the pieces cracked after it (sorted order).
    const size_t lowest = pieces.size() - 1;
    struct TapCase {
        const char* what;
        Vector3 at;
        std::vector<bool> cracked;
        int amount;
    };
    const TapCase taps[] = {
        {"beside the egg", {2.2f, 3.0f, 0.0f}, {0, 0, 0, 0, 0, 0, 0}, 5},
        {"the lowest piece", OnPiece(pieces[lowest]), {0, 0, 0, 0, 0, 0, 1}, 4},
        {"the lowest again: the highest cracks", OnPiece(pieces[lowest]), {1, 0, 0, 0, 0, 0, 1}, 3},
        {"the third", OnPiece(pieces[2]), {1, 0, 1, 0, 0, 0, 1}, 2},
        {"the highest again: the second", OnPiece(pieces[0]), {1, 1, 1, 0, 0, 0, 1}, 1},
    };
    for (const TapCase& c : taps) {
        SCOPED_TRACE(c.what);
        Tap(c.at);
        EXPECT_EQ(Cracks(), c.cracked);
        EXPECT_EQ(controller->eggPiecesAmount, c.amount);
        EXPECT_FALSE(controller->busy);
    }

    std::vector<Vector3> starts;
    for (const auto& piece : pieces) starts.push_back(piece->transform()->position());
    // The fifth crack bursts the egg: every piece shows its crack, the shine goes, taps stop.
    Tap(OnPiece(pieces[4]));
    EXPECT_TRUE(controller->busy);
    EXPECT_TRUE(VirtualTouch::inputBusy);
    EXPECT_EQ(Cracks(), std::vector<bool>(pieces.size(), true)) << "two were whole; all show their cracks";
    EXPECT_FALSE(controller->wholeEgg->activeSelf());
    // Tilted under the scene's root; the highest up to 10 degrees, the lowest hardly.
    ASSERT_TRUE(FramesUntil([&] { return !pieces[0]->MyRB2D->isKinematic(); }, 2.0)) << "the pieces fall";
    const auto root = VumoNavigation::SceneObjectUtil::RootTransform();
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i]->transform()->parent(), root);
        EXPECT_FALSE(pieces[i]->MyRB2D->isKinematic());
    }
    ASSERT_TRUE(FramesUntil([&] { return controller->OrmSprites[0]->isPlaying; }, 2.0)) << "the snake comes out";
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_GT(glm::distance(pieces[i]->transform()->position(), starts[i]), 0.1f) << "loose: " << i;
    EXPECT_EQ(controller->MyAudio->clip(), controller->whistleSound);
    for (const auto& orm : controller->OrmSprites) EXPECT_TRUE(orm->isPlaying);
    EXPECT_TRUE(controller->PushAwayObj->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return !controller->PushAwayObj->activeSelf(); }, 2.0));
    // Shoved aside: every piece that was not at the middle of the egg has gone further out its way.
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (std::abs(starts[i].x) < 0.3f) continue;
        const float x = pieces[i]->transform()->position().x;
        EXPECT_GT(x * (starts[i].x > 0.0f ? 1.0f : -1.0f), std::abs(starts[i].x) + 0.2f) << "aside: " << i;
    }
    OnThroughTheFeeding("Snakey");
    Home();
}

TEST_F(HealSnakeyScene, ThePiecesLeftWholeAreClampedToNoneAndThePieceCount) {
    controller->gameObject()->SetActive(false);
    const int count = static_cast<int>(controller->eggPieces.size());
    ASSERT_GT(count, 2);
    struct Case {
        int left, kept, amount;
    };
    for (const Case& c : {Case{-3, 0, count}, Case{0, 0, count}, Case{2, 2, count - 2}, Case{count, count, 0},
                          Case{count + 40, count, 0}}) {
        SCOPED_TRACE(c.left);
        auto fresh = FreshController(c.left);
        EXPECT_EQ(fresh->PiecesLeftForFinish, c.kept);
        EXPECT_EQ(fresh->eggPiecesAmount, c.amount);
        engine::Object::Destroy(fresh->gameObject());
        Frames(1);
    }
    // With every piece allowed to stay whole, the first crack bursts the egg.
    auto fresh = FreshController(count + 40);
    Tap(OnPiece(fresh->eggPieces.back()));
    EXPECT_TRUE(fresh->busy);
    EXPECT_TRUE(VirtualTouch::inputBusy);
    ASSERT_TRUE(OnToTheFeeding(6.0));
}

TEST_F(HealSnakeyScene, AnEggWithoutPiecesBurstsAtTheFirstTap) {
    controller->gameObject()->SetActive(false);
    for (const auto& piece : engine::Object::FindObjectsOfType<EggPiece>())
        engine::Object::Destroy(piece->gameObject());
    Frames(1);
    auto fresh = FreshController(0);
    EXPECT_TRUE(fresh->eggPieces.empty());
    EXPECT_EQ(fresh->eggPiecesAmount, 0);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no pieces"), 1);
    EXPECT_FALSE(fresh->busy);
    Tap({1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(fresh->busy) << "anywhere";
    ASSERT_TRUE(OnToTheFeeding(6.0));
}

TEST_F(HealSnakeyScene, ThePushAwayShovesOutFromItsCentreAndOnlySidewaysRightAtIt) {
    // The push's way out and its side, as the area reads a body against its centre.
    const engine::Vector2 c{0.5f, -2.0f};
    struct Case {
        engine::Vector2 body, dir, side;
    };
    for (const Case& k : {Case{{0.5f, -2.0f}, {0, 0}, {1, 0}}, Case{{0.500001f, -2.0f}, {0, 0}, {1, 0}},
                          Case{{1.5f, -2.0f}, {1, 0}, {1, 0}}, Case{{0.5f, -1.0f}, {0, 1}, {1, 0}},
                          Case{{-0.5f, -2.0f}, {-1, 0}, {-1, 0}}, Case{{-2.5f, 2.0f}, {-0.6f, 0.8f}, {-1, 0}}}) {
        SCOPED_TRACE(::testing::Message() << k.body.x << "," << k.body.y);
        const auto dir = PushAway2D::Direction(c, k.body);
        EXPECT_NEAR(dir.x, k.dir.x, 1e-5f);
        EXPECT_NEAR(dir.y, k.dir.y, 1e-5f);
        EXPECT_EQ(PushAway2D::Side(c, k.body), k.side);
    }
    // In the scene: a loose piece dropped at the area's centre goes right, one left of it goes left
    // (the other pieces out of the way).
    auto push = controller->PushAwayObj;
    ASSERT_TRUE(push && push->GetComponent<PushAway2D>());
    const Vector3 centre = push->transform()->position();
    auto& pieces = controller->eggPieces;
    ASSERT_EQ(pieces.size(), 7u);
    for (size_t i = 1; i + 1 < pieces.size(); ++i) pieces[i]->gameObject()->SetActive(false);
    const auto root = VumoNavigation::SceneObjectUtil::RootTransform();
    struct Drop {
        size_t piece;
        Vector3 at;
        int way; // the sign its x velocity takes
    };
    const Drop drops[] = {{0, {0.0f, 0.0f, 0.0f}, 1}, {6, {-0.5f, 1.9f, 0.0f}, -1}};
    for (const Drop& d : drops) {
        auto body = pieces[d.piece]->MyRB2D;
        body->transform()->SetParent(root, true);
        body->transform()->SetPositionAndRotation(centre + d.at, engine::Quat::identity);
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetVelocity({0.0f, 0.0f});
    }
    Frames(6);
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.piece);
        EXPECT_GT(pieces[d.piece]->MyRB2D->velocity().x * static_cast<float>(d.way), 0.05f);
    }
}

TEST_F(HealSnakeyScene, HomeHalfWayLeavesNothingOfTheSceneBehind) {
    Tap(OnPiece(controller->eggPieces.front()));
    EXPECT_EQ(controller->eggPiecesAmount, 4);
    const engine::WeakRef<Heal_Snakey> weak = controller;
    const engine::WeakRef<EggPiece> piece = controller->eggPieces.back();
    controller = nullptr;
    Home();
    EXPECT_TRUE(weak.Expired());
    EXPECT_TRUE(piece.Expired());
}

} // namespace
} // namespace Pawlo
