// The character view's furniture as the scene places it (see Placements.h): the fridge at the left,
// slid almost out of view when shut (a strip of it shows), its door on a hinge at its left edge and
// its slots in a column inside; the shelf at the right, its seven tool buttons one above the other;
// the wall clock between the window and the fridge.
#include "games/cooking/scenes/Placements.h"

#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/kit/ToolType.h"
#include "games/cooking/kitchen/Clock.h"
#include "games/cooking/kitchen/FridgeController.h"
#include "games/cooking/kitchen/FridgeSets.h"
#include "games/cooking/kitchen/KitchenLinks.h"
#include "games/cooking/kitchen/ShelfController.h"
#include "games/cooking/kitchen/ToolButton.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/tools/KitchenHooks.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

namespace {

constexpr const char* kFridgeSetsKey = "Kitchen/FridgeSets.json";

// The fridge: 5 wide, 14 tall; shut, only its right 0.8 shows at the view's left edge.
constexpr float kFridgeClosedX = -10.6f, kFridgeY = -1.5f, kFridgeWidth = 5.0f, kFridgeHeight = 14.0f;
constexpr float kSlotTop = 5.5f, kSlotStep = 1.6f, kSlotScale = 0.55f;
// Its body reaches back to just before the kitchen's wall; the food stands inside at z 0.
constexpr float kFridgeFront = -2.0f;
// The shelf: 4.5 wide, 10 tall; shut, a strip of it shows at the right edge.
constexpr float kShelfClosedX = 10.35f, kShelfWidth = 4.5f, kShelfHeight = 10.0f;
constexpr float kShelfZ = -1.2f;

struct ToolEntry {
    ToolType tool;
    const char* name;
};
constexpr ToolEntry kTools[] = {{ToolType::CharacterView, "CharacterView"},
                                {ToolType::CuttingBoard, "CuttingBoard"},
                                {ToolType::Boiler, "Boiler"},
                                {ToolType::FryingPan, "FryingPan"},
                                {ToolType::Juicer, "Juicer"},
                                {ToolType::Oven, "Oven"},
                                {ToolType::DeepFryer, "DeepFryer"}};

std::string Text(const std::string& key) {
    std::string error;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(key))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            return asset->bytesString();
    return {};
}

FridgeSets ReadFridgeSets() {
    std::string error;
    const std::string text = Text(kFridgeSetsKey);
    FridgeSets sets = FridgeSets::FromJsonText(text, error);
    if (!error.empty()) engine::Debug::LogWarning(std::string("Fridge sets (") + kFridgeSetsKey + "): " + error);
    return sets;
}

Ref<GameObject> PropOrBox(const Ref<GameObject>& parent, const std::string& model, const std::string& name, Vector3 at,
                          Vector3 boxSize, engine::Color colour, float scale = 1.0f) {
    if (auto prop = SceneArt::Prop(parent, "Models/" + model + ".mesh", name, at, scale)) return prop;
    return Box(parent, name, at, boxSize, colour);
}

void AddSlots(const Ref<GameObject>& fridge, const char* name, const std::vector<std::string>& keys,
              Ref<GameObject>& rootOut) {
    rootOut = Child(fridge, name);
    rootOut->SetActive(false);
    for (size_t i = 0; i < keys.size(); ++i) {
        auto slot =
            Child(rootOut, "Slot" + std::to_string(i), {0.0f, kSlotTop - kSlotStep * static_cast<float>(i), 0.0f});
        // The foods shown small enough to stand one above the other on the fridge's shelves.
        slot->transform()->SetLocalScale(Vector3(kSlotScale));
        // A scripted finger finds an item by its food ("FridgeCarrot"; "VegFridgeCarrot" in the
        // vegetarian set).
        const std::string& key = keys[i];
        const size_t from = key.rfind('/') + 1, dot = key.rfind('.');
        slot->SetTag(std::string(rootOut->name() == "FoodSpawnerRoot" ? "Fridge" : "VegFridge") +
                     key.substr(from, dot == std::string::npos || dot < from ? std::string::npos : dot - from));
        auto spawner = slot->AddComponent<FridgeFoodSpawner>();
        spawner->FoodBlueprint = FoodBlueprint::Load(keys[i]);
    }
}

void PlaceFridge(const Ref<GameObject>& root) {
    auto fridge = Child(root, "Fridge", {kFridgeClosedX, kFridgeY, 0.0f});
    fridge->SetActive(false);
    PropOrBox(fridge, "Fridge", "FridgeBody", {0.0f, 0.0f, kFridgeFront}, {kFridgeWidth, kFridgeHeight, 3.0f},
              {0.97f, 0.93f, 0.87f, 1.0f});
    // The door hangs on a hinge at the fridge's left edge, in front of the food.
    auto hinge = Child(fridge, "DoorHinge", {-kFridgeWidth * 0.5f, 0.0f, kFridgeFront - 0.25f});
    auto door = PropOrBox(hinge, "FridgeDoor", "FridgeDoor", {kFridgeWidth * 0.5f, 0.0f, 0.0f},
                          {kFridgeWidth, kFridgeHeight, 0.4f}, {0.98f, 0.95f, 0.89f, 1.0f});
    fridge->AddComponent<engine::BoxCollider>()->SetSize({kFridgeWidth, kFridgeHeight, 3.0f});
    auto area = Child(fridge, "FridgeArea");
    auto areaCol = area->AddComponent<engine::BoxCollider>();
    areaCol->SetSize({kFridgeWidth - 0.7f, kFridgeHeight, 3.0f});

    const FridgeSets sets = ReadFridgeSets();
    Ref<GameObject> normal, vegetarian;
    AddSlots(fridge, "FoodSpawnerRoot", sets.normal, normal);
    AddSlots(fridge, "VegFoodSpawnerRoot", sets.vegetarian, vegetarian);

    auto controller = fridge->AddComponent<FridgeController>();
    controller->FridgeArea = areaCol;
    controller->DoorTransform = hinge->transform();
    controller->FridgeDoor = door->GetComponent<engine::MeshRenderer>();
    controller->FoodSpawnerRoot = normal;
    controller->VegFoodSpawnerRoot = vegetarian;
    // Scaled to this view: out by 3.7 (with the camera's pan of 0.5 the open fridge meets the
    // view's left edge), the contents scroll by 4.
    controller->SlideOutDist = 3.7f;
    controller->MaxScrollY = 4.0f;
    controller->CameraScroll = 0.5f;
    fridge->SetActive(true);
}

