// The film asset: its bytes, the header facts read once on demand, and the importer of the asset
// kind "video".
#include "engine/video/VideoClip.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/TypeOf.h"
#include "engine/video/internal/VideoDecoder.h"

#include <filesystem>

namespace engine {

VideoClip::VideoClip(std::vector<uint8_t> bytes)
    : m_Bytes(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}

const VideoClip::Info& VideoClip::info() const {
    if (!m_Info->read) {
        auto fresh = std::make_shared<Info>();
        fresh->read = true;
        video_internal::VideoInfo v;
        if (video_internal::ReadVideoInfo(*m_Bytes, v, fresh->error)) {
            fresh->width = v.width;
            fresh->height = v.height;
            fresh->frameRate = v.frameRate;
            fresh->length = v.length;
            fresh->frameCount = v.frameCount;
        }
        m_Info = std::move(fresh);
    }
    return *m_Info;
}

int VideoClip::width() const { return info().width; }
int VideoClip::height() const { return info().height; }
double VideoClip::frameRate() const { return info().frameRate; }
long long VideoClip::frameCount() const { return info().frameCount; }
double VideoClip::length() const { return info().length; }
const std::string& VideoClip::error() const { return info().error; }

namespace {

// The bytes are kept as they are; a film that cannot be read is found out by the player.
Ref<Object> ImportVideoClip(const std::vector<uint8_t>& bytes, AssetImportContext& context) {
    if (bytes.empty()) {
        context.error = "Could not read " + context.path + ": the film is empty";
        return nullptr;
    }
    auto clip = MakeRef<VideoClip>(bytes);
    clip->SetName(std::filesystem::path(context.path).stem().string());
    return Ref<Object>(clip);
}

} // namespace

// Called by RegisterEngineVideo() (engine/video/RegisterEngineVideo.cpp).
void RegisterVideoClip() {
    TypeRegistry::Register<VideoClip>();
    AssetImporters::Register("video", &ImportVideoClip);
}

} // namespace engine
