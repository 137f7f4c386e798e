// The eater (see the header).
//
// [SECTION] Names and the reaction table
// [SECTION] Life and the frame
// [SECTION] Scoring
// [SECTION] Mouth, eating and drinking
// [SECTION] Reactions
// [SECTION] Particles
// [SECTION] Clips, sounds and the face
#include "games/cooking/character/CharacterController.h"

#include "games/cooking/character/CharacterEyesController.h"
#include "games/cooking/character/CharacterMouth.h"
#include "games/cooking/character/DrinkHooks.h"
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/EaterHooks.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/tools/KitchenHooks.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Brasko {

// [SECTION] Names and the reaction table -------------------------------------------------------------

namespace {

// Entry i is the name of the clip whose enum value is i, because CharacterClipName indexes the
// table with the cast enum. A new clip therefore has to go in at the same position in both. The
// strings are the keys the Animation is asked for, so odd spellings such as "MouthOpenIdelClip"
// must stay as the model has them. Start plays entry 0 as the idle loop.
constexpr const char* kClipNames[kCharacterClipCount] = {"IdleClip",
                                                         "OpenMouthClip",
                                                         "MouthOpenIdelClip",
                                                         "CloseMouthClip",
                                                         "OpenMouthDrinkClip",
                                                         "MouthOpenIdelDrinkClip",
                                                         "CloseMouthDrinkClip",
                                                         "ChewingSmall",
                                                         "ChewingMedium",
                                                         "ChewingBig",
                                                         "DrinkingClip",
                                                         "HappyReactionClip1",
                                                         "HappyReactionClip2",
                                                         "DislikeReactionClip",
                                                         "SuperLoveFoodClip",
                                                         "LoveFoodClip",
                                                         "LikeFoodClip",
                                                         "NeutralFoodClip",
                                                         "DislikeFoodClip",
                                                         "HateFoodClip1",
                                                         "BurpFoodClip",
                                                         "IgnoreFoodInClip",
                                                         "IgnoreFoodIdleClip",
                                                         "IgnoreFoodOutClip",
                                                         "SaltyFoodClip",
                                                         "PepperyFoodClip",
                                                         "HotSauceFoodClip",
                                                         "SourFoodClip",
                                                         "WarmFoodClip",
                                                         "HotFoodClip",
                                                         "SpitOutClip",
                                                         "ConfusedClip",
                                                         "FaintClip",
                                                         "ReatToOverSpiceClip",
                                                         "GreetingClip"};

// Runs parallel to CharacterSound in the same way. The Sounds array is indexed by that same enum
// value, so a reordering here alone would make CharacterSoundName report the wrong slot.
constexpr const char* kSoundNames[kCharacterSoundCount] = {
    "SuperLoveFoodEffect",  "LoveFoodEffect",        "LikeFoodEffect",     "DislikeFoodEffect",
    "NeutralFoodEffect",    "HateFoodEffect1",       "IgnoreFoodEffect",   "HappyReactionEffect1",
    "HappyReactionEffect2", "DislikeReactionEffect", "BurpReactionEffect", "SaltyFoodEffect",
    "PepperyFoodEffect",    "HotSauceFoodEffect",    "SourFoodEffect",     "WarmFoodEffect",
    "HotFoodEffect",        "ChewSmallEffect",       "ChewMediumEffect",   "ChewBigEffect",
    "ChewCrunshyEffect",    "DrinkingEffect",        "BiteEffect",         "GapingEffect",
    "DrinkGapingEffect",    "ReatToOverSpiceEffect", "GreetingEffect",     "IdleEffect",
    "IdleLookingEffect",    "SpitOutEffect",         "ConfusedEffect",     "FaintEffect"};

using C = CharacterClip;
using S = CharacterSound;
using E = CharacterReaction::EyesOff;
using W = CharacterReaction::Wait;

// A random wait before the next idle glance.
float NextGlance() { return engine::Random::Range(5.0f, 8.0f); }

} // namespace

// The switch has no default, which lets a compiler with that warning enabled point out an
// enumerator added without a name.
const char* ToString(CharacterState state) {
    switch (state) {
    case CharacterState::IDLE: return "IDLE";
    case CharacterState::EATING: return "EATING";
    case CharacterState::GAPEING: return "GAPEING";
    case CharacterState::REACTING: return "REACTING";
    case CharacterState::BUSY: return "BUSY";
    }
    // Reached only by a value that is none of the enumerators above, such as a bad cast.
    return "?";
}

// The range check turns an out-of-range enum value into an empty name instead of a read past the
// table.
const char* CharacterClipName(CharacterClip clip) {
    const int i = static_cast<int>(clip);
    return i >= 0 && i < kCharacterClipCount ? kClipNames[i] : "";
}

const char* CharacterSoundName(CharacterSound sound) {
    const int i = static_cast<int>(sound);
    return i >= 0 && i < kCharacterSoundCount ? kSoundNames[i] : "";
}

// The table ReactRoFoodCO plays from: clip, sound, the state held while it plays, when the eyes go
// off, and how the end is timed. Entries that stop early take the struct's defaults for the rest.
// The state matters to Eat: a REACTING entry can be cut short by the next bite, while a BUSY one
// (PEPPERY, HOT, BURP, SPIT_OUT, FAINT, CONFUSED) refuses food until it has played out.
CharacterReaction ReactionOf(FoodValue value) {
    switch (value) {
    case FoodValue::LOVE: return {C::LoveFoodClip, S::LoveFoodEffect, CharacterState::REACTING, E::AtStep1};
    case FoodValue::LIKE: return {C::LikeFoodClip, S::LikeFoodEffect};
    case FoodValue::NEUTRAL: return {C::NeutralFoodClip, S::NeutralFoodEffect};
    case FoodValue::DISLIKE: return {C::DislikeFoodClip, S::DislikeFoodEffect, CharacterState::REACTING, E::AtStep1};
    case FoodValue::HATE: return {C::HateFoodClip1, S::HateFoodEffect1, CharacterState::REACTING, E::AtStep1};
    case FoodValue::SALTY: return {C::SaltyFoodClip, S::SaltyFoodEffect};
    case FoodValue::SOUR: return {C::SourFoodClip, S::SourFoodEffect};
    case FoodValue::PEPPERY:
        return {C::PepperyFoodClip, S::PepperyFoodEffect, CharacterState::BUSY, E::AtStep2, W::ClipMinusTrim};
    case FoodValue::HOT:
        return {C::HotSauceFoodClip, S::HotSauceFoodEffect, CharacterState::BUSY, E::AtStep2, W::ClipMinusTrim};
    case FoodValue::WARM:
        return {C::WarmFoodClip, S::WarmFoodEffect, CharacterState::REACTING, E::No, W::ClipMinusWarm};
    case FoodValue::BURP:
        return {C::BurpFoodClip, S::BurpReactionEffect, CharacterState::BUSY, E::AtStep2, W::ClipMinusIdleFade};
    case FoodValue::SPIT_OUT: return {C::SpitOutClip, S::SpitOutEffect, CharacterState::BUSY, E::AtStep1};
    case FoodValue::FAINT: return {C::FaintClip, S::FaintEffect, CharacterState::BUSY, E::AtStep2, W::ClipMinusTrim};
    case FoodValue::CONFUSED:
        return {C::ConfusedClip, S::ConfusedEffect, CharacterState::BUSY, E::AtStep1, W::ClipMinusTrim};
    // With no clip, ReactRoFoodCO skips its whole reaction block, waits out 0.8 of the chewing
    // delay and goes back to idle.
    default: return {}; // NONE, IGNORE and SUPER_LOVE play nothing
    }
}

// [SECTION] Life and the frame ---------------------------------------------------------------------------

bool& CharacterController::DoGreetingAnimation() { return CharacterChoice::DoGreetingAnimation; }

void CharacterController::Awake() {
    anim_ = GetComponent<engine::Animation>();
    mouth_ = GetComponent<CharacterMouth>();
    eyes_ = GetComponent<CharacterEyesController>();
}

void CharacterController::Start() {
    // Fills in whichever of the three siblings Awake did not find, for instance one added to the
    // object after this component woke.
    if (!anim_) anim_ = GetComponent<engine::Animation>();
    if (!mouth_) mouth_ = GetComponent<CharacterMouth>();
    if (!eyes_) eyes_ = GetComponent<CharacterEyesController>();
    // The clips the model has are on its Animation by name; those it lacks are skipped.
    int missing = 0;
    // This only counts for the warning. Each later call checks for its clip itself, and with no
    // Animation at all every name counts as missing.
    for (int i = 0; i < kCharacterClipCount; ++i)
        if (!anim_ || !anim_->GetClip(kClipNames[i])) ++missing;
    if (missing > 0)
        engine::Debug::LogWarning("The eater's model lacks " + std::to_string(missing) +
                                  " of its clips; they are skipped");
    if (anim_ && anim_->GetState(kClipNames[0])) {
        anim_->GetState(kClipNames[0])->SetWrapMode(engine::WrapMode::Loop);
        anim_->Play(kClipNames[0]);
    }
    // These are the holding poses. The mouth can stay open, or the head turned away, for as long
    // as food is held there, so a clip that played once would run out while the state is still
    // GAPEING.
    for (C loop : {C::MouthOpenIdelClip, C::MouthOpenIdelDrinkClip, C::IgnoreFoodIdleClip})
        if (auto* s = anim_ ? anim_->GetState(CharacterClipName(loop)) : nullptr)
            s->SetWrapMode(engine::WrapMode::Loop);
    state = CharacterState::IDLE;
    // The resting heading is read once, because Update overwrites the same angle each frame from
    // this value. Reading it back there would let the turn feed on itself.
    orgRotY = transform()->localEulerAngles().y;
    lookAtFoodRandomlyTimer = 8.0f;
    FillHooks();
    // The flag lives in CharacterChoice, outside this component. It is cleared before the greeting
    // starts, so an eater created later does not greet again unless something sets it anew.
    if (DoGreetingAnimation()) {
        DoGreetingAnimation() = false;
        StartCoroutine(DoGreetingAnimationCO());
    }
}

// The hooks hold lambdas that captured this component by raw pointer, so they have to be emptied
// before it goes. Otherwise the food, drink and kitchen code would call into a destroyed eater.
void CharacterController::OnDestroy() {
    EmptyHooks();
    // (the mouth and the eyes hold the eater too: let both go, or the three keep one another)
    mouth_ = nullptr;
    eyes_ = nullptr;
}

// Drives the mouth by polling: IDLE opens it for food or a drink, GAPEING closes it once the offer
// is gone. The other states are ended by the coroutines, not here.
void CharacterController::Update() {
    const float dt = engine::Time::deltaTime();
    FoodGameObject* atMouth = mouth_ ? mouth_->GotFood() : nullptr;
    auto& hooks = DrinkHooks::Get();
    // A drink counts as offered only when both hooks are filled and both say yes. While no glass
    // or straw has filled them, the answer is simply no.
    const bool drinkOffered =
        hooks.GlassGotDrink && hooks.GlassGotDrink() && hooks.StrawCanDrink && hooks.StrawCanDrink();

    // Food at the mouth wins over a drink offered in the same frame. gapeFgo is set before
    // OpenMouth because the GAPEING branch and Eat later compare against it to know which food the
    // mouth was opened for.
    if (state == CharacterState::IDLE) {
        if (atMouth) {
            gapeFgo = atMouth;
            OpenMouth(WillIngoreFood(atMouth), false);
        } else if (drinkOffered) {
            OpenMouth(false, true);
        } else {
            // The idle glance. Start sets the first wait to 8 seconds; later ones are a random 5
            // to 8.
            lookAtFoodRandomlyTimer -= dt;
            if (lookAtFoodRandomlyTimer <= 0.0f) {
                lookAtFoodRandomlyTimer = NextGlance();
                auto food = FoodController::Instance();
                FoodGameObject* pick = food ? food->GetRandomActiveFood() : nullptr;
                FadeOut(lastIdleSoundPlayID, 0.12f);
                // The eyes turn only to a food other than the one last looked at. With a single
                // food on the counter, the first glance looks at it and the following ones just
                // play the idle sound.
                if (pick && pick != lastLookAtFood) {
                    lastIdleSoundPlayID = Play(S::IdleLookingEffect);
                    if (eyes_) eyes_->LookAtFood(pick, 4.0f, false);
                    lastLookAtFood = pick;
                } else {
                    lastIdleSoundPlayID = Play(S::IdleEffect);
                }
            }
        }
    } else if (state == CharacterState::GAPEING) {
        // The offer holds while a drink is ready or the very food the mouth opened for is still
        // there; a different food counts as gone. Any frame with the offer back restarts the grace
        // time, so a finger trembling at the edge of the mouth does not shut it. The grace is 0.2
        // seconds, or 0.5 when the eater is turning food down.
        if (drinkOffered || (atMouth && atMouth == gapeFgo)) {
            closeMouthTimer = 0.0f;
        } else {
            closeMouthTimer += dt;
            const float limit = gapeingState == CharacterGapeingState::IGNORE ? 0.5f : 0.2f;
            if (closeMouthTimer > limit) CloseMouth();
        }
    }
    // Drawn afresh in each frame that is not idle, so a full 5 to 8 seconds pass after a reaction
    // before the next glance.
    if (state != CharacterState::IDLE) lookAtFoodRandomlyTimer = NextGlance();

    // The head turns a little towards the camera and the body halfway.
    if (auto camera = GameCamera::Instance()) {
        const engine::Vector3 me = transform()->position();
        const engine::Vector3 cam = camera->transform()->position();
        // The camera's bearing from the eater in degrees, 0 when it lies straight along +y. A
        // camera offset of (1, 1) gives 45 - 90 = -45. The eyes then get 0.75 of that, -33.75, and
        // a body resting at 0 turns halfway, to -22.5. The body formula reduces to the mean of
        // orgRotY and b.
        const float b = std::atan2(cam.y - me.y, cam.x - me.x) * 57.29578f - 90.0f;
        // A non-finite position would otherwise be written into the transform and stay there,
        // since the heading is the only thing recomputed.
        if (std::isfinite(b)) {
            if (eyes_) eyes_->ExtraRotation = 0.75f * b;
            transform()->SetLocalEulerAngles({0.0f, orgRotY + (orgRotY - b) * -0.5f, 0.0f});
        }
    }
}

// [SECTION] Scoring --------------------------------------------------------------------------------------

FoodValue CharacterController::EvaluateScore(const CharacterFoodEvaluation& t, std::optional<float> score,
                                             int spicesPassed) {
    // No score (a food of trash only) compares false with every threshold.
    if (!score || !std::isfinite(*score)) return FoodValue::IGNORE;
    const float s = *score;
    // The tests run from the top and the first match wins, so they rely on Love >= Like >= Neutral
    // >= Dislike >= Hate. With limits of 8, 6, 4, 2 and 0, a score of 5 is NEUTRAL and 8 is LOVE.
    // One to three passed spices lift LOVE to SUPER_LOVE; none, or four and more, leave it as
    // LOVE.
    if (s >= t.Love) return spicesPassed >= 1 && spicesPassed <= 3 ? FoodValue::SUPER_LOVE : FoodValue::LOVE;
    if (s >= t.Like) return FoodValue::LIKE;
    if (s >= t.Neutral) return FoodValue::NEUTRAL;
    if (s >= t.Dislike) return FoodValue::DISLIKE;
    if (s >= t.Hate) return FoodValue::HATE;
    return FoodValue::IGNORE;
}

// A null food means the drink is being scored, and its spice count comes from the drink hook
// instead. If that hook is not filled the count stays 0, so the best result is LOVE. Without a
// taste table nothing can be judged and the value is NONE.
FoodValue CharacterController::EvaluateScore(const FoodInstance* food, std::optional<float> score) const {
    if (!FoodEvaluation) return FoodValue::NONE;
    int spices = 0;
    if (food) {
        spices = food->GetSpicesPassedCount(*FoodEvaluation);
    } else if (auto& passed = DrinkHooks::Get().DrinkSpicesPassed) {
        spices = passed(*FoodEvaluation);
    }
    return EvaluateScore(*FoodEvaluation, score, spices);
}

// inRow is 0 for a lone bite, so with a burpCount of 3 it is the fourth quick bite that burps, and
// further quick bites keep burping. The four spice tastes keep their own reaction; any other
// value, even FAINT or NONE, gives way to the burp.
FoodValue CharacterController::WithBurp(FoodValue value, int inRow, int burpCount) {
    if (inRow < burpCount) return value;
    switch (value) {
    case FoodValue::SALTY:
    case FoodValue::PEPPERY:
    case FoodValue::HOT:
    case FoodValue::SOUR: return value;
    default: return FoodValue::BURP;
    }
}

// Counts kinds, not pieces: up to 2 is no complaint, 3 is CONFUSED, 4 and 5 are SPIT_OUT, 6 and
// more are FAINT.
FoodValue CharacterController::JuicedFoodsOverSpice(int distinct) {
    if (distinct > 5) return FoodValue::FAINT;
    if (distinct >= 4) return FoodValue::SPIT_OUT;
    if (distinct == 3) return FoodValue::CONFUSED;
    return FoodValue::NONE;
}

// Too much spice outranks the taste score and is asked first, so it is reported even when no taste
// table is set. useRawValues goes straight to the food's evaluation: EatCO passes true,
// ReactToSpawnFood false.
FoodValue CharacterController::EveluateFood(const FoodInstance& instance, bool useRawValues) const {
    const FoodValue over = instance.RootEvaluateOverSpice();
    if (over != FoodValue::NONE) return over;
    if (!FoodEvaluation) return FoodValue::NONE;
    return EvaluateScore(&instance, instance.RootEvaluateFood(*FoodEvaluation, useRawValues));
}

// Judges the glass in a fixed order: overspicing of the drink as a whole, overspicing of any one
// juiced food, then the mean taste score thinned by water. The first overspice answer ends it.
FoodValue CharacterController::EveluateDrink() const {
    auto& hooks = DrinkHooks::Get();
    auto food = FoodController::Instance();
    if (hooks.DrinkOverSpice) {
        const FoodValue over = hooks.DrinkOverSpice();
        if (over != FoodValue::NONE) return over;
    } else if (food) {
        // No drink state answers: the juiced foods' kinds alone decide.
        std::set<const void*> kinds;
        // Kinds are told apart by the blueprint's address, so two pieces made from the same
        // blueprint count once.
        for (const auto& f : food->liquidFood)
            if (f) kinds.insert(f->OriginBlueprint.get());
        const FoodValue over = JuicedFoodsOverSpice(static_cast<int>(kinds.size()));
        if (over != FoodValue::NONE) return over;
    }
    float sum = 0.0f;
    int count = 0;
    if (food && FoodEvaluation) {
        for (const auto& f : food->liquidFood) {
            if (!f) continue;
            const FoodValue over = f->RootEvaluateOverSpice();
            if (over != FoodValue::NONE) return over;
            // A food without a score is left out of the mean altogether instead of pulling it down
            // as a zero.
            if (auto score = f->RootEvaluateFood(*FoodEvaluation, false)) {
                sum += *score;
                ++count;
            }
        }
    }
    if (count == 0) return FoodValue::NEUTRAL; // plain water
    const float water = hooks.DrinkWaterPercent ? std::clamp(hooks.DrinkWaterPercent(), 0.0f, 1.0f) : 0.0f;
    // Water scales the mean towards zero. Scores of 6 and 4 in a glass that is half water give 5 *
    // 0.5 = 2.5. A negative mean is raised towards zero in the same way, so water also softens a
    // bad drink.
    const FoodValue value = EvaluateScore(nullptr, sum / static_cast<float>(count) * (1.0f - water));
    // IGNORE has no clip in the reaction table, and a drink is not turned down at the mouth the
    // way food is, so the worst score shows as HATE.
    return value == FoodValue::IGNORE ? FoodValue::HATE : value;
}

// Only a real score strictly below Hate is turned down. A food with no score is not refused here,
// although EvaluateScore gives it IGNORE: it can be eaten and then gets no reaction clip.
bool CharacterController::WouldIgnore(const CharacterFoodEvaluation& table, std::optional<float> score) {
    return score && std::isfinite(*score) && *score < table.Hate;
}

// Uses the raw values, as EatCO does for the bite, so the decision at the mouth and the taste
// afterwards rest on the same score. Without a food or a taste table nothing is refused.
bool CharacterController::WillIngoreFood(FoodGameObject* fgo) const {
    if (!fgo || !fgo->Instance || !FoodEvaluation) return false;
    return WouldIgnore(*FoodEvaluation, fgo->Instance->RootEvaluateFood(*FoodEvaluation, true));
}

// True only while the mouth is open for food. An eater gaping at a straw or turning away from
// something answers no.
bool CharacterController::AnticipateEating(FoodGameObject* fgo, engine::Vector3) const {
    return state == CharacterState::GAPEING && gapeingState == CharacterGapeingState::NORMAL && !WillIngoreFood(fgo);
}

// [SECTION] Mouth, eating and drinking ------------------------------------------------------------------

void CharacterController::OpenMouth(bool willIgnore, bool drink) {
    // The caller has already chosen the kind of gape, and gapeingState records it so that
    // CloseMouth can pick the matching closing clip. The opening clip fades in at once and its
    // looping pose is queued behind it.
    const float now = engine::Time::time();
    state = CharacterState::GAPEING;
    FadeOut(lastReactPlayId, 0.1f);
    FadeOut(lastIdleSoundPlayID, 0.12f);
    if (willIgnore) {
        gapeingState = CharacterGapeingState::IGNORE;
        // CloseMouth's IGNORE case turns this back, so the two have to stay paired.
        if (eyes_) eyes_->ReverseBending = true;
        CrossFade(C::IgnoreFoodInClip, 0.12f);
        CrossFadeQueued(C::IgnoreFoodIdleClip, 0.12f);
        lastIgnorePlayID = Play(S::IgnoreFoodEffect);
    } else {
        gapeingState = drink ? CharacterGapeingState::DRINK : CharacterGapeingState::NORMAL;
        CrossFade(drink ? C::OpenMouthDrinkClip : C::OpenMouthClip, 0.12f);
        CrossFadeQueued(drink ? C::MouthOpenIdelDrinkClip : C::MouthOpenIdelClip, 0.12f);
        // When the mouth reopens within 0.2 seconds of its last opening, the gape sound is left as
        // it is, so food hovering at the edge does not make it stutter.
        if (now - lastGapeing > 0.2f) {
            StopSound(lastGapeingPlayID);
            StopSound(lastReactPlayId);
            lastGapeingPlayID = Play(drink ? S::DrinkGapingEffect : S::GapingEffect);
        }
    }
    closeMouthTimer = 0.0f;
    lastGapeing = now;
}

void CharacterController::CloseMouth() {
    // gapeingState keeps its last value after the mouth is shut. It means nothing without the
    // state, which is why CanDrink, IsDrink and AnticipateEating test both.
    state = CharacterState::IDLE;
    switch (gapeingState) {
    case CharacterGapeingState::NORMAL: CrossFade(C::CloseMouthClip, 0.12f); break;
    case CharacterGapeingState::DRINK: CrossFade(C::CloseMouthDrinkClip, 0.12f); break;
    case CharacterGapeingState::IGNORE:
        if (eyes_) eyes_->ReverseBending = false;
        CrossFade(C::IgnoreFoodOutClip, 0.12f);
        break;
    }
    FadeOut(lastIgnorePlayID, 0.2f);
    FadeOut(lastGapeingPlayID, 0.3f);
    CrossFadeQueued(C::IdleClip, IdelCrossFadeTime);
    gapeFgo = nullptr;
}

void CharacterController::Eat(FoodGameObject* fgo, engine::Vector3) {
    if (!fgo || !fgo->Instance) return;
    const bool edible = !WillIngoreFood(fgo);
    // Force-feeding: a bite can interrupt chewing or a reaction. The running coroutines have to
    // stop first, because the pending ReactRoFoodCO would otherwise set the eater to IDLE in the
    // middle of the new bite. The state is left alone so that EatCO can see whether it was already
    // eating.
    if (state == CharacterState::EATING || state == CharacterState::REACTING) {
        if (!edible) return;
        StopAllCoroutines();
        FadeOut(lastReactPlayId, 0.1f);
        StartCoroutine(EatCO(fgo, false));
    } else if (state == CharacterState::GAPEING && edible) {
        // An open mouth takes only the food it opened for.
        if (gapeingState == CharacterGapeingState::NORMAL && fgo == gapeFgo) {
            StartCoroutine(EatCO(fgo, false));
        } else if (gapeingState == CharacterGapeingState::DRINK) {
            // Food given while the mouth is open for a straw. Setting EATING first makes EatCO
            // treat the bite as force-fed, and the true argument skips the wait for the food's
            // flight.
            state = CharacterState::EATING;
            StartCoroutine(EatCO(fgo, true));
        }
    }
    // IGNORE, IDLE and BUSY refuse it: the caller keeps the food.
}

engine::Routine CharacterController::EatCO(FoodGameObject* fgo, bool skipDelay) {
    // Has to be read before the state is overwritten below. It is true when the eater was already
    // EATING, and false when the bite interrupts a reaction.
    const bool forceFeeding = state == CharacterState::EATING;
    const float now = engine::Time::time();
    // A bite within BurpTimeingCountDelay of the previous one adds to the run; a slower one starts
    // again at 0. WithBurp compares this count with BurpCount.
    eatInRow = now - lastEatTime < BurpTimeingCountDelay ? eatInRow + 1 : 0;
    lastEatTime = now;
    StopSound(lastChewingPlayId);
    FadeOut(lastIdleSoundPlayID, 0.12f);
    state = CharacterState::EATING;
    gapeingState = CharacterGapeingState::NORMAL;
    gapeFgo = nullptr;
    // What the bite is, taken before the food flies away and goes.
    std::shared_ptr<FoodInstance> food = fgo->Instance;
    // Size, crispness, value and colour are all settled here, before the first wait. The shared
    // pointer keeps the food's data alive across that wait, even once its object has gone.
    const engine::Vector3 size = food->rootAABBSize;
    const bool crunchy = food->DeepFryed >= 1.0f;
    FoodValue value = EveluateFood(*food, true);
    currentEatingColor = food->GetSliceColor();
    const float flight = fgo->EatUp(EatingPos ? EatingPos->position() : transform()->position());
    // The wait covers 60 percent of the flight, so for a flight of 0.5 seconds the chewing starts
    // after 0.3, while the food is still arriving.
    if (!skipDelay && flight > 0.0f && std::isfinite(flight)) co_await engine::WaitForSeconds(0.6f * flight);

    float area = std::abs(size.x * size.y);
    if (!std::isfinite(area)) area = 0.0f;
    // Bites forced in one after another add up, so the chewing grows: areas of 2 and then 3 are
    // chewed as 5. ReactRoFoodCO sets lastEatArea back to 0 when the reaction begins and again
    // when it ends.
    if (forceFeeding) area += lastEatArea;
    lastEatArea = area;
    C chew = C::ChewingSmall;
    S chewSound = S::ChewSmallEffect;
    // The larger limit is tested first and both comparisons are strict, so an area exactly at a
    // limit gets the smaller chew. A non-finite size was made 0 above and ends up as the small
    // one.
    if (area > BigChewingArea) {
        chew = C::ChewingBig;
        chewSound = S::ChewBigEffect;
    } else if (area > MediumChewingArea) {
        chew = C::ChewingMedium;
        chewSound = S::ChewMediumEffect;
    }
    // Only the sound changes for fully fried food; the chewing clip still follows the size.
    if (crunchy) chewSound = S::ChewCrunshyEffect;
    CrossFade(chew, 0.12f);
    Play(S::BiteEffect);
    StopSound(lastGapeingPlayID);
    lastChewingPlayId = Play(chewSound);

    value = WithBurp(value, eatInRow, BurpCount);
    lastReaction = value;
    // The reaction is handed to a coroutine of its own, with the chewing time as its delay, less
    // the 0.12 second fade: a 1.5 second chew gives 1.38. A missing clip has length 0, and the max
    // keeps the delay from going negative.
    StartCoroutine(ReactRoFoodCO(value, std::max(0.0f, ClipLength(chew) - 0.12f), false));
}

// Starts the swallow from an open drinking mouth. A call while the swallow is already running also
// answers true but starts nothing, so a caller can ask repeatedly.
bool CharacterController::Drink() {
    if (state == CharacterState::GAPEING && gapeingState == CharacterGapeingState::DRINK) {
        StartCoroutine(DrinkCO());
        return true;
    }
    return state == CharacterState::EATING && gapeingState == CharacterGapeingState::DRINK;
}

// Covers both the waiting mouth and the swallow in progress, where IsDrink covers the swallow
// alone.
bool CharacterController::CanDrink() const {
    return (state == CharacterState::EATING || state == CharacterState::GAPEING) &&
           gapeingState == CharacterGapeingState::DRINK;
}

bool CharacterController::IsDrink() const {
    return state == CharacterState::EATING && gapeingState == CharacterGapeingState::DRINK;
}

float CharacterController::TimeLeftOfDrinking() const {
    auto* s = anim_ ? anim_->GetState(CharacterClipName(C::DrinkingClip)) : nullptr;
    // The value is the clip's normalized time, so it rises from 0 towards 1 as the drink goes
    // down. It is 0 when the clip is missing.
    return s ? std::clamp(s->normalizedTime(), 0.0f, 1.0f) : 0.0f;
}

engine::Routine CharacterController::DrinkCO() {
    // gapeingState is left at DRINK, and together with EATING that is what IsDrink recognises
    // until the reaction changes the state.
    state = CharacterState::EATING;
    CrossFade(C::DrinkingClip, 0.12f);
    FadeOut(lastIdleSoundPlayID, 0.12f);
    StopSound(lastGapeingPlayID);
    lastDrinkingPlayID = Play(S::DrinkingEffect);
    // Judged as the swallow starts, from what is in the glass at that moment. QuitDrinking judges
    // again if the drink is broken off.
    const FoodValue value = EveluateDrink();
    lastReaction = value;
    if (auto& colour = DrinkHooks::Get().DrinkColour) currentEatingColor = colour();
    StartCoroutine(ReactRoFoodCO(value, std::max(0.0f, ClipLength(C::DrinkingClip) - 0.12f), false));
    co_await engine::NextFrame();
}

void CharacterController::QuitDrinking() {
    if (!IsDrink()) return;
    // Drops the reaction DrinkCO had scheduled for the end of the full swallow; without this both
    // would play. The new one comes after 0.12 seconds and is forced, so it fades in over the
    // drinking clip instead of queueing behind it. BUSY keeps food out until then.
    StopAllCoroutines();
    for (int id : {lastDrinkingPlayID, lastGapeingPlayID, lastReactPlayId, lastIdleSoundPlayID}) StopSound(id);
    const FoodValue value = EveluateDrink();
    lastReaction = value;
    if (auto& colour = DrinkHooks::Get().DrinkColour) currentEatingColor = colour();
    state = CharacterState::BUSY;
    StartCoroutine(ReactRoFoodCO(value, 0.12f, true));
}

// [SECTION] Reactions ------------------------------------------------------------------------------------

engine::Routine CharacterController::ReactRoFoodCO(FoodValue value, float delay, bool force) {
    // Plays the outcome of a bite or a drink in two steps, before and after the delay that lets
    // the chewing finish. The state stays as it was until the second step, so a bite arriving
    // during the chew still counts as force-feeding.
    const CharacterReaction r = ReactionOf(value);
    const float trim = force ? 0.24f : 0.12f;
    float finalDelay = delay;
    if (r.clip) {
        // Queued now, before the wait, so the reaction follows the chewing clip without a gap. A
        // forced reaction cannot wait for the current clip and fades in over it.
        if (force) CrossFade(*r.clip, 0.12f);
        else CrossFadeQueued(*r.clip, 0.12f);
        if (r.eyesOff == E::AtStep1) EyesOff();
        if (delay > 0.0f) co_await engine::WaitForSeconds(delay);

        lastEatArea = 0.0f;
        state = r.state;
        if (r.eyesOff == E::AtStep2) EyesOff();
        // The slot is checked first so that a reaction without a sound does not replace
        // lastReactPlayId with 0.
        if (r.sound && Sounds[static_cast<int>(*r.sound)]) lastReactPlayId = Play(*r.sound);
        const float length = ClipLength(*r.clip);
        switch (r.wait) {
        // The wait is left to the shared one below, which takes 0.8 of it: a clip of 1.62 seconds
        // gives 1.5, and so 1.2 seconds until idle. The other cases wait here themselves and zero
        // finalDelay, so the end then costs a single frame.
        case W::FinalIsClip: finalDelay = std::max(0.0f, length - 0.12f); break;
        case W::ClipMinusTrim:
            // For a clip of 2 seconds this is 1.88, or 1.76 when forced, as the trim doubles to
            // 0.24.
            if (length - trim > 0.0f) co_await engine::WaitForSeconds(length - trim);
            finalDelay = 0.0f;
            break;
        case W::ClipMinusWarm:
            if (length - 0.62f > 0.0f) co_await engine::WaitForSeconds(length - 0.62f);
            finalDelay = 0.0f;
            break;
        case W::ClipMinusIdleFade:
            if (length - 0.12f > 0.0f) co_await engine::WaitForSeconds(length - 0.12f);
            finalDelay = 0.0f;
            break;
        }
    }
    CrossFadeQueued(C::IdleClip, IdelCrossFadeTime);
    if (finalDelay > 0.0f) co_await engine::WaitForSeconds(0.8f * finalDelay);
    else co_await engine::NextFrame();
    // Turns the eyes on whether or not this reaction turned them off. A reaction cut short by Eat
    // never gets here, so it is the next bite's reaction that restores them.
    EyesOn();
    state = CharacterState::IDLE;
    lastEatArea = 0.0f;
}

void CharacterController::ReactToSpawnFood(FoodGameObject* fgo) {
    if (state != CharacterState::IDLE || !fgo || !fgo->Instance) return;
    const FoodValue value = EveluateFood(*fgo->Instance, false);
    // NEUTRAL and WARM are the bland results that let the food's heat decide instead. A food that
    // is both liked and steaming gets the taste reaction, not the heat one. New food is noticed
    // only in IDLE.
    if (value != FoodValue::NEUTRAL && value != FoodValue::WARM) {
        if (eyes_) eyes_->LookAtFood(fgo, 2.0f, false);
        StopAllCoroutines();
        StartCoroutine(ReactCO(value));
    } else if (fgo->Instance->Heat > 0.1f) {
        StopAllCoroutines();
        StartCoroutine(ReactHeatCO());
        if (eyes_) eyes_->LookAtFood(fgo, 2.5f, true);
    }
}

engine::Routine CharacterController::ReactCO(FoodValue value) {
    state = CharacterState::REACTING;
    FadeOut(lastIdleSoundPlayID, 0.12f);
    FadeOut(lastReactPlayId, 0.12f);
    std::optional<C> clip;
    std::optional<S> sound;
    // Only LOVE, LIKE, HATE and IGNORE have a clip here. For any other value the state goes to
    // REACTING and back to IDLE without a wait. Clip and sound are set together, which is what
    // makes reading the sound under the clip test below valid.
    if (value == FoodValue::LOVE || value == FoodValue::LIKE) {
        const bool first = engine::Random::Range(0.0f, 1.0f) < 0.5f;
        clip = first ? C::HappyReactionClip1 : C::HappyReactionClip2;
        sound = first ? S::HappyReactionEffect1 : S::HappyReactionEffect2;
    } else if (value == FoodValue::HATE || value == FoodValue::IGNORE) {
        clip = C::DislikeReactionClip;
        sound = S::DislikeReactionEffect;
    }
    float wait = 0.0f;
    if (clip) {
        lastReactPlayId = Play(*sound);
        CrossFade(*clip, 0.12f);
        // The eater is free again before the clip ends: a length of 2.12 seconds gives (2.12 -
        // 0.12) * 0.8 = 1.6.
        wait = std::max(0.0f, (ClipLength(*clip) - 0.12f) * 0.8f);
    }
    lastReaction = value;
    CrossFadeQueued(C::IdleClip, IdelCrossFadeTime);
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
    state = CharacterState::IDLE;
}

engine::Routine CharacterController::ReactHeatCO() {
    state = CharacterState::REACTING;
    FadeOut(lastIdleSoundPlayID, 0.12f);
    FadeOut(lastReactPlayId, 0.12f);
    // This is the reaction to temperature. The HOT taste is a separate matter and uses the
    // HotSauce clip and sound in ReactionOf.
    lastReactPlayId = Play(S::HotFoodEffect);
    CrossFade(C::HotFoodClip, 0.12f);
    CrossFadeQueued(C::IdleClip, IdelCrossFadeTime);
    const float wait = std::max(0.0f, (ClipLength(C::HotFoodClip) - 0.12f) * 0.8f);
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
    state = CharacterState::IDLE;
}

engine::Routine CharacterController::ReactToSpawnFoodDelayedCO(FoodGameObject* fgo) {
    co_await engine::NextFrame();
    auto held = fgo && fgo->gameObject() ? fgo->gameObject()->GetComponent<FoodGameObject>() : nullptr;
    if (!held) co_return;
    if (eyes_) eyes_->LookAtFood(held.get(), 2.0f, false);
    co_await engine::WaitForSeconds(SpawnFoodReactionDelay);
    // The food may have gone during the wait, so it is tested again. The reaction is also dropped
    // if the eyes still have something to look at.
    if (held && !(eyes_ && eyes_->GotLookAtTransform())) ReactToSpawnFood(held.get());
}

void CharacterController::ReactToSpawnLiquid(const engine::Ref<engine::Transform>& liquid) {
    StartCoroutine(ReactToSpawnLiquidCO(liquid));
}

engine::Routine CharacterController::ReactToSpawnLiquidCO(engine::Ref<engine::Transform> liquid) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The look happens in any state, but the reaction needs IDLE, which is tested only after the
    // delay because a bite or a drink may have started meanwhile.
    if (eyes_ && liquid) eyes_->LookAtTransform(liquid, 2.0f);
    co_await engine::WaitForSeconds(SpawnLiquidReactionDelay);
    const FoodValue value = EveluateDrink();
    if (state == CharacterState::IDLE) {
        StopAllCoroutines();
        StartCoroutine(ReactCO(value));
    }
}

