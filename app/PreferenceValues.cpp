/*
 * Copies the application's settings out for editing and puts an edited copy back, and packs string
 * lists into escaped records, where JoinRecord and SplitRecord must keep the same escaping.
 */
#include "app/PreferenceValues.h"

#include "app/BriselApp.h"

CPreferenceValues CPreferenceValues::FromSettings()
{
    CPreferenceValues values;
    values.settings = GetAppSettings();
    return values;
}

bool ApplyPreferences(const CPreferenceValues& values)
{
    CAppSettings& settings = GetAppSettings();
    // Copied before the assignment below, because settings refers to the live object and the old
    // language would be gone.
    const wxString oldLanguage = settings.m_strLanguage;
    settings = values.settings;
    CBriselApp::StoreFileTypes();
    CBriselApp::StoreSettings(CAppSettings::GetPreferenceKeys());
    if (settings.m_strLanguage.length() == oldLanguage.length() && settings.m_strLanguage == oldLanguage)
        return false;
    CBriselApp::ReloadLanguage();
    return true;
}

wxString JoinRecord(const wxArrayString& fields)
{
    wxString record;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (i)
            record += '|';
        for (wxUniChar c : fields[i])
        {
            if (c == '|' || c == '\\')
                record += '\\';
            record += c;
        }
    }
    return record;
}

wxArrayString SplitRecord(const wxString& record, size_t count)
{
    wxArrayString fields;
    wxString field;
    for (size_t i = 0; i < record.length(); ++i)
    {
        const wxUniChar c = record[i];
        // The character after a backslash is taken literally; a lone backslash at the very end is
        // kept as it is.
        if (c == '\\' && i + 1 < record.length())
            field += record[++i];
        else if (c == '|')
        {
            fields.Add(field);
            field.clear();
        }
        else
            field += c;
    }
    // No "|" follows the last field, so it is added here; an empty record gives one empty field.
    fields.Add(field);
    while (fields.size() < count)
        fields.Add(wxString());
    return fields;
}
