// The creature's controller: statics kept across scenes, the build per form, the frame (follow,
// decay, rules, blend, idle), contacts and the operations of the tools and effects.
#include "games/elements_lab/creature/BlobController.h"

#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DIceBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobEvoController.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobGasController.h"
#include "games/elements_lab/creature/BlobMesh.h"
#include "games/elements_lab/creature/BlobOutgrowth.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/MeshExtensions.h"
#include "games/elements_lab/kit/ScopedAssets.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

namespace {

constexpr float kRadToDeg = 57.29578f;
// The drawn mesh is allocated for this many bones, and RebuildBlob caps the drawn count at it, so
// a ring of 30 bones would be drawn through its first 24.
constexpr int kMeshMaxBones = 24;
// Leading progress at or above this makes Update evolve; anything lower only blends towards the
// target.
constexpr float kEvolveAt = 0.985f;

// Outlives any single controller. Evolve and ChangeBlobDescription keep it equal to
// MainDescription, and the next Awake prefers it to the authored element.
engine::Ref<BlobDescription> g_SavedDescription;
// Shares one record with the live controller's StatusData rather than holding a snapshot, so
// changes made during play are already here when the next scene's Awake looks.
std::shared_ptr<BlobStatusData> g_SavedStatus;

const bool kControllerStaticsReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "creature: the kept element, status, tracker and hooks", [] {
        g_SavedDescription = nullptr;
        g_SavedStatus = nullptr;
        BlobController::tracker = {};
        BlobController::TakeIceBlock = nullptr;
        // An empty lookup sends LoadElementDescription back to BlobDescription::Load.
        BlobController::SetDescriptionLookup(nullptr);
    });

engine::Color CtrlLerpColour(const engine::Color& a, const engine::Color& b, float t) {
    return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

float CtrlLerp(float a, float b, float t) { return a + (b - a) * t; }

bool CtrlIsSurface(int tag) {
    return tag == CollisionTag::Ground || tag == CollisionTag::Wall || tag == CollisionTag::Roof;
}

// Gives zero for a vector too short to have a direction, such as a bone lying on the centre or a
// contact at rest, and so avoids a division by zero.
engine::Vector2 CtrlUnitOrZero(engine::Vector2 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len <= 0.00001f ? engine::Vector2(0.0f) : v / len;
}

void CtrlPlaySound(const char* name, float pitch, float volume) { AudioManager::Play(name, pitch, volume); }

// An object template by its path in the game's scope; null (logged) when it does not load.
engine::Ref<engine::GameObject> LoadControllerTemplate(const std::string& path) {
    // An empty path means nothing was asked for, so it returns null without the warning that a
    // failed load gives.
    if (path.empty()) return nullptr;
    auto tmpl = ScopedAssets::Load<engine::GameObject>(ScopedAssets::TemplateKey(path));
    if (!tmpl) engine::Debug::LogWarning("BlobController: no template \"" + path + "\"");
    return tmpl;
}

// Kept as a function-local static so that it is constructed on first use, even when that use comes
// from another file's static initialisation.
BlobController::DescriptionLookup& DescriptionSource() {
    static BlobController::DescriptionLookup lookup;
    return lookup;
}

engine::Ref<BlobDescription> LoadElementDescription(const std::string& symbol) {
    if (symbol.empty()) return nullptr;
    // Once set, the lookup replaces loading altogether: a null from it is the final answer and is
    // not followed by a try at BlobDescription::Load.
    if (const auto& lookup = DescriptionSource()) return lookup(symbol);
    return BlobDescription::Load(symbol);
}

} // namespace

std::function<engine::Ref<B2DIceBlob>()> BlobController::TakeIceBlock;
BlobEvolutionTracker BlobController::tracker;

void BlobController::SetDescriptionLookup(DescriptionLookup lookup) { DescriptionSource() = std::move(lookup); }
engine::Ref<BlobDescription> BlobController::LoadElement(const std::string& symbol) {
    return LoadElementDescription(symbol);
}

// Handed out by reference, so a caller can replace or clear what the next Awake will take up.
engine::Ref<BlobDescription>& BlobController::savedMainDescription() { return g_SavedDescription; }
std::shared_ptr<BlobStatusData>& BlobController::savedStatusData() { return g_SavedStatus; }

BlobController::BlobController() = default;

// Copies the authored settings only. Component links, the body, the status and the rule lists are
// not taken over; Awake and Start set them up for the copy. The materials are still shared with
// the source until Awake clones them.
BlobController::BlobController(const BlobController& o)
    : SingleBehaviour<BlobController>(o), BlobMeshSubdivsions(o.BlobMeshSubdivsions), InheritState(o.InheritState),
      RebuildFlag(o.RebuildFlag), MaxBounce(o.MaxBounce), BlobTexMat(o.BlobTexMat), BlobTex2TexMat(o.BlobTex2TexMat),
      BlobTex2ColorMat(o.BlobTex2ColorMat), DefaultVoice(o.DefaultVoice), MainDescription(o.MainDescription) {}

BlobController::~BlobController() = default;

// ---------------------------------------------------------------------------------------------
// Creation and first activation

void BlobController::Awake() {
    for (const char* name :
         {"elementSoftLands", "elementHardLands", "elementHeavyLands", "elementEvolves", "elementSticks"})
        AudioManager::PreLoad(name);

    // The shader methods write textures, progress, tint and scale into these materials. Working on
    // private copies keeps those writes out of the shared assets and out of other creatures. A
    // null material stays null.
    auto copyOf = [](const engine::Ref<engine::Material>& m) {
        return m ? engine::Ref<engine::Material>(std::make_shared<engine::Material>(*m)) : m;
    };
    BlobTexMat = copyOf(BlobTexMat);
    BlobTex2TexMat = copyOf(BlobTex2TexMat);
    BlobTex2ColorMat = copyOf(BlobTex2ColorMat);

    // The element: the kept one, else the last used one of the progress keeper, else the authored.
    if (!g_SavedDescription) {
        if (tracker.GetLastUsedElement) {
            std::string last = tracker.GetLastUsedElement();
            if (!last.empty()) {
                // When the last used element does not load, the authored MainDescription stays in
                // force.
                if (auto loaded = LoadElementDescription(last)) MainDescription = loaded;
            }
        }
        g_SavedDescription = MainDescription;
    } else {
        MainDescription = g_SavedDescription;
    }

    // The status: the kept record when this scene inherits it.
    if (g_SavedStatus && InheritState) StatusData = g_SavedStatus;
    else StatusData = std::make_shared<BlobStatusData>();
    // Stored even when it is fresh, so a scene that does not inherit replaces the kept record for
    // the scenes after it instead of merely ignoring it.
    g_SavedStatus = StatusData;

    if (tracker.SetLastUsedElement && MainDescription) tracker.SetLastUsedElement(MainDescription->name());

    // Has to come after the element is settled above, because the rules are read from
    // MainDescription.
    LoadEvoDescriptions();
    animationScale = 1.0f;
    evoScale = 1.0f;
    evolveEffect = nullptr;
}

