// The restaurant's food assembly (see the header).
#include "games/sushi/scenes/FoodAssembly.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

#include <array>
#include <memory>
#include <string>

namespace Maroki {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

namespace {

// The table's half width and the side walls that keep a station's foods in its view.
constexpr float kTableHalfWidth = 2.7f;
constexpr float kWallHeight = 6.0f;

Ref<engine::Mesh> FoodArtMesh(const std::string& name) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Models/" + name + ".mesh");
    if (!reference) return nullptr;
    auto loaded = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Mesh>(reference);
    return loaded ? loaded->assetAs<engine::Mesh>() : nullptr;
}

engine::Transform* FoodFindDeep(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* found = FoodFindDeep(t->GetChild(i).get(), name)) return found;
    return nullptr;
}

// The named model under `parent` (the one the kitchen already placed when there is one); without
// the content, a flat board of the colour in its place.
Ref<GameObject> FoodProp(const Ref<GameObject>& parent, const std::string& name, const std::string& model, Vector3 at,
                         float scale, engine::Color standIn, Vector2 standInSize, bool* made = nullptr) {
    if (made) *made = false;
    if (auto* placed = FoodFindDeep(parent->transform().get(), name)) return placed->gameObject();
    if (made) *made = true;
    auto go = Child(parent, name, at);
    if (auto mesh = FoodArtMesh(model)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(GamesKit::SceneBuilding::VertexColourMaterial());
        go->transform()->SetLocalScale(Vector3(scale));
        return go;
    }
    auto board = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    board->SetName(name + "StandIn");
    board->transform()->SetParent(go->transform(), false);
    board->transform()->SetLocalPosition({0.0f, standInSize.y * 0.5f, 0.0f});
    board->transform()->SetLocalScale({standInSize.x, standInSize.y, 1.0f});
    board->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor(standIn);
    board->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

Ref<engine::BoxCollider2D> FoodSolid(const Ref<GameObject>& parent, const std::string& name, Vector3 at, Vector2 size) {
    auto go = Child(parent, name, at);
    auto box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

float TableTopOf(const Station& station) {
    if (station.type == StationType::HotPlate) return kFoodPanFloorTop;
    return station.setupType == StationSetupType::SubStation ? kFoodSubStationTableTop : kFoodTableTop;
}

// A table top and two side walls on every station but the hot plate, whose pan is its table.
void AddTables(StationManager& stations) {
    for (Station* st : stations.stations) {
        if (!st || st->type == StationType::HotPlate) continue;
        auto go = Child(st->gameObject(), "FoodTable", {0.0f, TableTopOf(*st), kFoodPlaneZ});
        FoodSolid(go, "Top", {0.0f, -0.2f, 0.0f}, {kTableHalfWidth * 2.0f, 0.4f});
        FoodSolid(go, "WallLeft", {-kTableHalfWidth - 0.2f, kWallHeight * 0.5f, 0.0f}, {0.4f, kWallHeight});
        FoodSolid(go, "WallRight", {kTableHalfWidth + 0.2f, kWallHeight * 0.5f, 0.0f}, {0.4f, kWallHeight});
    }
}

FoodPhysicsConfiguration StationPhysics(const Station& station) {
    FoodPhysicsConfiguration c;
    c.hasPlane = true;
    c.planeNormal = {0.0f, 0.0f, 1.0f};
    c.planePoint = station.transform()->position() + Vector3(0.0f, 0.0f, kFoodPlaneZ);
    c.depthFakePhysicsEnabled = station.depthFakePhysicsEnabled;
    c.gravity = station.gravity;
    c.linearDrag = station.linearDrag;
    c.angularDrag = station.angularDrag;
    return c;
}

TrayManager* AddTray(const Ref<engine::Camera>& camera, FoodManager& foods) {
    auto go = Child(camera->gameObject(), "Tray");
    auto tray = go->AddComponent<TrayManager>();
    tray->foodManager = &foods;
    tray->trayCamera = camera;
    auto model =
        FoodProp(go, "TrayModel", "Tray", {0.0f, -0.12f, 0.0f}, 2.4f, {0.95f, 0.42f, 0.36f, 1.0f}, {3.3f, 0.45f});
    if (model->GetComponent<engine::MeshFilter>()) {
        // A strip along the bottom of the view, tipped a little towards the camera, so the child
        // sees its rim and the foods on it but still the table behind.
        model->transform()->SetLocalScale({2.4f, 2.4f, 0.9f});
        model->transform()->SetLocalRotation(engine::Quat::Euler(-35.0f, 0.0f, 0.0f));
    } else {
        // The stand-in board faces the camera, which looks along +z here.
        model->transform()->SetLocalPosition({0.0f, -0.25f, 0.05f});
        model->transform()->GetChild(0)->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, 0.0f));
    }
    return tray.get();
}

