// CWebPageFooter: The page footer: the page header on the page's bottom
// edge, which can hide and show together with the page's header.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/layer/WebPageHeader.h"

class CWebPageFooter : public CWebPageHeader
{
    wxDECLARE_DYNAMIC_CLASS(CWebPageFooter);

public:
    CWebPageFooter();
    explicit CWebPageFooter(const wxRect& rect);

    wxString GetName() override;
    int GetImageIndex() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool IsFooter() const override { return true; }
    unsigned GetPageRoles() override { return RoleHeaderOrFooter | RolePageFooter; }
    bool PinToPage(CBriselView* view) override;
    // A floating footer stands after the floating layers.
    FloatingPlace GetFloatingPlace() const override
    {
        return m_nHeaderMode == HeaderFloating ? FloatsLast : NotFloating;
    }
};
