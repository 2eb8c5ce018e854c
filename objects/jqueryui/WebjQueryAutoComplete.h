// CWebjQueryAutoComplete: an edit box published with a jQuery UI
// autocomplete widget, whose suggestion menu is fed from a list of items
// kept in the object (Local) or from an address answering with JSON
// (Remote). On the canvas it is the edit box.
// Registered under its class name, which the project file stores.
//
//   WebjQueryAutoComplete.cpp          fields, record, copying, published output
//   ui/WebjQueryAutoCompleteRows.cpp   inspector rows and applying edits
#pragma once

#include "commands/CommandIds.h"
#include "objects/form/WebEditbox.h"

class CWebjQueryAutoComplete : public CWebEditbox
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryAutoComplete);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_AUTO_COMPLETE;
    enum Source
    {
        Local = 0,
        Remote = 1
    };

    CWebjQueryAutoComplete();
    explicit CWebjQueryAutoComplete(const wxRect& rect);
    ~CWebjQueryAutoComplete() override;

    void SetDefaults();

    // Whether an address may be published as the remote source: one that
    // holds "=?" would make jQuery ask for script (JSONP) and run the answer.
    static bool IsSafeSourceURL(const wxString& url);

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    bool HasEvents() override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    bool OffersPaddingRow() override { return false; }

    // ---- Fields, in record order --------------------------------------------
    int m_dataSource = Local;
    int m_delay = 0;      // milliseconds after a keystroke
    int m_minLength = 2;  // characters typed before a search
    wxArrayString m_items;
    wxString m_sourceURL;

private:
    // Shows "URL" or "Items" by the data source.
    void ShowSourceRows(wxPropertyGrid* grid);
};
