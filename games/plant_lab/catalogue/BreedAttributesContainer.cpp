// The breed attributes by influence, and their authored form.
#include "games/plant_lab/catalogue/BreedAttributesContainer.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"

#include <algorithm>

namespace Gruvio {

namespace {

// A source id above 666 stands for the plant itself.
void ResolveSelfSource(PlantTypeID& source, PlantTypeID self) {
    // The comparison is strict: 666 itself is left alone, 667 becomes the plant's own type.
    if (static_cast<int>(source) > BreedAttributesContainer::kSelfSourceId) source = self;
}

} // namespace

BreedAttributesContainer BreedAttributesContainer::Combine(const BreedParent& base, const BreedParent& partner,
                                                           const std::function<float()>& draw) {
    const BreedAttributesContainer fresh;
    BreedAttributesContainer partnerCopy;
    // Points at the partner's own container when there is one, so the two replacements below are
    // written into it. The local copy only stands in for a missing container and must outlive P.
    BreedAttributesContainer* P = partner.attributes ? partner.attributes : &partnerCopy;
    const BreedAttributesContainer& A = base.attributes ? *base.attributes : fresh;
    // Done before the voice and the curves are chosen, because both choices copy these ids into
    // the child, where a number above 666 would no longer mean the partner.
    ResolveSelfSource(P->plantIdCurves, partner.baseType);
    ResolveSelfSource(P->plantIdVoiceHub, partner.baseType);

    // Used as a switch: 0 drops the base's attributes from the sums below, 1 adds them in full.
    const float c = base.isCrossBred ? 1.0f : 0.0f;
    // One factor serves all ten attributes. A draw of 0.5 gives 1.25, so a partner's 0.4 becomes
    // 0.5; a cross-bred base with 0.3 brings it to 0.8, and one with 0.7 to 1.2, cut to 1.
    const float a = 0.5f + 1.5f * std::clamp(draw(), 0.0f, 1.0f);
    PlantTypeID voice = base.blueprintType;
    // For a Venus flytrap base the voice draw is skipped altogether, so the second number drawn
    // goes to the pitch.
    if (base.nonCrossBreedBaseType != PlantTypeID::FlowerVenusFlytrap) {
        if (draw() > 0.5f) voice = P->plantIdCurves != PlantTypeID::None ? P->plantIdVoiceHub : partner.baseType;
        else voice = A.plantIdVoiceHub;
    }
    const float r3 = draw();

    BreedAttributesContainer child;
    // The list of member pointers puts each attribute through the same formula. An attribute added
    // to the struct has to be added here as well, or the child keeps that field's default.
    for (float BreedAttributesContainer::*f :
         {&BreedAttributesContainer::size, &BreedAttributesContainer::crookedness, &BreedAttributesContainer::bodySize,
          &BreedAttributesContainer::headSize, &BreedAttributesContainer::mouthSize, &BreedAttributesContainer::eyeSize,
          &BreedAttributesContainer::branchiness, &BreedAttributesContainer::blobbiness,
          &BreedAttributesContainer::animationSpeed, &BreedAttributesContainer::walkingSpeed})
        child.*f = std::clamp(A.*f * c + P->*f * a, -1.0f, 1.0f);
    // A partner that names a curve source passes that source on; otherwise its own base type
    // becomes the source.
    child.plantIdCurves = P->plantIdCurves != PlantTypeID::None ? P->plantIdCurves : partner.baseType;
    // The base's value counts here whether or not it is cross-bred: 0.5 becomes 0.6, 0.95 stops at
    // 1 and 0.2 is lifted to 0.5.
    child.curveCombineValue = std::clamp(A.curveCombineValue + 0.1f, 0.5f, 1.0f);
    child.plantIdVoiceHub = voice;
    // Linear between the two pitches: 1.0 and 1.4 with a draw of 0.25 give 1.1. The clamp keeps
    // the result from passing either parent's pitch.
    child.combinedPitchValue = base.voicePitch + (partner.voicePitch - base.voicePitch) * std::clamp(r3, 0.0f, 1.0f);
    return child;
}

float BreedAttributesContainer::GetInfluenceFactor(InfluenceType influence) const {
    switch (influence) {
    case InfluenceType::Size: return size;
    case InfluenceType::BodySize: return bodySize;
    case InfluenceType::Crookedness: return crookedness;
    case InfluenceType::Branchiness: return branchiness;
    case InfluenceType::HeadSize: return headSize;
    case InfluenceType::EyeSize: return eyeSize;
    case InfluenceType::MouthSize: return mouthSize;
    case InfluenceType::Blobbiness: return blobbiness;
    case InfluenceType::WalkingSpeed: return walkingSpeed;
    case InfluenceType::AnimationSpeed: return animationSpeed;
    }
    // Reached only by a number that matches no case; it lies far outside the -1 to 1 of a real
    // attribute.
    return static_cast<float>(kSelfSourceId);
}

float BreedAttributesContainer::GetHash() const {
    float sum = 0.0f;
    // Counts on the influences being numbered from 0 without gaps, since a number without a case
    // would add 666. Different containers can share a sum, for example when two attributes swap
    // their values, so an equal hash does not prove equal attributes.
    for (int i = 0; i < kInfluenceTypeCount; ++i) sum += GetInfluenceFactor(static_cast<InfluenceType>(i));
    return sum;
}

void BreedAttributesContainer::ReadJson(const nlohmann::json& j) {
    if (!j.is_object()) return;
    using CatalogueJson::Read;
    Read(j, "size", size);
    Read(j, "crookedness", crookedness);
    Read(j, "bodySize", bodySize);
    Read(j, "headSize", headSize);
    Read(j, "mouthSize", mouthSize);
    Read(j, "eyeSize", eyeSize);
    Read(j, "branchiness", branchiness);
    Read(j, "blobbiness", blobbiness);
    Read(j, "animationSpeed", animationSpeed);
    Read(j, "walkingSpeed", walkingSpeed);
    // Source ids above 666 stand for the plant itself, so they are read as plain numbers.
    for (auto [key, field] :
         {std::pair{"plantIdCurves", &plantIdCurves}, std::pair{"plantIdVoiceHub", &plantIdVoiceHub}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        // A known plant type is tried first. Failing that, only an integer from 667 to INT32_MAX
        // is taken; it is compared as 64 bits, before the cast could cut it short.
        // ResolveSelfSource later turns such an id into a real type.
        if (auto v = CatalogueJson::EnumValue<PlantTypeID>(*it, PlantTypeIDFromName, IsPlantTypeID)) *field = *v;
        else if (it->is_number_integer() && it->get<std::int64_t>() > kSelfSourceId &&
                 it->get<std::int64_t>() <= INT32_MAX)
            *field = static_cast<PlantTypeID>(it->get<std::int64_t>());
        else CatalogueJson::Refuse(key, "a plant type");
    }
    Read(j, "curveCombineValue", curveCombineValue);
    Read(j, "combinedPitchValue", combinedPitchValue);
}

} // namespace Gruvio