// The tray's round button in the view's bottom right corner, beside the tray's strip.
TrayButton* AddTrayButton(const Ref<engine::Camera>& camera, TrayManager& tray, StationManager& stations) {
    auto go = Child(camera->gameObject(), "TrayButton", {2.05f, -1.28f, 4.0f});
    auto button = go->AddComponent<TrayButton>();
    button->tray = &tray;
    StationManager* s = &stations;
    button->canPress = [s] { return s->station() && s->station()->stationStarted() && !s->IsTransitioning(); };
    // A warm round face with a lighter rim, the tray's colour.
    for (int layer = 0; layer < 2; ++layer) {
        auto face = Child(go, layer == 0 ? "Rim" : "Face", {0.0f, 0.0f, layer == 0 ? 0.02f : 0.0f});
        FoodBlueprint look;
        look.radius = layer == 0 ? 0.3f : 0.24f;
        look.color = layer == 0 ? engine::Color{1.0f, 0.93f, 0.8f, 1.0f} : engine::Color{0.95f, 0.42f, 0.36f, 1.0f};
        AddFoodLook(face, look);
    }
    return button.get();
}

Fridge* AddFridge(StationManager& stations, FoodManager& foods, TrayManager& tray) {
    Station* st = stations.GetStation(StationType::Fridge);
    if (!st) return nullptr;
    auto go = FoodProp(st->gameObject(), "Fridge", "Fridge", {0.0f, kFoodTableTop, -0.2f}, 1.5f,
                       {0.97f, 0.97f, 0.94f, 1.0f}, {1.5f, 2.8f});
    auto fridge = go->AddComponent<Fridge>();
    fridge->foodManager = &foods;
    fridge->tray = &tray;
    const Vector3 base = go->transform()->position();
    fridge->touchBounds = engine::Bounds(base + Vector3(0.0f, 1.45f, 0.0f), {1.7f, 3.0f, 2.0f});
    StationManager* s = &stations;
    fridge->isInView = [s] {
        return s->type() == StationType::Fridge && s->station()->stationStarted() && !s->IsTransitioning();
    };
    return fridge.get();
}

