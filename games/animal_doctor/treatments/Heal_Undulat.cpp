// The budgie's gum, pulled strand by strand (Heal_Undulat.h).
#include "games/animal_doctor/treatments/Heal_Undulat.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "games/kit/tween/CubicEasing.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

namespace {

// Without a camera to measure it by, the strand snaps at one unit.
constexpr float kUndulatFallbackPull = 1.0f;

engine::Vector3 UndulatWorldOf(const VirtualTouch::VTouchPtr& touch) {
    auto cam = engine::Camera::main();
    // Without a camera the raw touch position stands in for a world one, and without a touch the
    // origin. Callers use x and y alone.
    if (!cam || !touch) return touch ? touch->position : engine::Vector3{0.0f};
    return cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f});
}

float UndulatClipLength(const engine::Ref<engine::AudioClip>& clip) {
    const float s = clip ? clip->length() : 0.0f;
    // A missing clip or a bad length counts as 0, so the waits and differences computed from it
    // stay finite.
    return std::isfinite(s) && s > 0.0f ? s : 0.0f;
}

float UndulatAnimLength(const engine::Ref<engine::Animation>& anim, const char* name) {
    if (!anim) return 0.0f;
    auto clip = anim->GetClip(name);
    const float s = clip ? clip->length() : 0.0f;
    return std::isfinite(s) && s > 0.0f ? s : 0.0f;
}

} // namespace

void Heal_Undulat::Start() {
    Touchable_Abstract::Start();
    if (!MyAudio) MyAudio = ToolSupport::FindAudio(*this, true);
    auto cam = engine::Camera::main();
    const float pick = ScreenSizeOf(cam.get(), sizeToPick);
    // Squared to match the squared distance in TestDistSqr, which spares a root per test.
    TestDistSqr = pick * pick;
    if (TuggummiGrabSpot) TestPos = ToolSupport::WorldToScreen(TuggummiGrabSpot->position());
    // (only the magnitude counts: the world height 21 % up the screen's left edge)
    distToPull = 0.0f;
    if (cam)
        distToPull =
            cam->ScreenToWorldPoint({0.0f, kPullScreenShare * static_cast<float>(engine::Screen::height()), 0.0f}).y;
    // A view 10 units high centred on the origin gives 2.1 - 5 = -2.9, so the strand snaps at 2.9
    // units. A height near 0 would snap it at the slightest touch, hence the fallback.
    if (!std::isfinite(distToPull) || std::abs(distToPull) < 1e-3f) {
        engine::Debug::LogWarning("The budgie's snap distance cannot be measured: the strand snaps at one unit");
        distToPull = kUndulatFallbackPull;
    }
    if (stepsToFinish < 1) {
        engine::Debug::LogWarning("The budgie needs at least one pull: one it is");
        // Success counts down to 0 and indexes the lists with the count, so it has to start at 1
        // or more.
        stepsToFinish = 1;
    }
    // Read before any drag moves the tip; this is where TuggummiGoBack returns it.
    if (TuggummiSpetsJoint) TuggummiSpetsLocalStartPos = TuggummiSpetsJoint->localPosition();
    ShowStrand(false);
    // The height offsets are added to this saved place, so they do not pile up from snap to snap.
    if (BirdTransform) birdSavePos = BirdTransform->position();
    if (!TuggummiRootJoint || !TuggummiSpetsJoint || !TuggummiGrabSpot)
        engine::Debug::LogWarning("The budgie's gum lacks its strand: it cannot be pulled");
}

// [SECTION] The lists, read where they are used --------------------------------------------------

engine::Ref<engine::GameObject> Heal_Undulat::GumPart(int index) {
    // Null for an index outside the list; the caller then skips the step and the game goes on.
    if (index >= 0 && index < static_cast<int>(BigGumParts.size())) return BigGumParts[static_cast<size_t>(index)];
    ToolSupport::LogOnce(m_PartsLogged, "The budgie's lump has no size " + std::to_string(index) + " of " +
                                            std::to_string(BigGumParts.size()) + ": skipped");
    return nullptr;
}

