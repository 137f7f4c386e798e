// The tray's place in "Game" (see the header).
//
// The tray is drawn at 0.4 of the kitchen's size, so its own numbers (plates 8.2 apart, hidden 11
// below its open height, food fitted into 8 units) are those of the tray's own space. Open, with
// the tool's camera offset (4 down), it fills the bottom 4 units of the view; closed it sits
// below the view.
#include "games/cooking/scenes/PlaceTray.h"

#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/LayerMask.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/stations/Oven.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tray/TrayController.h"
#include "games/cooking/tray/TrayFood.h"
#include "games/cooking/tray/TrayItem.h"
#include "games/cooking/tray/TrayShelfLink.h"
#include "games/cooking/tray/TraySpot.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr float kTrayScale = 0.4f;
// The shelf is 10 of its own units high, so 4 in the world, and about -7 it spans -9 to -5. The
// tray camera's half height is 5, so at rest its view ends just where the tray begins, and moved 4
// down it ends at the tray's foot.
constexpr float kTrayY = -7.0f; // the open tray's middle, below the view until the camera moves down
constexpr float kTrayZ = -1.0f; // in front of the food's plane
constexpr float kHolderOrgX = -21.0f;
constexpr float kCondimentStep = 2.7f;
// Seven condiments at 2.7 each make a row 18.9 wide. The 7 must match the size of kCondiments,
// because AddCondiment counts its places from this width.
constexpr float kCondimentWidth = 7 * kCondimentStep;
// Half of a plate's 8.2 width: a plate centred on the holder's origin has its left edge at x 0 of
// TrayStuffHolder, where the condiment row ends.
constexpr float kPlateHolderOrgX = 4.1f;
constexpr float kScreenLeftSideX = 46.1f;

// The index is also used as a shift count for the camera's culling mask, so a result outside 0 to
// 31 is replaced by 10. Everything that needs the tray's layer asks here, which keeps the camera
// and the objects in agreement.
int TrayLayerIndex() {
    const int layer = LayerMask::NameToLayer("Tray");
    return layer >= 0 && layer < 32 ? layer : 10;
}

// Recurses through the children present at the time of the call. Anything attached later keeps its
// own layer, so callers build the whole object first and call this last.
void SetLayerDown(GameObject& go, int layer) {
    go.SetLayer(layer);
    auto t = go.transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerDown(*t->GetChild(i)->gameObject(), layer);
}

// One plate or spot's visual: the built plate, or a flat disc-coloured box without content.
void PlateLook(const Ref<GameObject>& parent, const std::string& name, float scale) {
    // Prop gives null when the mesh can't be had, and the box takes its place under the same name.
    // At scale 1 the box is 7.6 wide, leaving 0.6 between neighbours that stand 8.2 apart; a spot
    // at 0.85 gets 6.46.
    if (!SceneArt::Prop(parent, "Models/TrayPlate.mesh", name, Vector3(0.0f), scale))
        Box(parent, name, {0.0f, 0.0f, 0.0f}, {7.6f * scale, 7.6f * scale, 0.3f}, {0.98f, 0.98f, 1.0f, 1.0f});
}

// Handed to the TrayController as PlatePrefab: each call builds a new plate without a parent,
// already on the tray's layer so that the tray camera draws it.
Ref<GameObject> MakePlate() {
    auto go = GameObject::Create("TrayPlate");
    PlateLook(go, "PlateLook", 1.0f);
    // As wide as the distance between plates, so the colliders of neighbouring plates meet without
    // a gap although the plates themselves look smaller.
    go->AddComponent<engine::BoxCollider>()->SetSize({8.2f, 8.0f, 1.0f});
    go->AddComponent<TrayPlate>();
    SetLayerDown(*go, TrayLayerIndex());
    return go;
}

Ref<GameObject> MakeTempSpot() {
    auto go = GameObject::Create("TrayTemporarySpot");
    // The look hangs one level below the collider, and TrayTemporarySpot receives that child's
    // transform. Moving or scaling the look therefore leaves the spot's touch area as it is.
    auto look = Child(go, "SpotLook");
    PlateLook(look, "SpotPlate", 0.85f);
    go->AddComponent<engine::BoxCollider>()->SetSize({8.2f, 8.0f, 1.0f});
    go->AddComponent<TrayTemporarySpot>()->child = look->transform();
    SetLayerDown(*go, TrayLayerIndex());
    return go;
}

