// The breed attributes by influence, and their authored form.
#include "games/plant_lab/catalogue/BreedAttributesContainer.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"

namespace Gruvio {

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
    return static_cast<float>(kSelfSourceId);
}

float BreedAttributesContainer::GetHash() const {
    float sum = 0.0f;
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
