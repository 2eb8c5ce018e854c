// Small helpers every menu kind's inspector rows use: appending a row with
// its help text, a spin editor with its range, a row's value as a number,
// the font sizes the size rows offer and the main window for the dialogs a
// row opens.
#pragma once

#include "model/BriselUi.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

namespace MenuRowHelpers
{
inline constexpr int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                                     22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// The main window, or null where there is none (tests, generation).
inline wxWindow* MainWindow()
{
    CBriselUi* ui = CBriselUi::Get();
    return ui ? ui->GetMainWindow() : nullptr;
}

// A check box, a number or a number typed as text, as an int.
inline int IntValue(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    if (value.GetType() == "bool")
        return value.GetBool() ? 1 : 0;
    if (value.GetType() == "long")
        return static_cast<int>(value.GetLong());
    long number = 0;
    property->GetValueAsString().ToLong(&number);
    return static_cast<int>(number);
}

inline wxPGProperty* Add(wxPropertyGridPage* page, wxPGProperty* row, const wxString& help = wxString())
{
    page->Append(row);
    if (!help.empty())
        page->SetPropertyHelpString(row, help);
    return row;
}

inline void Spin(wxPropertyGridPage* page, wxPGProperty* row, int min, int max)
{
    page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(row, wxPG_ATTR_MIN, min);
    page->SetPropertyAttribute(row, wxPG_ATTR_MAX, max);
}
} // namespace MenuRowHelpers
