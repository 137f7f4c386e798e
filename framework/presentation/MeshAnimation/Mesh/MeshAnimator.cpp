// MeshAnimator (layered): normalising, jumping, play and stop, the stepping routine, pulling the
// source's animation and building the layer objects (mesh renderer or canvas layers).
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"

#include "framework/presentation/MeshAnimation/Mesh/IMeshAnimatorObserver.h"
#include "framework/presentation/MeshAnimation/Mesh/Internal/ArrayUtil.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorCanvasLayer.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorLayer.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace VumoMesh {

// Drives child layer objects through the frames of the animation its source supplies. Pull
// compares versions, lets Build fit the layer objects and shows the current frame; Play starts the
// Stepping routine, which turns elapsed time into steps, and each step ends in JumpIn, which sets
// the index and hands every layer its mesh. m_IsPlaying is the wish to play, while m_IsStepping
// tells that the routine runs. A copy takes over settings, index, layers and version, but starts
// out neither playing nor stepping.
MeshAnimator::MeshAnimator(const MeshAnimator& other)
    : engine::Component(other), m_RenderMode(other.m_RenderMode),
      m_EnableCanvasOptimization(other.m_EnableCanvasOptimization), m_RaycastTarget(other.m_RaycastTarget),
      m_AutoPlay(other.m_AutoPlay), m_CurrentIndex(other.m_CurrentIndex), m_Direction(other.m_Direction),
      m_Framerate(other.m_Framerate), m_IsLoop(other.m_IsLoop), m_Layers(other.m_Layers), m_Locked(other.m_Locked),
      m_Version(other.m_Version) {}

void MeshAnimator::SetLayers(std::vector<engine::Ref<AbstractMeshAnimatorLayer>> layers) {
    if (!Internal::ArrayUtil::Equal(m_Layers, layers)) m_Layers = std::move(layers);
}

engine::Ref<MeshAnimation> MeshAnimator::Animation() const {
    auto source = GetComponent<IMeshAnimatorSource>();
    return source ? source->Animation() : engine::Ref<MeshAnimation>();
}

int MeshAnimator::FrameCount(const engine::Ref<MeshAnimation>& animation) const {
    return animation ? animation->FrameCount() : 0;
}

int MeshAnimator::LastIndex() const {
    int frames = FrameCount(Animation());
    return frames > 0 ? frames - 1 : 0;
}

float MeshAnimator::Duration() const {
    auto animation = Animation();
    if (!animation) return -1.0f;
    return static_cast<float>(animation->FrameCount()) / static_cast<float>(animation->FramesPerSecond());
}

float MeshAnimator::Progress() const {
    auto animation = Animation();
    float duration = Duration();
    // The negated test also catches the NaN that 0 frames at 0 per second give.
    if (!animation || !(duration > 0.0f)) return 0.0f;
    int last = LastIndex();
    // A one-frame animation is at its start.
    float p = last > 0 ? static_cast<float>(m_CurrentIndex) / static_cast<float>(last) : 0.0f;
    // Adds the time already spent in this frame. With 5 frames at 10 per second, index 2 and 0.05
    // s elapsed, this is 2/4 + 0.05/0.5 = 0.6. On the last frame the sum can pass 1, hence the
    // clamp below.
    if (m_IsStepping) p += m_ElapsedTime / duration;
    if (!(p > 0.0f)) return 0.0f;
    return p > 1.0f ? 1.0f : p;
}

bool MeshAnimator::IsVisible() const {
    for (const auto& layer : m_Layers)
        if (layer && layer->IsVisible()) return true;
    return false;
}

bool MeshAnimator::Dirty() const {
    auto animation = Animation();
    // No animation counts as an empty version, so an animator that never built anything is not
    // dirty without one.
    return (animation ? animation->Version() : std::string()) != m_Version;
}

