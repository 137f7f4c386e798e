// A finished roll made into one food (RollFoodCreation.h).
#include "games/sushi/tools/rolling/RollFoodCreation.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/Utils.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/rolling/ConeRollShape.h"
#include "games/sushi/tools/rolling/RollConfiguration.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"
#include "games/sushi/tools/shaping/Shape.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

using RollPieceShape = FoodExtrusionFoodShapeType;

// The shapes counted for the majority, in the order a tie is settled.
constexpr RollPieceShape kRollShapes[] = {RollPieceShape::None,     RollPieceShape::Cross,    RollPieceShape::Heart,
                                          RollPieceShape::Long,     RollPieceShape::Round,    RollPieceShape::Square,
                                          RollPieceShape::Triangle, RollPieceShape::HalfRing, RollPieceShape::Star,
                                          RollPieceShape::Default};
// The sheet kinds whose use is counted, in order.
constexpr FoodType kRollSheetTypes[] = {FoodType::NORI_SHEET, FoodType::LEAF_SHEET, FoodType::BREAD_SHEET,
                                        FoodType::TOFU_SHEETS};

// Returns the first of Root's master behaviours that is a T, or null when none is, so a caller has
// to test the result before using it.
template <class T>
T* RollFoodMaster() {
    for (const auto& m : Root::MasterBehaviours())
        if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
}

// The pointer is borrowed: the food keeps ownership. Null stands both for an ingredient without a
// food and for a food without an instance, and the helpers below treat the two alike.
FoodInstance* RollIngredientInstance(const RollIngredient& ingredient) {
    return ingredient.food && ingredient.food->foodInstance ? ingredient.food->foodInstance.get() : nullptr;
}

// Volume of the box around the display mesh in the mesh's own space, with no transform scale
// applied. An ingredient with nothing to measure counts as 0, which puts it at the end of the
// descending sort.
float RollIngredientVolume(const RollIngredient& ingredient) {
    const FoodInstance* instance = RollIngredientInstance(ingredient);
    if (!instance || !instance->displayMesh) return 0.0f;
    const engine::Vector3 s = instance->displayMesh->bounds().size();
    return s.x * s.y * s.z;
}

// The foods are drawn in their meshes' vertex colours; a sheet's own colours are the mat's working
// data (cleared to nothing as it lies there), so a piece whose mesh has no colour of its own is
// painted in its kind's colour.
void RollPiecePaint(const engine::Ref<engine::Mesh>& mesh, const FoodBlueprint* blueprint) {
    if (!mesh || !blueprint) return;
    const auto& colours = mesh->colors32();
    // A mesh with no colour array passes this test too, because all_of over an empty range is
    // true. A single vertex with any channel above zero is enough to keep the mesh's own colours.
    const bool uncoloured = std::all_of(colours.begin(), colours.end(), [](const engine::Color32& c) {
        return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
    });
    // One colour per vertex, written into the mesh that was handed in. A mesh still in use
    // elsewhere would change there as well, which is why the sheets are copied by RePivotMesh
    // before they get here.
    if (uncoloured) mesh->SetColors(std::vector<engine::Color>(mesh->vertices().size(), blueprint->color));
}

// A new piece of the blueprint showing the mesh.
std::shared_ptr<FoodInstance> RollPieceOf(FoodManager& foods, const std::shared_ptr<const FoodBlueprint>& blueprint,
                                          const engine::Ref<engine::Mesh>& mesh) {
    auto instance = foods.CreateFoodInstance(blueprint, false);
    if (instance) {
        RollPiecePaint(mesh, blueprint.get());
        instance->displayMesh = mesh;
    }
    // Null when the manager made no instance; the mesh is then left unpainted.
    return instance;
}

// A copy of the piece (its kind, cooking, seasoning and remembered foods) showing the mesh.
std::shared_ptr<FoodInstance> RollPieceLike(FoodManager& foods, const FoodInstance& like,
                                            const engine::Ref<engine::Mesh>& mesh) {
    auto instance = foods.CreateFoodInstance(like);
    if (instance) {
        RollPiecePaint(mesh, like.blueprint.get());
        instance->displayMesh = mesh;
    }
    return instance;
}

