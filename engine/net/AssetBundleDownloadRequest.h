// AssetBundleDownloadRequest: one version of an asset bundle (its name and 128-bit hash) fetched
// through the engine's download cache (engine/io/BundleCache.h). A version already cached is
// taken from the cache without any network; otherwise the body is streamed into a temporary file,
// which BundleCache::Store checks (the catalogue's CRC, a complete and intact bundle) before it
// moves it in, so a bad download never replaces a good cached version. Unless download-only, the
// cached file is then opened as an AssetBundle. Polled once per frame like any yield instruction.
// A host that stalls or trickles ends the fetch with "Request timeout" (the web request's
// transfer limits), so no download stays open for ever.
#pragma once

#include "engine/net/Export.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Routine.h"
#include "engine/io/Hash128.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace engine {

class WebRequest;

class ENGINE_NET_API AssetBundleDownloadRequest : public CustomYieldInstruction,
                                                  public std::enable_shared_from_this<AssetBundleDownloadRequest> {
public:
    static std::shared_ptr<AssetBundleDownloadRequest> Get(std::string url, std::string name, Hash128 hash,
                                                           std::uint32_t crc);
    ~AssetBundleDownloadRequest() override;

    // Before sending: false leaves the bundle in the cache without opening it.
    void SetLoadBundle(bool load) { m_LoadBundle = load; }
    void SetTimeout(int seconds) { m_TimeoutSeconds = seconds; }

    // Starts the fetch; later calls do nothing.
    void SendWebRequest();

    bool keepWaiting() const override { return m_Sent && !m_Done; }
    bool isDone() const { return m_Done; }
    // Empty on success.
    const std::string& error() const { return m_Error; }
    float downloadProgress() const;
    // True when the version was in the cache before the request started.
    bool fromCache() const { return m_FromCache; }
    long responseCode() const;
    const std::string& url() const { return m_Url; }
    // The opened bundle after success (null in download-only mode).
    Ref<AssetBundle> assetBundle() const { return m_Bundle; }

    // Stops a running fetch (the partial download is removed) and forgets the bundle handle.
    void Dispose();

private:
    enum class Phase { Idle, Downloading, Storing, Opening, Done };
    AssetBundleDownloadRequest(std::string url, std::string name, Hash128 hash, std::uint32_t crc);
    // One step per frame; true when finished.
    bool Step();
    void StartOpening();
    void Fail(std::string error);
    void Succeed();

    std::string m_Url;
    std::string m_Name;
    Hash128 m_Hash;
    std::uint32_t m_Crc = 0;
    bool m_LoadBundle = true;
    int m_TimeoutSeconds = 0;

    Phase m_Phase = Phase::Idle;
    bool m_Sent = false;
    bool m_Done = false;
    bool m_FromCache = false;
    std::string m_Error;
    std::filesystem::path m_TempFile;
    std::shared_ptr<WebRequest> m_WebRequest;
    std::future<std::string> m_Store;
    std::shared_ptr<AssetBundleCreateRequest> m_Open;
    Ref<AssetBundle> m_Bundle;
};

} // namespace engine
