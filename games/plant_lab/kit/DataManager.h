// DataManager: the game's compressed file store. A file is one LZ4 block of its content (nothing
// around it), and the previous good version is kept beside it as "<file>.bak".
//
// Writing (WriteFile) is crash-safe: the content is made and compressed in memory first (a failure
// there leaves both files as they were and answers false), then written to a temporary file that
// is flushed to the disk; only then the old file becomes the backup, and only when it still reads
// back (decompresses, and passes the caller's check), and the new file is renamed into place. A
// writer killed at any moment leaves the last save as the file or, between the two renames, as the
// backup with no file beside it, so the last or the previous save always loads. An old file that
// does not read is kept aside as "<file>.unreadable" instead of becoming the backup; one kept aside
// before it moves on to "<file>.unreadable.1" (and so on: the last keptAsideCount are kept, the
// newest without a number), so a second unreadable file never replaces the first. The renames
// are left to the file system's next commit (the folder is not flushed): a power cut just after a
// save may find the save before it, never a torn one.
//
// Reading checks the file's length first (at most bufferSize bytes) and decompresses into a buffer
// of bufferSize bytes, never past it. ReadFileWithBackup tries the file and then its backup, each
// read and handed to the caller's parser; one that does not decompress or does not parse is moved
// aside (never deleted), and none comes back only when both fail.
//
// The store's buffers and open files are process-wide, made on first use and given back by the
// game's exit clean-up. Main thread only.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/BinaryReader.h"
#include "games/plant_lab/kit/BinaryWriter.h"
#include "games/plant_lab/kit/FileStreamPool.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API DataManager {
public:
    // The size of the compression and decompression buffers, and so the longest file and the
    // longest content the store takes.
    static constexpr int bufferSize = 1048576;

    // Writes the whole content.
    using SaveDelegate = std::function<void(BinaryWriter&)>;
    // Reads a whole content; true when it is whole and sound.
    using PayloadCheck = std::function<bool(BinaryReader&)>;

    enum class LoadSource { None, File, Backup };

    static std::filesystem::path BackupPathFromPath(const std::filesystem::path& path);
    // How many unreadable versions of a file are kept aside at most.
    static constexpr int keptAsideCount = 5;

    // Where a file that does not read is kept: the newest (age 0) as "<file>.unreadable", older
    // ones as "<file>.unreadable.<age>".
    static std::filesystem::path AsidePathFromPath(const std::filesystem::path& path, int age = 0);

    // Saves the content saveFunction writes (see above); false, with the files untouched or the
    // last save still loadable, when anything fails. isValid judges the old file before it
    // becomes the backup (without it, decompressing is enough).
    static bool WriteFile(const std::filesystem::path& path, const SaveDelegate& saveFunction,
                          const PayloadCheck& isValid = {});
    // The content of the file, else (unless backup is set) of its backup; none when neither
    // decompresses. A missing file is skipped without a word.
    static std::optional<BinaryReader> ReaderFromCompressedFile(const std::filesystem::path& path, bool backup);
    // The decompressed content of one open file, or none (logged: "Failed to decompress file").
    static std::optional<BinaryReader> UncompressedBinaryReader(std::fstream& fileStream);
    // The file, else its backup, given to parse; see above. Which one parsed, or None.
    static LoadSource ReadFileWithBackup(const std::filesystem::path& path, const PayloadCheck& parse);

    // Compresses what the writer holds into out; false (logged: "Failed to compress buffer") when it
    // cannot, a content longer than bufferSize included.
    static bool WriteCompressedMemoryStream(const BinaryWriter& uncompressed, std::string& out);
    // Copies source to destination through the copy buffer, chunk by chunk, until a read gives nothing.
    static void CopyStreamToStream(std::istream& source, std::ostream& destination);
    // Copies every file of a folder (and, when asked, every sub-folder) into another, made when
    // missing; a file already there or a missing source is an error. False with the reason in error.
    static bool DirectoryCopy(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                              bool copySubDirs, std::string* error = nullptr);

    static FileStreamPool& fileStreamPool();
    // A new empty pool and no buffers (made again on next use): the exit clean-up's step.
    static void Reset();
};

} // namespace Gruvio
