// CharacterSelect_Character: one animal's place in the waiting room. The place's object name is the
// animal's key: it names the figure ("SickAnimals/" or "HealedAnimals/" + name), the entry in the
// healed table, the selected animal and its treatment scene ("_Heal_" + name). Spawning brings out
// the sick figure until the animal is healed, then the healed one, and takes the figure's first
// 2-D collider as the place's touch area. A tap (a touch that travels under 20 pixels) selects the
// animal: the figure plays "Select" and a second later the game switches to its treatment behind
// the curtain, or to the feeding for a place marked to eat. A longer drag only scrolls the row
// (the camera has the same touch).
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"
#include "games/animal_doctor/systems/SpawningPlace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace Pawlo {

class CharacterSelect_Spawner;

class GAMES_ANIMAL_DOCTOR_API CharacterSelect_Character : public Touchable_Abstract {
public:
    // Scene settings: show the healed figure (and mark the animal healed) even if it is not; go to
    // the feeding instead of the treatment.
    bool forceHealedAnimation = false;
    bool forceEatScene = false;
    // The spawned figure, none until spawned.
    engine::Ref<engine::GameObject> animal;
    engine::Ref<engine::Transform> MyTransform;
    // How far the current touch has travelled on screen, in pixels.
    float movedAmount = 0.0f;
    std::vector<engine::Ref<SpriteAnimsHelper>> AnimalAnimationHelpers;
    // Set once the animal is selected.
    bool busy = false;
    // The figure's collider offset, where the touch test looks.
    engine::Vector3 offset{0.0f};

    static constexpr const char* kSickFolder = "SickAnimals/";
    static constexpr const char* kHealedFolder = "HealedAnimals/";
    static constexpr const char* kHealPrefix = "_Heal_";
    static constexpr const char* kFeeding = "_Feeding";
    // A touch that travels this many pixels or more is a drag, not a tap.
    static constexpr float kTapLimit = 20.0f;
    // Seconds between the selection and the scene switch.
    static constexpr float kSelectWait = 1.0f;

    void Awake() override;
    void Start() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // The animal's key: the place's object name.
    const std::string& animalName() const;
    // Brings out the figure once (sick or healed as the table says), with its touch area, and
    // starts "Idle" on every sprite animation in it.
    void SpawnMyAnimal();
    // Takes the figure away and forgets it (the reset); another child of the place stays.
    void DestroyAnimal();
    engine::Routine GoToHealScene();

private:
    enum class Area { Base, Distance, Box, Collider };
    void ApplyArea();

    Area m_Area = Area::Base;
    float m_AreaDistSqr = 0.0f;
    engine::Vector2 m_AreaSize{0.0f};
    engine::Ref<engine::Collider2D> m_AreaCollider;
    bool m_Started = false;
    bool m_Spawned = false;
    engine::Ref<CharacterSelect_Spawner> m_Spawner;
};

// The place as the interface controller sees it (it spawns and takes away the figures of every
// spawning place of the scene); added beside each place when it is made.
class GAMES_ANIMAL_DOCTOR_API CharacterSelect_Spawner : public SpawningPlace {
public:
    CharacterSelect_Character* place = nullptr;
    void SpawnAnimal() override;
};

} // namespace Pawlo
