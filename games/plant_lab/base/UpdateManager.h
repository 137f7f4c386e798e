// UpdateManager: the scene's one frame service for the plant lab's objects. It calls every joined
// object's per-frame, after-frame and fixed-step work in the buckets of its type list
// (UpdatePriorityHub), and sets up what joined during a frame at the end of that frame.
//
// One frame, as the engine drives it (the manager runs before every other component of its
// scene: its execution order is set when the game registers):
//   1. Update: the removals asked for since the last update are applied, then every Tick.
//   2. LateUpdate: every LateTick, then the set-up of what joined: in passes of at most ten
//      batches; a batch is what is waiting, set up level -1, then 0, then 1 (what a Setup makes
//      join forms the next batch); after the batches, each object of the pass gets LateSetup and
//      joins the tick lists at once. Another pass follows while anything waits, except after a
//      pass of exactly ten batches that left nothing waiting: what its late set-ups made join
//      waits for the next frame.
//   3. FixedUpdate: every FixedTick (nothing joins or leaves here).
// The tick lists never change while they are walked. An object joined during a frame first ticks
// in the next frame's update; one removed ticks no more from the next update on (it still gets the
// late tick of the frame it left in, and fixed steps before the next update).
//
// The static Add and Remove do nothing when the scene has no update manager. A type that is not
// in the list is a content error: refused with an error line, never set up, ticked or registered
// for touches. Adding an object twice sets it up and ticks it twice; each removal takes out one
// of each.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/BucketList.h"
#include "games/plant_lab/base/FrameOrder.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/SingleBehaviour.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API UpdateManager : public SingleBehaviour<UpdateManager> {
public:
    // Where the manager stands in the engine's frame (FrameOrder.h).
    static constexpr int kExecutionOrder = kUpdateManagerExecutionOrder;

    UpdateManager() = default;
    // A copy (Instantiate) takes the type list, not what joined.
    UpdateManager(const UpdateManager& o) : Gruvio::SingleBehaviour<UpdateManager>(o), PriorityHub(o.PriorityHub) {}

    // The type list, set on the scene object; the game's own list when none is set when the
    // lists are made (at the first join or when the manager starts).
    engine::Ref<UpdatePriorityHub> PriorityHub;

    // Queue obj with the scene's update manager. False only when the manager refused it (its type
    // is not listed); true when it was queued or when there is no manager.
    static bool Add(const std::shared_ptr<IUpdateManaged>& obj);
    static bool Remove(const std::shared_ptr<IUpdateManaged>& obj);

    // False (with an error line) when obj's type has no bucket.
    bool QueueAdd(const std::shared_ptr<IUpdateManaged>& obj);
    // Queues the removal and drops obj from what waits for set-up, so that an object queued and
    // removed in one frame is never set up.
    bool QueueRemove(const std::shared_ptr<IUpdateManaged>& obj);
    // The bucket of obj's concrete type; -1 when its type is not listed.
    int PriorityForType(const IUpdateManaged& obj);
    int PriorityForType(const std::type_info& type);

    // Logs what waits and what ticks (one information line).
    void DebugPrint() const;
    std::string DebugText() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void MakeLists();
    void ApplyRemovals();
    void RunSetup();
    // Joins the tick lists it belongs to (after its late set-up).
    void Register(const std::shared_ptr<IUpdateManaged>& obj);
    int BucketOrRefuse(const IUpdateManaged& obj, const char* what);

    std::vector<std::shared_ptr<IUpdateManaged>> _objectsInSetup;
    BucketList<std::shared_ptr<IUpdateManaged>> _addedObjects;
    BucketList<std::shared_ptr<IUpdateManaged>> _removedObjects;
    BucketList<std::shared_ptr<ITickable>> _tickables;
    BucketList<std::shared_ptr<ILateTickable>> _lateTickables;
    BucketList<std::shared_ptr<IFixedTickable>> _fixedTickables;
    bool _listsMade = false;
    bool _destroyed = false;
    // The full name of each type met so far (the engine spells it out once per type).
    std::unordered_map<std::type_index, std::string> _typeNames;
};

} // namespace Gruvio