void CharacterController::ReactToOverSpice(SpiceTaste, const FoodInstance* instance,
                                           const engine::Ref<engine::Transform>& look, bool isDrink) {
    if (state != CharacterState::IDLE) return;
    // Keeps one cause from setting it off again and again. A drink reacts once until a food has
    // done so in between, and a food piece does not react twice running. A drink comes with a null
    // instance, which clears the remembered piece, so that piece may react again afterwards.
    if (isDrink && lastWasDrink) return;
    if (!isDrink && instance && instance == lastCombineOverSpiceObject) return;
    lastWasDrink = isDrink;
    lastCombineOverSpiceObject = instance;
    StartCoroutine(ReactToOverSpiceCO());
    const FoodInstance* root = instance ? instance->rootFoodInstance : nullptr;
    if (root && root->Object) ReactToSpawnFood(root->Object);
    else if (eyes_ && look) eyes_->LookAtTransform(look, 2.0f);
}

engine::Routine CharacterController::ReactToOverSpiceCO() {
    state = CharacterState::REACTING;
    FadeOut(lastIdleSoundPlayID, 0.12f);
    lastReactPlayId = Play(S::ReatToOverSpiceEffect);
    CrossFade(C::ReatToOverSpiceClip, 0.12f);
    CrossFadeQueued(C::IdleClip, IdelCrossFadeTime);
    // Timed differently from the other reactions: the 0.12 is added, so a 2 second clip waits
    // 1.72, and a missing clip still waits 0.12.
    co_await engine::WaitForSeconds(ClipLength(C::ReatToOverSpiceClip) * 0.8f + 0.12f);
    state = CharacterState::IDLE;
}

