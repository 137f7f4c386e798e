// Member names of the download state and error.
#include "hosting/downloader/DownloadState.h"

namespace VumoContentDownloader {

// Maps each enumerator to its own name through a switch without a default label, so a compiler
// that checks enum switches can point out a new enumerator that has no case.
const char* ToString(DownloadState state) {
    switch (state) {
    case DownloadState::Unknown: return "Unknown";
    case DownloadState::Refreshing: return "Refreshing";
    case DownloadState::Queued: return "Queued";
    case DownloadState::Downloading: return "Downloading";
    case DownloadState::Complete: return "Complete";
    case DownloadState::Removal: return "Removal";
    }
    // Reached only by a value outside the enumeration, such as one cast from 9.
    return "Unknown";
}

const char* ToString(DownloadError error) {
    switch (error) {
    case DownloadError::None: return "None";
    case DownloadError::InsufficientDiskSpace: return "InsufficientDiskSpace";
    case DownloadError::RunOutOfDiskSpace: return "RunOutOfDiskSpace";
    case DownloadError::NoInternet: return "NoInternet";
    case DownloadError::NoWifi: return "NoWifi";
    case DownloadError::LostInternet: return "LostInternet";
    case DownloadError::LostWifi: return "LostWifi";
    case DownloadError::UnknownError: return "UnknownError";
    }
    // An out-of-range value therefore reads the same as no error.
    return "None";
}

} // namespace VumoContentDownloader
