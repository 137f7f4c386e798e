// ProgressReport: the progress of a load or download made of Count equal steps: Index is the
// running step, Item reports how far that step is. Reads 0 before the first step (Count or Index
// not yet set); Reset (and a new report) gives Count -1, Index -1, no item.
#pragma once

#include "hosting/Export.h"

#include <memory>

namespace PipkinApp::Content {

class ProgressReportItem {
public:
    virtual ~ProgressReportItem() = default;
    virtual float Progress() const = 0; // 0..1
};

class HOSTING_API ProgressReport {
public:
    int Count = -1;
    int Index = -1;
    std::shared_ptr<ProgressReportItem> Item;

    void Reset() {
        Item.reset();
        Count = -1;
        Index = -1;
    }
    // clamp(Index / Count) + clamp(item / Count), each clamped to 0..1.
    float TotalProgress() const;
};

} // namespace PipkinApp::Content

namespace VumoContentDownloader::Internal {
// The downloader reports its operations' progress with the same report.
using ProgressReport = PipkinApp::Content::ProgressReport;
using ProgressReportItem = PipkinApp::Content::ProgressReportItem;
} // namespace VumoContentDownloader::Internal
