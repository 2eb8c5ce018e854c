// The addresses of the services the news viewer's sources read, in one
// table: the short-message service's API and profile pages, the public photo
// feed and the blog service's feed endpoint. All are https. Tests point them
// at stand-ins on loopback.
#pragma once

#include <wx/string.h>

struct CNewsServices
{
    wxString m_strTwitterApi;      // scheme and host of the short-message API, no "/" at the end
    wxString m_strTwitterProfiles; // the profile pages; an account name follows, "/" at the end
    wxString m_strPhotoFeed;       // scheme and host of the public photo feed
    wxString m_strBlogFeed;        // scheme and host of the blog service's RSS endpoint

    // The table in use.
    static const CNewsServices& Get();
    // Replaces the table (tests); Reset brings back the built-in one.
    static void Set(const CNewsServices& services);
    static void Reset();
    // The built-in table.
    static CNewsServices BuiltIn();
};