void BlobController::Start() {
    trans = transform();
    mf = GetComponent<engine::MeshFilter>();
    rend = GetComponent<engine::Renderer>();
    // Each body component is optional here; RebuildBlob logs an error when the form it needs has
    // none.
    b2Blob = GetComponent<B2DBlob>();
    b2MeshBlob = GetComponent<B2DMeshBlob>();
    b2GasBlob = GetComponent<B2DGasBlob>();
    blobDrag = GetComponent<BlobDrag>();
    blobFaceController = GetComponent<BlobFaceController>();

    // Read once and then subtracted by Update from the body's world centre to get a local
    // position. That relies on a parent which does not move, turn or scale after this point.
    if (auto parent = trans->parent()) parentPosition = parent->position();
    // Serves the first build only; from then on DestoryBlob overwrites it with the place where the
    // last body was.
    spawnPoint = trans->position();

    meshSubdivisions = std::max(1, BlobMeshSubdivsions);
    // Created at full capacity; RebuildBlob then sets the bone count that the built ring has.
    blobMesh = std::make_shared<BlobMesh>(kMeshMaxBones, meshSubdivisions);
    blobGasController = std::make_shared<BlobGasController>(trans);

    if (!MainDescription) {
        engine::Debug::LogError("BlobController: no element description; the creature is not built");
    } else {
        // The body comes before the look, because RebuildShader colours the decorations and resets
        // the gas controller that RebuildBlob sets up.
        RebuildBlob(false);
        RebuildShader();
    }

    // The manager is given a plain pointer to this controller, so the registration must be undone
    // in OnDestroy.
    GamesKit::B2DCollisionManager::AddOnCollisionListener(CollisionTag::Blob, this);
    SetCameraTarget();
}

void BlobController::OnDestroy() {
    // Taken off first, so that destroying the body below cannot report contacts to a controller
    // that is being torn down.
    GamesKit::B2DCollisionManager::RemoveOnCollisionListener(CollisionTag::Blob, this);
    // A creature that goes while its world stays takes its native bodies with it (with the scene,
    // the world goes too and takes them all).
    if (currentB2Blob && GamesKit::B2DWorld::Instance()) currentB2Blob->DestroyBlob();
    currentB2Blob = nullptr;
    // Must run before ReleaseLinks, which drops the last link held here to the gas controller.
    if (blobGasController) blobGasController->Destroy();
    ReleaseLinks();
}

// The creature's bodies, face, drag and effects hold the controller back, and its events hold the
// handlers of effects that hold it too: every link it holds is dropped once it is destroyed, so
// that no ring of them outlives the scene.
void BlobController::ReleaseLinks() {
    OnBlobHeavyCollision.Clear();
    OnBlobNormalCollision.Clear();
    OnBlobEvo.Clear();
    trans = nullptr;
    mf = nullptr;
    rend = nullptr;
    b2Blob = nullptr;
    b2MeshBlob = nullptr;
    b2GasBlob = nullptr;
    b2IceBlob = nullptr;
    blobDrag = nullptr;
    blobMesh = nullptr;
    blobGasController = nullptr;
    blobFaceController = nullptr;
    evoControllers.clear();
    attachedObject.clear();
    voiceObject = nullptr;
    outgrowths.clear();
    evolveEffect = nullptr;
    textures.clear();
}

void BlobController::SetCameraTarget() {
    // Falls back to transform() because trans is null until Start has run and again after
    // ReleaseLinks.
    if (auto cam = LabCamera::Instance()) cam->SetTarget(trans ? trans : transform());
}

// ---------------------------------------------------------------------------------------------
// Rules

void BlobController::LoadEvoDescriptions() {
    // The two lists run in parallel: entry i of each belongs to rule i of the element they were
    // loaded from. They must be cleared and filled together.
    evoDescriptions.clear();
    evoControllers.clear();
    if (!MainDescription) return;
    for (const BlobEvo& evo : MainDescription->evos) {
        evoControllers.push_back(std::make_shared<BlobEvoController>(evo));
        // A target that fails to load is still pushed, as null, to keep the indices in step. Users
        // therefore have to test an entry before evolving into it.
        evoDescriptions.push_back(LoadElementDescription(evo.TargetDescription));
    }
}

// Tells whether the condition could still change the element. A locked creature answers false even
// if its element has such a rule, which is how Frezz can freeze a locked creature that has a COLD
// rule.
bool BlobController::GotEvolutionForCondition(BlobEvoCondition condition) const {
    if (condition == BlobEvoCondition::OFF || EvoLock || !MainDescription) return false;
    for (const BlobEvo& evo : MainDescription->evos)
        if (evo.Condition == condition) return true;
    return false;
}

// Reports BLOB when there is no element, so callers need no null test of their own.
BlobShapeType BlobController::Form() const {
    return MainDescription ? MainDescription->ShapeType : BlobShapeType::BLOB;
}

bool BlobController::IsDragged() const { return blobDrag && blobDrag->Draging; }

// ---------------------------------------------------------------------------------------------
// Building

void BlobController::DestoryBlob() {
    // Takes down the body and what was built with it, keeping its place and angle for the next
    // build. With no body it returns at once and leaves spawnPoint alone; Resume depends on that
    // to choose a new place.
    if (!currentB2Blob) return;
    engine::Vector3 last = currentB2Blob->DestroyBlob();
    spawnPoint = engine::Vector3(last.x, last.y, 0.0f);
    // Read after DestroyBlob but before currentB2Blob is cleared below; the component itself
    // survives, only its built body goes.
    spawnAngle = currentB2Blob->Angle;
    // All four bodies are switched off, not just the current one, so that only the one RebuildBlob
    // enables afterwards is running.
    if (b2Blob) b2Blob->SetEnabled(false);
    if (b2MeshBlob) b2MeshBlob->SetEnabled(false);
    if (b2GasBlob) b2GasBlob->SetEnabled(false);
    if (b2IceBlob) b2IceBlob->SetEnabled(false);
    if (blobGasController) blobGasController->Destroy();
    for (auto& o : attachedObject)
        if (o) engine::Object::Destroy(o);
    attachedObject.clear();
    for (auto& o : outgrowths)
        if (o) engine::Object::Destroy(o->gameObject());
    outgrowths.clear();
    currentB2Blob = nullptr;
}

