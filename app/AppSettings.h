// The per-user settings of the program with their defaults. The application
// loads them from its configuration file at start-up; code that runs without
// a window (generation, tests, benchmarks) reads the defaults or what a test
// set.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

class CConfigStore;

struct CAppSettings
{
    bool m_bCopyTemplates = true;
    bool m_bCopyThemes = true;
    // The shipped themes the user removed in the theme manager, which the
    // start-up copy leaves out: the names joined by "|" ("\\" escapes).
    wxString m_strRemovedThemes;
    bool m_bShowGrid = false;
    bool m_bSnapToGrid = false;
    bool m_bShowRulers = true;
    bool m_bShowBreakPointsToolbar = true;
    bool m_bShowRulerGuides = true;
    bool m_bSnapToGuideLines = true;
    bool m_bRulerGuidesOnTop = true;
    bool m_bGridOnTop = false;
    bool m_bShowOutlines = false;
    bool m_bShowTableCellOutlines = true;
    int m_nHorzSpace = 10;
    int m_nVertSpace = 10;
    bool m_bWebSafeFonts = true;
    bool m_bIncludePageNameInID = false;
    wxString m_strImagesPrefix = "img";
    bool m_bUsePageName = false;
    bool m_bRemovePreviewFiles = true;
    bool m_bPreviewRemovePHP = true;
    bool m_bEnableAssetManagement = true;
    bool m_bEnableDocking = false;
    int m_nPreviewScope = 0;
    bool m_bExternalStyleSheet = false;
    bool m_bExternalGlobalStyleSheet = false;
    bool m_bUseCSS3Gradients = true;
    bool m_bEnableHtmlFormatter = false;
    bool m_bOptimizeInlineStyles = false;
    bool m_bEnableLogging = false;
    int m_nPublishTimeout = 30;
    bool m_bHideNewObjects = true;
    bool m_bHighlightNonResponsive = false;
    bool m_bRenderInvisible = false;
    wxString m_strLanguage = "English";
    wxString m_strSandboxFolder;
    // Empty means the "backups" folder inside the per-user data folder.
    wxString m_strBackupFolder;
    int m_nMaxBackups = 5;
    int m_nAutoBackup = 0;
    wxColour m_colGrid = wxColour(0, 0, 0);
    wxColour m_colGuide = wxColour(192, 192, 192);
    bool m_bEnableContextMenu = false;
    // Base address of the web-font service whose style sheets published
    // pages link for fonts that are not web-safe; ends in "/".
    wxString m_strWebFontService = "https://fonts.googleapis.com/";
    // Hosts of the payment service's web payment endpoint (live and
    // sandbox) that published payment buttons post to, over https.
    wxString m_strPayPalHost = "www.paypal.com";
    wxString m_strPayPalSandboxHost = "www.sandbox.paypal.com";
    // Host (with an optional ":port") of the extension server whose
    // catalogue the extension manager offers, over https; empty for none.
    wxString m_strExtensionServer;

    // "/FileTypes": an extension, "|" and the publish sub-folder of such files.
    wxArrayString m_arrFileTypes = DefaultFileTypes();

    static wxArrayString DefaultFileTypes();

    // Every root key of the configuration, in the order they are read.
    static const wxArrayString& GetKeys();
    // The keys the preferences sheet writes on every OK, and those the
    // guide and grid settings write.
    static const wxArrayString& GetPreferenceKeys();
    static const wxArrayString& GetGuideSettingKeys();

    // Reads every root key; a missing or damaged value gives the default
    // (BackupFolder's is the "backups" folder in userDataFolder, ending in a
    // separator). Grid spacings below 4 become 4.
    void Load(CConfigStore& store, const wxString& userDataFolder);
    // Writes the named root keys from the members; unknown names are
    // skipped. False when one of them is unknown.
    bool Store(CConfigStore& store, const wxArrayString& keys) const;
    // The member of a root key as text (bools "1"/"0", colours their stored
    // integer); "" for an unknown key. For tests and diagnostics.
    wxString GetValueText(const wxString& key) const;
};

// The settings of this process.
CAppSettings& GetAppSettings();
