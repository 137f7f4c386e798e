// The block compression over liblz4, with the bounds checked here before the library sees them.
#include "games/plant_lab/kit/LZ4Plugin.h"

#include "engine/io/AtomicFile.h"

#include <lz4.h>

#include <string>
#include <string_view>

namespace Gruvio {

namespace {

// The largest file LoadFile reads: what the largest input the game compresses can become.
constexpr int kMaxLoadedFile = 16 << 20;

// Equality fits: 8 bytes take a length of 8 but not 9.
bool FitsInArray(std::size_t bytes, int length) { return length >= 0 && static_cast<std::size_t>(length) <= bytes; }

} // namespace

// For 1000 bytes LZ4's bound is 1000 + 1000 / 255 + 16 = 1019, since data that does not compress
// grows a little. LZ4 itself answers 0 above its largest input size.
int LZ4Plugin::CompressBound(int inputLength) { return inputLength < 0 ? 0 : LZ4_compressBound(inputLength); }

int LZ4Plugin::CompressBuffer(const std::uint8_t* input, int inputLength, std::uint8_t* output, int outputCapacity) {
    // An input length of 0 is let through, and LZ4 turns it into a one-byte block.
    if (!input || !output || inputLength < 0 || outputCapacity < 1) return 0;
    return LZ4_compress_default(reinterpret_cast<const char*>(input), reinterpret_cast<char*>(output), inputLength,
                                outputCapacity);
}

int LZ4Plugin::CompressBuffer(const std::vector<std::uint8_t>& input, int inputLength,
                              std::vector<std::uint8_t>& output, int outputCapacity) {
    // The output's size counts, not its reserved capacity. Nothing here resizes it, so the caller
    // does that beforehand and trims it to the result afterwards.
    if (!FitsInArray(input.size(), inputLength) || !FitsInArray(output.size(), outputCapacity)) return 0;
    return CompressBuffer(input.data(), inputLength, output.data(), outputCapacity);
}

int LZ4Plugin::DecompressBuffer(const std::uint8_t* input, int inputLength, std::uint8_t* output, int outputCapacity) {
    if (!input || !output || inputLength < 1 || outputCapacity < 1) return 0;
    const int n = LZ4_decompress_safe(reinterpret_cast<const char*>(input), reinterpret_cast<char*>(output),
                                      inputLength, outputCapacity);
    // LZ4 reports a damaged block or a full output as a negative number, folded here into 0. A
    // block that restores to nothing gives 0 as well. Part of the output may already be
    // overwritten by the time a failure shows.
    return n < 0 ? 0 : n;
}

int LZ4Plugin::DecompressBuffer(const std::vector<std::uint8_t>& input, int inputLength,
                                std::vector<std::uint8_t>& output, int outputCapacity) {
    if (!FitsInArray(input.size(), inputLength) || !FitsInArray(output.size(), outputCapacity)) return 0;
    return DecompressBuffer(input.data(), inputLength, output.data(), outputCapacity);
}

int LZ4Plugin::WriteFile(const char* fileName, const void* data, int length) {
    if (!fileName || !data || length < 0) return -1;
    // Room for the worst case means compression cannot fail for lack of space. A length beyond
    // LZ4's limit gives a bound of 0, and the empty buffer then makes CompressBuffer return 0.
    std::string block(static_cast<std::size_t>(CompressBound(length)), '\0');
    const int n = CompressBuffer(static_cast<const std::uint8_t*>(data), length,
                                 reinterpret_cast<std::uint8_t*>(block.data()), static_cast<int>(block.size()));
    if (n < 1) return -1;
    // Only the n bytes in use are written, not the whole buffer. The restored size is not stored,
    // so whoever loads the file must bring a large enough buffer.
    if (!engine::AtomicFile::Write(fileName, std::string_view(block.data(), static_cast<std::size_t>(n)))) return -1;
    return n;
}

int LZ4Plugin::WriteFile(const char* fileName, const std::vector<std::int64_t>& data, int length) {
    // The length counts bytes, not elements: four 64-bit values allow up to 32.
    if (!FitsInArray(data.size() * sizeof(std::int64_t), length)) return -1;
    return WriteFile(fileName, data.data(), length);
}

int LZ4Plugin::LoadFile(const char* fileName, void* buffer, int length) {
    if (!fileName || !buffer || length < 1) return -1;
    std::string block;
    // The size limit also keeps the cast to int below in range. A file of exactly 16777216 bytes
    // is still accepted.
    if (!engine::AtomicFile::Read(fileName, block) || block.empty() || block.size() > kMaxLoadedFile) return -1;
    // The block is restored straight into the caller's buffer, so its contents cannot be relied on
    // after a -1.
    const int n = DecompressBuffer(reinterpret_cast<const std::uint8_t*>(block.data()), static_cast<int>(block.size()),
                                   static_cast<std::uint8_t*>(buffer), length);
    // Fewer than length bytes is still a success, so the caller must go by the returned number.
    return n < 1 ? -1 : n;
}

int LZ4Plugin::LoadFile(const char* fileName, std::vector<std::int64_t>& buffer, int length) {
    // As in the array form of WriteFile, the length is in bytes; the vector must already have its
    // full size.
    if (!FitsInArray(buffer.size() * sizeof(std::int64_t), length)) return -1;
    return LoadFile(fileName, buffer.data(), length);
}

} // namespace Gruvio
