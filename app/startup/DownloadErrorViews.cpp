/*
 * Implements the download-error popups: a shared base that handles the colours and the close
 * button, and subclasses that differ only in their body text. Template fields set the colours and
 * graphics first, a clone then has its graphic references remapped, and Repaint and SetBodyText
 * apply whatever PrimaryColor holds when they run.
 */
#include "app/startup/DownloadErrorViews.h"

#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/text/TextUtil.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace PipkinBundle::Store {

namespace {
using VumoStore::ReferenceableViewAttribute;
} // namespace

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterDownloadErrorViews() {
    ReferenceableViewAttribute::Mark<ErrorDownloadingView>();
    ReferenceableViewAttribute::Mark<ErrorDownloadingLostInternetView>();
    ReferenceableViewAttribute::Mark<ErrorDownloadingLostWifiView>();
    ReferenceableViewAttribute::Mark<ErrorDownloadingNoInternetView>();
    ReferenceableViewAttribute::Mark<ErrorDownloadingNoSpaceLeftView>();
    ReferenceableViewAttribute::Mark<ErrorDownloadingNoWifiView>();
}

namespace {

// The key selects the translation and the English text is the fallback. The bold tags matter in
// both, because SetBodyText colours the words they enclose.
std::string Localized(const char* key, const char* fallback) {
    return VumoLocalization::LocalizationUtil::GetString(key, fallback);
}
} // namespace

// The copied graphic references still point at the source's nodes until OnAfterInstantiate runs. A
// field added to the class has to be added to this list too, or clones get its default value.
ErrorDownloadingView::ErrorDownloadingView(const ErrorDownloadingView& other)
    : VumoStore::ActionView(other), PrimaryColor(other.PrimaryColor),
      m_CloseButtonUpGraphic(other.m_CloseButtonUpGraphic), m_CloseButtonDownGraphic(other.m_CloseButtonDownGraphic),
      m_ColorVariant1(other.m_ColorVariant1), m_ColorVariant2(other.m_ColorVariant2) {}

// Moves both references to the clone's own graphics; without this, Repaint on the clone would
// colour the source's close button.
void ErrorDownloadingView::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_CloseButtonUpGraphic);
    map.Remap(m_CloseButtonDownGraphic);
}

void ErrorDownloadingView::ApplyTemplateFields(const nlohmann::json& fields,
                                               const VumoStore::TemplateReferences& references) {
    VumoStore::ActionView::ApplyTemplateFields(fields, references);
    m_CloseButtonUpGraphic = references.Component<engine::Graphic>(fields, "m_CloseButtonUpGraphic");
    m_CloseButtonDownGraphic = references.Component<engine::Graphic>(fields, "m_CloseButtonDownGraphic");
    // The current value is passed as the fallback, so a template without this field keeps the
    // orange default of 0.96, 0.62, 0.26.
    m_ColorVariant1 = VumoStore::TemplateReferences::Color(fields, "m_ColorVariant1", m_ColorVariant1);
    m_ColorVariant2 = VumoStore::TemplateReferences::Color(fields, "m_ColorVariant2", m_ColorVariant2);
    // Must follow the read of variant 1. It also overwrites any earlier choice, so an opener sets
    // PrimaryColor after the template has been applied.
    PrimaryColor = m_ColorVariant1;
}

// A new PrimaryColor reaches the close button only at the next Repaint. Either graphic may be null
// and is then skipped.
void ErrorDownloadingView::Repaint() {
    for (const auto& graphic : {m_CloseButtonUpGraphic, m_CloseButtonDownGraphic})
        if (graphic) graphic->SetColor(PrimaryColor);
    VumoStore::ActionView::Repaint();
}

void ErrorDownloadingView::SetBodyText(const std::string& text) {
    // The colour is written into the text at this moment, so a later change of PrimaryColor needs
    // the body set again. Without a body text element the call does nothing.
    if (auto body = BodyText()) body->SetText(VumoStore::TextUtil::ReplaceBoldInString(text, PrimaryColor, true));
}

std::optional<std::string> ErrorDownloadingLostInternetView::GetBodyText() {
    return Localized("DownloadErrorPopup.Error.Text.LostInternet", "Oh no! You lost your <b>internet</b> connection.");
}
std::optional<std::string> ErrorDownloadingLostWifiView::GetBodyText() {
    // The key is a lookup name and keeps its own spelling, "LostWi-Fi", although the shown
    // fallback says "WiFi".
    return Localized("DownloadErrorPopup.Error.Text.LostWi-Fi", "Oh no! You lost your <b>WiFi</b> connection.");
}
std::optional<std::string> ErrorDownloadingNoInternetView::GetBodyText() {
    return Localized("DownloadErrorPopup.Error.Text.NoInternet",
                     "Connect to the <b>internet</b> to download for offline play.");
}
std::optional<std::string> ErrorDownloadingNoSpaceLeftView::GetBodyText() {
    return Localized("DownloadErrorPopup.Error.Text.RunOutOfDiskSpace",
                     "No <b>space</b> left. Try removing some unused apps!");
}
std::optional<std::string> ErrorDownloadingNoWifiView::GetBodyText() {
    return Localized("DownloadErrorPopup.Error.Text.NoWi-Fi", "Connect to <b>WiFi</b> to download for offline play.");
}

} // namespace PipkinBundle::Store
