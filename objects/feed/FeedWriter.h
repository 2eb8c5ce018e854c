// The RSS 2.0 files the blog and the RSS feed object publish: one writer,
// each kind choosing its elements. Every text and attribute value is
// escaped alike (& < > and quotes as entities, characters beyond ASCII as
// character references, characters XML forbids dropped), so the file is
// ASCII whatever character set its declaration names.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <vector>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

struct CFeedChannel
{
    wxString title;
    wxString description;
    wxString link; // the site's address, ending in "/"
    wxString language;
    wxString category;
    int ttl = 0; // minutes; 0 none
    wxString copyright;
    wxString webMaster;
    wxString managingEditor;
    wxString imageUrl; // empty: no image
    wxString encoding; // empty: UTF-8
};

struct CFeedEntry
{
    wxString title;
    wxString link; // empty: no link element
    wxDateTime date; // invalid: no pubDate
    bool withDate = true;
    wxString description;
    wxString enclosureUrl; // empty: no enclosure
    long long enclosureLength = 0;
    wxString enclosureType;
};

// Whether encoding is empty (UTF-8) or one of the character sets the
// program offers, whatever its case.
bool IsOfferedFeedEncoding(const wxString& encoding);

// The feed's text: declaration, tab-indented elements, CR LF line ends.
wxString GenerateRssFeed(const CFeedChannel& channel, const std::vector<CFeedEntry>& entries);
// Writes it to path (replacing the file only once the new one is complete);
// false with the reason in error.
bool WriteRssFeed(const CFeedChannel& channel, const std::vector<CFeedEntry>& entries, const wxString& path,
                  wxString& error);

// Whether text is an absolute http or https address with a host.
bool IsAbsoluteWebAddress(const wxString& text);
// The channel link as a feed needs it: blanks trimmed, ending in "/".
wxString NormalizeChannelLink(const wxString& link);

// The address of a published link for a feed item, or "" for none: page
// links from the site root below the channel link, other relative links
// below the folder of the page the feed lies beside, web and mail
// addresses as they are; script links and the bare "http://" give none.
wxString GetFeedItemLink(const wxString& link, const wxString& channelLink, CBriselDoc* doc, CBriselPageItem* page);
// The channel link, the folder of page below the site root, and path
// (a "/"-separated path below that folder, percent-encoded here).
wxString GetFeedFileAddress(const wxString& channelLink, CBriselDoc* doc, CBriselPageItem* page, const wxString& path);

// The name a feed file is published with beside item's page: wanted made a
// plain file name, and unique among the feeds of every page published into
// the same folder (the first in site order keeps it, the others get
// name_2.xml ...), so that two objects of one name on two pages keep their
// own feeds.
wxString DecideFeedFileName(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* object);