// Empties the caller's ingredient list and destroys its foods, so everything that reads the
// ingredients has to run before it. The station's notices are switched off and on again as a pair;
// an early return between the two calls would leave the mat deaf to foods that really leave it.
void RollFoodDisableIngredients(RollFoodCreation& c, FoodManager& foods) {
    // Destroying them is the roll's own doing: the mat must not take it for foods leaving it.
    if (c.station) c.station->DisableFoodRemovedFromScene();
    auto& ingredients = *c.rollIngredients;
    for (auto it = ingredients.rbegin(); it != ingredients.rend(); ++it)
        if (FoodInstance* instance = RollIngredientInstance(*it))
            if (auto owned = foods.FindInstance(instance)) foods.DestroyFoodInstance(owned, true);
    ingredients.clear();
    if (c.station) c.station->EnableFoodRemovedFromScene();
}

// Outline of the finished roll for its collider. A hand roll takes the stored hull for its winding
// direction; if there is no such hull it falls through to the box used for straight rolls. The
// result is empty when the first sheet has no mesh.
OutlinePaths RollFoodColliderPaths(const RollFoodCreation& c, FoodManager& foods) {
    const RollingDataContainer& data = *c.rollingData;
    if (c.coneRollShape) {
        if (const ColliderOutlines* outlines = foods.outlines())
            if (auto paths = outlines->GetColliderHullPath(RollShape::Cone, c.coneRollShape->rollingDirection ==
                                                                                RollingDirection::Clockwise))
                return *paths;
    }
    // A straight roll, or a hand roll without its baked outline: the box of the baked sheet.
    const auto& filter = data.meshFilters.empty() ? nullptr : data.meshFilters[0];
    const engine::Ref<engine::Mesh> mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return {};
    const auto& renderer = data.meshRenderers.empty() ? nullptr : data.meshRenderers[0];
    // The mesh's bounds are in its own space, so the sheet's world scale is passed along with
    // them; without a renderer the scale is one.
    const engine::Vector3 scale =
        renderer && renderer->transform() ? renderer->transform()->lossyScale() : engine::Vector3(1.0f);
    return ColliderOutlines::BoundsOutline(mesh->bounds(), scale, engine::Quat::identity);
}

