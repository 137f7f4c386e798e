// LZ4Plugin: the game's block compression, four entry points over liblz4's block format (no frame,
// header or checksum around a block). Every length and capacity is checked before a byte is
// touched, decompression never writes past its capacity, and a result below 1 means failure.
// Each entry point comes in a form over raw memory and one over arrays, where the given lengths
// must also fit inside the arrays.
#pragma once

#include "games/plant_lab/Export.h"

#include <cstdint>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API LZ4Plugin {
public:
    // The compressed size written to output; below 1 on failure (a capacity too small included).
    static int CompressBuffer(const std::uint8_t* input, int inputLength, std::uint8_t* output, int outputCapacity);
    static int CompressBuffer(const std::vector<std::uint8_t>& input, int inputLength,
                              std::vector<std::uint8_t>& output, int outputCapacity);
    // The number of bytes restored into output; below 1 for a damaged block or one that would not
    // fit in the capacity.
    static int DecompressBuffer(const std::uint8_t* input, int inputLength, std::uint8_t* output, int outputCapacity);
    static int DecompressBuffer(const std::vector<std::uint8_t>& input, int inputLength,
                                std::vector<std::uint8_t>& output, int outputCapacity);
    // Compresses length bytes and writes the block to the file atomically; the block's size, or -1.
    static int WriteFile(const char* fileName, const void* data, int length);
    static int WriteFile(const char* fileName, const std::vector<std::int64_t>& data, int length);
    // Reads a file WriteFile wrote and restores at most length bytes into buffer; their number, or -1.
    static int LoadFile(const char* fileName, void* buffer, int length);
    static int LoadFile(const char* fileName, std::vector<std::int64_t>& buffer, int length);

    // The largest block an input of that length compresses to (0 for a length LZ4 cannot take).
    static int CompressBound(int inputLength);
};

} // namespace Gruvio
