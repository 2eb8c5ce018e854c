#include "frame/Preferences.h"

#include "app/AppSettings.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"

#include <wx/bookctrl.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/propdlg.h>

CPreferenceValues CPreferenceValues::From(const CAppSettings& s, const CBriselDoc* doc)
{
    CPreferenceValues v;
    v.m_bIncludePageNameInID = s.m_bIncludePageNameInID;
    v.m_bExternalStyleSheet = s.m_bExternalStyleSheet;
    v.m_bExternalGlobalStyleSheet = s.m_bExternalGlobalStyleSheet;
    v.m_bUseCSS3Gradients = s.m_bUseCSS3Gradients;
    v.m_bEnableHtmlFormatter = s.m_bEnableHtmlFormatter;
    v.m_bOptimizeInlineStyles = s.m_bOptimizeInlineStyles;
    v.m_bHideNewObjects = s.m_bHideNewObjects;
    if (doc)
    {
        v.m_arrWebFonts = doc->m_arrWebFonts;
        v.m_nFontFaceMode = doc->m_nFontFaceMode;
        v.m_bIncludePageNameInID = doc->m_bIncludePageNameInID;
        v.m_bExternalStyleSheet = doc->m_bExternalStyleSheet;
        v.m_bExternalGlobalStyleSheet = doc->m_bExternalGlobalStyleSheet;
        v.m_bUseCSS3Gradients = doc->m_bUseCSS3Gradients;
        v.m_bEnableHtmlFormatter = doc->m_bHtmlBeautifier;
        v.m_bOptimizeInlineStyles = doc->m_bOptimizeInlineStyles;
        v.m_bKeepInlineStyles = doc->m_bKeepInlineStyles;
        v.m_bIncludeVisibility = doc->m_bIncludeVisibility;
    }
    v.m_bEnableLogging = s.m_bEnableLogging;
    v.m_nPublishTimeout = s.m_nPublishTimeout;
    v.m_strImagesPrefix = s.m_strImagesPrefix;
    v.m_bUsePageName = s.m_bUsePageName;
    v.m_nPreviewScope = s.m_nPreviewScope;
    v.m_bRemovePreviewFiles = s.m_bRemovePreviewFiles;
    v.m_bPreviewRemovePHP = s.m_bPreviewRemovePHP;
    v.m_arrFileTypes = s.m_arrFileTypes;
    v.m_strLanguage = s.m_strLanguage;
    v.m_strBackupFolder = s.m_strBackupFolder;
    v.m_strSandboxFolder = s.m_strSandboxFolder;
    v.m_nMaxBackups = s.m_nMaxBackups;
    v.m_bEnableAssetManagement = s.m_bEnableAssetManagement;
    v.m_bEnableDocking = s.m_bEnableDocking;
    v.m_bEnableContextMenu = s.m_bEnableContextMenu;
    v.m_bWebSafeFonts = s.m_bWebSafeFonts;
    v.m_nAutoBackup = s.m_nAutoBackup;
    return v;
}

namespace
{
template <typename T> void Store(T& target, const T& value, bool& changed)
{
    if (!(target == value))
        changed = true;
    target = value;
}
} // namespace

CPreferencesResult CPreferences::Apply(const CPreferenceValues& v, CAppSettings& s, CBriselDoc* doc)
{
    CPreferencesResult result;
    s.m_bIncludePageNameInID = v.m_bIncludePageNameInID;
    s.m_bExternalStyleSheet = v.m_bExternalStyleSheet;
    s.m_bExternalGlobalStyleSheet = v.m_bExternalGlobalStyleSheet;
    s.m_bUseCSS3Gradients = v.m_bUseCSS3Gradients;
    s.m_bEnableHtmlFormatter = v.m_bEnableHtmlFormatter;
    s.m_bOptimizeInlineStyles = v.m_bOptimizeInlineStyles;
    s.m_bHideNewObjects = v.m_bHideNewObjects;
    if (doc)
    {
        bool changed = false;
        Store(doc->m_arrWebFonts, v.m_arrWebFonts, changed);
        Store(doc->m_nFontFaceMode, v.m_nFontFaceMode, changed);
        Store(doc->m_bIncludePageNameInID, v.m_bIncludePageNameInID, changed);
        Store(doc->m_bExternalStyleSheet, v.m_bExternalStyleSheet, changed);
        Store(doc->m_bExternalGlobalStyleSheet, v.m_bExternalGlobalStyleSheet, changed);
        Store(doc->m_bUseCSS3Gradients, v.m_bUseCSS3Gradients, changed);
        Store(doc->m_bHtmlBeautifier, v.m_bEnableHtmlFormatter, changed);
        Store(doc->m_bOptimizeInlineStyles, v.m_bOptimizeInlineStyles, changed);
        Store(doc->m_bKeepInlineStyles, v.m_bKeepInlineStyles, changed);
        Store(doc->m_bIncludeVisibility, v.m_bIncludeVisibility, changed);
        // A changed project value reaches the file with the next save.
        if (changed)
            doc->Modify(true);
        result.m_bProjectChanged = changed;
    }
    s.m_bEnableLogging = v.m_bEnableLogging;
    s.m_nPublishTimeout = v.m_nPublishTimeout;
    s.m_strImagesPrefix = v.m_strImagesPrefix;
    s.m_bUsePageName = v.m_bUsePageName;
    s.m_nPreviewScope = v.m_nPreviewScope;
    s.m_bRemovePreviewFiles = v.m_bRemovePreviewFiles;
    s.m_bPreviewRemovePHP = v.m_bPreviewRemovePHP;
    s.m_arrFileTypes = v.m_arrFileTypes;
    s.m_strSandboxFolder = v.m_strSandboxFolder;
    s.m_strBackupFolder = v.m_strBackupFolder;
    s.m_nMaxBackups = v.m_nMaxBackups;
    s.m_nAutoBackup = v.m_nAutoBackup;
    if (v.m_strLanguage != s.m_strLanguage)
    {
        s.m_strLanguage = v.m_strLanguage;
        result.m_bLanguageChanged = true;
    }
    s.m_bEnableAssetManagement = v.m_bEnableAssetManagement;
    s.m_bEnableDocking = v.m_bEnableDocking;
    s.m_bEnableContextMenu = v.m_bEnableContextMenu;
    s.m_bWebSafeFonts = v.m_bWebSafeFonts;
    return result;
}