engine::Routine CharacterController::DoGreetingAnimationCO() {
    // BUSY for the whole greeting, so Update does not open the mouth and Eat refuses food until it
    // is over.
    state = CharacterState::BUSY;
    co_await engine::WaitForSeconds(0.4f);
    Play(S::GreetingEffect);
    CrossFade(C::GreetingClip, 0.12f);
    CrossFadeQueued(C::IdleClip, IdelCrossFadeTime);
    const float wait = ClipLength(C::GreetingClip) - 0.12f;
    if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
    state = CharacterState::IDLE;
}

// [SECTION] Particles ------------------------------------------------------------------------------------

void CharacterController::FireAtMouth(engine::Ref<ParticleEffect>& effect, float z, engine::Color colour,
                                      std::optional<int> burst) {
    auto hub = ParticleHub::Instance();
    if (!hub || !effect) return;
    // Without the eyes component, the effect falls back to the eater's own position and rotation.
    // The head bone's rotation gets a fixed turn on top, so the spray follows the head.
    engine::Vector3 at = eyes_ ? eyes_->MouthCenter : transform()->position();
    at.z += z;
    engine::Quaternion head = eyes_ && eyes_->HeadBone ? eyes_->HeadBone->rotation() : transform()->rotation();
    const engine::Quaternion rot = head * engine::Quat::Euler(90.0f, 0.0f, 90.0f);
    if (burst) hub->FireEffect(effect, at, colour, *burst, rot);
    else hub->FireEffect(effect, at, rot, colour);
}

