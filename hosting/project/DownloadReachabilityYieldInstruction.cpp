// DownloadReachabilityYieldInstruction: the network and setting test.
#include "hosting/project/DownloadReachabilityYieldInstruction.h"

#include "hosting/project/DownloadSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace PipkinApp::Content {

// Answers whether a download may start now, from the kind of network and the Wi-Fi only setting.
// The constructor hands Test to the runner as a coroutine; Test records the answer and ends
// through Complete, which sets the flag behind keepWaiting. The runner is stored before the
// routine starts because Complete empties it, and an empty runner is how the destructor and
// Dispose know that nothing is left to stop.
DownloadReachabilityYieldInstruction::DownloadReachabilityYieldInstruction(
    const engine::Ref<engine::Component>& runner) {
    if (!runner) {
        m_IsDone = true;
        engine::Debug::LogError("[InternetReachabilityYieldInstruction] The runner reference is null.");
        return;
    }
    m_Runner = runner;
    m_Routine = runner->StartCoroutine(Test());
}

DownloadReachabilityYieldInstruction::~DownloadReachabilityYieldInstruction() {
    // Test writes to this object's fields, so it must not resume once the object is gone.
    if (m_Runner && m_Routine.IsRunning()) m_Runner->StopCoroutine(m_Routine);
}

engine::Routine DownloadReachabilityYieldInstruction::Test() {
    const bool wifiOnly = DownloadSettings::DownloadViaWifiOnly();
    switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
        if (wifiOnly) {
            engine::Debug::Log("[InternetReachabilityYieldInstruction] There is no access to Wifi");
            m_Error = DownloadReachabilityError::NoWifi;
            m_IsDownloadReachable = false;
        } else {
            m_IsDownloadReachable = true;
        }
        break;
    case engine::NetworkReachability::NotReachable:
        engine::Debug::Log("[InternetReachabilityYieldInstruction] Internet not reachable");
        m_Error = DownloadReachabilityError::NoInternet;
        m_IsDownloadReachable = false;
        break;
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: m_IsDownloadReachable = true; break;
    }
    Complete();
    co_return;
}

void DownloadReachabilityYieldInstruction::Complete() {
    m_IsDone = true;
    m_Runner = {};
    m_Routine = {};
}

void DownloadReachabilityYieldInstruction::Dispose() {
    // A finished test has no runner any more, so a late call returns here and its result is not
    // overwritten with Cancelled.
    if (!m_Runner || !m_Routine.IsRunning()) return;
    m_Error = DownloadReachabilityError::Cancelled;
    m_Runner->StopCoroutine(m_Routine);
    m_IsDone = true;
    m_Runner = {};
    m_Routine = {};
}

} // namespace PipkinApp::Content
