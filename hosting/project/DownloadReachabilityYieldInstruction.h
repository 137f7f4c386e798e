// DownloadReachabilityYieldInstruction: the test of whether content can be fetched now, shared by
// the content loader and the downloader's app adaptor. Not reachable with no network, nor on the
// carrier's data network while downloads are Wi-Fi only; the answer is ready within the first
// step of its routine on the given runner. A waitable object.
#pragma once

#include "hosting/downloader/IDownloadable.h"

#include "engine/core/Component.h"

namespace PipkinApp::Content {

enum class DownloadReachabilityError { None = 0, NoWifi = 1, NoInternet = 2, Cancelled = 3 };

class DownloadReachabilityYieldInstruction : public VumoContentDownloader::IDownloadReachabilityOperation {
public:
    // Without a runner: done at once, not reachable, error None, and an error is logged.
    explicit DownloadReachabilityYieldInstruction(const engine::Ref<engine::Component>& runner);
    ~DownloadReachabilityYieldInstruction() override;

    DownloadReachabilityError Error() const { return m_Error; }
    bool IsDownloadReachable() const override { return m_IsDownloadReachable; }
    bool keepWaiting() const override { return !m_IsDone; }
    // Marks it done and forgets runner and routine.
    void Complete();
    // A running test is stopped and ends Cancelled.
    void Dispose() override;

private:
    engine::Routine Test();

    DownloadReachabilityError m_Error = DownloadReachabilityError::None;
    bool m_IsDownloadReachable = false;
    bool m_IsDone = false;
    engine::Ref<engine::Component> m_Runner;
    engine::Coroutine m_Routine;
};

} // namespace PipkinApp::Content
