/*
 * Provides an account model and a flow-definition operation that finish without any request, and
 * the factory functions that create them. Fetching runs as a coroutine on the shared runner, while
 * the operation has no routine and works out its state from the frame number when asked.
 */
#include "screens/defaults/AccountModel.h"

#include "screens/core/CoroutineRunner.h"

#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"

namespace VumoStore {

void AccountModel::FetchData(engine::Action onComplete) {
    // Without a runner nothing starts, so onComplete is not called and the fetch is not counted.
    if (auto runner = CoroutineRunner::Instance()) runner->StartCoroutine(FetchDataAsync(std::move(onComplete)));
}

engine::Routine AccountModel::FetchDataAsync(engine::Action onComplete) {
    ++m_FetchCount;
    co_await engine::NextFrame();
    if (onComplete) onComplete();
}

bool AccountModel::ShouldDisplayGetStarted() const {
    // A missing entry reads as 1, so the answer is true until false has been stored.
    return engine::PlayerPrefs::GetInt(PlayerPrefsUtil::AppendPlayerPrefsPrefix(ShouldDisplayGetStartedKey), 1) == 1;
}

void AccountModel::SetShouldDisplayGetStarted(bool value) {
    engine::PlayerPrefs::SetInt(PlayerPrefsUtil::AppendPlayerPrefsPrefix(ShouldDisplayGetStartedKey), value ? 1 : 0);
}

DefineFlowOperation::DefineFlowOperation(std::string url)
    : m_Url(std::move(url)), m_StartFrame(engine::Engine::frameNumber()) {}

OperationState DefineFlowOperation::State() const {
    // Made in frame 100, the operation reads Running throughout frame 100 and Error from 101 on.
    // The change happens inside a const getter, hence the mutable m_State.
    if (m_State == OperationState::Running && engine::Engine::frameNumber() > m_StartFrame)
        m_State = OperationState::Error;
    return m_State;
}

void DefineFlowOperation::Cancel() {
    // Cancelling ends in the same Error state as the timeout, so callers cannot tell them apart.
    if (m_State == OperationState::Running) m_State = OperationState::Error;
}

engine::Ref<IAccountModel> MakeDefaultAccountModel() { return engine::MakeRef<AccountModel>(); }

std::shared_ptr<IDefineFlowOperation> MakeDefaultDefineFlowOperation(std::string url) {
    return std::make_shared<DefineFlowOperation>(std::move(url));
}

} // namespace VumoStore
