// The member names of the plant lab's enumerations, one table per enumeration, index = value.
#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include <ostream>

namespace Gruvio {

namespace {

// Turns the plant lab's enumeration values into names and back, with one constant array per
// enumeration serving both directions. A ToString overload indexes the array through EnumNameOf; a
// ...FromName function scans the same array through FindName and casts the position it finds back
// to the enumeration; PrintTo writes what ToString returns. Nothing here changes at run time, so
// calls may come in any order. The result rests on position alone: a name inserted in the middle
// of an array shifts each later name by one, so a new name goes exactly where its member's number
// puts it.
constexpr std::string_view kPlantTypeIDNames[] = {
    "None",
    "OldPine",
    "OldRafflesia",
    "OldHypnumMoss",
    "OldMarimo",
    "MultiLegMoss",
    "ColorSwapCypress",
    "FernJapanese",
    "FernMaidenHair",
    "AlgaeWaterMelonSnow",
    "AlgaeSeaLettuce",
    "AlgaeMarimo",
    "MossAndreaea",
    "MossPeat",
    "MossGlittering",
    "MossHypnum",
    "MossRedBog",
    "FernSkeletonFork",
    "FernHorsetail",
    "FernAutumn",
    "FernOstrich",
    "FernAmaumau",
    "TreePine",
    "TreeLarch",
    "TreeBaobab",
    "TreeWillow",
    "TreeCoconut",
    "TreeBamboo",
    "TreeOak",
    "FlowerCactus",
    "FlowerThistle",
    "FlowerDandelion",
    "FlowerLily",
    "FlowerLupine",
    "FlowerSun",
    "FlowerDaisy",
    "FlowerPassion",
    "FlowerRafflesia",
    "TreeYucca",
    "TreeBirch",
    "FlowerDrosera",
    "FlowerOrchid",
    "SeedlingTree",
    "SeedlingAlgae",
    "SeedlingFern",
    "SeedlingFlower",
    "SeedlingMoss",
    "SpecialBambooRafflesia",
    "SpecialLilyRafflesia",
    "SpecialThistleCypress",
    "SpecialOakWaterMelonSnow",
    "SpecialCoconutAmaumau",
    "SpecialJapaneseAutumn",
    "SpecialBaobabDaisy",
    "SpecialYuccaOstrich",
    "SpecialDaisyThistle",
    "SpecialMarimoSkeleton",
    "FlowerPumpkin",
    "FlowerVenusFlytrap",
};

// Spelling matters because lookups compare exactly: the last two entries write FlyTrap with a
// capital T, while kPlantTypeIDNames and Mouth06VenusFlytrap write Flytrap. Joining that plant's
// name with Blob or Branch therefore gives a string that is not in this table.
constexpr std::string_view kAccessoryIDNames[] = {
    "None",
    "PlaceholderRafflesiaBranch",
    "PlaceholderPineBranch",
    "PlaceholderMushroom",
    "Eye01",
    "Eye02",
    "Eye03",
    "AlgaeEye01",
    "Mouth01",
    "FernJapaneseBlob",
    "FernJapaneseBranch",
    "FernMaidenHairBlob",
    "FernMaidenHairBranch",
    "AlgaeWaterMelonSnowBlob",
    "AlgaeWaterMelonSnowBranch",
    "AlgaeSeaLettuceBlob",
    "AlgaeSeaLettuceBranch",
    "AlgaeMarimoBlob",
    "AlgaeMarimoBranch",
    "MossAndreaeaBlob",
    "MossAndreaeaBranch",
    "MossPeatBlob",
    "MossPeatBranch",
    "MossGlitteringBlob",
    "MossGlitteringBranch",
    "MossHypnumBlob",
    "MossHypnumBranch",
    "MossRedBogBlob",
    "MossRedBogBranch",
    "FernSkeletonForkBlob",
    "FernSkeletonForkBranch",
    "FernHorsetailBlob",
    "FernHorsetailBranch",
    "FernAutumnBlob",
    "FernAutumnBranch",
    "FernOstrichBlob",
    "FernOstrichBranch",
    "FernAmaumauBlob",
    "FernAmaumauBranch",
    "TreePineBlob",
    "TreePineBranch",
    "TreeLarchBlob",
    "TreeLarchBranch",
    "TreeBaobabBlob",
    "TreeBaobabBranch",
    "TreeWillowBlob",
    "TreeWillowBranch",
    "TreeCoconutBlob",
    "TreeCoconutBranch",
    "TreeBambooBlob",
    "TreeBambooBranch",
    "TreeOakBlob",
    "TreeOakBranch",
    "FlowerCactusBlob",
    "FlowerCactusBranch",
    "FlowerThistleBlob",
    "FlowerThistleBranch",
    "FlowerDandelionBlob",
    "FlowerDandelionBranch",
    "FlowerLilyBlob",
    "FlowerLilyBranch",
    "FlowerLupineBlob",
    "FlowerLupineBranch",
    "FlowerSunBlob",
    "FlowerSunBranch",
    "FlowerDaisyBlob",
    "FlowerDaisyBranch",
    "FlowerPassionBlob",
    "FlowerPassionBranch",
    "FlowerRafflesiaBlob",
    "FlowerRafflesiaBranch",
    "Eye04",
    "Eye05",
    "Eye06",
    "SeedlingEye01",
    "SeedlingEye02",
    "SeedlingEye03",
    "SeedlingEye04",
    "TreeYuccaBlob",
    "TreeYuccaBranch",
    "FlowerDroseraBlob",
    "FlowerDroseraBranch",
    "FlowerOrchidBlob",
    "FlowerOrchidBranch",
    "TreeBirchBlob",
    "TreeBirchBranch",
    "Mouth02",
    "Mouth03",
    "Mouth04",
    "Mouth05",
    "Mouth06VenusFlytrap",
    "FlowerPumpkinBlob",
    "FlowerPumpkinBranch",
    "FlowerVenusFlyTrapBlob",
    "FlowerVenusFlyTrapBranch",
};

constexpr std::string_view kAttachmentPointTypeNames[] = {
    "None", "Branch", "Blob", "Eye", "Mouth",
};

// None sits last here, at index 5, whereas the other tables that have a None begin with it. Index
// 0 is a real personality.
constexpr std::string_view kPersonalityTypeNames[] = {
    "Grumpy", "Mischievous", "Neutral", "Energetic", "Happy", "None",
};

// Read row by row, five to a row: EyeSize opens the second row and so has index 5. There is no
// None entry, so asking for that name finds nothing here.
constexpr std::string_view kInfluenceTypeNames[] = {
    "Size",    "BodySize",  "Crookedness", "Branchiness",  "HeadSize",
    "EyeSize", "MouthSize", "Blobbiness",  "WalkingSpeed", "AnimationSpeed",
};

constexpr std::string_view kPlantGroupIDNames[] = {
    "None", "Algae", "Moss", "Fern", "Flower", "Tree",
};

constexpr std::string_view kNutrientTypeNames[] = {
    "Manure",
    "Chemical",
    "Fertilizer",
};

constexpr std::string_view kNurtureEffectTypeNames[] = {
    "None",
    "Wet",
    "Warm",
    "Fast",
};

constexpr std::string_view kEyePlaybacksModeNames[] = {
    "Synced",
    "FullRandom",
    "VerticalOffset",
    "RandomButKeepSegmentSynced",
};

constexpr std::string_view kSeedTypeNames[] = {
    "A",
    "B",
    "C",
};

// Returns the index of the first equal name as an E. N is deduced from the array, so the scan
// follows a table that grows; E appears only in the result, so the caller has to name it. Case
// counts: in kSeedTypeNames "B" gives 1 and "b" gives nothing.
template <class E, std::size_t N>
std::optional<E> FindName(const std::string_view (&names)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    // A miss is an empty optional, which is not the same as a None member: "None" looked up in
    // kPlantTypeIDNames gives a filled optional holding 0. Callers test whether there is a value
    // before they look at it.
    return std::nullopt;
}

// Finds the name by position, without a search. The view points at a string literal, so it stays
// valid for the whole run and has no owner to free it.
template <class E, std::size_t N>
std::string_view EnumNameOf(const std::string_view (&names)[N], E value) {
    // An enumeration with a fixed underlying type can hold a number that none of its members has,
    // for instance after a cast, so the value is checked as a signed number before it serves as an
    // index.
    const auto i = static_cast<std::int64_t>(value);
    // Both bounds are needed: -1 would read before the array and N just past its end. With the
    // three seed types, 2 gives "C" and 3 gives "?". No table contains "?", so that text does not
    // read back as a member.
    return i >= 0 && i < static_cast<std::int64_t>(N) ? names[i] : std::string_view("?");
}

} // namespace

// Scoped enumerations do not convert to one another, so the argument's type alone picks the
// overload. Inside, EnumNameOf takes whichever table it is handed, and the compiler would accept a
// wrong one; each line has to pair the type with its own table.
std::string_view ToString(PlantTypeID value) { return EnumNameOf(kPlantTypeIDNames, value); }
std::string_view ToString(AccessoryID value) { return EnumNameOf(kAccessoryIDNames, value); }
std::string_view ToString(AttachmentPointType value) { return EnumNameOf(kAttachmentPointTypeNames, value); }
std::string_view ToString(PersonalityType value) { return EnumNameOf(kPersonalityTypeNames, value); }
std::string_view ToString(InfluenceType value) { return EnumNameOf(kInfluenceTypeNames, value); }
std::string_view ToString(PlantGroupID value) { return EnumNameOf(kPlantGroupIDNames, value); }
std::string_view ToString(NutrientType value) { return EnumNameOf(kNutrientTypeNames, value); }
std::string_view ToString(NurtureEffectType value) { return EnumNameOf(kNurtureEffectTypeNames, value); }
std::string_view ToString(EyePlaybacksMode value) { return EnumNameOf(kEyePlaybacksModeNames, value); }
std::string_view ToString(SeedType value) { return EnumNameOf(kSeedTypeNames, value); }

// These functions carry the enumeration in their names because overloads cannot differ by return
// type alone, and the argument is the same text type for each.
std::optional<PlantTypeID> PlantTypeIDFromName(std::string_view name) {
    return FindName<PlantTypeID>(kPlantTypeIDNames, name);
}
std::optional<AccessoryID> AccessoryIDFromName(std::string_view name) {
    return FindName<AccessoryID>(kAccessoryIDNames, name);
}
std::optional<AttachmentPointType> AttachmentPointTypeFromName(std::string_view name) {
    return FindName<AttachmentPointType>(kAttachmentPointTypeNames, name);
}
std::optional<PersonalityType> PersonalityTypeFromName(std::string_view name) {
    return FindName<PersonalityType>(kPersonalityTypeNames, name);
}
std::optional<InfluenceType> InfluenceTypeFromName(std::string_view name) {
    return FindName<InfluenceType>(kInfluenceTypeNames, name);
}
std::optional<PlantGroupID> PlantGroupIDFromName(std::string_view name) {
    return FindName<PlantGroupID>(kPlantGroupIDNames, name);
}
std::optional<NutrientType> NutrientTypeFromName(std::string_view name) {
    return FindName<NutrientType>(kNutrientTypeNames, name);
}
std::optional<NurtureEffectType> NurtureEffectTypeFromName(std::string_view name) {
    return FindName<NurtureEffectType>(kNurtureEffectTypeNames, name);
}
std::optional<EyePlaybacksMode> EyePlaybacksModeFromName(std::string_view name) {
    return FindName<EyePlaybacksMode>(kEyePlaybacksModeNames, name);
}
std::optional<SeedType> SeedTypeFromName(std::string_view name) { return FindName<SeedType>(kSeedTypeNames, name); }

// GoogleTest finds PrintTo through the argument's namespace, so these overloads must stay in the
// namespace of the enumerations. A failed comparison then shows TreeOak and not 28. The stream
// pointer must not be null, and two different numbers outside the enumeration both print as "?".
void PrintTo(PlantTypeID value, std::ostream* out) { *out << ToString(value); }
void PrintTo(AccessoryID value, std::ostream* out) { *out << ToString(value); }
void PrintTo(AttachmentPointType value, std::ostream* out) { *out << ToString(value); }
void PrintTo(PersonalityType value, std::ostream* out) { *out << ToString(value); }
void PrintTo(InfluenceType value, std::ostream* out) { *out << ToString(value); }
void PrintTo(PlantGroupID value, std::ostream* out) { *out << ToString(value); }
void PrintTo(NutrientType value, std::ostream* out) { *out << ToString(value); }
void PrintTo(NurtureEffectType value, std::ostream* out) { *out << ToString(value); }
void PrintTo(EyePlaybacksMode value, std::ostream* out) { *out << ToString(value); }
void PrintTo(SeedType value, std::ostream* out) { *out << ToString(value); }

} // namespace Gruvio
