/*
 * Builds the background and border rows of a property grid page from a CBriselObject and writes an
 * edited row back into that object. The append functions name each row with a caller's prefix and
 * a key; ApplyBackgroundOrBorderRow chooses the field by the bare key, while ShowBackgroundRows
 * looks rows up by the full name, so one set of rows needs the same prefix throughout. Appending
 * hides nothing: ShowBackgroundRows has to run afterwards to fit the rows to the fill type, and a
 * change of BackgroundMode runs it again. The functions keep no state of their own; the object
 * holds the values.
 */
#include "objects/text/ui/TextRows.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "model/GradientColor.h"
#include "objects/BriselObject.h"
#include "objects/ui/BoxRows.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// With the prefix "Box" and the key "Repeat" the row is named "Box.Repeat". Appending and lookup
// both go through here, so the two cannot drift apart.
wxString Name(const char* prefix, const char* key)
{
    return wxString(prefix) + "." + key;
}

// Hands the row back so that calls can be nested around Append. A null row or an empty text sets
// no help, which is how the rows without a description pass through.
wxPGProperty* Help(wxPropertyGridPage* page, wxPGProperty* row, const wxString& text)
{
    if (row && !text.empty())
        page->SetPropertyHelpString(row, text);
    return row;
}

// A choice row offering one of the lists of objects/ui/BoxRows.h.
template <size_t Count>
wxPGProperty* Choice(wxPropertyGridPage* page, const wxString& label, const wxString& name,
                     const char* const (&items)[Count], int value, const wxString& help)
{
    // The size of the list is deduced from the array itself, so items has to be a real array and
    // not a pointer.
    wxPGChoices choices;
    for (const char* item : items)
        choices.Add(wxGetTranslation(item));
    // Choices added without a value are numbered by position, so the row's value is an index into
    // items and is stored in the object as such. A stored value outside the list selects the first
    // entry: with four items, 3 stays 3, but 4 and -1 both become 0. The object itself is not
    // corrected.
    const int selected = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
    return Help(page, page->Append(new wxEnumProperty(label, name, choices, selected)), help);
}

wxPGProperty* Spin(wxPropertyGridPage* page, wxPGProperty* row, int low, int high)
{
    // The spin editor exists only once RegisterAdditionalEditors has run, so that call has to come
    // before any row is passed here. Unlike Help, this needs a row that is not null.
    row->SetEditor(wxPGEditor_SpinCtrl);
    // The limits also apply to a number typed into the row, not just to the spin buttons.
    row->SetAttribute(wxPG_ATTR_MIN, low);
    row->SetAttribute(wxPG_ATTR_MAX, high);
    (void)page;
    return row;
}

wxPGProperty* Spin(wxPropertyGridPage* page, wxPGProperty* row, storedgeometry::SRowRange range)
{
    return Spin(page, row, range.low, range.high);
}
} // namespace