// Replaces body, decorations, face, attached objects and, if needed, voice with those of
// MainDescription, at the place of the old body. StatusData must exist, as it decides between ice
// and the normal form. With buildMode true the ring or gas body is marked, and the next Update
// that sees the mark builds again with false.
void BlobController::RebuildBlob(bool buildMode) {
    DestoryBlob();
    if (!MainDescription || !trans) return;
    const BlobDescription& d = *MainDescription;
    const engine::Vector3 here = trans->position();

    // Decorations, placed in the creature's frame.
    for (const BlobOutgrowthInstance& entry : d.OutgrowthInstances) {
        auto tmpl = LoadControllerTemplate(entry.outgrowth);
        if (!tmpl) continue;
        auto copy = engine::Object::Instantiate(tmpl);
        if (!copy) continue;
        auto outgrowth = copy->GetComponent<BlobOutgrowth>();
        if (!outgrowth) {
            engine::Debug::LogWarning("BlobController: a decoration template carries no decoration; skipped");
            engine::Object::Destroy(copy);
            continue;
        }
        outgrowth->Instance = entry;
        // The entry's position is an offset in the creature's own axes, so it is turned by the
        // present rotation before being added. Parenting with true then keeps the world placement
        // just computed.
        copy->transform()->SetPosition(here + trans->TransformDirection(entry.position));
        copy->transform()->SetParent(trans, true);
        engine::Vector3 e = copy->transform()->eulerAngles();
        // Only z is replaced, and with a world angle, so the entry's rotation is not added to the
        // creature's turn at this moment.
        copy->transform()->SetEulerAngles(engine::Vector3(e.x, e.y, entry.rotation));
        outgrowth->ApplyBlobDescription(MainDescription);
        outgrowths.push_back(outgrowth);
    }

    const engine::Vector2 spawn2(spawnPoint.x, spawnPoint.y);
    // Called by each normal form once its body is built. The ice branch skips it and freezes the
    // face that is already there.
    auto newFace = [&] {
        if (blobFaceController)
            blobFaceController->ApplyNewFace(LoadControllerTemplate(d.FaceTemplate), d.FaceOffsetY,
                                             d.ShapeType == BlobShapeType::GAS);
    };
    // Ice overrides the element's form. A status inherited from another scene can be frozen while
    // this controller has no ice block yet; the normal form is then built.
    if (StatusData->Frozzen && b2IceBlob) {
        currentB2Blob = b2IceBlob;
        // currentB2Blob must be set before this call, which writes through it, and the call must
        // precede the build so that the body is made with the right friction, bounce and density.
        // The other forms keep the same order.
        RebuildB2DMaterial();
        b2IceBlob->BuildMeshBlob(spawn2);
        b2IceBlob->SetEnabled(true);
        if (blobDrag) blobDrag->blob = currentB2Blob;
        if (blobFaceController) blobFaceController->Frezz();
    } else {
        switch (d.ShapeType) {
        case BlobShapeType::BLOB: {
            if (!b2Blob) {
                engine::Debug::LogError("BlobController: the creature has no ring body; nothing built");
                break;
            }
            std::vector<engine::Vector2> path;
            // The same outline shapes the ring and prepares the decorations further down, which
            // keeps the two matched.
            d.CreatePath(path);
            currentB2Blob = b2Blob;
            RebuildB2DMaterial();
            b2Blob->SetEnabled(true);
            if (blobDrag) blobDrag->blob = currentB2Blob;
            b2Blob->StickyLifeTime = d.StickyLifeTime;
            b2Blob->StickyStrength = d.StickyStrength;
            b2Blob->BuildMode = buildMode;
            b2Blob->BuildBlob(d, path, spawn2);
            // The drawn mesh follows the bones the ring really has (the body clamps the count).
            const int bones = std::min(static_cast<int>(b2Blob->BlobBones().size()), kMeshMaxBones);
            if (blobMesh) blobMesh->UpdateBoneCount(bones, meshSubdivisions);
            // Sized to the drawn bones, not to the ring's. Update loops over the smaller of the
            // two counts, so these lengths decide how many bones are followed.
            bonePoses.assign(static_cast<size_t>(bones), engine::Vector2(0.0f));
            pathPoses.assign(bonePoses.size(), engine::Vector2(0.0f));
            newFace();
            for (auto& o : outgrowths) o->PreparePath(path);
            break;
        }
        case BlobShapeType::GAS:
            if (!b2GasBlob) {
                engine::Debug::LogError("BlobController: the creature has no gas body; nothing built");
                break;
            }
            currentB2Blob = b2GasBlob;
            RebuildB2DMaterial();
            b2GasBlob->SetEnabled(true);
            if (blobDrag) blobDrag->blob = currentB2Blob;
            // The status limits are tested here so that gas rebuilt in the middle of a cold or
            // charged spell starts out in that state.
            if (blobGasController)
                blobGasController->ApplyNewGas(MainDescription, StatusData->Coldness >= BlobStatusData::ColdnessLimit,
                                               StatusData->EffectVoltage >= BlobStatusData::VoltageLimit);
            b2GasBlob->BuildMode = buildMode;
            b2GasBlob->BuildBlob(d, spawn2);
            // Gas is not drawn through the mesh filter; without this the previous form's mesh
            // would stay on screen.
            if (mf) mf->SetSharedMesh(nullptr);
            newFace();
            break;
        case BlobShapeType::MESH:
            if (!b2MeshBlob) {
                engine::Debug::LogError("BlobController: the creature has no mesh body; nothing built");
                break;
            }
            currentB2Blob = b2MeshBlob;
            RebuildB2DMaterial();
            // The only build that receives spawnAngle, so a rigid shape reappears turned as the
            // last body was.
            b2MeshBlob->BuildMeshBlob(d, spawn2, spawnAngle);
            b2MeshBlob->SetEnabled(true);
            if (blobDrag) blobDrag->blob = currentB2Blob;
            if (auto shape = d.GetShapeMesh(); mf && shape) {
                // Scaling changes the vertices in place, so it is done on a clone. If the
                // description handed out the same mesh each time, a MeshScale of 1.5 applied
                // directly would show 1.5 at the first build and 2.25 at the second.
                auto shown = MeshExtensions::Clone(*shape);
                MeshExtensions::Scale(*shown, engine::Vector3(d.MeshScale, d.MeshScale, 1.0f));
                mf->SetSharedMesh(shown);
            }
            newFace();
            break;
        }
    }

    // Attached objects ride along.
    for (const std::string& path : d.AttachedObjects) {
        auto tmpl = LoadControllerTemplate(path);
        if (!tmpl) continue;
        auto copy = engine::Object::Instantiate(tmpl);
        if (!copy) continue;
        // The template's own position is used as a plain world offset from the creature; unlike
        // the decorations, it is not turned by the creature's rotation.
        copy->transform()->SetPosition(copy->transform()->position() + here);
        copy->transform()->SetParent(trans, true);
        attachedObject.push_back(copy);
    }

    // Done after the children are parented, so they turn back with the creature. Update writes the
    // new body's angle on its next pass.
    trans->SetRotation(engine::Quat::identity);
    SmokeColor = d.SmokeColor;

    // The voice: copied again only when the element's voice differs.
    if (!voiceObject || d.Voice != lastLoadedVoice) {
        // Destroyed immediately rather than later, so the old voice is gone before the new copy is
        // made and before BlobVoice::Instance() is asked for below.
        if (voiceObject) engine::Object::DestroyImmediate(voiceObject);
        voiceObject = nullptr;
        if (auto wanted = LoadControllerTemplate(d.Voice.empty() ? DefaultVoice : d.Voice)) {
            voiceObject = engine::Object::Instantiate(wanted);
            if (voiceObject) voiceObject->transform()->SetParent(trans, false);
        }
        // Stores the element's own entry, even when it is empty and DefaultVoice was used, so two
        // elements without a voice in a row keep the same copy. If loading failed, voiceObject is
        // null and the next rebuild tries again.
        lastLoadedVoice = d.Voice;
    }
    if (auto voice = BlobVoice::Instance()) {
        voice->SetSymbol(MainDescription->name(), d.NoNameSound);
        voice->mainPitch = d.VoicePitch;
    }
    // Comes after the swap so that the face does not go on using the voice object just destroyed.
    if (blobFaceController) blobFaceController->ReloadVoice();
}

