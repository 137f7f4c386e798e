// PersistentData: the lab's progress record and its file, "PersistentData.xml" in the app's data
// folder. Four things live in it between runs: the element played with last, whether the lab's
// first-start introduction was shown, the elements made (by atomic number, in the order first
// made, each once) and how many times the progress was reset.
//
// The file: the root element PersistentData with the attributes LastUsedElement, FirstStart and
// ResetCount (in that order), and the child EvolvedElements holding one AtomicNumber element per
// entry. FirstStart holds HasStartedBefore: "true" means the game HAS started before (the name and
// the meaning run opposite; files already stored fix both).
//
// Reading takes the fields by their names in any order and ignores what it does not know; a
// missing field keeps its default, an empty or missing LastUsedElement reads as "P". Every value
// is checked: LastUsedElement must be a plain element symbol (letters only, at most three), and an
// EvolvedElements entry outside 1..118 or repeated is dropped. A document that is not well-formed,
// has another root, or holds a FirstStart or ResetCount that is not a boolean or an int is
// malformed (Load answers Malformed; the tracker then resets the progress).
//
// Saving writes the whole document through engine::AtomicFile: a failed or killed save leaves the
// old file whole, and the record in memory stays as it was.
#pragma once

#include "games/elements_lab/Export.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API PersistentData {
public:
    // The elements of the table: atomic numbers 1..118.
    static constexpr int kFirstElement = 1;
    static constexpr int kLastElement = 118;
    // The file's name in the app's data folder.
    static constexpr const char* kFileName = "PersistentData.xml";
    // What an empty or missing LastUsedElement reads as.
    static constexpr const char* kEmptyLastUsed = "P";

    // The record, in its fields' order.
    std::string LastUsedElement;
    bool HasStartedBefore = false;
    std::vector<int> EvolvedElements;
    int ResetCount = 0;

    enum class LoadResult {
        Loaded,     // the file was read into the record
        Missing,    // no file there (logged; the record unchanged)
        Malformed,  // not a progress document (logged by the caller; the record unchanged)
        Unreadable, // there but not readable (logged; the record unchanged, nothing reset)
    };

    // The document of this record (UTF-8, with an XML declaration, indented).
    std::string ToXml() const;
    // Reads a document into the record: the record changes only when the whole document is good.
    LoadResult FromXml(std::string_view xml);

    // Reads the file at `path` (a missing file logs "Couldn't find file to load at path ..." and
    // leaves the record).
    LoadResult Load(const std::filesystem::path& path);
    // Writes the file atomically; false (logged) when it could not be written: the old file and
    // the record stay as they were.
    bool Save(const std::filesystem::path& path) const;

    // Whether a name is a plain element symbol ("H", "He", "Uuo"): one capital, then up to two
    // small letters.
    static bool IsPlainSymbol(std::string_view name);
    // Whether an atomic number is one of the table's.
    static bool IsElementNumber(int atomicNumber) {
        return atomicNumber >= kFirstElement && atomicNumber <= kLastElement;
    }
};

} // namespace Zintra
