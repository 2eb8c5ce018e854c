// CZizUvudizaProtectedPage: the members-only guard. Invisible on the
// published page: its start-of-page PHP turns away visitors who are not
// logged in (or whose login lapsed), and, with a list of allowed users,
// members who are not on it; it keeps a timed login alive. Drawn as a
// padlock on the canvas. Registered under its class name, which the project
// file stores.
#pragma once

#include "objects/BriselObject.h"

class CZizUvudizaProtectedPage : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaProtectedPage);

public:
    CZizUvudizaProtectedPage();
    explicit CZizUvudizaProtectedPage(const wxRect& rect);

    wxString GetName() override;
    int GetImageIndex() override;
    bool ConvertToForm() override;
    bool HasAnimations() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetStartofPageHTML() override;
    wxString GetPublishWarning() const override;
    void FreeMemory() override;
    // The Access Denied Page, the link of its own row.
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLRowName(int index) override;
    // The Member Store from another project names a store of this one
    // (MembershipKinds::MapMemberStore).
    bool MapSettings(const CAddressMap& map, wxArrayString& notes) override;

    // The names in Allow Users: split at commas ("\," stays in a name),
    // trimmed.
    static wxArrayString AllowedUsers(const wxString& list);

    // ---- Fields, in record order --------------------------------------------
    wxString m_strAccessDeniedPage;
    wxString m_strAllowUsers; // comma-separated; empty admits every member
    // The member store whose logins it admits (the key of the site's store,
    // see MembershipKinds::SSiteStore); empty: the stores of every login
    // object of the site. Follows the record as a setting of its own.
    wxString m_strMemberStore;

private:
    void CommonConstruct();
};
