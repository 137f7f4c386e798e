// The ghost-house game's scenes, built in code from the content build's art and room table:
//   "Main"   the main scene: its controller, the delayed activator and the scene starter
//   "Intro"  the opening scene: prepares the game and opens the title
//   "Start"  the title: the house at night, the ghost and the start button
//   "Base"   the persistent game scene: rooms handler, cameras (room and light), the ghost, the
//            fade quad and the home button
//   rooms    one scene per room: its backdrop (lit by the light pass), its lamps' glow on the
//            light layer, its doors, its objects and the camera it is seen through when opened on
//            its own
//
// [SECTION] Art
// [SECTION] Main, Intro, Start
// [SECTION] Base
// [SECTION] Rooms
// [SECTION] Registration
#include "games/ghost_house/scenes/GameScenes.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/HouseUnits.h"
#include "games/ghost_house/base/LayerMask.h"
#include "games/ghost_house/ghost/BooButton.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostIntroAnimator.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/ForceVictimDebug.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DepthObject.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/LightComponents.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VumoEvents.h"
#include "games/ghost_house/scenes/GameFlow.h"
#include "games/ghost_house/scenes/HouseScenery.h"
#include "games/ghost_house/scenes/SceneButtons.h"
#include "games/ghost_house/scenes/ShellBridge.h"
#include "games/ghost_house/scenes/WispenDevUI.h"
#include "games/ghost_house/victims/VictimTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/ui/DeveloperGui.h"

#include <nlohmann/json.hpp>

