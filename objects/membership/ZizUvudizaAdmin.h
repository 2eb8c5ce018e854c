// CZizUvudizaAdmin: the user administrator: on the page an inline frame
// showing "<frame name>.php", a page of its own that publishing writes
// beside the site's pages. There the site's owner signs in with the admin
// password and lists, creates, edits and deletes the members of the member
// store. On the canvas it is drawn as a sample member list. Registered
// under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"
#include "objects/membership/MembershipSettings.h"

#include <algorithm>

class CZizUvudizaAdmin : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CZizUvudizaAdmin);

public:
    CZizUvudizaAdmin();
    explicit CZizUvudizaAdmin(const wxRect& rect);

    wxString GetName() override;
    int GetImageIndex() override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    wxString GetPublishWarning() const override;
    wxArrayString GetServerWrittenFolders() const override;
    wxArrayString GetServerClosedFolders() const override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    // The frame's own border lies inside the object's box.
    int GetBoxBorderWidth() override { return std::max(0, m_nFrameBorderWidth); }
    wxString GetCSS() override;

    wxFont FormFont() const;
    wxSize MinimumSize();
    SMembershipSettings Settings() const;
    // Whether name may name the frame and its page: letters, digits, "_"
    // and "-".
    static bool IsFrameName(const wxString& name);
    // The administration page as it is published.
    wxString AdminPageCode();
    // Sets the admin password (its hash is all that is kept); empty: none,
    // nobody signs in. False, and the password as it was, for one that
    // cannot be set (CZizUvudizaProtectSinglePage::PasswordProblem).
    bool SetAdminPassword(const wxString& password);
    bool HasAdminPassword() const { return !m_strAdminPasswordHash.empty(); }
    // Whether the project held the password in clear in a form that
    // cannot be set: it was dropped, and nobody signs in until a new one
    // is set.
    bool StoredPasswordRefused() const { return m_bStoredPasswordRefused; }
    bool CheckValue(const wxString& row, const wxVariant& value, wxString& error) override;

    // ---- Fields, in record order (with the base's fill, text and border
    // colours) -------------------------------------------------------------
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxColour m_colTitle = wxColour(135, 135, 135);
    wxColour m_colTitleText = wxColour(255, 255, 255);
    wxString m_strDatabaseFile = wxS("./usersdb.php");
    wxString m_strAdminPasswordHash; // the "Admin Password" item: its hash
    wxString m_strFrameName = wxS("loginadmin");
    int m_nFrameBorderWidth = 1;
    bool m_bMySQL = false;
    wxString m_strMySQLServer;
    wxString m_strMySQLUsername;
    wxString m_strMySQLPassword;
    wxString m_strMySQLDatabase;
    wxString m_strMySQLTable;
    wxArrayString m_arrCustomFields;
    int m_nSessionTimeout = 600;

    // The sample member the canvas shows.
    static const wxChar* const SampleUsername;
    static const wxChar* const SampleFullname;
    static const wxChar* const SampleEmail;

private:
    void CommonConstruct();
    wxString m_strPublishError;
    bool m_bStoredPasswordRefused = false;
};
