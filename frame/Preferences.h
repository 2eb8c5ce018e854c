// The preferences sheet: the values of its three pages ("HTML", "Publish",
// "Miscellaneous"), filled from the application's settings and the open
// project, copied back and written to the configuration on OK. Cancel
// changes nothing.
//
// The pages themselves are panels of the application shell; they reach the
// sheet through CPreferencesPageFactory and edit a CPreferenceValues.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class CBriselDoc;
class wxConfigBase;
class wxWindow;
struct CAppSettings;

struct CPreferenceValues
{
    // "HTML"
    bool m_bExternalStyleSheet = false;
    bool m_bExternalGlobalStyleSheet = false;
    bool m_bIncludePageNameInID = false;
    bool m_bUseCSS3Gradients = true;
    bool m_bEnableHtmlFormatter = false;
    bool m_bOptimizeInlineStyles = false;
    bool m_bKeepInlineStyles = false;     // the project's only
    bool m_bIncludeVisibility = true;     // the project's only
    bool m_bHideNewObjects = true;
    int m_nFontFaceMode = 0;              // the project's only
    wxArrayString m_arrWebFonts;          // the project's only
    // "Publish"
    bool m_bEnableLogging = false;
    int m_nPublishTimeout = 30;
    wxString m_strImagesPrefix = "img";
    bool m_bUsePageName = false;
    int m_nPreviewScope = 0;
    bool m_bRemovePreviewFiles = true;
    bool m_bPreviewRemovePHP = true;
    wxArrayString m_arrFileTypes;
    // "Miscellaneous"
    wxString m_strLanguage = "English";
    bool m_bWebSafeFonts = true;
    bool m_bEnableDocking = false;
    bool m_bEnableContextMenu = false;
    wxString m_strBackupFolder;
    int m_nMaxBackups = 5;
    int m_nAutoBackup = 0;
    bool m_bEnableAssetManagement = true;
    wxString m_strSandboxFolder;

    // The values the sheet opens with: the application's, and with a
    // project open the project's generation values in place of the shared ones.
    static CPreferenceValues From(const CAppSettings& settings, const CBriselDoc* doc);
};

// What OK changed that the main window has to act on.
struct CPreferencesResult
{
    bool m_bLanguageChanged = false;
    bool m_bProjectChanged = false;
};

class CPreferences
{
public:
    // Copies the values into the settings (and the project, marked modified
    // when one of its values changed).
    static CPreferencesResult Apply(const CPreferenceValues& values, CAppSettings& settings, CBriselDoc* doc);
    // Writes the sheet's keys of the settings, in their order, and
    // "/FileTypes".
    static void Write(wxConfigBase& config, const CAppSettings& settings);

    // One page of the sheet: made as a child of the sheet's book, editing values.
    struct CPage
    {
        wxString label;
        std::function<wxWindow*(wxWindow* book, CPreferenceValues& values)> create;
    };
    // The pages, registered by the application shell: "HTML", "Publish",
    // "Miscellaneous". The command is unavailable until they are.
    static std::vector<CPage>& Pages();

    // The whole command: shows the sheet over parent; on OK applies the
    // values, writes the configuration and returns true.
    static bool Run(wxWindow* parent, CAppSettings& settings, CBriselDoc* doc, wxConfigBase* config,
                    CPreferencesResult& result);
};