namespace Wispen {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// [SECTION] Art -----------------------------------------------------------------------------------

constexpr int kLightLayer = 8; // lamp glows: drawn only by the light camera
constexpr int kUILayer = 5;    // the buttons and the veils: in the base scene drawn by its UI camera, never lit
constexpr float kViewHalfHeight = HouseUnits::kRestSize;

Ref<engine::Material> SharedMaterial(const char* shader) {
    LightCamera::RegisterShaders();
    static std::map<std::string, Ref<engine::Material>>* cache = new std::map<std::string, Ref<engine::Material>>();
    auto& m = (*cache)[shader];
    if (!m) m = engine::MakeRef<engine::Material>(engine::Shader::Find(shader));
    return m;
}
Ref<engine::Material> LitMaterial() { return SharedMaterial("Pipkin/Content/Wispen/RTLighting Normal as Color"); }
Ref<engine::Material> UnlitMaterial() { return SharedMaterial("Vumo Vumo/Core/Vertex Color Transparent"); }

Ref<engine::Mesh> Art(const std::string& path) {
    auto mesh = engine::Resources::Load<engine::Mesh>(path);
    if (!mesh) engine::Debug::LogError("Ghost house art missing: " + path);
    return mesh;
}

Ref<GameObject> Drawn(const std::string& name, const Ref<engine::Transform>& parent, const std::string& art,
                      const Ref<engine::Material>& material, Vector3 at, int layer = 0) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    go->SetLayer(layer);
    if (auto mesh = Art(art)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    return go;
}

Ref<engine::Camera> MainCamera(const std::string& name, engine::Color background) {
    auto go = GameObject::Create(name);
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    auto cam = go->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(kViewHalfHeight);
    cam->SetNearClipPlane(0.1f);
    cam->SetFarClipPlane(50.0f);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(background);
    cam->SetCullingMask(~(1 << kLightLayer));
    return cam;
}

// A black quad over the whole view at depth z.
Ref<engine::MeshRenderer> Veil(const std::string& name, const Ref<engine::Transform>& parent, float z, float alpha) {
    auto go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->SetLayer(kUILayer);
    go->transform()->SetLocalPosition({0, 0, z});
    go->transform()->SetLocalScale({60, 30, 1});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    auto r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(SharedMaterial("Vumo/Transparent Color"));
    r->material()->SetColor(engine::Color(0, 0, 0, alpha));
    r->SetEnabled(alpha > 0);
    return r;
}

const nlohmann::json& RoomTable();

// [SECTION] Main, Intro, Start --------------------------------------------------------------------

void BuildMain() {
    auto root = GameObject::Create("Main");
    // The controller registers with the shell's scene navigator, which shows and hides its object
    // around navigations; the starter's objects live beside it.
    GameObject::Create("MainSceneController")->AddComponent<MainSceneController>();
    MainCamera("Main Camera", engine::Color(0.07f, 0.06f, 0.12f, 1));
    auto delayable = GameObject::Create("DelayableSceneController");
    delayable->transform()->SetParent(root->transform(), false);
    delayable->SetActive(false);
    auto starterObject = GameObject::Create("MainSceneStarter");
    starterObject->transform()->SetParent(root->transform(), false);
    auto starter = starterObject->AddComponent<MainSceneStarter>();
    starter->m_SceneName = SceneNames::Intro;
    starter->m_DelayableSceneController = delayable.get();
    starterObject->SetActive(false);
    auto activator = root->AddComponent<DelayedActivator>();
    activator->starterObject = starterObject.get();
}

void BuildIntro() {
    auto root = GameObject::Create("Intro");
    root->AddComponent<Intro>();
}

// The "Animator" child an object's animation players look for below it (its animations, when the
// object is given some, play there).
void AddAnimatorSlot(GameObject* owner) {
    auto slot = GameObject::Create("Animator");
    slot->transform()->SetParent(owner->transform(), false);
    slot->AddComponent<MeshAnimator>();
}

// A figure that plays mesh animations: the body below "Animator", its glow on the light layer
// below "MatchingAnimatorLight" and its face below "MatchingAnimatorFace". `still` is shown until
// an animation plays (and stays when none loads).
void AddAnimatedFigure(const Ref<GameObject>& figure, const std::string& still, const Ref<engine::Material>& body) {
    struct Layer {
        const char* child;
        const char* ending;
        int layer;
        float z;
        const char* still;
    };
    const std::string glow = still + "_Light";
    for (const Layer& l :
         {Layer{"Animator", "", 0, 0.0f, still.c_str()}, Layer{"MatchingAnimatorFace", "_Face", 0, -0.01f, ""},
          Layer{"MatchingAnimatorLight", "_Light", kLightLayer, 0.0f, glow.c_str()}}) {
        auto go = GameObject::Create(l.child);
        go->transform()->SetParent(figure->transform(), false);
        go->transform()->SetLocalPosition({0, 0, l.z});
        go->SetLayer(l.layer);
        auto filter = go->AddComponent<engine::MeshFilter>();
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(l.layer == kLightLayer ? UnlitMaterial() : body);
        auto animator = go->AddComponent<MeshAnimator>();
        if (*l.still) {
            auto mesh = Art(l.still);
            animator->SetStill(mesh);
            filter->SetSharedMesh(mesh);
        }
        if (*l.ending) go->AddComponent<MatchingMeshAnimator>()->animationNameEnd = l.ending;
    }
}

// The title's or the game's music, when the content has the clip.
void AddMusic(const Ref<engine::Transform>& parent, const std::string& clipPath, bool title) {
    auto go = GameObject::Create(title ? "MenuMusic" : "Music");
    go->transform()->SetParent(parent, false);
    auto source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    if (auto clip = engine::Resources::Load<engine::AudioClip>(clipPath)) source->SetClip(clip);
    if (title) {
        go->AddComponent<MenuMusicContainer>();
    } else {
        go->SetTag("MusicPlayer"); // hushed by the zoom
        go->AddComponent<RegularMusicContainer>();
    }
    // Beside the music, the pause handler that has it read its preference again whenever the app
    // comes back from the background.
    auto pause = GameObject::Create("PauseHandler");
    pause->transform()->SetParent(parent, false);
    pause->AddComponent<PauseHandler>();
}

void AddFadeQuad(const Ref<engine::Transform>& parent, bool startBlack) {
    auto veil = Veil("FadeQuad", parent, -6.0f, 1.0f);
    auto fade = veil->gameObject()->AddComponent<FadeQuadContainer>();
    if (!startBlack) fade->HideQuad();
}

void BuildStart() {
    auto root = GameObject::Create("Start");
    MainCamera("Main Camera", engine::Color(0.1f, 0.09f, 0.2f, 1));
    Drawn("Backdrop", root->transform(), "Rooms/HallwayNorth", UnlitMaterial(), {0, 0, 0});
    // The hallway's tall clock shows the time on the title too, silently under the music.
    const nlohmann::json& hallway = RoomTable().value(RoomsHandler::HALLWAY_NORTH, nlohmann::json::object());
    if (hallway.contains("clock"))
        AddTallClockHands(root->transform().get(),
                          {hallway["clock"].value("x", 0.0f), hallway["clock"].value("y", 0.0f), -0.3f}, false, false);
    // The intro ghost performs its entrance and boos; the title's director runs the opening.
    auto ghost = GameObject::Create("IntroGhost");
    ghost->transform()->SetParent(root->transform(), false);
    ghost->transform()->SetLocalPosition({-2.5f, -2.6f, -1.5f});
    ghost->transform()->SetLocalScale({1.6f, 1.6f, 1});
    AddAnimatedFigure(ghost, "Characters/Ghost", UnlitMaterial());
    // It only ever shows its animations, whose frames are drawn in pixels.
    for (const char* layer : {"Animator", "MatchingAnimatorLight", "MatchingAnimatorFace"}) {
        auto t = ghost->transform()->Find(layer);
        if (!t) continue;
        t->SetLocalScale({0.01f, 0.01f, 1});
        t->gameObject()->GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
        t->gameObject()->GetComponent<MeshAnimator>()->SetStill(nullptr);
    }
    ghost->AddComponent<GhostIntroAnimatorContainer>();
    auto button =
        Drawn("StartButton", root->transform(), "UI/PlayButton", UnlitMaterial(), {3.0f, -1.5f, -2.0f}, kUILayer);
    button->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto area = button->AddComponent<CBArea>();
    area->areaName = "TouchArea";
    area->SetCircle(0, 0, 1.6f);
    button->AddComponent<TouchInputParser>();
    auto start = button->AddComponent<StartButtonContainer>();
    AddMusic(root->transform(), "Sounds/TitleMusic", true);
    AddFadeQuad(root->transform(), false);
    // The title fades in from night: this veil has a material of its own, which the opening eases.
    auto titleFade = Veil("TitleFade", root->transform(), -5.5f, 1.0f);
    titleFade->SetSharedMaterial(titleFade->material());
    AddTitleOpening(root->transform().get(), start.get(), ghost->transform().get(), titleFade.get());
}

} // namespace

