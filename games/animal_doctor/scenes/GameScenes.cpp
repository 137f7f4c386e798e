// The animal doctor's scenes, built in code, and the interface camera the game controller makes.
//
// [SECTION] The interface camera
// [SECTION] Scenes
// [SECTION] Registration
#include "games/animal_doctor/scenes/GameScenes.h"

#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/GUI_Element.h"
#include "games/animal_doctor/kit/SceneComponents.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/scenes/FeedingScene.h"
#include "games/animal_doctor/scenes/SceneData.h"
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/ShellBridge.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/GuiNotchPositioner.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/systems/Intro.h"
#include "games/animal_doctor/systems/PauseHandler.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"
#include "games/animal_doctor/waiting_room/RoomAssets.h"
#include "games/animal_doctor/waiting_room/RoomLinks.h"
#include "games/animal_doctor/waiting_room/RoomParts.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Navigation/SceneController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace Pawlo {

using engine::GameObject;
using engine::Ref;

namespace {

using namespace ScenePieces;

// Builds the intro, menu, loader and waiting room out of game objects, and registers them with the
// feeding and the treatments. RegisterDoctorScenes stores one build function per scene path.
// BuildIntro makes the Game_Controller and hands it BuildInterfaceCamera, which assembles the
// curtains, loaders, night panel, planes and sounds that GUI_Controller works with and sets the
// static hooks the other parts call. Pictures, sounds and layouts come from DoctorArt by name.
// Refused data is logged and the scene is built with less. Objects whose scripts need filled
// fields stay inactive until those are set.
constexpr const char* kLayout = "WaitingRoom/Layout.json";

// [SECTION] The interface camera -------------------------------------------------------------------

// The interface controller hangs every curtain this far below the screen's middle; the pieces'
// places are given from the middle.
constexpr float kCurtainLift = 5.1f;
// Where the loaders spin on the interface camera, before the bottom inset lifts them.
constexpr float kLoaderHeight = -3.2f;

// A curtain from its pieces: each piece stands at its open place; "Close" moves every piece to its
// closed place over the close time, "Open" back over the open time. Without pieces, a flat sheet of
// `colour` that slides down and up.
Ref<GameObject> Curtain(const Ref<GameObject>& camera, const std::string& name,
                        const std::vector<CurtainData::Piece>& pieces, const CurtainData& data,
                        const engine::Color& colour) {
    // The clips move the children and leave the curtain object itself alone, so the controller is
    // free to place that; hence the lift added to the heights below.
    auto curtain = Child(camera, name);
    curtain->transform()->SetLocalPosition({0.0f, 0.0f, 2.0f});
    auto animation = curtain->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    // Written as a negated "greater than" so that a NaN close time takes the flat sheet as well as
    // zero or a negative one.
    if (pieces.empty() || !(data.closeSeconds > 0.0f)) {
        // With the curtain hung 5.1 below the middle, a local y of 20.1 puts the cloth's centre 15
        // above it, out of view; sliding to 5.1 brings it to 0, the middle.
        Square(curtain, "Cloth", colour, 14.0f)->transform()->SetLocalPosition({0.0f, 20.1f, 0.0f});
        for (auto [clip, from, to] :
             {std::tuple{"Close", 20.1f, kCurtainLift}, std::tuple{"Open", kCurtainLift, 20.1f}}) {
            auto slide = engine::MakeRef<engine::AnimationClip>();
            slide->SetName(clip);
            slide->SetLength(1.0f);
            // The curve finds its target by the child's name, so "Cloth" must stay the same here
            // and where the square is made.
            slide->SetCurve("Cloth", "localPosition.y", engine::AnimationCurve::Linear(0.0f, from, 1.0f, to));
            animation->AddClip(slide, clip);
        }
    } else {
        auto close = engine::MakeRef<engine::AnimationClip>(), open = engine::MakeRef<engine::AnimationClip>();
        close->SetName("Close");
        close->SetLength(data.closeSeconds);
        open->SetName("Open");
        open->SetLength(data.openSeconds);
        int index = 0;
        for (const auto& piece : pieces) {
            // Used both as the child's name and as the path of its four curves. The index keeps
            // the names apart, as in "CurtainStarsPiece0" and "CurtainStarsPiece1"; with equal
            // names the curves could not tell the pieces apart.
            const std::string path = name + "Piece" + std::to_string(index++);
            // Only the height gets the lift: a piece open at y 8 stands at 13.1 locally and shows
            // at 8 once the curtain hangs at -5.1. Pieces of negative depth draw at order 91, over
            // the others at 90.
            DoctorArt::Picture(curtain, path, piece.picture, {piece.open.x, piece.open.y + kCurtainLift, piece.depth},
                               piece.depth < 0.0f ? 91 : 90);
            // Close runs from the open place to the closed one and the open clip runs the same way
            // back, so each starts where the other ended and the pieces do not jump.
            close->SetCurve(path, "localPosition.x",
                            engine::AnimationCurve::EaseInOut(0.0f, piece.open.x, data.closeSeconds, piece.closed.x));
            close->SetCurve(path, "localPosition.y",
                            engine::AnimationCurve::EaseInOut(0.0f, piece.open.y + kCurtainLift, data.closeSeconds,
                                                              piece.closed.y + kCurtainLift));
            open->SetCurve(path, "localPosition.x",
                           engine::AnimationCurve::EaseInOut(0.0f, piece.closed.x, data.openSeconds, piece.open.x));
            open->SetCurve(path, "localPosition.y",
                           engine::AnimationCurve::EaseInOut(0.0f, piece.closed.y + kCurtainLift, data.openSeconds,
                                                             piece.open.y + kCurtainLift));
        }
        animation->AddClip(close, "Close");
        animation->AddClip(open, "Open");
    }
    animation->SetClip(animation->GetClip("Close"));
    return curtain;
}

// The night panel: it waits below the screen; "ResetButtonEnter" lifts it to the middle, and
// "ResetButtonAway" takes it down again (the data's keys are in panel heights over its rest: the
// rest is key 3, and each key step is kPanelStep world units).
constexpr float kPanelRest = 3.0f;
constexpr float kPanelStep = 2.5f;

// Turns the data's keys into a clip for the panel's height. The empty path means the object that
// carries the animation, so the board and the buttons ride along as its children.
Ref<engine::AnimationClip> PanelClip(const char* name, const NightPanelData::Clip& data) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(data.seconds);
    engine::AnimationCurve curve;
    // A key value of 3 gives y 0, the middle of the screen; a value of 1 gives (1 - 3) * 2.5 = -5.
    for (const auto& key : data.keys) curve.AddKey(key.time, (key.value - kPanelRest) * kPanelStep);
    clip->SetCurve("", "localPosition.y", curve);
    return clip;
}

