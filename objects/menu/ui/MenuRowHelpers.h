// Small helpers every menu kind's inspector rows use: appending a row with
// its help text, a spin editor with its range, a row's value as a number or
// a colour, rows shown or hidden together,
// the font sizes the size rows offer and the main window for the dialogs a
// row opens.
#pragma once

#include "controls/ColourPropertyVrn.h"
#include "core/StoredGeometry.h"
#include "model/BriselUi.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>
#include <initializer_list>

namespace MenuRowHelpers
{
// The range of the menus' padding, margin, spacing, border and radius
// rows, which the menus' readings keep.
inline constexpr storedgeometry::SRowRange SpacingRange{0, 99};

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

// A colour row's value written into into when it holds a valid colour;
// into is left as it is otherwise.
inline void ReadColour(wxPGProperty* property, wxColour& into)
{
    const wxVariant value = property->GetValue();
    if (value.GetType() != "wxColour")
        return;
    wxColour c;
    c << value;
    if (c.IsOk())
        into = c;
}

// A font size row's value written into into when it is a size from 1 to
// 999; into is left as it is otherwise.
inline void ReadFontSize(wxPGProperty* property, int& into)
{
    long size = 0;
    if (property->GetValueAsString().ToLong(&size) && size > 0 && size < 1000)
        into = static_cast<int>(size);
}

// A font face row's value written into into unless it is empty.
inline void ReadFace(wxPGProperty* property, wxString& into)
{
    const wxString face = property->GetValueAsString();
    if (!face.empty())
        into = face;
}

// Shows or hides each named row of grid with its children.
inline void ShowRows(wxPropertyGrid* grid, std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names)
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->HideProperty(row, !shown, wxPG_RECURSE);
}

inline wxPGProperty* Add(wxPropertyGridPage* page, wxPGProperty* row, const wxString& help = wxString())
{
    page->Append(row);
    if (!help.empty())
        page->SetPropertyHelpString(row, help);
    return row;
}

// The labels, translated, numbered from 0.
inline wxPGChoices Choices(std::initializer_list<const char*> labels)
{
    wxPGChoices choices;
    int i = 0;
    for (const char* label : labels)
        choices.Add(wxGetTranslation(label), i++);
    return choices;
}

// A row choosing one of labels, value clamped to them.
inline wxPGProperty* Choice(wxPropertyGridPage* page, const char* name, std::initializer_list<const char*> labels,
                            int value, const wxString& help = wxString())
{
    wxPGChoices choices = Choices(labels);
    const int count = static_cast<int>(choices.GetCount());
    return Add(page, new wxEnumProperty(wxGetTranslation(name), name, choices, std::clamp(value, 0, count - 1)), help);
}

// A colour row; a colour that is not set shows as black.
inline wxPGProperty* Colour(wxPropertyGridPage* page, const char* name, const wxColour& value,
                            const wxString& help = wxString())
{
    return Add(page, new wxColourPropertyVrn(wxGetTranslation(name), name, value.IsOk() ? value : *wxBLACK), help);
}

inline void Spin(wxPropertyGridPage* page, wxPGProperty* row, int min, int max)
{
    page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(row, wxPG_ATTR_MIN, min);
    page->SetPropertyAttribute(row, wxPG_ATTR_MAX, max);
}

inline void Spin(wxPropertyGridPage* page, wxPGProperty* row, storedgeometry::SRowRange range)
{
    Spin(page, row, range.low, range.high);
}

// A row choosing one of a kind's own lists, which its reading keeps.
template <size_t Count>
inline wxPGProperty* Choice(wxPropertyGridPage* page, const char* name, const char* const (&labels)[Count], int value,
                            const wxString& help = wxString())
{
    wxPGChoices choices;
    for (size_t i = 0; i < Count; ++i)
        choices.Add(wxGetTranslation(labels[i]), static_cast<int>(i));
    return Add(
        page,
        new wxEnumProperty(wxGetTranslation(name), name, choices, std::clamp(value, 0, static_cast<int>(Count) - 1)),
        help);
}
} // namespace MenuRowHelpers
