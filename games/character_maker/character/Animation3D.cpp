// The catalogue's build and reset. The rows themselves are data (CatalogueRows.cpp); each build
// makes new rows, so a row held from an earlier build is never changed under its holder.
#include "games/character_maker/character/Animation3D.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/internal/CatalogueRows.h"

#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Dolbo {

namespace {

const bool kCatalogueReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                   "character: the animation catalogue", [] { Animation3D::CleanStaticVariables(); });

void FillTrack(const std::vector<catalogue_rows::Key>& keys, std::vector<Expressions>& expressions,
               std::vector<float>& times) {
    expressions.resize(keys.size());
    times.resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        expressions[i] = keys[i].expression;
        times[i] = keys[i].time;
    }
}

} // namespace

std::string_view ToString(Expressions e) {
    switch (e) {
    case Expressions::HAPPY: return "HAPPY";
    case Expressions::DISAPPOINTED: return "DISAPPOINTED";
    case Expressions::BLINK: return "BLINK";
    case Expressions::SURPRISED: return "SURPRISED";
    case Expressions::PROUD: return "PROUD";
    case Expressions::PLEASED: return "PLEASED";
    case Expressions::NEUTRAL: return "NEUTRAL";
    }
    return "?";
}

void Animation3D::Awake() { BuildCatalogue(); }

void Animation3D::BuildCatalogue() {
    (void)kCatalogueReset;
    for (const auto& spec : catalogue_rows::Entries()) {
        Animations3DSet rows;
        rows.reserve(spec.rows.size());
        for (const auto& r : spec.rows) {
            auto row = std::make_shared<Animations3DClass>();
            row->anim3D = r.clip;
            row->fadeTime = r.fadeTime;
            FillTrack(r.eyes, row->faceExprEyes, row->exprTimeEyes);
            FillTrack(r.mouth, row->faceExprMouth, row->exprTimeMouth);
            if (r.sound) {
                row->sound = this->*r.sound;
                row->soundDelay = r.soundDelay;
                row->isVoiceSound = r.isVoiceSound;
            }
            rows.push_back(std::move(row));
        }
        if (spec.entry.set) *spec.entry.set = std::move(rows);
        else *spec.entry.row = rows.front();
    }
}

void Animation3D::CleanStaticVariables() {
    for (const auto& spec : catalogue_rows::Entries()) {
        if (spec.entry.set) spec.entry.set->clear();
        else spec.entry.row->reset();
    }
}

std::span<const Animation3D::Entry> Animation3D::Entries() {
    static const std::vector<Entry> kEntries = [] {
        std::vector<Entry> out;
        for (const auto& spec : catalogue_rows::Entries()) out.push_back(spec.entry);
        return out;
    }();
    return kEntries;
}

std::span<const std::string_view> Animation3D::CatalogueClipNames() {
    static const std::vector<std::string_view> kNames = [] {
        std::vector<std::string_view> out;
        for (const auto& spec : catalogue_rows::Entries())
            for (const auto& r : spec.rows)
                if (std::find(out.begin(), out.end(), r.clip) == out.end()) out.emplace_back(r.clip);
        return out;
    }();
    return kNames;
}

std::span<const std::string_view> Animation3D::SoundListNames() {
    static const std::vector<std::string_view> kNames = [] {
        std::vector<std::string_view> out;
        for (const auto& f : catalogue_rows::SoundFields()) out.push_back(f.name);
        return out;
    }();
    return kNames;
}

std::shared_ptr<AudioClipList> Animation3D::SoundList(std::string_view fieldName) const {
    for (const auto& f : catalogue_rows::SoundFields())
        if (f.name == fieldName) return this->*f.field;
    return nullptr;
}

} // namespace Dolbo
