// The state of one download item and the last error of an item or of the running batch.
#pragma once

#include "hosting/Export.h"

#include <ostream>

namespace VumoContentDownloader {

enum class DownloadState {
    Unknown = 0,     // not downloaded or not checked yet; also after an error, a cancel, a removal
    Refreshing = 1,  // a refresh is finding out whether the content is on the device
    Queued = 2,      // waiting in the download queue
    Downloading = 3, // its download operation runs
    Complete = 4,    // the content is on the device
    Removal = 5      // its removal is pending or running
};

enum class DownloadError {
    None = 0,
    InsufficientDiskSpace = 1, // a download was asked for while the disk is low
    RunOutOfDiskSpace = 2,     // a download failed with the bundle layer's low-disk error
    NoInternet = 3,            // asked for, or a batch waits, without a reachable network
    NoWifi = 4,                // the same while downloads are allowed over Wi-Fi only
    LostInternet = 5,          // a running download failed because the network went away
    LostWifi = 6,              // the same while downloads are allowed over Wi-Fi only
    UnknownError = 7           // a download failed for any other reason
};

// The member names ("Queued", "LostInternet").
HOSTING_API const char* ToString(DownloadState state);
HOSTING_API const char* ToString(DownloadError error);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(DownloadState state, std::ostream* os) { *os << ToString(state); }
inline void PrintTo(DownloadError error, std::ostream* os) { *os << ToString(error); }

} // namespace VumoContentDownloader
