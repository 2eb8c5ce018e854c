// CLinkForm: a link text and its target taken apart into what the link
// editors show (link type, address, page, URL parameters, anchor, smart-link
// action, target kind, popup-window options, lightbox settings) and composed
// again. The one reader and writer of the program's link forms:
//   address              any web address ("http://...", "page.html", ...)
//   internal link        "smartlink://page" + five-digit page id,
//                        optionally "?" + parameters, optionally "#" + anchor
//   smart link           "smartlink://" + parent, child, next, previous,
//                        back, close, print or reload
//   scheme link          "mailto:", "file://", "facetime:", "tel:", "sms:",
//                        "skype:" followed by the address
//   popup form           javascript:popupwnd('link','yes'|'no' x6,left,top,
//                        width,height) with the target "_self"
//   lightbox form        javascript:displaylightbox('link',{settings}) with
//                        an empty target
// Reading never fails: a text that fits no form is a web-site link holding
// the text, and composing an unchanged form gives the text it was read from.
#pragma once

#include "model/PopupWindowInfo.h"

#include <wx/string.h>

class CLinkForm
{
public:
    enum LinkType
    {
        TypeWebSite = 0,
        TypePage = 1,
        TypeEmail = 2,
        TypeFile = 3,
        TypeSmartLink = 4,
        TypeFaceTime = 5,
        TypePhone = 6,
        TypeSms = 7,
        TypeSkype = 8
    };
    enum TargetKind
    {
        TargetSame = 0,
        TargetNew = 1,
        TargetPopup = 2,
        TargetFrame = 3,
        TargetLightbox = 4
    };
    static constexpr int SmartLinkCount = 8;

    // The action word of a smart link ("parent" ...), "" outside 0 to 7.
    static wxString GetSmartLinkAction(int index);
    // The link type of a text's scheme (the text before its first colon,
    // lower-cased); 0 for none or any other scheme.
    static int GetLinkType(const wxString& link);

    // Takes a link text and its target apart.
    void Parse(const wxString& link, const wxString& target);
    // The link text of the form.
    wxString ComposeLink() const;
    // The target of the form: "_self" for a popup, empty for a lightbox.
    wxString ComposeTarget() const;

    int m_nType = TypeWebSite;
    // The link itself without popup or lightbox wrapping, parameters or
    // anchor: the address, the scheme link, "smartlink://page00012", or ""
    // for an anchor on the same page.
    wxString m_strAddress;
    int m_nPageID = -1;      // internal links
    wxString m_strParameters; // internal links: after "?", without it
    wxString m_strAnchor;     // after "#", without it
    int m_nSmartLink = 0;     // smart links: 0 parent ... 7 reload
    int m_nTargetKind = TargetSame;
    wxString m_strTarget;     // frame or window name of TargetFrame (and the others' own)
    CPopupWindowInfo m_Popup;
    wxString m_strLightbox;   // name:value pairs, comma-separated, no blanks
};
