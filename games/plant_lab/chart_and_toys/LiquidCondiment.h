// LiquidCondiment: a sloshing liquid surface (the water in the watering can). Each frame its
// surface eases to where the liquid stands (one place while its container is held, another at
// rest) and turns back toward level; moving or tipping the container raises a slosh that dies away
// and speeds the waves up. Its material gets the slosh as "_Magnitude" and the waves' clock as
// "_Timer" (the liquid shader below moves the surface with them).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API LiquidCondiment : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    // The shader that waves a surface by "_Magnitude" and "_Timer" (registered once).
    static constexpr const char* kShader = "Gruvio/LiquidSurface";
    static void RegisterShader();

    float minSpeed = 6.0f, maxSpeed = 12.0f;
    float movementMagnitudeModifier = 0.4f, directionMagnitudeModifier = 2.0f;
    float maxMagnitude = 0.6f;
    // Where the surface stands in its parent while held and at rest.
    engine::Vector3 heldPosition{0.0f}, nonHeldPosition{0.0f};

    void SetHeld(bool held) { _isHeld = held; }
    void SetMagnitude(float magnitude);
    bool isHeld() const { return _isHeld; }
    float magnitude() const { return _prevMagnitude; }
    float timer() const { return _timer; }

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;
    // One frame of dt seconds (a step without a finite positive dt changes nothing).
    void Step(float dt);

protected:
    void Destroy() override { _renderer = nullptr; }

private:
    engine::Ref<engine::Renderer> _renderer;
    int _magnitudeParam = -1, _timerParam = -1;
    float _timer = 0.0f, _prevMagnitude = 0.0f;
    engine::Vector2 _prevPosition{0.0f}, _prevUp{0.0f, 1.0f};
    bool _isHeld = false, _hasPrevious = false;
};

} // namespace Gruvio
