// SpawningPlace: a place of the waiting room as the interface controller sees it: it can bring out
// its animal's figure and take it away again. The waiting room's places derive from it.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API SpawningPlace : public engine::Component {
public:
    // The figure this place brought out, or none.
    engine::Ref<engine::GameObject> animal;

    // Brings out the figure (sick or healed, as the healed table says).
    virtual void SpawnAnimal() {}
    // Destroys the spawned figure and forgets it; another child of the place stays.
    void DestroyAnimal() {
        if (animal) Destroy(animal);
        animal = nullptr;
    }
};

} // namespace Pawlo
