// The update manager's frame: removals, ticks, set-up passes and registration (UpdateManager.h).
#include "games/plant_lab/base/UpdateManager.h"

#include "engine/core/Debug.h"

#include <exception>

namespace Gruvio {

namespace {
// How many set-up passes one frame may run. Content that keeps making objects from their set-up
// would otherwise hold the frame for ever; what is left waits for the next frame.
constexpr int kMaxSetupPassesPerFrame = 100;
constexpr int kBatchesPerPass = 10;

// Runs one object's call; an exception is logged and the walk goes on with the next object.
template <class F>
void GuardedManagedCall(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("[UpdateManager] Unknown exception in a managed object");
    }
}
} // namespace

bool UpdateManager::Add(const std::shared_ptr<IUpdateManaged>& obj) {
    if (!obj) return true;
    if (auto manager = Instance()) return manager->QueueAdd(obj);
    return true;
}

bool UpdateManager::Remove(const std::shared_ptr<IUpdateManaged>& obj) {
    if (!obj) return true;
    if (auto manager = Instance()) return manager->QueueRemove(obj);
    return true;
}

void UpdateManager::MakeLists() {
    if (_listsMade) return;
    _listsMade = true;
    if (!PriorityHub) PriorityHub = UpdatePriorityHub::Game();
    const int buckets = static_cast<int>(PriorityHub->Types.size());
    _objectsInSetup.clear();
    _addedObjects = BucketList<std::shared_ptr<IUpdateManaged>>(buckets);
    _removedObjects = BucketList<std::shared_ptr<IUpdateManaged>>(buckets);
    _tickables = BucketList<std::shared_ptr<ITickable>>(buckets);
    _lateTickables = BucketList<std::shared_ptr<ILateTickable>>(buckets);
    _fixedTickables = BucketList<std::shared_ptr<IFixedTickable>>(buckets);
}

int UpdateManager::PriorityForType(const std::type_info& type) {
    auto [it, added] = _typeNames.try_emplace(std::type_index(type));
    if (added) it->second = engine::Type::DottedName(type);
    const UpdatePriorityHub* hub = PriorityHub.get();
    return hub ? hub->IndexOf(it->second) : -1;
}

int UpdateManager::PriorityForType(const IUpdateManaged& obj) { return PriorityForType(typeid(obj)); }

int UpdateManager::BucketOrRefuse(const IUpdateManaged& obj, const char* what) {
    MakeLists();
    const int bucket = PriorityForType(obj);
    // A list changed after the lists were made may name a bucket they do not have.
    if (bucket >= 0 && bucket < _tickables.BucketCount()) return bucket;
    engine::Debug::LogError("[UpdateManager] Cannot " + std::string(what) + " " +
                            engine::Type::DottedName(typeid(obj)) +
                            ": its type is not in the update priority list, so it is never set up or ticked");
    return -1;
}

bool UpdateManager::QueueAdd(const std::shared_ptr<IUpdateManaged>& obj) {
    if (!obj || _destroyed) return !!obj;
    const int bucket = BucketOrRefuse(*obj, "add");
    if (bucket < 0) return false;
    _addedObjects.Add(obj, bucket);
    return true;
}

bool UpdateManager::QueueRemove(const std::shared_ptr<IUpdateManaged>& obj) {
    if (!obj || _destroyed) return !!obj;
    const int bucket = BucketOrRefuse(*obj, "remove");
    if (bucket < 0) return false;
    _removedObjects.Add(obj, bucket);
    _addedObjects.Remove(obj, bucket);
    return true;
}

void UpdateManager::Start() { MakeLists(); }

void UpdateManager::Update() {
    MakeLists();
    ApplyRemovals();
    // The list does not change during the walk; each call holds its object, so one that the
    // walk's calls let go of (a scene torn down) stays alive until its call returns.
    auto& list = _tickables.Elements;
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<ITickable> obj = list[i];
        GuardedManagedCall([&] { obj->Tick(); });
    }
}

void UpdateManager::LateUpdate() {
    MakeLists();
    auto& list = _lateTickables.Elements;
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<ILateTickable> obj = list[i];
        GuardedManagedCall([&] { obj->LateTick(); });
    }
    RunSetup();
}

