// IPooledObject: implemented by components on a copy that a GameObjectPool owns. The pool
// tells them it owns the copy; Destroy() gives the copy back instead of destroying it.
#pragma once

namespace VumoUtils {

class GameObjectPool;

class IPooledObject {
public:
    virtual ~IPooledObject() = default;
    virtual VumoUtils::GameObjectPool* GameObjectPool() const = 0;
    virtual void SetGameObjectPool(VumoUtils::GameObjectPool* pool) = 0;
    virtual void Destroy() = 0;
};

} // namespace VumoUtils
