// The per-user settings of the program with their defaults. The application
// loads them from its configuration file at start-up; code that runs without
// a window (generation, tests, benchmarks) reads the defaults or what a test
// set.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

struct CAppSettings
{
    bool m_bCopyTemplates = true;
    bool m_bCopyThemes = true;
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

    // "/FileTypes": an extension, "|" and the publish sub-folder of such files.
    wxArrayString m_arrFileTypes = DefaultFileTypes();

    static wxArrayString DefaultFileTypes();
};

// The settings of this process.
CAppSettings& GetAppSettings();