// What the ghost leaves when the game's time is up and it falls asleep in a room: the restart
// holder with a restart button in the middle of the screen (drawn by the screen's camera), which
// clears the game's state and starts it again in the hallway. The copy is placed at (-6, 0, -2.5).
Ref<GameObject> SessionEndTemplate() {
    engine::TemplateScope scope;
    auto holder = GameObject::Create("SessionEnd");
    holder->AddComponent<RestartHolderContainer>();
    auto button =
        Drawn("RestartButton", holder->transform(), "UI/PlayButton", UnlitMaterial(), {6.0f, -0.5f, -0.5f}, kUILayer);
    button->transform()->SetLocalScale({1.5f, 1.5f, 1});
    // The holder's clip, played when the ghost falls asleep: the button pops up from nothing,
    // a little too big and back, with a chime as it appears.
    auto in = engine::MakeRef<engine::AnimationClip>();
    in->SetName("RestartButtonIn");
    in->SetLength(0.6f);
    for (const char* axis : {"localScale.x", "localScale.y"})
        in->SetCurve(
            "RestartButton", axis,
            engine::AnimationCurve({{0.0f, 0.0f}, {0.35f, 1.8f}, {0.6f, 1.5f}}, engine::CurveInterpolation::Smooth));
    in->AddEvent({0.1f, "PlayAudioClip", 0, 0, ""});
    auto animation = holder->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->SetClip(in);
    auto chime = holder->AddComponent<engine::AudioSource>();
    chime->SetPlayOnAwake(false);
    holder->AddComponent<PlaySoundAnimEvent>()->ClipToPlay =
        engine::Resources::Load<engine::AudioClip>("Sounds/RestartChime");
    auto area = button->AddComponent<CBArea>();
    area->areaName = "TouchArea";
    area->SetCircle(0, 0, 1.6f);
    button->AddComponent<TouchInputParser>();
    auto reset = button->AddComponent<ResetButtonContainer>();
    reset->levelToLoad = SceneNames::Base;
    reset->startRoom = RoomsHandler::HALLWAY_NORTH;
    reset->resetButton = true;
    return holder;
}

