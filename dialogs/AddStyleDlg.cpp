/*
 * Edits a style in a property grid whose rows are grouped by category. OnInitDialog builds the
 * rows from m_Style and must run once, after Create and after the caller has set m_Style. A typed
 * value passes OnPropertyGridChanging, which can veto it, and then OnPropertyGridChange, where
 * ApplyRow writes it into m_Style at once; pasted text goes through PasteText to the same
 * ApplyRow. Since edits land in m_Style before OK, its content is meant for use after OK and not
 * after Cancel. The row's internal name, as RowName builds it, ties the grid to the style's
 * members.
 */
#include "dialogs/AddStyleDlg.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "core/ModalDialog.h"
#include "dialogs/RefusalMessage.h"
#include "model/AnimationKeyFrames.h"
#include "model/StyleRanges.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/fontenum.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

#include <algorithm>
#include <map>

namespace
{
// Texts as stored in the style. The row shows them translated, and ApplyRow turns a shown text
// back into its entry here.
const char* const kBackgroundSizes[] = {"", "cover", "contain", "100% 100%", "50px 50px"};
// The order matters: the flag rows take position 0 as not set, 1 as true and 2 as false.
const char* const kFlags[] = {"", "true", "false"};
// Offered after an empty entry, so 6 is at position 1 and 8 at position 3; the style stores the
// size as text.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};
// The first two entries are shown untranslated by their position, so new ones belong after "all".
const char* const kTransitionProperties[] = {
    "", "all", "background-color", "background-image", "background-position", "border-bottom-color",
    "border-bottom-width", "border-color", "border-left-color", "border-left-width", "border-radius",
    "border-right-color", "border-right-width", "border-spacing", "border-top-color", "border-top-width",
    "border-width", "bottom", "box-shadow", "color", "clip", "font-size", "font-weight", "height", "left",
    "letter-spacing", "line-height", "margin", "margin-bottom", "margin-left", "margin-right", "margin-top",
    "max-height", "max-width", "min-height", "min-width", "opacity", "outline-color", "outline-offset",
    "outline-width", "padding", "padding-bottom", "padding-left", "padding-right", "padding-top", "right",
    "text-indent", "text-shadow", "top", "transform", "transform-3d", "vertical-align", "visibility", "width",
    "word-spacing", "z-index"};

template <size_t N>
wxArrayString Texts(const char* const (&entries)[N])
{
    wxArrayString texts;
    for (const char* entry : entries)
        texts.Add(entry);
    return texts;
}

// Entries shown translated (the empty entry stays empty); values are positions.
wxPGChoices MakeChoices(const wxArrayString& texts, bool translate)
{
    wxPGChoices choices;
    // The empty entry bypasses wxGetTranslation because a gettext catalog keeps its header under
    // the empty text.
    for (size_t i = 0; i < texts.size(); ++i)
        choices.Add(translate && !texts[i].empty() ? wxGetTranslation(texts[i]) : texts[i], static_cast<int>(i));
    return choices;
}

// The stored texts of each text-choice row, by internal name: what the
// row's chosen position stands for, untranslated.
std::map<wxString, wxArrayString>& TextChoices()
{
    // One map for the whole program: OnInitDialog overwrites the lists, so ApplyRow finds those of
    // the dialog initialised last.
    static std::map<wxString, wxArrayString> choices;
    return choices;
}

wxColour ColourOf(const wxVariant& value)
{
    return wxColourPropertyEx::GetColourValue(value);
}

// The style editor's grid tells a value a row refuses (a number row's out
// of its bounds, a length row's number out of its range) over the editor,
// through the one seam of modal dialogs; the row keeps the text typed, for
// the user to change.
class CStyleGrid : public wxPropertyGrid
{
public:
    CStyleGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
        : wxPropertyGrid(parent, id, pos, size, style)
    {
        // The cell is marked and the editor stays in the row, and wxPG_VFB_SHOW_MESSAGE is what
        // leads to DoShowPropertyError below.
        SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL | wxPG_VFB_SHOW_MESSAGE);
    }

protected:
    void DoShowPropertyError(wxPGProperty* /*property*/, const wxString& message) override
    {
        wxMessageDialog dialog(wxGetTopLevelParent(this), message, _("Property Error"), wxOK | wxICON_ERROR);
        ShowModalDialog(dialog);
    }
};

