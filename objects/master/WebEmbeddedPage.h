// CWebEmbeddedPage: the master page object: shows another page of the site
// (a shared header, menu or footer) in place, drawn and published from that
// page's own objects, which it borrows for the time of one call and puts
// back exactly as they were. The page is looked up by its reference at each
// use, so that a page deleted or a reference changed is never followed.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>

class CWebEmbeddedPage : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebEmbeddedPage);

public:
    CWebEmbeddedPage();
    explicit CWebEmbeddedPage(const wxRect& rect);

    wxString GetName() override;
    // The page asks what the page shown holds.
    unsigned GetPageRoles() override { return RoleShowsPage; }
    int GetImageIndex() override;
    void SetModifiedAssets(bool modified) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void GetStyles(wxArrayString& styles) override;
    void IncludeResource(wxArrayString& files) override;
    void IncludeFonts(wxArrayString& fonts) override;
    bool IncludeTheme() override;
    bool HasAnimations() override;
    void Draw(wxDC* dc) override;
    // The position comes from rect; the size covers the page shown.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    // The page picker.
    void OnEditProperties() override;
    bool IncludeEventAction(int action) override;
    bool IncludeAnimation(wxString& name) override;
    bool IncludeSwfObject() override;
    bool IncludePopupScript(const wxString& text) override;
    // As a layer the shown objects are written inside the object's own
    // wrapper; otherwise one by one on the page, moved by its position.
    bool UseDIV() override;
    wxString GetCustomStyle() override;
    // The page reference and the layer option follow the common record.
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetBeforeStylesHTML() override;
    wxString GetHeaderHTML() override;
    wxString GetValidateHTML() override;
    wxString GetStartofPageHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    // At a breakpoint the shown page fits itself to the matching breakpoint
    // of the page it is shown on.
    void TakeLayoutRect(const wxRect& rect, bool isDefault) override;

    // Questions about the objects of the page it shows.
    bool ShowsPageRole(unsigned role) override;
    const wxString* GetShownPageLink() const override { return &m_strPage; }
    wxSize GetShownPageSize() override { return GetBoundingSize(); }
    bool IsDialog(wxString& id, int mode);
    bool IsKindOfEx(wxString& id, const wxClassInfo* classInfo);
    bool UseDivPrefix(wxString& id);
    void GetStyleClasses(wxArrayString& classes) override;
    wxString GetPageHtml(int position) override;

    // The page shown, looked up now: null for an empty reference, a page
    // that is not there, a folder, or the object's own page.
    CBriselPageItem* GetEmbeddedPage();
    CBriselPageItem* GetShownPage() override { return GetEmbeddedPage(); }
    // The size the object takes on its page: the one MoveTo gives it.
    wxSize GetBoundingSize();

    wxString m_strPage;   // "smartlink://page%05d" of the page shown, or a page's name
    bool m_bLayer = true; // the shown objects are published inside the object's own wrapper

private:
    void SetUp();
    // The rectangle covering the shown page's objects when the object
    // stands at rect's corner; rect itself when nothing is shown.
    wxRect CoveringRect(const wxRect& rect);
};
