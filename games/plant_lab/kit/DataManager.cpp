// The compressed file store: atomic writes with a checked backup, bounded reads with fallbacks.
#include "games/plant_lab/kit/DataManager.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/kit/LZ4Plugin.h"

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ProcessState.h"

#include <unistd.h>

#include <cerrno>
#include <exception>
#include <memory>
#include <system_error>
#include <vector>

namespace Gruvio {

namespace fs = std::filesystem;

namespace {

struct StoreState {
    std::unique_ptr<FileStreamPool> pool = std::make_unique<FileStreamPool>();
    std::vector<std::uint8_t> compressBuffer;
    std::vector<std::uint8_t> decompressBuffer;
};

StoreState& Store() {
    static auto* state = new StoreState();
    return *state;
}

std::vector<std::uint8_t>& StoreBuffer(std::vector<std::uint8_t>& buffer) {
    if (buffer.size() != static_cast<std::size_t>(DataManager::bufferSize))
        buffer.assign(static_cast<std::size_t>(DataManager::bufferSize), 0);
    return buffer;
}

const bool kStoreReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Storage,
                                                        "plant lab: the file store", [] { DataManager::Reset(); });

void ForgetStreams(const fs::path& path) {
    Store().pool->ReleaseStream(path);
    Store().pool->ReleaseStream(DataManager::BackupPathFromPath(path));
}

// Renames from over to; false (logged) when it cannot.
bool MoveStoreFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) engine::Debug::LogWarning("[DataManager] Could not move " + from.filename().string() + ": " + ec.message());
    return !ec;
}

// The files kept aside before move one age on (the oldest beyond the count goes), freeing the
// newest's name.
void AgeKeptAside(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(DataManager::AsidePathFromPath(path), ec)) return;
    fs::remove(DataManager::AsidePathFromPath(path, DataManager::keptAsideCount - 1), ec);
    for (int age = DataManager::keptAsideCount - 2; age >= 0; --age) {
        const fs::path from = DataManager::AsidePathFromPath(path, age);
        if (fs::exists(from, ec)) MoveStoreFile(from, DataManager::AsidePathFromPath(path, age + 1));
    }
}

void KeepAside(const fs::path& path) {
    Store().pool->ReleaseStream(path);
    AgeKeptAside(path);
    if (MoveStoreFile(path, DataManager::AsidePathFromPath(path)))
        engine::Debug::LogWarning("[DataManager] " + path.filename().string() + " does not read; kept aside as " +
                                  DataManager::AsidePathFromPath(path).filename().string());
}

// Whether the file at path reads back (and passes the check).
bool ReadsBack(const fs::path& path, const DataManager::PayloadCheck& isValid) {
    std::fstream* stream = Store().pool->AcquireStream(path);
    if (!stream) return false;
    auto reader = DataManager::UncompressedBinaryReader(*stream);
    if (!reader) return false;
    return !isValid || isValid(*reader);
}

// Writes bytes to a new temporary file beside target and flushes it to the disk; its path, or empty.
fs::path WriteTemporary(const fs::path& target, const std::string& bytes) {
    fs::path temp;
    std::string error;
    const int fd = engine::AtomicFile::CreateTemporaryBeside(target, temp, &error);
    if (fd < 0) {
        engine::Debug::LogWarning("[DataManager] Could not start the save: " + error);
        return {};
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // The data and the size it needs to be read back (fdatasync leaves the times).
    ok = ok && ::fdatasync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        engine::Debug::LogWarning("[DataManager] Could not write the save to the disk");
        std::error_code ec;
        fs::remove(temp, ec);
        return {};
    }
    return temp;
}

} // namespace

fs::path DataManager::BackupPathFromPath(const fs::path& path) { return fs::path(path.string() + ".bak"); }
fs::path DataManager::AsidePathFromPath(const fs::path& path, int age) {
    const std::string aside = path.string() + ".unreadable";
    return age <= 0 ? fs::path(aside) : fs::path(aside + "." + std::to_string(age));
}

FileStreamPool& DataManager::fileStreamPool() { return *Store().pool; }

void DataManager::Reset() {
    auto& s = Store();
    s.pool = std::make_unique<FileStreamPool>();
    std::vector<std::uint8_t>().swap(s.compressBuffer);
    std::vector<std::uint8_t>().swap(s.decompressBuffer);
}

bool DataManager::WriteCompressedMemoryStream(const BinaryWriter& uncompressed, std::string& out) {
    out.clear();
    const auto& bytes = uncompressed.bytes();
    auto& buffer = StoreBuffer(Store().compressBuffer);
    int n = 0;
    if (bytes.size() <= static_cast<std::size_t>(bufferSize))
        n = LZ4Plugin::CompressBuffer(bytes.data(), static_cast<int>(bytes.size()), buffer.data(), bufferSize);
    if (n < 1) {
        engine::Debug::LogWarning("Failed to compress buffer");
        return false;
    }
    out.assign(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(n));
    return true;
}