const float* Heal_Undulat::HeightOffset(int index) {
    if (index >= 0 && index < static_cast<int>(birdHeighOffsets.size())) {
        // A pointer tells a missing height from a height of 0. It points into birdHeighOffsets, so
        // use it before that list changes.
        const float& h = birdHeighOffsets[static_cast<size_t>(index)];
        if (std::isfinite(h)) return &h;
    }
    ToolSupport::LogOnce(m_HeightsLogged, "The budgie has no height " + std::to_string(index) + " of " +
                                              std::to_string(birdHeighOffsets.size()) + ": skipped");
    return nullptr;
}

engine::Ref<engine::AudioClip> Heal_Undulat::ChirpFor(int index) {
    if (index >= 0 && index < static_cast<int>(Chirps.size())) return Chirps[static_cast<size_t>(index)];
    ToolSupport::LogOnce(m_ChirpsLogged, "The budgie has no chirp " + std::to_string(index) + " of " +
                                             std::to_string(Chirps.size()) + ": skipped");
    return nullptr;
}

void Heal_Undulat::Sound(const engine::Ref<engine::AudioClip>& clip, float pitch, float delay) {
    if (!MyAudio) return;
    // All sounds share one source, so the pitch is set every time; otherwise the pick pitch would
    // carry over to the snap and the chirps.
    MyAudio->SetPitch(pitch);
    ToolSupport::PlayClip(MyAudio, clip, delay);
}

void Heal_Undulat::PlayBoth(const char* clip) {
    // Bird and gum are checked separately, so a clip that one of them lacks still plays on the
    // other.
    if (GumAnim && GumAnim->HasClip(clip)) GumAnim->Play(clip);
    if (BirdAnim && BirdAnim->HasClip(clip)) BirdAnim->Play(clip);
}

float Heal_Undulat::SelectLength() const { return UndulatAnimLength(GumAnim, kSelect); }

void Heal_Undulat::ShowStrand(bool shown) {
    if (TuggummiObj) TuggummiObj->SetActive(shown);
}

// [SECTION] Touches ------------------------------------------------------------------------------

void Heal_Undulat::OnTouchBegin(const VTouchPtr& touch) {
    if (gumBusy || !touch) return;
    grabbed = true;
    ShowStrand(true);
    PlayBoth(kSelect);
    StartCoroutine(kPlayIdle, PlayIdle(SelectLength()));
    Sound(GumPick, kPickPitch);
    // Kept last: a touch far enough out snaps within this call, and Success then clears grabbed
    // and hides the strand shown above.
    MoveTuggummi(UndulatWorldOf(touch));
}

void Heal_Undulat::OnTouchMove(const VTouchPtr& touch) {
    if (!grabbed || gumBusy || !touch) return;
    MoveTuggummi(UndulatWorldOf(touch));
}

void Heal_Undulat::OnTouchFinish(const VTouchPtr&) {
    // After a snap grabbed is already false, so lifting that finger does not start a spring-back.
    if (!grabbed || gumBusy) return;
    StartCoroutine("TuggummiGoBack", TuggummiGoBack());
    grabbed = false;
}

float Heal_Undulat::Stretch(engine::Vector3 pos) const {
    if (!TuggummiRootJoint) return 0.0f;
    const engine::Vector3 root = TuggummiRootJoint->position();
    const float dz = TuggummiGrabSpot ? TuggummiGrabSpot->position().z - root.z : 0.0f;
    const engine::Vector3 d{pos.x - root.x, pos.y - root.y, dz};
    const float pull = distToPull * distToPull;
    // A ratio of squares: half the snap distance gives 0.25, the full distance 1. Without a root
    // the answer is 0, so nothing can snap.
    return pull > 0.0f ? glm::dot(d, d) / pull : 1.0f;
}

