// The outside hosts that published media pages name: the video services'
// players and the plug-in makers' download addresses. They are reached only
// by the visitors' browsers; tests point them at a loopback server. Every
// address is written with "https://" in front of the host.
#pragma once

#include <wx/string.h>

struct SMediaHosts
{
    wxString m_strFlashDownload = "download.macromedia.com"; // the Flash plug-in's cabinet
    wxString m_strFlashPlayerPage = "get.adobe.com";         // the Flash plug-in's download page
    wxString m_strQuickTime = "www.apple.com";               // the QuickTime plug-in's cabinet and page
    wxString m_strYouTube = "www.youtube.com";               // the service's site and embed player
    wxString m_strYouTubeShort = "youtu.be";                 // its short links
    wxString m_strVimeoPlayer = "player.vimeo.com";          // the other service's player
    wxString m_strScheme = "https://";                       // tests serve plain http on loopback
};

// The hosts in use; tests change them and put them back.
SMediaHosts& MediaHosts();
