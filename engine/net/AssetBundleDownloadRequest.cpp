// AssetBundleDownloadRequest: download into a temporary file, hand it to the cache on a worker
// thread (the check reads the whole file), then open the cached version over frames.
#include "engine/net/AssetBundleDownloadRequest.h"

#include "engine/core/AsyncOperation.h"
#include "engine/io/BundleCache.h"
#include "engine/io/Lockstep.h"
#include "engine/io/Paths.h"
#include "engine/net/WebRequest.h"

#include <atomic>
#include <cctype>
#include <chrono>

namespace engine {

namespace {
// Characters outside letters, digits, '_' and '-' become '_', so "ui/main.bundle" turns into
// "ui_main_bundle" and cannot lead into another folder. The counter keeps two downloads of the
// same name and hash in this process from sharing a file, and it is atomic so that threads may ask
// at once.
std::filesystem::path TemporaryDownloadPath(const std::string& name, const Hash128& hash) {
    static std::atomic<unsigned> counter{0};
    std::string safe;
    for (char c : name) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    return Paths::temporaryCachePath() / "downloads" /
           (safe + "-" + hash.ToString() + "-" + std::to_string(counter++) + ".part");
}
} // namespace

AssetBundleDownloadRequest::AssetBundleDownloadRequest(std::string url, std::string name, Hash128 hash,
                                                       std::uint32_t crc)
    : m_Url(std::move(url)), m_Name(std::move(name)), m_Hash(hash), m_Crc(crc) {}

// The object has to be owned by a shared_ptr, because SendWebRequest calls shared_from_this.
std::shared_ptr<AssetBundleDownloadRequest> AssetBundleDownloadRequest::Get(std::string url, std::string name,
                                                                            Hash128 hash, std::uint32_t crc) {
    return std::shared_ptr<AssetBundleDownloadRequest>(
        new AssetBundleDownloadRequest(std::move(url), std::move(name), hash, crc));
}

// May block, since Dispose waits for a store that is still running.
AssetBundleDownloadRequest::~AssetBundleDownloadRequest() { Dispose(); }

// The transfer fills the range up to 0.99, so half a download reads 0.495. Storing and opening
// stay at 0.99, and 1 means finished, whether it worked or failed.
float AssetBundleDownloadRequest::downloadProgress() const {
    if (m_Done) return 1.0f;
    if (m_Phase == Phase::Downloading && m_WebRequest) return m_WebRequest->downloadProgress() * 0.99f;
    return m_Phase == Phase::Idle ? 0.0f : 0.99f;
}

// Stays 0 for a bundle served from the cache, as no web request is made then.
long AssetBundleDownloadRequest::responseCode() const { return m_WebRequest ? m_WebRequest->responseCode() : 0; }

// Works once; later calls return at once. A bad hash, or a cached bundle that need not be loaded,
// finishes inside this call without starting the stepping.
void AssetBundleDownloadRequest::SendWebRequest() {
    if (m_Sent) return;
    m_Sent = true;
    if (!m_Hash.isValid()) {
        Fail("No hash for asset bundle " + m_Name);
        return;
    }
    if (BundleCache::IsVersionCached(m_Name, m_Hash)) {
        m_FromCache = true;
        if (!m_LoadBundle) {
            Succeed();
            return;
        }
        m_Phase = Phase::Opening;
    } else {
        m_TempFile = TemporaryDownloadPath(m_Name, m_Hash);
        m_WebRequest = WebRequest::Get(m_Url);
        m_WebRequest->SetDownloadFile(m_TempFile);
        if (m_TimeoutSeconds > 0) m_WebRequest->SetTimeout(m_TimeoutSeconds);
        m_WebRequest->SendWebRequest();
        m_Phase = Phase::Downloading;
    }
    // A weak pointer, so the running operation does not keep an abandoned request alive. When the
    // owner is gone, the callback returns true and the operation ends.
    std::weak_ptr<AssetBundleDownloadRequest> weak = shared_from_this();
    AsyncOperation::Start([weak](AsyncOperation&) {
        auto self = weak.lock();
        return !self || self->Step();
    });
}

// Advances at most one phase per call, from Downloading through Storing to Opening; a cached
// bundle starts at Opening. False asks for another call, true means there is nothing left to do.
bool AssetBundleDownloadRequest::Step() {
    switch (m_Phase) {
    case Phase::Downloading: {
        if (!m_WebRequest->isDone()) return false;
        if (m_WebRequest->result() != WebRequest::Result::Success) {
            Fail(m_WebRequest->error());
            return true;
        }
        m_Phase = Phase::Storing;
        // The worker gets copies and touches no member, so it shares no state with this object
        // while it runs.
        std::string name = m_Name;
        Hash128 hash = m_Hash;
        std::uint32_t crc = m_Crc;
        std::filesystem::path temp = m_TempFile;
        m_Store = std::async(std::launch::async, [name, hash, crc, temp] {
            IoResult r = BundleCache::Store(name, hash, crc, temp);
            std::error_code ec;
            // Runs whether storing worked or not. The error_code form does not throw when the file
            // is already gone.
            std::filesystem::remove(temp, ec);
            return r.ok() ? std::string() : r.error();
        });
        return false;
    }
    case Phase::Storing: {
        // A wait of zero seconds just asks whether the worker is finished, so outside lockstep the
        // frame is not held up.
        const auto stored = [this] { return m_Store.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        if (!Lockstep::WaitUntil("a downloaded bundle being stored", stored)) return false;
        // Taking the result leaves the future invalid, so Dispose has nothing to wait for
        // afterwards.
        std::string error = m_Store.get();
        if (!error.empty()) {
            Fail(error);
            return true;
        }
        if (!m_LoadBundle) {
            Succeed();
            return true;
        }
        m_Phase = Phase::Opening;
        return false;
    }
    case Phase::Opening: {
        // Opening starts on the first step of this phase, which serves cached and freshly stored
        // bundles alike.
        if (!m_Open) StartOpening();
        if (!m_Open->isDone()) return false;
        m_Bundle = m_Open->assetBundle();
        if (!m_Bundle) {
            Fail(m_Open->error().empty() ? "Could not open the cached asset bundle " + m_Name : m_Open->error());
        } else {
            Succeed();
        }
        // The bundle is already held in m_Bundle, so the finished operation can go.
        m_Open.reset();
        return true;
    }
    // Reached after Dispose has ended a request that was under way; returning true stops the
    // stepping.
    default: return true;
    }
}

void AssetBundleDownloadRequest::StartOpening() {
    m_Open = AssetBundle::LoadFromFileAsync(BundleCache::PathFor(m_Name, m_Hash), 0, m_Name);
}

// Phase and flag are set together, so Step and the progress agree that the request is over.
void AssetBundleDownloadRequest::Fail(std::string error) {
    m_Error = std::move(error);
    m_Phase = Phase::Done;
    m_Done = true;
}

void AssetBundleDownloadRequest::Succeed() {
    m_Error.clear();
    m_Phase = Phase::Done;
    m_Done = true;
}

// Aborts the transfer, then waits for the worker, and only then drops what was opened. A request
// still under way ends as failed; a finished one keeps its outcome but loses its bundle. Calling
// it again is harmless, which matters as the destructor does so.
void AssetBundleDownloadRequest::Dispose() {
    if (m_WebRequest && !m_WebRequest->isDone()) m_WebRequest->Abort();
    if (m_Store.valid()) m_Store.wait();
    if (!m_Done && m_Sent) Fail("Request aborted");
    m_Open.reset();
    m_Bundle.reset();
}

} // namespace engine
