// The nine games' content descriptions are made known to the type registry, so that their
// authored descriptions ("$type": "Wispen.ContentInfo") can be read.
#include "hosting/project/GameContentInfos.h"

#include "hosting/project/PortraitAppHelper.h"

#include "engine/core/TypeOf.h"

// Ties the activation of hosted games' content to what a game needs at that moment. Dolbo moves
// the app into portrait on the way in and out of it after deactivation, while Pawlo, Zintra,
// Brasko and Gruvio call hooks that their games install in static members. Each override runs the
// AssetBundlesContentInfo step first and its own addition second, in both directions.
void Dolbo::ContentInfo::OnWillActivateContent() {
    AssetBundlesContentInfo::OnWillActivateContent();
    PipkinApp::Content::PortraitAppHelper::TransitionIntoPortraitApp();
}

void Dolbo::ContentInfo::OnDidDeactivateContent() {
    AssetBundlesContentInfo::OnDidDeactivateContent();
    PipkinApp::Content::PortraitAppHelper::TransitionOutOfPortraitApp();
}

void Pawlo::ContentInfo::OnWillActivateContent() {
    AssetBundlesContentInfo::OnWillActivateContent();
    // The hook is static, so one function serves every object of this class. It is tested because
    // calling an empty std::function throws, and it stays empty until the game installs it.
    if (willActivate) willActivate();
}

void Pawlo::ContentInfo::OnDidDeactivateContent() {
    AssetBundlesContentInfo::OnDidDeactivateContent();
    if (didDeactivate) didDeactivate();
}

void Zintra::ContentInfo::OnWillActivateContent() {
    AssetBundlesContentInfo::OnWillActivateContent();
    if (willActivate) willActivate();
}

void Zintra::ContentInfo::OnDidDeactivateContent() {
    AssetBundlesContentInfo::OnDidDeactivateContent();
    if (didDeactivate) didDeactivate();
}

void Brasko::ContentInfo::OnWillActivateContent() {
    AssetBundlesContentInfo::OnWillActivateContent();
    if (willActivate) willActivate();
}

void Brasko::ContentInfo::OnDidDeactivateContent() {
    AssetBundlesContentInfo::OnDidDeactivateContent();
    if (didDeactivate) didDeactivate();
}

// The entry hook sits in the did-activate step here, not in will-activate as for Pawlo, Zintra and
// Brasko, so it must not be moved to match them.
void Gruvio::ContentInfo::OnDidActivateContent() {
    AssetBundlesContentInfo::OnDidActivateContent();
    if (didActivate) didActivate();
}

void Gruvio::ContentInfo::OnDidDeactivateContent() {
    AssetBundlesContentInfo::OnDidDeactivateContent();
    if (didDeactivate) didDeactivate();
}

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterGameContentInfos() {
    // All nine classes are called ContentInfo and differ by namespace alone, so the qualifier
    // decides which one is registered.
    engine::TypeRegistry::Register<Wispen::ContentInfo>();
    engine::TypeRegistry::Register<Tinkra::ContentInfo>();
    engine::TypeRegistry::Register<Feldra::ContentInfo>();
    engine::TypeRegistry::Register<Dolbo::ContentInfo>();
    engine::TypeRegistry::Register<Gruvio::ContentInfo>();
    engine::TypeRegistry::Register<Zintra::ContentInfo>();
    engine::TypeRegistry::Register<Pawlo::ContentInfo>();
    engine::TypeRegistry::Register<Brasko::ContentInfo>();
    engine::TypeRegistry::Register<Maroki::ContentInfo>();
}
