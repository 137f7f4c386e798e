// The snake's egg: its pieces, the push-away area and the controller that counts the cracks
// (Heal_Snakey.h).
#include "games/animal_doctor/treatments/Heal_Snakey.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

// [SECTION] EggPiece ------------------------------------------------------------------------------

void EggPiece::Start() { TakeParts(); }

// Called from the piece's own Start and from the controller's, whichever comes first; m_Taken
// turns the second call into nothing. The controller therefore never depends on the order in which
// objects start.
void EggPiece::TakeParts() {
    if (m_Taken) return;
    m_Taken = true;
    myCollider = GetComponentInChildren<engine::Collider2D>(true);
    MyMR = GetComponentInChildren<engine::MeshRenderer>(true);
    MyRB2D = GetComponentInChildren<engine::Rigidbody2D>(true);
    MyPS = GetComponentInChildren<engine::ParticleSystem>(true);
    if (!myCollider) engine::Debug::LogWarning("An egg piece without a tap area: no tap finds it");
}

// m_Cracked carries the state for a piece without a renderer; a crack renderer that is enabled by
// other means counts as cracked too.
bool EggPiece::cracked() const { return m_Cracked || (MyMR && MyMR->enabled()); }

// Only shows the crack and leaves the controller's count alone, so the finish can call it on every
// piece, cracked or not.
void EggPiece::ShowCrack() {
    m_Cracked = true;
    if (MyMR) MyMR->SetEnabled(true);
}

bool EggPiece::Contains(const engine::Vector2& point) const { return myCollider && myCollider->OverlapPoint(point); }

// [SECTION] PushAway2D ----------------------------------------------------------------------------

void PushAway2D::Start() { MyTransform = transform(); }

// The unit vector from the centre to the body: centre (1, 1) and body (4, 5) differ by (3, 4),
// length 5, which gives (0.6, 0.8). A body on the centre, or a length that is not finite, gives
// zero instead of a division that would put NaN into the forces.
engine::Vector2 PushAway2D::Direction(engine::Vector2 centre, engine::Vector2 body) {
    const engine::Vector2 d = body - centre;
    const float length = glm::length(d);
    if (!std::isfinite(length) || length < 0.00001f) return {0.0f, 0.0f};
    return d / length;
}

// Looks at x alone and never returns zero: a body exactly above or on the centre goes right. That
// way it still gets a sideways push where Direction has none to give.
engine::Vector2 PushAway2D::Side(engine::Vector2 centre, engine::Vector2 body) {
    return body.x >= centre.x ? engine::Vector2{1.0f, 0.0f} : engine::Vector2{-1.0f, 0.0f};
}

void PushAway2D::OnTriggerStay2D(const engine::Ref<engine::Collider2D>& other) {
    if (!other || !MyTransform) return;
    auto body = other->GetComponentInChildren<engine::Rigidbody2D>();
    // Kinematic bodies do not answer to forces, so a piece is pushed only once FinishSnakeIEN has
    // made it dynamic.
    if (!body || body->isKinematic()) return;
    const engine::Vector3 c3 = MyTransform->position();
    const engine::Vector2 centre{c3.x, c3.y};
    const engine::Vector3 b3 = body->transform()->position();
    const engine::Vector2 at{b3.x, b3.y};
    const engine::Vector2 dir = Direction(centre, at);
    // The line of this force runs through the centre and the body's position, so it turns the body
    // only if its centre of mass lies off that line. The forces below act without turning it.
    body->AddForceAtPosition(kCentreForce * dir, centre);
    body->AddForce(kOutForce * dir + kSideForce * Side(centre, at));
}

// [SECTION] Heal_Snakey ---------------------------------------------------------------------------

float Heal_Snakey::TiltLimit(int index, int count) {
    // Falls in even steps from the first piece to the last: with four pieces the limits are all,
    // 3/4, 1/2 and 1/4 of kMostTilt. The last piece keeps a little tilt, and an empty egg gives 0
    // rather than a division by zero.
    if (count <= 0) return 0.0f;
    return kMostTilt - kMostTilt * static_cast<float>(index) / static_cast<float>(count);
}

void Heal_Snakey::Start() {
    Touchable_Abstract::Start();
    // Both tests are dropped because OnTouchBegin looks for the piece under the finger itself.
    TouchPosTest = nullptr;
    TouchDepthTest = nullptr;
    MyAudio = GetComponent<engine::AudioSource>();
    EggList = engine::Object::FindObjectsOfType<EggPiece>();
    for (const auto& piece : EggList) piece->TakeParts();
    // Highest first (by the world y of their places); pieces at one height keep no fixed order.
    std::stable_sort(EggList.begin(), EggList.end(),
                     [](const engine::Ref<EggPiece>& a, const engine::Ref<EggPiece>& b) {
                         return a->transform()->position().y > b->transform()->position().y;
                     });
    // The order from highest to lowest is kept from here on: the tap search, HighestUncracked and
    // the tilt all rely on it.
    eggPieces = EggList;
    EggList.clear();
    const int count = static_cast<int>(eggPieces.size());
    // (more may not stay whole than there are, and none fewer than none)
    const int left = std::clamp(PiecesLeftForFinish, 0, count);
    if (left != PiecesLeftForFinish)
        engine::Debug::LogWarning("The snake's egg leaves " + std::to_string(PiecesLeftForFinish) + " of " +
                                  std::to_string(count) + " pieces whole: " + std::to_string(left) + " instead");
    PiecesLeftForFinish = left;
    // The number of cracks needed: 10 pieces with 3 left whole need 7. A setting of 12 is cut to
    // 10 and needs 0, so the first crack finishes the egg.
    eggPiecesAmount = count - left;
    if (eggPieces.empty()) engine::Debug::LogWarning("The snake's egg has no pieces: the first tap bursts it");
}

