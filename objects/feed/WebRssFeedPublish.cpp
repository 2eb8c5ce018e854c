// CWebRssFeed at preview and publish: the feed file (headlines newest
// first), the feed icon, the channel image, the custom icon and the
// enclosures, each into the folder its type is published in.
#include "objects/feed/WebRssFeed.h"

#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "model/BriselDoc.h"
#include "objects/feed/FeedIcons.h"
#include "objects/feed/FeedWriter.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
// Invalid dates count as the oldest.
bool Older(const wxDateTime& a, const wxDateTime& b)
{
    // An unset date is older than a set one, and two unset dates are equal. Neither of them then
    // precedes the other, which std::stable_sort requires of its comparison.
    if (!a.IsValid())
        return b.IsValid();
    if (!b.IsValid())
        return false;
    return a.IsEarlierThan(b);
}

// Brings a description onto one line. Carriage returns go first, so "a\r\nb" becomes "a<br>b" with
// a single break.
wxString ItemDescription(const wxString& text)
{
    wxString description = text;
    description.Replace(wxS("\r"), wxS(""));
    description.Replace(wxS("\t"), wxS(" "));
    description.Replace(wxS("\n"), wxS("<br>"));
    return description;
}
} // namespace

bool CWebRssFeed::CompareAndSwap(CArrayHeadLine& list, int i)
{
    // The last headline has no successor: in a list of 3, i = 2 is refused, and an empty list
    // refuses each i.
    if (i < 0 || i + 1 >= static_cast<int>(list.GetCount()))
        return false;
    // Equal dates stay as they are, so passes repeated over the list come to an end and keep the
    // list order among equals.
    if (!Older(list[i].m_dtDate, list[i + 1].m_dtDate))
        return false;
    std::swap(list[i], list[i + 1]);
    return true;
}

// The list itself is not reordered. The result points into it, so it holds only as long as the
// list is neither changed nor destroyed.
std::vector<const CHeadLine*> CWebRssFeed::SortedNewestFirst(const CArrayHeadLine& list)
{
    std::vector<const CHeadLine*> sorted;
    sorted.reserve(list.GetCount());
    for (size_t i = 0; i < list.GetCount(); ++i)
        sorted.push_back(&list[i]);
    // The order the pairwise passes give, in n log n: newest first, equal
    // dates in list order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CHeadLine* a, const CHeadLine* b) { return Older(b->m_dtDate, a->m_dtDate); });
    return sorted;
}

// Builds the text without copying anything; CopyObjectSpecificFiles puts the files it names into
// place. The channel link is normalized first because the addresses of the image, the items and
// the enclosures are worked out from it.
wxString CWebRssFeed::GenerateFeedText(const wxString& folder)
{
    CFeedChannel channel;
    channel.title = m_strTitle;
    channel.description = m_strDescription;
    channel.link = NormalizeChannelLink(m_strLink);
    channel.language = m_strLanguage;
    channel.category = m_strCategory;
    channel.ttl = m_nTtl;
    channel.copyright = m_strCopyright;
    channel.webMaster = m_strWebMaster;
    channel.managingEditor = m_strManagingEditor;
    channel.encoding = m_strEncoding;
    if (!m_strImage.empty())
    {
        // The address must name the subfolder the image is published in: with "images" as sub, a
        // picture logo.png becomes "images/logo.png"; with an empty sub it is plain "logo.png".
        const wxString sub = CBriselApp::GetPublishSubFolder(StripFileName(m_strImage));
        channel.imageUrl = GetFeedFileAddress(channel.link, m_pDoc, m_pPageItem,
                                              (sub.empty() ? wxString() : sub + wxS("/")) + StripFileName(m_strImage));
    }
    std::vector<CFeedEntry> entries;
    for (const CHeadLine* headline : SortedNewestFirst(m_arrHeadlines))
    {
        CFeedEntry entry;
        entry.title = headline->m_strTitle;
        entry.link = GetFeedItemLink(headline->m_strLink, channel.link, m_pDoc, m_pPageItem);
        entry.withDate = m_bIncludeDate;
        entry.date = headline->m_dtDate;
        entry.description = ItemDescription(headline->m_strDescription);
        const wxString& enclosure = headline->m_strEnclosure;
        // The copying loop in CopyObjectSpecificFiles makes the same test. Keep the two alike, or
        // the feed names a file that was not copied.
        if (!enclosure.empty() && !IsURL(enclosure) && wxFileName::FileExists(enclosure))
        {
            // GetSize gives wxInvalidSize when the size cannot be read. Such a file, like an empty
            // one, leaves the headline in the feed without an enclosure.
            const wxULongLong size = wxFileName::GetSize(enclosure);
            if (size != wxInvalidSize && size > 0)
            {
                // No subfolder here, since enclosures are copied straight into the output folder.
                entry.enclosureUrl = GetFeedFileAddress(channel.link, m_pDoc, m_pPageItem, StripFileName(enclosure));
                entry.enclosureLength = static_cast<long long>(size.GetValue());
                GetContentTypeFromFileName(StripFileName(enclosure), entry.enclosureType);
                if (entry.enclosureType.empty())
                    entry.enclosureType = wxS("application/octet-stream");
            }
        }
        entries.push_back(entry);
    }
    (void)folder;
    return GenerateRssFeed(channel, entries);
}

