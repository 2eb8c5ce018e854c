// CWebButton: the clickable form controls: check box (kind 0), radio
// button (kind 1) and push button (kind 2). One class serves the three;
// m_stateOrType is the ticked state of a check box or radio button and the
// type of a push button (0 button, 1 submit, 2 reset).
// Registered under its class name, which the project file stores.
//
//   WebButton.cpp      fields, record, copying, canvas look, published output
//   WebButtonRows.cpp  inspector rows, applying edits, row visibility
#pragma once

#include "objects/form/WebFormField.h"

class wxPropertyGrid;

class CWebButton : public CWebFormField
{
    wxDECLARE_DYNAMIC_CLASS(CWebButton);

public:
    enum Kind
    {
        Checkbox = 0,
        RadioButton = 1,
        PushButton = 2
    };
    // Tool ids of the three kinds (the events row shows each kind's events).
    static constexpr int CheckboxToolId = 16007;
    static constexpr int RadioToolId = 16008;
    static constexpr int ButtonToolId = 16010;
    // The entries of the rows that set m_stateOrType, untranslated: the
    // initial state of a check box and of a radio button, the type of a
    // push button. Reading a project keeps the number within them.
    static constexpr const char* CheckStates[] = {"Not Checked", "Checked"};
    static constexpr const char* RadioStates[] = {"Not Selected", "Selected"};
    static constexpr const char* PushTypes[] = {"Normal", "Submit", "Reset"};

    CWebButton();
    CWebButton(const wxRect& rect, int kind);
    ~CWebButton() override;

    // The defaults every kind shares.
    void Initialize();
    // Makes the button of the kind given, with the value and type a new
    // button of that kind starts with (as the constructor does).
    void SetKind(int kind);

    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    const wxString* GetRadioGroup() override { return m_buttonKind == RadioButton ? &m_fieldName : nullptr; }
    void ClampStoredNumbers() override;
    // The greatest m_stateOrType the kind's row stores.
    virtual int LastStateOrType() const;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    int GetBoxBorderWidth() override { return 0; }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetValidateHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    bool IsResponsive() override;
    // A check box's and a radio button's box covers the object's box less
    // its margins, on the page and at each breakpoint, where it takes the
    // size the canvas shows it at too.
    bool TakesLayoutSize() override { return true; }
    wxSize GetLayoutElementSize(const wxRect& box) override;
    // The object's box less its margins: every kind's element on the page.
    wxSize BoxLessMargins(const wxRect& box);

    void GetValidation(CFieldValidation& settings) override;
    void SetValidation(const CFieldValidation& settings) override;

    void PropertyGridCleanup(wxPropertyGrid* grid) override;

    // Why the classic check of a radio button was left out (a group
    // without a name); empty when nothing was left out.
    wxString GetValidationWarning() const;

    int m_buttonKind = PushButton;
    wxString m_fieldName;
    wxString m_value;
    wxString m_caption;
    int m_stateOrType = 0;
    wxString m_accessKey;
    wxString m_validationMessage;
};
