// One of the small creatures an exploded creature bursts into: it hops and squeaks the element's
// name, drifts toward a bigger one the child drags, and merges into it on touching. The last one
// left grows to the final pop. Its body, shape and drag are the template's physics parts, reached
// through the MiniBlobBody calls the physics floor binds (none: the mini only moves by hand).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include <functional>
#include <vector>

namespace Zintra {

class MiniBlob;
class MiniBlobFace;
class MiniBlobShadow;

// What a mini needs of its physics parts.
struct MiniBlobBody {
    std::function<void()> startAndEnable;
    std::function<engine::Vector2()> velocity;
    std::function<void(engine::Vector2)> setVelocity;
    std::function<void(engine::Vector2 impulse)> applyImpulse;
    std::function<float()> mass;
    std::function<float()> angle; // radians
    std::function<float()> angularVelocity;
    std::function<void(float)> setAngularVelocity;
    std::function<void(float)> setGravityScale;
    // Destroys the shape, the drag and the body (a merging mini is only a picture).
    std::function<void()> destroy;
};

class GAMES_ELEMENTS_LAB_API MiniBlob : public engine::Component {
public:
    // Binds a mini's physics parts and its drag events (calling OnDragStart / OnDragEnd); the
    // default is the shared physics' (MiniBlobPhysics.h), which null puts back.
    using Binder = std::function<MiniBlobBody(MiniBlob& mini)>;
    static void SetBinder(Binder binder);

    bool IsDraged = false;
    engine::WeakRef<MiniBlob> TargetBlob;
    float Size = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> FaceTemplates;
    engine::Ref<engine::GameObject> ShadowTemplate;
    engine::Ref<engine::Material> BlobGasFaceMaterial;
    bool StopRot = false;
    bool UseJump = true;

    void Setup(const EffectLook& look, float baseSize, engine::Vector3 position, engine::Vector3 velocity);
    void Merge(const engine::Ref<MiniBlob>& mergeWith);
    void Grow(float size);
    void FinalGrow();
    void Remove();
    void ResetJump();
    void OnDragStart();
    void OnDragEnd();

    bool IsGrowingToFinalSize() const { return m_GrowingToFinalSize; }
    bool IsMerging() const { return m_Merging; }
    float MeshScale() const { return m_MeshScale; }
    float JumpTime() const { return m_JumpTime; }
    const engine::Ref<MiniBlobFace>& Face() const { return m_Face; }
    MiniBlobBody& Body() { return m_Body; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpOnce();
    void ApplyScale();
    engine::Routine Bounce();
    engine::Routine MergeInto(engine::WeakRef<MiniBlob> partner);
    engine::Routine FinalAnimation();

    bool m_Started = false;
    bool m_GrowingToFinalSize = false;
    bool m_Merging = false;
    float m_JumpTime = 2.0f;
    float m_MeshScale = 1.0f;
    float m_JumpScale = 1.0f;
    EffectLook m_Look;
    MiniBlobBody m_Body;
    engine::Ref<engine::Material> m_Mat;
    engine::Ref<MiniBlobFace> m_Face;
    engine::Ref<MiniBlobShadow> m_Shadow;
};

} // namespace Zintra
