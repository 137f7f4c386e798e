/*
 * Builds the shared objects of a scene under one root: its camera, corner buttons, room backdrop
 * and standing animal. A builder makes the root first and hands it to the other helpers, which
 * hang their objects below it. Missing art does not stop a build: a mesh picture becomes an empty
 * object, a figure a null Ref, and a room without a readable layout stays without its sky. The
 * header's Button template returns its object inactive, and the helpers here wake it.
 */
#include "games/animal_doctor/scenes/ScenePieces.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/scenes/ShellBridge.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

namespace Pawlo::ScenePieces {

using engine::GameObject;
using engine::Ref;

namespace {

// The root of a scene of the game: the navigator files the scene by it.
class DoctorSceneController : public VumoNavigation::SceneController {};

} // namespace

// Child is placed before the mesh is looked up, so the caller gets an object at the right place
// even when there is nothing to draw, and can go on parenting to it.
Ref<GameObject> MeshPicture(const Ref<GameObject>& parent, const std::string& name, const char* path,
                            engine::Vector3 position, int order) {
    auto go = Child(parent, name);
    go->transform()->SetLocalPosition(position);
    auto mesh = DoctorArt::Mesh(path);
    if (!mesh) {
        engine::Debug::LogWarning(std::string("Animal doctor: no picture ") + path + " in the content");
        return go;
    }
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(Flat(kVertexColour, {1.0f, 1.0f, 1.0f, 1.0f}));
    renderer->SetSortingOrder(order);
    return go;
}

Ref<GameObject> SceneRoot(const char* name) {
    auto root = GameObject::Create(name);
    root->AddComponent<DoctorSceneController>();
    return root;
}

// Makes a new material on each call, so recolouring one object's material leaves the others alone.
Ref<engine::Material> Flat(const char* shader, const engine::Color& colour) {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(shader));
    material->SetColor(colour);
    return material;
}

// A null parent is allowed here and leaves the square at the top of the scene.
Ref<GameObject> Square(const Ref<GameObject>& parent, const std::string& name, const engine::Color& colour, float size,
                       const char* shader) {
    auto go = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    go->SetName(name);
    // False keeps the local values instead of the world ones, so the size set next is measured in
    // the parent's units.
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalScale({size, size, 1.0f});
    if (auto renderer = go->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(Flat(shader, colour));
    return go;
}

Ref<engine::Camera> SceneCamera(const Ref<GameObject>& root, const engine::Color& background) {
    auto go = Child(root, "Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(background);
    return camera;
}

Ref<GUI_Button_Home> HomeButton(const Ref<GameObject>& root) {
    // (the way out is put back with the game's statics on every exit)
    GUI_Button_Home::leaveGame = &ShellBridge::LeaveGame;
    auto home = Button<GUI_Button_Home>(root, "HomeButton", "HomeButton", {0.98f, 0.62f, 0.33f, 1.0f},
                                        GUI_Element::VerticalAlignmentType::Top,
                                        GUI_Element::HorizontalAlignmentType::Left, {40.0f, 40.0f, 0.0f});
    home->transform()->SetLocalScale(engine::Vector3(kCornerButtonScale));
    // Button left the object inactive; it is woken last, when the way out and the scale are
    // already set.
    home->gameObject()->SetActive(true);
    return home;
}

Ref<GUI_Button_Back> BackButton(const Ref<GameObject>& root, const char* to, GUI_Controller::TransitionType type,
                                const char* picture) {
    auto back = Button<GUI_Button_Back>(root, "BackButton", picture, {0.55f, 0.78f, 0.95f, 1.0f},
                                        GUI_Element::VerticalAlignmentType::Top,
                                        GUI_Element::HorizontalAlignmentType::Right, {40.0f, 40.0f, 0.0f});
    // The target scene and the transition are stored before the button is woken, so it is not live
    // without a destination.
    back->LoadLevelName = to;
    back->TransitionType = type;
    back->transform()->SetLocalScale(engine::Vector3(kCornerButtonScale));
    back->gameObject()->SetActive(true);
    return back;
}

// Works on a copy, so the automatic animation is switched on for this figure and not for the
// template that later scenes copy. Callers may ignore a null result, as BuildTreatmentStandIn
// does: the scene then simply has no animal.
Ref<GameObject> Standing(const Ref<GameObject>& root, const std::string& key, engine::Vector3 at) {
    auto figure = DoctorArt::FigureTemplate(key);
    if (!figure) return nullptr;
    auto copy = engine::Object::Instantiate(figure, at, engine::Quat::identity, root->transform());
    for (auto& helper : copy->GetComponentsInChildren<SpriteAnimsHelper>()) helper->PlayAutomaticAnimBool = true;
    for (auto& helper : copy->GetComponentsInChildren<SpriteAnimsHelper>()) helper->PlayAutomaticAnim = "Idle";
    return copy;
}

// The picture files count from 1 and the layout's rooms from 0: index 0 draws Room1.svg but takes
// the skies whose room is 0.
void StillRoom(const Ref<GameObject>& root, size_t index) {
    DoctorArt::Picture(root, "Room", "WaitingRoom/Rooms/Room" + std::to_string(index + 1) + ".svg", {0.0f, 0.0f, 5.0f},
                       0);
    std::string error;
    const auto layout = DoctorArt::ReadLayout("WaitingRoom/Layout.json", error);
    // The walls are already in place, so an unreadable layout costs only the sky.
    if (!layout) return;
    // The sky sits at depth 4.9 and order 1, just in front of the walls at depth 5 and order 0.
    // Its position is used without a room offset, because the room is drawn at the origin.
    for (const auto& sky : layout->skies)
        if (sky.room == static_cast<int>(index))
            DoctorArt::Picture(root, "SkyDay", sky.picture, {sky.position.x, sky.position.y, 4.9f}, 1, TintLayer::Sky);
}

void BuildTreatmentStandIn(const std::string& name) {
    auto root = SceneRoot(name.c_str());
    SceneCamera(root, {0.86f, 0.94f, 0.9f, 1.0f});
    HomeButton(root);
    // (the treatment's stand-in is done at once: its button leads on to the feeding, as a treatment's
    // happy ending does)
    auto done = BackButton(root, SceneNames::Feeding, GUI_Controller::TransitionType::Stars, "PlayButton");
    // BackButton made this a corner button at scale 0.7; these lines turn it into a large one in
    // the middle, with no offset.
    done->transform()->SetLocalScale({1.6f, 1.6f, 1.6f});
    done->VerticalAlignment = GUI_Element::VerticalAlignmentType::Center;
    done->HorizontalAlignment = GUI_Element::HorizontalAlignmentType::Middle;
    done->Offset = {0.0f, 0.0f, 0.0f};
    // The key is the sick folder followed by the chosen character, so the character must be chosen
    // before this scene is built. At y -3.9 the figure's origin is 1.1 units above the lower edge
    // of the view.
    Standing(root, std::string(CharacterSelect_Character::kSickFolder) + Game_Controller::SelectedCharacter,
             {0.0f, -3.9f, 1.0f});
}

} // namespace Pawlo::ScenePieces
