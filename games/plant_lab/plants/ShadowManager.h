// ShadowManager: soft blob shadows under the lab's walking plants, toys and watering can. A single
// scene component on the main camera's object: it hands out pooled Shadows (DoShadowFor), moves
// them onto their targets after every frame, and draws them after the main camera has rendered,
// each with the blob mesh in two passes (a wide faint halo, then the darker core). A freed shadow
// shrinks away as its target travels from where it was freed and goes back to the pool when its
// target is gone. No shadow has a renderer of its own.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
} // namespace engine

namespace Gruvio {

class ShadowManager;

class GAMES_PLANT_LAB_API Shadow {
public:
    engine::WeakRef<engine::GameObject> target;
    // Its own object under the manager (inactive while pooled).
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowOffset{0.0f};

    // Shows the shadow for the target: scale (size.x / (2 e.x), size.y / (2 e.y), size.z / (2 e.z))
    // of the blob's half-extents e, a hair above the target's feet; not freeing.
    void Setup(const engine::Ref<engine::GameObject>& newTarget, const engine::Vector3& size);
    // Starts shrinking away from where the target is now.
    void Free();
    // Hidden and without a target.
    void Destroy();
    bool isFreeing() const { return _isFreeing; }

    // After a frame: onto the target (shrinking while freeing); false when the target is gone.
    bool Tick();

private:
    friend class ShadowManager;
    engine::Ref<engine::Mesh> _mesh;
    bool _isFreeing = false;
    engine::Vector3 _lastActivePosition{0.0f};
};

class GAMES_PLANT_LAB_API ShadowManager : public SingleBehaviour<ShadowManager>, public engine::ICameraRenderListener {
public:
    static constexpr const char* kHaloShaderName = "Gruvio/BlobShadowHalo";
    static constexpr const char* kCoreShaderName = "Gruvio/BlobShadowCore";
    // A shadow lies this far above its target's feet (clear of the floor it darkens).
    static constexpr float kLift = 0.012f;
    // The blob: a flat disc 1 across, 0.02 thick, its colour's alpha fading to its rim.
    engine::Ref<engine::Mesh> shadowMesh;
    // The shadows' objects hang here (the manager's own object when not set); not under a moving
    // camera, so that a shadow stays where its target is.
    engine::Ref<engine::Transform> shadowParent;
    // The two passes; made from the blob's shaders when not given.
    engine::Ref<engine::Material> haloMaterial, coreMaterial;

    // A shadow for the target, or null without a manager.
    static std::shared_ptr<Shadow> DoShadowFor(const engine::Ref<engine::GameObject>& target,
                                               const engine::Vector3& size);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnPostRender() override;

    const std::vector<std::shared_ptr<Shadow>>& activeShadows() const { return _activeShadows; }
    std::size_t pooledCount() const { return _shadowPool.size(); }
    // Mesh draws in the last render of the main camera (two per shadow).
    int drawsLastRender() const { return _drawsLastRender; }

    // The blob mesh (made once).
    static engine::Ref<engine::Mesh> BlobMesh();

private:
    std::shared_ptr<Shadow> Take();
    std::vector<std::shared_ptr<Shadow>> _activeShadows;
    std::vector<std::shared_ptr<Shadow>> _shadowPool;
    int _drawsLastRender = 0;
};

// Registers the blob's two shaders (once).
GAMES_PLANT_LAB_API void RegisterBlobShadowShaders();

} // namespace Gruvio
