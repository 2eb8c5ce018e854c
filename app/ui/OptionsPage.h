// A page of the preferences sheet. The sheet creates the pages with
// CreatePreferencePages, gives each the values to show (ReadValues), and
// after OK collects them (WriteValues) before applying them
// (ApplyPreferences). A page never reads or writes the configuration.
#pragma once

#include <wx/panel.h>

#include <vector>

class wxBookCtrlBase;
struct CPreferenceValues;

class COptionsPage : public wxPanel
{
public:
    // Copies the values into the page's members and controls.
    virtual void ReadValues(const CPreferenceValues& values) = 0;
    // Copies the controls into the members and the members into values;
    // false (values unchanged) when a control holds a value it refuses.
    virtual bool WriteValues(CPreferenceValues& values) = 0;

protected:
    // Panel with the sheet's page style and the small system font.
    bool CreatePage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
};

// Adds the pages "HTML", "Publish" and "Miscellaneous" to book, in this
// order, each already filled with values; the first is selected.
std::vector<COptionsPage*> CreatePreferencePages(wxBookCtrlBase* book, const CPreferenceValues& values);