// The ghost as the house uses it: its figure, its areas, touch input, zoom camera, sounds and
// power-up particles.
Ref<GameObject> BuildGhost(const Ref<engine::Transform>& parent) {
    auto ghost = GameObject::Create("Ghost");
    if (parent) ghost->transform()->SetParent(parent, false);
    ghost->transform()->SetLocalPosition({0, -2.0f, -1.5f});
    ghost->SetTag("Player");
    AddAnimatedFigure(ghost, "Characters/Ghost", LitMaterial());
    // It takes touches wherever its figure is drawn: the hem's scallops lie 1.45 from its middle.
    auto area = ghost->AddComponent<CBArea>();
    area->areaName = "TouchArea";
    area->SetCircle(0, 1.4f, 1.5f);
    // Its hem sorts it among the furniture; its middle must be covered for it to count as hidden;
    // its reach for a boo is a little wider than itself.
    auto depthArea = ghost->AddComponent<CBArea>();
    depthArea->areaName = "DepthArea";
    depthArea->SetBox(-0.5f, 0.0f, 1.0f, 0.8f);
    auto visibility = ghost->AddComponent<CBArea>();
    visibility->areaName = "CheckVisibilityArea";
    visibility->SetBox(-0.4f, 0.8f, 0.8f, 0.9f);
    auto booArea = ghost->AddComponent<CBArea>();
    booArea->areaName = "BooArea";
    booArea->SetCircle(0, 1.2f, 3.5f);
    auto parser = ghost->AddComponent<TouchInputParser>();
    parser->TouchParseType = TouchInputParser::ParseType::Move;
    parser->touchTimeDelay = 0.0f;
    ghost->AddComponent<ZoomOnBooCamera>();
    auto ghostContainer = ghost->AddComponent<GhostContainer>();
    ghostContainer->sessionEndTemplate = SessionEndTemplate();
    if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/Swoosh")) {
        auto swoosh = ghost->AddComponent<engine::AudioSource>();
        swoosh->SetClip(clip);
        swoosh->SetVolume(0);
        ghostContainer->swooshAudioSource = swoosh.get();
    }
    ghostContainer->effectsAudioSource = ghost->AddComponent<engine::AudioSource>().get();
    for (const char* creak : {"Sounds/DoorCreak_1", "Sounds/DoorCreak_2"})
        if (auto clip = engine::Resources::Load<engine::AudioClip>(creak))
            ghostContainer->creakingDoorClips.push_back(clip);
    if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/OpenMouth")) {
        auto mouth = ghost->AddComponent<engine::AudioSource>();
        mouth->SetClip(clip);
        mouth->SetLoop(true);
        ghostContainer->openMouthAudioSource = mouth.get();
    }
    ghostContainer->powerUpAudioSource = ghost->AddComponent<engine::AudioSource>().get();
    for (const char* fizz : {"Sounds/SodaFly_1", "Sounds/SodaFly_2"})
        if (auto clip = engine::Resources::Load<engine::AudioClip>(fizz)) ghostContainer->sodaFlySounds.push_back(clip);
    // The power-ups' particles: chili sparks, plum puffs, soap bubbles and the bubbles' burst.
    struct Puff {
        const char* name;
        engine::Color a, b;
        float rate, size, speed;
        std::vector<engine::ParticleSystem*>* list;
    };
    for (const Puff& p : {Puff{"ChiliFloatParticles",
                               {1, 0.35f, 0.1f, 0.9f},
                               {1, 0.8f, 0.2f, 0.8f},
                               14,
                               0.18f,
                               0.8f,
                               &ghostContainer->chiliFloatParticles},
                          Puff{"PlumFloatParticles",
                               {0.55f, 0.35f, 0.75f, 0.7f},
                               {0.75f, 0.6f, 0.9f, 0.6f},
                               30,
                               0.35f,
                               0.6f,
                               &ghostContainer->plumFloatParticles},
                          Puff{"SoapFloatParticles",
                               {0.7f, 0.9f, 1, 0.6f},
                               {1, 1, 1, 0.5f},
                               8,
                               0.22f,
                               0.4f,
                               &ghostContainer->soapFloatParticles},
                          Puff{"SoapBubbleBurst", {0.7f, 0.9f, 1, 0.8f}, {1, 1, 1, 0.7f}, 0, 0.3f, 3.0f, nullptr}}) {
        auto go = GameObject::Create(p.name);
        go->SetTag("Particles");
        go->transform()->SetParent(ghost->transform(), false);
        go->transform()->SetLocalPosition({0, 0.9f, -0.05f});
        auto ps = go->AddComponent<engine::ParticleSystem>();
        ps->main().playOnAwake = false;
        ps->main().startColor = engine::MinMaxGradient(p.a, p.b);
        ps->main().startLifetime = engine::MinMaxCurve(1.2f);
        ps->main().startSize = engine::MinMaxCurve(p.size);
        ps->main().startSpeed = engine::MinMaxCurve(p.speed);
        ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps->emission().rateOverTime = p.rate;
        ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
        ps->shape().radius = 0.5f;
        ps->lifetime().endColor = engine::Color(1, 1, 1, 0);
        if (p.list) p.list->push_back(ps.get());
        else {
            ps->main().loop = false;
            ps->main().duration = 0.3f;
            ps->emission().bursts.push_back(engine::ParticleBurst{});
            ps->emission().bursts.back().count = 24;
            ghostContainer->bubbleBurstParticles = ps.get();
        }
    }
    return ghost;
}