// Which length of the style's box a length text row holds (the border
// width, the sides of the padding and of the margin); false for the other
// rows.
bool LengthRow(const wxString& name, CStyle::EBoxLength& which)
{
    // The point in "padding." and "margin." keeps out the composed parent rows, whose names are
    // just "padding" and "margin". When the answer is false, which stays untouched and must not be
    // read.
    if (name == "border_width")
        which = CStyle::EBoxLength::BorderWidth;
    else if (name.StartsWith("padding."))
        which = CStyle::EBoxLength::Padding;
    else if (name.StartsWith("margin."))
        which = CStyle::EBoxLength::Margin;
    else
        return false;
    return true;
}

// Why a length row refuses text, as the number rows say it; empty when it
// takes it. A row takes one length as a browser reads it (CStyle::
// ReadLength), so that the canvas draws and the page shows the same box:
// garbage, two lengths or a unit the browsers do not take there would be
// dropped by them. Its pixels, "em" measured with the style's font
// (fontPixels) and "%" against the widest page, lie within the row's range.
wxString RefuseLength(const wxString& name, const wxString& text, double fontPixels)
{
    CStyle::EBoxLength which;
    if (!LengthRow(name, which))
        return wxString();
    // Form comes before range, because a text that is no length has no pixels to measure.
    if (!CStyle::IsLength(text, which))
        return which == CStyle::EBoxLength::BorderWidth
                   ? _("Value must be one length, such as 2, 2px, 0.5em or 3pt.")
                   : _("Value must be one length, such as 2, 2px, 1.5em, 1rem, 12pt or 10%.");
    // An example: with a font of 20 pixels, "1.5em" counts as 30 pixels, and that number is held
    // against the range.
    if (CStyle::LengthWithin(text, which, fontPixels))
        return wxString();
    const storedgeometry::SRowRange range = CStyle::RangeOf(which);
    return wxString::Format(_("Value must be between %s and %s."), wxString::Format("%d", range.low),
                            wxString::Format("%d", range.high));
}

// The internal name of a row: its own name, or for the side rows of
// "Margin" and "Padding" the parent's name, a point and the side.
wxString RowName(wxPGProperty* row)
{
    if (!row)
        return wxString();
    // The sides need the parent's name because "top" occurs under both "margin" and "padding": the
    // rows become "margin.top" and "padding.top". A row under a category keeps its plain name,
    // such as "border_width".
    wxPGProperty* parent = row->GetParent();
    if (parent && !parent->IsCategory() && !parent->IsRoot())
        return parent->GetBaseName() + "." + row->GetBaseName();
    return row->GetBaseName();
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAddStyleDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CAddStyleDlg, wxDialog)
    EVT_PG_CHANGING(CAddStyleDlg::ID_GRID, CAddStyleDlg::OnPropertyGridChanging)
    EVT_PG_CHANGED(CAddStyleDlg::ID_GRID, CAddStyleDlg::OnPropertyGridChange)
    EVT_PG_RIGHT_CLICK(CAddStyleDlg::ID_GRID, CAddStyleDlg::OnPropertyGridRightClick)
wxEND_EVENT_TABLE()
// clang-format on

CAddStyleDlg::CAddStyleDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CAddStyleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddStyleDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);

    m_pGrid = new CStyleGrid(this, ID_GRID, wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 200)),
                             wxPG_SPLITTER_AUTO_CENTER | wxPG_DEFAULT_STYLE);
    m_pGrid->SetMarginColour(wxColour(242, 245, 249));
    m_pGrid->SetCaptionBackgroundColour(wxColour(242, 245, 249));
    m_pGrid->SetCaptionTextColour(wxColour(98, 112, 128));
    m_pGrid->SetLineColour(wxColour(223, 223, 223));
    m_pGrid->SetSelectionBackgroundColour(wxColour(111, 166, 222));
    inner->Add(m_pGrid, 1, wxEXPAND | wxALL, 6);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    buttons->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // With Cancel as the default button, Enter that reaches the dialog does not accept the style.
    cancel->SetDefault();
}