namespace TextRows
{
void AppendBackgroundRows(wxPropertyGridPage* page, CBriselObject& o, const char* prefix)
{
    wxPropertyGridInterface::RegisterAdditionalEditors();
    page->Append(new wxPropertyCategory(_("Background"), Name(prefix, "Background")));
    Choice(page, _("Background Mode"), Name(prefix, "BackgroundMode"), BoxRows::FillTypes, o.m_nFillType,
           _("Specifies the fill effect."));
    // An unset colour is displayed as white, but the object's colour stays unset until the row is
    // edited.
    Help(page,
         page->Append(new wxColourPropertyVrn(_("Background Color"), Name(prefix, "BackgroundColor"),
                                              o.m_colFill.IsOk() ? o.m_colFill : *wxWHITE)),
         _("Specifies the background color."));
    wxPGProperty* image =
        Help(page, page->Append(new wxFilePropertyEx(_("Background Image"), Name(prefix, "BackgroundImage"),
                                                     o.m_strBackgroundImage)),
             _("Specifies the background image."));
    image->SetAttribute(wxPG_FILE_WILDCARD,
                        _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                          "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All "
                          "Files (*.*)|*.*"));
    image->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);
    {
        wxPGChoices sizes;
        // An entry without text skips the translation lookup, because gettext catalogues keep
        // their header under the empty message.
        for (const char* size : {"", "cover", "contain", "100% 100%", "50px 50px"})
            sizes.Add(size[0] ? wxGetTranslation(size) : wxString());
        // An editable list: sizes other than those offered can be typed, so the value is handled
        // as text and not as an index.
        Help(page,
             page->Append(new wxEditEnumProperty(_("Background Size"), Name(prefix, "BackgroundSize"), sizes,
                                                 o.m_strBackgroundSize)),
             _("Specifies the size of the background image."));
    }
    Help(page,
         page->Append(new wxColourPropertyVrn(_("Gradient Color"), Name(prefix, "GradientColor"),
                                              o.m_colFill2.IsOk() ? o.m_colFill2 : *wxWHITE)),
         _("Specifies the gradient color."));
    {
        wxPGChoices names;
        int selected = 0;
        CArrayGradientColor& gradients = CBriselApp::GetGradients();
        for (size_t i = 0; i < gradients.GetCount(); ++i)
        {
            names.Add(gradients[i].GetName());
            // Names are compared without regard to case. If several match, the last one is
            // selected; if none does, the first gradient is shown while the object keeps its own
            // name.
            if (gradients[i].GetName().CmpNoCase(o.m_strGradientName) == 0)
                selected = static_cast<int>(i);
        }
        page->Append(new wxEnumProperty(_("Gradient Name"), Name(prefix, "GradientName"), names,
                                        names.GetCount() ? selected : 0));
    }
    Choice(page, _("Gradient Style"), Name(prefix, "GradientStyle"), BoxRows::GradientStyles, o.m_nGradientStyle,
           wxString());
    Choice(page, _("Horizontal Alignment"), Name(prefix, "HorizontalAlignment"), BoxRows::HorizontalPositions,
           o.m_nImageHorizontalPos, wxString());
    Choice(page, _("Repeat"), Name(prefix, "Repeat"), BoxRows::Repeats, o.m_nImageRepeat, wxString());
    Choice(page, _("Vertical Alignment"), Name(prefix, "VerticalAlignment"), BoxRows::VerticalPositions,
           o.m_nImageVerticalPos, wxString());
}

void AppendBorderRows(wxPropertyGridPage* page, CBriselObject& o, const char* prefix)
{
    // Repeated here because the border rows can be appended without the background rows, and both
    // number rows below use the spin editor.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    page->Append(new wxPropertyCategory(_("Border"), Name(prefix, "Border")));
    Help(page,
         page->Append(new wxColourPropertyVrn(_("Border Color"), Name(prefix, "BorderColor"),
                                              o.m_colBorder.IsOk() ? o.m_colBorder : *wxBLACK)),
         _("Specifies the color of the border."));
    Help(page,
         Spin(page,
              page->Append(new wxIntProperty(_("Border Radius"), Name(prefix, "BorderRadius"), o.m_nBorderRadius)),
              BoxRows::BorderRange),
         _("Specifies the radius of the border."));
    Choice(page, _("Border Style"), Name(prefix, "BorderStyle"), BoxRows::BorderStylesWithDefault, o.m_nBorderStyle,
           _("Specifies the style of the border."));
    Help(page,
         Spin(page, page->Append(new wxIntProperty(_("Border Width"), Name(prefix, "BorderWidth"), o.m_nBorderWidth)),
              BoxRows::BorderRange),
         _("Specifies the width of the border."));
}

// Reads the fill type from the object, not from the BackgroundMode row, so a new mode has to be
// stored before the call. A null grid is ignored.
void ShowBackgroundRows(wxPropertyGridInterface* grid, CBriselObject& o, const char* prefix)
{
    if (!grid)
        return;
    const int fill = o.m_nFillType;
    // BackgroundMode is left out of the table, so the row that switches the others is never hidden
    // here. A fill type of 4, for example, shows GradientStyle and GradientName.
    const struct
    {
        const char* key;
        bool shown;
    } rules[] = {
        {"BackgroundColor", fill == FillSolid || fill == FillGradient},
        {"BackgroundImage", fill == FillImage},
        {"BackgroundSize", fill == FillImage},
        {"HorizontalAlignment", fill == FillImage},
        {"Repeat", fill == FillImage},
        {"GradientColor", fill == FillGradient},
        {"GradientStyle", fill == FillGradient || fill == 4},
        {"GradientName", fill == 4},
        {"VerticalAlignment", fill == FillImage},
    };
    for (const auto& rule : rules)
    {
        // A row that is not in the grid is passed over, so a page may hold just some of these
        // rows.
        if (wxPGProperty* row = grid->GetPropertyByName(Name(prefix, rule.key)))
            grid->HideProperty(row, !rule.shown);
    }
}

