// Desktop PlayAssetDelivery. The store's side is the package folder's AssetPacks/<pack>/; the
// device's side is persistentDataPath()/AssetPacks/<pack>/, where a ".complete" marker says the
// pack arrived whole. Retrieving a pack copies it over frames (a few MiB per frame, with
// progress); retrieving a bundle retrieves its pack, then opens the pack's file named after the
// bundle. A name that cannot be a pack name (empty, a path, dot-led) gives no request at all.
// The marker is written only once every copied file and folder entry is flushed to the disk and
// closed without error, so a full disk or a power loss never leaves a pack marked whole that is not.
#include "platform/PlayAssetDelivery.h"

#include "engine/core/AsyncOperation.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* kCompleteMarker = ".complete";
constexpr std::size_t kBytesPerFrame = 4u << 20;

bool IsPackName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

fs::path StoreFolder(const std::string& pack) { return engine::Paths::packagePath() / "AssetPacks" / pack; }
fs::path DeviceFolder(const std::string& pack) { return engine::Paths::persistentDataPath() / "AssetPacks" / pack; }

struct Job {
    std::shared_ptr<PlayAssetPackRequest> request;
    PlayAssetBundleRequest* bundleRequest = nullptr; // same object as request, for bundle jobs
    std::string pack;
    bool started = false;
    bool cancelled = false;
    std::vector<fs::path> files; // relative to the pack folder
    std::size_t fileIndex = 0;
    std::uint64_t total = 0, copied = 0;
    std::ifstream in;
    int out = -1; // the device copy of the current file
    ~Job() {
        if (out >= 0) ::close(out);
    }
    std::vector<char> buffer; // the copy's chunk, made on the first frame that copies
    std::shared_ptr<engine::AssetBundleCreateRequest> open;
};

class PlayAssetDeliveryDesktop final : public IPlayAssetDelivery {
public:
    bool IsDownloaded(const std::string& pack) override {
        std::error_code ec;
        return IsPackName(pack) && fs::is_regular_file(DeviceFolder(pack) / kCompleteMarker, ec);
    }

    std::shared_ptr<PlayAssetPackRequest> RetrieveAssetPackAsync(const std::string& pack) override {
        if (!IsPackName(pack)) return nullptr;
        auto request = std::make_shared<PlayAssetPackRequest>(pack);
        Start(request, nullptr);
        return request;
    }

    std::shared_ptr<PlayAssetBundleRequest> RetrieveAssetBundleAsync(const std::string& bundle) override {
        if (!IsPackName(bundle)) return nullptr;
        auto request = std::make_shared<PlayAssetBundleRequest>(bundle);
        Start(request, request.get());
        return request;
    }

    void AttemptCancel(PlayAssetPackRequest& request) override {
        for (auto it = m_Jobs.begin(); it != m_Jobs.end();) {
            auto job = it->lock();
            if (!job) {
                it = m_Jobs.erase(it);
                continue;
            }
            if (job->request.get() == &request) job->cancelled = true;
            ++it;
        }
    }

private:
    void Start(const std::shared_ptr<PlayAssetPackRequest>& request, PlayAssetBundleRequest* bundleRequest) {
        // Finished jobs drop out here, so the list holds only the requests still running.
        std::erase_if(m_Jobs, [](const std::weak_ptr<Job>& j) { return j.expired(); });
        auto job = std::make_shared<Job>();
        job->request = request;
        job->bundleRequest = bundleRequest;
        job->pack = request->AssetPackName();
        m_Jobs.push_back(job);
        engine::AsyncOperation::Start([job](engine::AsyncOperation&) { return Step(*job); });
    }

    static void Fail(Job& job, AssetDeliveryErrorCode code) {
        job.in.close();
        if (job.out >= 0) ::close(job.out);
        job.out = -1;
        std::error_code ec;
        if (!fs::exists(DeviceFolder(job.pack) / kCompleteMarker, ec)) {
            fs::remove_all(DeviceFolder(job.pack), ec);
        }
        job.request->Finish(code);
    }

