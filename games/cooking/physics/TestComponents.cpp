/*
 * Implements small physics test components that turn touches, mouse input and elapsed time into
 * impulses, material values, scales and particle definitions. Start caches sibling components or
 * starting values, and the later methods work from those. ForceToMouse also subscribes to the
 * touch manager and must unsubscribe when destroyed. The particle components only prepare
 * definitions and points here.
 */
#include "games/cooking/physics/TestComponents.h"

#include "games/cooking/kit/TouchManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Brasko {

// ---- ForceToMouse ----

void ForceToMouse::Start() {
    // A body assigned beforehand is kept; otherwise the one on the same object is used.
    if (!body) body = GetComponent<B2DBody>();
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &ForceToMouse::OnTouch}, 0);
        // Remembers that the delegate was really added, so OnDestroy removes it only in that case.
        registered_ = true;
    }
}

// Follows one touch at a time: the first press found is held until its state is Release, and other
// touches are ignored meanwhile. A press arriving in the same list as that release is not picked
// up.
void ForceToMouse::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    if (touch) {
        if (touch->State == GamesKit::Zuduze::STTouchState::Release) touch = nullptr;
        return;
    }
    for (const auto& t : touches)
        if (t && t->State == GamesKit::Zuduze::STTouchState::Press) {
            touch = t;
            return;
        }
}

void ForceToMouse::Update() {
    // The wrapper can exist without its native body, so both are checked before the native call.
    if (!touch || !body || !body->body) return;
    const engine::Vector3 at = transform()->position();
    const engine::Vector2 pull = PullImpulse(at, touch->ScreenPositionAtDepth(10.0f));
    NativeBox2D::B2D::ApplyLinearImpulse(body->body, {pull.x, pull.y}, {at.x, at.y});
}

void ForceToMouse::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &ForceToMouse::OnTouch});
    registered_ = false;
    touch = nullptr;
}

// ---- SoftBody ----

void SoftBody::Start() {
    if (auto r = GetComponent<engine::Renderer>()) mat = r->material();
    strength = 0.0f;
    pos = {0.0f, 0.0f};
}

// Fades the strength to zero, with the shown value trailing its target. With dt 0.016, k is 0.16:
// a target of 1 drops to 0.84 and a strength of 0 rises to 0.1344. The clamp makes frames of 0.1 s
// or longer land on the target instead of overshooting.
void SoftBody::Ease(float dt) {
    const float k = std::clamp(10.0f * dt, 0.0f, 1.0f);
    strengthTarget += (0.0f - strengthTarget) * k;
    strength += (strengthTarget - strength) * k;
    if (!mat) return;
    mat->SetFloat("_X", pos.x);
    mat->SetFloat("_Y", pos.y);
    mat->SetFloat("_Str", strength);
}

void SoftBody::Update() { Ease(engine::Time::deltaTime()); }

// ---- FoodGameObjectTest ----

void FoodGameObjectTest::Start() {
    initialScale = currentScale = transform()->localScale();
    initialLiquidAmount = LiquidAmount;
}

// Returns what was really taken, never more than is left. From a starting 10, a strength of 4
// takes 4 and leaves the scale at 0.6 of the initial one; a following 8 takes only 6.
float FoodGameObjectTest::Liquidify(float strength) {
    const float taken = std::min(LiquidAmount, strength);
    LiquidAmount = std::max(LiquidAmount - taken, 0.0f);
    if (taken > 0.0f) {
        const float left =
            initialLiquidAmount > 0.0f ? std::clamp(LiquidAmount / initialLiquidAmount, 0.0f, 1.0f) : 0.0f;
        // Scaled from the initial size, not the current one, so repeated calls don't compound the
        // shrinking.
        currentScale = initialScale * left;
        transform()->SetLocalScale(currentScale);
        // Rebuilt after the new scale is set, so that the shape can follow it.
        if (shape) shape->Recreate();
    }
    return taken;
}

// ---- Clickers, pourer, soft mesh, emitter: no particle system, so nothing to click or pour ----

namespace {
// The ray under the mouse from the main camera; nothing casts it.
void BuildMouseRay() {
    if (auto cam = engine::Camera::main()) (void)cam->ScreenPointToRay(engine::Input::mousePosition());
}
} // namespace

void BodyClicker::Update() {
    if (!engine::Input::GetMouseButton(0)) {
        clickedBody = nullptr;
        return;
    }
    BuildMouseRay();
}

void ParticleClicker::Update() {
    if (!engine::Input::GetMouseButton(0)) {
        clickedGroup = nullptr;
        return;
    }
    BuildMouseRay();
}

void LiquidPourer::Start() { trans = transform(); }

void LiquidPourer::Liquify(FoodGameObjectTest*, float strength, float dt) {
    // Strength speeds up the countdown: with a PourFrequency of 1, a strength of 2 prepares a pour
    // about every half second. Each call prepares one at most.
    pourTime -= dt * strength;
    if (strength > 0.1f && pourTime < 0.0f) {
        pourTime = PourFrequency;
        lastPour = NativeBox2D::ParticleDef(NativeBox2D::elasticParticle);
        const engine::Vector3 at = transform()->position();
        lastPour.position = {at.x, at.y};
        ++poursPrepared;
    }
}

void SoftMesh::Start() {
    mf = GetComponent<engine::MeshFilter>();
    mr = GetComponent<engine::MeshRenderer>();
    const engine::Vector3 at = transform()->position();
    groupDef.strength = 2.0f;
    groupDef.stride = 0.1f;
    groupDef.position = {at.x, at.z};
    if (mf && mf->mesh()) {
        mesh = mf->mesh();
        vertices = mesh->vertices();
    }
}

void SoftMesh::Update() {
    // Writes the cached vertices back only while their count still matches the mesh; without a
    // mesh at Start, nothing happens.
    if (mesh && !vertices.empty() && vertices.size() == mesh->vertices().size()) mesh->SetVertices(vertices);
}

void TestParticleEmitter::Start() {
    groupDef = NativeBox2D::ParticleGroupDef(ParticleType, ParticleGroupType);
    const engine::Vector3 at = transform()->position();
    groupDef.position = {at.x, at.z};
    shapePoints.clear();
    // With a group already present or no mesh, the point list stays empty.
    if (group || !Mesh) return;
    const auto& v = Mesh->vertices();
    // Takes x and z of the leading vertices, up to kMaxShapePoints, and ignores the rest.
    for (size_t i = 0; i < v.size() && i < kMaxShapePoints; ++i) shapePoints.push_back({v[i].x, v[i].z});
}

} // namespace Brasko
