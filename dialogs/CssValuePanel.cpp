/*
 * Edits one CSS property and its value inside a host dialog. The property's name decides a kind,
 * and the kind decides which rows are visible, which fields are checked and how the value string
 * is built. On opening, OnInitDialog splits m_Value into the transform fields or the picker's
 * colour. On closing, the validators must first copy the controls into the members; CheckFields
 * then tests those members, and OnOK joins them back into m_Value. Parsing and composing must
 * therefore keep the same field order.
 */
#include "dialogs/CssValuePanel.h"

#include "controls/ColourPicker.h"
#include "core/ColorHelpers.h"
#include "core/StringHelpers.h"
#include "model/AnimationLibraryFile.h"

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <climits>

namespace
{
// The order here is the order of the combo box. A name added with "color" in it gets the colour
// picker through GetKind, without further code.
const char* const kProperties[] = {
    "background-color", "background-image", "background-position", "border-bottom-color", "border-bottom-width",
    "border-color", "border-left-color", "border-left-width", "border-radius", "border-right-color",
    "border-right-width", "border-spacing", "border-top-color", "border-top-width", "border-width", "bottom",
    "box-shadow", "color", "clip", "font-size", "font-weight", "height", "left", "letter-spacing", "line-height",
    "margin", "margin-bottom", "margin-left", "margin-right", "margin-top", "max-height", "max-width", "min-height",
    "min-width", "opacity", "outline-color", "outline-offset", "outline-width", "padding", "padding-bottom",
    "padding-left", "padding-right", "padding-top", "right", "text-indent", "text-shadow", "top", "transform",
    "transform-3d", "vertical-align", "visibility", "width", "word-spacing", "z-index"};

// Skips blanks, takes one sign and reads digits up to the first other character: " -45deg" gives
// -45, "12.7" gives 12, and "abc" or empty text gives 0.
int LeadingInt(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i].GetValue() - '0');
        // Clamping after each digit keeps the next step within long long, however many digits
        // follow, and lets the negated value fit an int.
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

// Digits with at most one decimal mark, an optional sign first; the length
// of the number at the start of text (0: none).
size_t NumberLength(const wxString& text, bool commaMark)
{
    size_t i = 0;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false, mark = false;
    for (; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if ((c == '.' || (commaMark && c == ',')) && !mark)
            mark = true;
        else
            break;
    }
    // A sign or mark without a digit is no number, so "-." gives 0. "1.5px" gives 3, and "1.2.3"
    // also gives 3 because the second mark ends the scan.
    return digits ? i : 0;
}

wxStaticText* Label(wxWindow* parent, const wxString& text)
{
    // The width is in dialog units, so it follows the dialog's font, and labels of equal width
    // line up the fields of the rows.
    return new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxSize(parent->ConvertDialogToPixels(wxSize(40, -1)).x, -1));
}

wxSpinCtrl* Spin(wxWindow* parent, int low, int high)
{
    return new wxSpinCtrl(parent, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, low, high, 0);
}

wxTextCtrl* Text(wxWindow* parent, int width)
{
    return new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                          wxSize(parent->ConvertDialogToPixels(wxSize(width, -1)).x, -1));
}
} // namespace

CCssValuePanel::CCssValuePanel(Variant variant) : m_Variant(variant), m_Property("background-color") {}

const wxArrayString& CCssValuePanel::GetProperties(Variant variant)
{
    // Both lists are filled together on the first call and then kept, so testing one of them for
    // emptiness is enough and the returned reference stays valid.
    static wxArrayString transition, keyFrame;
    if (transition.empty())
    {
        transition.Add("all");
        for (const char* name : kProperties)
        {
            transition.Add(name);
            keyFrame.Add(name);
            // Places the key frame editor's extra entry straight after "transform-3d", which keeps
            // the list alphabetical there.
            if (wxString(name) == "transform-3d")
                keyFrame.Add("transform-origin");
        }
    }
    return variant == TransitionVariant ? transition : keyFrame;
}