// ---------------------------------------------------------------------------------------------
// Look and material

float BlobController::ClampRestitution(float r) const {
    // Values under 0.9 pass unchanged, gas never bounces and a mesh stops at 0.9. For the ring
    // form, the part above 0.9 fades as contacts add up: with r 1.0 and MaxBounce 10, no hits give
    // 1.0, 5 hits give 0.95 and 10 hits give 0.9. A contact while dragged sets the count back to
    // 0.
    const BlobShapeType form = Form();
    if (form == BlobShapeType::GAS) return 0.0f;
    if (r < 0.9f) return r;
    if (form == BlobShapeType::MESH) return 0.9f;
    // Keeps a MaxBounce of zero or less from dividing by zero or turning the fade round.
    const float maxBounce = MaxBounce > 0.0f ? MaxBounce : 1.0f;
    return 0.9f + (r - 0.9f) * (1.0f - static_cast<float>(bounceHits) / maxBounce);
}

void BlobController::RebuildB2DMaterial() {
    if (!MainDescription) return;
    const BlobDescription& d = *MainDescription;
    if (currentB2Blob) {
        currentB2Blob->Friction = d.Friction;
        // Depends on bounceHits, which changes with contacts, so the fade shows only because
        // Update runs this method or its blending twin again and again.
        currentB2Blob->Restitution = ClampRestitution(d.Restitution);
        currentB2Blob->MaxDensity = d.MaxDensity;
        // Motion softens the body: 0 gives a factor of 1.0, 50 gives 0.55 and 100 gives 0.1. The
        // floors below keep strength and damping from reaching zero.
        const float m = (1.0f - StatusData->Motion / 100.0f) * 0.9f + 0.1f;
        currentB2Blob->BlobStrength = std::max(0.1f, d.BlobStrength * m);
        currentB2Blob->BlobDamping = std::max(0.1f, d.BlobDamping * m);
    }
    SmokeColor = d.SmokeColor;
    BlobColor = d.BlobColor;
}

// The variant used while a rule is in progress: it mixes the present element with the target in a
// straight line, p being clamped to 0..1, and leaves MainDescription as it is.
void BlobController::RebuildB2DMaterial(const engine::Ref<BlobDescription>& target, float p) {
    if (!MainDescription || !target) return;
    const BlobDescription& a = *MainDescription;
    const BlobDescription& b = *target;
    p = std::clamp(p, 0.0f, 1.0f);
    if (currentB2Blob) {
        currentB2Blob->Friction = CtrlLerp(a.Friction, b.Friction, p);
        currentB2Blob->Restitution = ClampRestitution(CtrlLerp(a.Restitution, b.Restitution, p));
        currentB2Blob->MaxDensity = CtrlLerp(a.MaxDensity, b.MaxDensity, p);
        // Softens less than the plain variant: Motion 50 gives 0.65 and 100 gives 0.3.
        const float m = (1.0f - StatusData->Motion / 100.0f) * 0.7f + 0.3f;
        currentB2Blob->BlobStrength = std::max(0.1f, CtrlLerp(a.BlobStrength, b.BlobStrength, p) * m);
        currentB2Blob->BlobDamping = std::max(0.1f, CtrlLerp(a.BlobDamping, b.BlobDamping, p) * m);
    }
    SmokeColor = CtrlLerpColour(a.SmokeColor, b.SmokeColor, p);
    BlobColor = CtrlLerpColour(a.BlobColor, b.BlobColor, p);
}

engine::Ref<engine::Texture> BlobController::TextureOf(const std::string& key) {
    if (key.empty()) return nullptr;
    auto it = textures.find(key);
    if (it != textures.end()) return it->second;
    auto tex = ScopedAssets::Load<engine::Texture>(key);
    if (!tex) engine::Debug::LogWarning("BlobController: no texture \"" + key + "\"");
    // A failed load is cached as null too. RebuildShader asks every frame, so without this a
    // missing texture would be loaded and logged each time; the entry lasts until ReleaseLinks.
    textures.emplace(key, tex);
    return tex;
}