// Declares hub in the calling function and leaves it when there is none. The last return has no
// semicolon because the call supplies it, and it returns nothing, so the macro fits only void
// functions.
#define BRASKO_HUB_OR_RETURN                                                                                           \
    auto hub = ParticleHub::Instance();                                                                                \
    if (!hub) return

// currentEatingColor is set by EatCO, DrinkCO and QuitDrinking, so the spray takes the colour of
// what was last eaten or drunk. Effects that do not show food, such as sweat or smoke, are fired
// in white.
void CharacterController::Particle_CharacterSneeze() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterSneeze, -1.0f, currentEatingColor);
    if (hub->CharacterCameraSneeze)
        hub->FireEffect(hub->CharacterCameraSneeze, engine::Vector3(0.0f), currentEatingColor);
}

void CharacterController::Particle_CharacterChew(int BurstParticleSize) {
    BRASKO_HUB_OR_RETURN;
    // The count comes in as an argument, so it is held to 0..kMaxChewBurst: -3 becomes 0, and
    // anything above the cap becomes the cap.
    const int burst = std::clamp(BurstParticleSize, 0, kMaxChewBurst);
    FireAtMouth(hub->CharacterChew, -2.0f, currentEatingColor, burst);
    FireAtMouth(hub->CharacterChewSaliva, -2.0f, currentEatingColor, burst);
}

