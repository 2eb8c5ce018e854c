// CCssValuePanel: the lower half of the transition and key frame editors, in
// which a CSS property is chosen and given a value: as text, as a colour from
// the colour picker, or as the components of a 2-D or 3-D transform. The
// panel's value string is what the CSS writers read:
//   "transform":    rotate,scaleX,scaleY,skewX,skewY,translateX,translateY
//   "transform-3d": rotateX,rotateY,rotateZ,scaleX,scaleY,scaleZ,
//                   translateX,translateY,translateZ,perspective
//   colours:        "#RRGGBB"
//   anything else:  the text as typed.
// The transition editor offers "all" (no value); the key frame editor offers
// "transform-origin" instead and loads its record in another order.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

class wxBoxSizer;
class wxColourPicker;
class wxComboBox;
class wxDialog;
class wxSizer;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class CCssValuePanel
{
public:
    enum Variant
    {
        TransitionVariant,
        KeyFrameVariant
    };
    enum Kind
    {
        KindAll,
        KindTransform,
        KindTransform3D,
        KindColour,
        KindPlain
    };

    explicit CCssValuePanel(Variant variant);

    // The property names offered, in order; CSS names are code and are
    // never translated.
    static const wxArrayString& GetProperties(Variant variant);
    static Kind GetKind(const wxString& property);

    // Splits a transform value into the fields of kind (KindTransform or
    // KindTransform3D): angles take the leading integer of their field,
    // texts the field as it stands, a missing field gives "" (0 for angles).
    void ParseTransform(Kind kind, const wxString& value);
    // The value of the fields for kind: the joined transform fields, the
    // colour as "#RRGGBB", or m_Value as it stands.
    wxString Compose(Kind kind, const wxColour& colour) const;

    // A scale factor: a number, "," taken as the decimal mark; written back
    // with ".". Empty text stays empty. False for anything else.
    static bool NormaliseScale(wxString& text);
    // A length: a number and an optional unit of letters or "%"; empty text
    // is accepted. False for anything else (a comma would shift the fields).
    static bool IsLength(const wxString& text);

    // Builds the rows into column; the controls belong to dialog.
    void CreateControls(wxDialog* dialog, wxBoxSizer* column);
    // The panel's share of the dialog's OnInitDialog and OnOK.
    void OnInitDialog();
    void OnOK();
    // Shows the rows that fit the selected property and fits the dialog.
    void OnPropertySelected();
    // Checks the fields after the controls were read: false (with the
    // reason in message) when a scale, translation, perspective or value
    // cannot stand in the value string or the CSS.
    bool CheckFields(wxString& message);

    Variant m_Variant;

    wxString m_Property;
    wxString m_Value;
    int m_Rotate = 0;
    int m_RotateY = 0;
    int m_RotateZ = 0;
    int m_SkewX = 0;
    int m_SkewY = 0;
    wxString m_ScaleX = "1.0";
    wxString m_ScaleY = "1.0";
    wxString m_ScaleZ = "1.0";
    wxString m_TranslateX = "0";
    wxString m_TranslateY = "0";
    wxString m_TranslateZ = "0";
    wxString m_Perspective;

    // Controls (owned by the dialog window).
    wxDialog* m_Dialog = nullptr;
    wxComboBox* m_PropertyCtrl = nullptr;
    wxColourPicker* m_ColourPicker = nullptr;
    wxTextCtrl* m_ValueCtrl = nullptr;
    wxBoxSizer* m_ValueRow = nullptr;
    wxBoxSizer* m_RotateRow = nullptr;
    wxBoxSizer* m_ScaleRow = nullptr;
    wxBoxSizer* m_SkewRow = nullptr;
    wxBoxSizer* m_TranslateRow = nullptr;
    wxBoxSizer* m_PerspectiveRow = nullptr;
    wxWindow* m_3DOnly[8] = {};
    wxSizer* m_TopSizer = nullptr;
};
