/*
 * Holds one lazily made factory, which in turn holds one client and the callbacks waiting for it.
 * Attributes set through a callback reach the client at once if it exists, otherwise during
 * Initialize.
 */
#include "app/bindings/Backtrace/BacktraceClientFactory.h"

#include "app/bindings/internal/BindingState.h"

#include "framework/core/Platform/PlatformUtil.h"

namespace VumoBacktrace {

namespace {
// The holder is allocated on first use and not freed, so it works during static initialization and
// teardown in whatever order files run.
std::unique_ptr<BacktraceClientFactory>& CurrentFactory() {
    static auto* current = new std::unique_ptr<BacktraceClientFactory>();
    return *current;
}
const bool g_FactoryReset = PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentFactory().reset(); });
} // namespace

std::string DisabledBacktraceClient::Get(const std::string& attribute) const {
    auto it = m_Attributes.find(attribute);
    return it == m_Attributes.end() ? std::string() : it->second;
}

BacktraceClientFactory& BacktraceClientFactory::Instance() {
    if (!CurrentFactory()) CurrentFactory() = std::make_unique<BacktraceClientFactory>();
    return *CurrentFactory();
}

void BacktraceClientFactory::Initialize() {
    m_Client = std::make_shared<DisabledBacktraceClient>();
    // The list is emptied before the callbacks run, so each waiting one runs once. The client is
    // already set, so a callback registered from within another runs immediately.
    auto callbacks = std::move(m_OnInitialize);
    m_OnInitialize.clear();
    for (auto& callback : callbacks) callback(*m_Client);
}

void BacktraceClientFactory::WhenClientInitialized(std::function<void(IVumoBacktraceClient&)> callback) {
    if (!callback) return;
    if (m_Client) callback(*m_Client);
    else m_OnInitialize.push_back(std::move(callback));
}

void AddDefaultAttributes::RuntimeInitialize() {
    BacktraceClientFactory::Instance().WhenClientInitialized([](IVumoBacktraceClient& client) {
        client["environment"] = VumoPlatform::ToString(VumoPlatform::PlatformUtil::ActiveEnvironment());
    });
}

} // namespace VumoBacktrace
