// BundleOpenJob: one std::thread per job running BundleFile::Open with a progress callback that
// also carries the cancel flag.
#include "engine/io/BundleOpenJob.h"

namespace engine {

// A single worker thread runs the whole open. Its progress callback publishes the share done and
// returns the cancel flag, which the destructor sets before it joins. The error and the file are
// stored before m_Done, so error and TakeFile, which test isDone first, find both in place.
BundleOpenJob::BundleOpenJob(std::filesystem::path path) {
    m_Worker = std::thread([this, p = std::move(path)] { Run(p); });
}

BundleOpenJob::~BundleOpenJob() {
    m_Cancel.store(true);
    if (m_Worker.joinable()) m_Worker.join();
}

void BundleOpenJob::Run(std::filesystem::path path) {
    std::unique_ptr<BundleFile> file;
    IoResult result = BundleFile::Open(path, file, [this](float done) {
        m_Progress.store(done, std::memory_order_relaxed);
        return m_Cancel.load(std::memory_order_relaxed);
    });
    {
        std::lock_guard lock(m_Mutex);
        m_Error = result.error();
        m_File = std::move(file);
    }
    m_Progress.store(1.0f, std::memory_order_relaxed);
    // The release store pairs with the acquire load in isDone, so it has to follow the stores
    // above.
    m_Done.store(true, std::memory_order_release);
}

std::string BundleOpenJob::error() const {
    if (!isDone()) return {};
    std::lock_guard lock(m_Mutex);
    return m_Error;
}

std::unique_ptr<BundleFile> BundleOpenJob::TakeFile() {
    if (!isDone()) return nullptr;
    std::lock_guard lock(m_Mutex);
    return std::move(m_File);
}

} // namespace engine