wxString CAddStyleDlg::RefuseName(const wxString& name, const wxArrayString& otherNames)
{
    // Strip works on a copy here, so a name of blanks counts as empty while the caller's text is
    // untouched.
    if (wxString(name).Strip(wxString::both).empty())
        return _("A style needs a name.");
    for (const wxString& other : otherNames)
    {
        // Upper and lower case count as equal: "Title" is refused when "title" exists. The name is
        // compared with its outer blanks, so it should arrive trimmed, and the list must leave out
        // the style's own name.
        if (other.IsSameAs(name, false))
            return wxString::Format(_("The name '%s' is already in use."), name);
    }
    return wxString();
}

bool CAddStyleDlg::TransferDataFromWindow()
{
    // A name typed into the row and not yet committed is the row's value;
    // a value the row refuses keeps the editor open (the grid told why).
    if (m_pGrid && !m_pGrid->CommitChangesFromEditor())
        return false;
    if (!wxDialog::TransferDataFromWindow())
        return false;
    // Blanks around a name would end up in the style sheet's class name.
    m_Style.m_strName.Trim(true).Trim(false);
    const wxString refusal = RefuseName(m_Style.m_strName, m_OtherNames);
    if (refusal.empty())
        return true;
    ShowRefusal(this, refusal);
    // Brings the user back to the row to correct; returning false keeps the dialog open.
    if (wxPGProperty* row = FindRow("name"); row && m_pGrid)
        m_pGrid->SelectProperty(row, true);
    return false;
}

// Compares the shown labels exactly, case included. The answer 0 means the first entry or no
// match: with the labels "", "8", "9" the text "9" gives 2, and "7" gives 0.
int CAddStyleDlg::GetStringIndex(const wxPGChoices& choices, const wxString& text)
{
    for (unsigned i = 0; i < choices.GetCount(); ++i)
    {
        if (choices.GetLabel(i) == text)
            return static_cast<int>(i);
    }
    return 0;
}

const wxArrayString& CAddStyleDlg::RowNames()
{
    // Built at the first call and kept. The names are those RowName gives, in grid order; the
    // composed "margin" and "padding" parents are left out because they hold nothing of their own.
    // A new row needs its name here, a row in OnInitDialog and an entry in ApplyRow.
    static const wxArrayString names = [] {
        wxArrayString list;
        for (const char* name :
             {"name", "customstyles", "background_color", "background_image", "background_size",
              "background_halign", "background_repeat", "background_valign", "border_color", "border_radius",
              "border_style", "border_width", "font_bold", "font_italic", "font_family", "font_size",
              "font_strikeout", "text_color", "font_underline", "margin.top", "margin.right", "margin.bottom",
              "margin.left", "padding.top", "padding.right", "padding.bottom", "padding.left", "shadow_color",
              "shadow_blur", "shadow_x", "shadow_y", "textshadow_color", "textshadow_blur", "textshadow_x",
              "textshadow_y", "animation_name", "animation_direction", "animation_duration", "animation_delay",
              "animation_fillmode", "animation_playstate", "animation_timing", "animation_iterations",
              "transition_duration", "transition_delay", "transition_timing", "transition_property"})
            list.Add(name);
        return list;
    }();
    return names;
}

