// MeshAnimator: plays a mesh animation (one whole mesh per frame at a fixed interval) on its
// object's mesh filter: forwards or backwards, once, n + 1 times or endlessly, time scaled by a
// speed multiplier, telling a delegate about play, stop and every new frame. A long frame steps
// through every frame it covers, with one callback each. MatchingMeshAnimator follows the main
// animation on an extra layer ("_Light", "_Face") by name.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/MeshAnimationAsset.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
} // namespace engine

namespace Wispen {

class MeshAnimator;

class GAMES_GHOST_HOUSE_API IMeshAnimatorDelegate {
public:
    virtual ~IMeshAnimatorDelegate() = default;
    virtual void OnMeshAnimatorFrame(MeshAnimator& animator) = 0;
    virtual void OnMeshAnimatorPlay(MeshAnimator& animator) = 0;
    virtual void OnMeshAnimatorStop(MeshAnimator& animator) = 0;
};

class MeshAnimator;
class MeshAnimationAssetObject;
class MeshLoadOperation;

// The animator's crop box in the world, recomputed only when the animation's crop or the object's
// placement has changed.
class MeshAnimatorCropMediator {
public:
    explicit MeshAnimatorCropMediator(MeshAnimator* animator);
    const MeshAnimationAsset* Animation() const;
    bool IsValid() const;
    engine::Bounds Update();
    engine::Bounds Invalidate();
    int recomputed() const { return m_Recomputed; }

private:
    engine::Bounds AnimationCrop, AnimatorCrop;
    MeshAnimator* Animator;
    engine::Matrix4x4 AnimatorMatrix{1.0f};
    engine::Transform* Transform;
    int m_Recomputed = 0;
};

class GAMES_GHOST_HOUSE_API MeshAnimator : public engine::Component {
public:
    bool IsComplete = false;

    // The object's own animation, taken over when the animator is created while no animation is
    // set; its Path becomes AnimationAssetPath.
    engine::Ref<MeshAnimationAssetObject> AnimationAsset;
    // Background loading through the mesh loader (objects marked IsAsync).
    bool IsAsync = false;
    // The path of the object's animation: given to the taken-over animation, and the load path.
    std::string AnimationAssetPath;
    bool IsLoading() const { return m_IsLoading; }
    // A wait handle that finishes when the load is over; none when nothing is to be loaded.
    engine::Coroutine Load(int priority = 0);
    void Unload();
    // The world-space crop box of the animation.
    engine::Bounds Crop();
    MeshAnimatorCropMediator* cropMediator() const { return m_CropMediator.get(); }
    ~MeshAnimator() override;

    const MeshAnimationAsset* Animation() const { return m_Animation; }
    void SetAnimation(const MeshAnimationAsset* animation);
    int Loop() const { return m_Loop; }
    void SetLoop(int loop) { m_Loop = loop < -1 ? -1 : loop; }
    bool Reversed() const { return m_Reversed; }
    float SpeedMultiplier() const { return m_SpeedMultiplier; }
    void SetSpeedMultiplier(float m) { m_SpeedMultiplier = m; }
    float AccumulatedTime() const { return m_AccumulatedTime; }
    int CurrentFrame() const { return m_CurrentFrame; }
    bool IsPlaying() const { return m_IsPlaying; }
    bool AutoPlay = false;
    int DefaultFrame = 0;
    IMeshAnimatorDelegate* Delegate = nullptr;

    bool IsLoaded() const { return m_Animation && m_Animation->frameCount() > 0; }
    int CurrentIndex() const;
    int LastIndex() const { return IsLoaded() ? m_Animation->frameCount() - 1 : 0; }
    int LastFrame() const;
    engine::Ref<engine::Mesh> SharedMesh() const;

    void Play(float speedMultiplier);
    void Play(int frame, float speedMultiplier);
    void PlayReversed(float speedMultiplier);
    void PlayReversed(int frame, float speedMultiplier);
    void Stop();
    void Stop(int frame);
    void Jump(int frame);
    int ClampFrame(int frame) const;
    void Step(float time);

    // A mesh shown while no animation is set (a figure whose animations are missing stays visible).
    void SetStill(engine::Ref<engine::Mesh> mesh) { m_Still = std::move(mesh); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadRoutine();
    std::shared_ptr<MeshLoadOperation> m_Operation;
    bool m_IsLoading = false;
    std::unique_ptr<MeshAnimatorCropMediator> m_CropMediator;
    engine::Ref<engine::Mesh> m_Still;
    void StartPlay();
    void Show();

    const MeshAnimationAsset* m_Animation = nullptr;
    bool m_Reversed = false;
    float m_SpeedMultiplier = 0.0f;
    float m_AccumulatedTime = 0.0f;
    int m_CurrentFrame = 0;
    bool m_IsPlaying = false;
    int m_Loop = 0;
};

// A layer that follows the main animation: it plays the animation named as the main one plus
// `animationNameEnd`, on the MeshAnimator of its own object. The light layer's material carries
// an "_Intensity" that the room's light effect scales.
class GAMES_GHOST_HOUSE_API MatchingMeshAnimator : public engine::Component {
public:
    std::string animationNameEnd = "_Light";
    // The layer's animation for a main animation: "_LowMem" stays last.
    static std::string MatchingName(const std::string& animationName, const std::string& ending);

    MeshAnimator* animator() const { return myMeshanimator; }
    // The layer's asset for a main animation's name, loaded by name; null when there is none.
    const MeshAnimationAsset* LoadAnimation(const std::string& animationName) const;
    void SetMatchingAnimation(const MeshAnimationAsset* animationToPlay);
    void SetMatchingAnimation(const std::string& animationName);
    void PlayMatchingAnimation(const MeshAnimationAsset* animationToPlay, bool loop, int frame, float speedMultiplier);
    void PlayMatchingAnimation(const std::string& animationName, bool loop, int frame, float speedMultiplier);
    void SetLoop(bool loop);
    void SetSpeedMultiplier(float speedMultiplier);
    void SetMaterialMultiplier(float mult);
    float baseIntensity() const { return intensityFloat; }

    void Awake() override;
    void OnEnable() override;

private:
    MeshAnimator* myMeshanimator = nullptr;
    float intensityFloat = 1.0f;
    bool hasIntensity = false;
};

} // namespace Wispen