void BlobController::RebuildShader() {
    if (!MainDescription) return;
    // Gas has no blob material; its colour is handled by the gas controller alone.
    if (Form() == BlobShapeType::GAS) {
        if (blobGasController) blobGasController->ResetBlendColor();
        return;
    }
    if (BlobTexMat) {
        BlobTexMat->SetTexture("_MainTexture", TextureOf(MainDescription->Texture));
        BlobTexMat->SetFloat("_Progress", 0.0f);
        if (rend) rend->SetSharedMaterial(BlobTexMat);
    }
    for (auto& o : outgrowths) {
        // Undoes whatever a blend that was given up had mixed into the decorations.
        o->blendColor = o->baseColor;
        o->UpdateColor();
    }
}

void BlobController::RebuildShader(const engine::Ref<BlobDescription>& target, float p) {
    if (!MainDescription || !target) return;
    // Cubing holds the look back while the body's physics follow p directly: at p 0.5 only 0.125
    // of the target shows, at 0.9 it is 0.729.
    const float q = p * p * p;
    const BlobShapeType from = Form();
    const BlobShapeType to = target->ShapeType;
    if (from == BlobShapeType::GAS) {
        // A gas creature can only be tinted, so a target of another form is represented by its
        // BlobColor.
        if (blobGasController)
            blobGasController->BlendColor(to == BlobShapeType::GAS ? target->GasColor : target->BlobColor, q);
        return;
    }
    engine::Ref<engine::Material> chosen;
    engine::Color decorationTarget;
    if (to == BlobShapeType::GAS) {
        // Gas has no surface texture to fade into, so the blend goes to a flat colour. Two
        // creatures of the same form fade from texture to texture, and ring to mesh or back uses
        // the target's BlobColor.
        chosen = BlobTex2ColorMat;
        if (chosen) chosen->SetColor("_SecondColor", target->GasColor);
        decorationTarget = target->GasColor;
    } else if (to == from) {
        chosen = BlobTex2TexMat;
        if (chosen) chosen->SetTexture("_SecondTex", TextureOf(target->Texture));
        decorationTarget = target->BlobColor;
    } else {
        chosen = BlobTex2ColorMat;
        if (chosen) chosen->SetColor("_SecondColor", target->BlobColor);
        decorationTarget = target->BlobColor;
    }
    // Kept outside the material test, so decorations blend even if the chosen material is absent.
    for (auto& o : outgrowths) o->UpdateBlend(decorationTarget, q);
    if (chosen) {
        chosen->SetTexture("_MainTexture", TextureOf(MainDescription->Texture));
        chosen->SetFloat("_Progress", q);
        if (rend) rend->SetSharedMaterial(chosen);
    }
}

void BlobController::UpdateStatusDataTempEffect() {
    const bool gas = Form() == BlobShapeType::GAS;
    if (StatusData->Coldness != 0.0f) {
        if (gas) {
            if (blobGasController) blobGasController->SetSnowness(StatusData->Coldness / 100.0f);
        } else {
            // Cold shows as a white tint whose strength tops out low: Coldness 100 gives alpha
            // 0.35 and 50 gives 0.175.
            UpdateTintColor(engine::Color(1, 1, 1, StatusData->Coldness / 100.0f * 0.35f));
        }
    }
    // Voltage matters only to gas here and is passed on as it is, whereas Coldness is first
    // divided by 100.
    if (StatusData->EffectVoltage != 0.0f && gas && blobGasController)
        blobGasController->SetStormyness(StatusData->EffectVoltage);
}

void BlobController::UpdateTintColor(engine::Color colour) {
    // Writes to whichever material the renderer holds now, so it has to run after RebuildShader
    // has chosen one.
    if (rend && rend->sharedMaterial()) rend->sharedMaterial()->SetColor("_Tint", colour);
    for (auto& o : outgrowths) {
        o->tintColor = colour;
        o->UpdateColor();
    }
}

void BlobController::UpdateScale() {
    // Joins the wobble with the shrinking before an evolution. With no wobble, evoScale 0.5 gives
    // 0.9 and a full 1.0 gives 0.8.
    const float x = animationScale * (1.0f - 0.2f * evoScale);
    // The face follows a fifth less than the body: when x is 0.8 the face is at 0.84.
    if (blobFaceController) blobFaceController->Scale = 1.0f - 0.8f * (1.0f - x);
    if (Form() == BlobShapeType::GAS) {
        if (blobGasController) blobGasController->scale = x;
        return;
    }
    // The size change goes through the material, not the transform, so attached children and the
    // physics body keep their size.
    if (rend && rend->sharedMaterial()) rend->sharedMaterial()->SetVector("_Scale", engine::Vector4(x, x, x, 1.0f));
    for (auto& o : outgrowths) {
        o->Scale = x;
        // Decorations shrink much further than the body. Just below the evolving point evoScale
        // nears 0.729, which leaves them about 0.27 of their size while x is about 0.85.
        o->LocalScale = 1.0f - evoScale;
    }
}

// ---------------------------------------------------------------------------------------------
// The frame

void BlobController::FixedUpdate() { collsionReady = true; }

// The resting state, used when the rules are locked, none leads or the leader has no target. The
// order matters: RebuildShader picks the material that the status tint is then written to.
void BlobController::Settle() {
    RebuildB2DMaterial();
    RebuildShader();
    UpdateStatusDataTempEffect();
    if (blobFaceController) blobFaceController->Evolveing = false;
    lastEvoP = 0.0f;
}