namespace {

// [SECTION] Base ---------------------------------------------------------------------------------

// Fades a room in once it has switched in (the spawner's fade-in at a room change).
class RoomFadeIn : public Container {
public:
    void OnEnable() override {
        AddListener<>(Events::SwitchedRoom, std::function<void()>([] {
                          if (FadeQuadContainer::NeedsToFadeIn())
                              Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
                      }));
    }
    void OnDisable() override { RemoveListener(Events::SwitchedRoom); }
};

// In developer mode only: the ghost house's page of the developer overlay, with its forced victims.
void AddDeveloperPage(const Ref<engine::Transform>& parent) {
    if (!engine::DeveloperGui::enabled()) return;
    auto page = GameObject::Create("WispenDevUI");
    page->transform()->SetParent(parent, false);
    page->AddComponent<ForceVictimDebug>();
    page->AddComponent<WispenDevUI>();
}

void BuildBase() {
    auto root = GameObject::Create("Base");
    root->AddComponent<RoomsHandler>();
    root->AddComponent<RoomFadeIn>();
    // The victims' templates wait here, switched off, for the rooms' spawners.
    auto victimTemplates = GameObject::Create("VictimTemplates");
    victimTemplates->transform()->SetParent(root->transform(), false);
    victimTemplates->SetActive(false);
    InstallVictimSpawning(
        VictimLook{LitMaterial(), UnlitMaterial(), kLightLayer, SharedMaterial(LightCamera::kShadowShader)},
        victimTemplates->transform().get());

    auto cam = MainCamera("RoomCamera", engine::Color(0.05f, 0.04f, 0.1f, 1));
    cam->gameObject()->AddComponent<RoomCameraContainer>();
    // In the attic the view pans on to the room's far side once the tutorial's victim has run off;
    // the light camera pans beside it so that the lamps' glow stays on the lamps.
    cam->gameObject()->AddComponent<AtticCameraContainer>();
    // The screen's controls and veils are drawn over the room by a camera of their own at the rest
    // view: the zooms, shakes and pans move the room's cameras, never the buttons.
    cam->SetCullingMask(~((1 << kLightLayer) | (1 << kUILayer)));
    auto uiObject = GameObject::Create("UICamera");
    uiObject->transform()->SetParent(root->transform(), false);
    uiObject->transform()->SetPosition({0, 0, -10});
    auto uiCamera = uiObject->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(kViewHalfHeight);
    uiCamera->SetNearClipPlane(0.1f);
    uiCamera->SetFarClipPlane(50.0f);
    uiCamera->SetDepth(10);
    uiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    uiCamera->SetCullingMask(1 << kUILayer);

    auto lightObject = GameObject::Create("LightCamera");
    lightObject->transform()->SetPosition({0, 0, -10});
    auto light = lightObject->AddComponent<engine::Camera>();
    light->SetOrthographic(true);
    light->SetOrthographicSize(kViewHalfHeight);
    light->SetNearClipPlane(0.1f);
    light->SetFarClipPlane(50.0f);
    light->SetDepth(-10);
    light->SetClearFlags(engine::CameraClearFlags::SolidColor);
    light->SetBackgroundColor(engine::Color(0.78f, 0.82f, 1.0f, 1));
    light->SetCullingMask(LayerMask::GetMask({"Default"}) | (1 << kLightLayer));
    lightObject->SetTag("Camera"); // moved and sized with the main camera by the zoom
    lightObject->AddComponent<LightCamera>();
    lightObject->AddComponent<CameraContainer>();
    lightObject->AddComponent<AtticCameraContainer>();

    BuildGhost(root->transform());

    AddFadeQuad(root->transform(), true);
    AddMusic(root->transform(), "Sounds/GameMusic", false);

    auto ui = GameObject::Create("WispenUI");
    ui->transform()->SetParent(root->transform(), false);
    auto manager = ui->AddComponent<WispenUIManager>();
    auto home = Drawn("HomeButton", ui->transform(), "PipkinProject/HomeButton", UnlitMaterial(), {-8.4f, 4.5f, -3.0f},
                      kUILayer);
    // The box keeps the whole button inside the screen's top left corner; the circle takes touches.
    auto edgeArea = home->AddComponent<CBArea>();
    edgeArea->areaName = "EdgeArea";
    edgeArea->SetBox(-0.9f, -0.9f, 1.8f, 1.8f);
    auto edge = home->AddComponent<EdgePosition>();
    edge->Offset = {24, 24, -3.0f};
    auto homeArea = home->AddComponent<CBArea>();
    homeArea->areaName = "TouchArea";
    homeArea->SetCircle(0, 0, 0.9f);
    auto homeParser = home->AddComponent<TouchInputParser>();
    homeParser->SetEnabled(false);
    homeParser->OnRelease = [m = manager.get()](const VirtualTouch::VTouchPtr&, bool inside) {
        if (inside) m->OnHomeButtonClick();
    };
    manager->m_HomeButton = homeParser.get();
    if (auto r = home->GetComponent<engine::MeshRenderer>()) {
        manager->m_ButtonGroup.push_back(r.get());
        r->material()->SetColor(engine::Color(1, 1, 1, 0));
        r->SetEnabled(false);
    }
    manager->m_Fader = Veil("Fader", ui->transform(), -7.0f, 0.0f).get();

    // The boo button, bottom right: boos at the victim, its face showing the scare at hand.
    auto boo =
        Drawn("BooButton", ui->transform(), "Props/BooButton_Default", UnlitMaterial(), {8.2f, -4.1f, -3.0f}, kUILayer);
    auto booEdge = boo->AddComponent<CBArea>();
    booEdge->areaName = "EdgeArea";
    booEdge->SetBox(-1.0f, -1.0f, 2.0f, 2.0f);
    auto booEdgePosition = boo->AddComponent<EdgePosition>();
    booEdgePosition->verticalAlignment = EdgePosition::ScreenVerticalAlignment::BOTTOM;
    booEdgePosition->horizontalAlignment = EdgePosition::ScreenHorizontalAlignment::RIGHT;
    booEdgePosition->Offset = {24, 24, -3.0f};
    auto booArea = boo->AddComponent<CBArea>();
    booArea->areaName = "TouchArea";
    booArea->SetCircle(0, 0, 1.0f);
    boo->AddComponent<TouchInputParser>();
    AddAnimatorSlot(boo.get());
    auto booButton = boo->AddComponent<BooButtonContainer>();
    booButton->face = boo->GetComponent<engine::MeshFilter>().get();
    const char* faces[] = {"Props/BooButton_Default", "Props/BooButton_Medium", "Props/BooButton_Large"};
    for (int i = 0; i < 3; ++i) booButton->faces[i] = Art(faces[i]);
    if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/HeartBeat")) {
        auto heart = boo->AddComponent<engine::AudioSource>();
        heart->SetClip(clip);
        heart->SetLoop(true);
        heart->SetPlayOnAwake(false);
        booButton->heartBeat = heart.get();
    }
    AddHouseBaseObjects(root->transform().get(), boo.get());
    AddDeveloperPage(root->transform());
}