void CharacterController::Particle_CharacterSpit() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterSpit1, -1.0f, currentEatingColor);
}

void CharacterController::Particle_CharacterSpit2() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterSpit2, -1.0f, currentEatingColor);
    if (hub->CharacterCameraSneeze)
        hub->FireEffect(hub->CharacterCameraSneeze, engine::Vector3(0.0f), currentEatingColor);
}

void CharacterController::Particle_CharacterHotFood() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterHotFoodSmoke, -1.0f, engine::Color::white());
}

void CharacterController::Particle_CharacterThirsty() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterThirsty, -1.0f, engine::Color::white());
}

void CharacterController::Particle_CharacterHotSpicy() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterHotSpicy, -1.0f, engine::Color::white());
}

void CharacterController::Particle_CharacterSour() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterSour, -1.0f, engine::Color::white());
}

void CharacterController::Particle_CharacterSweat() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterSweat, -1.0f, engine::Color::white());
}

void CharacterController::Particle_CharacterBurp() {
    BRASKO_HUB_OR_RETURN;
    FireAtMouth(hub->CharacterBurp, -3.0f, currentEatingColor);
}

#undef BRASKO_HUB_OR_RETURN

// [SECTION] Clips, sounds and the face -------------------------------------------------------------------

float CharacterController::ClipLength(CharacterClip clip) const {
    auto c = anim_ ? anim_->GetClip(CharacterClipName(clip)) : nullptr;
    const float length = c ? c->length() : 0.0f;
    // Missing clips and unusable lengths all come out as 0. Most callers subtract their fade and
    // wait only if something is left, so a model lacking a clip passes through that step at once
    // instead of hanging.
    return std::isfinite(length) && length > 0.0f ? length : 0.0f;
}

