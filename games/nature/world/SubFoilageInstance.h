// A piece of undergrowth: a plain record on a terrain segment, with a collision circle unless it is
// a plate. It grows in over 0.2 s drawn singly, then lives in its segment's combined mesh, and
// dies (an optional wait of up to 2 s, then a 0.2 s shrink drawn singly) when the ground under it
// no longer fits it.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/NatureObject.h"
#include "games/nature/world/SubFoilageObject.h"

#include <memory>

namespace Feldra::Runtime::Nature {

class SubFoilageController;

class GAMES_NATURE_API SubFoilageInstance : public NatureObjectInstance {
public:
    SubFoilageInstance(SubFoilageController* controller, VegetationWorld* world,
                       std::shared_ptr<SubFoilageObject> masterObject, const SubFoilageHabitat* originHabitat,
                       engine::Vector3 positions, engine::Vector3 scale, float radius, engine::Quaternion rotation,
                       CollisionKey collsionRefPtr);

    // Fits the piece to the ground and kills it when it no longer belongs there; the segment
    // calls it after every height edit.
    void UpdateDepth();
    // Starts dying once: fast shrinks at once, slow waits a random 0 to 2 s first.
    void Die(bool fast);
    // Starts the 0.2 s growing in from a tenth of its size.
    void Spawn();
    // Leaves its segment and removes its circle.
    void Destroy() override;
    // Leaves the register and tells no one (the scene is being unloaded).
    void Forget() override;

    // The tween steps: the progress from 0 to 1 in, whether the tween goes on out.
    bool SpawnTween(float p);
    bool DieWait(float p);
    bool DieTween(float p);

    bool IsDying() const { return dieing; }

    std::shared_ptr<SubFoilageObject> MasterObject;
    const SubFoilageHabitat* OriginHabitat = nullptr;
    engine::Vector3 normal{0, 0, 0};

private:
    void StandOnGround();

    SubFoilageController* sfc = nullptr;
    bool unfrezzFlag = false;
    engine::Quaternion orgRot{1, 0, 0, 0};
    float orgScale = 1;
    bool dieing = false;
    bool destroyed = false;
};

} // namespace Feldra::Runtime::Nature
