// MeshAnimator (first family): frame counting, stepping, the delegate calls and loading on
// demand.
#include "framework/presentation/MeshAnimation/Engine/MeshAnimator.h"

#include "framework/presentation/MeshAnimation/Engine/MeshLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"

#include <cmath>

namespace VumoEngine {

// Plays an animation by swapping the mesh on the object's mesh filter as time passes. Awake picks
// the delegate and the asset and shows the default frame; afterwards Update feeds Step, which
// turns accumulated seconds into frame advances and reports each one. The frame counter runs on
// across repeated passes and is reduced to an index into the asset only when a mesh is looked up.
// For assets loaded on demand, Load starts a routine that fills in the animation and Unload undoes
// it. A copy takes the settings and current frame, but not the playing state, load state or cached
// components.
MeshAnimator::MeshAnimator(const MeshAnimator& other)
    : engine::Component(other), m_Animation(other.m_Animation), m_AnimationAsset(other.m_AnimationAsset),
      m_AnimationAssetPath(other.m_AnimationAssetPath), m_AnimationAssetGuid(other.m_AnimationAssetGuid),
      m_AutoPlay(other.m_AutoPlay), m_CurrentFrame(other.m_CurrentFrame), m_DefaultFrame(other.m_DefaultFrame),
      m_Delegate(other.m_Delegate), m_IsAsync(other.m_IsAsync), m_Loop(other.m_Loop) {}

engine::Ref<engine::Material> MeshAnimator::DefaultMaterial() {
    // The reference lives on the heap and is not freed, so no destructor runs for it at program
    // exit.
    static auto* material = new engine::Ref<engine::Material>();
    // A failed shader lookup leaves the reference empty, so the next call tries again.
    if (!*material) {
        auto shader = engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque");
        if (shader) {
            *material = engine::MakeRef<engine::Material>(shader);
            (*material)->SetName("Default");
        }
    }
    return *material;
}

engine::Ref<engine::MeshFilter> MeshAnimator::MeshFilter() const {
    if (!m_Filter) m_Filter = GetComponent<engine::MeshFilter>();
    return m_Filter;
}

engine::Ref<engine::MeshRenderer> MeshAnimator::MeshRenderer() const {
    if (!m_Renderer) m_Renderer = GetComponent<engine::MeshRenderer>();
    return m_Renderer;
}

IMeshAnimatorDelegate* MeshAnimator::Delegate() const {
    return m_Delegate ? dynamic_cast<IMeshAnimatorDelegate*>(m_Delegate.get()) : nullptr;
}

int MeshAnimator::FrameCount() const { return m_Animation ? m_Animation->MeshCount() : 0; }

bool MeshAnimator::IsLoaded() const { return FrameCount() > 0; }

int MeshAnimator::LastIndex() const { return IsLoaded() ? FrameCount() - 1 : 0; }

int MeshAnimator::LastFrame() const {
    if (!IsLoaded()) return 0;
    // Loop values 0 and -1 both end at the last frame of a single pass.
    if (m_Loop < 1) return FrameCount() - 1;
    // With 10 frames and Loop 2 there are three passes, so the last frame is 3 * 10 - 1 = 29.
    return (m_Loop + 1) * FrameCount() - 1;
}

// Frame 23 of a 10-frame animation is index 3 of its third pass.
int MeshAnimator::CurrentIndex() const { return IsLoaded() ? m_CurrentFrame % FrameCount() : 0; }

engine::Ref<MeshAsset> MeshAnimator::SharedMesh() const {
    return IsLoaded() ? m_Animation->MeshAt(CurrentIndex()) : engine::Ref<MeshAsset>();
}

float MeshAnimator::Duration() const { return m_Animation ? m_Animation->Duration() : -1.0f; }

float MeshAnimator::Progress() const {
    const float duration = Duration();
    // The negated comparison also turns away a NaN duration, as well as the -1 that Duration gives
    // without an animation.
    if (!m_Animation || !(duration > 0.0f)) return 0.0f;
    // For 5 frames over 2 seconds, index 2 with 0.1 seconds accumulated gives 2 / 4 + 0.1 / 2 =
    // 0.55.
    const int last = LastIndex();
    // A one-frame animation is at its start.
    float p = (last > 0 ? static_cast<float>(CurrentIndex()) / static_cast<float>(last) : 0.0f) +
              m_AccumulatedTime / duration;
    if (!(p > 0.0f)) return 0.0f;
    return p > 1.0f ? 1.0f : p;
}

engine::Bounds MeshAnimator::Bounds() const {
    auto r = MeshRenderer();
    return r ? r->bounds() : engine::Bounds();
}

engine::Bounds MeshAnimator::Crop() {
    if (!CropMediator) CropMediator = std::make_unique<MeshAnimatorCropMediator>(this);
    return CropMediator->Update();
}

int MeshAnimator::ClampFrame(int frame) const {
    if (!IsLoaded()) return 0;
    // Finite playback holds at the last frame, while endless playback wraps: with 10 frames, frame
    // 10 becomes 0.
    if (m_Loop >= 0) return frame < LastFrame() ? frame : LastFrame();
    return frame % FrameCount();
}

void MeshAnimator::Show() {
    // A frame without a mesh clears the filter, so an empty frame draws nothing.
    if (auto filter = MeshFilter()) filter->SetSharedMesh(MeshAsset::ToMesh(SharedMesh()));
}

void MeshAnimator::Jump(int frame) {
    // Without an animation the filter is cleared, but the current frame and accumulated time keep
    // their values.
    if (!m_Animation) {
        if (auto filter = MeshFilter()) filter->SetSharedMesh(nullptr);
        return;
    }
    m_AccumulatedTime = 0.0f;
    m_CurrentFrame = ClampFrame(frame);
    Show();
}

void MeshAnimator::Play() {
    if (m_IsPlaying) return;
    m_AccumulatedTime = 0.0f;
    IsComplete = false;
    // Set before the delegate is called, so a Play() made from inside a callback returns at once.
    // It is also set when no animation is loaded yet; Step then waits for one.
    m_IsPlaying = true;
    // Playback resumes from the current frame, except that it starts over when it stands on the
    // last one.
    Jump(m_CurrentFrame == LastFrame() ? 0 : m_CurrentFrame);
    if (auto* d = Delegate()) {
        d->OnMeshAnimatorPlay(*this);
        d->OnMeshAnimatorFrame(*this);
    }
}

void MeshAnimator::Stop() {
    if (!m_IsPlaying) return;
    m_AccumulatedTime = 0.0f;
    // Cleared before the callback, so a nested Stop() does nothing. The current frame and its mesh
    // stay as they are.
    m_IsPlaying = false;
    if (auto* d = Delegate()) d->OnMeshAnimatorStop(*this);
}

void MeshAnimator::Step(float time) {
    auto renderer = MeshRenderer();
    // Time spent unloaded or with the renderer disabled is discarded, so playback does not leap
    // ahead afterwards. A one-frame animation also leaves here and so does not complete by
    // stepping.
    if (!m_IsPlaying || !IsLoaded() || FrameCount() == 1 || !renderer || !renderer->enabled()) {
        m_AccumulatedTime = 0.0f;
        return;
    }
    m_AccumulatedTime += time;
    const float interval = Duration() / static_cast<float>(FrameCount());
    const float quotient = m_AccumulatedTime / interval;
    // A zero duration makes the quotient infinite or NaN, which counts as no frames to advance.
    // With 4 frames over 2 seconds the interval is 0.5, so 1.2 accumulated seconds give n = 2.
    const int n = std::isfinite(quotient) && quotient > 0 ? static_cast<int>(std::floor(quotient)) : 0;
    for (int i = 0; i < n; ++i) {
        // Tested before advancing, so the last frame stays up for a full interval before playback
        // ends.
        if (m_Loop >= 0 && m_CurrentFrame == LastFrame()) {
            // Set ahead of Stop so that the delegate's stop callback can tell a finished run from
            // an interrupted one.
            IsComplete = true;
            Stop();
            return; // the playback ended: AccumulatedTime stays 0
        }
        m_CurrentFrame = ClampFrame(m_CurrentFrame + 1);
        Show();
        if (auto* d = Delegate()) d->OnMeshAnimatorFrame(*this);
    }
    // The remainder carries over to the next step: 1.2 - 2 * 0.5 leaves 0.2 seconds.
    m_AccumulatedTime -= static_cast<float>(n) * interval;
}

engine::Coroutine MeshAnimator::Load(int32_t priority) {
    auto loader = MeshLoader::Instance();
    if (!loader || !m_IsAsync || IsLoaded() || m_AnimationAssetGuid.empty()) return {};
    auto operation = loader->Load(m_AnimationAssetGuid, priority);
    if (!LoadOperation) LoadOperation = operation;
    // One routine at a time delivers the asset; further calls during a load only get a handle to
    // wait on.
    if (!IsLoading) {
        IsLoading = true;
        m_LoadRoutine = StartCoroutine(LoadRoutine(operation));
    }
    return operation->Wait();
}

engine::Routine MeshAnimator::LoadRoutine(std::shared_ptr<MeshLoadOperation> operation) {
    IsLoading = true;
    // Polled by hand, as MeshLoadOperation's own wait (a co_await temporary holding the
    // operation would be destroyed twice by GCC 12).
    while (operation->State() != MeshLoadOperationState::Cancelled &&
           operation->State() != MeshLoadOperationState::Done)
        co_await engine::NextFrame();
    // Only the animation is assigned here. The filter receives a mesh the next time a frame is
    // shown.
    m_Animation = operation->Asset();
    IsLoading = false;
}

void MeshAnimator::Unload() {
    if (!m_IsAsync) return;
    // A load still under way must not bring the animation back afterwards.
    if (m_LoadRoutine.IsRunning()) StopCoroutine(m_LoadRoutine);
    m_LoadRoutine = {};
    m_Animation.reset();
    if (auto filter = MeshFilter()) filter->SetSharedMesh(nullptr);
    // Gives up this animator's share of the operation; when the last share goes, its destructor
    // flags unused assets for unloading.
    LoadOperation.reset();
    IsLoading = false;
}

void MeshAnimator::Awake() {
    if (auto renderer = MeshRenderer()) {
        auto material = renderer->sharedMaterial();
        if (!material || !material->shader()) renderer->SetSharedMaterial(DefaultMaterial());
    }
    if (!Delegate()) {
        // The first component that implements the interface wins, in the order of the component
        // list.
        for (auto& c : gameObject()->components()) {
            if (dynamic_cast<IMeshAnimatorDelegate*>(c.get())) {
                m_Delegate = engine::Ref<engine::Object>(std::static_pointer_cast<engine::Object>(c));
                break;
            }
        }
    }
    // An animation that is already set takes precedence over the directly referenced asset.
    if (!m_Animation && m_AnimationAsset) {
        m_Animation = m_AnimationAsset;
        m_Animation->SetPath(m_AnimationAssetPath);
    }
    // Must follow the assignment above, since Jump clears the filter when there is no animation.
    Jump(m_DefaultFrame);
}

void MeshAnimator::Start() {
    if (m_AutoPlay) Play();
}

void MeshAnimator::Update() { Step(engine::Time::deltaTime()); }

} // namespace VumoEngine