// [SECTION] Power-ups ------------------------------------------------------------------------------

// A food item of the bowl's kind: drawn, picked by its touch area, fed by its feeding area.
Ref<GameObject> FoodTemplate(const std::string& art, FoodType type) {
    auto food = Drawn(art, nullptr, "Props/" + art, UnlitMaterial(), {0, 0, 0});
    food->SetActive(false);
    auto touch = food->AddComponent<CBArea>();
    touch->areaName = "TouchArea";
    touch->SetCircle(0, 0, 0.6f);
    auto feed = food->AddComponent<CBArea>();
    feed->areaName = "FeedArea";
    feed->SetCircle(0, 0, 1.8f);
    auto parser = food->AddComponent<TouchInputParser>();
    parser->TouchParseType = TouchInputParser::ParseType::Move;
    parser->touchTimeDelay = 0.0f;
    parser->overrideOtherTouches = true;
    auto container = food->AddComponent<FoodContainer>();
    container->foodType = type;
    return food;
}

// The power-up a room's holder gets ("PlumBowl", "Soda", "ChiliBowl"): a bowl with its food, which
// goes with the bowl (the template is gone at the end of the frame, once copied).
Ref<GameObject> PowerUpTemplate(const std::string& name) {
    struct Kind {
        const char* name;
        const char* bowlArt;
        const char* foodArt;
        FoodType type;
    };
    static const Kind kinds[] = {{"PlumBowl", "PlumBowl", "Plum", FoodType::PLUM},
                                 {"Soda", "SodaCrate", "Soda", FoodType::SODA},
                                 {"ChiliBowl", "ChiliBowl", "Chili", FoodType::CHILI}};
    for (const Kind& k : kinds) {
        if (name != k.name) continue;
        auto bowl = Drawn(k.name, nullptr, std::string("Props/") + k.bowlArt, UnlitMaterial(), {0, 0, 0});
        auto area = bowl->AddComponent<CBArea>();
        area->areaName = "TouchArea";
        area->SetBox(-1.5f, 0, 3.0f, 2.2f);
        // It stands on the floor among the room's things: whoever stands behind it is drawn behind
        // it, bottles and all (the ghost never hides in it).
        auto foot = bowl->AddComponent<CBArea>();
        foot->areaName = "DepthArea";
        foot->SetBox(-1.5f, 0, 3.0f, 0.3f);
        bowl->AddComponent<DepthObjectContainer>()->transparent = true;
        bowl->AddComponent<TouchInputParser>();
        auto food = FoodTemplate(k.foodArt, k.type);
        food->transform()->SetParent(bowl->transform(), false);
        bowl->AddComponent<BowlContainer>()->foodTemplate = food;
        engine::Object::Destroy(bowl);
        return bowl;
    }
    return nullptr;
}