FryingPan* AddPan(StationManager& stations) {
    Station* st = stations.GetStation(StationType::HotPlate);
    if (!st) return nullptr;
    // The pan's floor (its top 0.3 below the holder) lies on the pan's inside.
    auto holder = Child(st->gameObject(), "Pan", {0.1f, kFoodPanFloorTop + 0.3f, kFoodPlaneZ});
    bool made = false;
    // The kitchen's own pan when it placed one; else one here.
    auto* placed = FoodFindDeep(st->transform().get(), "FryingPan");
    auto model = placed ? placed->gameObject()
                        : FoodProp(holder, "FryingPan", "FryingPan", {0.0f, -0.2f, -0.4f}, 2.6f,
                                   {0.3f, 0.28f, 0.33f, 1.0f}, {2.4f, 0.3f}, &made);
    // Tipped towards the view, so a child looks into it.
    if (made && model->GetComponent<engine::MeshFilter>())
        model->transform()->SetLocalRotation(engine::Quat::Euler(30.0f, 0.0f, 0.0f));
    auto pan = holder->AddComponent<FryingPan>();
    pan->panGraphics = model->transform();
    pan->floor = FoodSolid(holder, "PanFloor", {0.0f, -0.45f, 0.0f}, {2.2f, 0.3f});
    FoodSolid(holder, "PanRimLeft", {-1.2f, 0.3f, 0.0f}, {0.2f, 1.0f});
    FoodSolid(holder, "PanRimRight", {1.2f, 0.3f, 0.0f}, {0.2f, 1.0f});
    // Three tongues of flame licking out from under the pan's front rim, shown while it is on.
    auto flame = Child(holder, "Flame", {0.0f, -0.55f, 1.4f});
    for (int i = -1; i <= 1; ++i) {
        auto tongue = Child(flame, "Tongue", {0.55f * static_cast<float>(i), 0.0f, 0.0f});
        FoodBlueprint look;
        look.radius = 0.22f;
        look.color = i == 0 ? engine::Color{1.0f, 0.72f, 0.22f, 1.0f} : engine::Color{0.98f, 0.45f, 0.2f, 1.0f};
        AddFoodLook(tongue, look);
        tongue->transform()->SetLocalScale({1.0f, 1.6f, 1.0f});
    }
    pan->flame = flame;
    // The pan's oil: a condiment's drops falling into it are told to the hot plate. Rays pass
    // through it.
    auto oil = Child(holder, "PanOil", {0.0f, -0.15f, 0.0f});
    oil->SetLayer(2);
    auto oilBox = oil->AddComponent<engine::BoxCollider>();
    oilBox->SetSize({2.2f, 0.6f, 2.0f});
    oilBox->SetIsTrigger(true);
    st->particleColliders.push_back(oilBox);
    return pan.get();
}

// The tray's sounds from the restaurant's tray set, looked up by member name; its two loops keep
// their sources from frame to frame.
void FillTraySounds(TrayAudioController& sounds, TrayManager& tray) {
    sounds.trayCamera = tray.trayCamera;
    sounds.musicalityCount = [] {
        auto hub = AudioHub::restaurant();
        return hub ? static_cast<int>(hub->tray.TrashingMusicality_effects.size()) : 0;
    };
    sounds.playEffect = [](std::string_view name, int index, float panX) {
        auto hub = AudioHub::restaurant();
        if (!hub) return -1;
        Ref<SAEffect> effect;
        hub->tray.Visit([&](const char* member, auto& value) {
            using V = std::decay_t<decltype(value)>;
            if (name != member) return;
            if constexpr (std::is_same_v<V, Ref<SAEffect>>) {
                effect = value;
            } else if constexpr (std::is_same_v<V, std::vector<Ref<SAEffect>>>) {
                if (index >= 0 && index < static_cast<int>(value.size())) effect = value[static_cast<size_t>(index)];
            }
        });
        if (!effect) return -1;
        auto source = AudioManager::PlayEffect(effect, panX);
        return source ? source->PlayID : -1;
    };
    sounds.stopEffect = [](int id) {
        if (auto player = VovadiDudov::Instance()) player->StopEffectByPlayId(id);
    };
    auto sources = std::make_shared<std::array<Ref<SASource>, 2>>();
    sounds.keepLoop = [sources](std::string_view name, float panX, float volume, float pitch) {
        auto hub = AudioHub::restaurant();
        if (!hub) return;
        const bool scroll = name == "TrayScrollingLoop_loop";
        const Ref<SALoop>& loop = scroll ? hub->tray.TrayScrollingLoop_loop : hub->tray.TrashCanModeLoop;
        Ref<SASource>& source = (*sources)[scroll ? 0 : 1];
        source = AudioManager::PlayLoop(loop, source, panX, volume, pitch);
    };
    sounds.musicVolume = [](float volume, float speed) {
        if (auto music = MusicPlayer::Instance()) music->SetMasterVolume(volume, speed);
    };
}

