// CWebFileUpload: the file field of a form: a box for the chosen file's
// name and a "Browse..." button. Its validation checks that a file was
// chosen and that its extension is one of the allowed ones.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/form/WebFormField.h"

#include <wx/arrstr.h>

class wxPropertyGrid;

class CWebFileUpload : public CWebFormField
{
    wxDECLARE_DYNAMIC_CLASS(CWebFileUpload);

public:
    static constexpr int ToolId = 16032;
    static constexpr int MaxStoredExtensions = 10000;

    CWebFileUpload();
    explicit CWebFileUpload(const wxRect& rect);
    ~CWebFileUpload() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetValidateHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;

    void GetValidation(CFieldValidation& settings) override;
    void SetValidation(const CFieldValidation& settings) override;

    void PropertyGridCleanup(wxPropertyGrid* grid) override;
    // The size of the "Browse..." button in the field's font; (0, 0)
    // without a device context.
    wxSize GetButtonSize(wxDC* dc);
    // The allowed extensions as the published checks compare them: trimmed,
    // without leading dots, in lower case, each once, empty ones dropped.
    wxArrayString GetNormalizedExtensions() const;

    wxString m_fieldName;
    wxString m_value;
    int m_reserved1 = 1;
    int m_reserved2 = 1;
    wxString m_accessKey;
    wxString m_errorMessage;
    wxArrayString m_extensions;
};
