// CWebInlineFrame: The inline frame that shows another document in the page.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebInlineFrame : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebInlineFrame);

public:
    CWebInlineFrame() = default;

    // The page shown is the frame's one link, so that the site-wide link
    // tools reach it.
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    bool Serialize(wxSerialize& ar) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;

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
};