wxPGProperty* CAddStyleDlg::FindRow(const wxString& name) const
{
    if (!m_pGrid)
        return nullptr;
    // Iterates over hidden and collapsed rows too, or the sides of margin and padding, which start
    // collapsed, would not be found.
    for (wxPropertyGridIterator it = m_pGrid->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
    {
        if (RowName(*it) == name && !(*it)->IsCategory())
            return *it;
    }
    return nullptr;
}

void CAddStyleDlg::OnInitDialog()
{
    // The spin editor that the number rows use is registered here, before the first row asks for
    // it, and once is enough for the whole program.
    static bool editorsRegistered = false;
    if (!editorsRegistered)
    {
        wxPropertyGrid::RegisterAdditionalEditors();
        editorsRegistered = true;
    }
    using namespace StyleRanges;
    // Rows are appended below without clearing the grid, so a second run would add them again.
    CStyle& s = m_Style;
    wxPropertyGrid* grid = m_pGrid;
    auto category = [grid](const char* label, const char* name) {
        grid->Append(new wxPropertyCategory(wxGetTranslation(label), name));
    };
    auto text = [grid](const char* label, const char* name, const wxString& value) {
        return grid->Append(new wxStringProperty(wxGetTranslation(label), name, value));
    };
    // An unset background, border or text colour leaves its cell empty; the two shadow colours
    // pass false and are left to what their row displays.
    auto colour = [grid](const char* label, const char* name, const wxColour& value, bool unsetShowsNothing) {
        wxPGProperty* row = grid->Append(new wxColourPropertyVrn(wxGetTranslation(label), name, value));
        if (unsetShowsNothing && !value.IsOk())
            grid->SetPropertyValueUnspecified(row);
        return row;
    };
    auto number = [grid](const char* label, const char* name, int value, storedgeometry::SRowRange range) {
        wxPGProperty* row = grid->Append(new wxIntProperty(wxGetTranslation(label), name, value));
        // Set on the row just made: the text-shadow rows share their labels
        // with the box-shadow rows.
        row->SetEditor(wxPGEditor_SpinCtrl);
        // PasteText reads these two attributes back to refuse a pasted number before the grid
        // does.
        row->SetAttribute(wxPG_ATTR_MIN, range.low);
        row->SetAttribute(wxPG_ATTR_MAX, range.high);
        return row;
    };
    // For members that store the position itself. A value outside the list falls back to 0: with
    // four entries, 7 shows the first one. m_Style keeps the 7 until the row is changed.
    auto intChoice = [grid](const char* label, const char* name, const wxArrayString& entries, bool translate,
                            int value) {
        wxPGChoices choices = MakeChoices(entries, translate);
        const int position = value >= 0 && value < static_cast<int>(entries.size()) ? value : 0;
        return grid->Append(new wxEnumProperty(wxGetTranslation(label), name, choices, position));
    };
    // For members that store a text. The list is put into TextChoices under the row's name, from
    // where ApplyRow fetches the text for the chosen position.
    auto textChoice = [grid](const char* label, const char* name, const wxArrayString& stored, bool translate,
                             int position) {
        TextChoices()[name] = stored;
        wxPGChoices choices = MakeChoices(stored, translate);
        return grid->Append(new wxEnumProperty(wxGetTranslation(label), name, choices, position));
    };
    // Reads the stored text without regard to case, so "TRUE" selects position 1; a text that is
    // neither true nor false shows the empty entry.
    auto flag = [&](const char* label, const char* name, const wxString& value) {
        int position = 0;
        if (value.IsSameAs("true", false))
            position = 1;
        else if (value.IsSameAs("false", false))
            position = 2;
        textChoice(label, name, Texts(kFlags), false, position);
    };
    // A text not in the list gives 0, the empty entry that the lists used here begin with. Showing
    // it does not alter m_Style, as nothing is stored before the row changes.
    auto stringIndex = [](const wxArrayString& texts, const wxString& value) {
        for (size_t i = 0; i < texts.size(); ++i)
        {
            if (texts[i] == value)
                return static_cast<int>(i);
        }
        return 0;
    };

    category("General", "general");
    text("Name", "name", s.m_strName);
    text("CustomStyles", "customstyles", s.m_strCustomStyles);

    category("Background", "background");
    colour("Background Color", "background_color", s.m_clrBackground, true);
    grid->Append(new wxFileProperty(_("Background Image"), "background_image", s.m_strBackgroundImage));
    {
        // An edit row with suggestions: its value is a text and not a position, so it has no list
        // in TextChoices and its own branch in ApplyRow.
        wxPGChoices sizes = MakeChoices(Texts(kBackgroundSizes), true);
        grid->Append(new wxEditEnumProperty(_("Background Size"), "background_size", sizes, s.m_strBackgroundSize));
    }
    intChoice("Horizontal Alignment", "background_halign", Texts(HorizontalPositions), true, s.m_nBackgroundHAlign);
    intChoice("Repeat", "background_repeat", Texts(Repeats), false, s.m_nBackgroundRepeat);
    intChoice("Vertical Alignment", "background_valign", Texts(VerticalPositions), true, s.m_nBackgroundVAlign);

    category("Border", "border");
    colour("Border Color", "border_color", s.m_clrBorder, true);
    number("Border Radius", "border_radius", s.m_nBorderRadius, BorderRadius)
        ->SetHelpString(_("Specifies the radius of the border."));
    intChoice("Border Style", "border_style", Texts(BorderStyles), false, s.m_nBorderStyle);
    // Text and not a number row, because a unit may follow; OnPropertyGridChanging checks it as it
    // does the sides of margin and padding.
    text("Border Width", "border_width", s.m_strBorderWidth);

    category("Font", "font");
    flag("Bold", "font_bold", s.m_strBold);
    flag("Italic", "font_italic", s.m_strItalic);
    {
        wxArrayString offered;
        offered.Add(wxEmptyString);
        for (const wxString& face : CBriselApp::GetFontFamilies(s.m_strFontFamily))
            offered.Add(face);
        m_fontFaces = offered;
        textChoice("Font Family", "font_family", offered, false, stringIndex(offered, s.m_strFontFamily));
    }
    {
        wxArrayString sizes;
        sizes.Add(wxEmptyString);
        for (int size : kFontSizes)
            sizes.Add(wxString::Format("%d", size));
        textChoice("Font Size", "font_size", sizes, false, stringIndex(sizes, s.m_strFontSize));
    }
    flag("StrikeOut", "font_strikeout", s.m_strStrikeOut);
    colour("Text Color", "text_color", s.m_clrText, true);
    flag("Underline", "font_underline", s.m_strUnderline);
    for (const char* box : {"margin", "padding"})
    {
        const bool margin = box[0] == 'm';
        // "<composed>" makes the grid build the parent's text from the four sides.
        wxPGProperty* parent =
            grid->Append(new wxStringProperty(margin ? _("Margin") : _("Padding"), box, "<composed>"));
        // wxPG_DONT_RECURSE confines the lock to the parent, and the sides stay open to editing.
        grid->SetPropertyReadOnly(parent, true, wxPG_DONT_RECURSE);
        // Members and names go in step, top, right, bottom, left; a swapped pair would edit the
        // wrong side.
        const wxString* sides[] = {margin ? &s.m_strMarginTop : &s.m_strPaddingTop,
                                   margin ? &s.m_strMarginRight : &s.m_strPaddingRight,
                                   margin ? &s.m_strMarginBottom : &s.m_strPaddingBottom,
                                   margin ? &s.m_strMarginLeft : &s.m_strPaddingLeft};
        const char* names[] = {"top", "right", "bottom", "left"};
        for (int i = 0; i < 4; ++i)
            grid->AppendIn(parent, new wxStringProperty(wxGetTranslation(names[i]), names[i], *sides[i]));
    }

    category("Shadow", "shadow");
    colour("Shadow Color", "shadow_color", s.m_clrShadow, false);
    number("Shadow Blur", "shadow_blur", s.m_nShadowBlur, ShadowBlur);
    number("Offset X", "shadow_x", s.m_nShadowX, ShadowOffset);
    number("Offset Y", "shadow_y", s.m_nShadowY, ShadowOffset);

    category("Text Shadow", "textshadow");
    colour("Shadow Color", "textshadow_color", s.m_clrTextShadow, false);
    number("Shadow Blur", "textshadow_blur", s.m_nTextShadowBlur, ShadowBlur);
    number("Offset X", "textshadow_x", s.m_nTextShadowX, ShadowOffset);
    number("Offset Y", "textshadow_y", s.m_nTextShadowY, ShadowOffset);

    category("Animations/Transitions", "animations");
    {
        wxArrayString names;
        // The empty entry shifts the library by one: animation 0 is at position 1. The style keeps
        // the name and not the position, so a changed library order does not matter.
        names.Add(wxEmptyString);
        const CArrayAnimationKeyFrames& library = CBriselApp::GetAnimations();
        for (size_t i = 0; i < library.GetCount(); ++i)
            names.Add(library[i].m_strName);
        textChoice("Animation Name", "animation_name", names, false, stringIndex(names, s.m_strAnimationName));
    }
    intChoice("Animation Direction", "animation_direction", Texts(Directions), false, s.m_nAnimationDirection);
    number("Animation Duration", "animation_duration", s.m_nAnimationDuration, Milliseconds);
    number("Animation Delay", "animation_delay", s.m_nAnimationDelay, Milliseconds);
    intChoice("Animation FillMode", "animation_fillmode", Texts(FillModes), false, s.m_nAnimationFillMode);
    intChoice("Animation PlayState", "animation_playstate", Texts(PlayStates), false, s.m_nAnimationPlayState);
    intChoice("Animation Timing Function", "animation_timing", Texts(Timings), false, s.m_nAnimationTiming);
    number("Animation Iteration Count", "animation_iterations", s.m_nAnimationIterationCount, IterationCount);
    number("Transition Duration", "transition_duration", s.m_nTransitionDuration, Milliseconds);
    number("Transition Delay", "transition_delay", s.m_nTransitionDelay, Milliseconds);
    intChoice("Transition Timing Function", "transition_timing", Texts(Timings), false, s.m_nTransitionTiming);
    {
        // Not made through textChoice, because "" and "all" are shown as they are while the rest
        // is translated; the stored list is entered in TextChoices by hand for ApplyRow.
        const wxArrayString properties = Texts(kTransitionProperties);
        wxPGChoices choices;
        for (size_t i = 0; i < properties.size(); ++i)
            choices.Add(i < 2 ? properties[i] : wxGetTranslation(properties[i]), static_cast<int>(i));
        TextChoices()["transition_property"] = properties;
        grid->Append(new wxEnumProperty(_("Transition Property"), "transition_property", choices,
                                        stringIndex(properties, s.m_strTransitionProperty)));
    }

    grid->Collapse("margin");
    grid->Collapse("padding");
}

// Answers false when nothing was stored: no row, a category, a missing value or a name not known
// below.
bool CAddStyleDlg::ApplyRow(wxPGProperty* row)
{
    if (!row || row->IsCategory())
        return false;
    const wxString name = RowName(row);
    const wxVariant value = row->GetValue();
    const bool colourRow = name == "background_color" || name == "border_color" || name == "text_color" ||
                           name == "shadow_color" || name == "textshadow_color";
    // A null value is skipped and leaves the member as it was, except in a colour row, where it
    // goes on to ColourOf.
    if (!colourRow && value.IsNull())
        return false;
    CStyle& s = m_Style;
    const wxString valueText = value.IsNull() ? wxString() : row->GetValueAsString();
    // Choice rows and number rows both carry a long: a position for the former, the number itself
    // for the latter.
    const int number = value.GetType() == "long" ? static_cast<int>(value.GetLong()) : 0;
    // A text chosen from a list is stored as the list holds it, untranslated.
    auto chosenText = [&]() {
        // A position outside the stored list gives an empty text, which clears the member.
        const auto found = TextChoices().find(name);
        if (found == TextChoices().end() || number < 0 || number >= static_cast<int>(found->second.size()))
            return wxString();
        return found->second[number];
    };

    // Four tables by kind of storage pair row names with members of m_Style. They are built anew
    // in each call, since they point into this dialog's m_Style. A name belongs in one table; the
    // first table that has it wins.
    std::map<wxString, wxString*> texts = {
        {"name", &s.m_strName},           {"customstyles", &s.m_strCustomStyles},
        {"background_image", &s.m_strBackgroundImage}, {"border_width", &s.m_strBorderWidth},
        {"margin.top", &s.m_strMarginTop}, {"margin.right", &s.m_strMarginRight},
        {"margin.bottom", &s.m_strMarginBottom}, {"margin.left", &s.m_strMarginLeft},
        {"padding.top", &s.m_strPaddingTop}, {"padding.right", &s.m_strPaddingRight},
        {"padding.bottom", &s.m_strPaddingBottom}, {"padding.left", &s.m_strPaddingLeft}};
    // These rows hold a position while the style wants the text, hence chosenText and not the
    // translated label.
    std::map<wxString, wxString*> choiceTexts = {
        {"font_bold", &s.m_strBold},           {"font_italic", &s.m_strItalic},
        {"font_family", &s.m_strFontFamily},   {"font_size", &s.m_strFontSize},
        {"font_strikeout", &s.m_strStrikeOut}, {"font_underline", &s.m_strUnderline},
        {"animation_name", &s.m_strAnimationName}, {"transition_property", &s.m_strTransitionProperty}};
    std::map<wxString, int*> numbers = {
        {"background_halign", &s.m_nBackgroundHAlign}, {"background_repeat", &s.m_nBackgroundRepeat},
        {"background_valign", &s.m_nBackgroundVAlign}, {"border_radius", &s.m_nBorderRadius},
        {"border_style", &s.m_nBorderStyle},           {"shadow_blur", &s.m_nShadowBlur},
        {"shadow_x", &s.m_nShadowX},                   {"shadow_y", &s.m_nShadowY},
        {"textshadow_blur", &s.m_nTextShadowBlur},     {"textshadow_x", &s.m_nTextShadowX},
        {"textshadow_y", &s.m_nTextShadowY},           {"animation_direction", &s.m_nAnimationDirection},
        {"animation_duration", &s.m_nAnimationDuration}, {"animation_delay", &s.m_nAnimationDelay},
        {"animation_fillmode", &s.m_nAnimationFillMode}, {"animation_playstate", &s.m_nAnimationPlayState},
        {"animation_timing", &s.m_nAnimationTiming},   {"animation_iterations", &s.m_nAnimationIterationCount},
        {"transition_duration", &s.m_nTransitionDuration}, {"transition_delay", &s.m_nTransitionDelay},
        {"transition_timing", &s.m_nTransitionTiming}};
    std::map<wxString, wxColour*> colours = {{"background_color", &s.m_clrBackground},
                                             {"border_color", &s.m_clrBorder},
                                             {"text_color", &s.m_clrText},
                                             {"shadow_color", &s.m_clrShadow},
                                             {"textshadow_color", &s.m_clrTextShadow}};

    if (auto it = texts.find(name); it != texts.end())
        *it->second = valueText;
    else if (auto it = choiceTexts.find(name); it != choiceTexts.end())
        *it->second = chosenText();
    else if (auto it = numbers.find(name); it != numbers.end())
        *it->second = number;
    else if (auto it = colours.find(name); it != colours.end())
        *it->second = ColourOf(value);
    else if (name == "background_size")
    {
        // A listed size is stored as the list holds it; typed text as typed.
        wxString size = valueText;
        // The empty entry is skipped, since its translation would not be a size. A typed "60px"
        // matches no entry and is kept as it is.
        for (const char* entry : kBackgroundSizes)
        {
            if (*entry && size == wxGetTranslation(entry))
                size = entry;
        }
        s.m_strBackgroundSize = size;
    }
    else
        return false;
    return true;
}

void CAddStyleDlg::OnPropertyGridChanging(wxPropertyGridEvent& event)
{
    // A length no browser reads as one length of the box, or out of its
    // range, is refused, as the number rows refuse theirs.
    const wxVariant value = event.GetValue();
    // Rows that are no length pass, because RefuseLength answers them with an empty text. "em" is
    // measured with the font the style has at this moment.
    const wxString refusal =
        RefuseLength(RowName(event.GetProperty()), value.IsNull() ? wxString() : value.GetString(),
                     m_Style.GetFontPixels());
    if (refusal.empty())
        return;
    // A vetoed change sends no changed event, so ApplyRow does not run and m_Style keeps the old
    // value. The message set here reaches the user through CStyleGrid.
    event.Veto();
    event.SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL | wxPG_VFB_SHOW_MESSAGE);
    event.SetValidationFailureMessage(refusal);
}