// The transform names are compared whole, so "transform-origin" is plain text. The comparison
// heeds case: "Transform" would be plain as well.
CCssValuePanel::Kind CCssValuePanel::GetKind(const wxString& property)
{
    if (property == "all")
        return KindAll;
    if (property == "transform")
        return KindTransform;
    if (property == "transform-3d")
        return KindTransform3D;
    // Matches anywhere in the name, which covers "color", "background-color" and
    // "border-top-color" with one test.
    if (property.Contains("color"))
        return KindColour;
    return KindPlain;
}

// Reads the fields by position: "45,1.5,1,0,0,10px,0" as a 2-D transform gives a rotation of 45,
// scales "1.5" and "1", no skew, and translations "10px" and "0". Each field of the kind is
// overwritten, so the members' starting texts do not survive; the fields of the other kind are
// left alone. Other kinds change nothing.
void CCssValuePanel::ParseTransform(Kind kind, const wxString& value)
{
    auto field = [&](int i) { return SplitText(value, i, ','); };
    if (kind == KindTransform)
    {
        m_Rotate = LeadingInt(field(0));
        m_ScaleX = field(1);
        m_ScaleY = field(2);
        m_SkewX = LeadingInt(field(3));
        m_SkewY = LeadingInt(field(4));
        m_TranslateX = field(5);
        m_TranslateY = field(6);
    }
    else if (kind == KindTransform3D)
    {
        m_Rotate = LeadingInt(field(0));
        m_RotateY = LeadingInt(field(1));
        m_RotateZ = LeadingInt(field(2));
        m_ScaleX = field(3);
        m_ScaleY = field(4);
        m_ScaleZ = field(5);
        m_TranslateX = field(6);
        m_TranslateY = field(7);
        m_TranslateZ = field(8);
        m_Perspective = field(9);
    }
}

// The counterpart of ParseTransform: the fields must be joined in the order in which it reads
// them. The texts go in unchecked, and a comma inside one would move the later fields along, so
// CheckFields has to pass first.
wxString CCssValuePanel::Compose(Kind kind, const wxColour& colour) const
{
    const wxString sep = ",";
    switch (kind)
    {
    case KindTransform:
        return ToString(m_Rotate) + sep + m_ScaleX + sep + m_ScaleY + sep + ToString(m_SkewX) + sep +
               ToString(m_SkewY) + sep + m_TranslateX + sep + m_TranslateY;
    case KindTransform3D:
        return ToString(m_Rotate) + sep + ToString(m_RotateY) + sep + ToString(m_RotateZ) + sep + m_ScaleX + sep +
               m_ScaleY + sep + m_ScaleZ + sep + m_TranslateX + sep + m_TranslateY + sep + m_TranslateZ + sep +
               m_Perspective;
    case KindColour:
        // The picker never holds an invalid colour; white is its start.
        return RGB2String(colour.IsOk() ? colour : *wxWHITE);
    // Covers both plain properties and "all".
    default:
        return m_Value;
    }
}

// Accepts " 1,5 " and rewrites it as "1.5", while "1.5x" and "1,2.3" are refused. On refusal the
// caller's text is left as it was.
bool CCssValuePanel::NormaliseScale(wxString& text)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    if (trimmed.empty())
    {
        text = trimmed;
        return true;
    }
    // The number has to fill the whole text; a shorter length means something follows it.
    if (NumberLength(trimmed, true) != trimmed.length())
        return false;
    // NumberLength let at most one mark through, so no thousands separator can be turned into a
    // second point here.
    trimmed.Replace(",", ".");
    text = trimmed;
    return true;
}

// Accepts "10px", "-2.5em", "50%" and a bare "0". It refuses "10 px", because the blank is no
// letter, and "px", because there is no number.
bool CCssValuePanel::IsLength(const wxString& text)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    if (trimmed.empty())
        return true;
    // The comma is not taken as a mark here: in "1,5px" the number ends after "1", and the rest
    // starts with a comma, which the unit test refuses.
    const size_t number = NumberLength(trimmed, false);
    if (number == 0)
        return false;
    const wxString unit = trimmed.Mid(number);
    if (unit == "%")
        return true;
    for (wxUniChar c : unit)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// Builds the rows for all kinds at once; OnPropertySelected later hides those that do not fit. It
