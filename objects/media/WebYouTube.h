// CWebYouTube: a video of the YouTube service, built on the Flash movie:
// the player's address is made from the video's id (taken from any form of
// address the user enters) and the player options, and published as an
// inline frame, as the Flash player (HTML5 off) or as a preview picture
// that opens the player in the lightbox. The hosts come from MediaHosts().
#pragma once

#include "objects/media/VideoLightbox.h"
#include "objects/media/WebFlash.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

class CWebYouTube : public CWebFlash, public CVideoLightbox
{
    wxDECLARE_DYNAMIC_CLASS(CWebYouTube);

public:
    CWebYouTube();
    explicit CWebYouTube(const wxRect& rect);
    ~CWebYouTube() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    void IncludeResource(wxArrayString& files) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void Draw(wxDC* dc) override;
    void FreeMemory() override;
    void OnEditProperties() override {}
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool IncludeSwfObject() override;
    bool IncludePopupScript(const wxString& text) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool noCustom) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;

    // The video's id in an address of any of the service's forms (watch,
    // short link, player, embed) or a bare id; only the id's characters
    // (letters, digits, "-" and "_"), "" when there is none.
    static wxString VideoId(const wxString& url);
    // The player's address with its options; embed: the frame's form.
    wxString PlayerUrl(bool embed) const;
    wxString GetYouTubeHtml(bool noCustom);

    bool m_bShowRelated;
    bool m_bShowBorder;
    bool m_bYouTubeLoop;
    bool m_bYouTubeAutoStart;
    bool m_bHighQuality;
    bool m_bAutoHide;
    bool m_bSupportHTML5;
    bool m_bModestBranding;
    int m_nProgressBar;
    bool m_bFillWindow;
    bool m_bShowControls;
    wxString m_strURL;
    wxColour m_clrBorder;
    wxColour m_clrControlBar;
    int m_nTheme;
    wxString m_strPlayerVersion;
};