// Fills the rolled sheets with extruded pieces. It first settles the size and shape of the inside,
// then adds a core for a straight roll, then up to MAX_FOODS_IN_ROLL food pieces, each combined
// onto the root. It expects the root to be already posed on the food's transform and the
// ingredients to be still alive, since the pieces are copied from them.
void RollFoodInsideContents(RollFoodCreation& c, FoodManager& foods, Food& food, FoodInstance& root,
                            const std::vector<engine::Ref<RollLayerObject>>& layers,
                            const RollConfiguration* configuration) {
    auto& ingredients = *c.rollIngredients;
    const RollSection* section =
        configuration && !configuration->rollSections.empty() ? &configuration->rollSections[0] : nullptr;
    const bool cone = c.coneRollShape != nullptr;
    auto foodTransform = food.transform();

    float layersHeight = 0.0f;
    // GetLayerHeight is counted twice for each sheet; two sheets of 0.01 give 0.04 in all.
    for (const auto& layer : layers)
        if (layer) layersHeight += 2.0f * layer->GetLayerHeight();
    // A described section decides the number of foods even when ingredients lie on the mat.
    const int total = section ? static_cast<int>(section->foods.size()) : static_cast<int>(ingredients.size());
    const int count = std::min(total, RollFoodCreation::MAX_FOODS_IN_ROLL);
    // Fewer foods make a thinner filling: one gives 0.67, two 0.83, three or more 1.0.
    const float fill = engine::Mathf::Clamp01(static_cast<float>(count) / 3.0f) * 0.5f + 0.5f;
    const engine::Bounds meshBox = root.displayMesh ? root.displayMesh->bounds() : engine::Bounds();
    // The inside of a straight roll is sized for a roll of radius one; the baked sheet's half height
    // across its axis is the roll's real radius, and the inside is scaled to it. Sized by the plain
    // numbers, the foods came out several times as thick as the sheet and hid it.
    // A sheet wound more than once round is higher than its innermost round is wide: the inside
    // is kept within that round, less the sheets' height (the baked sheet lies about the roll's
    // axis, its x axis).
    float radius = !cone && meshBox.extents.y > 0.0f && std::isfinite(meshBox.extents.y) ? meshBox.extents.y : 1.0f;
    if (!cone && root.displayMesh && !root.displayMesh->vertices().empty()) {
        float inner = radius;
        // Distance of each vertex from the x axis, so the smallest is the inner wall of the
        // winding. A vertex exactly on the axis gives 0, which the next test rejects, and the half
        // height stays in force.
        for (const auto& v : root.displayMesh->vertices()) inner = std::min(inner, std::sqrt(v.y * v.y + v.z * v.z));
        if (inner > 0.0f && std::isfinite(inner)) radius = std::min(radius, inner);
    }
    // With radius 0.2, sheets of 0.04 together and two foods, this is 0.16 x 2 x 0.833 = 0.267.
    // Sheets thicker than the radius give 0 and not a negative girth.
    float girth = std::max(radius - layersHeight, 0.0f) * 2.0f * fill;
    // The girth relative to the radius, 1.33 in that example, kept for the extrusion box at the
    // end. It is taken here because girth itself is overwritten or rescaled below. The radius is
    // above zero at this point: it is either a positive measurement or one.
    const float girth0 = girth / radius;

    engine::Quaternion rotation = engine::Quat::identity;
    engine::Vector3 translation(0.0f);
    float length = meshBox.size().x;
    float endGirth = girth;
    // A hand roll drops the measured sizes for fixed ones and tapers: it starts at girth and ends
    // at endGirth, which shrinks as the sheets get thicker. Sheets of 0.04 give a share of 0.5 and
    // so a factor of 42.5; from 0.08 upward it stays at 40.
    if (cone) {
        const ConeRollShape& shape = *c.coneRollShape;
        rotation = engine::Quat::AngleAxis(7.0f * shape.GetConeOpeningSign(), engine::Vec3::up);
        translation = engine::Vector3(shape.GetConeOffset(), 0.0f, 0.0f);
        length = 0.7f;
        girth = 0.5f;
        const float layerShare = layersHeight / 0.08f;
        endGirth = shape.initRadius + (layerShare < 0.0f ? 45.0f : 45.0f - 5.0f * engine::Mathf::Clamp01(layerShare)) *
                                          shape.radiusGrowth * 0.45f;
    }
    const engine::Matrix4x4 placement = engine::TRS(translation, rotation, engine::Vec3::one);

    RollPieceShape insideShape = RollPieceShape::None;
    // A section's shape wins even when it is None. The majority is read before the ingredients are
    // sorted below, and because a tie goes to whichever shape led first, sorting earlier could
    // change the result.
    if (section) insideShape = section->shapeType;
    else if (c.debugShape != RollPieceShape::None) insideShape = c.debugShape;
    else insideShape = RollFoodCreationSteps::MajorityShape(ingredients);

    ShaperTool* shaper = c.shaper;
    FoodExtrusionShapeInfoHub* hub = shaper ? shaper->insideShapesInfoHub.get() : nullptr;
    ShapeCreator* creator = shaper ? shaper->shapeCreator.get() : nullptr;
    // The caller still gets its food in this case, made of the sheets alone.
    if (!hub || !creator) {
        engine::Debug::LogWarning("[RollFoodCreation] no shape machine to cut the inside of the roll; it stays empty");
        return;
    }

    // A straight roll's core of its innermost sheet.
    if (!cone && count > 0)
        if (FoodExtrusionShapeInfo* info = hub->GetShape(RollPieceShape::Default)) {
            // The core copies the piece that the root names as its inside filling, or the root
            // itself when there is none.
            FoodInstance* base = root.GetInsideFillingFoodInstance();
            if (!base) base = &root;
            auto mesh =
                shaper->CreateExtrudedShape(base->blueprint.get(), base, info->GetInsideShape(*creator, 1, 0),
                                            length * 0.35f, placement, std::max(girth / fill - 0.15f * radius, 0.0f),
                                            0.0f, std::max(endGirth / fill - 0.15f * radius, 0.0f), true, false, true);
            if (mesh)
                if (auto core = RollPieceLike(foods, *base, mesh)) {
                    core->UpdateTRS(*foodTransform);
                    core->destroyOnCut = true;
                    // The core is cut from the Default shape but carries the shape of the foods
                    // around it. Its two hole flags are the reverse of those on the food pieces
                    // below.
                    core->shapeType = insideShape;
                    core->fillSliceHoles = false;
                    core->offsetSliceHoles = true;
                    foods.CombineFoodInstances(root, *core, engine::Vec3::zero);
                    core->UpdateTRS(*foodTransform);
                }
        }

    FoodExtrusionShapeInfo* info = hub->GetShape(insideShape);
    if (!info) return;
    float k = 1.0f;
    // Scales the cross-section so that its longer side becomes 1.1: a shape 2.2 wide gives 0.5.
    // The undivided shape is measured, not the part for one food, so all parts of a divided shape
    // share one scale and still fit together.
    if (auto whole = info->GetInsideShape(*creator, 1, 0)) {
        const float side = std::max(whole->bounds.size().x, whole->bounds.size().y);
        if (side > 0.0f) k = 1.1f / side;
    }
    girth *= k;
    // endGirth is left alone here and gets its k and girth scale in the extrusion call below, so a
    // straight roll ends up equally thick at both ends. In a hand roll only the end girth takes
    // coneGirthScale.
    if (!cone) girth *= info->cylinderGirthScale;
    const float girthScale = cone ? info->coneGirthScale : info->cylinderGirthScale;

    // Reorders the caller's own list. The loop below takes its foods from the front, so this order
    // decides which ones become visible pieces and which are only remembered.
    RollFoodCreationSteps::SortRollIngredientByBoundVolume(ingredients);
    Utils::ShuffleList(ingredients, -1, count - 1);

    engine::Bounds united;
    if (total > 0) {
        const int pieces = std::max(count, 1);
        for (int j = 0; j < pieces; ++j) {
            FoodInstance* src =
                j < static_cast<int>(ingredients.size()) ? RollIngredientInstance(ingredients[j]) : nullptr;
            std::shared_ptr<const FoodBlueprint> blueprint =
                section ? (j < static_cast<int>(section->foods.size()) ? section->foods[j] : nullptr)
                        : (src ? src->blueprint : nullptr);
            // Recorded before the skip below, so a place with no food holds null.
            c.foodsInRoll[j] = blueprint;
            std::shared_ptr<FoodInstance> temporary;
            if (!src && blueprint) {
                temporary = foods.CreateFoodInstance(blueprint, false);
                src = temporary.get();
            }
            if (!src) continue;
            // The shape is divided into count parts and food j gets part j, so together the pieces
            // make up the whole cross-section.
            auto mesh =
                shaper->CreateExtrudedShape(blueprint.get(), src, info->GetInsideShape(*creator, count, j), length,
                                            placement, girth, 0.0f, endGirth * k * girthScale, true, false, true);
            if (mesh) {
                // The first piece sets the box instead of extending the default one; later pieces
                // widen it.
                if (j == 0) united = mesh->bounds();
                else united.Encapsulate(mesh->bounds());
                if (auto piece = RollPieceLike(foods, *src, mesh)) {
                    piece->UpdateTRS(*foodTransform);
                    piece->shapeType = insideShape;
                    piece->fillSliceHoles = true;
                    piece->offsetSliceHoles = false;
                    foods.CombineFoodInstances(root, *piece, engine::Vec3::zero);
                    piece->UpdateTRS(*foodTransform);
                }
            }
            if (temporary) foods.DestroyFoodInstance(temporary, true);
        }
    }

    // The foods past the three inside are only remembered.
    for (size_t j = static_cast<size_t>(count); j < ingredients.size(); ++j)
        if (FoodInstance* instance = RollIngredientInstance(ingredients[j])) root.RememberFood(*instance);

    if (total > 0) {
        // Runs from 0.5 for a relative girth of 0.5 or less to 1 from 1.5 upward. The height and
        // the shorter of the two flat sides are divided by it, while the longer side is kept. At a
        // relative girth of 1.0 the factor is 0.75, and pieces measuring 0.6 x 0.15 x 0.15 get a
        // box of 0.6 x 0.2 x 0.2.
        const float f = 0.5f + 0.5f * engine::Mathf::Clamp01(girth0 - 0.5f);
        float sx = united.size().x, sz = united.size().z;
        if (sx <= sz) sx /= f;
        else sz /= f;
        engine::Bounds box;
        box.center = united.center;
        box.extents = engine::Vector3(sx / 2.0f, united.extents.y / f, sz / 2.0f);
        const int pieces = std::max(count, 1);
        const auto& points = root.foodAttachments;
        for (int i = 0; i < pieces && i < static_cast<int>(points.size()); ++i) {
            // Counts back from the end of the list, relying on each combining to append its point:
            // the food pieces were joined last, after the sheets and the core. All of them receive
            // the same united box. A point whose partner is gone is skipped.
            const auto& point = points[points.size() - 1 - static_cast<size_t>(i)];
            if (auto other = point ? point->connectedPoint.lock() : nullptr)
                if (other->ownerInstance) other->ownerInstance->SetExtrusionInfo(box);
        }
    }
}

} // namespace

