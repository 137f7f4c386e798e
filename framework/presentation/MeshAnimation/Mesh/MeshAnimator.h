// MeshAnimator (layered): plays the MeshAnimation that a source component on the same object
// supplies (IMeshAnimatorSource). For every layer of the animation it keeps one child layer
// object (L0000, L0001, ...) showing that layer's mesh of the current frame, through a mesh
// renderer or, under a canvas, through a mesh graphic. It steps forward or backward at the
// animation's frame rate, once or in a loop, and tells the IMeshAnimatorObserver components on
// its object of jumps, play and stop. Layer objects are rebuilt only when the animation's version
// differs from the one they were built for (never while Locked).
//
// Stepping runs in a routine while playing and the object is active; disabling the component
// stops it (playing stays set, so enabling again resumes).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/AbstractMeshAnimatorLayer.h"
#include "framework/presentation/MeshAnimation/Mesh/IMeshAnimatorSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorModes.h"

#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimator : public engine::Component {
public:
    MeshAnimator() = default;
    MeshAnimator(const MeshAnimator& other);

    // Settings (the setters store only a different value).
    bool AutoPlay() const { return m_AutoPlay; }
    void SetAutoPlay(bool v) { m_AutoPlay = v; }
    int CurrentIndex() const { return m_CurrentIndex; }
    // Stores the normalized index without showing it.
    void SetCurrentIndex(int index) { m_CurrentIndex = Normalize(index); }
    MeshAnimatorDirection Direction() const { return m_Direction; }
    void SetDirection(MeshAnimatorDirection d) { m_Direction = d; }
    MeshAnimatorFramerate Framerate() const { return m_Framerate; }
    void SetFramerate(MeshAnimatorFramerate f) { m_Framerate = f; }
    bool IsLoop() const { return m_IsLoop; }
    void SetIsLoop(bool v) { m_IsLoop = v; }
    const std::vector<engine::Ref<AbstractMeshAnimatorLayer>>& Layers() const { return m_Layers; }
    // Stores only an array that is not element-wise equal.
    void SetLayers(std::vector<engine::Ref<AbstractMeshAnimatorLayer>> layers);
    bool Locked() const { return m_Locked; }
    void SetLocked(bool v) { m_Locked = v; }
    const std::string& Version() const { return m_Version; }
    void SetVersion(const std::string& v) { m_Version = v; }
    // Authored options of the canvas mode.
    MeshAnimatorRenderMode m_RenderMode = MeshAnimatorRenderMode::Auto;
    bool m_EnableCanvasOptimization = false;
    bool m_RaycastTarget = false;

    float ElapsedTime() const { return m_ElapsedTime; }
    bool IsComplete() const { return m_IsComplete; }
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsStepping() const { return m_IsStepping; }

    // The source's animation, looked up on every access.
    engine::Ref<MeshAnimation> Animation() const;
    int LastIndex() const;
    // Seconds of one pass; -1 without an animation.
    float Duration() const;
    float Progress() const;
    bool IsVisible() const;
    // The source animation's version differs from the one the layers were built for.
    bool Dirty() const;
    // The rectangle around the layers' boxes (x and y), at the animator's world z.
    engine::Bounds Bounds() const;

    void Play();
    void Play(int index) {
        Jump(index);
        Play();
    }
    void Stop();
    void Stop(int index) {
        Stop();
        Jump(index);
    }
    // Re-shows the current frame.
    void Jump() { Jump(m_CurrentIndex); }
    void Jump(int index);
    void Forward() { SetDirection(MeshAnimatorDirection::Forward); }
    void Reverse() { SetDirection(MeshAnimatorDirection::Reverse); }
    void StepForward(int count);
    void StepReverse(int count);

    // Takes the source's animation when its version differs (or always with force).
    void Pull(bool force);
    // Fits the layer objects to the animation's layers; with force all are made anew.
    void Build(bool force);
    int Normalize(int index) const;
    float IndexToRatio(int index) const;
    int RatioToIndex(float ratio) const;
    MeshAnimatorRenderMode DetectRenderMode() const;

    void BuildCanvasOptimization();
    void RemoveCanvasOptimization();
    void AddSubCanvas();
    void RemoveSubCanvas();
    void AddRaycaster();
    void RemoveRaycaster();
    // The authoring tool's default layer material; none in the app.
    engine::Ref<engine::Material> FindDefaultMaterial() const { return {}; }

    void Awake() override;
    void OnEnable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void OnDisable() override;

private:
    engine::Routine Stepping();
    void StartStepping();
    void NotifyJump();
    void NotifyPlay();
    void NotifyStop();
    int FrameCount(const engine::Ref<MeshAnimation>& animation) const;
    // Normalize and Jump for an animation the caller has already looked up.
    int NormalizeTo(int index, int frames) const;
    void JumpIn(const engine::Ref<MeshAnimation>& animation, int index);

    bool m_AutoPlay = false;
    int m_CurrentIndex = 0;
    MeshAnimatorDirection m_Direction = MeshAnimatorDirection::Forward;
    MeshAnimatorFramerate m_Framerate = MeshAnimatorFramerate::Variable;
    bool m_IsLoop = false;
    std::vector<engine::Ref<AbstractMeshAnimatorLayer>> m_Layers;
    bool m_Locked = false;
    std::string m_Version;

    float m_ElapsedTime = 0.0f;
    bool m_IsComplete = false;
    bool m_IsPlaying = false;
    bool m_IsStepping = false;
    engine::Coroutine m_SteppingRoutine;
};

} // namespace VumoMesh