void CAddStyleDlg::OnPropertyGridChange(wxPropertyGridEvent& event)
{
    ApplyRow(event.GetProperty());
}

wxString CAddStyleDlg::CopyText(wxPGProperty* row)
{
    if (!row)
        return wxString();
    // The text as displayed, so a choice row gives its translated label, which PasteText can read
    // back.
    return row->GetValueAsString();
}

bool CAddStyleDlg::PasteText(wxPGProperty* row, const wxString& text)
{
    if (!row || row->IsCategory() || !m_pGrid)
        return false;
    wxVariant value = row->GetValue();
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    if (dynamic_cast<wxColourPropertyEx*>(row))
    {
        // A colour row takes a colour's text ("#RRGGBB", a name, "rgb(...)").
        wxColour colour;
        {
            // Silences what wxWidgets may log for a text that is no colour; IsOk below tells the
            // outcome.
            wxLogNull quiet;
            colour.Set(trimmed);
        }
        if (!colour.IsOk())
            return false;
        if (!m_pGrid->ChangePropertyValue(row, WXVARIANT(colour)))
            return false;
        // ChangePropertyValue sends the change event as well; storing the same value twice does no
        // harm.
        ApplyRow(row);
        return true;
    }
    // With 5 in a number row, pasting "5" gives false though nothing is wrong: the row's text
    // equals the pasted one, so the present value is used and the paste succeeds. Pasting "abc"
    // differs from "5" and is refused.
    if (!row->StringToValue(value, trimmed, wxPG_FULL_VALUE | wxPG_EDITABLE_VALUE))
    {
        // StringToValue reports "unchanged" as false too: the same text again
        // is no failure.
        if (row->GetValueAsString() != trimmed)
            return false;
        value = row->GetValue();
    }
    // Length rows keep the range of their number, integer rows their bounds.
    if (value.GetType() == "string" && !RefuseLength(RowName(row), value.GetString(), m_Style.GetFontPixels()).empty())
        return false;
    // Tested before ChangePropertyValue, because a refusal there would raise the grid's own
    // message besides the caller's.
    if (value.GetType() == "long")
    {
        // Choice rows hold a long too but have no bounds; their attributes are null and the test
        // lets the position pass. With bounds of 0 and 100, 101 is refused and 100 is taken.
        const wxVariant low = row->GetAttribute(wxPG_ATTR_MIN);
        const wxVariant high = row->GetAttribute(wxPG_ATTR_MAX);
        if ((!low.IsNull() && value.GetLong() < low.GetLong()) || (!high.IsNull() && value.GetLong() > high.GetLong()))
            return false;
    }
    if (!m_pGrid->ChangePropertyValue(row, value))
        return false;
    ApplyRow(row);
    return true;
}

