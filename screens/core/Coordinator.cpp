/*
 * Makes a flow's body on demand and caches the services the flow looks up.
 */
#include "screens/core/Coordinator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreServices.h"

namespace VumoStore {

engine::Routine& Coordinator::Coroutine() {
    // The flag, not the routine, records that the body was made: the runner moves the routine out,
    // and a second call must not start a new body. A coordinator therefore runs once.
    if (!m_CoroutineMade) {
        m_CoroutineMade = true;
        m_Coroutine = RunImpl();
    }
    return m_Coroutine;
}

engine::Ref<ICoordinatorRunner> Coordinator::CoordinatorRunner() {
    if (!m_CoordinatorRunner) m_CoordinatorRunner = StoreServices::Get<ICoordinatorRunner>();
    return m_CoordinatorRunner;
}

engine::Ref<IStoreModel> Coordinator::StoreModel() {
    if (!m_StoreModel) m_StoreModel = StoreServices::Get<IStoreModel>();
    return m_StoreModel;
}

engine::Ref<IStoreFactory> Coordinator::StoreFactory() {
    if (!m_StoreFactory) m_StoreFactory = StoreServices::Get<IStoreFactory>();
    return m_StoreFactory;
}

} // namespace VumoStore
