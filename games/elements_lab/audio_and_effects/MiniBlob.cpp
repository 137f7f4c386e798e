// The mini creature: set-up and launch, hops, drift toward a dragged bigger one, growth, merging,
// the final animation and its clean-up.
#include "games/elements_lab/audio_and_effects/MiniBlob.h"

#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/audio_and_effects/MiniBlobFace.h"
#include "games/elements_lab/audio_and_effects/MiniBlobPhysics.h"
#include "games/elements_lab/audio_and_effects/MiniBlobShadow.h"
#include "games/elements_lab/base/Statics.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

namespace {

// Runs one mini from set-up to removal. SetUpOnce takes the physics calls from a process-wide
// binder and makes the face and the shadow; Update then steers or hops, while coroutines drive the
// mesh scale for bouncing, merging and the final animation. Merge empties m_Body, and a template
// without a body never fills it, so a call through m_Body is made only after testing that its
// function is set. Remove destroys the object, and OnDestroy clears up what lies outside it.
MiniBlob::Binder& MiniBodyBinder() {
    static MiniBlob::Binder binder = BindMiniBlobPhysics;
    return binder;
}

// Registered during static initialisation; the reset puts the default binder back in place of one
// left by SetBinder.
const bool kMiniBodyBinderReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                                 "effects: the minis' physics binder",
                                                                 [] { MiniBodyBinder() = BindMiniBlobPhysics; });

} // namespace

void MiniBlob::SetBinder(Binder binder) { MiniBodyBinder() = binder ? std::move(binder) : Binder(BindMiniBlobPhysics); }

void MiniBlob::Awake() { SetUpOnce(); }

// Reached from both Awake and Setup, because Setup needs the body, material and face whichever
// runs first. m_Started stops the second call from making another face and shadow.
void MiniBlob::SetUpOnce() {
    if (m_Started) return;
    m_Started = true;
    if (MiniBodyBinder()) m_Body = MiniBodyBinder()(*this);
    if (auto r = GetComponent<engine::Renderer>()) m_Mat = r->material();
    if (!FaceTemplates.empty()) {
        const auto& templ =
            FaceTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(FaceTemplates.size())))];
        if (templ) {
            auto face = VumoNavigation::SceneObjectUtil::Instantiate(templ);
            if (face) {
                // The copy's own position serves as an offset from the mini: authored at (0, 0.2,
                // -1), with the mini at (3, 4, 0), it goes to (3, 4.2, -1) before being parented.
                face->transform()->SetPosition(face->transform()->position() + transform()->position());
                face->transform()->SetParent(transform(), true);
                m_Face = face->GetComponent<MiniBlobFace>();
            }
        }
    }
    ResetJump();
    if (ShadowTemplate) {
        if (auto shadow = VumoNavigation::SceneObjectUtil::Instantiate(ShadowTemplate)) {
            m_Shadow = shadow->GetComponent<MiniBlobShadow>();
            // The shadow is not parented to the mini, so it gets a weak reference to follow and
            // OnDestroy has to destroy it.
            if (m_Shadow) m_Shadow->Owner = engine::WeakRef<MiniBlob>(SelfRef<MiniBlob>());
        }
    }
}

void MiniBlob::Setup(const EffectLook& look, float baseSize, engine::Vector3 position, engine::Vector3 velocity) {
    m_Look = look;
    Size = baseSize;
    StopRot = look.shape == EffectShape::BLOB;
    // A GAS gets no hop impulse, but its jump timer, stretch and squeak still run.
    UseJump = look.shape != EffectShape::GAS;
    SetUpOnce();
    transform()->SetLocalScale(engine::Vector3(Size));
    transform()->SetPosition(position);
    // The body is started before the velocity is set, since the bound setVelocity does nothing
    // while there is no native body.
    if (m_Body.startAndEnable) m_Body.startAndEnable();
    if (m_Body.setVelocity) m_Body.setVelocity(engine::Vector2(velocity.x, velocity.y));
    if (m_Mat) m_Mat->SetColor(look.shape == EffectShape::GAS ? look.gasColor : look.blobColor);
    if (look.shape == EffectShape::GAS && BlobGasFaceMaterial && m_Face) {
        for (auto& r : m_Face->GetComponentsInChildren<engine::Renderer>(true))
            r->SetSharedMaterial(BlobGasFaceMaterial);
    }
    if (m_Body.setGravityScale) m_Body.setGravityScale(1.0f);
}