void Heal_Undulat::MoveTuggummi(engine::Vector3 pos) {
    if (!TuggummiRootJoint || !TuggummiSpetsJoint) return;
    const engine::Vector3 root = TuggummiRootJoint->position();
    const float dz = TuggummiGrabSpot ? TuggummiGrabSpot->position().z - root.z : 0.0f;
    // The depth comes from the grab spot and not from the finger, so it counts towards the length
    // in the same way as in Stretch.
    const engine::Vector3 d{pos.x - root.x, pos.y - root.y, dz};
    const float lengthSqr = glm::dot(d, d);
    // (a finger on the root itself leaves it turned as it was)
    if (lengthSqr > 1e-8f) {
        const engine::Vector3 up = glm::cross(d, engine::Vector3{0.0f, 0.0f, -1.0f});
        // A direction straight along z gives no usable up axis, and the root then keeps its turn.
        if (glm::dot(up, up) > 1e-12f) TuggummiRootJoint->SetRotation(engine::Quat::LookRotation(d, up));
    }
    TuggummiSpetsJoint->SetPosition({pos.x, pos.y, TuggummiSpetsJoint->position().z});
    const float r = Stretch(pos);
    // Thins with the square of the pull: at half the distance r is 0.25, leaving this joint at
    // 0.75 and the tip at about 0.94. At the snap they reach 0 and 0.75.
    if (TuggummiScaleJoint) TuggummiScaleJoint->SetLocalScale(engine::Vector3(1.0f - std::min(r, 1.0f)));
    TuggummiSpetsJoint->SetLocalScale(engine::Vector3(1.0f - 0.25f * std::min(r, 1.0f)));
    // Comes after the joints are set, because Success places its bursts by the root's turn and the
    // tip's position.
    if (r >= 1.0f) Success();
}

// [SECTION] A snap -------------------------------------------------------------------------------

void Heal_Undulat::Success() {
    // Starting at 3, this snap hides part 2 and shows part 1, the next hides part 1 and shows part
    // 0. The last one skips both steps, so part 0 is left as it is.
    if (stepsToFinish > 1)
        if (auto part = GumPart(stepsToFinish - 1)) part->SetActive(false);
    --stepsToFinish;
    ++m_Snaps;
    if (stepsToFinish > 0) {
        if (auto part = GumPart(stepsToFinish - 1)) part->SetActive(true);
        PlayBoth(kSelect);
        StartCoroutine(kPlayIdle, PlayIdle(SelectLength()));
        if (BirdTransform)
            if (const float* h = HeightOffset(stepsToFinish - 1))
                BirdTransform->SetPosition(birdSavePos + engine::Vector3{0.0f, *h, 0.0f});
    }
    // The finger may still be down; its further moves are ignored until a new touch begins.
    grabbed = false;
    if (TuggummiRootJoint && TuggummiSpetsJoint) {
        const engine::Quaternion turn = TuggummiRootJoint->rotation();
        const engine::Vector3 root = TuggummiRootJoint->position(), tip = TuggummiSpetsJoint->position();
        // The bursts take the strand's turn and are moved before they play: the splats to the
        // root, the particles to the tip, both at a fixed depth.
        if (GumSplats) GumSplats->transform()->SetPositionAndRotation({root.x, root.y, kBurstDepth}, turn);
        if (GumParticle) GumParticle->transform()->SetPositionAndRotation({tip.x, tip.y, kBurstDepth}, turn);
    }
    ShowStrand(false);
    if (GumSplats) GumSplats->Play();
    if (GumParticle) GumParticle->Play();
    Sound(GumSound, 1.0f);
    // Waits out the snap sound, since the chirp uses the same source.
    StartCoroutine("Chirp", Chirp(UndulatClipLength(GumSound)));
    if (stepsToFinish <= 0) {
        // An idle still pending from the last select would otherwise cut into the flight that
        // FinishScene starts.
        StopCoroutine(kPlayIdle);
        gumBusy = true;
        StartCoroutine("FinishScene", FinishScene());
    }
}

engine::Routine Heal_Undulat::Chirp(float waitTime) {
    co_await Treatments::Wait(waitTime);
    // (the count read now: the pulls still needed after this snap)
    auto chirp = ChirpFor(stepsToFinish);
    // Keeps a record of the chirps in the order they came, with a null for a missing one. Counting
    // from 3, the indices run 2, 1, 0.
    m_Chirped.push_back(chirp);
    Sound(chirp, 1.0f);
}

