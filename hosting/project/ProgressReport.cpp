// ProgressReport: the share of the steps done plus the running step's share.
#include "hosting/project/ProgressReport.h"

#include <algorithm>

namespace PipkinApp::Content {

float ProgressReport::TotalProgress() const {
    if (Count <= 0 || Index < 0) return 0.0f;
    float count = static_cast<float>(Count);
    float done = std::clamp(static_cast<float>(Index) / count, 0.0f, 1.0f);
    float running = Item ? std::clamp(Item->Progress() / count, 0.0f, 1.0f) : 0.0f;
    return done + running;
}

} // namespace PipkinApp::Content
