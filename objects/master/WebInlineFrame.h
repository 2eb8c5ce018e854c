// CWebInlineFrame: The inline frame that shows another document in the page:
// published as an iframe at its place, or, with the lightbox on, as a
// preview picture whose click opens the document in the site's lightbox.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

#include <wx/bitmap.h>

class CWebInlineFrame : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebInlineFrame);

public:
    CWebInlineFrame();
    explicit CWebInlineFrame(const wxRect& rect);

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    // The page shown is the frame's one link, so that the site-wide link
    // tools reach it.
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void IncludeResource(wxArrayString& files) override;
    void Draw(wxDC* dc) override;
    // The link editor for the address.
    void OnEditProperties() override;
    bool IncludePopupScript(const wxString& text) override;
    // The lightbox form is written inside the generator's wrapper; the
    // iframe carries its own place.
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;

    // The frame's name in the page: the Name row, or the object's ID while
    // that is empty (the stored name stays as it is).
    wxString GetFrameName() const;
    const wxString* GetStoredFrameName() const override { return &m_strFrameName; }
    // The address the page loads, published: a page link resolved, and
    // "" for a script address, which a frame never runs.
    wxString GetPublishedURL();

    wxString m_strFrameName; // the "Name" property: the target name of links into the frame
    wxString m_strURL;       // the page shown: a web address or a "smartlink://" link, used as typed
    int m_nScrollbars = 0;   // 0 if needed, 1 never, 2 always
    wxString m_strAltText;   // shown by browsers without frames
    wxString m_strPreviewImage;
    bool m_bLightbox = false;
    wxString m_strLightboxTitle;
    int m_nLightboxWidth = 640;
    int m_nLightboxHeight = 385;
    wxString m_strLightboxSettings;
    wxBitmap m_bmpPreview; // the preview picture on the canvas; never stored

private:
    void SetUp();
    // The published inner size: the rectangle less border and padding.
    int InnerWidth() const;
    int InnerHeight() const;
};
