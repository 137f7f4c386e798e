// GameObjectPool: a pool component that makes a fixed number of copies of one or more template
// objects up front, keeps the idle ones under a deactivated holder child "Inactive Pool", and
// hands them out at a position. What happens when every copy is in use is a setting: hand out
// nothing, take back the oldest, or grow by one copy. Handing out and giving back only re-parent
// objects; the pool never destroys its copies.
// Leans on the engine's objects (instantiate, re-parent, activate) and component search.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <list>
#include <vector>

namespace VumoUtils {

class FRAMEWORK_CORE_API GameObjectPool : public engine::Component {
public:
    enum class ExhaustBehaviour { Ignore = 0, UseOldest = 1, Grow = 2 };

    bool ApplyRandomScaling = false;
    ExhaustBehaviour ExhaustionBehaviour = ExhaustBehaviour::UseOldest;
    engine::Vector2 ScaleRange{1.0f, 1.0f}; // min, max of the random uniform scale
    int PoolSize = 0;
    std::list<engine::Ref<engine::Transform>> ActivePool; // handed out, oldest first
    engine::Ref<engine::Transform> InactivePool;          // the holder of the idle copies

    // A new object "Pool - {name}" under parent (at local position zero) with a pool of
    // poolSize copies. Throws std::invalid_argument for a null parent.
    static engine::Ref<GameObjectPool> Create(const engine::Ref<engine::GameObject>& prefab, int poolSize,
                                              const engine::Ref<engine::Transform>& parent);
    // With several templates each copy's template is drawn at random, and the object is named
    // "Random Pool - {first} (+{n} more)". No templates: an error log and null.
    static engine::Ref<GameObjectPool> Create(const std::vector<engine::Ref<engine::GameObject>>& prefabs, int poolSize,
                                              const engine::Ref<engine::Transform>& parent);

    // Makes the holder and the copies; does nothing when the pool already has them.
    void Initialize(const std::vector<engine::Ref<engine::GameObject>>& prefabs, int poolSize);
    // One copy at the world position, or null when nothing can be handed out.
    engine::Ref<engine::GameObject> Spawn(const engine::Vector3& position);
    engine::Ref<engine::GameObject> Spawn(const engine::Vector3& position, const engine::Vector3& eulerAngles);
    // Gives a copy back (any object given is moved under the holder).
    void Destroy(const engine::Ref<engine::GameObject>& gameObject);
    // Gives back every handed-out copy, newest first.
    void DestroyAll();
    // Hands out or gives back copies until count (at most PoolSize) are out.
    void SetActiveCount(int count);
    // The handed-out copy at index, counted from the oldest; null out of range.
    engine::Ref<engine::GameObject> GetActiveAt(int index) const;

    // Back to the authoring defaults.
    virtual void Reset();

private:
    bool IsInitialized() const { return static_cast<bool>(InactivePool); }
    void AddCopy(const engine::Ref<engine::GameObject>& prefab, int number);
    engine::Ref<engine::Transform> OwnTransform();

    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoUtils
