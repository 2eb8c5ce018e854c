// CWebEditbox: the single-line text input of a web form. It is drawn like
// the browser's field, published as one positioned input element with its
// style rule, and validated in one of three ways: classic statements in the
// form's Validate function, the info-bubble plugin, or HTML5 attributes.
// The auto-complete, date-picker and site-search fields build on it, and
// the text area borrows its validation output, so its record and outputs
// do not depend on the concrete class.
// Registered under its class name, which the project file stores.
//
//   WebEditbox.cpp        fields, record, copying, drawing, size, files
//   WebEditboxHtml.cpp    element, style rule and the three validation outputs
//   WebEditboxRows.cpp    inspector rows, applying edits, row visibility
#pragma once

#include "objects/form/WebFormField.h"

class wxPropertyGrid;

class CWebEditbox : public CWebFormField
{
    wxDECLARE_DYNAMIC_CLASS(CWebEditbox);

public:
    // The tool id of the edit box; the validation and events rows tell an
    // edit box from a text area by it.
    static constexpr int ToolId = 16005;
    // The largest input type code; larger codes publish "text".
    static constexpr int LastInputType = 14;
    // The value a login's "Convert to Form" gives the user-name box: PHP
    // that fills in the remembered member's name, written as it is only on
    // a PHP page.
    static const wxString RememberedUserValue;

    CWebEditbox();
    explicit CWebEditbox(const wxRect& rect);
    ~CWebEditbox() override;

    void CommonConstruct();
    // Copies every setting the edit box's record stores (not the object
    // base's) onto another edit box; the kinds built on it clone with it.
    void CopyEditboxSettings(CWebEditbox* to) const;

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetValidateHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;

    // ---- Validation settings (CValidatedField) ------------------------------
    void GetValidation(CFieldValidation& settings) override;
    void SetValidation(const CFieldValidation& settings) override;

    // Shows and enables the rows that depend on the fill type and the named
    // style; rows the grid lacks are skipped.
    void PropertyGridCleanup(wxPropertyGrid* grid) override;
    // Whether a named style governs the "Padding" row; the kinds built on
    // the edit box that set their padding row themselves answer false.
    virtual bool OffersPaddingRow() { return true; }

    // The input type's name in the type attribute ("text" beyond the table).
    static wxString GetInputTypeName(int type);
    // The character class of the text format ("A-Za-z", whitespace escapes,
    // "0-9-", the other characters with what would end the class escaped);
    // chooses letters when no class is chosen.
    wxString GetCharacterClass();
    // The HTML5 attributes of mode 2 (required, pattern, min, max).
    wxString GetHTML5Attributes();

    // ---- Fields, in record order --------------------------------------------
    wxString m_name;
    wxString m_value;
    int m_reserved1 = 1;
    int m_reserved2 = 1;
    int m_maxLength = 0;
    int m_dataType = 0;
    bool m_allowLetters = false;
    bool m_allowDigits = false;
    bool m_allowWhitespace = false;
    bool m_allowOther = false;
    wxString m_otherChars;
    int m_reserved3 = 0;
    wxString m_maxChars;
    wxString m_minChars;
    int m_compareOp1 = 0;
    int m_compareOp2 = 0;
    wxString m_compareValue2;
    wxString m_compareValue1;
    wxString m_errorMessage;
    bool m_readOnly = false;
    wxString m_accessKey;
    wxString m_ajaxUrl;
    wxString m_customRegex;
    int m_matchId = -1;
    wxString m_matchMessage;
    unsigned char m_inputType = 0;
    wxString m_placeholder;
    bool m_autoComplete = true;

private:
    // The ID of the match field when it is on the page; empty otherwise.
    wxString GetMatchFieldID(bool onlyLowerId);
};