void CharacterController::CrossFade(CharacterClip clip, float fade) {
    // A clip the model lacks leaves the current one playing.
    if (anim_ && anim_->GetState(CharacterClipName(clip))) anim_->CrossFade(CharacterClipName(clip), fade);
}

void CharacterController::CrossFadeQueued(CharacterClip clip, float fade) {
    if (anim_ && anim_->GetState(CharacterClipName(clip))) anim_->CrossFadeQueued(CharacterClipName(clip), fade);
}

int CharacterController::Play(CharacterSound sound) {
    auto player = VovadiDudov::Instance();
    const auto& effect = Sounds[static_cast<int>(sound)];
    if (!player || !effect) return 0;
    auto source = player->PlayEffect(effect, 1.0f, -1.0f);
    // 0 stands for nothing playing. FadeOut and StopSound ignore it, so an id can be stored and
    // stopped later without checking that the sound ever started.
    return source ? source->PlayID : 0;
}

void CharacterController::FadeOut(int playId, float seconds) {
    if (playId == 0) return;
    if (auto player = VovadiDudov::Instance()) player->FadeOutEffectByPlayId(playId, seconds);
}

void CharacterController::StopSound(int playId) {
    if (playId == 0) return;
    if (auto player = VovadiDudov::Instance()) player->StopEffectByPlayId(playId);
}