void UpdateManager::FixedUpdate() {
    MakeLists();
    auto& list = _fixedTickables.Elements;
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<IFixedTickable> obj = list[i];
        GuardedManagedCall([&] { obj->FixedTick(); });
    }
}

void UpdateManager::ApplyRemovals() {
    if (_removedObjects.Empty()) return;
    auto removed = std::move(_removedObjects.Elements);
    _removedObjects.Clear();
    for (const auto& obj : removed) {
        const int bucket = PriorityForType(*obj);
        if (bucket < 0 || bucket >= _tickables.BucketCount()) continue;
        IUpdateManaged* p = obj.get();
        if (auto* t = dynamic_cast<ITickable*>(p)) _tickables.Remove(std::shared_ptr<ITickable>(obj, t), bucket);
        if (auto* t = dynamic_cast<ILateTickable*>(p))
            _lateTickables.Remove(std::shared_ptr<ILateTickable>(obj, t), bucket);
        if (auto* t = dynamic_cast<IFixedTickable*>(p))
            _fixedTickables.Remove(std::shared_ptr<IFixedTickable>(obj, t), bucket);
    }
}

void UpdateManager::Register(const std::shared_ptr<IUpdateManaged>& obj) {
    const int bucket = PriorityForType(*obj);
    if (bucket < 0 || bucket >= _tickables.BucketCount()) return;
    IUpdateManaged* p = obj.get();
    if (auto* t = dynamic_cast<ITickable*>(p)) _tickables.Add(std::shared_ptr<ITickable>(obj, t), bucket);
    if (auto* t = dynamic_cast<ILateTickable*>(p)) _lateTickables.Add(std::shared_ptr<ILateTickable>(obj, t), bucket);
    if (auto* t = dynamic_cast<IFixedTickable*>(p))
        _fixedTickables.Add(std::shared_ptr<IFixedTickable>(obj, t), bucket);
}

void UpdateManager::RunSetup() {
    for (int pass = 0; pass < kMaxSetupPassesPerFrame && !_addedObjects.Empty() && !_destroyed; ++pass) {
        int batches = 0;
        while (!_addedObjects.Empty() && batches < kBatchesPerPass && !_destroyed) {
            ++batches;
            const size_t first = _objectsInSetup.size();
            for (auto& obj : _addedObjects.Elements) _objectsInSetup.push_back(obj);
            _addedObjects.Clear();
            for (int level = -1; level <= 1; ++level) {
                for (size_t i = first; i < _objectsInSetup.size(); ++i) {
                    std::shared_ptr<IUpdateManaged> obj = _objectsInSetup[i];
                    auto* s = dynamic_cast<ISetuppable*>(obj.get());
                    if (!s) continue;
                    GuardedManagedCall([&] {
                        if (s->GetPriortyLevel() == level) s->Setup();
                    });
                }
            }
        }
        const bool pendingAfterBatches = !_addedObjects.Empty();
        // The late phase: every object of the pass, in order, late set up and registered at once.
        auto inSetup = std::move(_objectsInSetup);
        _objectsInSetup.clear();
        for (const auto& obj : inSetup) {
            if (auto* s = dynamic_cast<ILateSetuppable*>(obj.get())) GuardedManagedCall([&] { s->LateSetup(); });
            if (_destroyed) return;
            Register(obj);
        }
        if (batches == kBatchesPerPass && !pendingAfterBatches) break;
    }
}

std::string UpdateManager::DebugText() const {
    return "add pending " + _addedObjects.ToString() + "\nremove pending " + _removedObjects.ToString() +
           "\ntick list " + _tickables.ToString() + "\nlate tick list " + _lateTickables.ToString();
}

void UpdateManager::DebugPrint() const { engine::Debug::Log(DebugText()); }

void UpdateManager::OnDestroy() {
    // The lists hold their objects: letting go of them here keeps a torn-down scene from keeping
    // its components alive through the manager.
    _destroyed = true;
    _objectsInSetup.clear();
    _addedObjects.Clear();
    _removedObjects.Clear();
    _tickables.Clear();
    _lateTickables.Clear();
    _fixedTickables.Clear();
}

} // namespace Gruvio