// Without the data file it returns quietly, and with refused data it logs. In both cases the
// panel's animation and its two buttons are left unset on the controller.
void NightPanel(const Ref<GameObject>& camera, GUI_Controller& gui) {
    NightPanelData data;
    std::string error;
    const std::string text = DoctorArt::Text("Gui/NightPanel/NightPanel.json");
    if (text.empty()) return;
    // A clip without keys is refused as well, because the panel's start place is read from the
    // first enter key, and front() of an empty list is undefined.
    if (!ReadNightPanel(text, data, error) || data.enter.keys.empty() || data.away.keys.empty()) {
        engine::Debug::LogError("Animal doctor: the night panel's data refused: " + error);
        return;
    }
    auto panel = Child(camera, "ResetFlerp");
    // Starting at the enter clip's first key puts the panel where that clip begins, so it does not
    // jump when it is lifted.
    panel->transform()->SetLocalPosition({0.0f, (data.enter.keys.front().value - kPanelRest) * kPanelStep, 3.0f});
    DoctorArt::Picture(panel, "Board", data.picture, {0.0f, 0.0f, 0.0f}, 30);
    auto animation = panel->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(PanelClip("ResetButtonEnter", data.enter), "ResetButtonEnter");
    // The away clip's name comes from the home button's own constant, so the name the clip is
    // stored under and the button's cannot drift apart.
    animation->AddClip(PanelClip(GUI_Button_Home::kAway, data.away), GUI_Button_Home::kAway);
    animation->SetClip(animation->GetClip("ResetButtonEnter"));
    gui.ResetFlerp = animation;
    // Generic because the two buttons are of different types and share these steps. The place is
    // relative to the panel, a little nearer the camera than the board, and the button is switched
    // on last, once its fields are set.
    auto place = [&](auto button, engine::Vector2 at) {
        button->useAbsoluteWorldPosition = true;
        button->transform()->SetLocalPosition({at.x, at.y, -0.1f});
        button->ResetFlerp = animation;
        button->gameObject()->SetActive(true);
        return button;
    };
    gui.FlerpHomeButton =
        place(Button<GUI_Button_Home>(panel, "FlerpHomeButton", "HomeButton", {0.98f, 0.62f, 0.33f, 1.0f},
                                      GUI_Element::VerticalAlignmentType::Center,
                                      GUI_Element::HorizontalAlignmentType::Middle, {}),
              data.homePosition);
    gui.FlerpRestartButton =
        place(Button<GUI_Button_Reset>(panel, "FlerpRestartButton", "RestartButton", {0.55f, 0.78f, 0.95f, 1.0f},
                                       GUI_Element::VerticalAlignmentType::Center,
                                       GUI_Element::HorizontalAlignmentType::Middle, {}),
              data.restartPosition);
}