namespace RollFoodCreationSteps {

// The most frequent shape among the ingredients. An ingredient without an instance counts as None,
// and an empty list also gives None, the first entry of the table.
FoodExtrusionFoodShapeType MajorityShape(const std::vector<RollIngredient>& rollIngredients) {
    // Counted in list order: a later shape takes the lead only by passing the leader's count.
    int counters[std::size(kRollShapes)] = {};
    size_t best = 0;
    for (const auto& ingredient : rollIngredients) {
        const FoodInstance* instance = RollIngredientInstance(ingredient);
        const RollPieceShape type = instance ? instance->shapeType : RollPieceShape::None;
        for (size_t i = 0; i < std::size(kRollShapes); ++i)
            if (kRollShapes[i] == type) {
                // The count must exceed the leader's, so on a tie the shape that got there first
                // in the ingredient list stays: Round, Cross gives Round, while Round, Cross,
                // Cross gives Cross.
                if (++counters[i] > counters[best]) best = i;
                break;
            }
    }
    return kRollShapes[best];
}

// Largest first, then varied: a food of the same kind as the last one kept is moved to the back,
// so the few places inside the roll show different kinds where possible. Kinds A A B B A by size
// become A B A, followed by the held back A B.
void SortRollIngredientByBoundVolume(std::vector<RollIngredient>& list) {
    // Besides saving work, this keeps list[0] below from being read on an empty list.
    if (list.size() <= 1) return;
    std::stable_sort(list.begin(), list.end(), [](const RollIngredient& x, const RollIngredient& y) {
        return RollIngredientVolume(x) > RollIngredientVolume(y);
    });
    std::vector<RollIngredient> first{list[0]}, rest;
    auto typeOf = [](const RollIngredient& i) {
        const FoodInstance* instance = RollIngredientInstance(i);
        return instance ? instance->type() : FoodType::None;
    };
    FoodType last = typeOf(list[0]);
    for (size_t i = 1; i < list.size(); ++i) {
        if (typeOf(list[i]) == last) rest.push_back(list[i]);
        else {
            first.push_back(list[i]);
            last = typeOf(list[i]);
        }
    }
    first.insert(first.end(), rest.begin(), rest.end());
    list = std::move(first);
}

// Copies the mesh so that the food does not share geometry with the mat's sheets. Given both
// transforms, it also re-expresses the vertices in the new one's space without moving them in the
// world; with either one null it is a plain copy, which is how CreateRollFood uses it.
engine::Ref<engine::Mesh> RePivotMesh(const engine::Ref<engine::Mesh>& mesh, const engine::Transform* oldTransform,
                                      const engine::Transform* newTransform) {
    if (!mesh) return nullptr;
    auto copy = engine::MakeRef<engine::Mesh>();
    std::vector<engine::Vector3> vertices = mesh->vertices();
    std::vector<engine::Vector3> normals = mesh->normals();
    if (oldTransform && newTransform) {
        // Read from right to left: out of the old local space into the world, then into the new
        // local space.
        const engine::Matrix4x4 m = newTransform->worldToLocalMatrix() * oldTransform->localToWorldMatrix();
        for (auto& v : vertices) v = engine::MultiplyPoint3x4(m, v);
        // The zero fourth component keeps the translation out of the normals, which are directions
        // and not points.
        for (auto& n : normals) n = engine::Vector3(m * engine::Vector4(n, 0.0f));
    }
    copy->SetVertices(std::move(vertices));
    if (!mesh->normals().empty()) copy->SetNormals(std::move(normals));
    if (!mesh->uv().empty()) copy->SetUVs(mesh->uv());
    if (!mesh->colors32().empty()) copy->SetColors32(mesh->colors32());
    // Only the first submesh's triangles go over.
    if (mesh->subMeshCount() > 0) copy->SetTriangles(mesh->GetTriangles(0));
    // The inside's sizing and the ingredient volumes are read from mesh bounds, so these have to
    // match the copied vertices.
    copy->RecalculateBounds();
    return copy;
}

} // namespace RollFoodCreationSteps

