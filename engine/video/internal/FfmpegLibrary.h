// FFmpeg's libraries are opened on first use (FfmpegLibrary.cpp); this says whether they could be.
#pragma once

#include <string>

namespace engine::video_internal {

// Opens the libraries on the first call; false, with the reason in `error`, when they cannot be.
bool FfmpegAvailable(std::string* error = nullptr);

} // namespace engine::video_internal