// must run before OnInitDialog and OnOK, which use the controls without testing them.
void CCssValuePanel::CreateControls(wxDialog* dialog, wxBoxSizer* column)
{
    m_Dialog = dialog;
    m_TopSizer = dialog->GetSizer();
    const int rowFlags = wxEXPAND | wxLEFT | wxRIGHT;
    const int itemFlags = wxALIGN_CENTER_VERTICAL | wxALL;

    wxBoxSizer* propertyRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(propertyRow, 0, rowFlags, 5);
    propertyRow->Add(Label(dialog, _("Property:")), 0, itemFlags, 5);
    // Being read-only, the combo box can yield no names but those of GetProperties.
    m_PropertyCtrl = new wxComboBox(dialog, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(dialog->ConvertDialogToPixels(wxSize(110, -1)).x, -1),
                                    GetProperties(m_Variant), wxCB_READONLY);
    propertyRow->Add(m_PropertyCtrl, 0, itemFlags, 5);

    m_ValueRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_ValueRow, 0, rowFlags, 5);
    m_ValueRow->Add(Label(dialog, _("Value:")), 0, itemFlags, 5);
    m_ValueCtrl = Text(dialog, 110);
    m_ValueRow->Add(m_ValueCtrl, 0, itemFlags, 5);
    // Shares the row with the text field; at most one of the two is visible at a time.
    m_ColourPicker = new wxColourPicker(dialog, wxID_ANY);
    m_ColourPicker->SetMinSize(wxSize(dialog->ConvertDialogToPixels(wxSize(110, -1)).x, 28));
    m_ValueRow->Add(m_ColourPicker, 0, itemFlags, 5);

    m_RotateRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_RotateRow, 0, rowFlags, 5);
    wxSpinCtrl* rotate = Spin(dialog, -360, 360);
    wxSpinCtrl* rotateY = Spin(dialog, -360, 360);
    wxSpinCtrl* rotateZ = Spin(dialog, -360, 360);
    wxStaticText* rotateYLabel = Label(dialog, _("Rotate Y:"));
    wxStaticText* rotateZLabel = Label(dialog, _("Rotate Z:"));
    m_RotateRow->Add(Label(dialog, _("Rotate:")), 0, itemFlags, 5);
    m_RotateRow->Add(rotate, 0, itemFlags, 5);
    m_RotateRow->Add(rotateYLabel, 0, itemFlags, 5);
    m_RotateRow->Add(rotateY, 0, itemFlags, 5);
    m_RotateRow->Add(rotateZLabel, 0, itemFlags, 5);
    m_RotateRow->Add(rotateZ, 0, itemFlags, 5);

    m_ScaleRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_ScaleRow, 0, rowFlags, 5);
    wxTextCtrl* scaleX = Text(dialog, 50);
    wxTextCtrl* scaleY = Text(dialog, 50);
    wxTextCtrl* scaleZ = Text(dialog, 50);
    wxStaticText* scaleZLabel = Label(dialog, _("Scale Z:"));
    m_ScaleRow->Add(Label(dialog, _("Scale X:")), 0, itemFlags, 5);
    m_ScaleRow->Add(scaleX, 0, itemFlags, 5);
    m_ScaleRow->Add(Label(dialog, _("Scale Y:")), 0, itemFlags, 5);
    m_ScaleRow->Add(scaleY, 0, itemFlags, 5);
    m_ScaleRow->Add(scaleZLabel, 0, itemFlags, 5);
    m_ScaleRow->Add(scaleZ, 0, itemFlags, 5);

    m_SkewRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_SkewRow, 0, rowFlags, 5);
    wxSpinCtrl* skewX = Spin(dialog, -360, 360);
    wxSpinCtrl* skewY = Spin(dialog, -360, 360);
    m_SkewRow->Add(Label(dialog, _("Skew X:")), 0, itemFlags, 5);
    m_SkewRow->Add(skewX, 0, itemFlags, 5);
    m_SkewRow->Add(Label(dialog, _("Skew Y:")), 0, itemFlags, 5);
    m_SkewRow->Add(skewY, 0, itemFlags, 5);

    m_TranslateRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_TranslateRow, 0, rowFlags, 5);
    wxTextCtrl* translateX = Text(dialog, 50);
    wxTextCtrl* translateY = Text(dialog, 50);
    wxTextCtrl* translateZ = Text(dialog, 50);
    wxStaticText* translateZLabel = Label(dialog, _("Translate Z:"));
    m_TranslateRow->Add(Label(dialog, _("Translate X:")), 0, itemFlags, 5);
    m_TranslateRow->Add(translateX, 0, itemFlags, 5);
    m_TranslateRow->Add(Label(dialog, _("Translate Y:")), 0, itemFlags, 5);
    m_TranslateRow->Add(translateY, 0, itemFlags, 5);
    m_TranslateRow->Add(translateZLabel, 0, itemFlags, 5);
    m_TranslateRow->Add(translateZ, 0, itemFlags, 5);

    m_PerspectiveRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_PerspectiveRow, 0, rowFlags, 5);
    wxTextCtrl* perspective = Text(dialog, 50);
    m_PerspectiveRow->Add(Label(dialog, _("Perspective:")), 0, itemFlags, 5);
    m_PerspectiveRow->Add(perspective, 0, itemFlags, 5);

    // These share their rows with fields that a 2-D transform needs too, so they must be hidden
    // singly. The labels belong here along with their fields, or a 2-D transform would show
    // captions without fields.
    wxWindow* only3D[8] = {translateZ, rotateY, rotateZ, scaleZ, scaleZLabel, rotateZLabel, rotateYLabel,
                           translateZLabel};
    std::copy(std::begin(only3D), std::end(only3D), m_3DOnly);

    // The property combo is exchanged by OnInitDialog and OnOK: its entries
    // are matched ignoring case.
    m_ValueCtrl->SetValidator(wxGenericValidator(&m_Value));
    // The validators keep pointers to the panel's members, so the panel must stay alive and in
    // place as long as the dialog may transfer data.
    rotate->SetValidator(wxGenericValidator(&m_Rotate));
    rotateY->SetValidator(wxGenericValidator(&m_RotateY));
    rotateZ->SetValidator(wxGenericValidator(&m_RotateZ));
    scaleX->SetValidator(wxGenericValidator(&m_ScaleX));
    scaleY->SetValidator(wxGenericValidator(&m_ScaleY));
    scaleZ->SetValidator(wxGenericValidator(&m_ScaleZ));
    skewX->SetValidator(wxGenericValidator(&m_SkewX));
    skewY->SetValidator(wxGenericValidator(&m_SkewY));
    translateX->SetValidator(wxGenericValidator(&m_TranslateX));
    translateY->SetValidator(wxGenericValidator(&m_TranslateY));
    translateZ->SetValidator(wxGenericValidator(&m_TranslateZ));
    perspective->SetValidator(wxGenericValidator(&m_Perspective));

    m_PropertyCtrl->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnPropertySelected(); });
}

