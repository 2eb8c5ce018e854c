// CZizUvudizaUserRedirect: the per-member redirect guard. Invisible on the
// published page: its start-of-page PHP turns away visitors who are not
// logged in and sends each member named in its Redirect Rules on to the
// rule's page (the first rule that names the member wins). Drawn as a
// padlock with an arrow on the canvas; its rules are edited in the redirect
// rule dialogs. Registered under its class name, which the project file
// stores.
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>

class CZizUvudizaUserRedirect : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaUserRedirect);

public:
    CZizUvudizaUserRedirect();
    explicit CZizUvudizaUserRedirect(const wxRect& rect);

    wxString GetName() override;
    int GetImageIndex() override;
    bool ConvertToForm() override;
    bool HasAnimations() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    // The rule dialog: one change after OK (the inspector shows the new
    // rules), none after Cancel.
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
    // Its pages: the Access Denied Page, then each rule's page (named by
    // the rule's user).
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLItemName(int index) override;
    wxString GetURLRowName(int index) override;
    // The Member Store from another project names a store of this one
    // (MembershipKinds::MapMemberStore).
    bool MapSettings(const CAddressMap& map, wxArrayString& notes) override;

    // Opens the rule list dialog on users and pages (the guard's page and
    // document); true, with the lists changed, after OK.
    bool EditRules(wxArrayString& users, wxArrayString& pages);
    // Whether link names a page the rule may send to: a page of the
    // project other than the guard's own, or a web address.
    static bool IsRulePage(const wxString& link, CBriselPageItem* own);
    // Makes both lists one length (a damaged record may hold two).
    static void PadRules(wxArrayString& users, wxArrayString& pages);

    // ---- Fields, in record order --------------------------------------------
    wxString m_strAccessDeniedPage;
    wxArrayString m_arrRuleUsers;
    wxArrayString m_arrRulePages; // "smartlink://page%05d" or a web address
    // The member store whose logins it admits and whose members its rules
    // name (the key of the site's store, see MembershipKinds::SSiteStore);
    // empty: the stores of every login object of the site. Follows the
    // record as a setting of its own.
    wxString m_strMemberStore;

private:
    void CommonConstruct();
};
