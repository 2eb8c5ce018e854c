// CWebFileUpload: the file field of a form: a box for the chosen file's
// name and a "Browse..." button. Its validation checks that a file was
// chosen and that its extension is one of the allowed ones.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"
#include "objects/form/BubbleStyle.h"
#include "objects/form/ValidatedField.h"

#include <wx/arrstr.h>
#include <wx/image.h>

class wxPropertyGrid;

class CWebFileUpload : public CBriselObject, public CValidatedField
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
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    void IncludeResource(wxArrayString& files) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetValidateHTML() override;
    wxString GetCSS() override;
    bool UseRealTimeValidation() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;

    void GetValidation(CFieldValidation& settings) override;
    void SetValidation(const CFieldValidation& settings) override;

    void PropertyGridCleanup(wxPropertyGrid* grid);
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
    bool m_disabled = false;
    wxString m_accessKey;
    wxString m_title;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_required = false;
    wxString m_errorMessage;
    wxArrayString m_extensions;
    CBubbleStyle m_bubbleStyle;
    int m_validationMode = 0;
    wxImage m_backgroundImage;
};
