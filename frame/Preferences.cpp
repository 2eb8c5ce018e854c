/*
 * Carries preference values from the settings and the open project to the dialog and back. Run
 * edits a snapshot made by ValuesFor, and Apply writes it out, first to the project and then to
 * the application. Leaving the dialog without OK, or a page that refuses its values, ends Run
 * before Apply, so the snapshot is dropped and nothing is stored.
 */
#include "frame/Preferences.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "app/ui/OptionsPage.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/SiteChange.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/intl.h>
#include <wx/propdlg.h>

namespace
{
// Sets changed when the values differ but never clears it, so one flag can run through a row of
// calls and tell at the end whether any of them changed something.
template <typename T> void Store(T& target, const T& value, bool& changed)
{
    if (!(target == value))
        changed = true;
    target = value;
}
} // namespace

CPreferenceValues CPreferences::ValuesFor(const CBriselDoc* doc)
{
    CPreferenceValues values = CPreferenceValues::FromSettings();
    if (!doc)
        return values;
    // A reference into the snapshot: the lines below overwrite the copy, not the application's own
    // settings. A project value added here needs its counterpart in StoreProjectValues, or an edit
    // to it is lost.
    CAppSettings& s = values.settings;
    values.hasProject = true;
    s.m_bIncludePageNameInID = doc->m_bIncludePageNameInID;
    s.m_bExternalStyleSheet = doc->m_bExternalStyleSheet;
    s.m_bExternalGlobalStyleSheet = doc->m_bExternalGlobalStyleSheet;
    s.m_bUseCSS3Gradients = doc->m_bUseCSS3Gradients;
    s.m_bEnableHtmlFormatter = doc->m_bHtmlBeautifier;
    s.m_bOptimizeInlineStyles = doc->m_bOptimizeInlineStyles;
    values.keepInlineStyles = doc->m_bKeepInlineStyles;
    values.includeVisibility = doc->m_bIncludeVisibility;
    values.fontFaceMode = doc->m_nFontFaceMode;
    values.webFonts = doc->m_arrWebFonts;
    return values;
}

bool CPreferences::StoreProjectValues(const CPreferenceValues& values, CBriselDoc* doc)
{
    // Values taken without a project hold the application's switches and must not overwrite those
    // of a project.
    if (!doc || !values.hasProject)
        return false;
    const CAppSettings& s = values.settings;
    // A changed project value reaches the file with the next save, so the
    // project asks to be saved.
    CSiteChange change(doc, CSiteChange::Settings);
    bool changed = false;
    Store(doc->m_arrWebFonts, values.webFonts, changed);
    Store(doc->m_nFontFaceMode, values.fontFaceMode, changed);
    Store(doc->m_bIncludePageNameInID, s.m_bIncludePageNameInID, changed);
    Store(doc->m_bExternalStyleSheet, s.m_bExternalStyleSheet, changed);
    Store(doc->m_bExternalGlobalStyleSheet, s.m_bExternalGlobalStyleSheet, changed);
    Store(doc->m_bUseCSS3Gradients, s.m_bUseCSS3Gradients, changed);
    Store(doc->m_bHtmlBeautifier, s.m_bEnableHtmlFormatter, changed);
    Store(doc->m_bOptimizeInlineStyles, s.m_bOptimizeInlineStyles, changed);
    Store(doc->m_bKeepInlineStyles, values.keepInlineStyles, changed);
    Store(doc->m_bIncludeVisibility, values.includeVisibility, changed);
    change.Commit(0);
    return changed;
}

CPreferencesResult CPreferences::Apply(const CPreferenceValues& values, CBriselDoc* doc)
{
    CPreferencesResult result;
    result.m_bProjectChanged = StoreProjectValues(values, doc);
    // The language is loaded only after the command returned: loading it
    // rebuilds the menu bar whose item started the command.
    CPreferenceValues stored = values;
    const wxString oldLanguage = GetAppSettings().m_strLanguage;
    // ApplyPreferences gets the old language, so that it sees no change of language; the new one
    // is handled separately below.
    stored.settings.m_strLanguage = oldLanguage;
    ApplyPreferences(stored);
    if (values.settings.m_strLanguage != oldLanguage)
    {
        GetAppSettings().m_strLanguage = values.settings.m_strLanguage;
        wxArrayString keys;
        keys.Add("Language");
        CBriselApp::StoreSettings(keys);
        result.m_bLanguageChanged = true;
        // Without an application object the new language is stored but no loading is queued.
        if (wxTheApp)
            wxTheApp->CallAfter([] { CBriselApp::ReloadLanguage(); });
    }
    return result;
}

bool CPreferences::Run(wxWindow* parent, CBriselDoc* doc, CPreferencesResult& result)
{
    CPreferenceValues values = ValuesFor(doc);
    wxPropertySheetDialog sheet;
    // Validation reaches nested windows only through parents that carry this style. The controls
    // sit on pages inside the book, so both the sheet and the book need it.
    sheet.SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    sheet.Create(parent, wxID_ANY, _("Preferences"));
    sheet.CreateButtons(wxOK | wxCANCEL);
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    book->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    // The pages must exist before LayoutDialog, which fits the sheet to its contents.
    const std::vector<COptionsPage*> pages = CreatePreferencePages(book, values);
    sheet.LayoutDialog(wxBOTH);
    if (ShowModalDialog(sheet) != wxID_OK)
        return false;
    // All pages write into the snapshot before Apply runs, so a failure on the last page leaves no
    // half-stored set.
    for (COptionsPage* page : pages)
        if (!page->WriteValues(values))
            return false;
    result = Apply(values, doc);
    return true;
}
