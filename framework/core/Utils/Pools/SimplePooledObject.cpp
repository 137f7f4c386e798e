// SimplePooledObject: schedules its own return when it is handed out.
#include "framework/core/Utils/Pools/SimplePooledObject.h"

#include "framework/core/Utils/Pools/GameObjectPool.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace VumoUtils {

void SimplePooledObject::Destroy() {
    if (m_GameObjectPool && !m_GameObjectPool->IsDestroyed()) m_GameObjectPool->Destroy(gameObject());
}

void SimplePooledObject::OnEnable() {
    if (engine::Application::isPlaying()) Invoke([this] { Destroy(); }, m_MaxDuration, "Destroy");
}

} // namespace VumoUtils
