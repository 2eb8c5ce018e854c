// CWebCombobox: the selection field of a form, as a drop-down ("combobox",
// type 0), a list box (1) or a text input with suggestions ("datalist", 2).
// Its items are stored "text|value|Yes" (CComboItem).
// Registered under its class name, which the project file stores.
//
//   WebCombobox.cpp      fields, record, copying, items dialog, canvas look
//   WebComboboxHtml.cpp  element, style rule, validation
//   WebComboboxRows.cpp  inspector rows, applying edits, row visibility
#pragma once

#include "objects/form/WebFormField.h"

#include <wx/arrstr.h>
#include <wx/window.h>

class wxPropertyGrid;

class CWebCombobox : public CWebFormField
{
    wxDECLARE_DYNAMIC_CLASS(CWebCombobox);

public:
    static constexpr int ToolId = 16009;
    // The largest item list a record may hold; a larger count marks a
    // damaged file.
    static constexpr int MaxStoredItems = 100000;
    enum Type
    {
        DropDown = 0,
        ListBox = 1,
        DataList = 2
    };

    CWebCombobox();
    explicit CWebCombobox(const wxRect& rect);
    ~CWebCombobox() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // A select element counts its border inside its width, so the element
    // keeps the whole box.
    int GetBoxBorderWidth() override { return m_comboType == DataList ? CBriselObject::GetBoxBorderWidth() : 0; }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetValidateHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;

    void GetValidation(CFieldValidation& settings) override;
    void SetValidation(const CFieldValidation& settings) override;

    void PropertyGridCleanup(wxPropertyGrid* grid) override;

    // The lowest height the type shows its text in: the font's character
    // height plus the border (twice that for a list box).
    int GetMinimumHeight();
    // The rows a list box of the given height shows: the height inside the
    // border over the character height; at least 2.
    int GetListSizeFor(int height);
    // Edits the items in the items dialog; true after OK (items stored).
    bool EditItems(wxWindow* parent);

    int m_comboType = DropDown;
    int m_listSize = 1;
    wxString m_fieldName;
    bool m_multiSelect = false;
    wxArrayString m_items;
    bool m_disallowFirstChoice = false;
    wxString m_validationMessage;

private:
    // The character height of the field's font.
    int GetCharHeight();
};