engine::Routine Heal_Undulat::PlayIdle(float waitTime) {
    // Callers pass the length of the select clip, so idling takes over as that clip ends.
    co_await Treatments::Wait(waitTime);
    PlayBoth(kIdle);
}

// [SECTION] The spring-back and the end ----------------------------------------------------------

engine::Routine Heal_Undulat::TuggummiGoBack() {
    // Refuses new touches until the strand is back, so no drag moves the tip while this loop does.
    gumBusy = true;
    Sound(GumSound, kGoBackPitch, kGoBackSoundDelay);
    const engine::Vector3 from = TuggummiSpetsJoint ? TuggummiSpetsJoint->localPosition() : engine::Vector3{0.0f};
    const float started = engine::Time::time();
    for (float t = 0.0f; t < 1.0f;) {
        t = std::min(GamesKit::CubicEasing::EaseIn(engine::Time::time() - started, 0.0f, 1.0f, kGoBackTime), 1.0f);
        // A NaN would fail the loop's test and end it part way; as 1 it sets the final pose first.
        if (!std::isfinite(t)) t = 1.0f;
        if (TuggummiSpetsJoint) {
            TuggummiSpetsJoint->SetLocalPosition(glm::mix(from, TuggummiSpetsLocalStartPos, t));
            // Blends from the current scale and not from a saved one, so it closes in faster than
            // the position does; t = 1 still lands exactly on 1.
            TuggummiSpetsJoint->SetLocalScale(glm::mix(TuggummiSpetsJoint->localScale(), engine::Vector3(1.0f), t));
        }
        if (TuggummiScaleJoint)
            TuggummiScaleJoint->SetLocalScale(glm::mix(TuggummiScaleJoint->localScale(), engine::Vector3(1.0f), t));
        // Also waits after the step with t = 1, so the strand is seen back in place for a frame
        // before it is hidden.
        co_await engine::NextFrame();
    }
    gumBusy = false;
    ShowStrand(false);
}

engine::Routine Heal_Undulat::FinishScene() {
    Treatments::BlockInput();
    // Stays set to the end, so no touch can pull the strand during the flight.
    gumBusy = true;
    if (GumAnim && GumAnim->HasClip(kFly)) GumAnim->CrossFade(kFly, kFlyFade);
    if (BirdAnim && BirdAnim->HasClip(kFly)) BirdAnim->CrossFade(kFly, kFlyFade);
    co_await engine::WaitForSeconds(kChirpLongAfter);
    Sound(ChirpLong, 1.0f);
    // Waits for what the flight has left after the chirp: 5 seconds of flight and 2 of chirp give
    // 3. The lower bound applies when the chirp is nearly as long or longer.
    co_await engine::WaitForSeconds(
        std::max(UndulatAnimLength(BirdAnim, kFly) - UndulatClipLength(ChirpLong), kLeastAfterChirp));
    Treatments::GoToFeeding();
}

// [SECTION] The strand's drawing ----------------------------------------------------------------

void UndulatStrand::LateUpdate() {
    if (!root || !tip) return;
    const engine::Vector3 a = root->position(), b = tip->position();
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float reach = std::sqrt(dx * dx + dy * dy);
    // Stretches the drawing along x to span root to tip: a reach of 3 with a length of 2 gives
    // 1.5. Depth is left out, as the strand is drawn flat.
    const float along = length > 0.0f && std::isfinite(reach) ? reach / length : 0.0f;
    const float thick = middle ? std::clamp(middle->localScale().y, 0.0f, 1.0f) : 1.0f;
    transform()->SetPosition({a.x, a.y, transform()->position().z});
    // The angle of the line from root to tip about z; with both at one spot atan2 gives 0, and the
    // scale along x is 0 as well.
    transform()->SetRotation(engine::Quat::Euler(0.0f, 0.0f, glm::degrees(std::atan2(dy, dx))));
    // std::clamp lets a NaN through, so the thickness is tested once more here.
    transform()->SetLocalScale({along, std::isfinite(thick) ? thick : 1.0f, 1.0f});
}

} // namespace Pawlo