void PlaceShelf(const Ref<GameObject>& root) {
    // Nearer the camera than the hose and the glass (about z -0.6 and -0.8), so the open shelf
    // covers them; a food floating over it (at z -2) still shows in front.
    auto shelf = Child(root, "Shelf", {kShelfClosedX, 0.0f, kShelfZ});
    shelf->SetActive(false);
    PropOrBox(shelf, "Shelf", "ShelfBoard", Vector3(0.0f), {kShelfWidth, kShelfHeight, 0.4f},
              {0.87f, 0.67f, 0.44f, 1.0f});
    shelf->AddComponent<engine::BoxCollider>()->SetSize({kShelfWidth, kShelfHeight, 1.0f});
    auto controller = shelf->AddComponent<ShelfController>();
    // In by 3.2 with the camera's pan of 0.5: the open shelf meets the view's right edge, so a
    // finger near the edge stays over it as it slides.
    controller->MaxDist = -3.2f;
    controller->CameraScroll = 0.5f;
    for (int i = 0; i < 7; ++i) {
        const auto& entry = kTools[i];
        auto go = Child(shelf, std::string("ToolButton") + entry.name, {-0.2f, 4.0f - 1.1f * i, -0.5f});
        go->SetTag(std::string("ToolButton") + entry.name);
        // The rigged button with its clips (Activate, ActiveIdle looped, Deactivate); a box when
        // the model is missing, which then only scales as it is pressed.
        Ref<engine::Animation> clips;
        if (auto icon = SceneArt::Model(go, std::string("ToolButton") + entry.name, "Icon")) {
            clips = icon->GetComponentInChildren<engine::Animation>(true);
            if (auto* idle = clips ? clips->GetState("ActiveIdle") : nullptr) idle->SetWrapMode(engine::WrapMode::Loop);
        } else {
            Box(go, "Icon", Vector3(0.0f), {1.1f, 1.1f, 0.3f}, {0.95f, 0.75f, 0.55f, 1.0f});
        }
        go->AddComponent<engine::BoxCollider>()->SetSize({1.15f, 1.15f, 1.0f});
        auto button = go->AddComponent<ToolButton>();
        button->IconAnimation = clips;
        button->ToolScene = std::string("Tools/") + entry.name;
        button->ToolSelectedSound = SceneArt::Effect(std::string("Audio/Sets/ToolSelected") + entry.name + ".json");
    }
    shelf->SetActive(true);
}

void PlaceClock(const Ref<GameObject>& root) {
    auto clock = Child(root, "Clock", {-2.7f, 3.95f, 1.2f});
    PropOrBox(clock, "Clock", "Face", Vector3(0.0f), {1.8f, 1.8f, 0.2f}, {0.93f, 0.48f, 0.36f, 1.0f}, 0.85f);
    // Turned half round, the hands' z angles read clockwise as the camera sees them.
    auto hands = Child(clock, "Hands", {0.0f, 0.0f, -0.2f});
    hands->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto hour = Child(hands, "HourHand", {0.0f, 0.0f, 0.02f});
    PropOrBox(hour, "ClockHand", "Hand", Vector3(0.0f), {0.1f, 0.45f, 0.05f}, {0.43f, 0.27f, 0.21f, 1.0f}, 0.45f);
    auto minute = Child(hands, "MinuteHand", {0.0f, 0.0f, 0.05f});
    PropOrBox(minute, "ClockHand", "Hand", Vector3(0.0f), {0.08f, 0.65f, 0.05f}, {0.43f, 0.27f, 0.21f, 1.0f}, 0.68f);
    auto component = clock->AddComponent<Clock>();
    component->hoursArm = hour->transform();
    component->minutesArm = minute->transform();
}

} // namespace

void PlaceFridgeAndShelf(const Ref<GameObject>& root) {
    // The shelf first: the fridge subscribes to its open event as it starts.
    PlaceShelf(root);
    PlaceFridge(root);
    PlaceClock(root);
}

void LinkFridgeAndShelf() {
    RegisterFridgeTypes();
    RegisterShelfTypes();
    KitchenLinks::storedYOffset = []() -> float* {
        auto game = GameController::Instance();
        return game ? &game->StoredYOffset : nullptr;
    };
    KitchenLinks::fridgeHasAutoOpen = []() -> bool* {
        auto game = GameController::Instance();
        return game ? &game->FridgeHasAutoOpen : nullptr;
    };
    // The figure at the table never eats yet: while it sits there it is idle. The eater fills this
    // slot with its own state as it starts.
    auto& hooks = KitchenHooks::Get();
    if (!hooks.eaterIsIdle) hooks.eaterIsIdle = [] { return static_cast<bool>(GameObject::FindWithTag("Eater")); };
}

} // namespace Brasko