// The tray food's shadow: a soft disc 1 across, dark in the middle and fading to nothing at its
// rim, a little flattened and drawn just below its middle, as under a food lying on the plate.
Ref<engine::Mesh> TrayShadowDisc() {
    // Builds a centre vertex and two rings of 32, 65 vertices in all. With the flattening the
    // outer ring reaches 0.4 up and down about y -0.14, so the disc spans y -0.54 to 0.26 and x
    // -0.5 to 0.5.
    constexpr int kRim = 32;
    constexpr float kInner = 0.28f, kOuter = 0.5f, kFlat = 0.8f, kDrop = -0.14f;
    std::vector<engine::Vector3> vertices{{0.0f, kDrop, 0.0f}};
    // The vertices are all white and differ only in alpha: 1 at the centre, 0.8 on the inner ring,
    // 0 at the rim. The shadow's hue is left to the material.
    std::vector<engine::Color> colours{{1, 1, 1, 1}};
    std::vector<int> triangles;
    for (int i = 0; i < kRim; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kRim;
        const float c = std::cos(a), s = std::sin(a);
        vertices.push_back({kInner * c, kDrop + kFlat * kInner * s, 0.0f});
        colours.push_back({1, 1, 1, 0.8f});
        vertices.push_back({kOuter * c, kDrop + kFlat * kOuter * s, 0.0f});
        colours.push_back({1, 1, 1, 0});
    }
    for (int i = 0; i < kRim; ++i) {
        // Vertex 0 is the centre, then each step adds its inner and outer vertex: step 0 has 1 and
        // 2, step 1 has 3 and 4. The modulo closes the ring, so step 31 joins 63 and 64 back to 1
        // and 2. One triangle fills the middle and two fill the band outside it.
        const int in = 1 + 2 * i, out = in + 1, nextIn = 1 + 2 * ((i + 1) % kRim), nextOut = nextIn + 1;
        // Wound to face a camera at negative z, as the food shadow's ellipse is.
        triangles.insert(triangles.end(), {0, nextIn, in, in, nextIn, nextOut, in, nextOut, out});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetName("TrayShadow");
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

// Warm and soft, after the plates and before the food (which draws from 2010), writing no depth.
Ref<engine::Material> TrayShadowMaterial() {
    auto material = SceneArt::FadingModelMaterial();
    material->SetColor({0.42f, 0.27f, 0.18f, 0.5f});
    material->SetRenderQueue(2005);
    return material;
}

// Unlike the plates, the collider gets no size here. The shadow must be attached before
// SetLayerDown runs, or it would stay off the tray's layer and the tray camera would not draw it.
Ref<GameObject> MakeTrayFood() {
    auto go = GameObject::Create("TrayFood");
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<TrayFood>();
    auto shadow = Child(go, "TrayShadow");
    shadow->AddComponent<engine::MeshFilter>()->SetSharedMesh(TrayShadowDisc());
    shadow->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(TrayShadowMaterial());
    shadow->AddComponent<TrayShadow>();
    SetLayerDown(*go, TrayLayerIndex());
    return go;
}

// One row of the condiment table. The model name serves three ends in AddCondiment: the object's
// name, its tag and the path of its asset. The sound is the tail of a file name, so "Rattle" loads
// ShakeRattle.json. The bottle flag only picks the larger grain size.
struct Condiment {
    SpiceTaste taste;
    const char* model;
    const char* sound;
    engine::Color grains;
    bool bottle;
};

// The order is the order on the tray from left to right. The array size must equal the number of
// rows: a larger one still compiles, but leaves rows with a null model, from which AddCondiment
// can't build its strings.
constexpr std::array<Condiment, 7> kCondiments{{
    {SpiceTaste::SALT, "SaltShaker", "Rattle", {1.0f, 1.0f, 1.0f, 1.0f}, false},
    {SpiceTaste::PEPPER, "PepperShaker", "Rattle", {0.25f, 0.18f, 0.14f, 1.0f}, false},
    {SpiceTaste::HOT_SAUCE, "HotSauceBottle", "Glug", {0.9f, 0.2f, 0.1f, 1.0f}, true},
    {SpiceTaste::LEMON, "Lemon", "Squeeze", {1.0f, 0.95f, 0.45f, 1.0f}, false},
    {SpiceTaste::SOY, "SoyBottle", "Glug", {0.35f, 0.2f, 0.12f, 1.0f}, true},
    {SpiceTaste::KETCHUP, "KetchupBottle", "Glug", {0.85f, 0.12f, 0.1f, 1.0f}, true},
    {SpiceTaste::DRESSING, "DressingBottle", "Glug", {0.97f, 0.92f, 0.75f, 1.0f}, true},
}};

// Sets up a system that stays silent by itself, since its rate is zero and it does not play on
// awake; whoever holds it has to set it going. Size and speed are upper ends: a speed of 1.5 gives
// grains between 0.75 and 1.5.
Ref<engine::ParticleSystem> Grains(const Ref<GameObject>& parent, const char* name, engine::Color colour, float size,
                                   float speed) {
    auto go = Child(parent, name, {0.0f, 3.4f, 0.0f});
    auto ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().startLifetime = engine::MinMaxCurve(1.2f);
    ps->main().startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    ps->main().startSize = engine::MinMaxCurve(size * 0.6f, size);
    ps->main().gravityModifier = engine::MinMaxCurve(0.6f);
    ps->main().startColor = engine::MinMaxGradient(colour);
    // In world space, grains already in the air keep falling where they were let go instead of
    // swinging along with the condiment.
    ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->main().playOnAwake = false;
    ps->main().maxParticles = 200;
    ps->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = 0.15f;
    ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
    return ps;
}

void AddCondiment(const Ref<GameObject>& holder, const Condiment& c, int index) {
    // Places the centre of each slot, counted from the row's left end: index 0 lands at -18.9 +
    // 1.35 = -17.55 and index 6 at -1.35. The whole row thus lies left of the holder's origin, and
    // the plates lie right of it.
    const float x = -kCondimentWidth + (static_cast<float>(index) + 0.5f) * kCondimentStep;
    auto go = Child(holder, std::string("Condiment_") + c.model, {x, -3.6f, -0.8f});
    go->SetTag(c.model); // a scripted finger finds it by its model's name
    // The lemon is loaded as a model because its Animation is looked up in the children below; the
    // others are plain meshes.
    Ref<GameObject> look = c.taste == SpiceTaste::LEMON
                               ? SceneArt::Model(go, c.model, "Look")
                               : SceneArt::Prop(go, std::string("Models/") + c.model + ".mesh", "Look");
    if (!look) Box(go, "Look", {0.0f, 1.8f, 0.0f}, {2.0f, 3.4f, 1.0f}, c.grains);
    auto box = go->AddComponent<engine::BoxCollider>();
    // Narrower than the 2.7 step, so neighbouring touch areas stay 0.2 apart. With the centre at
    // 1.8 the box runs from y -0.1 to 3.7, which takes in the grains' outlet at 3.4.
    box->SetSize({2.5f, 3.8f, 2.0f});
    box->SetCenter({0.0f, 1.8f, 0.0f});
    auto item = go->AddComponent<TrayItem>();
    item->taste = c.taste;
    item->particleSystem = Grains(go, "Stream", c.grains, c.bottle ? 0.22f : 0.12f, 1.5f);
    item->particleSystem->gameObject()->AddComponent<ParticleDelegate>();
    auto& collision = item->particleSystem->collision();
    collision.enabled = true;
    collision.type = engine::ParticleSystemCollisionType::World;
    collision.sendCollisionMessages = true;
    collision.lifetimeLoss = 1.0f;
    // The mask keeps the stream's grains from colliding with the tray or the other condiments. A
    // drink has to have its hit box on this layer to be spiced by them.
    collision.collidesWith = 1 << 8; // the food layer
    item->burstParticleSystem = Grains(go, "Burst", c.grains, 0.16f, 4.0f);
    // Replaces the 0.6 set by Grains, so the faster burst hangs in the air longer than the stream.
    // No collision is set up for it here.
    item->burstParticleSystem->main().gravityModifier = engine::MinMaxCurve(0.3f);
    item->ShakeSoundEffect = SceneArt::Effect(std::string("Audio/Sets/Shake") + c.sound + ".json");
    item->FartSoundEffect = SceneArt::Effect("Audio/Sets/ShakePuff.json");
    item->UseSplat = true;
    item->SplatColor = c.grains;
    item->LiquidColor = c.grains;
    item->SoundEffectDelay = 0.05f;
    if (c.taste == SpiceTaste::LEMON && look) {
        item->LemonAnimation = look->GetComponentInChildren<engine::Animation>(true);
        item->LemonMinDrop = 1;
        item->LemonMaxDrop = 4;
    }
}

} // namespace

// [SECTION] The links upwards ---------------------------------------------------------------------

void TraySceneLink::Start() {
    // PlaceTray sets the field beforehand; the lookup serves a link that was put on the tray's
    // object without it. With no tray at all, none of the hooks below are installed.
    if (!tray) tray = GetComponent<TrayController>();
    if (!tray) return;
    // The hooks are static and can outlast the tray. Holding it weakly keeps them from prolonging
    // its life, and a call after its end finds nothing to lock and does nothing.
    auto weak = engine::WeakRef<TrayController>(tray);
    FoodToolContext::AbsorbIntoTray() = [weak](FoodGameObject& food) {
        if (auto t = weak.Lock()) t->AbsorbFood(&food);
    };
    FoodToolContext::TrayLayer() = tray->TrayLayer;
    TrayHooks::openTray = [weak] {
        if (auto t = weak.Lock()) t->Open();
    };
    TrayHooks::closeTray = [weak] {
        if (auto t = weak.Lock()) t->Close();
    };
    // A shaker's grain or burst landing on the drink's hit box spices (and tints) the drink.
    TrayItem::spiceDrink = [](const engine::Collider& hit, SpiceTaste taste, bool tint, engine::Color colour) {
        auto go = hit.gameObject();
        // The search goes upwards because the collider hit may sit on a child of the drink. False
        // tells the caller that the hit was no drink; with tint false the taste is added but the
        // colour stays.
        auto drink = go ? go->GetComponentInParent<Liquid>() : nullptr;
        if (!drink) return false;
        drink->AddSpiceTaste(taste, 1.0f);
        if (tint) drink->AddSplatColor(colour);
        return true;
    };
    // The oven's door locks while a condiment is out; the juicer's button is blocked while the tray
    // is open (its food is taken off the tray then).
    OvenController::CondimentsOut = [] {
        // The shelf is asked for anew at each call, so nothing is captured that could go stale.
        // Without a shelf the answer is false and the oven door is not held locked.
        auto t = TrayShelfLink::Current();
        return t && t->TrayItemsInSceneCount() > 0;
    };
    JuicerController::TrayIsOpen = [] {
        auto t = TrayShelfLink::Current();
        return t && !t->IsTrayClosed();
    };
    tray->OnTrayOpen.Add(this, &TraySceneLink::OnTrayOpen);
    tray->OnTrayClose.Add(this, &TraySceneLink::OnTrayClose);
    if (auto loader = ToolLoader::Instance()) {
        loader->OnToolLoaded.Add(this, &TraySceneLink::OnToolLoaded);
        loader->OnToolWillBeDestroyed.Add(this, &TraySceneLink::OnToolWillBeDestroyed);
        // Remembers that the handlers were added, so OnDestroy takes them off only in that case.
        // If no loader exists at this moment, the tray gets no tool events through this link.
        linkedLoader_ = true;
    }
}

// Undoes Start. The hooks are shared by the whole program and cleared without asking who set them,
// so only one link may be alive at a time; a second one would lose its hooks here.
void TraySceneLink::OnDestroy() {
    FoodToolContext::AbsorbIntoTray() = nullptr;
    FoodToolContext::TrayLayer() = 0;
    TrayHooks::openTray = nullptr;
    TrayHooks::closeTray = nullptr;
    TrayItem::spiceDrink = nullptr;
    OvenController::CondimentsOut = nullptr;
    JuicerController::TrayIsOpen = nullptr;
    if (tray) {
        tray->OnTrayOpen.Remove(this, &TraySceneLink::OnTrayOpen);
        tray->OnTrayClose.Remove(this, &TraySceneLink::OnTrayClose);
    }
    // The loader may already be gone during teardown, so it is looked up again instead of being
    // kept from Start.
    if (auto loader = ToolLoader::Instance(); loader && linkedLoader_) {
        loader->OnToolLoaded.Remove(this, &TraySceneLink::OnToolLoaded);
        loader->OnToolWillBeDestroyed.Remove(this, &TraySceneLink::OnToolWillBeDestroyed);
    }
}

void TraySceneLink::OnToolLoaded() {
    if (tray) tray->OnToolLoaded();
}

void TraySceneLink::OnToolWillBeDestroyed() {
    if (tray) tray->OnToolWillBeDestroyed();
}

// The button and the open tray take turns: it hides on opening and returns on closing. A link
// without a button skips both.
void TraySceneLink::OnTrayOpen() {
    if (trayButton) trayButton->Hide();
}

void TraySceneLink::OnTrayClose() {
    if (trayButton) trayButton->Show();
}

// [SECTION] The tray ------------------------------------------------------------------------------

Ref<TrayController> PlaceTray(const Ref<GameObject>& gameRoot, const Ref<TrayButton>& trayButton) {
    const int layer = TrayLayerIndex();

    // The tray's camera: it follows the kitchen camera, draws the tray's layer over the kitchen,
    // and carries the audio listener.
    auto cameraObject = Child(gameRoot, "TrayCamera", {0.0f, 0.0f, -10.0f});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(50.0f);
    // Clears depth but not colour: the kitchen's picture stays, and the tray is drawn on top of it
    // whatever the kitchen's depths were.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetCullingMask(1 << layer);
    camera->SetDepth(5.0f);
    cameraObject->AddComponent<TrayCamera>();
    cameraObject->AddComponent<CullableCamera>();

    auto root = Child(gameRoot, "Tray", {0.0f, kTrayY, kTrayZ});
    // Kept inactive until all the fields below are filled, so that the components don't start with
    // half of their links missing. Activating the root has to remain the last step.
    root->SetActive(false);
    root->transform()->SetLocalScale(Vector3(kTrayScale));
    auto shelf = Child(root, "TrayShelf");
    if (!SceneArt::Prop(shelf, "Models/TrayShelf.mesh", "ShelfLook"))
        Box(shelf, "ShelfLook", {0.0f, 0.0f, 0.3f}, {48.0f, 10.0f, 1.0f}, {0.9f, 0.66f, 0.4f, 1.0f});
    auto trayCollider = shelf->AddComponent<engine::BoxCollider>();
    trayCollider->SetSize({48.0f, 10.0f, 2.0f});
    auto stuff = Child(shelf, "TrayStuffHolder", {kHolderOrgX, 0.0f, 0.0f});
    auto plates = Child(stuff, "PlateHolder", {kPlateHolderOrgX, 0.0f, -0.5f});
    auto spots = Child(stuff, "TempSpotHolder", {kPlateHolderOrgX, 0.0f, -0.5f});
    // Hangs on the shelf and not on TrayStuffHolder, so it stays put when that holder is moved
    // sideways with its plates, spots and condiments.
    auto left = Child(shelf, "ScreenLeftSide", {kScreenLeftSideX, 0.0f, 0.0f});
    for (size_t i = 0; i < kCondiments.size(); ++i) AddCondiment(stuff, kCondiments[i], static_cast<int>(i));
    // Covers the shelf and condiments built so far. Plates, spots and food made later through the
    // prefab functions set their own layer.
    SetLayerDown(*root, layer);

    auto tray = root->AddComponent<TrayController>();
    tray->TrayShelf = shelf->transform();
    tray->PlateHolder = plates->transform();
    tray->TempSpotHolder = spots->transform();
    tray->TrayStuffHolder = stuff->transform();
    tray->ScreenLeftSide = left->transform();
    tray->TrayCollider = trayCollider;
    tray->PlatePrefab = &MakePlate;
    tray->TempSpotPrefab = &MakeTempSpot;
    tray->TrayFoodPrefab = &MakeTrayFood;
    tray->TrayLayer = layer;
    tray->CondimentWidth = kCondimentWidth;
    // Undoes the tray's scale: food at 2.5 in the tray's space is at 2.5 * 0.4 = 1 in the kitchen,
    // so this limit keeps it from being shown larger than its natural size.
    tray->MaxFoodScale = 1.0f / kTrayScale;
    auto link = root->AddComponent<TraySceneLink>();
    link->tray = tray;
    link->trayButton = trayButton;
    root->SetActive(true);
    return tray;
}

} // namespace Brasko