engine::Bounds MeshAnimator::Bounds() const {
    constexpr float inf = std::numeric_limits<float>::infinity();
    float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    for (const auto& layer : m_Layers) {
        if (!layer) continue;
        engine::Bounds b = layer->Bounds();
        engine::Vector3 size = b.size();
        // A box of practically no size says nothing about place, so the layer's own position
        // stands in and still widens the result.
        if (glm::dot(size, size) < 1e-10f) b.center = layer->transform()->position();
        minX = std::min(minX, b.min().x);
        minY = std::min(minY, b.min().y);
        maxX = std::max(maxX, b.max().x);
        maxY = std::max(maxY, b.max().y);
    }
    engine::Vector3 p = transform()->position();
    // The infinities survive only if no layer was counted; the box then shrinks to the animator's
    // own position.
    if (minX == inf) minX = p.x;
    if (maxX == -inf) maxX = p.x;
    if (minY == inf) minY = p.y;
    if (maxY == -inf) maxY = p.y;
    engine::Bounds out;
    out.SetMinMax({minX, minY, p.z}, {maxX, maxY, p.z});
    return out;
}

int MeshAnimator::Normalize(int index) const { return NormalizeTo(index, FrameCount(Animation())); }

int MeshAnimator::NormalizeTo(int index, int frames) const {
    if (frames <= 0) return 0;
    // The remainder of a negative number is negative in C++, so the count is added once more: with
    // 5 frames, -1 becomes 4 and 5 becomes 0. The test above keeps the divisor from being zero.
    if (m_IsLoop) return ((index % frames) + frames) % frames;
    return index < 0 ? 0 : (index > frames - 1 ? frames - 1 : index);
}

float MeshAnimator::IndexToRatio(int index) const {
    int frames = FrameCount(Animation());
    if (frames <= 0) return 0.0f;
    // Divides by the frame count, not the last index as Progress does: frame 4 of 5 gives 0.8, not
    // 1.
    return engine::Mathf::Clamp01(static_cast<float>(index) / static_cast<float>(frames));
}

int MeshAnimator::RatioToIndex(float ratio) const {
    int frames = FrameCount(Animation());
    if (frames <= 0) return 0;
    // With 5 frames, 0.5 gives 2; a ratio of 1 gives 5, which the clamp brings back to 4.
    int index = static_cast<int>(std::floor(static_cast<float>(frames) * ratio));
    return index < 0 ? 0 : (index > frames - 1 ? frames - 1 : index);
}

void MeshAnimator::Jump(int index) { JumpIn(Animation(), index); }

void MeshAnimator::JumpIn(const engine::Ref<MeshAnimation>& animation, int index) {
    const int old = m_CurrentIndex;
    m_CurrentIndex = NormalizeTo(index, FrameCount(animation));
    for (size_t i = 0; i < m_Layers.size(); ++i) {
        // Runs even when the index stays the same, as Pull and the plain Jump rely on it to show
        // the frame again. A layer without a matching mesh is given an empty one.
        if (m_Layers[i]) m_Layers[i]->ApplyMesh(MeshAnimation::GetMesh(animation, m_CurrentIndex, static_cast<int>(i)));
    }
    // Sent after all layers have their mesh, so observers see the new frame, and only when the
    // index really changed.
    if (old != m_CurrentIndex) NotifyJump();
}

void MeshAnimator::Play() {
    if (!m_IsPlaying) {
        // Starting from the end of the chosen direction would finish at once, so playback begins
        // again at the other end.
        if (m_Direction == MeshAnimatorDirection::Forward && m_CurrentIndex == LastIndex()) Jump(0);
        else if (m_Direction == MeshAnimatorDirection::Reverse && m_CurrentIndex == 0) Jump(LastIndex());
        m_IsComplete = false;
        m_IsPlaying = true;
        NotifyPlay();
    }
    // Also reached when already playing, because the routine may not be running, for instance
    // after a start on an inactive object.
    StartStepping();
}

void MeshAnimator::Stop() {
    if (!m_IsPlaying) return;
    // The routine is not cancelled here; it sees the cleared flag and ends by itself.
    m_IsPlaying = false;
    NotifyStop();
}

// Each step looks the animation up once (a localized source loads it on every read); it is
// looked up again for the next step, as an observer of the jump may have changed it.
void MeshAnimator::StepForward(int count) {
    for (int i = 0; i < count; ++i) {
        auto animation = Animation();
        const int frames = FrameCount(animation);
        // Completion comes on the step after the last frame, so that frame keeps its full time.
        // From index 3 of 5 with a count of 3, the first step shows 4, the second completes and
        // the third is dropped.
        if (!m_IsLoop && m_CurrentIndex == (frames > 0 ? frames - 1 : 0)) {
            // Set before Stop, so that observers of the stop can already read it.
            m_IsComplete = true;
            Stop();
            return;
        }
        JumpIn(animation, m_CurrentIndex + 1);
    }
}

