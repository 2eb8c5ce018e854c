// The table of service addresses the news viewer's sources read.
#include "objects/news/NewsServices.h"

namespace
{
// Holds the one table of service addresses, filled with the built-in values on first use; Get
// hands it out, Set and Reset overwrite it.
CNewsServices& Current()
{
    static CNewsServices services = CNewsServices::BuiltIn();
    return services;
}
} // namespace

CNewsServices CNewsServices::BuiltIn()
{
    CNewsServices services;
    services.m_strTwitterApi = wxS("https://api.twitter.com");
    services.m_strTwitterProfiles = wxS("https://twitter.com/");
    services.m_strPhotoFeed = wxS("https://api.flickr.com");
    services.m_strBlogFeed = wxS("https://blogs.myspace.com");
    return services;
}

const CNewsServices& CNewsServices::Get()
{
    return Current();
}

void CNewsServices::Set(const CNewsServices& services)
{
    // Assigns in place, so a reference obtained earlier from Get stays valid and shows the new
    // addresses.
    Current() = services;
}

void CNewsServices::Reset()
{
    Current() = BuiltIn();
}