bool DataManager::WriteFile(const fs::path& path, const SaveDelegate& saveFunction, const PayloadCheck& isValid) {
    BinaryWriter writer;
    try {
        if (saveFunction) saveFunction(writer);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("[DataManager] The content could not be written, nothing saved: ") +
                                  e.what());
        return false;
    }
    std::string compressed;
    if (!WriteCompressedMemoryStream(writer, compressed)) return false;

    const fs::path temp = WriteTemporary(path, compressed);
    if (temp.empty()) return false;
    std::error_code ec;
    if (fs::exists(path, ec)) {
        // The old file becomes the backup only when it reads back; otherwise the backup keeps the
        // last good save and the old file is kept aside.
        // The old backup goes first, so that neither rename replaces a file: a rename over a file
        // makes the file system flush, and the file is whole on the disk already. Until the last
        // rename the old file (and then the backup made of it) holds the last save.
        if (ReadsBack(path, isValid)) {
            fs::remove(BackupPathFromPath(path), ec);
            MoveStoreFile(path, BackupPathFromPath(path));
        } else {
            KeepAside(path);
        }
    }
    ForgetStreams(path);
    if (!MoveStoreFile(temp, path)) {
        fs::remove(temp, ec);
        return false;
    }
    // The folder is not flushed here: the new file's bytes are on the disk before it is renamed,
    // and the renames reach the disk with the file system's next commit; a power cut before that
    // finds the save before this one, whole.
    return true;
}

std::optional<BinaryReader> DataManager::UncompressedBinaryReader(std::fstream& file) {
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff length = file.tellg();
    file.seekg(0);
    if (length <= 0 || length > bufferSize) {
        engine::Debug::LogWarning("Failed to decompress file");
        return std::nullopt;
    }
    auto& in = StoreBuffer(Store().compressBuffer);
    file.read(reinterpret_cast<char*>(in.data()), static_cast<std::streamsize>(length));
    const bool whole = file.gcount() == length;
    file.clear();
    auto& out = StoreBuffer(Store().decompressBuffer);
    const int n = whole ? LZ4Plugin::DecompressBuffer(in.data(), static_cast<int>(length), out.data(), bufferSize) : 0;
    if (n < 1) {
        engine::Debug::LogWarning("Failed to decompress file");
        return std::nullopt;
    }
    return BinaryReader(out.data(), static_cast<std::size_t>(n));
}

std::optional<BinaryReader> DataManager::ReaderFromCompressedFile(const fs::path& path, bool backup) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec))
        if (std::fstream* stream = Store().pool->AcquireStream(path))
            if (auto reader = UncompressedBinaryReader(*stream)) return reader;
    if (backup) return std::nullopt;
    return ReaderFromCompressedFile(BackupPathFromPath(path), true);
}

DataManager::LoadSource DataManager::ReadFileWithBackup(const fs::path& path, const PayloadCheck& parse) {
    std::error_code ec;
    // What writers killed mid-save left behind.
    if (fs::is_directory(path.parent_path(), ec)) engine::AtomicFile::RemoveStaleTemporaries(path.parent_path());
    const fs::path candidates[] = {path, BackupPathFromPath(path)};
    for (int i = 0; i < 2; ++i) {
        const fs::path& candidate = candidates[i];
        if (!fs::exists(candidate, ec)) continue;
        std::fstream* stream = fs::is_regular_file(candidate, ec) ? Store().pool->AcquireStream(candidate) : nullptr;
        auto reader = stream ? UncompressedBinaryReader(*stream) : std::nullopt;
        if (reader && (!parse || parse(*reader))) return i == 0 ? LoadSource::File : LoadSource::Backup;
        if (reader)
            engine::Debug::LogWarning("[DataManager] " + candidate.filename().string() +
                                      " decompressed but its content does not read");
        KeepAside(candidate);
    }
    return LoadSource::None;
}

void DataManager::CopyStreamToStream(std::istream& source, std::ostream& destination) {
    auto& buffer = StoreBuffer(Store().compressBuffer);
    for (;;) {
        source.read(reinterpret_cast<char*>(buffer.data()), bufferSize);
        const std::streamsize n = source.gcount();
        if (n <= 0) break;
        destination.write(reinterpret_cast<const char*>(buffer.data()), n);
    }
    source.clear();
}

bool DataManager::DirectoryCopy(const fs::path& from, const fs::path& to, bool copySubDirs, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        if (error) *error = "Source directory does not exist or could not be found: " + from.string();
        return false;
    }
    fs::create_directories(to, ec);
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory(ec)) {
            if (copySubDirs && !DirectoryCopy(entry.path(), target, true, error)) return false;
            continue;
        }
        if (!fs::copy_file(entry.path(), target, fs::copy_options::none, ec)) {
            if (error) *error = "Could not copy " + entry.path().filename().string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

} // namespace Gruvio