// Builds the food in a fixed order: sheets joined, collider outline set, food spawned, inside
// filled, use of the sheets reported, and only then the ingredients destroyed and the layers
// cleared. Every null return comes before those last two steps, so a failed attempt leaves the
// ingredients and the layers in place.
engine::Ref<Food> CreateRollFood(RollFoodCreation& c, const RollConfiguration* rollConfiguration) {
    // The manager, shaper and station are looked up only when the caller left them unset, and what
    // is found stays in c.
    if (!c.foodManager) c.foodManager = FoodManager::Instance();
    if (!c.shaper)
        if (auto* tools = RollFoodMaster<ToolManager>())
            c.shaper = dynamic_cast<ShaperTool*>(tools->ToolTypeToTool(ToolType::ShaperTool));
    if (!c.station)
        if (auto* stations = RollFoodMaster<StationManager>())
            c.station = dynamic_cast<RollingStation*>(stations->GetStation(StationType::RollMat));
    FoodManager* foods = c.foodManager;
    // The shaper and the station are not required: without a shaper the inside stays empty, and
    // without a station there are no notices to hold back.
    if (!foods || !c.rollingArea || !c.rollingData || !c.rollIngredients || !c.rollingData->rollingRoot) return nullptr;
    RollingDataContainer& data = *c.rollingData;
    const std::vector<engine::Ref<RollLayerObject>> layers = c.rollingArea->GetRollLayers();
    // Sheet i is described by layers[i], meshes[i] and meshFilters[i] alike, so both arrays must
    // reach at least as far as the layers.
    if (layers.empty() || data.meshes.size() < layers.size() || data.meshFilters.size() < layers.size()) {
        engine::Debug::LogWarning("[RollFoodCreation] a roll without its sheets makes no food");
        return nullptr;
    }
    auto blueprintOf = [](const engine::Ref<RollLayerObject>& layer) -> std::shared_ptr<const FoodBlueprint> {
        return layer && layer->rollLayerBlueprint ? layer->rollLayerBlueprint->foodBlueprint : nullptr;
    };

    // The first sheet becomes the root piece, and everything else in the roll is combined onto it.
    auto root = RollPieceOf(*foods, blueprintOf(layers[0]),
                            RollFoodCreationSteps::RePivotMesh(data.meshes[0], nullptr, nullptr));
    if (!root) return nullptr;
    root->rollShape = c.coneRollShape ? FoodRollShape::Cone : FoodRollShape::Cylinder;
    root->UpdateTRS(*data.rollingRoot);
    for (size_t i = 1; i < layers.size(); ++i) {
        auto layerTransform = data.meshFilters[i] ? data.meshFilters[i]->transform() : nullptr;
        auto piece = RollPieceOf(*foods, blueprintOf(layers[i]),
                                 RollFoodCreationSteps::RePivotMesh(data.meshes[i], nullptr, nullptr));
        if (!piece || !layerTransform) continue;
        // This turns the sheet object in the scene, and has to come before the next line reads its
        // transform.
        layerTransform->SetLocalRotation(engine::Quat::identity);
        piece->UpdateTRS(*layerTransform);
        foods->CombineFoodInstances(*root, *piece, engine::Vec3::zero);
    }

    const RollSection* section =
        rollConfiguration && !rollConfiguration->rollSections.empty() ? &rollConfiguration->rollSections[0] : nullptr;
    const bool hasContents = section ? !section->foods.empty() : !c.rollIngredients->empty();
    // Only the innermost sheet fills the holes a cut makes.
    if (root->foodAttachments.empty()) {
        root->fillSliceHoles = root->offsetSliceHoles = hasContents;
    } else {
        root->fillSliceHoles = root->offsetSliceHoles = false;
        // With three sheets the root has two points, and only the second one's owner gets the
        // flags. This has to run before the inside is filled, because from then on the last points
        // belong to foods and no longer to the innermost sheet.
        const auto points = root->foodAttachments;
        for (size_t i = 0; i < points.size(); ++i)
            if (auto other = points[i] ? points[i]->connectedPoint.lock() : nullptr)
                if (FoodInstance* owner = other->ownerInstance)
                    owner->fillSliceHoles = owner->offsetSliceHoles = i + 1 == points.size() && hasContents;
    }

    c.colliderPaths = RollFoodColliderPaths(c, *foods);
    root->UpdateHullPaths(c.colliderPaths);
    auto food = foods->SpawnSceneFood(root, data.rollingRoot->position());
    if (!food) return nullptr;
    // Takes the starting rotation out, so the food carries only the turn made since then: a start
    // of 90 degrees about y and a present 120 leave 30. If the root has not turned, the food
    // stands unrotated.
    food->transform()->SetRotation(data.rollingRoot->rotation() * glm::inverse(c.origPosRot.rotation));
    // The root was posed on the roll root until now. It moves to the food's transform before the
    // filling, whose pieces are posed on that same transform.
    root->UpdateTRS(*food->transform());

    RollFoodInsideContents(c, *foods, *food, *root, layers, rollConfiguration);

    // Reported once per sheet and grouped by kind: two nori sheets and a bread sheet give nori,
    // nori, bread. Sheets of a kind outside the table are not reported.
    if (foods->onFoodTypeUsed)
        for (FoodType type : kRollSheetTypes)
            for (const auto& layer : layers)
                if (auto blueprint = blueprintOf(layer); blueprint && blueprint->Type == type)
                    foods->onFoodTypeUsed(type);

    // Has to follow the filling, which copies its pieces from these foods and has the root
    // remember the ones left over.
    RollFoodDisableIngredients(c, *foods);
    c.rollingArea->ClearLayers();
    return food;
}

} // namespace Maroki
