// CLinkItemDlg: the base of the item editors whose item links to a web
// address or to a page of the project (the headline editor, the blog item
// editor): the "Link" group with its Link To list, its URL box and the
// Select button that opens the page picker. A picked page is stored as
// "smartlink://pageNNNNN". A link the editor cannot show as a page (a
// deleted page, another smart link, a bare file name) is shown as it is and
// comes back unchanged unless the user changes it.
#pragma once

#include <wx/dialog.h>

class CBriselDoc;
class CBriselPageItem;
class wxBoxSizer;
class wxButton;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

class CLinkItemDlg : public wxDialog
{
    wxDECLARE_ABSTRACT_CLASS(CLinkItemDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10034;
    static constexpr int LinkTypeId = 11031;
    static constexpr int UrlLabelId = 11039;
    static constexpr int UrlId = 11012;
    static constexpr int SelectId = 11047;
    static constexpr int PickerId = 10107;
    static constexpr long DialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
    enum
    {
        LinkWeb = 0,
        LinkPage = 1
    };

    // Rearranges the link controls for m_nLinkType.
    void OnSelchangeType();
    void OnTypeSelected(wxCommandEvent& event);
    void OnSelectClick(wxCommandEvent& event);
    void OnUrlTextUpdated(wxCommandEvent& event);

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    wxString m_strLink; // as stored
    int m_nLinkType = LinkWeb;
    wxString m_strURL; // the URL box's text

    wxComboBox* m_pLinkTypeCombo = nullptr;
    wxButton* m_pSelectButton = nullptr;
    wxTextCtrl* m_pUrlCtrl = nullptr;
    wxStaticText* m_pUrlLabel = nullptr;

protected:
    // Appends the "Link" group to sizer and binds its validators.
    void CreateLinkControls(wxBoxSizer* sizer);
    // Sets the link mode and the URL box from m_strLink (before showing).
    void InitLink();
    // After OK: in the web mode the URL box's text becomes the link.
    void TakeLink();

private:
    void ShowSelect(bool shown);
};
