// VideoClip: an encoded film kept as its bytes (any container and codec FFmpeg's libraries read;
// the app's own clips are WebM with VP8 pictures). Its picture size, frame rate and length are read
// from the film's header the first time one of them is asked for; a clip that cannot be read
// reports zeros and a player refuses it when preparing. Asset kind "video".
#pragma once

#include "engine/video/Export.h"

#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ENGINE_VIDEO_API VideoClip : public Object {
public:
    VideoClip() = default;
    explicit VideoClip(std::vector<uint8_t> bytes);
    VideoClip(const VideoClip& other) = default;
    Ref<Object> CloneAsset() const override { return MakeRef<VideoClip>(*this); }

    // Shared so that a decoder on its worker thread keeps the bytes alive after the clip goes.
    const std::shared_ptr<const std::vector<uint8_t>>& bytes() const { return m_Bytes; }

    // From the film's header; 0 when it cannot be read.
    int width() const;
    int height() const;
    double frameRate() const;
    // Frames in the film (from its length and frame rate when the container does not say).
    long long frameCount() const;
    double length() const;
    // Why the header could not be read; empty when it could.
    const std::string& error() const;

private:
    struct Info {
        bool read = false;
        int width = 0, height = 0;
        double frameRate = 0, length = 0;
        long long frameCount = 0;
        std::string error;
    };
    const Info& info() const;

    std::shared_ptr<const std::vector<uint8_t>> m_Bytes = std::make_shared<const std::vector<uint8_t>>();
    mutable std::shared_ptr<Info> m_Info = std::make_shared<Info>();
};

} // namespace engine
