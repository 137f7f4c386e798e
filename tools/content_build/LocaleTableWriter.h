// LocaleTableWriter: turns a string-table source (".loctable.json") into the little-endian
// binary table the plant lab's locale service reads. The source is one JSON object from language
// code to an object from key to text, in the order the blocks are to be written:
//   { "en": { "plant.rose": "Rose" }, "de": { ... }, "latin": { "plant.rose": "Rosa" } }
// The table: a 32-bit signed language count, then per language its code, a 32-bit signed entry
// count and the entries (key, text); every string is its UTF-8 byte length as unsigned LEB128
// followed by the bytes.
#pragma once

#include "tools/content_build/Export.h"

#include <string>

namespace pipkin::content {

// Fills table from the source text, or returns false with error set (not JSON, not an object of
// objects of strings, or a string that is not UTF-8).
CONTENT_BUILD_API bool WriteLocaleTable(const std::string& source, std::string& table, std::string& error);

} // namespace pipkin::content
