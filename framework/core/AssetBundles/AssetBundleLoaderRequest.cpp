// AssetBundleLoaderRequest: one held reference on a bundle handle.
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"

namespace VumoCore::AssetBundles {

AssetBundleLoaderRequest::AssetBundleLoaderRequest(const std::string& assetBundleName)
    : m_AssetBundleReference(AssetBundleReference::FindOrCreateReference(assetBundleName)) {
    if (m_AssetBundleReference) m_AssetBundleReference->Retain();
}

// A request dropped without Dispose gives its reference back too, so a forgotten Dispose cannot
// keep a bundle loaded for the rest of the run.
AssetBundleLoaderRequest::~AssetBundleLoaderRequest() { Dispose(); }

engine::Ref<engine::AssetBundle> AssetBundleLoaderRequest::assetBundle() const {
    return m_AssetBundleReference ? m_AssetBundleReference->assetBundle() : engine::Ref<engine::AssetBundle>();
}

std::string AssetBundleLoaderRequest::error() const {
    return m_AssetBundleReference ? m_AssetBundleReference->error() : std::string();
}

float AssetBundleLoaderRequest::progress() const {
    return m_AssetBundleReference ? m_AssetBundleReference->progress() : 0.0f;
}

bool AssetBundleLoaderRequest::keepWaiting() const {
    return m_AssetBundleReference && m_AssetBundleReference->keepWaiting();
}

void AssetBundleLoaderRequest::Dispose() {
    if (!m_AssetBundleReference) return;
    m_AssetBundleReference->Release();
    m_AssetBundleReference.reset();
}

} // namespace VumoCore::AssetBundles