void BlobController::Update() {
    if (!MainDescription || !StatusData) return;
    const float dt = engine::Time::deltaTime();
    const bool frozen = StatusData->Frozzen;

    // Frozen decorations keep the rotation they had.
    if (!frozen)
        for (auto& o : outgrowths) o->UpdateRotation();

    // Follow the body.
    engine::Vector2 centre(0.0f);
    // Only the ring form works out a face angle, from its bones; the other forms pass 0.
    float faceAngle = 0.0f;
    if (currentB2Blob) {
        if (frozen && b2IceBlob && currentB2Blob == b2IceBlob) {
            ShadowWidth = b2IceBlob->Width;
            centre = currentB2Blob->Center;
        } else if (Form() == BlobShapeType::GAS) {
            if (blobGasController && b2GasBlob)
                blobGasController->Update(b2GasBlob->Points, b2GasBlob->Velocity, b2GasBlob->Center);
            centre = currentB2Blob->Center;
            ShadowWidth = blobGasController ? blobGasController->Width : 0.0f;
        } else if (Form() == BlobShapeType::MESH) {
            ShadowWidth = b2MeshBlob ? b2MeshBlob->Width : 0.0f;
            centre = currentB2Blob->Center;
        } else if (b2Blob) {
            const auto& bones = b2Blob->BlobBones();
            // The ring may have more bones than are drawn, so the shorter length guards both
            // arrays.
            const size_t n = std::min(bones.size(), bonePoses.size());
            float maxX = -9999.0f, minX = 9999.0f, angleSum = 0.0f;
            for (size_t i = 0; i < n; ++i) {
                bonePoses[i] = bones[i]->LastPos;
                centre += bonePoses[i];
                angleSum += bones[i]->Angle;
                maxX = std::max(maxX, bonePoses[i].x + bones[i]->Radius);
                minX = std::min(minX, bonePoses[i].x - bones[i]->Radius);
            }
            if (n > 0) {
                // The ring's place is the mean of its followed bones; the other forms take the
                // Center of their body.
                centre /= static_cast<float>(n);
                faceAngle = angleSum / static_cast<float>(n);
                ShadowWidth = maxX - minX;
            }
            for (size_t i = 0; i < n; ++i) {
                engine::Vector2 d = bonePoses[i] - centre;
                // Moves each point from the bone's middle to its outer edge, relative to the
                // centre, so that the drawn outline matches the colliding one. An offset of (3, 4)
                // with radius 0.5 becomes (3.3, 4.4).
                pathPoses[i] = d + CtrlUnitOrZero(d) * bones[i]->Radius;
            }
            // Needs the finished pathPoses, hence after the loop and before the mesh is updated
            // from the same points.
            for (auto& o : outgrowths) o->UpdateOnPath(pathPoses);
            if (blobMesh && n > 0) {
                blobMesh->UpdateVertices(pathPoses);
                if (mf) mf->SetSharedMesh(blobMesh->NextFrameMesh());
            }
            if (stickySoundCooldown > 0.0f) stickySoundCooldown -= dt;
        }

        // The body's angle is in radians and the transform takes degrees.
        trans->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, currentB2Blob->Angle * kRadToDeg));
        if (blobFaceController) blobFaceController->SetAngle(faceAngle);

        // A body made by Resume is replaced here by an ordinary one. The transform is left alone
        // in this frame, since centre was read from the body that has just gone.
        if (currentB2Blob->BuildMode) RebuildBlob(false);
        else
            trans->SetLocalPosition(
                engine::Vector3(centre.x - parentPosition.x, centre.y - parentPosition.y, -parentPosition.z));
    }

    StatusData->Update();
    // Cleared each frame and raised again only by the blending branch, so the shrinking ends as
    // soon as no rule leads.
    evoScale = 0.0f;

    // Rules: the leading one blends, and evolves at 0.985.
    if (EvoLock) {
        // While locked the rules are not evaluated at all, so their progress stands still.
        Settle();
    } else {
        int lead = -1;
        float best = 0.0f;
        for (size_t i = 0; i < evoControllers.size(); ++i) {
            // Every rule is evaluated each frame with dt, not only the leader. Since best starts
            // at 0 and the test is strict, a rule without progress cannot lead and of two equal
            // ones the earlier wins.
            float p = evoControllers[i]->EvaluateEvo(*StatusData, dt);
            if (p > best) {
                best = p;
                lead = static_cast<int>(i);
            }
        }
        // A leader whose target did not load still counts as the leader: the creature settles
        // rather than going over to the second best rule.
        if (lead < 0 || !evoDescriptions[static_cast<size_t>(lead)]) {
            Settle();
        } else if (best >= kEvolveAt) {
            // Copied by value, because a chained Evolve reloads evoControllers and would destroy
            // the rule while it is in use.
            const BlobEvo rule = evoControllers[static_cast<size_t>(lead)]->evo;
            Evolve(evoDescriptions[static_cast<size_t>(lead)], rule);
            if (blobFaceController) blobFaceController->Evolveing = false;
            lastEvoP = 0.0f;
        } else {
            const auto& target = evoDescriptions[static_cast<size_t>(lead)];
            RebuildB2DMaterial(target, best);
            RebuildShader(target, best);
            // Shrinking starts only at a progress of 0.85 and is cubed: 0.925 gives c 0.5 and
            // evoScale 0.125.
            const float c = std::clamp((best - 0.85f) / 0.15f, 0.0f, 1.0f);
            evoScale = c * c * c;
            // True only while progress is growing. If it holds still or falls back, the face stops
            // showing an evolution although the blend goes on.
            if (blobFaceController) blobFaceController->Evolveing = best > lastEvoP + 0.0001f;
            lastEvoP = best;
        }
    }

    // Runs last because it needs this frame's evoScale and writes to the material that
    // RebuildShader has just assigned.
    UpdateScale();

    // Idle: a hop and a word now and then while nobody drags.
    if (IsDragged()) {
        idleTimer = 0.0f;
        return;
    }
    // In these states the idle time is paused, not cleared; only a drag sets it back to zero.
    if (!LabCamera::Instance() || Form() == BlobShapeType::GAS || StatusData->Frozzen) return;
    idleTimer += dt;
    if (idleTimer > 10.0f) {
        // Sticky joints would hold the creature to its surface against the hop, so they are let go
        // first.
        if (MainDescription->StickyStrength != 0.0f && b2Blob && currentB2Blob == b2Blob)
            b2Blob->ReleaseAllStickyJoints();
        if (Form() == BlobShapeType::MESH) ApplyForce(engine::Vector2(0.0f, 5.0f));
        else ApplyForce(engine::Vector2(0.0f, 15.0f));
        switch (engine::Random::Range(0, 4)) {
        case 0:
            if (blobFaceController) blobFaceController->SayMyName(nullptr);
            break;
        case 1:
            if (blobFaceController) blobFaceController->Hit();
            break;
        default: break;
        }
        // Set to 5 rather than 0, so the first hop comes after about 10 seconds and later ones
        // about every 5 while the creature is left alone.
        idleTimer = 5.0f;
    }
}

// ---------------------------------------------------------------------------------------------
// Evolution and element changes

void BlobController::Evolve(engine::Ref<BlobDescription> target, BlobEvo rule) {
    // Set before everything else, as all the rebuilding below reads MainDescription. The
    // parameters are taken by value, since the old element and its rule list may be released here.
    MainDescription = target;
    g_SavedDescription = target;
    if (tracker.SetLastUsedElement) tracker.SetLastUsedElement(target->name());
    StatusData->Reset();
    // A rule without ChainEvo makes this the last evolution: Update then only settles. The lists
    // are reloaded only for a chained rule, because a locked Update does not read them.
    EvoLock = !rule.ChainEvo;
    if (rule.ChainEvo) LoadEvoDescriptions();
    RebuildBlob(false);
    RebuildB2DMaterial();
    RebuildShader();
    CtrlPlaySound("elementEvolves", 1.0f, 1.0f);
    // Asked before OnBlobEvo is raised: a handler may record the element as evolved, and the face
    // would then greet a new element as a known one.
    const bool known = tracker.ElementHasBeenEvolved ? tracker.ElementHasBeenEvolved(target->AtomicNumber) : false;
    OnBlobEvo.Invoke(target);
    // Also shuts out contacts for its 1.4 seconds through isMerging.
    StartCoroutine(BounceAnimation());
    if (blobFaceController) blobFaceController->Popup(known);
    PlayEvolveEffect("Blob/EvolvingEffectTrailing");
}

