// Fuzz target: the locale service's binary string table (LocaleService::ParseBinaryLocalization).
//
// The input is a table file. Property checked besides "no crash": a table that reads, written
// again by the content build's table writer, reads back to the same languages, keys and texts.
#include "FuzzSupport.h"

#include "framework/core/WexoLocale/LocaleService.h"
#include "tools/content_build/LocaleTableWriter.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Wexo::Locale::LocaleService;
    std::string error;
    const auto table = LocaleService::ParseBinaryLocalization(pipkin::fuzz::Bytes(data, size), error);
    if (!table) {
        if (error.empty()) pipkin::fuzz::Fail("a refused table gives no reason");
        return 0;
    }
    nlohmann::ordered_json source = nlohmann::ordered_json::object();
    for (const auto& [code, block] : *table) {
        // The reader takes a block without a language code (no lookup can reach it); authoring
        // refuses one, so such a table has no source to write again.
        if (code.empty()) return 0;
        nlohmann::ordered_json texts = nlohmann::ordered_json::object();
        for (const auto& [key, text] : block) texts[key] = text;
        source[code] = std::move(texts);
    }
    std::string sourceText;
    try {
        sourceText = source.dump();
    } catch (const nlohmann::json::exception&) {
        return 0; // texts that are not UTF-8 cannot be authored, so there is nothing to write again
    }
    std::string written;
    if (!pipkin::content::WriteLocaleTable(sourceText, written, error))
        pipkin::fuzz::Fail("the writer refuses a table the reader took: " + error);
    const auto again = LocaleService::ParseBinaryLocalization(written, error);
    if (!again || *again != *table) pipkin::fuzz::Fail("a written table does not read back the same");
    return 0;
}
