// BundleOpenJob: a bundle file opened and checked on a worker thread, polled from the main
// thread once per frame (the engine's asynchronous load-from-file operation builds on it).
// Destroying an unfinished job cancels it and waits for the worker to stop.
#pragma once

#include "engine/io/Export.h"

#include "engine/io/BundleFile.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class ENGINE_IO_API BundleOpenJob {
public:
    explicit BundleOpenJob(std::filesystem::path path);
    ~BundleOpenJob();
    BundleOpenJob(const BundleOpenJob&) = delete;
    BundleOpenJob& operator=(const BundleOpenJob&) = delete;

    // 0..1 while checking; 1 once done, whether it succeeded or not.
    float progress() const { return m_Progress.load(std::memory_order_relaxed); }
    bool isDone() const { return m_Done.load(std::memory_order_acquire); }
    // Empty until done, and after a success.
    std::string error() const;
    // The opened file once done without error; the first call takes it, later calls give null.
    std::unique_ptr<BundleFile> TakeFile();

private:
    void Run(std::filesystem::path path);

    std::atomic<float> m_Progress{0.0f};
    std::atomic<bool> m_Done{false};
    std::atomic<bool> m_Cancel{false};
    mutable std::mutex m_Mutex;
    std::string m_Error;
    std::unique_ptr<BundleFile> m_File;
    std::thread m_Worker;
};

} // namespace engine