void Heal_Snakey::Update() {
    if (hasSetWall) return;
    PlaceWalls();
    hasSetWall = true;
}

// Moves each wall outward by half its width, so that its inner face stands on the screen's edge.
// With the left edge at -5 and a box of size 2 scaled by 1.5, the half width is 1.5 and the wall's
// centre goes to -6.5. This holds for colliders centred on their objects; heights and depths stay.
void Heal_Snakey::PlaceWalls() {
    auto cam = engine::Camera::main();
    if (!LeftWall || !RightWall || !cam) return;
    const float left = cam->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x;
    const float right = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0.0f, 0.0f}).x;
    const auto halfWidth = [](const engine::Ref<engine::BoxCollider2D>& wall) {
        // The absolute value keeps the width positive under a mirrored scale.
        return 0.5f * std::abs(wall->size().x * wall->transform()->lossyScale().x);
    };
    const engine::Vector3 l = LeftWall->transform()->position();
    LeftWall->transform()->SetPosition({left - halfWidth(LeftWall), l.y, l.z});
    const engine::Vector3 r = RightWall->transform()->position();
    RightWall->transform()->SetPosition({right + halfWidth(RightWall), r.y, r.z});
}

engine::Ref<EggPiece> Heal_Snakey::HighestUncracked() const {
    for (const auto& piece : eggPieces)
        if (piece && !piece->cracked()) return piece;
    return nullptr;
}

void Heal_Snakey::OnTouchBegin(const VTouchPtr& touch) {
    if (busy || !touch) return;
    if (eggPieces.empty()) {
        FinishSnake();
        return;
    }
    const engine::Vector3 w = ToolSupport::ScreenToWorld({touch->position.x, touch->position.y});
    for (const auto& piece : eggPieces) {
        // Where pieces overlap, the first hit in the list takes the tap, which is the highest one.
        if (!piece || !piece->Contains({w.x, w.y})) continue;
        // A tap on a cracked piece is passed on to the highest whole one, so tapping one spot
        // again and again still opens the egg.
        if (!piece->cracked()) EnableCrack(piece);
        else if (auto highest = HighestUncracked()) EnableCrack(highest);
        return;
    }
}

// Does not check whether the piece is cracked already, so callers must pass a whole one, or it
// would be counted twice.
void Heal_Snakey::EnableCrack(const engine::Ref<EggPiece>& thisCrack) {
    if (!thisCrack) return;
    if (MyAudio) ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(crackSound));
    thisCrack->ShowCrack();
    if (thisCrack->MyPS) thisCrack->MyPS->Play();
    --eggPiecesAmount;
    if (eggPiecesAmount <= 0) FinishSnake();
}

void Heal_Snakey::FinishSnake() {
    if (m_Finishing) return;
    // Set before the routine starts, so a second call cannot run the finish twice.
    m_Finishing = true;
    StartCoroutine(kFinishSnake, FinishSnakeIEN());
}

engine::Routine Heal_Snakey::FinishSnakeIEN() {
    Treatments::BlockInput();
    busy = true;
    // Also cracks the pieces that were left whole. There is no wait before the whole egg is
    // hidden, so the pieces take its place in the same frame.
    for (const auto& piece : eggPieces)
        if (piece) piece->ShowCrack();
    if (wholeEgg) wholeEgg->SetActive(false);
    co_await engine::WaitForSeconds(kBurstWait);

    const auto root = VumoNavigation::SceneObjectUtil::RootTransform();
    const int count = static_cast<int>(eggPieces.size());
    for (int i = 0; i < count; ++i) {
        const auto& piece = eggPieces[static_cast<size_t>(i)];
        if (!piece) continue;
        // Taken off their parent while they still stand in place, so that each can fall by itself
        // and nothing above it carries it along.
        if (root) piece->transform()->SetParent(root, true);
        const float m = TiltLimit(i, count);
        const float angle = engine::Random::Range(-m, m);
        // Multiplied from the left, the random angle turns the piece about the world's z axis, on
        // top of the rotation it already has.
        piece->transform()->SetRotation(engine::Quat::Euler(0.0f, 0.0f, angle) * piece->transform()->rotation());
    }
    if (MyAudio) ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(crackSound));
    if (crackParticles) crackParticles->Play();
    co_await engine::WaitForSeconds(kTiltWait);

    if (EggCrashSource) EggCrashSource->Play();
    // The pieces hold still through the tilt and are handed to the physics only now; from here
    // PushAway2D can push them aside.
    for (const auto& piece : eggPieces)
        if (piece && piece->MyRB2D) piece->MyRB2D->SetBodyType(engine::RigidbodyType2D::Dynamic);
    co_await engine::WaitForSeconds(kFallWait);

    if (MyAudio) ToolSupport::PlayClip(MyAudio, whistleSound);
    for (const auto& sprite : OrmSprites)
        if (sprite) sprite->Play(sprite->currentAnimName);
    co_await engine::WaitForSeconds(kWhistleWait);

    // Ends the pushing before the change of scene, leaving the pieces kPushWait seconds without
    // it.
    if (PushAwayObj) PushAwayObj->SetActive(false);
    co_await engine::WaitForSeconds(kPushWait);
    Treatments::GoToFeeding();
}

} // namespace Pawlo
