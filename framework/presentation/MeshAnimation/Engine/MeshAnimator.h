// MeshAnimator (first family): plays a MeshAnimationAsset frame by frame on one object by
// replacing the mesh of its mesh filter. Time is kept in seconds; frames are counted across
// repeated passes (Loop -1 repeats for ever, 0 plays once, n plays n + 1 passes). A late frame
// shows several frames in one step, each reported to the delegate. The asset can be loaded on
// demand through the MeshLoader. Needs a mesh filter and a mesh renderer on its object.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Engine/IMeshAnimatorDelegate.h"
#include "framework/presentation/MeshAnimation/Engine/MeshAnimationAsset.h"
#include "framework/presentation/MeshAnimation/Engine/MeshAnimatorCropMediator.h"
#include "framework/presentation/MeshAnimation/Engine/MeshLoadOperation.h"

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <string>

namespace VumoEngine {

class FRAMEWORK_PRESENTATION_API MeshAnimator : public engine::Component {
public:
    MeshAnimator() = default;
    MeshAnimator(const MeshAnimator& other);

    // The shared "Default" material of "Vumo Vumo/Core/Vertex Color Opaque".
    static engine::Ref<engine::Material> DefaultMaterial();

    float AccumulatedTime() const { return m_AccumulatedTime; }
    void SetAccumulatedTime(float t) { m_AccumulatedTime = t; }
    const engine::Ref<MeshAnimationAsset>& Animation() const { return m_Animation; }
    void SetAnimation(const engine::Ref<MeshAnimationAsset>& animation) { m_Animation = animation; }
    const engine::Ref<MeshAnimationAsset>& AnimationAsset() const { return m_AnimationAsset; }
    void SetAnimationAsset(const engine::Ref<MeshAnimationAsset>& asset) { m_AnimationAsset = asset; }
    const std::string& AnimationAssetPath() const { return m_AnimationAssetPath; }
    void SetAnimationAssetPath(const std::string& path) { m_AnimationAssetPath = path; }
    const std::string& AnimationAssetGuid() const { return m_AnimationAssetGuid; }
    void SetAnimationAssetGuid(const std::string& guid) { m_AnimationAssetGuid = guid; }
    bool AutoPlay() const { return m_AutoPlay; }
    void SetAutoPlay(bool v) { m_AutoPlay = v; }
    int CurrentFrame() const { return m_CurrentFrame; }
    void SetCurrentFrame(int frame) { m_CurrentFrame = frame; }
    int DefaultFrame() const { return m_DefaultFrame; }
    void SetDefaultFrame(int frame) { m_DefaultFrame = frame; }
    // The delegate when the stored object implements IMeshAnimatorDelegate.
    IMeshAnimatorDelegate* Delegate() const;
    // Keeps the value only when it is an engine object.
    void SetDelegate(const engine::Ref<engine::Object>& receiver) { m_Delegate = receiver; }
    bool IsAsync() const { return m_IsAsync; }
    void SetIsAsync(bool v) { m_IsAsync = v; }
    bool IsPlaying() const { return m_IsPlaying; }
    void SetIsPlaying(bool v) { m_IsPlaying = v; }
    int Loop() const { return m_Loop; }
    // Stores at least -1.
    void SetLoop(int loop) { m_Loop = loop < -1 ? -1 : loop; }
    bool IsComplete = false;
    std::shared_ptr<MeshLoadOperation> LoadOperation;
    bool IsLoading = false;
    std::unique_ptr<MeshAnimatorCropMediator> CropMediator;

    bool IsLoaded() const;
    int LastIndex() const;
    int LastFrame() const;
    int CurrentIndex() const;
    engine::Ref<MeshAsset> SharedMesh() const;
    float Duration() const;
    float Progress() const;
    engine::Bounds Bounds() const;
    engine::Bounds Crop();
    engine::Ref<engine::MeshRenderer> MeshRenderer() const;
    engine::Ref<engine::MeshFilter> MeshFilter() const;

    void Play();
    void Play(int frame) {
        Jump(frame);
        Play();
    }
    void Stop();
    void Stop(int frame) {
        Stop();
        Jump(frame);
    }
    void Jump(int frame);
    // Advances by time seconds (the engine calls it once per frame with the frame's delta).
    void Step(float time);
    int ClampFrame(int frame) const;

    // Loads the asset by GUID through the loader; a handle to wait on, or none.
    engine::Coroutine Load() { return Load(0); }
    engine::Coroutine Load(int32_t priority);
    void Unload();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show();
    engine::Routine LoadRoutine(std::shared_ptr<MeshLoadOperation> operation);
    int FrameCount() const;

    float m_AccumulatedTime = 0.0f;
    engine::Ref<MeshAnimationAsset> m_Animation;
    engine::Ref<MeshAnimationAsset> m_AnimationAsset;
    std::string m_AnimationAssetPath;
    std::string m_AnimationAssetGuid;
    bool m_AutoPlay = false;
    int m_CurrentFrame = 0;
    int m_DefaultFrame = 0;
    engine::Ref<engine::Object> m_Delegate;
    bool m_IsAsync = false;
    bool m_IsPlaying = false;
    int m_Loop = 0;
    mutable engine::Ref<engine::MeshFilter> m_Filter;
    mutable engine::Ref<engine::MeshRenderer> m_Renderer;
    engine::Coroutine m_LoadRoutine;
};

} // namespace VumoEngine
