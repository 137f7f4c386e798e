// The mixer's small tube (see the header).
#include "games/elements_lab/tools/MixerTestTube.h"

#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/Ease.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

using engine::Vector2;
using engine::Vector3;

// Moves, tilts and empties one small tube in answer to touches. Start records the slot, the area's
// limits and the liquid's material; OnTouch then keeps the held touch and its position, and Update
// turns them each frame into place, tilt, liquid column, pouring and sound. Drop clears the touch,
// after which Update glides the tube home. OnTouch ignores calls before Start, so Activate may
// come first. A copy takes the authored fields and starts with fresh state, unsubscribed.
MixerTestTube::MixerTestTube(const MixerTestTube& o)
    : GamesKit::Zuduze::MultiBehaviour<MixerTestTube>(o), FullLevel(o.FullLevel), Fill(o.Fill), Color(o.Color),
      Colli(o.Colli), Holder(o.Holder), Fluid(o.Fluid), FluidAnchor(o.FluidAnchor), Area(o.Area),
      PipeTarget(o.PipeTarget), PourEdge(o.PourEdge), PourSystems(o.PourSystems) {}

Vector2 MixerTestTube::HeldTarget(Vector3 touchPos, float restY, Vector3 areaMin, Vector3 areaMax, float pipeY) {
    float x = std::max(touchPos.x, areaMin.x);
    float y = std::min(std::max(touchPos.y + 1.0f, restY), areaMax.y);
    if (x > areaMax.x) {
        // The lift grows over 2.5 units past the right edge and never lowers the tube. With
        // areaMax.x 2, a finger at x 3.25, y 4 and pipeY 6, k is 0.5, so the target is (2, 5).
        const float k = std::clamp((x - areaMax.x) / 2.5f, 0.0f, 1.0f);
        y += k * std::clamp(pipeY - y, 0.0f, 9999.0f);
        x = areaMax.x;
    }
    return {x, y};
}

