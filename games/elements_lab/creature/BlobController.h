// BlobController: the one controller of the element creature. It keeps the current element and its
// status values in statics across the lab's scenes, builds the body of the element's form (ring,
// mesh or gas body; the ice block's body while frozen) with its drawn mesh, decorations, face and
// voice, and each frame follows the body, decays the status, evaluates the evolution rules, blends
// the look towards the leading target and evolves when a rule completes. It reacts to its bodies'
// contacts (sticking, splats, landing sounds and events, the face's wince) and offers the tools and
// the effects the operations they act through.
//
// The effects floor above talks back through the hooks below (the ice block, the splats), which it
// fills in its Register function; the scenes and the effects listen to the three events.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobStatusData.h"
#include "games/elements_lab/kit/SingleBehaviour.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Material;
class MeshFilter;
class Renderer;
class Texture;
class Transform;
} // namespace engine

namespace Zintra {

class AB2DBlob;
class B2DBlob;
class B2DGasBlob;
class B2DIceBlob;
class B2DMeshBlob;
class BlobDrag;
class BlobEvoController;
class BlobFaceController;
class BlobGasController;
class BlobMesh;
class BlobOutgrowth;

// The progress keeper's part the controller uses. The lab has none yet: every step that needs one
// is skipped while `BlobController::tracker` is empty.
struct BlobEvolutionTracker {
    std::function<std::string()> GetLastUsedElement;
    std::function<void(const std::string&)> SetLastUsedElement;
    std::function<bool(int atomicNumber)> ElementHasBeenEvolved;
};

class GAMES_ELEMENTS_LAB_API BlobController : public SingleBehaviour<BlobController>,
                                              public GamesKit::B2DCollisionListener {
public:
    using OnBlobEvoDG = engine::Delegate<void(const engine::Ref<BlobDescription>&)>;
    using OnBlobCollisionDG = engine::Delegate<void(float strength, engine::Vector2 normal, engine::Vector3 pos)>;

    // Raised when a heavy rigid element lands (strength = speed x SuperHeavyness).
    engine::Event<float, engine::Vector2, engine::Vector3> OnBlobHeavyCollision;
    // Raised when the creature lands on the ground, a wall or the roof.
    engine::Event<float, engine::Vector2, engine::Vector3> OnBlobNormalCollision;
    // Raised after each evolution with the new element.
    engine::Event<const engine::Ref<BlobDescription>&> OnBlobEvo;

    // ---- Hooks the floors above fill (empty until they do) ----
    // Freezing: finds the single ice block or makes one from "Blob/BlobIceBlock", resets it
    // (full strength, first mesh) and answers its body. Without the hook the controller copies the
    // template itself and takes the body it carries, unreset.
    static std::function<engine::Ref<B2DIceBlob>()> TakeIceBlock;
    // The progress keeper; empty in this lab (its steps are skipped).
    static BlobEvolutionTracker tracker;
    // Where element descriptions come from by symbol: the game's scope ("Elements/<symbol>.asset")
    // unless a tool or test puts another in (an empty lookup puts the scope back). Put back by the
    // game's statics reset.
    using DescriptionLookup = std::function<engine::Ref<BlobDescription>(const std::string& symbol)>;
    static void SetDescriptionLookup(DescriptionLookup lookup);
    static engine::Ref<BlobDescription> LoadElement(const std::string& symbol);

    // Splat effects: handed the ground, wall and roof contacts (data, speed); set by the effects
    // loader, may stay empty.
    std::function<void(const GamesKit::B2DCollisionData&, float)> SplatController;

    // ---- Authored ----
    int BlobMeshSubdivsions = 2;
    bool InheritState = true;
    bool RebuildFlag = false;
    float MaxBounce = 10.0f;
    engine::Ref<engine::Material> BlobTexMat, BlobTex2TexMat, BlobTex2ColorMat;
    // The voice template used when the element names none.
    std::string DefaultVoice;
    engine::Ref<BlobDescription> MainDescription;

    // ---- State others read ----
    bool EvoLock = false;
    std::shared_ptr<BlobStatusData> StatusData;
    engine::Color SmokeColor{0, 0, 0, 0};
    engine::Color BlobColor{1, 0, 1, 1};
    float ShadowWidth = 0.0f;

    BlobController();
    BlobController(const BlobController& o);
    ~BlobController() override;

    // The element and the status record kept across scenes (null before the first controller and
    // after the game is left).
    static engine::Ref<BlobDescription>& savedMainDescription();
    static std::shared_ptr<BlobStatusData>& savedStatusData();

    // ---- Operations for the tools and the effects ----
    void ApplyForce(engine::Vector2 force);
    void AddForce(engine::Vector2 force);
    void PushBlob(engine::Vector2 normal, engine::Vector2 velocity, engine::Vector2 point);
    engine::Vector2 GetForce() const;
    float GetMass() const;
    engine::Ref<BlobDrag> GetBlobDrag() const { return blobDrag; }
    void RemoveStickConnectedTo(B2Handle body);
    bool GotEvolutionForCondition(BlobEvoCondition condition) const;
    // Freezes the creature into the ice block; false, with nothing changed, for a gas or an
    // element that evolves by cold.
    bool Frezz();
    void Unfrezz();
    void Supend();
    void Resume(engine::Vector3 position, bool boom);
    void ExplodeEvo();
    bool ChangeBlobDescription(const std::string& name, bool animate);

    // ---- Read by the effects and the scenes ----
    engine::Ref<AB2DBlob> CurrentBody() const { return currentB2Blob; }
    engine::Ref<B2DBlob> RingBody() const { return b2Blob; }
    engine::Ref<B2DMeshBlob> MeshBody() const { return b2MeshBlob; }
    engine::Ref<B2DGasBlob> GasBody() const { return b2GasBlob; }
    engine::Ref<B2DIceBlob> IceBody() const { return b2IceBlob; }
    engine::Ref<BlobFaceController> Face() const { return blobFaceController; }
    BlobGasController* GasController() const { return blobGasController.get(); }
    BlobShapeType Form() const;
    bool Frozen() const { return StatusData && StatusData->Frozzen; }
    bool Exploded() const { return StatusData && StatusData->Exploded; }
    bool IsDragged() const;
    float AnimationScale() const { return animationScale; }
    float EvoScale() const { return evoScale; }
    float IdleTimer() const { return idleTimer; }
    int BounceHits() const { return bounceHits; }
    bool IsMerging() const { return isMerging; }
    const std::vector<engine::Ref<BlobDescription>>& EvoDescriptions() const { return evoDescriptions; }
    engine::Vector3 SpawnPoint() const { return spawnPoint; }

    // The restitution a body of the current form gets for an authored r (bounciness above 0.9
    // wears off over MaxBounce counted bounces of a ring body).
    float ClampRestitution(float r) const;

    // ---- Engine hooks ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void ReleaseLinks();

    // B2DCollisionListener
    void OnCollisionBegin(int32_t thisIndex, int32_t otherIndex, GamesKit::B2DCollisionData& data) override;
    void OnCollisionEnd(int32_t thisIndex, int32_t otherIndex) override;
    void OnPostSolveCollision(int32_t thisIndex, int32_t otherIndex, B2Handle impulse) override;

private:
    void LoadEvoDescriptions();
    void RebuildBlob(bool buildMode);
    void DestoryBlob();
    void RebuildShader();
    void RebuildShader(const engine::Ref<BlobDescription>& target, float p);
    void RebuildB2DMaterial();
    void RebuildB2DMaterial(const engine::Ref<BlobDescription>& target, float p);
    void UpdateStatusDataTempEffect();
    void UpdateTintColor(engine::Color colour);
    void UpdateScale();
    // (both by value: a chain rule reloads the rules' targets, which the callers' references are
    // into, before the evolution is told)
    void Evolve(engine::Ref<BlobDescription> target, BlobEvo rule);
    void Settle();
    void PlayEvolveEffect(const char* templatePath);
    void SetCameraTarget();
    // A texture by its key, loaded once per controller.
    engine::Ref<engine::Texture> TextureOf(const std::string& key);
    engine::Routine BounceAnimation();
    engine::Routine BounceAnimationShort();
    engine::Routine CollsionWait();
    engine::Routine LateSayName();

    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<B2DBlob> b2Blob;
    engine::Ref<B2DMeshBlob> b2MeshBlob;
    engine::Ref<B2DGasBlob> b2GasBlob;
    engine::Ref<B2DIceBlob> b2IceBlob;
    engine::Ref<AB2DBlob> currentB2Blob;
    engine::Ref<BlobDrag> blobDrag;
    std::shared_ptr<BlobMesh> blobMesh;
    std::shared_ptr<BlobGasController> blobGasController;
    engine::Ref<BlobFaceController> blobFaceController;
    std::vector<engine::Vector2> bonePoses, pathPoses;
    bool collsionReady = false;
    bool collsionWait = false;
    std::vector<engine::Ref<BlobDescription>> evoDescriptions;
    std::vector<std::shared_ptr<BlobEvoController>> evoControllers;
    engine::Vector3 parentPosition{0.0f};
    engine::Vector3 spawnPoint{0.0f};
    float spawnAngle = 0.0f;
    int bounceHits = 0;
    std::vector<engine::Ref<engine::GameObject>> attachedObject;
    float stickySoundCooldown = 0.0f;
    std::string lastLoadedVoice;
    engine::Ref<engine::GameObject> voiceObject;
    std::vector<engine::Ref<BlobOutgrowth>> outgrowths;
    float animationScale = 1.0f;
    float evoScale = 1.0f;
    engine::Ref<engine::GameObject> evolveEffect;
    float lastEvoP = 0.0f;
    float idleTimer = 0.0f;
    bool isMerging = false;
    int meshSubdivisions = 2;
    std::unordered_map<std::string, engine::Ref<engine::Texture>> textures;
};

// Registers the controller's type.
GAMES_ELEMENTS_LAB_API void RegisterBlobController();

} // namespace Zintra