// Each source sits on its own child so that its volume and clip are set apart from the others.
// None of them starts by itself.
Ref<engine::AudioSource> Source(const Ref<GameObject>& camera, const std::string& name, float volume) {
    auto source = Child(camera, name)->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetVolume(volume);
    return source;
}

// What the floors below ask of the kit and the art, handed in for this visit (the game's statics
// reset takes every hook back on leaving).
void WireKit() {
    // Both controllers have a hook of their own for dropping loaded atlases, and both lead to the
    // same library call. The hooks are static and these lambdas capture nothing, so they hold on
    // to no scene object.
    GUI_Controller::clearLoadedAtlases = [] { AtlasLibrary::ForgetLoadedAtlases(); };
    GUI_Controller::advanceLoader = [](GameObject& loader) {
        if (auto helper = loader.GetComponentInChildren<SpriteAnimsHelper>(true)) helper->AdvanceAnimation(1);
    };
    Game_Controller::clearAtlasRegister = [] { AtlasLibrary::ForgetLoadedAtlases(); };
    Game_Controller::clearAtlasPaths = [] { AtlasLibrary::ClearAtlasPaths(); };
    // The condition is asked anew at each call, so it follows the two flags as they change.
    SpriteAnimsHelper::SetSilentWhile(
        [] { return Game_Controller::characterWasSelected || Game_Controller::isLoading; });
    RoomAssets::templateLoader = [](const std::string& name) { return DoctorArt::FigureTemplate(name); };
    // (the places ask for this hook before they switch)
    RoomLinks::switchScene = [](const std::string& scene, RoomTransition transition) {
        // The cast carries the number across unchanged, so RoomTransition and TransitionType must
        // give the same transitions the same values. Reordering one enum alone would play the
        // wrong transition.
        GUI_Controller::SwitchScene(scene, static_cast<GUI_Controller::TransitionType>(transition), false, false);
    };
}