void MeshAnimator::StepReverse(int count) {
    for (int i = 0; i < count; ++i) {
        if (!m_IsLoop && m_CurrentIndex == 0) {
            m_IsComplete = true;
            Stop();
            return;
        }
        // In a loop, index 0 asks for -1, which normalizing wraps to the last frame.
        Jump(m_CurrentIndex - 1);
    }
}

void MeshAnimator::StartStepping() {
    // A second routine would advance the same index twice as fast.
    if (m_SteppingRoutine.IsRunning()) return;
    auto go = gameObject();
    // Nothing starts on an inactive object; m_IsPlaying stays set and OnEnable tries again.
    if (!go || !go->activeInHierarchy()) return;
    m_SteppingRoutine = StartCoroutine(Stepping());
}

engine::Routine MeshAnimator::Stepping() {
    m_ElapsedTime = 0.0f;
    m_IsStepping = true;
    while (true) {
        if (m_IsPlaying && !Animation()) {
            m_IsPlaying = false;
            NotifyStop();
        }
        if (!m_IsPlaying) break;
        co_await engine::NextFrame();
        // Playback may have been stopped during the wait, so the flag is tested again before the
        // index moves.
        if (!m_IsPlaying) break;
        float step = 0.0f;
        if (m_Framerate == MeshAnimatorFramerate::Variable) {
            step = engine::Time::deltaTime();
        } else {
            int rate = engine::Application::targetFrameRate();
            // The fixed step comes from the target rate, not from measured time: a negative rate
            // counts as 60 per second, and 0 gives no progress.
            step = rate < 0 ? 1.0f / 60.0f : (rate > 0 ? 1.0f / static_cast<float>(rate) : 0.0f);
        }
        m_ElapsedTime += step;
        auto animation = Animation();
        const int fps = animation ? animation->FramesPerSecond() : 0;
        // An animation without a positive frame rate cannot advance.
        if (fps <= 0) continue;
        // Whole frames are taken out and the rest is kept, so no time is lost: 0.25 s at 10 per
        // second gives 2 steps and leaves 0.05 s.
        const float steps = std::floor(m_ElapsedTime * static_cast<float>(fps));
        m_ElapsedTime -= steps / static_cast<float>(fps);
        if (m_Direction == MeshAnimatorDirection::Reverse) StepReverse(static_cast<int>(steps));
        else StepForward(static_cast<int>(steps));
    }
    m_IsStepping = false;
}

void MeshAnimator::Pull(bool force) {
    auto animation = Animation();
    std::string version = animation ? animation->Version() : std::string();
    if (version == m_Version && !force) return;
    // Fits the old index to the new animation: 8 with 5 frames becomes 3 in a loop, else 4. As
    // this happens before the Jump below, that Jump finds the index unchanged and reports nothing.
    m_CurrentIndex = Normalize(m_CurrentIndex);
    m_ElapsedTime = 0.0f;
    m_Version = version;
    // A locked animator keeps its layer objects but still records the version and shows the new
    // meshes.
    if (!m_Locked) Build(force);
    Jump(m_CurrentIndex);
}

MeshAnimatorRenderMode MeshAnimator::DetectRenderMode() const {
    return transform().As<engine::RectTransform>() ? MeshAnimatorRenderMode::Canvas : MeshAnimatorRenderMode::Default;
}

