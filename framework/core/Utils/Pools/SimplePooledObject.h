// SimplePooledObject: a pooled copy that gives itself back to its pool a set time after it was
// handed out (scaled game time), for short-lived effects.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Utils/Pools/IPooledObject.h"

#include "engine/core/Component.h"

namespace VumoUtils {

class FRAMEWORK_CORE_API SimplePooledObject : public engine::Component, public IPooledObject {
public:
    float MaxDuration() const { return m_MaxDuration; }
    void SetMaxDuration(float seconds) { m_MaxDuration = seconds; }

    VumoUtils::GameObjectPool* GameObjectPool() const override { return m_GameObjectPool; }
    void SetGameObjectPool(VumoUtils::GameObjectPool* pool) override { m_GameObjectPool = pool; }
    // Gives the object back to its pool.
    void Destroy() override;
    // Authoring default.
    virtual void Reset() { m_MaxDuration = 1.0f; }
    void OnEnable() override;

private:
    float m_MaxDuration = 1.0f;
    VumoUtils::GameObjectPool* m_GameObjectPool = nullptr;
};

} // namespace VumoUtils