// [SECTION] Rooms --------------------------------------------------------------------------------

const nlohmann::json& RoomTable() {
    static nlohmann::json* table = [] {
        auto* t = new nlohmann::json(nlohmann::json::object());
        auto text = engine::Resources::Load<engine::TextAsset>("Rooms/Rooms");
        if (!text) {
            engine::Debug::LogError("Ghost house room table missing: Rooms/Rooms");
            return t;
        }
        *t = nlohmann::json::parse(text->text(), nullptr, false);
        if (t->is_discarded() || !t->is_object()) {
            engine::Debug::LogError("Ghost house room table is not a JSON object");
            *t = nlohmann::json::object();
        }
        return t;
    }();
    return *table;
}

void BuildRoom(const std::string& name) {
    auto root = GameObject::Create(name);
    auto room = root->AddComponent<CRoom>();
    const nlohmann::json& table = RoomTable();
    const nlohmann::json entry = table.contains(name) ? table[name] : nlohmann::json::object();
    room->baseLightLevel = entry.value("baseLight", 0.35f);
    // Where the ghost goes to boo (the nearest of them), where a power-up bowl stands, and the dog
    // that takes food on the western stairs.
    for (float x : {-3.5f, 3.5f}) {
        auto boo = GameObject::Create("BooPosition");
        boo->SetTag("BooPosition");
        boo->transform()->SetParent(root->transform(), false);
        boo->transform()->SetLocalPosition({x, -2.2f, -1.5f});
    }
    if (!RoomsHandler::PowerUpFor(name).empty()) {
        auto holder = GameObject::Create("PowerUpHolder");
        holder->SetTag("PowerUpHolder");
        holder->transform()->SetParent(root->transform(), false);
        holder->transform()->SetLocalPosition({entry.value("powerUpX", 5.6f), -4.6f, -1.0f});
    }
    if (name == RoomsHandler::STAIRS_WEST) {
        auto dog = Drawn("Dog", root->transform(), "Props/Dog", LitMaterial(), {-4.6f, -4.7f, -1.0f});
        dog->SetTag("Dog");
    }
    Drawn("Backdrop", root->transform(), "Rooms/" + name, LitMaterial(), {0, 0, 0});
    Drawn("Lamps", root->transform(), "Rooms/" + name + "_Light", UnlitMaterial(), {0, 0, 0}, kLightLayer);
    const float floorY = entry.value("floor", -2.8f);
    if (entry.contains("doors") && entry["doors"].is_array()) {
        for (const auto& d : entry["doors"]) {
            if (!d.is_object() || !d.contains("to") || !d["to"].is_string()) continue;
            const std::string to = d["to"];
            auto door = GameObject::Create(to + "Door");
            // Victims run through the house's rooms and corridors, never up to the attic, into the
            // closet or up the east stairs that lead only there.
            if (RoomsHandler::IsNormalRoomName(to) ||
                (RoomsHandler::IsHallwayName(to) && to != RoomsHandler::STAIRS_EAST))
                door->SetTag("VictimDoor");
            door->transform()->SetParent(root->transform(), false);
            door->transform()->SetLocalPosition({d.value("x", 0.0f), -1.15f, -0.5f});
            auto switchArea = door->AddComponent<CBArea>();
            switchArea->areaName = "AreaForSwitchRoom";
            switchArea->SetBox(-1.1f, -2.2f, 2.2f, 4.3f);
            // The glow reaches a little wider than the switch, so the door lights before it takes the ghost.
            auto glowArea = door->AddComponent<CBArea>();
            glowArea->areaName = "AreaForLerpColor";
            glowArea->SetBox(-1.6f, -2.6f, 3.2f, 5.1f);
            // Drawn into the room's light, so a lit door brightens like a lamp does; in the door's
            // own shape, standing on the floor as the door does.
            Drawn("Glow", door->transform(), "Rooms/DoorGlow", SharedMaterial("Vumo/Transparent Color"),
                  {0, floorY - door->transform()->localPosition().y, -0.05f}, kLightLayer);
            auto behind = GameObject::Create("BehindDoor");
            behind->transform()->SetParent(door->transform(), false);
            behind->transform()->SetLocalPosition({0, 0.3f, 0.4f});
            auto doorway = door->AddComponent<DoorContainer>();
            doorway->levelToLoad = to;
            doorway->fadeTime = d.value("fadeTime", 1.0f);
            doorway->lerpStartColor = engine::Color(1.0f, 0.95f, 0.7f, 0.0f);
            doorway->lerpEndColor = engine::Color(1.0f, 0.95f, 0.7f, 0.3f);
            doorway->behindDoorTransform = behind->transform().get();
            room->ConnectedRooms.push_back(to);
        }
    }
    AddVictimPlaces(root, name);
    if (entry.contains("hotspots") && entry["hotspots"].is_array()) {
        for (const auto& h : entry["hotspots"]) {
            if (!h.is_object() || !h.contains("name") || !h["name"].is_string()) continue;
            const float w = h.value("w", 2.0f), height = h.value("h", 2.0f);
            auto spot = GameObject::Create(h["name"].get<std::string>());
            spot->transform()->SetParent(root->transform(), false);
            spot->transform()->SetLocalPosition({h.value("x", 0.0f), h.value("y", -2.6f), -0.4f});
            auto area = spot->AddComponent<CBArea>();
            area->areaName = "CBArea";
            area->SetBox(-w / 2, 0, w, height);
            // The ghost sits in the middle of the furniture, a little below its top.
            auto ghostSpot = GameObject::Create("GhostSpot");
            ghostSpot->transform()->SetParent(spot->transform(), false);
            ghostSpot->transform()->SetLocalPosition({0, height * 0.6f, 0});
            // The attic's hiding place is where the tutorial shows the child how a hidden boo works.
            auto hideout = spot->AddComponent<HotSpotContainer>();
            hideout->tutorialhotspot = name == RoomsHandler::ATTIC;
            AddHotSpotFigure(*hideout, w, height);
        }
    }
    PlaceHouseObjects(name, root->transform().get(), {kLightLayer});
    if (entry.contains("clock") && entry["clock"].is_object())
        AddTallClockHands(root->transform().get(),
                          {entry["clock"].value("x", 0.0f), entry["clock"].value("y", 0.0f), -0.3f}, true, true);
    if (entry.value("mouse", false)) AddSkirtingMouse(root->transform().get(), floorY);
    // A room opened on its own (before the base scene is there) is seen through this camera until
    // the base scene's come; the first room change takes it away.
    auto temp = GameObject::Create("TempCamera");
    temp->transform()->SetParent(root->transform(), false);
    temp->transform()->SetPosition({0, 0, -10});
    auto tempCamera = temp->AddComponent<engine::Camera>();
    tempCamera->SetOrthographic(true);
    tempCamera->SetOrthographicSize(kViewHalfHeight);
    tempCamera->SetNearClipPlane(0.1f);
    tempCamera->SetFarClipPlane(50.0f);
    tempCamera->SetDepth(-20);
    tempCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    tempCamera->SetBackgroundColor(engine::Color(0.05f, 0.04f, 0.1f, 1));
    tempCamera->SetCullingMask(~((1 << kLightLayer) | (1 << kUILayer)));
    temp->AddComponent<TempCameraContainer>();
}

