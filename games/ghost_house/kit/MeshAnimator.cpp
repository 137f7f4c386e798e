/*
 * Turns elapsed time into mesh frames on an object's mesh filter. Update hands the frame time to
 * Step, which accumulates it, moves m_CurrentFrame one frame at a time through ClampFrame and has
 * Show put up the mesh before the delegate hears of it. With a finite loop count m_CurrentFrame
 * runs on across the repeats, and CurrentIndex folds it back to a real frame. The animation is a
 * borrowed pointer, set by a caller, by Awake or by LoadRoutine. The matching layer drives the
 * MeshAnimator of its own object, which Awake or OnEnable must have fetched first.
 */
#include "games/ghost_house/kit/MeshAnimator.h"

#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/MeshLoader.h"
#include "games/ghost_house/kit/VumoEvents.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <limits>

namespace Wispen {

// The asset must outlive its use here, since only the pointer is kept. Frame, time and play state
// stay as they are, and a new animation shows only at the next Jump or frame step; clearing it
// puts up the still mesh at once.
void MeshAnimator::SetAnimation(const MeshAnimationAsset* animation) {
    m_Animation = animation;
    if (!animation)
        if (auto f = GetComponent<engine::MeshFilter>()) f->SetSharedMesh(m_Still);
}

// With 4 frames, running frame 9 is index 1.
int MeshAnimator::CurrentIndex() const { return IsLoaded() ? m_CurrentFrame % m_Animation->frameCount() : 0; }

// A loop count of 2 over 4 frames means three passes, so the last running frame is 11. Endless
// play also gets n - 1 here, but Step doesn't test for an end then.
int MeshAnimator::LastFrame() const {
    if (!IsLoaded()) return 0;
    const int n = m_Animation->frameCount();
    return m_Loop < 1 ? n - 1 : (m_Loop + 1) * n - 1;
}

engine::Ref<engine::Mesh> MeshAnimator::SharedMesh() const {
    if (!IsLoaded()) return nullptr;
    return m_Animation->FrameMesh(CurrentIndex());
}

int MeshAnimator::ClampFrame(int frame) const {
    if (!IsLoaded()) return 0;
    const int n = m_Animation->frameCount();
    if (m_Loop < 0) {
        // The remainder lies above -n, so adding n keeps the result positive while counting down.
        // With 4 frames, 3 becomes 7 and -1 becomes 3, and both fold to index 3.
        if (m_Reversed) return frame % n + n;
        // A negative frame wraps round to a valid one instead of a negative index.
        return ((frame % n) + n) % n;
    }
    if (frame < 0) return 0;
    return frame < LastFrame() ? frame : LastFrame();
}

void MeshAnimator::Show() {
    if (auto f = GetComponent<engine::MeshFilter>()) f->SetSharedMesh(SharedMesh());
}

// Leaves the play state alone and calls no delegate. Clearing the accumulated time gives the new
// frame a full interval.
void MeshAnimator::Jump(int frame) {
    if (!m_Animation) {
        if (auto f = GetComponent<engine::MeshFilter>()) f->SetSharedMesh(m_Still);
        return;
    }
    m_AccumulatedTime = 0;
    m_CurrentFrame = ClampFrame(frame);
    Show();
}

void MeshAnimator::StartPlay() {
    // An animation with frame sounds brings its player of sounds, which becomes the delegate when
    // there is none.
    if (m_Animation && m_Animation->HasSounds() && !GetComponent<VumoEvents>())
        gameObject()->AddComponent<VumoEvents>();
    // A delegate set by hand is kept; otherwise the first component that implements the interface
    // is taken.
    if (!Delegate)
        for (const auto& c : gameObject()->components())
            if (auto* d = dynamic_cast<IMeshAnimatorDelegate*>(c.get())) {
                Delegate = d;
                break;
            }
    // When already playing, the callers have changed direction and speed by now, but time and
    // callbacks don't start over.
    if (m_IsPlaying) return;
    m_AccumulatedTime = 0;
    IsComplete = false;
    m_IsPlaying = true;
    // The starting frame is reported here because Step reports only the frames it moves to.
    if (Delegate) {
        Delegate->OnMeshAnimatorPlay(*this);
        Delegate->OnMeshAnimatorFrame(*this);
    }
}

// Continues from the current frame without rewinding; the overload with a frame picks the starting
// point.
void MeshAnimator::Play(float speedMultiplier) {
    m_Reversed = false;
    m_SpeedMultiplier = speedMultiplier;
    StartPlay();
}
void MeshAnimator::Play(int frame, float speedMultiplier) {
    m_Reversed = false;
    m_SpeedMultiplier = speedMultiplier;
    Jump(frame);
    StartPlay();
}
void MeshAnimator::PlayReversed(float speedMultiplier) {
    m_Reversed = true;
    m_SpeedMultiplier = speedMultiplier;
    StartPlay();
}
// The direction is set before Jump because ClampFrame reads it.
void MeshAnimator::PlayReversed(int frame, float speedMultiplier) {
    m_Reversed = true;
    Jump(frame);
    m_SpeedMultiplier = speedMultiplier;
    StartPlay();
}

// Returning early when idle means the delegate hears one stop per play.
void MeshAnimator::Stop() {
    if (!m_IsPlaying) return;
    m_AccumulatedTime = 0;
    m_IsPlaying = false;
    if (Delegate) Delegate->OnMeshAnimatorStop(*this);
}

// The stop callback comes before the jump, so the delegate still sees the frame playback stopped
// on.
void MeshAnimator::Stop(int frame) {
    Stop();
    Jump(frame);
}

void MeshAnimator::Step(float time) {
    if (!m_IsPlaying || !IsLoaded()) {
        m_AccumulatedTime = 0;
        return;
    }
    const int n = m_Animation->frameCount();
    // A single frame has nothing to move to: the animator stays playing, without further frame
    // callbacks and without setting IsComplete.
    if (n == 1) {
        m_AccumulatedTime = 0;
        return;
    }
    m_AccumulatedTime += m_SpeedMultiplier * time;
    const float interval = m_Animation->Interval();
    const float q = m_AccumulatedTime / interval;
    // A zero duration makes the interval 0 and the quotient infinite or NaN, so no frame is
    // stepped.
    if (!std::isfinite(q) || q < 1.0f) return;
    // With an interval of 0.1 and 0.25 accumulated, two frames are stepped and about 0.05 is
    // carried over.
    const int count = static_cast<int>(std::floor(q));
    for (int i = 0; i < count; ++i) {
        int next;
        if (m_Reversed) {
            if (m_Loop >= 0 && m_CurrentFrame == 0) {
                IsComplete = true;
                Stop();
                break;
            }
            next = m_CurrentFrame - 1;
        } else {
            // The end is tested before moving, so the last frame stays up for its full interval.
            // IsComplete is set before Stop so that the stop callback can tell a finished run from
            // an interrupted one.
            if (m_Loop >= 0 && m_CurrentFrame == LastFrame()) {
                IsComplete = true;
                Stop();
                break;
            }
            next = m_CurrentFrame + 1;
        }
        m_CurrentFrame = ClampFrame(next);
        Show();
        if (Delegate) Delegate->OnMeshAnimatorFrame(*this);
    }
    m_AccumulatedTime -= interval * static_cast<float>(count);
}

// An animation set earlier wins over the object's own asset. With neither, Jump shows the still
// mesh.
void MeshAnimator::Awake() {
    if (!m_Animation && AnimationAsset) {
        AnimationAsset->asset.Path = AnimationAssetPath;
        SetAnimation(&AnimationAsset->asset);
    }
    Jump(DefaultFrame);
}

// Gives back the reference that Load counted, unless Unload has already done so.
MeshAnimator::~MeshAnimator() {
    if (m_Operation) --m_Operation->ReferenceCount;
}

engine::Coroutine MeshAnimator::Load(int priority) {
    MeshLoader* loader = MeshLoader::Instance();
    if (!loader || !IsAsync || IsLoaded() || AnimationAssetPath.empty()) return {};
    auto op = loader->Load(AnimationAssetPath, priority);
    // The animator counts itself once on the operation, however often Load is called, matching the
    // single decrement in Unload or the destructor.
    if (!m_Operation) {
        m_Operation = op;
        ++m_Operation->ReferenceCount;
    }
    if (!m_IsLoading) {
        m_IsLoading = true;
        StartCoroutine("LoadRoutine", LoadRoutine());
    }
    return m_Operation->Wait();
}

engine::Routine MeshAnimator::LoadRoutine() {
    // The local copy keeps the operation alive across the waits and lets the code below notice
    // that m_Operation has changed.
    auto op = m_Operation;
    while (op && (op->State == MeshLoadOperationState::Unknown || op->State == MeshLoadOperationState::Running))
        co_await engine::NextFrame();
    if (!m_IsLoading) co_return; // unloaded meanwhile
    // Cleared before the outcome is checked, so after a failure a later Load can start the routine
    // again.
    m_IsLoading = false;
    if (m_Operation != op || !op || !op->Asset) co_return;
    std::string error;
    if (!op->Asset->Resolve(error)) {
        engine::Debug::LogError("Mesh animation " + AnimationAssetPath + " could not be loaded: " + error);
        co_return;
    }
    // The pointer leads into the operation's asset, which m_Operation keeps until Unload.
    SetAnimation(&op->Asset->asset);
    Jump(DefaultFrame);
}

// The animation pointer is dropped before the operation that holds its asset. SetAnimation puts up
// the still mesh, so the filter is then cleared to leave nothing showing.
void MeshAnimator::Unload() {
    if (!IsAsync) return;
    SetAnimation(nullptr);
    if (auto f = GetComponent<engine::MeshFilter>()) f->SetSharedMesh(nullptr);
    if (m_Operation) {
        --m_Operation->ReferenceCount;
        m_Operation.reset();
    }
    m_IsLoading = false;
    StopCoroutine("LoadRoutine");
}

engine::Bounds MeshAnimator::Crop() {
    // Made on first use; it points back to this animator, which owns it.
    if (!m_CropMediator) m_CropMediator = std::make_unique<MeshAnimatorCropMediator>(this);
    return m_CropMediator->Update();
}

MeshAnimatorCropMediator::MeshAnimatorCropMediator(MeshAnimator* animator)
    : Animator(animator), Transform(animator ? animator->transform().get() : nullptr) {}

const MeshAnimationAsset* MeshAnimatorCropMediator::Animation() const {
    return Animator ? Animator->Animation() : nullptr;
}

// The crop may differ by a distance of up to about 0.00001 (the limit is squared), while the
// matrix must match exactly, so any move, turn or scaling forces a new box.
bool MeshAnimatorCropMediator::IsValid() const {
    const MeshAnimationAsset* a = Animation();
    if (!a || !Transform) return false;
    auto near = [](const engine::Vector3& p, const engine::Vector3& q) {
        const engine::Vector3 d = p - q;
        return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
    };
    return near(AnimationCrop.center, a->crop.center) && near(AnimationCrop.extents, a->crop.extents) &&
           AnimatorMatrix == Transform->localToWorldMatrix();
}

engine::Bounds MeshAnimatorCropMediator::Update() {
    if (IsValid()) return AnimatorCrop;
    ++m_Recomputed;
    Invalidate();
    const MeshAnimationAsset* a = Animation();
    if (!a || !Transform) return AnimatorCrop;
    const engine::Vector3 c = a->crop.center, e = a->crop.extents;
    // Starts inside out, so the first corner sets both limits.
    engine::Vector2 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
    for (const engine::Vector3& corner :
         {engine::Vector3(c.x - e.x, c.y + e.y, 0), engine::Vector3(c.x + e.x, c.y + e.y, 0),
          engine::Vector3(c.x + e.x, c.y - e.y, 0), engine::Vector3(c.x - e.x, c.y - e.y, 0)}) {
        // All four corners are needed because a turned rectangle needs a larger upright box: a 2
        // by 2 crop turned by 45 degrees has half extents of about 1.41.
        const engine::Vector3 w = Transform->TransformPoint(corner);
        mn = glm::min(mn, engine::Vector2(w.x, w.y));
        mx = glm::max(mx, engine::Vector2(w.x, w.y));
    }
    AnimatorCrop.center = {(mn.x + mx.x) * 0.5f, (mn.y + mx.y) * 0.5f, Transform->position().z};
    AnimatorCrop.extents = {(mx.x - mn.x) * 0.5f, (mx.y - mn.y) * 0.5f, 0.0f};
    // Records the inputs this box was made from, which IsValid compares next time.
    AnimationCrop = a->crop;
    AnimatorMatrix = Transform->localToWorldMatrix();
    return AnimatorCrop;
}

// These values match only a zero crop under an identity matrix, for which the zero box is the
// right answer anyway, so no separate flag is needed.
engine::Bounds MeshAnimatorCropMediator::Invalidate() {
    AnimationCrop = AnimatorCrop = engine::Bounds();
    AnimatorMatrix = engine::Matrix4x4(1.0f);
    return engine::Bounds();
}

// Without an animation yet, the animator counts as playing while Step holds the time at zero, so
// frames start once a background load delivers one.
void MeshAnimator::Start() {
    if (AutoPlay) Play(1.0f);
}

void MeshAnimator::Update() { Step(engine::Time::deltaTime()); }

// "Walk" with "_Light" gives "Walk_Light", and "Walk_LowMem" gives "Walk_Light_LowMem".
std::string MatchingMeshAnimator::MatchingName(const std::string& animationName, const std::string& ending) {
    const std::string low = "_LowMem";
    if (animationName.find(low) == std::string::npos) return animationName + ending;
    std::string base = animationName;
    for (size_t p; (p = base.find(low)) != std::string::npos;) base.erase(p, low.size());
    return base + ending + low;
}

const MeshAnimationAsset* MatchingMeshAnimator::LoadAnimation(const std::string& animationName) const {
    return MeshAssetLoader::LoadAnimationAsset(MatchingName(animationName, animationNameEnd));
}

// Shows the first frame without playing it.
void MatchingMeshAnimator::SetMatchingAnimation(const MeshAnimationAsset* animationToPlay) {
    if (!myMeshanimator) return;
    if (!animationToPlay) {
        myMeshanimator->SetAnimation(nullptr);
        return;
    }
    myMeshanimator->SetAnimation(animationToPlay);
    myMeshanimator->SetLoop(0);
    myMeshanimator->Stop(0);
}

void MatchingMeshAnimator::SetMatchingAnimation(const std::string& animationName) {
    if (!myMeshanimator) return;
    // Stops before the lookup, so the layer halts even when no matching asset is found.
    myMeshanimator->Stop(0);
    SetMatchingAnimation(LoadAnimation(animationName));
}

void MatchingMeshAnimator::PlayMatchingAnimation(const MeshAnimationAsset* animationToPlay, bool loop, int frame,
                                                 float speedMultiplier) {
    if (!myMeshanimator) return;
    myMeshanimator->Stop(0);
    if (!animationToPlay) {
        myMeshanimator->SetAnimation(nullptr);
        myMeshanimator->Stop();
        return;
    }
    myMeshanimator->SetAnimation(animationToPlay);
    // The loop mode must precede Stop(frame), because ClampFrame depends on it: frame 6 of 4
    // becomes index 2 when looping and 3 otherwise.
    SetLoop(loop);
    myMeshanimator->Stop(frame);
    myMeshanimator->Play(speedMultiplier);
}

void MatchingMeshAnimator::PlayMatchingAnimation(const std::string& animationName, bool loop, int frame,
                                                 float speedMultiplier) {
    if (!myMeshanimator) return;
    myMeshanimator->Stop(0);
    // The old animation is cleared before the lookup, so the layer falls back to its still mesh if
    // nothing is found.
    myMeshanimator->SetAnimation(nullptr);
    PlayMatchingAnimation(LoadAnimation(animationName), loop, frame, speedMultiplier);
}

void MatchingMeshAnimator::SetLoop(bool loop) {
    if (myMeshanimator) myMeshanimator->SetLoop(loop ? -1 : 0);
}

void MatchingMeshAnimator::SetSpeedMultiplier(float speedMultiplier) {
    if (myMeshanimator) myMeshanimator->SetSpeedMultiplier(speedMultiplier);
}

void MatchingMeshAnimator::SetMaterialMultiplier(float mult) {
    if (!hasIntensity) return;
    // Scales the base value stored by Awake, not the current one, so calls don't compound: with a
    // base of 0.8, a factor of 0.5 gives 0.4 however often it is applied.
    if (auto r = GetComponent<engine::MeshRenderer>())
        if (auto m = r->material()) m->SetFloat("_Intensity", intensityFloat * mult);
}

void MatchingMeshAnimator::Awake() {
    myMeshanimator = GetComponent<MeshAnimator>().get();
    // The ending is read once here, so it must be set before Awake for the intensity to be scaled.
    // A material without the property counts as 1.
    if (animationNameEnd != "_Light") return;
    if (auto r = GetComponent<engine::MeshRenderer>())
        if (auto m = r->material()) {
            hasIntensity = true;
            intensityFloat = m->HasProperty("_Intensity") ? m->GetFloat("_Intensity") : 1.0f;
        }
}

// Fetches the animator again on each enabling. If it is missing, the error is logged here and the
// other methods return without doing anything.
void MatchingMeshAnimator::OnEnable() {
    myMeshanimator = GetComponent<MeshAnimator>().get();
    if (!myMeshanimator) engine::Debug::LogError("myMeshanimator can not be null!");
}

} // namespace Wispen