void CharacterController::EyesOff() {
    if (eyes_) eyes_->Disable();
}

void CharacterController::EyesOn() {
    if (eyes_) eyes_->Enable();
}

// Connects the eater to the drink, food and tool code, which call it only through these slots.
// Each lambda captures this component, so a slot added here also needs clearing in EmptyHooks.
void CharacterController::FillHooks() {
    auto& d = DrinkHooks::Get();
    d.Drink = [this] { return Drink(); };
    d.EaterCanDrink = [this] { return CanDrink(); };
    d.IsDrinking = [this] { return IsDrink(); };
    d.TimeLeftOfDrinking = [this] { return TimeLeftOfDrinking(); };
    d.QuitDrinking = [this] { QuitDrinking(); };
    d.ReactToSpawnLiquid = [this](const engine::Ref<engine::Transform>& t) { ReactToSpawnLiquid(t); };
    d.ReactToDrinkOverSpice = [this](const engine::Ref<engine::Transform>& t) {
        // The taste passed is a filler: ReactToOverSpice leaves that parameter unnamed and unused.
        // The null instance and the true flag mark it as a drink.
        ReactToOverSpice(SpiceTaste::SALT, nullptr, t, true);
    };
    d.MouthCenter = [this] { return eyes_ ? eyes_->MouthCenter : transform()->position(); };
    FoodToolContext::ReactToCombineFood() = [this](FoodGameObject& f) { ReactToCombineFood(&f); };
    FoodInstance::SetOverSpiceListener(
        [this](SpiceTaste taste, FoodInstance& piece) { ReactToOverSpice(taste, &piece, nullptr, false); });
    // The food code's questions: the drag's eat step, the mouth, the reactions to new food.
    EaterHooks::AnticipateEating() = [this](FoodGameObject& f, const engine::Vector3& at) {
        return AnticipateEating(&f, at);
    };
    EaterHooks::Eat() = [this](FoodGameObject& f, const engine::Vector3& at) { Eat(&f, at); };
    // The hook's type allows for no answer, but while an eater is present there is one: the
    // mouth's centre, or the eater's own position without eyes.
    EaterHooks::MouthCenter() = [this]() -> std::optional<engine::Vector3> {
        return eyes_ ? eyes_->MouthCenter : transform()->position();
    };
    EaterHooks::EaterIsIdle() = [this] { return state == CharacterState::IDLE; };
    EaterHooks::ReactToSpawnFood() = [this](FoodGameObject& f) { ReactToSpawnFood(&f); };
    EaterHooks::ReactToSpawnFoodDelayed() = [this](FoodGameObject& f) {
        StartCoroutine(ReactToSpawnFoodDelayedCO(&f));
    };
    auto& kitchen = KitchenHooks::Get();
    // These are taken from the EaterHooks slots, so they have to come after the assignments above.
    // Earlier, they would pick up whatever the slots held before.
    kitchen.eaterIsIdle = EaterHooks::EaterIsIdle();
    kitchen.reactToSpawnFood = EaterHooks::ReactToSpawnFood();
    kitchen.reactToSpawnFoodDelayed = EaterHooks::ReactToSpawnFoodDelayed();
}

// Lets go of what FillHooks set. The DrinkHooks slots this component only reads, such as
// GlassGotDrink and DrinkColour, are left alone because others fill them.
void CharacterController::EmptyHooks() {
    auto& d = DrinkHooks::Get();
    d.Drink = nullptr;
    d.EaterCanDrink = nullptr;
    d.IsDrinking = nullptr;
    d.TimeLeftOfDrinking = nullptr;
    d.QuitDrinking = nullptr;
    d.ReactToSpawnLiquid = nullptr;
    d.ReactToDrinkOverSpice = nullptr;
    d.MouthCenter = nullptr;
    FoodToolContext::ReactToCombineFood() = nullptr;
    FoodInstance::SetOverSpiceListener(nullptr);
    EaterHooks::Clear();
    auto& kitchen = KitchenHooks::Get();
    kitchen.eaterIsIdle = nullptr;
    kitchen.reactToSpawnFood = nullptr;
    kitchen.reactToSpawnFoodDelayed = nullptr;
}

} // namespace Brasko