void BlobController::PlayEvolveEffect(const char* templatePath) {
    // The effect object is made once and replayed afterwards. If its template does not load, the
    // member stays null and the next call tries again.
    if (!evolveEffect) {
        auto tmpl = LoadControllerTemplate(templatePath);
        if (!tmpl) return;
        evolveEffect = engine::Object::Instantiate(tmpl);
        if (!evolveEffect) return;
        evolveEffect->transform()->SetParent(trans ? trans : transform(), false);
        evolveEffect->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -2.0f));
    }
    if (auto ps = evolveEffect->GetComponentInChildren<engine::ParticleSystem>()) {
        // Stopped first so that an evolution following closely on another restarts the particles.
        ps->Stop();
        ps->Play();
    }
}

void BlobController::ExplodeEvo() {
    if (!MainDescription) return;
    const auto& evos = MainDescription->evos;
    for (size_t i = 0; i < evos.size(); ++i) {
        // The first MIXING rule decides; later ones are not tried, even when its target is absent.
        if (evos[i].Condition != BlobEvoCondition::MIXING) continue;
        if (i < evoDescriptions.size() && evoDescriptions[i]) {
            // Returns straight after the call, because evos refers into the old element, which
            // Evolve may have released.
            Evolve(evoDescriptions[i], evos[i]);
            return;
        }
        // The rule's target did not load: burst as if there were no rule, rather than evolve into
        // nothing.
        engine::Debug::LogWarning("BlobController: the mixing rule's target \"" + evos[i].TargetDescription +
                                  "\" did not load; the creature bursts instead");
        break;
    }
    // Only marks the status; the body is not taken down here.
    StatusData->Exploded = true;
}