// A failed step does not stop the later ones, and the result is true even then. Failures are
// gathered and handed over through GetPublishError, so a caller has to look there. Both messages
// are cleared before the early return, so that a skipped run does not repeat those of the run
// before.
bool CWebRssFeed::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    m_strPublishError.clear();
    m_strPublishWarning.clear();
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    wxArrayString failures;
    const wxString pngFolder = PrepareImagesFolder(folder, wxS("x.png"));
    // An empty pngFolder means the icon goes directly into the output folder.
    const wxString iconFolder = pngFolder.empty() ? folder : folder + wxS("/") + pngFolder;
    wxString error;
    // LogoCustom lies outside this range; the designer's own picture is copied from m_strLogoImage
    // further down.
    if (m_nLogo >= LogoDefault && m_nLogo <= Logo32 && !SaveFeedIcon(m_nLogo, iconFolder, error))
        failures.Add(error);
    if (!IsAbsoluteWebAddress(NormalizeChannelLink(m_strLink)))
        m_strPublishWarning = wxString::Format(
            _("The feed \"%s\" of %s needs the site's address as its URL, such as \"https://www.example.com/\"; "
              "feed readers cannot follow its links."),
            m_strTitle, m_strID);
    if (!m_strRefusedEncoding.empty())
    {
        // Both warnings can apply at once; the second is then appended after a blank.
        if (!m_strPublishWarning.empty())
            m_strPublishWarning += wxS(" ");
        m_strPublishWarning += wxString::Format(
            _("The feed \"%s\" of %s named the character set \"%s\", which is not one of those offered: the feed "
              "is written as UTF-8."),
            m_strTitle, m_strID, m_strRefusedEncoding);
    }
    if (!m_strImage.empty() && !PublishFile(folder, m_strImage))
        failures.Add(wxString::Format(_("The channel image \"%s\" cannot be copied."), m_strImage));
    for (size_t i = 0; i < m_arrHeadlines.GetCount(); ++i)
    {
        const wxString& enclosure = m_arrHeadlines[i].m_strEnclosure;
        if (enclosure.empty() || IsURL(enclosure) || !wxFileName::FileExists(enclosure))
            continue;
        // Silences wxWidgets' own message about a failed copy, as the failure is added to the list
        // instead. It lasts until the end of this pass of the loop.
        wxLogNull quiet;
        if (!wxCopyFile(enclosure, folder + wxS("/") + StripFileName(enclosure), true))
            failures.Add(wxString::Format(_("The enclosure \"%s\" cannot be copied."), enclosure));
    }
    const wxString text = GenerateFeedText(folder);
    const wxString path = folder + wxS("/") + GetFeedFileName();
    const wxScopedCharBuffer bytes = text.utf8_str();
    error.clear();
    // The length is in bytes, not characters: "é" is one character but two bytes in UTF-8.
    if (!CAtomicFileWriter::WriteFile(path, bytes.data(), bytes.length(), &error))
        failures.Add(wxString::Format(_("The feed \"%s\" cannot be written: %s"), path, error));
    if (!m_strLogoImage.empty() && !IsURL(m_strLogoImage) && !PublishFile(folder, m_strLogoImage))
        failures.Add(wxString::Format(_("The icon \"%s\" cannot be copied."), m_strLogoImage));
    // With a NUL escape character wxJoin leaves the messages unchanged, one to a line. Without
    // failures the result is empty.
    m_strPublishError = wxJoin(failures, '\n', '\0');
    return true;
}
