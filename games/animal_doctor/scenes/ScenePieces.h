// The pieces every scene of the animal doctor is built from: a scene's root (which the navigator
// files the scene by), its camera, plain children and flat squares, the art's buttons in the
// screen's corners, and figures standing in the scene. The treatment scenes, each in its own file,
// build on them as the menu and the waiting room do.
#pragma once

#include "games/animal_doctor/Export.h"
#include "games/animal_doctor/kit/GUI_Element.h"
#include "games/animal_doctor/scenes/DoctorArt.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace Pawlo::ScenePieces {

// The home and back buttons in the screen's top corners, smaller than the art's size.
inline constexpr float kCornerButtonScale = 0.7f;

// The root of a scene of the game, named as the scene.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> SceneRoot(const char* name);
// A plain child (the kit's): `name` under `parent`, at a local place.
using GamesKit::SceneBuilding::Child;
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::Material> Flat(const char* shader, const engine::Color& colour);
// A flat square of that colour, `size` units wide.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> Square(const engine::Ref<engine::GameObject>& parent,
                                                               const std::string& name, const engine::Color& colour,
                                                               float size, const char* shader = "Unlit/Color");
// The shader of vertex-coloured pictures.
inline constexpr const char* kVertexColour = "Vumo Vumo/Core/Vertex Color Transparent";
// A vertex-coloured mesh picture the content build made of an SVG (a backdrop, an iris) under
// `parent` at that local place, drawn in `order`; an empty object (logged) without the mesh.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> MeshPicture(const engine::Ref<engine::GameObject>& parent,
                                                                    const std::string& name, const char* path,
                                                                    engine::Vector3 position, int order);
// The scene's orthographic main camera (5 units half-height), clearing to `background`.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::Camera> SceneCamera(const engine::Ref<engine::GameObject>& root,
                                                                const engine::Color& background);

// A button on an inactive object, its picture the art's ("Gui/Buttons/<picture>.svg"; a flat disc of
// `colour` without it) and its round pick area around the picture, woken by the caller.
template <class T>
engine::Ref<T> Button(const engine::Ref<engine::GameObject>& parent, const std::string& name, const char* picture,
                      const engine::Color& colour, GUI_Element::VerticalAlignmentType vertical,
                      GUI_Element::HorizontalAlignmentType horizontal, engine::Vector3 offset) {
    auto go = Child(parent, name);
    go->SetActive(false);
    float radius = 0.5f;
    auto face =
        DoctorArt::Picture(go, name + "Face", std::string("Gui/Buttons/") + picture + ".svg", {0.0f, 0.0f, 0.0f}, 70);
    if (auto sprite = face->GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite()) {
        const engine::Vector3 extent = sprite->sprite()->bounds().extents;
        radius = std::max(0.1f, std::max(extent.x, extent.y));
    } else {
        engine::Object::Destroy(face);
        Square(go, name + "Face", colour, 1.0f);
    }
    go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    auto button = go->AddComponent<T>();
    button->VerticalAlignment = vertical;
    button->HorizontalAlignment = horizontal;
    button->Offset = offset;
    button->TouchSound = DoctorArt::Sound("ButtonDown");
    button->ReleaseSound = DoctorArt::Sound("ButtonUp");
    return button;
}

// The round home button in the top left corner, leaving the game.
GAMES_ANIMAL_DOCTOR_API engine::Ref<GUI_Button_Home> HomeButton(const engine::Ref<engine::GameObject>& root);
// The back button in the top right corner, switching to `to` with that transition.
GAMES_ANIMAL_DOCTOR_API engine::Ref<GUI_Button_Back> BackButton(const engine::Ref<engine::GameObject>& root,
                                                                const char* to, GUI_Controller::TransitionType type,
                                                                const char* picture = "RestartButton");
// A copy of the figure template `key` ("SickAnimals/Cat", "HealedAnimals/Dog" ...) standing at that
// place of the scene, playing its "Idle"; none when the art has no such figure.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> Standing(const engine::Ref<engine::GameObject>& root,
                                                                 const std::string& key, engine::Vector3 at);

// One room of the waiting room (index from 0) as a still picture behind a scene: its walls and the
// day sky over its window (the walls hold the night sky, which shows only when the sky value lets it
// through).
GAMES_ANIMAL_DOCTOR_API void StillRoom(const engine::Ref<engine::GameObject>& root, size_t index);

// A treatment scene's stand-in: the sick animal, home, and a button on to the feeding.
GAMES_ANIMAL_DOCTOR_API void BuildTreatmentStandIn(const std::string& name);

} // namespace Pawlo::ScenePieces
