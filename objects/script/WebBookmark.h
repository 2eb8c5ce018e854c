// CWebBookmark: The anchor: a named place in a page that links jump to with
// "#" and its name. Published as a hidden link target inside the
// generator's positioned wrapper; drawn as its 16 x 16 logo.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebBookmark : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebBookmark);

public:
    CWebBookmark();
    explicit CWebBookmark(const wxRect& rect);

    // The logo's side: the smallest the anchor's box becomes.
    static constexpr int LogoSize = 16;

    const wxString* GetBookmarkAnchor() override { return &m_strName; }
    // An anchor shows nothing to move or animate.

    wxString GetName() override;
    int GetImageIndex() override;
    bool HasAnimations() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CheckValue(const wxString& row, const wxVariant& value, wxString& error) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;

    wxString m_strName; // the anchor name links point to after "#"

private:
    void SetUp();
    // Whether an HTML5 page can give the name as the target's id.
    bool IsHtml5Target();
};