void FillFoodSounds(FoodAudioController& audio, TrayManager& tray, Fridge* fridge, FryingPan* pan,
                    TrayAudioController* trayAudio) {
    audio.play = [](FoodSound kind, float panX, float volume, float pitch, float delay) {
        Ref<SAEffect> effect;
        if (auto hub = AudioHub::foodHub()) {
            if (kind == FoodSound::Collision) effect = hub->foodCollideEffects.NormalSmall;
            if (kind == FoodSound::PickedUp) effect = hub->foodActionsEffects.foodPickedUp;
            if (kind == FoodSound::PutBack) effect = hub->foodActionsEffects.foodPutBackMedium;
            if (kind == FoodSound::PutBackSmall) effect = hub->foodActionsEffects.foodPutBackSmall;
            if (kind == FoodSound::PutBackLarge) effect = hub->foodActionsEffects.foodPutBackLarge;
            if (kind == FoodSound::Thrown) effect = hub->foodActionsEffects.foodThrown;
            if (kind == FoodSound::CutSquishy) effect = hub->foodActionsEffects.cutSquishy;
            if (kind == FoodSound::CutLayered) effect = hub->foodActionsEffects.cutLayered;
            if (kind == FoodSound::CutDry) effect = hub->foodActionsEffects.cutDry;
        }
        // No food's settings name a hit sound of its own yet: each hits with the set's small one,
        // at its own pitch.
        if (kind == FoodSound::OwnCollision)
            if (auto hub = AudioHub::foodHub()) effect = hub->foodCollideEffects.NormalSmall;
        if (auto hub = AudioHub::restaurant()) {
            if (kind == FoodSound::PanDropLight) effect = hub->frying.foodDroppedInPanLight;
            if (kind == FoodSound::PanDropHeavy) effect = hub->frying.foodDroppedInPanHeavy;
        }
        if (effect && delay > 0.0f) AudioManager::PlayEffectDelayed(effect, panX, volume, pitch, delay);
        else if (effect) AudioManager::PlayEffect(effect, panX, volume, pitch);
    };
    auto trayEffect = [](Ref<SAEffect> AudioHubRestaurant::Tray::*field) {
        return [field] {
            if (auto hub = AudioHub::restaurant())
                if (auto effect = hub->tray.*field) AudioManager::PlayEffect(effect, 0.0f);
        };
    };
    if (trayAudio) {
        tray.onOpenSound = [trayAudio] { trayAudio->OpenTray(); };
        tray.onCloseSound = [trayAudio] { trayAudio->CloseTray(); };
    } else {
        tray.onOpenSound = trayEffect(&AudioHubRestaurant::Tray::TrayOpen_effect);
        tray.onCloseSound = trayEffect(&AudioHubRestaurant::Tray::TrayClose_effect);
    }
    tray.onFoodOnSpotSound = trayEffect(&AudioHubRestaurant::Tray::FoodOnTraySpot_effect);
    if (fridge)
        fridge->onTakeOutSound = [] {
            if (auto hub = AudioHub::restaurant())
                if (auto effect = hub->fridge.fridgeOpen) AudioManager::PlayEffect(effect, 0.0f);
        };
    if (pan) {
        pan->audioController->play = [](bool heavy, const Ref<engine::Transform>& food, float volume) {
            auto hub = AudioHub::restaurant();
            if (!hub) return -1;
            // The drop follows the food as it bounces about the pan.
            auto effect = heavy ? hub->frying.foodDroppedInPanHeavy : hub->frying.foodDroppedInPanLight;
            if (!effect) return -1;
            auto source = AudioManager::PlayEffect(effect, food, volume, -1.0f);
            return source ? source->PlayID : -1;
        };
        pan->audioController->stopByPlayId = [](int id) {
            if (auto player = VovadiDudov::Instance()) player->StopEffectByPlayId(id);
        };
    }
}

