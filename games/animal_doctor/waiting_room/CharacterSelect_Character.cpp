// CharacterSelect_Character: spawning the figure, its touch area, the tap and the selection.
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"

#include "games/animal_doctor/waiting_room/RoomAssets.h"
#include "games/animal_doctor/waiting_room/RoomLinks.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <typeinfo>

namespace Pawlo {

// Turns an object's name into a sick or healed figure, a touch area and, after a tap, a scene
// switch. SpawnMyAnimal can be called directly or through the spawner that Awake adds, and both
// keep a reference to the same figure. It records the touch area in the m_Area fields, and
// ApplyArea hands that to the base class once Start has run. Touch handlers add up the finger's
// path, and a short one starts GoToHealScene, which sets the shared
// RoomLinks::characterWasSelected so that other places and the camera's drag stop responding.
const std::string& CharacterSelect_Character::animalName() const { return gameObject()->name(); }

void CharacterSelect_Character::Awake() {
    MyTransform = transform();
    m_Spawner = gameObject()->AddComponent<CharacterSelect_Spawner>();
    if (m_Spawner) m_Spawner->place = this;
}

void CharacterSelect_Spawner::SpawnAnimal() {
    if (!place) return;
    place->SpawnMyAnimal();
    // The copy keeps both references equal even when SpawnMyAnimal returned early because a figure
    // was already out.
    animal = place->animal;
}

void CharacterSelect_Character::DestroyAnimal() {
    if (m_Spawner) m_Spawner->DestroyAnimal();
    if (animal) engine::Object::Destroy(animal);
    animal = nullptr;
    // The helpers and the collider belong to the figure, so the references to them go with it.
    AnimalAnimationHelpers.clear();
    m_AreaCollider = nullptr;
}

void CharacterSelect_Character::Start() {
    Touchable_Abstract::Start();
    m_Started = true;
    // (a figure spawned before the start-up keeps its touch area)
    ApplyArea();
}

void CharacterSelect_Character::ApplyArea() {
    switch (m_Area) {
    // With no figure spawned yet, the test that the base class set up is left alone.
    case Area::Base: return;
    case Area::Distance:
        TestDistSqr = m_AreaDistSqr;
        TouchPosTest = [this](const VTouchPtr& t) { return ProxyTest(t); };
        return;
    case Area::Box:
        TestSize = m_AreaSize;
        TouchPosTest = [this](const VTouchPtr& t) { return BoxTest(t); };
        return;
    case Area::Collider:
        TestCollider = m_AreaCollider;
        TouchPosTest = [this](const VTouchPtr& t) { return Collider2DTest(t); };
        return;
    }
}

void CharacterSelect_Character::SpawnMyAnimal() {
    // (the controller's reset takes the figure through the spawner)
    if (animal && m_Spawner && !m_Spawner->animal && m_Spawned) animal = nullptr;
    // A second call while the figure is out changes nothing.
    if (animal) return;
    const std::string& name = animalName();
    // A name new to the table is entered as not healed; an existing entry keeps its value.
    auto entry = RoomLinks::HealedAnimal.try_emplace(name, false).first;

    engine::Ref<engine::GameObject> figure;
    if (!entry->second && !forceHealedAnimation) {
        figure = RoomAssets::LoadTemplate(kSickFolder + name);
    } else {
        if (forceHealedAnimation) entry->second = true;
        figure = RoomAssets::LoadTemplate(kHealedFolder + name);
    }
    if (!figure) {
        engine::Debug::LogWarning("Waiting room: no figure for '" + name + "'; the place stays empty");
        return;
    }
    animal = VumoNavigation::SceneObjectUtil::Instantiate(figure, MyTransform->position(), MyTransform->rotation());
    if (!animal) return;
    animal->transform()->SetParent(MyTransform);
    m_Spawned = true;
    if (m_Spawner) m_Spawner->animal = animal;

    // The touch area from the figure's first 2-D collider, in screen pixels.
    auto cam = engine::Camera::main();
    auto collider = animal->GetComponentInChildren<engine::Collider2D>();
    if (!collider) {
        m_Area = Area::Distance;
        // Without a collider the area is one pixel in radius.
        m_AreaDistSqr = 1.0f;
    } else if (auto circle = collider.As<engine::CircleCollider2D>()) {
        const float r = ScreenSizeOf(cam.get(), circle->radius());
        m_Area = Area::Distance;
        // The radius is kept squared, so 50 pixels are stored as 2500.
        m_AreaDistSqr = r * r;
        offset = {collider->offset().x, collider->offset().y, 0.0f};
        engine::Object::Destroy(collider);
    } else if (const engine::Collider2D& shape = *collider; typeid(shape) == typeid(engine::BoxCollider2D)) {
        // The type must be exactly BoxCollider2D; a class derived from it goes to the last branch
        // and is tested by its own shape.
        const engine::Vector2 half = collider.As<engine::BoxCollider2D>()->size() * 0.5f;
        // The size stays zero if there is no camera or the projection is not finite.
        m_AreaSize = {0.0f, 0.0f};
        if (cam) {
            const engine::Vector3 origin = cam->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
            // Starting from the world point of pixel (0, 0) makes the projected point a size in
            // pixels: at 128 pixels a unit, a half width of 0.5 gives 64.
            const engine::Vector3 s = cam->WorldToScreenPoint(origin + engine::Vector3(half.x, half.y, 0.0f));
            if (std::isfinite(s.x) && std::isfinite(s.y)) m_AreaSize = {s.x, s.y};
        }
        m_Area = Area::Box;
        offset = {collider->offset().x, collider->offset().y, 0.0f};
        engine::Object::Destroy(collider);
    } else {
        m_Area = Area::Collider;
        // This collider is not destroyed, unlike the two above, because the touch test goes on
        // using it.
        m_AreaCollider = collider;
    }
    // Before Start has run the area is only recorded, and Start applies it.
    if (m_Started) ApplyArea();

    AnimalAnimationHelpers = animal->GetComponentsInChildren<SpriteAnimsHelper>();
    for (auto& helper : AnimalAnimationHelpers) helper->Play("Idle");
}

void CharacterSelect_Character::MyTouchTest(const VTouchPtr& touch) {
    if (auto cam = engine::Camera::main()) {
        const engine::Vector3 p = MyTransform->position();
        // The position is worked out again for each test because the rooms move. Only a tenth of
        // the offset counts: a collider centre 2 units above the place is tested 0.2 above it.
        const engine::Vector3 s = cam->WorldToScreenPoint(p + (MyTransform->TransformPoint(offset) - p) * 0.1f);
        TestPos = {s.x, s.y};
    }
    Touchable_Abstract::MyTouchTest(touch);
}

namespace {
bool SelectionBlocked(bool busy) { return RoomLinks::characterWasSelected || RoomLinks::gameIsDone || busy; }
} // namespace

void CharacterSelect_Character::OnTouchBegin(const VTouchPtr&) {
    if (SelectionBlocked(busy)) return;
    movedAmount = 0.0f;
}

void CharacterSelect_Character::OnTouchMove(const VTouchPtr& touch) {
    if (SelectionBlocked(busy)) return;
    // This is the length of the path, not the distance from the start: 15 pixels right and 15 back
    // make 30, which is a drag.
    movedAmount += std::hypot(touch->deltaPosition.x, touch->deltaPosition.y);
}

void CharacterSelect_Character::OnTouchFinish(const VTouchPtr& touch) {
    // (a touch the system cancelled is no tap)
    if (SelectionBlocked(busy) || touch->phase == engine::TouchPhase::Canceled) return;
    if (movedAmount < kTapLimit) StartCoroutine(GoToHealScene());
}

engine::Routine CharacterSelect_Character::GoToHealScene() {
    // Set before the wait, so a second tap during that second cannot start another switch.
    busy = true;
    const std::string name = animalName();
    RoomLinks::SelectedCharacter = name;
    for (auto& helper : AnimalAnimationHelpers)
        if (helper) helper->Play("Select");
    RoomLinks::characterWasSelected = true;
    co_await engine::WaitForSeconds(kSelectWait);
    if (!RoomLinks::switchScene) {
        engine::Debug::LogWarning("Waiting room: no interface controller to switch to '" + name + "'");
        co_return;
    }
    if (forceEatScene) RoomLinks::switchScene(kFeeding, RoomTransition::Stars);
    else RoomLinks::switchScene(kHealPrefix + name, RoomTransition::Curtain);
}

} // namespace Pawlo
