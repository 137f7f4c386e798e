// Coordinator: the base of every flow of screens (onboarding, sign-in, the grown-up gate, the
// parents area, ...). Its body is a resumable routine that the coordinator runner steps; a flow
// never shows screens itself, it hands views to the runner. The body is made on first use and no
// statement of it runs until the runner steps it, so an opener can set the flow's actions and
// options after construction and the body sees them. Flows find the runner, the factory and the
// store model through the service locator (a missing service is asked for again next time).
#pragma once

#include "screens/Export.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace VumoStore {

class ICoordinatorRunner;
class IStoreFactory;
class IStoreModel;

class SCREENS_API Coordinator {
public:
    Coordinator() = default;
    virtual ~Coordinator() = default;
    Coordinator(const Coordinator&) = delete;
    Coordinator& operator=(const Coordinator&) = delete;

    // Where the flow was opened from, for analytics.
    const std::string& Context() const { return m_Context; }
    void SetContext(std::string context) { m_Context = std::move(context); }

    // The flow's body; the runner takes it to run it.
    engine::Routine& Coroutine();

protected:
    virtual engine::Routine RunImpl() = 0;

    engine::Ref<ICoordinatorRunner> CoordinatorRunner();
    engine::Ref<IStoreModel> StoreModel();
    engine::Ref<IStoreFactory> StoreFactory();

private:
    engine::Ref<ICoordinatorRunner> m_CoordinatorRunner;
    engine::Ref<IStoreModel> m_StoreModel;
    engine::Ref<IStoreFactory> m_StoreFactory;
    std::string m_Context;
    engine::Routine m_Coroutine;
    bool m_CoroutineMade = false;
};

} // namespace VumoStore