// A food carried in by a bench button, dropped above the station's spawn point (its table or pan).
void DropCarriedFood(StationManager& stations, const engine::WeakRef<Food>& carried, StationType into) {
    auto food = carried.Lock();
    Station* target = stations.GetStation(into);
    if (!food || !target) return;
    const Vector3 drop = target->transform()->position() + Vector3(0.0f, TableTopOf(*target) + 1.2f, kFoodPlaneZ);
    food->transform()->SetPosition(drop);
    if (food->body) {
        food->body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        food->body->SetPosition({drop.x, drop.y});
        food->body->SetVelocity({0.0f, 0.0f});
        food->body->SetAngularVelocity(90.0f);
    }
}

} // namespace

FoodParts AssembleFood(const Ref<GameObject>& root, const Ref<engine::Camera>& mainCamera,
                       StationManager& stationManager) {
    FoodParts parts;
    auto go = Child(root, "Food");
    auto foods = go->AddComponent<FoodManager>();
    auto draggers = go->AddComponent<FoodDraggerController>();
    auto shadows = Child(go, "Shadows")->AddComponent<ShadowManager>();
    auto audio = go->AddComponent<FoodAudioController>();
    foods->mainCamera = mainCamera;
    foods->foodParent = Child(go, "TableFoods")->transform();
    foods->shadows = shadows.get();
    foods->audio = audio.get();
    foods->draggers = draggers.get();
    // The root sets it up and down with the game's other audio controllers.
    audio->camera = mainCamera;

    AddTables(stationManager);
    TrayManager* tray = AddTray(mainCamera, *foods);
    foods->tray = tray;
    TrayButton* trayButton = AddTrayButton(mainCamera, *tray, stationManager);
    Fridge* fridge = AddFridge(stationManager, *foods, *tray);
    FryingPan* pan = AddPan(stationManager);
    auto trayAudio = go->AddComponent<TrayAudioController>();
    FillTraySounds(*trayAudio, *tray);
    FillFoodSounds(*audio, *tray, fridge, pan, trayAudio.get());

    StationManager* s = &stationManager;
    FoodManager* fm = foods.get();
    foods->station.canSpawnFood = [s] { return s->station() && s->station()->foodCanBeSpawned; };
    foods->station.closeTrayOnSpawn = [s] { return s->station() && s->station()->spawningFoodFromTrayClosesTray; };
    draggers->canGrab = [s] { return s->station() && s->station()->stationStarted() && !s->IsTransitioning(); };
    // The station picks its foods' dragger; a food held at the screen's border carries the view on
    // to the station beside where the station lets its foods change station.
    draggers->stationDraggerTemplate = [s]() -> const SceneFoodDragger* {
        return s->station() ? s->station()->GetFoodDraggerTemplate().get() : nullptr;
    };
    draggers->foodCanChangeStation = [s] {
        return s->station() && s->station()->foodCanChangeStation && !s->IsTransitioning();
    };
    draggers->carryViewOn = [s](const GamesKit::Zuduze::STTouch& touch) {
        s->SelectStationFromHoveringTouch(touch, 0.01f);
    };

    // What the stations ask of the tray and the table foods.
    StationHooks& hooks = stationManager.hooks;
    hooks.trayIsOpen = [tray] { return tray->isOpen; };
    hooks.openTray = [tray](bool animate) { tray->Open(animate, false); };
    hooks.closeTray = [tray](bool animate) { tray->Close(animate, false); };
    hooks.showTrayButton = [tray](bool show) { tray->ShowTrayButton(show); };
    hooks.tableFoodCount = [fm] { return static_cast<int>(fm->sceneFoods.size()); };
    hooks.moveTableFoodToTray = [fm] { fm->MoveFoodToTray(); };
    hooks.applyPhysics = [fm](Station& st) { fm->SetPhysicsConfiguration(StationPhysics(st)); };
    hooks.highlightFridgeFoods = [fridge] {
        if (fridge) fridge->HighlightFoods();
    };

    // A food let go over one of the bench's select-station buttons goes into that station with the
    // view: the button zooms in, the food waits still on the bench behind the fade and is dropped
    // above the sub-station's table (into the pan on the hot plate) as the view arrives there.
    struct Carried {
        engine::WeakRef<Food> food;
        StationType into = StationType::None;
    };
    auto carried = std::make_shared<Carried>();
    std::vector<ToolGUISelectStation*> benchButtons;
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
        if (b && b->station == StationType::FoodPreparation) benchButtons.push_back(b.get());
    draggers->overFoodTarget = [s, benchButtons](const GamesKit::Zuduze::STTouch& touch) {
        if (s->type() != StationType::FoodPreparation) return false;
        const engine::Ray ray = touch.ToRay();
        for (ToolGUISelectStation* button : benchButtons)
            if (button->IsInterestedInTouchRay(ray)) return true;
        return false;
    };
    draggers->releasedFood = [s, fm, benchButtons, carried](Food& food, const GamesKit::Zuduze::STTouch& touch) {
        if (s->type() != StationType::FoodPreparation || s->IsTransitioning()) return false;
        const engine::Ray ray = touch.ToRay();
        for (ToolGUISelectStation* button : benchButtons) {
            if (!button->IsInterestedInTouchRay(ray)) continue;
            if (!s->GetStation(button->stationType)) return false;
            fm->PrepareFoodForStationTransition(food, true);
            if (button->onSelect) button->onSelect(*button);
            else s->Select(button->stationType, true);
            const bool zooming = s->IsTransitioning() && s->transitionStation() == button->stationType;
            if (!zooming && s->type() != button->stationType) return false; // refused: the food stays here
            carried->food = {};
            for (const auto& f : fm->sceneFoods)
                if (f.get() == &food) carried->food = engine::WeakRef<Food>(f);
            carried->into = button->stationType;
            // Held where it was let go while the view zooms, so it does not tumble off meanwhile.
            if (food.body) food.body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            if (!zooming) DropCarriedFood(*s, carried->food, carried->into);
            return true;
        }
        return false;
    };

    // Each station tells the food its physics as it is selected, the pan burns only at the hot
    // plate, and a food carried in by a bench button is dropped into its station. The tray itself
    // follows the stations' own steps through the hooks above.
    stationManager.onStationSelect.Add([s, fm, tray, pan, carried] {
        Station* st = s->station();
        if (!st) return;
        fm->SetPhysicsConfiguration(StationPhysics(*st));
        // The open tray takes the station's pose for it.
        tray->openTrayOffset = st->openTrayOffset;
        tray->openTrayRotation = st->openTrayRotation;
        if (pan) {
            pan->steamEnabled = st->enableHeatSteam;
            pan->bubblesEnabled = st->enableHeatBubles;
            st->type == StationType::HotPlate ? pan->TurnOn() : pan->TurnOff();
        }
        if (carried->into != StationType::None) {
            if (st->type == carried->into) DropCarriedFood(*s, carried->food, carried->into);
            else if (auto food = carried->food.Lock(); food && food->body)
                food->body->SetBodyType(engine::RigidbodyType2D::Dynamic);
            carried->food = {};
            carried->into = StationType::None;
        }
    });

    parts.foodManager = foods.get();
    parts.draggers = draggers.get();
    parts.tray = tray;
    parts.fridge = fridge;
    parts.pan = pan;
    parts.audio = audio;
    parts.trayButton = trayButton;
    return parts;
}

} // namespace Maroki
