// What the fuzz targets share: a quiet, private process (no log lines, per-user folders in a
// temporary folder of its own, no built package) and a way to cut one input into several parts.
#pragma once

#include "engine/core/ScriptableObject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pipkin::fuzz {

// Call once, from LLVMFuzzerInitialize: silences the engine log and points PIPKIN_HOME at a fresh
// temporary folder (removed at exit) so nothing a target does reaches the user's own files.
void Prepare();
// The temporary folder Prepare made.
const std::filesystem::path& Home();

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at every NUL byte, at most `maxParts` parts (the last keeps any further NULs).
std::vector<std::string_view> SplitAtNul(std::string_view input, std::size_t maxParts);

// The input read as a stored object (ScriptableObject::FromJson, as the asset kind "object" reads
// it); null when it is refused, which must come with a reason (`what` names the kind in the failure).
engine::Ref<engine::ScriptableObject> StoredObject(std::string_view input, std::string_view what);

// Ends a frame as the app's loop does, for a target whose input makes and destroys scene objects:
// the engine keeps what was destroyed until the frame's end, and a fuzz run steps no frames of its
// own, so without it every input's objects would be held to the end of the run.
void EndFrame();

// Ends the process with a message when a property a target checks does not hold; libFuzzer and
// the sanitizers report the abort as a crash with the input that caused it.
[[noreturn]] void Fail(std::string_view what);

} // namespace pipkin::fuzz
