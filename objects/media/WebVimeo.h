// CWebVimeo: a video of the Vimeo service: the player's address is made
// from the video's id and the player options and published as an inline
// frame, or as a preview picture that opens the player in the lightbox.
// The player's host comes from MediaHosts().
#pragma once

#include "objects/BriselObject.h"
#include "objects/media/VideoLightbox.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

class CPageBuffer;

class CWebVimeo : public CBriselObject, public CVideoLightbox
{
    wxDECLARE_DYNAMIC_CLASS(CWebVimeo);

public:
    CWebVimeo();
    explicit CWebVimeo(const wxRect& rect);
    ~CWebVimeo() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    void IncludeResource(wxArrayString& files) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void Draw(wxDC* dc) override;
    void OnEditProperties() override {}
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool IncludePopupScript(const wxString& text) override;
    bool UseDIV() override { return true; }
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool noCustom) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;

    wxString PlayerUrl() const;

    bool m_bLoop;
    bool m_bAutoStart;
    bool m_bAllowFullscreen;
    wxString m_strVideoID;
    bool m_bAutoPause;
    bool m_bBadge;
    bool m_bByline;
    wxColour m_clrColor;
    bool m_bPortrait;
    bool m_bTitle;
    bool m_bFillWindow;
};