// A dragged mini drops its own target so that Update does not steer it against the hand. The
// camera stays on it after the drag ends, until another target is set or the mini is destroyed.
void MiniBlob::OnDragStart() {
    EffectCreature::SetCameraTarget(transform());
    TargetBlob = {};
    IsDraged = true;
}

void MiniBlob::OnDragEnd() { IsDraged = false; }

void MiniBlob::ResetJump() { m_JumpTime = engine::Random::Range(1.0f, 3.0f); }

// The hop stretches y alone: mesh scale 1 and jump scale 1.2 give (1, 1.2, 1). It goes to the
// material, leaving the transform's scale to Size.
void MiniBlob::ApplyScale() {
    if (m_Mat) m_Mat->SetVector("_Scale", engine::Vector4(m_MeshScale, m_MeshScale * m_JumpScale, m_MeshScale, 1.0f));
}

void MiniBlob::Update() {
    if (m_Merging) return;
    const float dt = engine::Time::deltaTime();
    if (auto target = TargetBlob.Lock()) {
        if (target->IsDraged) {
            const engine::Vector3 to = target->transform()->position() - transform()->position();
            const float d = glm::length(to);
            // Beyond 5 units the target is dropped for this frame; the controller names it again
            // on each of its updates while the drag lasts.
            if (d > 5.0f) {
                TargetBlob = {};
                return;
            }
            // Adds a speed of 0.5 toward the target per update, whatever the distance: an offset
            // of (3, 4, 0) adds (0.3, 0.4). The test on d avoids a division by zero.
            if (d > 0.0f && m_Body.velocity && m_Body.setVelocity)
                m_Body.setVelocity(m_Body.velocity() + 0.5f * engine::Vector2(to.x, to.y) / d);
        } else {
            TargetBlob = {};
        }
    } else if (!IsDraged && !m_GrowingToFinalSize) {
        m_JumpTime -= dt;
        if (m_JumpTime < 0.0f) {
            if (UseJump && m_Body.applyImpulse) {
                // Scaling by the mass makes the hop a speed change of 2 to 6 for light and heavy
                // minis alike.
                const float mass = m_Body.mass ? m_Body.mass() : 1.0f;
                m_Body.applyImpulse(engine::Vector2(0.0f, mass * engine::Random::Range(2.0f, 6.0f)));
            }
            ResetJump();
            m_JumpScale = 1.2f;
            EffectCreature::SayMiniName(glm::length(transform()->position() - EffectCreature::CameraPosition()), Size);
        }
    }
    // Takes off 5 % of the remaining stretch per update: 1.2, 1.19, 1.1805 and so on.
    m_JumpScale += (1.0f - m_JumpScale) * 0.05f;
    ApplyScale();
    // Turns the body back toward angle 0: at 0.5 radians the spin loses 0.1 per update, at -0.5 it
    // gains as much.
    if (StopRot && m_Body.angle && m_Body.angularVelocity && m_Body.setAngularVelocity)
        m_Body.setAngularVelocity(m_Body.angularVelocity() - 0.2f * m_Body.angle());
}

// Adds 15 % of the merged mini's Size: 2.5 and 2.5 give 2.875. The face is a child and grows with
// the body, so its local scale is cut by 5 % to offset part of that.
void MiniBlob::Grow(float size) {
    Size += 0.15f * size;
    transform()->SetLocalScale(engine::Vector3(Size));
    if (m_Face) m_Face->transform()->SetLocalScale(m_Face->transform()->localScale() * 0.95f);
    StartCoroutine(Bounce());
}