// Runs for a choice by the user and also from OnInitDialog. Without a selection it leaves both
// m_Property and the rows as they are.
void CCssValuePanel::OnPropertySelected()
{
    if (!m_PropertyCtrl || m_PropertyCtrl->GetSelection() == wxNOT_FOUND)
        return;
    m_Property = m_PropertyCtrl->GetStringSelection();
    const Kind kind = GetKind(m_Property);
    const bool transform = kind == KindTransform || kind == KindTransform3D;
    // ShowItems switches everything in the row, both editors included, so the two Show calls must
    // come after it to leave just the right one visible.
    m_ValueRow->ShowItems(!transform && kind != KindAll);
    m_ColourPicker->Show(kind == KindColour);
    m_ValueCtrl->Show(kind != KindColour && !transform && kind != KindAll);
    m_RotateRow->ShowItems(transform);
    m_ScaleRow->ShowItems(transform);
    m_TranslateRow->ShowItems(transform);
    m_SkewRow->ShowItems(kind == KindTransform);
    m_PerspectiveRow->ShowItems(kind == KindTransform3D);
    // Has to follow the ShowItems calls above, which for a 2-D transform have just shown the Z
    // fields again.
    for (wxWindow* window : m_3DOnly)
        window->Show(kind == KindTransform3D);
    if (wxSizer* sizer = m_Dialog->GetSizer())
    {
        sizer->Layout();
        // Refits the dialog and its minimum size to the rows now visible, so it grows for a 3-D
        // transform and shrinks again for plain text.
        sizer->SetSizeHints(m_Dialog);
    }
}