void MeshAnimator::Build(bool force) {
    auto animation = Animation();
    const int slots = animation ? animation->LayerCount() : 0;
    std::vector<engine::Ref<AbstractMeshAnimatorLayer>> layers(static_cast<size_t>(slots));
    auto t = transform();
    // Walks backwards so that a removed child cannot shift those still to be visited. Of two
    // children with the same index, the later one is kept.
    for (int c = t->childCount() - 1; c >= 0; --c) {
        auto child = t->GetChild(c);
        if (!child) continue;
        auto layer = child->GetComponent<AbstractMeshAnimatorLayer>();
        if (!layer) continue;
        int index = AbstractMeshAnimatorLayer::NameToIndex(child->gameObject()->name());
        // A child is reused if its index fits a free slot and nothing is forced. With 3 layers, a
        // child of index 3 is destroyed; children without a layer component were skipped above.
        if (index >= 0 && index < slots && !layers[static_cast<size_t>(index)] && !force) {
            layers[static_cast<size_t>(index)] = layer;
        } else {
            engine::Object::Destroy(child->gameObject());
        }
    }
    const MeshAnimatorRenderMode mode =
        m_RenderMode == MeshAnimatorRenderMode::Auto ? DetectRenderMode() : m_RenderMode;
    for (int i = 0; i < slots; ++i) {
        auto& slot = layers[static_cast<size_t>(i)];
        // Only empty slots are filled in the chosen mode; a reused layer keeps the kind it has.
        if (slot) continue;
        if (mode == MeshAnimatorRenderMode::Canvas) slot = MeshAnimatorCanvasLayer::CreateLayer(t, i, m_RaycastTarget);
        else slot = MeshAnimatorLayer::CreateLayer(t, i, nullptr);
    }
    // Slot i holds layer i, which JumpIn relies on when it picks meshes.
    m_Layers = std::move(layers);
    if (mode == MeshAnimatorRenderMode::Canvas && m_EnableCanvasOptimization) BuildCanvasOptimization();
    else RemoveCanvasOptimization();
}

void MeshAnimator::BuildCanvasOptimization() {
    AddSubCanvas();
    if (m_RaycastTarget) AddRaycaster();
    else RemoveRaycaster();
}

void MeshAnimator::RemoveCanvasOptimization() {
    RemoveRaycaster();
    RemoveSubCanvas();
}

void MeshAnimator::AddSubCanvas() {
    auto go = gameObject();
    if (!go) return;
    auto canvas = go->GetComponent<engine::Canvas>();
    // A canvas already on the object is reused and gets the same settings.
    if (!canvas) canvas = go->AddComponent<engine::Canvas>();
    canvas->SetOverridePixelPerfect(true);
    canvas->SetPixelPerfect(false);
}

void MeshAnimator::RemoveSubCanvas() {
    if (auto canvas = GetComponent<engine::Canvas>()) engine::Object::Destroy(canvas);
}

void MeshAnimator::AddRaycaster() {
    auto go = gameObject();
    if (go && !go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
}

void MeshAnimator::RemoveRaycaster() {
    if (auto raycaster = GetComponent<engine::GraphicRaycaster>()) engine::Object::Destroy(raycaster);
}

void MeshAnimator::Awake() {
    // Comes before Play so that the layers exist and the index fits the animation.
    Pull(false);
    if (m_AutoPlay) Play();
}

void MeshAnimator::OnEnable() {
    if (m_IsPlaying) StartStepping();
}

void MeshAnimator::OnAfterInstantiate(const engine::CloneMap& map) {
    // The copy constructor took over references to the original's layers; remapping them lets the
    // clone drive its own.
    for (auto& layer : m_Layers) map.Remap(layer);
}

void MeshAnimator::OnDisable() {
    StopAllCoroutines();
    // A routine stopped from outside never reaches its last line, so the handle and the stepping
    // flag are reset here.
    m_SteppingRoutine = {};
    m_IsStepping = false;
}

void MeshAnimator::NotifyJump() {
    auto self = SelfRef<MeshAnimator>();
    // Observers are looked up for each notice, so ones added during playback are told too.
    for (auto& o : GetComponents<IMeshAnimatorObserver>()) o->OnMeshAnimatorJump(self);
}

void MeshAnimator::NotifyPlay() {
    auto self = SelfRef<MeshAnimator>();
    for (auto& o : GetComponents<IMeshAnimatorObserver>()) o->OnMeshAnimatorPlay(self);
}

void MeshAnimator::NotifyStop() {
    auto self = SelfRef<MeshAnimator>();
    for (auto& o : GetComponents<IMeshAnimatorObserver>()) o->OnMeshAnimatorStop(self);
}

} // namespace VumoMesh