template <int I>
void BuildRoomAt() {
    BuildRoom(RoomsHandler::AllRooms()[I]);
}

// [SECTION] Registration -------------------------------------------------------------------------

struct Registrar {
    Registrar() {
        RoomsHandler::loadPowerUpTemplate = &PowerUpTemplate;
        LayerMask::shell = ShellBridge::LayerNames();
        AnimateQueued::teethAllowed = [] { return RoomsHandler::CurrentRoomName() == RoomsHandler::TOILET; };
        RegisterGameScene(SceneNames::Main, &BuildMain);
        RegisterGameScene(SceneNames::Intro, &BuildIntro);
        RegisterGameScene(SceneNames::Start, &BuildStart);
        RegisterGameScene(SceneNames::Base, &BuildBase);
        void (*rooms[])() = {&BuildRoomAt<0>, &BuildRoomAt<1>, &BuildRoomAt<2>, &BuildRoomAt<3>,
                             &BuildRoomAt<4>, &BuildRoomAt<5>, &BuildRoomAt<6>, &BuildRoomAt<7>,
                             &BuildRoomAt<8>, &BuildRoomAt<9>, &BuildRoomAt<10>};
        for (size_t i = 0; i < RoomsHandler::AllRooms().size(); ++i)
            RegisterGameScene(RoomsHandler::AllRooms()[i], rooms[i]);
    }
};

} // namespace

std::string ScenePath(std::string_view name) {
    return "Assets/Games/Wispen/Content/_Scenes_/" + std::string(name) + ".scene";
}

void RegisterGameScene(std::string_view name, void (*build)()) {
    engine::SceneManager::RegisterScene(ScenePath(name), [build](engine::Scene) { build(); });
}

void RegisterGhostHouseScenes() { Registrar registrar; }

} // namespace Wispen
