// CWebLine: the horizontal rule, published as one positioned hr element in
// the fill colour, or in the page's jQuery UI theme (the theme's header
// colours, picture and border) when asked. Registered under its class name,
// which the project file stores.
#pragma once

#include "imaging/BriselSimpleImage.h"
#include "objects/BriselObject.h"

class CWebLine : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebLine);

public:
    CWebLine();
    explicit CWebLine(const wxRect& rect);
    ~CWebLine() override;

    void CommonConstruct();

    wxString GetName() override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    int GetImageIndex() override;
    bool IncludeTheme() override;
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // The theme's header border while themed; no border otherwise.
    int GetBorderWidth() override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    void FreeMemory() override;
    // Reads the theme's ".ui-widget-header" rule while the theme is used.
    void UpdateFromStyle() override;
    // The same from the theme folder given.
    void UpdateFromTheme(const wxString& folder);

    int m_nLineReserved;
    bool m_bUseTheme;

    // The theme's header look, read by UpdateFromStyle; never stored or copied.
    CBriselSimpleImage m_ThemeImage;
    wxColour m_colThemeBorder;
    int m_nThemeBorderWidth;
    int m_nThemeBorderStyle;
    wxString m_strThemeImage;
    wxString m_strThemeHorizontal;
    wxString m_strThemeVertical;
    wxString m_strThemeRepeat;
};
