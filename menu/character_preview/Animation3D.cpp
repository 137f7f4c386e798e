// The preview's catalogue build: the shared table's rows, silent, into the preview's entries.
#include "menu/character_preview/Animation3D.h"

#include "framework/presentation/Characters/Catalogue.h"

#include <vector>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

std::span<const Animation3D::Entry> Animation3D::Entries() {
    static const std::vector<Entry> kEntries = {
        {"Standby", nullptr, &Animation3D::Standby},
        {"PoseChestStart", &Animation3D::PoseChestStart, nullptr},
        {"PoseChestLoop", &Animation3D::PoseChestLoop, nullptr},
        {"PoseChestStop", &Animation3D::PoseChestStop, nullptr},
        {"PoseLeftArmStart", &Animation3D::PoseLeftArmStart, nullptr},
        {"PoseLeftArmLoop", &Animation3D::PoseLeftArmLoop, nullptr},
        {"PoseLeftArmStop", &Animation3D::PoseLeftArmStop, nullptr},
        {"PoseRightArmStart", &Animation3D::PoseRightArmStart, nullptr},
        {"PoseRightArmLoop", &Animation3D::PoseRightArmLoop, nullptr},
        {"PoseRightArmStop", &Animation3D::PoseRightArmStop, nullptr},
        {"PoseHeadStart", &Animation3D::PoseHeadStart, nullptr},
        {"PoseHeadLoop", &Animation3D::PoseHeadLoop, nullptr},
        {"PoseHeadStop", &Animation3D::PoseHeadStop, nullptr},
        {"PoseLegsStart", &Animation3D::PoseLegsStart, nullptr},
        {"PoseLegsLoop", &Animation3D::PoseLegsLoop, nullptr},
        {"PoseLegsStop", &Animation3D::PoseLegsStop, nullptr},
        {"PoseHeadLoop2", &Animation3D::PoseHeadLoop2, nullptr},
        {"PoseHeadLoop3", &Animation3D::PoseHeadLoop3, nullptr},
        {"PoseHeadLoop4", &Animation3D::PoseHeadLoop4, nullptr},
        {"PoseHeadLoop5", &Animation3D::PoseHeadLoop5, nullptr},
        {"PoseHeadLoop6", &Animation3D::PoseHeadLoop6, nullptr},
        {"PoseChestLoop2", &Animation3D::PoseChestLoop2, nullptr},
        {"PoseLeftArmLoop2", &Animation3D::PoseLeftArmLoop2, nullptr},
        {"PoseLeftArmLoop3", &Animation3D::PoseLeftArmLoop3, nullptr},
        {"PoseLeftArmLoop4", &Animation3D::PoseLeftArmLoop4, nullptr},
        {"PoseRightArmLoop2", &Animation3D::PoseRightArmLoop2, nullptr},
        {"PoseRightArmLoop3", &Animation3D::PoseRightArmLoop3, nullptr},
        {"PoseRightArmLoop4", &Animation3D::PoseRightArmLoop4, nullptr},
        {"PoseLegsLoop2", &Animation3D::PoseLegsLoop2, nullptr},
        {"PoseLegsLoop3", &Animation3D::PoseLegsLoop3, nullptr},
        {"Intro4_Falling", nullptr, &Animation3D::Intro4_Falling},
        {"Intro5_Falling", nullptr, &Animation3D::Intro5_Falling},
        {"Intro_Pointing1", nullptr, &Animation3D::Intro_Pointing1},
        {"Intro_Pointing2", nullptr, &Animation3D::Intro_Pointing2},
        {"Intro_Pointing3", nullptr, &Animation3D::Intro_Pointing3},
        {"CharacterIdle3Breathing1", nullptr, &Animation3D::CharacterIdle3Breathing1},
        {"CharacterIdle8Breathing2", &Animation3D::CharacterIdle8Breathing2, nullptr},
        {"CharacterIdle1Looking", nullptr, &Animation3D::CharacterIdle1Looking},
        {"CharacterIdle2Scratch", nullptr, &Animation3D::CharacterIdle2Scratch},
        {"CharacterIdle4LegScratch", &Animation3D::CharacterIdle4LegScratch, nullptr},
        {"CharacterIdle5Giggle", &Animation3D::CharacterIdle5Giggle, nullptr},
        {"CharacterIdle6WaveRHand", nullptr, &Animation3D::CharacterIdle6WaveRHand},
        {"CharacterIdle7Laugh1", &Animation3D::CharacterIdle7Laugh1, nullptr},
        {"CharacterIdle9Sneeze1", &Animation3D::CharacterIdle9Sneeze1, nullptr},
        {"CharacterIdle10Singing1", &Animation3D::CharacterIdle10Singing1, nullptr},
        {"CharacterIdle11Dangle1", &Animation3D::CharacterIdle11Dangle1, nullptr},
        {"CharacterIdle12Looking2", nullptr, &Animation3D::CharacterIdle12Looking2},
        {"CharacterIdle13Looking3", nullptr, &Animation3D::CharacterIdle13Looking3},
        {"CharacterIdle14Tiger", &Animation3D::CharacterIdle14Tiger, nullptr},
        {"CharacterIdle15Boxing", &Animation3D::CharacterIdle15Boxing, nullptr},
        {"PoseChestReaction", &Animation3D::PoseChestReaction, nullptr},
        {"PoseChestReaction2", &Animation3D::PoseChestReaction2, nullptr},
        {"PoseLeftArmReaction", &Animation3D::PoseLeftArmReaction, nullptr},
        {"PoseLeftArmReaction2", &Animation3D::PoseLeftArmReaction2, nullptr},
        {"PoseRightArmReaction", &Animation3D::PoseRightArmReaction, nullptr},
        {"PoseRightArmReaction2", &Animation3D::PoseRightArmReaction2, nullptr},
        {"PoseArmsReaction", nullptr, &Animation3D::PoseArmsReaction},
        {"PoseLeftLegReaction", nullptr, &Animation3D::PoseLeftLegReaction},
        {"PoseRightLegReaction", &Animation3D::PoseRightLegReaction, nullptr},
        {"PoseLegsReaction", &Animation3D::PoseLegsReaction, nullptr},
        {"PoseHeadReaction", &Animation3D::PoseHeadReaction, nullptr},
        {"PoseHeadReaction2", &Animation3D::PoseHeadReaction2, nullptr},
        {"PoseReactionHopjive", nullptr, &Animation3D::PoseReactionHopjive},
        {"PoseReactionApplause", &Animation3D::PoseReactionApplause, nullptr},
        {"RotateReactionSmall1", nullptr, &Animation3D::RotateReactionSmall1},
        {"RotateReactionSmall2", nullptr, &Animation3D::RotateReactionSmall2},
        {"RotateReactionSmall3", nullptr, &Animation3D::RotateReactionSmall3},
        {"RotateReactionBig1", nullptr, &Animation3D::RotateReactionBig1},
        {"RotateReactionBig2", nullptr, &Animation3D::RotateReactionBig2},
        {"Ending_Hand", &Animation3D::Ending_Hand, nullptr},
        {"Ending_DoubleHandWave", &Animation3D::Ending_DoubleHandWave, nullptr},
        {"Ending_Salute", &Animation3D::Ending_Salute, nullptr},
        {"Ending_SadWave", &Animation3D::Ending_SadWave, nullptr},
        {"Ending_HandWave", &Animation3D::Ending_HandWave, nullptr},
        {"Ending_GrumpyHand", &Animation3D::Ending_GrumpyHand, nullptr},
        {"Intro_BowHandLap", &Animation3D::Intro_BowHandLap, nullptr},
        {"Intro_Namaste", &Animation3D::Intro_Namaste, nullptr},
        {"Intro_BowHandSide", &Animation3D::Intro_BowHandSide, nullptr},
        {"Intro_StretchLegs", &Animation3D::Intro_StretchLegs, nullptr},
        {"Intro_StretchBody", &Animation3D::Intro_StretchBody, nullptr},
        {"Intro_StretchArms", &Animation3D::Intro_StretchArms, nullptr},
        {"Intro_WaveHand", &Animation3D::Intro_WaveHand, nullptr},
        {"Intro_WaveFinger", &Animation3D::Intro_WaveFinger, nullptr},
    };
    return kEntries;
}

void Animation3D::Awake() { BuildCatalogue(); }

void Animation3D::BuildCatalogue() {
    const auto entries = Entries();
    const auto& table = VumoCharacters::CatalogueEntries();
    for (size_t i = 0; i < entries.size() && i < table.size(); ++i) {
        // No sound lists: every row stays silent.
        Animations3DSet rows = VumoCharacters::BuildCatalogueRows(table[i], nullptr);
        if (entries[i].set) *entries[i].set = std::move(rows);
        else if (!rows.empty()) *entries[i].row = rows.front();
    }
}

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
