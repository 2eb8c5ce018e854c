// The preferences command: the sheet "Preferences" with the pages "HTML",
// "Publish" and "Miscellaneous" of the application shell, filled from the
// application's settings and the open project's generation values. OK
// stores the project's values (the project becomes modified when one
// changed), then the application's, which writes the configuration; a new
// interface language is loaded after the command has returned. Cancel
// changes and writes nothing.
#pragma once

#include "app/PreferenceValues.h"

class CBriselDoc;
class wxWindow;

// What OK changed that the main window acts on.
struct CPreferencesResult
{
    bool m_bLanguageChanged = false;
    bool m_bProjectChanged = false;
};

class CPreferences
{
public:
    // The values the sheet opens with: the application's settings; with a
    // project open, its generation switches in place of the shared ones and
    // its own values.
    static CPreferenceValues ValuesFor(const CBriselDoc* doc);
    // Copies the project's values back; true (and the project modified)
    // when one of them changed.
    static bool StoreProjectValues(const CPreferenceValues& values, CBriselDoc* doc);
    // Stores the values: the project's, then the application's settings and
    // keys. A changed language is stored and its loading queued to run once
    // the current command has returned.
    static CPreferencesResult Apply(const CPreferenceValues& values, CBriselDoc* doc);

    // The whole command over parent; true on OK.
    static bool Run(wxWindow* parent, CBriselDoc* doc, CPreferencesResult& result);
};