wxPropertyGridInterface* GridOf(wxPGProperty* property)
{
    if (!property)
        return nullptr;
    // For a row on a manager's page the page itself is returned, since its lookup by name searches
    // that page's own rows, whichever page is on display.
    if (wxPropertyGridPage* page = wxDynamicCast(property->GetParentState(), wxPropertyGridPage))
        return page;
    return property->GetGrid();
}

// Choice rows carry a long and check rows a bool, which becomes 1 or 0. Anything else, an
// unspecified value included, counts as 0. The property must not be null.
long NumberOf(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

// The key comes without the prefix, which serves only to find the rows to show or hide. True means
// that the key belongs to these rows, even when an unusable colour left the object unchanged;
// false leaves the key to the caller.
bool ApplyBackgroundOrBorderRow(CBriselObject& o, const wxString& key, wxPGProperty* property,
                                wxImage& backgroundImage, bool growWithBorder, const char* prefix)
{
    const wxVariant value = property->GetValue();
    wxColour colour;
    // The colour stays invalid for other value types, and the colour branches below then keep the
    // object's present colour.
    if (value.GetType() == "wxColour")
        colour << value;
    const long number = NumberOf(property);
    if (key == "BackgroundColor")
    {
        if (colour.IsOk())
            o.m_colFill = colour;
    }
    else if (key == "BackgroundMode")
    {
        o.m_nFillType = static_cast<int>(number);
        // Leaving the image fill drops the file name, so returning to it later starts without an
        // image.
        if (o.m_nFillType != FillImage)
            o.m_strBackgroundImage.clear();
        ShowBackgroundRows(GridOf(property), o, prefix);
        wxPGPropertyFixFocus(property);
    }
    else if (key == "BackgroundImage")
    {
        o.m_strBackgroundImage = property->GetValueAsString();
        // The picture already loaded belongs to the previous file name, so it is released when the
        // name changes.
        backgroundImage.Destroy();
        o.m_bAssetsModified = true;
    }
    else if (key == "BackgroundSize")
        o.m_strBackgroundSize = property->GetValueAsString();
    else if (key == "GradientColor")
    {
        if (colour.IsOk())
            o.m_colFill2 = colour;
    }
    else if (key == "GradientStyle")
        o.m_nGradientStyle = static_cast<int>(number);
    else if (key == "GradientName")
        o.m_strGradientName = property->GetValueAsString();
    else if (key == "HorizontalAlignment")
        o.m_nImageHorizontalPos = static_cast<int>(number);
    else if (key == "Repeat")
        o.m_nImageRepeat = static_cast<int>(number);
    else if (key == "VerticalAlignment")
        o.m_nImageVerticalPos = static_cast<int>(number);
    else if (key == "BorderColor")
    {
        if (colour.IsOk())
            o.m_colBorder = colour;
    }
    else if (key == "BorderStyle")
        o.m_nBorderStyle = static_cast<int>(number);
    else if (key == "BorderWidth")
    {
        const int width = static_cast<int>(number);
        if (growWithBorder)
        {
            // The text area keeps its size; a box never shrinks below 2 by 2.
            const int delta = 2 * (width - o.m_nBorderWidth);
            o.m_rect.width = std::max(2, o.m_rect.width + delta);
            o.m_rect.height = std::max(2, o.m_rect.height + delta);
        }
        // Stored last, because the delta above needs the old width.
        o.m_nBorderWidth = width;
    }
    else if (key == "BorderRadius")
    {
        o.m_nBorderRadius = static_cast<int>(number);
        o.DestroyBoxShadow();
    }
    else
        return false;
    return true;
}
} // namespace TextRows