// yUpper is a span above yLower, not a height: with limits 3.2 and 6 the swing is complete above
// 9.2. Testing yUpper for zero first keeps the division valid.
float MixerTestTube::SwingShare(float b, float yLower, float yUpper) {
    if (b < yLower) return 0.0f;
    if (b > yLower + yUpper || yUpper <= 0.0f) return 1.0f;
    return std::clamp(Ease::SineEaseOut((b - yLower) / yUpper, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
}

// The two factors multiply, so being 10 units left of the pipe or 5 below it gives no tilt at all.
// Level with the pipe and 5 units to its left gives 0.5, which Update shows as 55 degrees.
float MixerTestTube::Tilt(Vector3 pipe, float x, float b) {
    return std::clamp(1.0f - (pipe.x - x) / 10.0f, 0.0f, 1.0f) * std::clamp(1.0f - (pipe.y - b) / 5.0f, 0.0f, 1.0f);
}

void MixerTestTube::Start() {
    m_Started = true;
    if (!Holder) Holder = transform();
    holderOrg = Holder->position();
    holderOrgRot = Holder->eulerAngles();
    m_At = {holderOrg.x, holderOrg.y};
    if (Fluid) fluidOrg = Fluid->position();
    yLowerLimit = holderOrg.y + kSwingStart;
    yUpperLimit = 6.0f;
    if (Area) {
        const auto areaCollider = Area->gameObject()->GetComponent<engine::Collider>();
        // Without a collider the extents are zero, so the area shrinks to a single point at Area's
        // position.
        const Vector3 half = areaCollider ? areaCollider->bounds().extents : Vector3(0.0f);
        areaMin = Area->position() - half;
        areaMax = Area->position() + half;
    } else {
        areaMin = areaMax = holderOrg;
    }
    if (Fluid) {
        if (auto r = Fluid->gameObject()->GetComponentInChildren<engine::Renderer>()) fluidMat = r->material();
    }
    mAudio = gameObject()->GetComponent<engine::AudioSource>();
    AudioManager::PreLoad(kGrabSound);
    animatedPositionOffset = Vector3(0.0f);
}

void MixerTestTube::Activate() {
    if (m_Subscribed) return;
    auto dispatcher = DedozaZazad::Instance();
    if (!dispatcher) {
        engine::Debug::LogWarning("[Mixer] No touch dispatcher: the tube answers no touches");
        return;
    }
    dispatcher->OnTouch += engine::Event<const STTouchList&>::Handler(this, &MixerTestTube::OnTouch);
    m_Subscribed = true;
}

void MixerTestTube::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    // The dispatcher may already be gone at teardown; the flag is cleared either way.
    if (auto dispatcher = DedozaZazad::Instance())
        dispatcher->OnTouch -= engine::Event<const STTouchList&>::Handler(this, &MixerTestTube::OnTouch);
}

void MixerTestTube::OnTouch(const STTouchList& touches) {
    if (!m_Started || !Holder) return;
    // A tube held elsewhere blocks this one before it looks at any touch, which keeps a single
    // tube in hand.
    for (const auto& other : Instances())
        if (other.get() != this && other->Draging) return;
    if (touch) {
        if (touch->Ended()) {
            Drop();
            return;
        }
        // Subtracting the offset taken at the grab keeps the tube from jumping so that its origin
        // sits under the finger.
        touchPos = touch->ScreenPositionAtDepthOnPlane(Holder->position().z) - touchOffset;
        touch->Used = true;
        return;
    }
    auto dispatcher = DedozaZazad::Instance();
    const engine::Camera* camera = dispatcher ? dispatcher->MainCamera.get() : nullptr;
    if (!camera || !Colli) return;
    for (const auto& t : touches) {
        // Used marks a touch already claimed, so one press can't take two tubes.
        if (!t || t->State != STTouchState::Press || t->Used) continue;
        engine::RaycastHit hit;
        if (!Colli->Raycast(camera->ScreenPointToRay(Vector3(t->Position.x, t->Position.y, 0.0f)), hit, 100.0f))
            continue;
        touch = t;
        touchOffset = t->ScreenPositionAtDepthOnPlane(Holder->position().z) - Holder->position();
        touchPos = Holder->position();
        t->Used = true;
        Draging = true;
        AudioManager::Play(kGrabSound, 0.9f + 0.1f * Fill, 1.0f);
        return;
    }
}

void MixerTestTube::StopPouring() {
    for (const auto& system : PourSystems)
        if (system) system->emission().enabled = false;
    m_Pouring = false;
}

// m_At is left alone, so the glide home begins where the tube was released.
void MixerTestTube::Drop() {
    touch.reset();
    StopPouring();
    Draging = false;
}

void MixerTestTube::ForceDrop() {
    if (touch || Draging) Drop();
}

void MixerTestTube::StartIntroAnimation() { StartCoroutine("IntroAnimation", IntroAnimation()); }

engine::Routine MixerTestTube::IntroAnimation() {
    const float begun = engine::Time::time();
    while (engine::Time::time() - begun < 0.3f) {
        const float t = engine::Time::time() - begun;
        // Over 0.3 s the angle reaches 3 radians, just short of half a wave, so the tube only
        // rises, by at most 0.15, and comes back. Update adds this offset to the place it
        // computes.
        animatedPositionOffset = Vector3(0.0f, 0.15f * std::sin(10.0f * t), 0.0f);
        co_await engine::NextFrame();
    }
    // The last offset can still be about 0.02; without this reset the tube would stay raised by
    // it.
    animatedPositionOffset = Vector3(0.0f);
}

void MixerTestTube::Update() {
    if (!Holder) return;
    const float dt = engine::Time::deltaTime();
    // 1. Where the tube heads, and how far it gets there this frame (the tube's own place before
    // the swing: lifted part way, the tube stands between its slot and there).
    Vector2 target{holderOrg.x, holderOrg.y};
    // The clamp stops a long frame from overshooting the target. At dt 0.02 a free tube covers 0.1
    // of the remaining way and a held one 0.2.
    float follow = std::clamp(5.0f * dt, 0.0f, 1.0f);
    if (touch) {
        target = HeldTarget(touchPos, holderOrg.y, areaMin, areaMax, PipeTarget ? PipeTarget->position().y : m_At.y);
        follow = std::clamp(10.0f * dt, 0.0f, 1.0f);
    }
    // m_At is kept apart from Holder's position because the swing and the intro hop are added
    // afterwards; reading Holder back would feed them into the next frame.
    m_At += (target - m_At) * follow;
    const float a = m_At.x, b = m_At.y;
    // 2-3. Out of the slot once lifted, forward to z = 0.
    const float swing = SwingShare(b, yLowerLimit, yUpperLimit);
    // Until the swing starts x stays at the slot's, so the tube rises straight up. With the slot
    // at -3, a at 1 and a swing of 0.5, x is -1.
    const float x = holderOrg.x + (a - holderOrg.x) * swing;
    Holder->SetPosition(Vector3(x, b, holderOrg.z * (1.0f - swing)) + animatedPositionOffset);
    // 4. Tilted towards the pipe.
    const float tilt = PipeTarget ? Tilt(PipeTarget->position(), x, b) : 0.0f;
    Holder->SetEulerAngles({holderOrgRot.x, holderOrgRot.y, kTiltDegrees * tilt});
    // 5. The liquid column inside the anchor's volume.
    float h = 0.0f;
    if (Fluid && FluidAnchor) {
        const engine::Bounds bounds = FluidAnchor->bounds();
        const Vector3 c = bounds.center, e = bounds.extents;
        // h is a quarter of the column's height. For Fill 1, FullLevel 0.6 and e.y 1 it is 0.3:
        // the centre lies 0.6 above the volume's bottom and the top 1.2, which is 60% of its
        // height of 2.
        h = Fill * FullLevel * e.y * 0.5f;
        Fluid->SetPosition({c.x, c.y - e.y + 2.0f * h - 0.25f * (1.0f - Fill), Fluid->position().z});
        if (fluidMat) fluidMat->SetVector("_Scale", engine::Vector4(0.5f * e.x, h, 0.1f, 1.0f));
    }
    // 6. Pouring, only while held.
    const bool topOverLip = Fluid && PourEdge && Fluid->position().y + 2.0f * h > PourEdge->position().y;
    if (touch && Fill > 0.0f && (kTiltDegrees * tilt >= 90.0f || topOverLip)) {
        // Read before m_Pouring changes, so the sound starts only on the first frame of a pour;
        // its pitch is 1 for a full tube and 1.2 for a half-full one.
        const bool wasPouring = m_Pouring;
        for (const auto& system : PourSystems) {
            if (!system) continue;
            if (PourEdge) system->transform()->SetPosition(PourEdge->position());
            system->main().startColor = engine::MinMaxGradient(Color);
            system->emission().enabled = true;
            if (!system->isPlaying()) system->Play();
        }
        if (!wasPouring && mAudio) {
            mAudio->SetPitch(1.0f + 0.4f * (1.0f - Fill));
            mAudio->SetVolume(1.0f);
            mAudio->Play();
        }
        // The floor at zero makes the Fill test above fail on the next frame, which ends the pour.
        Fill = std::max(0.0f, Fill - kPourRate * tilt);
        m_Pouring = true;
    } else {
        StopPouring();
    }
    // 7. The pouring sound fades once it stops.
    if (mAudio && mAudio->isPlaying() && !m_Pouring) {
        // Full volume fades out in 0.2 s; a new pour during the fade sets it back to 1.
        mAudio->SetVolume(std::max(0.0f, mAudio->volume() - 5.0f * dt));
        if (mAudio->volume() <= 0.0f) mAudio->Stop();
    }
}

void MixerTestTube::OnDestroy() { Unsubscribe(); }

} // namespace Zintra
