// What the three pages of the preferences sheet edit: a copy of the
// application's settings (with the publish file types) and the open
// project's generation values. The sheet fills a copy, hands it to each page
// (COptionsPage::ReadValues), collects it back after OK (WriteValues) and
// applies it; Cancel discards the copy, so nothing is written.
#pragma once

#include "app/AppSettings.h"

#include <wx/arrstr.h>

struct CPreferenceValues
{
    CAppSettings settings;

    // Values of the open project; with no project the new-project defaults,
    // which are then neither shown from nor stored into any project.
    bool hasProject = false;
    bool keepInlineStyles = false;
    bool includeVisibility = true;
    int fontFaceMode = 0; // 0 none, 1 manual @font-face, 2 Google Fonts
    wxArrayString webFonts; // "family|eot|svg|ttf|woff", fields escaped

    // The application's current settings and the new-project defaults.
    static CPreferenceValues FromSettings();
};

// Makes values.settings the application's settings, stores the file types,
// then the 23 preference keys, and reloads the interface language when it
// changed (exact comparison). True when the language was reloaded.
bool ApplyPreferences(const CPreferenceValues& values);

// A record of fields joined by "|", each "|" and "\" escaped with "\"; and
// back (missing fields read as empty, at least count fields).
wxString JoinRecord(const wxArrayString& fields);
wxArrayString SplitRecord(const wxString& record, size_t count);