bool BlobController::ChangeBlobDescription(const std::string& name, bool animate) {
    auto loaded = LoadElementDescription(name);
    // A name that does not load leaves the creature exactly as it was.
    if (!loaded) return false;
    MainDescription = loaded;
    g_SavedDescription = loaded;
    if (tracker.SetLastUsedElement) tracker.SetLastUsedElement(loaded->name());
    StatusData->Reset();
    // Unlike Evolve, this keeps the lock as it stands, and it raises no OnBlobEvo event.
    if (!EvoLock) LoadEvoDescriptions();
    RebuildBlob(false);
    RebuildB2DMaterial();
    RebuildShader();
    if (animate) {
        // Every routine stops: put back what a stopped wobble or landing wait would have left.
        StopAllCoroutines();
        // These flags are normally cleared by the routines just stopped. If collsionWait stayed
        // true, OnCollisionBegin would turn away every later landing, and so would never start the
        // routine that clears it.
        isMerging = false;
        collsionWait = false;
        animationScale = 1.0f;
        StartCoroutine(BounceAnimationShort());
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Freezing, hiding and showing

bool BlobController::Frezz() {
    // Gas cannot freeze, and an element with an open COLD rule is left to evolve through the cold
    // instead.
    if (Form() == BlobShapeType::GAS || GotEvolutionForCondition(BlobEvoCondition::COLD)) return false;
    engine::Ref<B2DIceBlob> ice;
    // When the hook is set it is the only source: a null from it means no freezing, and the
    // template is not tried.
    if (TakeIceBlock) {
        ice = TakeIceBlock();
    } else if (auto tmpl = LoadControllerTemplate("Blob/BlobIceBlock")) {
        if (auto copy = engine::Object::Instantiate(tmpl)) ice = copy->GetComponentInChildren<B2DIceBlob>(true);
    }
    if (!ice) {
        engine::Debug::LogWarning("BlobController: no ice block to freeze into; the creature stays as it is");
        return false;
    }
    // Nothing has been changed up to here, so a failed freeze needs no undoing. The block and the
    // flag must both be set before RebuildBlob, which chooses the body by them.
    b2IceBlob = ice;
    StatusData->Frozzen = true;
    RebuildBlob(false);
    return true;
}

void BlobController::Unfrezz() {
    StatusData->Frozzen = false;
    // Leaves the thawed creature still cold rather than at zero, so the white tint goes on at an
    // alpha of 0.245.
    StatusData->Coldness = 70.0f;
    RebuildBlob(false);
}

void BlobController::Supend() {
    gameObject()->SetActive(false);
    // Element, status and voice are kept; only the body and what was built with it go, so that
    // Resume can build them again.
    DestoryBlob();
    if (auto cam = LabCamera::Instance()) cam->SetTarget(nullptr);
}

// The position holds only if Supend has taken the body down before; with a live body, RebuildBlob
// would overwrite spawnPoint with the place of that body.
void BlobController::Resume(engine::Vector3 position, bool boom) {
    gameObject()->SetActive(true);
    spawnPoint = position;
    // Moved before the rebuild, since decorations and attached objects are placed from the
    // transform and the body from spawnPoint.
    transform()->SetPosition(position);
    RebuildBlob(true);
    StartCoroutine(BounceAnimation());
    if (boom) {
        CtrlPlaySound("elementEvolves", 1.0f, 1.0f);
        PlayEvolveEffect("Blob/EvolvingEffect");
    } else {
        StartCoroutine(LateSayName());
    }
    SetCameraTarget();
}

// ---------------------------------------------------------------------------------------------
// Operations on the current body

void BlobController::ApplyForce(engine::Vector2 force) {
    // With no body, as when suspended, the operations here do nothing and the getters return zero.
    if (currentB2Blob) currentB2Blob->ApplyForce(force);
}
void BlobController::AddForce(engine::Vector2 force) {
    if (currentB2Blob) currentB2Blob->AddForce(force);
}
void BlobController::PushBlob(engine::Vector2 normal, engine::Vector2 velocity, engine::Vector2 point) {
    if (currentB2Blob) currentB2Blob->PushBlob(normal, velocity, point);
}
engine::Vector2 BlobController::GetForce() const {
    return currentB2Blob ? currentB2Blob->GetForce() : engine::Vector2(0.0f);
}
float BlobController::GetMass() const { return currentB2Blob ? currentB2Blob->GetMass() : 0.0f; }

void BlobController::RemoveStickConnectedTo(B2Handle body) {
    // Only the ring form makes sticky joints, so other bodies have nothing to remove.
    if (b2Blob && currentB2Blob == b2Blob) b2Blob->RemoveStickConnectedTo(body);
}

// ---------------------------------------------------------------------------------------------
// Contacts

void BlobController::OnCollisionBegin(int32_t, int32_t otherIndex, GamesKit::B2DCollisionData& data) {
    // isMerging drops every contact during BounceAnimation, including sticking and splats.
    if (!gameObject() || !gameObject()->activeInHierarchy() || isMerging || !currentB2Blob || !MainDescription) return;
    const engine::Vector2 point(data.WorldManifold.pointA.x, data.WorldManifold.pointA.y);
    // Passes over contacts whose point lies within 0.00001 of the world origin.
    if (point.x * point.x + point.y * point.y < 1e-10f) return;

    // All the thresholds and volumes below are measured on this stored velocity, not on the body's
    // velocity at the time of the call.
    const engine::Vector2 lastVel = currentB2Blob->LastFrameVelocity;
    const float speed = std::sqrt(lastVel.x * lastVel.x + lastVel.y * lastVel.y);
    const bool ring = b2Blob && currentB2Blob == b2Blob;

    if (MainDescription->StickyStrength != 0.0f && ring && otherIndex != CollisionTag::Blob &&
        otherIndex != CollisionTag::BlobTrigger) {
        // Placed ahead of the landing gate, so each contact can stick even while landing sounds
        // are being held back.
        b2Blob->OnStickyHit(data);
        if (speed >= 0.15f && stickySoundCooldown <= 0.0f) {
            CtrlPlaySound("elementSticks", engine::Random::Range(0.8f, 1.1f), speed + 0.1f);
            // Counted down in Update, so that a ring touching with many bones does not repeat the
            // sound at every contact.
            stickySoundCooldown = engine::Random::Range(1.0f, 1.8f);
        }
    }

    const bool dragged = IsDragged();
    if (speed >= 0.01f) {
        // Surface contacts splat from a speed of 0.01, also during a drag or a landing wait.
        if (SplatController && CtrlIsSurface(otherIndex)) SplatController(data, speed);
        // Feeds the fading in ClampRestitution: each contact wears the bounce down, and touching
        // something while dragged restores it.
        bounceHits = dragged ? 0 : bounceHits + 1;
    }

    // Lets through one landing per physics step, since FixedUpdate reopens collsionReady, and at
    // most one per 0.1 seconds through collsionWait.
    if (!collsionReady || collsionWait || dragged || !CtrlIsSurface(otherIndex)) return;
    // Has no lower speed limit, so handlers also get the gentlest touches and must judge the speed
    // themselves.
    OnBlobNormalCollision.Invoke(speed, CtrlUnitOrZero(lastVel), engine::Vector3(point.x, point.y, 0.0f));
    if (speed >= 0.05f && b2IceBlob && currentB2Blob == b2IceBlob) b2IceBlob->OnCollsion(data, speed);
    // Speed 0.1 is silent, 0.35 gives volume 0.5 at pitch 1.0, and from 0.6 on it is full volume
    // at pitch 1.2.
    const float volume = std::clamp((speed - 0.1f) * 2.0f, 0.0f, 1.0f);
    const float pitch = 0.8f + 0.4f * volume;
    if (ring && speed > 0.05f) {
        CtrlPlaySound("elementSoftLands", pitch, volume);
    } else if (b2MeshBlob && currentB2Blob == b2MeshBlob && speed > 0.01f) {
        // The heavy landing needs both a weight and someone listening; otherwise the ordinary hard
        // sound is played.
        if (MainDescription->SuperHeavyness != 0.0f && !OnBlobHeavyCollision.Empty()) {
            OnBlobHeavyCollision.Invoke(speed * MainDescription->SuperHeavyness, CtrlUnitOrZero(lastVel),
                                        engine::Vector3(point.x, point.y, 0.0f));
            CtrlPlaySound("elementHeavyLands", pitch, volume);
        } else {
            CtrlPlaySound("elementHardLands", pitch, volume);
        }
    }
    if (speed > 0.25f && blobFaceController) blobFaceController->Hit();
    // Closed at once, so that further contacts of the same step do not count as new landings.
    collsionReady = false;
    StartCoroutine(CollsionWait());
}

void BlobController::OnCollisionEnd(int32_t, int32_t) {}
void BlobController::OnPostSolveCollision(int32_t, int32_t, B2Handle) {}

// ---------------------------------------------------------------------------------------------
// Routines

engine::Routine BlobController::BounceAnimation() {
    isMerging = true;
    float t = 0.0f;
    while (t < 1.4f) {
        t += engine::Time::deltaTime();
        // A sine whose swing shrinks evenly from 10 percent to nothing, so at 0.7 seconds it is at
        // most 5 percent. UpdateScale picks the value up each frame.
        animationScale = 1.0f + 0.1f * std::sin(-30.0f * t) * (1.0f - t / 1.4f);
        co_await engine::WaitForEndOfFrame{};
    }
    // The last step can overshoot 1.4 seconds, so the scale is set to exactly 1 and contacts are
    // let in again.
    animationScale = 1.0f;
    isMerging = false;
}

engine::Routine BlobController::BounceAnimationShort() {
    // Half as strong as BounceAnimation, and it leaves isMerging alone, so the creature still
    // reacts to contacts while it wobbles.
    float t = 0.0f;
    while (t < 0.6f) {
        t += engine::Time::deltaTime();
        animationScale = 1.0f + 0.05f * std::sin(-30.0f * t) * (1.0f - t / 0.6f);
        co_await engine::WaitForEndOfFrame{};
    }
    animationScale = 1.0f;
}

engine::Routine BlobController::CollsionWait() {
    collsionWait = true;
    // Landings inside this span are dropped, which keeps a bouncing body from stacking up sounds
    // and events.
    co_await engine::WaitForSeconds(0.1f);
    collsionWait = false;
}

engine::Routine BlobController::LateSayName() {
    // Puts the word off to the frame after Resume, instead of saying it in the same call that
    // builds the face.
    co_await engine::NextFrame{};
    if (blobFaceController) blobFaceController->SayMyName(nullptr);
}

void RegisterBlobController() { engine::TypeRegistry::Register<BlobController>(); }

} // namespace Zintra