void CAddStyleDlg::OnPropertyGridRightClick(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (!row)
        return;
    wxMenu menu;
    menu.Append(wxID_COPY, _("Copy"));
    menu.Append(wxID_PASTE, _("Paste"));
    const int chosen = GetPopupMenuSelectionFromUser(menu);
    if (chosen == wxID_COPY)
    {
        if (wxTheClipboard->Open())
        {
            // The clipboard takes ownership of the data object, so it is not deleted here.
            wxTheClipboard->SetData(new wxTextDataObject(CopyText(row)));
            wxTheClipboard->Close();
        }
    }
    else if (chosen == wxID_PASTE)
    {
        wxString text;
        bool haveText = false;
        if (wxTheClipboard->Open())
        {
            if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
            {
                wxTextDataObject data;
                haveText = wxTheClipboard->GetData(data);
                text = data.GetText();
            }
            // Closed before the paste, which may open a message box, so that other programs are
            // not kept from the clipboard meanwhile.
            wxTheClipboard->Close();
        }
        // A clipboard without text is passed over in silence; just text that the row refuses is
        // reported.
        if (haveText && !PasteText(row, text))
        {
            wxMessageDialog box(this, wxString::Format(_("\"%s\" is not a value for the row \"%s\"."), text,
                                                       row->GetLabel()),
                                GetTitle(), wxOK | wxICON_EXCLAMATION);
            ShowModalDialog(box);
        }
    }
}
