// CWebTextArea: the multi-line text field of a form. It keeps its own
// copy of the edit box's validation settings and validates exactly as an
// edit box with those settings would: its outputs come from a temporary
// edit box filled with them.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/form/WebFormField.h"

class wxPropertyGrid;
class CWebEditbox;

class CWebTextArea : public CWebFormField
{
    wxDECLARE_DYNAMIC_CLASS(CWebTextArea);

public:
    static constexpr int ToolId = 16006;

    CWebTextArea();
    explicit CWebTextArea(const wxRect& rect);
    ~CWebTextArea() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetValidateHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;

    void GetValidation(CFieldValidation& settings) override;
    void SetValidation(const CFieldValidation& settings) override;

    void PropertyGridCleanup(wxPropertyGrid* grid) override;

    // An edit box carrying this field's identity and validation settings.
    void FillEditbox(CWebEditbox& box, bool withName);

    wxString m_fieldName;
    wxString m_value;
    int m_rows = 1;
    int m_cols = 1;
    bool m_readOnly = false;
    wxString m_accessKey;
    int m_maxLength = 0;
    wxString m_placeholder;
    int m_validationType = 0;
    bool m_allowLetters = false;
    bool m_allowDigits = false;
    bool m_allowWhitespace = false;
    bool m_allowOtherChars = false;
    wxString m_otherChars;
    int m_validationReserved = 0;
    wxString m_validationMaxLength;
    wxString m_validationMinLength;
    int m_minCompare = 0;
    int m_maxCompare = 0;
    wxString m_maxValue;
    wxString m_minValue;
    wxString m_validationMessage;
    wxString m_ajaxUrl;
    wxString m_regularExpression;
    int m_matchId = -1;
    wxString m_matchMessage;
};