    // One frame of work; true when the request has finished.
    static bool Step(Job& job) {
        if (job.request->IsDone()) return true;
        if (job.cancelled) {
            Fail(job, AssetDeliveryErrorCode::Canceled);
            return true;
        }
        std::error_code ec;
        const fs::path device = DeviceFolder(job.pack);
        if (!job.started) {
            job.started = true;
            if (!fs::is_regular_file(device / kCompleteMarker, ec)) {
                const fs::path store = StoreFolder(job.pack);
                if (!fs::is_directory(store, ec)) {
                    job.request->Finish(AssetDeliveryErrorCode::BundleUnavailable);
                    return true;
                }
                for (auto it = fs::recursive_directory_iterator(store, ec);
                     !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                    if (!it->is_regular_file(ec)) continue;
                    job.files.push_back(fs::relative(it->path(), store, ec));
                    job.total += it->file_size(ec);
                }
                fs::remove_all(device, ec);
                fs::create_directories(device, ec);
                if (ec) {
                    Fail(job, AssetDeliveryErrorCode::InsufficientStorage);
                    return true;
                }
                job.request->SetStatus(AssetDeliveryStatus::Retrieving);
            } else {
                job.fileIndex = job.files.size();
            }
        }
        if (job.fileIndex < job.files.size()) return CopySome(job);
        if (!job.bundleRequest) {
            job.request->SetStatus(AssetDeliveryStatus::Available);
            job.request->Finish(AssetDeliveryErrorCode::NoError);
            return true;
        }
        if (!job.open) {
            const fs::path file = device / job.pack;
            if (!fs::is_regular_file(file, ec)) {
                job.request->Finish(AssetDeliveryErrorCode::BundleUnavailable);
                return true;
            }
            job.request->SetStatus(AssetDeliveryStatus::Loading);
            job.open = engine::AssetBundle::LoadFromFileAsync(file);
            return false;
        }
        if (!job.open->isDone()) return false;
        if (!job.open->assetBundle()) {
            job.request->Finish(AssetDeliveryErrorCode::InternalError);
            return true;
        }
        job.bundleRequest->SetAssetBundle(job.open->assetBundle());
        job.request->SetStatus(AssetDeliveryStatus::Loaded);
        job.request->Finish(AssetDeliveryErrorCode::NoError);
        return true;
    }

    // What a failed write, flush or close means for the pack: no room, or something else.
    static AssetDeliveryErrorCode WriteError() {
        return errno == ENOSPC || errno == EDQUOT || errno == EFBIG ? AssetDeliveryErrorCode::InsufficientStorage
                                                                    : AssetDeliveryErrorCode::InternalError;
    }

    static bool WriteAll(int fd, const char* data, std::size_t size) {
        while (size > 0) {
            ssize_t n = ::write(fd, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    static bool CopySome(Job& job) {
        std::vector<char>& buffer = job.buffer;
        if (buffer.empty()) buffer.resize(1 << 16);
        std::size_t budget = kBytesPerFrame;
        const fs::path store = StoreFolder(job.pack), device = DeviceFolder(job.pack);
        while (budget > 0 && job.fileIndex < job.files.size()) {
            const fs::path& rel = job.files[job.fileIndex];
            if (!job.in.is_open()) {
                std::error_code ec;
                fs::create_directories((device / rel).parent_path(), ec);
                job.in.open(store / rel, std::ios::binary);
                job.out = ::open((device / rel).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
                if (!job.in || job.out < 0) {
                    Fail(job, AssetDeliveryErrorCode::InternalError);
                    return true;
                }
            }
            job.in.read(buffer.data(), static_cast<std::streamsize>(std::min(buffer.size(), budget)));
            std::streamsize n = job.in.gcount();
            if (job.in.bad()) {
                Fail(job, AssetDeliveryErrorCode::InternalError);
                return true;
            }
            if (n > 0) {
                if (!WriteAll(job.out, buffer.data(), static_cast<std::size_t>(n))) {
                    Fail(job, WriteError());
                    return true;
                }
                job.copied += static_cast<std::uint64_t>(n);
                budget -= static_cast<std::size_t>(n);
            }
            if (job.in.eof() || n <= 0) {
                job.in.close();
                job.in.clear();
                // A file counts as copied once its bytes are on the disk and it closed cleanly.
                const int fd = job.out;
                job.out = -1;
                const bool synced = ::fsync(fd) == 0;
                const int syncErrno = errno;
                const bool closed = ::close(fd) == 0;
                if (!synced || !closed) {
                    if (!synced) errno = syncErrno;
                    Fail(job, WriteError());
                    return true;
                }
                ++job.fileIndex;
            }
        }
        job.request->SetProgress(job.total ? static_cast<float>(static_cast<double>(job.copied) / job.total) * 0.99f
                                           : 0.99f);
        if (job.fileIndex == job.files.size()) {
            // The copies' folder entries, then the marker, which is itself written crash-safely.
            std::set<fs::path> folders{device};
            for (const fs::path& rel : job.files) folders.insert((device / rel).parent_path());
            for (const fs::path& folder : folders) {
                if (!engine::AtomicFile::SyncFolder(folder)) {
                    Fail(job, WriteError());
                    return true;
                }
            }
            if (!engine::AtomicFile::Write(device / kCompleteMarker, "")) {
                Fail(job, AssetDeliveryErrorCode::InsufficientStorage);
                return true;
            }
        }
        return false;
    }

    std::vector<std::weak_ptr<Job>> m_Jobs;
};

} // namespace

std::shared_ptr<IPlayAssetDelivery> MakePlatformPlayAssetDelivery() {
    return std::make_shared<PlayAssetDeliveryDesktop>();
}

} // namespace platform
