// The editor's catalogue slots and sound lists (internal/CatalogueRows.h); the rows themselves are
// the shared catalogue's.
#include "games/character_maker/character/internal/CatalogueRows.h"

namespace Dolbo::catalogue_rows {

// Holds the two lookup tables that let other code walk the catalogue's static entries and a
// component's sound lists without naming them one by one. Both are built on the first call and
// then handed out by reference. The slot table points at static storage, so writing through a slot
// changes the entry that readers use directly. The sound table holds pointers to members, which
// give a list when applied to a particular component. Order matters in the slot table, since the
// catalogue build pairs slots with shared entries by index.
const std::vector<Animation3D::Entry>& Slots() {
    // The shared name list is expanded with two macros, so this table follows the same list as the
    // static declarations in the class. PoseHeadStart, a single row, becomes its name, its address
    // and null; Standby, a variant set, becomes its name, null and its address. The build and the
    // reset tell the two kinds apart by testing the set pointer.
    static const std::vector<Animation3D::Entry> kSlots = {
#define DOLBO_CATALOGUE_ROW(name) {#name, &Animation3D::name, nullptr},
#define DOLBO_CATALOGUE_SET(name) {#name, nullptr, &Animation3D::name},
        VUMO_CATALOGUE_SLOTS(DOLBO_CATALOGUE_ROW, DOLBO_CATALOGUE_SET)
#undef DOLBO_CATALOGUE_ROW
#undef DOLBO_CATALOGUE_SET
    };
    // The addresses in the table stay the same across builds and resets; what they point at
    // changes.
    return kSlots;
}

// Pairs the spelling of a field with a pointer to that member, for lookup by text. SoundListNames
// lists the names in this order, and SoundList returns null for a name without a pair here.
const std::vector<SoundFieldName>& SoundFields() {
    // A new sound list needs its pair added by hand, with the text matching the field, or a lookup
    // by that name finds nothing.
    static const std::vector<SoundFieldName> kFields = {
        {"idle5GiggleClip", &Animation3D::idle5GiggleClip},
        {"idle9Sneeze1Clip", &Animation3D::idle9Sneeze1Clip},
        {"idle8Breathing2Clip", &Animation3D::idle8Breathing2Clip},
        {"idle7Laugh1Clip", &Animation3D::idle7Laugh1Clip},
        {"poseArmsReactionClip", &Animation3D::poseArmsReactionClip},
        {"characterIdle10SingingClip", &Animation3D::characterIdle10SingingClip},
        {"characterIdle11DangleClip", &Animation3D::characterIdle11DangleClip},
        {"poseHeadReactionClip", &Animation3D::poseHeadReactionClip},
        {"poseHeadReaction2Clip", &Animation3D::poseHeadReaction2Clip},
        {"poseChestReactionClip", &Animation3D::poseChestReactionClip},
        {"poseChestReaction2Clip", &Animation3D::poseChestReaction2Clip},
        {"poseLeftLegReactionClip1", &Animation3D::poseLeftLegReactionClip1},
        {"poseLeftLegReactionClip2", &Animation3D::poseLeftLegReactionClip2},
        {"poseRightLegReactionClip", &Animation3D::poseRightLegReactionClip},
        {"characterIdle4LegScratchClip", &Animation3D::characterIdle4LegScratchClip},
        {"poseReactionHopjiveClip1", &Animation3D::poseReactionHopjiveClip1},
        {"poseReactionHopjiveClip2", &Animation3D::poseReactionHopjiveClip2},
        {"characterIdle2ScratchClip", &Animation3D::characterIdle2ScratchClip},
        {"characterIdle6WaveRHandClip", &Animation3D::characterIdle6WaveRHandClip},
        {"poseLeftArmReactionClip", &Animation3D::poseLeftArmReactionClip},
        {"poseLeftArmReaction2Clip", &Animation3D::poseLeftArmReaction2Clip},
        {"poseRightArmReactionClip", &Animation3D::poseRightArmReactionClip},
        {"poseRightArmReaction2Clip", &Animation3D::poseRightArmReaction2Clip},
        {"rotateReactionSmall1Clip1", &Animation3D::rotateReactionSmall1Clip1},
        {"rotateReactionSmall1Clip2", &Animation3D::rotateReactionSmall1Clip2},
        {"rotateReactionSmall2Clip1", &Animation3D::rotateReactionSmall2Clip1},
        {"rotateReactionSmall2Clip2", &Animation3D::rotateReactionSmall2Clip2},
        {"rotateReactionSmall3Clip", &Animation3D::rotateReactionSmall3Clip},
        {"rotateReactionBig1Clip1", &Animation3D::rotateReactionBig1Clip1},
        {"rotateReactionBig1Clip2", &Animation3D::rotateReactionBig1Clip2},
        {"rotateReactionBig1Clip3", &Animation3D::rotateReactionBig1Clip3},
        {"rotateReactionBig2Clip1", &Animation3D::rotateReactionBig2Clip1},
        {"rotateReactionBig2Clip2", &Animation3D::rotateReactionBig2Clip2},
        {"characterIdle12Looking2Clip1", &Animation3D::characterIdle12Looking2Clip1},
        {"characterIdle12Looking2Clip2", &Animation3D::characterIdle12Looking2Clip2},
        {"characterIdle12Looking2Clip3", &Animation3D::characterIdle12Looking2Clip3},
        {"characterIdle13Looking3Clip1", &Animation3D::characterIdle13Looking3Clip1},
        {"characterIdle13Looking3Clip2", &Animation3D::characterIdle13Looking3Clip2},
        {"characterIdle13Looking3Clip3", &Animation3D::characterIdle13Looking3Clip3},
        {"boxEndingHandClip", &Animation3D::boxEndingHandClip},
        {"boxEndingDoubleHandWaveClip", &Animation3D::boxEndingDoubleHandWaveClip},
        {"boxEndingSaluteClip", &Animation3D::boxEndingSaluteClip},
        {"boxEndingSadWaveClip", &Animation3D::boxEndingSadWaveClip},
        {"boxEndingHandWaveClip", &Animation3D::boxEndingHandWaveClip},
        {"boxEndingGrumpyHandClip", &Animation3D::boxEndingGrumpyHandClip},
        {"boxIntroBowHandLapClip", &Animation3D::boxIntroBowHandLapClip},
        {"boxIntroNamasteClip", &Animation3D::boxIntroNamasteClip},
        {"boxIntroBowHandSideClip", &Animation3D::boxIntroBowHandSideClip},
        {"boxIntroStretchLegsClip", &Animation3D::boxIntroStretchLegsClip},
        {"boxIntroStretchBodyClip", &Animation3D::boxIntroStretchBodyClip},
        {"boxIntroStretchArmsClip", &Animation3D::boxIntroStretchArmsClip},
        {"boxIntroWaveHandClip", &Animation3D::boxIntroWaveHandClip},
        {"boxIntroWaveFingerClip", &Animation3D::boxIntroWaveFingerClip},
        {"characterIdle14TigerClip", &Animation3D::characterIdle14TigerClip},
        {"characterIdle15BoxingClip", &Animation3D::characterIdle15BoxingClip},
    };
    // The names are string literals, so views of them taken by callers stay valid.
    return kFields;
}

} // namespace Dolbo::catalogue_rows