engine::Routine MiniBlob::Bounce() {
    float t = 0.0f;
    while (t < 1.4f) {
        t += engine::Time::deltaTime();
        // The swing of 0.2 fades linearly, to at most 0.1 at 0.7 s. Update passes the value on to
        // the material through ApplyScale.
        m_MeshScale = 1.0f + 0.2f * std::sin(-30.0f * t) * (1.0f - t / 1.4f);
        co_await engine::WaitForEndOfFrame();
    }
    m_MeshScale = 1.0f;
}

// The body goes first, so physics no longer moves the mini; m_Merging then keeps Update from
// writing the scale while MergeInto moves and scales it.
void MiniBlob::Merge(const engine::Ref<MiniBlob>& mergeWith) {
    if (m_Body.destroy) m_Body.destroy();
    m_Body = {};
    IsDraged = false;
    m_Merging = true;
    StartCoroutine(MergeInto(engine::WeakRef<MiniBlob>(mergeWith)));
    EffectCreature::PlayOneShot("elementSticks", engine::Random::Range(0.9f, 1.1f), 1.0f);
}

engine::Routine MiniBlob::MergeInto(engine::WeakRef<MiniBlob> partner) {
    const engine::Vector3 start = transform()->position();
    const float startScale = m_MeshScale;
    float t = 0.0f;
    while (t < 0.5f) {
        auto other = partner.Lock();
        // A partner that vanishes ends the glide early, and the mini is still removed below.
        if (!other) break;
        t += engine::Time::deltaTime();
        const float p = std::clamp(t / 0.5f, 0.0f, 1.0f);
        // Read anew each frame, so the glide ends at a moving partner: at 0.25 s, p is 0.5,
        // halfway from the start to where the partner is now.
        const engine::Vector3 to = other->transform()->position() + engine::Vector3(0.0f, 0.0f, 0.1f);
        transform()->SetPosition(start + (to - start) * p);
        m_MeshScale = startScale + (0.9f * other->MeshScale() - startScale) * p;
        ApplyScale();
        co_await engine::WaitForEndOfFrame();
    }
    Remove();
}

void MiniBlob::FinalGrow() {
    if (m_Face) m_Face->StartFinalBlink();
    m_GrowingToFinalSize = true;
    // Stops a Bounce begun by the last merge, which would otherwise write m_MeshScale alongside
    // FinalAnimation.
    StopAllCoroutines();
    StartCoroutine(FinalAnimation());
    for (auto& shake : BlobShake::Instances()) {
        shake->canShake = false;
        shake->ChangeCanShake(0.3f);
    }
}

engine::Routine MiniBlob::FinalAnimation() {
    float t = 0.0f;
    bool first = true;
    while (t < 3.4f) {
        if (!first && m_Body.angle && m_Body.setAngularVelocity) {
            // Whole half turns are not unwound: 3.5 radians leaves about 0.36, a spin of about
            // -3.6.
            const float turn = std::fmod(m_Body.angle(), engine::Mathf::PI);
            m_Body.setAngularVelocity(-10.0f * turn);
        }
        first = false;
        t += engine::Time::deltaTime();
        // Shrinks by 0.2 per second with a tremble of 0.03: about 0.76 after 1.2 s, when the
        // controller's FinalPop removes the mini.
        m_MeshScale = 1.0f - 0.2f * t + 0.03f * std::sin(-60.0f * t);
        ApplyScale();
        co_await engine::WaitForEndOfFrame();
    }
    m_MeshScale = 1.0f;
    ApplyScale();
    EffectCreature::PlayOneShot("elementEvolvesPop", 1.0f, 1.0f);
}

void MiniBlob::Remove() {
    if (auto go = gameObject()) engine::Object::Destroy(go);
}

void MiniBlob::OnDestroy() {
    if (m_Shadow) {
        if (auto go = m_Shadow->gameObject()) engine::Object::Destroy(go);
    }
    // Cleared only if it is still this mini, so a later target set by another one is kept.
    if (EffectCreature::CameraTarget() == transform()) EffectCreature::SetCameraTarget(nullptr);
}

} // namespace Zintra