void CPreferences::Write(wxConfigBase& c, const CAppSettings& s)
{
    c.Write("/IncludePageNameInID", s.m_bIncludePageNameInID);
    c.Write("/ExternalStyleSheet", s.m_bExternalStyleSheet);
    c.Write("/ExternalGlobalStyleSheet", s.m_bExternalGlobalStyleSheet);
    c.Write("/HideNewObjects", s.m_bHideNewObjects);
    c.Write("/UseCSS3Gradients", s.m_bUseCSS3Gradients);
    c.Write("/EnableHtmlFormatter", s.m_bEnableHtmlFormatter);
    c.Write("/OptimizeInlineStyles", s.m_bOptimizeInlineStyles);
    c.Write("/EnableLogging", s.m_bEnableLogging);
    c.Write("/PublishTimeout", static_cast<long>(s.m_nPublishTimeout));
    c.Write("/ImagesPrefix", s.m_strImagesPrefix);
    c.Write("/UsePageName", s.m_bUsePageName);
    c.Write("/PreviewScope", static_cast<long>(s.m_nPreviewScope));
    c.Write("/RemovePreviewFiles", s.m_bRemovePreviewFiles);
    c.Write("/PreviewRemovePHP", s.m_bPreviewRemovePHP);
    c.Write("/SandboxFolder", s.m_strSandboxFolder);
    c.Write("/BackupFolder", s.m_strBackupFolder);
    c.Write("/MaxBackups", static_cast<long>(s.m_nMaxBackups));
    c.Write("/AutoBackup", static_cast<long>(s.m_nAutoBackup));
    c.Write("/Language", s.m_strLanguage);
    c.Write("/EnableAssetManagement", s.m_bEnableAssetManagement);
    c.Write("/EnableDocking", s.m_bEnableDocking);
    c.Write("/EnableContextMenu", s.m_bEnableContextMenu);
    c.Write("/WebSafeFonts", s.m_bWebSafeFonts);
    // The file-type rules: "Count" and "Type<i>" = extension|folder.
    c.DeleteGroup("/FileTypes");
    c.Write("/FileTypes/Count", static_cast<long>(s.m_arrFileTypes.GetCount()));
    for (size_t i = 0; i < s.m_arrFileTypes.GetCount(); ++i)
        c.Write(wxString::Format("/FileTypes/Type%d", static_cast<int>(i)), s.m_arrFileTypes[i]);
    c.Flush();
}

std::vector<CPreferences::CPage>& CPreferences::Pages()
{
    static std::vector<CPage> pages;
    return pages;
}

bool CPreferences::Run(wxWindow* parent, CAppSettings& settings, CBriselDoc* doc, wxConfigBase* config,
                       CPreferencesResult& result)
{
    CPreferenceValues values = CPreferenceValues::From(settings, doc);
    wxPropertySheetDialog sheet;
    sheet.SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    sheet.Create(parent, wxID_ANY, _("Preferences"));
    sheet.CreateButtons(wxOK | wxCANCEL);
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    book->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    for (const CPage& page : Pages())
        if (wxWindow* window = page.create ? page.create(book, values) : nullptr)
            book->AddPage(window, wxGetTranslation(page.label));
    sheet.LayoutDialog(wxBOTH);
    if (book->GetPageCount() > 0)
        book->SetSelection(0);
    if (ShowModalDialog(sheet) != wxID_OK)
        return false;
    sheet.TransferDataFromWindow();
    result = CPreferences::Apply(values, settings, doc);
    if (config)
        Write(*config, settings);
    return true;
}