// Handed to Game_Controller as a function, so the controller decides when the camera is made. The
// object stays inactive until the end, by which time the controller's fields and the hooks are in
// place.
Ref<GameObject> BuildInterfaceCamera() {
    auto go = GameObject::Create("GUICamera");
    go->SetActive(false);
    // A hundred units up, far from the scenes built around the origin. With a half height of 5 the
    // view spans y 95 to 105, so the camera does not see the rooms.
    go->transform()->SetPosition({0.0f, 100.0f, -10.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetDepth(10.0f);
    // Clearing depth alone keeps the scene's picture underneath; with its camera depth of 10 the
    // interface is drawn over cameras of lower depth.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    auto gui = go->AddComponent<GUI_Controller>();
    // The waiting room's night: a deep dusk blue over the figures and the walls.
    gui->EnviroNightColor = {0.38f, 0.42f, 0.68f, 1.0f};
    // Stays at its defaults when the content has no curtain data. A curtain that ends up without
    // pieces becomes a flat sheet in the colour passed for it below.
    CurtainData curtains;
    std::string error;
    if (const std::string text = DoctorArt::Text("Gui/Curtains/Curtains.json");
        !text.empty() && !ReadCurtains(text, curtains, error))
        engine::Debug::LogError("Animal doctor: the curtains' data refused: " + error);
    gui->curtainClean = Curtain(go, "CurtainClean", curtains.curtain, curtains, {0.86f, 0.36f, 0.38f, 1.0f});
    gui->curtainStars = Curtain(go, "CurtainStars", curtains.stars, curtains, {0.22f, 0.24f, 0.52f, 1.0f});
    gui->curtainClouds = Curtain(go, "CurtainClouds", curtains.clouds, curtains, {0.7f, 0.86f, 0.98f, 1.0f});
    // The safe area's insets, measured from the screen the first time a loader asks (the game
    // plays upright).
    auto notch = go->AddComponent<GuiNotchPositioner>();
    notch->mode = GuiNotchPositioner::Mode::Portrait;
    notch->guiCamera = camera;
    notch->debug = false;
    gui->LoaderNoColor = DoctorArt::Loader(go, "LoaderNoColor");
    gui->LoaderColor = DoctorArt::Loader(go, "LoaderColor");
    // Each loader spins low in the middle, lifted above the bottom inset as it first shows, its
    // frames played from their start.
    for (const auto& loader : {gui->LoaderNoColor, gui->LoaderColor}) {
        // A loader may come back empty; it is then left out and the other is still set up.
        if (!loader) continue;
        loader->transform()->SetLocalPosition({0.0f, kLoaderHeight, 0.5f});
        loader->AddComponent<GUI_Notch_Movable>();
        loader->AddComponent<LoaderAnim>();
    }
    // Passes the controller itself, because the panel stores its animation and buttons there.
    NightPanel(go, *gui);
    auto white = Square(go, "WhitePlane", {1.0f, 1.0f, 1.0f, 1.0f}, 30.0f);
    // The local z values layer the interface, smaller being nearer the camera: loaders 0.5, fade
    // plane 1, white plane 1.5, curtains 2, night panel 3. A new piece needs a value that fits
    // between them.
    white->transform()->SetLocalPosition({0.0f, 0.0f, 1.5f});
    white->SetActive(false);
    gui->WhitePlane = white;
    // Starts fully transparent and uses a shader with alpha, since a fade changes its opacity. The
    // controller keeps this plane as a renderer, while it keeps the white one as an object.
    auto fade = Square(go, "FadePlane", {1.0f, 1.0f, 1.0f, 0.0f}, 30.0f, "Vumo/Transparent Color");
    fade->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    fade->SetActive(false);
    gui->FadePlane = fade->GetComponent<engine::MeshRenderer>();
    gui->GUI_SoundSource = Source(go, "GUISound", 1.0f);
    // Looping music, its intro and the jingle each have a source of their own, so starting one
    // need not cut off another. The two music sources share the volume 0.5, so passing from intro
    // to music keeps the level.
    gui->Music_SoundSource = Source(go, "Music", 0.5f);
    gui->Music_Intro_SoundSource = Source(go, "MusicIntro", 0.5f);
    gui->Music_JingleSource = Source(go, "Jingle", 1.0f);
    gui->WaitingRoomMusic = DoctorArt::Sound("WaitingRoomMusic");
    gui->MinigameMusic = DoctorArt::Sound("MinigameMusic");
    gui->MinigameMusicIntro = DoctorArt::Sound("MinigameMusicIntro");
    gui->Jingle = DoctorArt::Sound("Jingle");
    gui->WakerKlocken = DoctorArt::Sound("WakerKlocken");
    gui->Snore = DoctorArt::Sound("Snore");
    gui->GardinCloseSound = DoctorArt::Sound("GardinClose");
    gui->GardinOpenSound = DoctorArt::Sound("GardinOpen");
    // The hooks must stand before the object is switched on below, as the controller may use them
    // from then on.
    WireKit();
    // Reads the controller's static camera at each call instead of keeping today's value, so it
    // may be set before that camera exists.
    GUI_Element::interfaceCamera = [] { return GUI_Controller::GUICamera; };
    go->SetActive(true);
    return go;
}

// [SECTION] Scenes ---------------------------------------------------------------------------------

VumoCore::Scenes::SceneReference ScopedScene(const std::string& name) {
    // The reference can be empty while the game's scope is not loaded yet, which is why BuildIntro
    // asks for the menu a second time.
    return VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(name + GUI_Controller::kSceneExtension);
}

// The visit is begun before the first object is made. The next scene is looked up at once, and
// again from the handler when that first answer was empty.
void BuildIntro() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create(SceneNames::Intro);
    auto controller = root->AddComponent<PipkinContent::IntroSceneController>();
    // The shell may build the intro before it has loaded the game's scope: the menu is looked up
    // again as the intro leaves.
    auto* intro = controller.get();
    // Captures the plain pointer on purpose to its owner: the controller holds this handler, so a
    // Ref captured here would make it keep itself alive. The handler cannot outlast the pointer,
    // being part of the same controller.
    controller->DidTransitionIn +=
        [intro](const Ref<VumoNavigation::SceneController>&, const Ref<VumoNavigation::SceneTransition>&) {
            // Looked up only when still empty, so a reference found earlier is kept.
            if (intro->NextScene().IsEmpty()) intro->SetNextScene(ScopedScene(SceneNames::Menu));
        };
    controller->SetNextScene(ScopedScene(SceneNames::Menu));
    root->AddComponent<Intro>();
    SceneCamera(root, {1.0f, 1.0f, 1.0f, 1.0f});
    auto game = Child(root, "GameController");
    // Inactive while its scripts are added, so that the controller already has its camera builder
    // when it is switched on.
    game->SetActive(false);
    game->AddComponent<Game_Controller>()->GUICamera = &BuildInterfaceCamera;
    game->AddComponent<PauseHandler>();
    game->SetActive(true);
}

// The prefetch names the same three figures that are stood in the room below; change the two
// together, or a figure is loaded only when it is placed. The play button is switched on after it
// has its size.
void BuildMenu() {
    auto root = SceneRoot(SceneNames::Menu);
    SceneCamera(root, {0.99f, 0.93f, 0.8f, 1.0f});
    // The picture: the first room of the waiting room, three healed friends on its bench.
    DoctorArt::PrefetchFigures({"HealedAnimals/Cat", "HealedAnimals/Dog", "HealedAnimals/Kanarie"});
    ScenePieces::StillRoom(root, 0);
    Standing(root, "HealedAnimals/Cat", {-1.7f, -3.1f, 1.0f});
    Standing(root, "HealedAnimals/Dog", {1.7f, -3.1f, 1.0f});
    Standing(root, "HealedAnimals/Kanarie", {0.0f, -2.2f, 0.5f});
    auto play = Button<GUI_Button_Play>(root, "PlayButton", "PlayButton", {0.45f, 0.8f, 0.45f, 1.0f},
                                        GUI_Element::VerticalAlignmentType::Center,
                                        GUI_Element::HorizontalAlignmentType::Middle, {0.0f, 260.0f, 0.0f});
    play->transform()->SetLocalScale({1.6f, 1.6f, 1.6f});
    play->gameObject()->SetActive(true);
    HomeButton(root);
}

// An empty root is enough: the spinning loaders hang on the interface camera and not in this
// scene.
void BuildLoader() { SceneRoot(SceneNames::Loader); }

// The waiting room from its layout: the rooms side by side under the camera, each with its sky,
// its props and its places; the end pieces beyond the first and the last room; the radio the music
// follows, the wall clock, and the pieces that shift as their room passes.
void BuildWaitingRoom() {
    // The animals come out one by one over the next frames: their pictures decode side by side now.
    std::vector<std::string> figures;
    for (const char* animal : SceneNames::kAnimals) {
        // Uses find instead of [], which would add an entry for an animal not yet in the table. An
        // animal without an entry counts as sick.
        const auto healed = Game_Controller::HealedAnimal.find(animal);
        const bool isHealed = healed != Game_Controller::HealedAnimal.end() && healed->second;
        // The folder comes from the character script's own constants, so the prefetched names stay
        // the ones its figures are filed under.
        figures.push_back(
            std::string(isHealed ? CharacterSelect_Character::kHealedFolder : CharacterSelect_Character::kSickFolder) +
            animal);
    }
    DoctorArt::PrefetchFigures(figures);
    auto root = SceneRoot(SceneNames::CharacterSelect);
    auto camera = SceneCamera(root, {0.12f, 0.13f, 0.3f, 1.0f});
    // The same hook WireKit sets; it must be in place before the places below get their character
    // scripts.
    RoomAssets::templateLoader = [](const std::string& name) { return DoctorArt::FigureTemplate(name); };
    std::string error;
    const auto read = DoctorArt::ReadLayout(kLayout, error);
    // Without a layout there are no rooms to build, so the scene gets only its home button and the
    // child can still leave.
    if (!read) {
        engine::Debug::LogError("Animal doctor: " + std::string(kLayout) + " refused: " + error);
        HomeButton(root);
        return;
    }
    // A reference into `read`, which therefore has to stay alive until the function ends.
    const RoomLayout& layout = *read;
    auto row = Child(root, "Rooms");
    std::vector<Ref<GameObject>> rooms;
    for (size_t i = 0; i < layout.rooms.size(); ++i) {
        auto room = Child(row, "Room" + std::to_string(i + 1));
        // Rooms run to the right from the origin: with a room width of 10 the third room stands at
        // x 20.
        room->transform()->SetLocalPosition({static_cast<float>(i) * layout.roomWidth, 0.0f, 0.0f});
        DoctorArt::Picture(room, "Walls", layout.rooms[i], {0.0f, 0.0f, 2.0f}, 0);
        rooms.push_back(room);
    }
    // Positions in the layout are relative to the piece's own room; the caller picks z. Smaller is
    // nearer the camera: walls 2, sky 1.9, shifting pieces 1.5, radio and clock 1.4, animals 1.
    auto at = [](const RoomLayout::Piece& piece, float z) {
        return engine::Vector3(piece.position.x, piece.position.y, z);
    };
    // Room numbers in the layout count from 0 and are used here directly as indices, so each must
    // be below the number of rooms.
    for (const auto& sky : layout.skies)
        DoctorArt::Picture(rooms[sky.room], "SkyDay", sky.picture, at(sky, 1.9f), 1, TintLayer::Sky);
    std::map<int, Ref<CharacterSelect_RoomParallax>> parallax;
    for (const auto& piece : layout.parallax) {
        // A reference into the map, so the component made on the next line is remembered there.
        // Later pieces of the same room join it, and a room without shifting pieces gets none.
        auto& shifter = parallax[piece.room];
        if (!shifter) shifter = rooms[piece.room]->AddComponent<CharacterSelect_RoomParallax>();
        auto go = DoctorArt::Picture(rooms[piece.room], "Parallax", piece.picture, at(piece, 1.5f), 3);
        CharacterSelect_RoomParallax::ParallaxObject object;
        object.ObjectTransform = go->transform();
        object.ParallaxMultiplier = piece.multiplier;
        shifter->ParallaxObjects.push_back(object);
    }
    // Stays empty when the layout has no radio; the camera script is then given nothing to follow.
    Ref<GameObject> radio;
    if (layout.hasRadio)
        radio = DoctorArt::Picture(rooms[layout.radio.room], "Radio", layout.radio.picture, at(layout.radio, 1.4f), 4);
    if (layout.hasClock) {
        auto clock =
            DoctorArt::Picture(rooms[layout.clock.room], "WallClock", layout.clock.picture, at(layout.clock, 1.4f), 4);
        // (the clock turns its hands about their y axes: the hands' frame is turned so that y faces
        // the camera, and each picture back into the room's plane)
        auto face = Child(clock, "Hands");
        face->transform()->SetLocalRotation(engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
        auto behaviour = clock->AddComponent<ClockBehaviour>();
        auto hand = [&](const char* name, const std::string& picture, int order) {
            auto pivot = Child(face, name);
            auto drawn = DoctorArt::Picture(pivot, "Picture", picture, {0.0f, 0.0f, 0.0f}, order);
            // Undoes the frame's -90 degrees, so the picture faces the camera while its pivot
            // turns about its own y axis.
            drawn->transform()->SetLocalRotation(engine::Quat::Euler(90.0f, 0.0f, 0.0f));
            return pivot->transform();
        };
        behaviour->hours = hand("Hour", layout.hourHand, 5);
        // Order 6 puts the minute hand over the hour hand at 5, and both over the clock's picture
        // at 4.
        behaviour->minutes = hand("Minute", layout.minuteHand, 6);
    }
    for (const auto& place : layout.places) {
        auto go = Child(rooms[place.room], place.name);
        go->transform()->SetLocalPosition({place.position.x, place.position.y, 1.0f});
        go->AddComponent<CharacterSelect_Character>();
    }
    // The end pieces: a door beyond the first room, a window beyond the last.
    auto end = [&](const Ref<GameObject>& room, const char* name, const RoomLayout::EndPiece& piece, float side) {
        // No material means no end piece on that side, and the camera script receives an empty
        // renderer for it.
        if (piece.material.empty()) return Ref<engine::Renderer>();
        // A piece without a width falls back to 5 units wide and the full room height.
        const engine::Vector2 size = piece.size.x > 0.0f ? piece.size : engine::Vector2(5.0f, layout.roomHeight);
        auto go = Square(room, name, {1.0f, 1.0f, 1.0f, 1.0f}, 1.0f, "Sprites/Default");
        go->transform()->SetLocalScale({size.x, size.y, 1.0f});
        // Half the room plus half the piece sets it edge to edge with the room: with widths 10 and
        // 5 its centre is 7.5 from the room's, so it covers 5 to 10. `side` is -1 for left and 1
        // for right.
        go->transform()->SetLocalPosition({side * (layout.roomWidth + size.x) * 0.5f, 0.0f, 2.0f});
        return Ref<engine::Renderer>(go->GetComponent<engine::MeshRenderer>());
    };

    auto script = camera->gameObject()->AddComponent<CharacterSelect_Camera>();
    script->backgroundSize = layout.roomWidth;
    // Added in layout order, so the script's list runs from left to right like the rooms
    // themselves.
    for (const auto& room : rooms) script->RoomPieces.push_back(room->transform());
    if (radio) script->RadioPanObj = radio->transform();
    // The first and last room are taken without a test, so the layout must have at least one room.
    // With a single room both pieces hang on it.
    script->BackgroundLeft = end(rooms.front(), "CharSelBackLeft", layout.backgroundLeft, -1.0f);
    script->BackgroundRight = end(rooms.back(), "CharSelBackRight", layout.backgroundRight, 1.0f);
    // Added once the rooms, the places and the camera script are in place.
    root->AddComponent<CharacterSelect_Scene>();
    HomeButton(root);
    BackButton(root, SceneNames::Menu, GUI_Controller::TransitionType::Fade);
}

// The build function is moved into the stored lambda, which ignores the scene it is given. The
// name is needed only during the call, so a temporary string may be passed.
void Register(std::string_view name, std::function<void()> build) {
    engine::SceneManager::RegisterScene(ScenePath(name), [build = std::move(build)](engine::Scene) { build(); });
}

} // namespace

// [SECTION] Registration ---------------------------------------------------------------------------

std::string ScenePath(std::string_view name) {
    // The one place that puts a scene's path together. Registration goes through it, so code that
    // loads a scene by path must use the same form.
    return "Assets/Games/Pawlo/Content/_Scenes_/" + std::string(name) + GUI_Controller::kSceneExtension;
}

// Only stores the build functions; no scene is built here. A scene has to be registered before it
// is first asked for.
void RegisterDoctorScenes() {
    Register(SceneNames::Intro, &BuildIntro);
    Register(SceneNames::Menu, &BuildMenu);
    Register(SceneNames::Loader, &BuildLoader);
    Register(SceneNames::CharacterSelect, &BuildWaitingRoom);
    Register(SceneNames::Feeding, &FeedingScene::BuildFeeding);
    const std::pair<const char*, void (*)()> treatments[] = {
        {"Cat", &TreatmentScenes::BuildCat},       {"Kanarie", &TreatmentScenes::BuildKanarie},
        {"Dog", &TreatmentScenes::BuildDog},       {"Duva", &TreatmentScenes::BuildDuva},
        {"Kanin", &TreatmentScenes::BuildKanin},   {"Spider", &TreatmentScenes::BuildSpider},
        {"Mus", &TreatmentScenes::BuildMus},       {"Grodilainen", &TreatmentScenes::BuildGrodilainen},
        {"Leguan", &TreatmentScenes::BuildLeguan}, {"Marsvin", &TreatmentScenes::BuildMarsvin},
        {"Snakey", &TreatmentScenes::BuildSnakey}, {"Snigel", &TreatmentScenes::BuildSnigel},
        {"Turtle", &TreatmentScenes::BuildTurtle}, {"Undulat", &TreatmentScenes::BuildUndulat},
        {"Worm", &TreatmentScenes::BuildWorm}};
    // The scene's name is the prefix followed by the animal, so a key in the table must be spelled
    // exactly as the code that opens the treatment spells it. A new treatment needs one more entry
    // above.
    for (const auto& [animal, build] : treatments) Register(std::string(SceneNames::HealPrefix) + animal, build);
}

} // namespace Pawlo
