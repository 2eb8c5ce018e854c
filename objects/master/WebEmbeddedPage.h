// CWebEmbeddedPage: The embedded page: shows another page of the site (a master page) in place.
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
    int GetImageIndex() override;
    // The page reference and the layer option follow the common record.
    bool Serialize(wxSerialize& ar) override;

    // Questions about the objects of the page it shows (one level).
    bool HasObject(const wxClassInfo* info) override;
    bool IsDialog(wxString& id, int mode);
    bool IsKindOfEx(wxString& id, const wxClassInfo* classInfo);
    bool UseDivPrefix(wxString& id);
    void GetStyleClasses(wxArrayString& classes) override;
    wxString GetPageHtml(int position) override;
    // At a breakpoint the shown page fits itself to the matching breakpoint
    // of the page it is shown on.
    void TakeLayoutRect(const wxRect& rect, bool isDefault) override;
    // The right and bottom edge of the shown page's top-level objects.
    wxSize GetBoundingSize();

    wxString m_strPage; // "smartlink://page%05d" of the page shown
    bool m_bLayer = true; // the shown objects are published inside the object's own wrapper

private:
    void SetUp();
};