// Expects m_Property and m_Value to hold the stored record. A key frame settles its property
// first, so that the kind below comes from the listed name; a transition takes the kind from the
// stored name and arranges the rows last.
void CCssValuePanel::OnInitDialog()
{
    // Ignores case. An unknown name falls back to the first entry, which is "all" for a transition
    // and "background-color" for a key frame.
    int index = m_PropertyCtrl->FindString(m_Property, false);
    if (index == wxNOT_FOUND)
        index = 0;
    m_PropertyCtrl->SetSelection(index);
    if (m_Variant == KeyFrameVariant)
        OnPropertySelected(); // m_Property now names a listed entry
    const Kind kind = GetKind(m_Property);
    if (kind == KindColour)
    {
        wxColour colour;
        if (!m_Value.empty())
        {
            // Silences log messages while the text is tried as a colour, since stored text may be
            // none; logging resumes at the end of this block.
            wxLogNull quiet;
            colour.Set(m_Value);
        }
        // An empty or unknown colour text leaves the picker at its colour.
        if (colour.IsOk())
            m_ColourPicker->SetCurColor(colour);
        if (m_Variant == KeyFrameVariant)
            m_Value.clear();
    }
    else if (kind == KindTransform || kind == KindTransform3D)
    {
        if (m_Variant == KeyFrameVariant && kind == KindTransform)
            m_Perspective.clear();
        ParseTransform(kind, m_Value);
        // The fields now hold the value. Clearing it before the transfer keeps the joined string
        // out of the text control, which would otherwise receive it.
        m_Value.clear();
        // Reloads each control of the dialog that has a validator, not just the panel's, so the
        // host's own members must be up to date by now.
        m_Dialog->TransferDataToWindow();
    }
    if (m_Variant == TransitionVariant)
        OnPropertySelected();
}

// Works on the members, not the controls, and may rewrite the scales with a decimal point. The
// kind comes from the current selection, with m_Property as the fallback. Colours and "all" pass
// without a check, since neither uses typed text.
bool CCssValuePanel::CheckFields(wxString& message)
{
    const Kind kind = GetKind(m_PropertyCtrl && m_PropertyCtrl->GetSelection() != wxNOT_FOUND
                                  ? m_PropertyCtrl->GetStringSelection()
                                  : m_Property);
    if (kind == KindTransform || kind == KindTransform3D)
    {
        wxString* scales[] = {&m_ScaleX, &m_ScaleY, &m_ScaleZ};
        // A 2-D transform has no Z scale, so a bad text in that hidden field cannot block the
        // dialog.
        for (int i = 0; i < (kind == KindTransform3D ? 3 : 2); ++i)
        {
            if (!NormaliseScale(*scales[i]))
            {
                message = _("A scale factor must be a number, such as 1.5.");
                return false;
            }
        }
        const wxString* lengths[] = {&m_TranslateX, &m_TranslateY, &m_TranslateZ, &m_Perspective};
        for (int i = 0; i < 4; ++i)
        {
            // Skips the Z translation and the perspective, which a 2-D transform neither shows nor
            // writes.
            if (kind == KindTransform && (i == 2 || i == 3))
                continue;
            if (!IsLength(*lengths[i]))
            {
                message = _("A translation or perspective must be a number with an optional unit, such as 10px.");
                return false;
            }
        }
    }
    else if (kind == KindPlain && !CAnimationLibraryFile::IsValidValue(m_Value))
    {
        message = _("The value cannot hold \"<\", nor \"{\", \"}\" or \";\" outside quotes.");
        return false;
    }
    return true;
}

// Needs the members already read from the controls, because Compose builds the transform from
// them. Calling it earlier would store the values from before the user's edits.
void CCssValuePanel::OnOK()
{
    if (m_PropertyCtrl->GetSelection() != wxNOT_FOUND)
        m_Property = m_PropertyCtrl->GetStringSelection();
    const Kind kind = GetKind(m_Property);
    // Plain text already stands in m_Value through its validator, and "all" has nothing to
    // compose.
    if (kind != KindAll && kind != KindPlain)
        m_Value = Compose(kind, m_ColourPicker->GetCurColor());
}
