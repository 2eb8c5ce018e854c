// CWebBlog at preview and publish: the items' pictures, the divider, and
// with the feed on the feed file, its channel image and its icon.
#include "objects/blog/WebBlog.h"

#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "model/BriselDoc.h"
#include "objects/feed/FeedIcons.h"
#include "objects/feed/FeedWriter.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
// Whether the file is there and reads as a picture: only pictures are
// published as an item's picture or the divider.
bool IsPicture(const wxString& file)
{
    // The cheap tests come first: an empty name, a web address or a missing file is refused before
    // anything is opened.
    if (file.empty() || IsURL(file) || !wxFileName::FileExists(file))
        return false;
    // CanRead may log about a file it cannot read; the caller reports such files itself in the
    // publish warning.
    wxLogNull quiet;
    return wxImage::CanRead(file);
}
} // namespace

wxString CWebBlog::GetFeedFileName()
{
    // The one source of the feed's name for the head link, the icon's link and the file written,
    // so the three agree.
    return DecideFeedFileName(m_pDoc, m_pPageItem, this);
}

wxString CWebBlog::GenerateRssText(const wxString& imagesFolder)
{
    (void)imagesFolder;
    CFeedChannel channel;
    channel.title = m_strRssTitle;
    channel.description = m_strRssDescription;
    // The link is normalised before the rest, because the addresses of the channel image and of
    // the items are built from it below.
    channel.link = NormalizeChannelLink(m_strRssLink);
    channel.language = m_strRssLanguage;
    channel.category = m_strRssCategory;
    channel.ttl = m_nRssTtl;
    channel.copyright = m_strRssCopyright;
    channel.webMaster = m_strRssWebMaster;
    channel.managingEditor = m_strRssManagingEditor;
    if (!m_strRssImage.empty())
        channel.imageUrl = GetFeedFileAddress(channel.link, m_pDoc, m_pPageItem, GetPagePath(m_strRssImage));
    std::vector<CFeedEntry> entries;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        // Entries follow the stored order of the items, not the display order that the page takes
        // from ItemInOrder.
        const CBlogItem& item = m_arrItems[i];
        CFeedEntry entry;
        entry.title = item.m_strSubject;
        if (item.HasLink())
            entry.link = GetFeedItemLink(item.m_strLink, channel.link, m_pDoc, m_pPageItem);
        entry.date = item.m_dtDate;
        // The words the page shows, without their markup; the writer
        // escapes them.
        entry.description = GetItemFeedText(item);
        entries.push_back(entry);
    }
    return GenerateRssFeed(channel, entries);
}

bool CWebBlog::GenerateRssFile(wxString& folder, wxString& imagesFolder)
{
    const wxString text = GenerateRssText(imagesFolder);
    const wxString path = folder + wxS("/") + GetFeedFileName();
    // The buffer is held in a variable so that its bytes outlive the call below. The length is
    // that of the UTF-8 bytes, which is greater than the number of characters when the text has
    // any outside ASCII.
    const wxScopedCharBuffer bytes = text.utf8_str();
    wxString error;
    if (CAtomicFileWriter::WriteFile(path, bytes.data(), bytes.length(), &error))
        return true;
    // The message is appended, since errors about pictures may already be waiting; the line end
    // separates it from the next one.
    m_strPublishError << wxString::Format(_("The feed \"%s\" cannot be written: %s"), path, error) << wxS("\n");
    return false;
}

bool CWebBlog::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Messages of an earlier run are cleared before the early return, so a run that copies nothing
    // reports nothing.
    m_strPublishError.clear();
    m_strPublishWarning.clear();
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    wxArrayString skipped;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        CBlogItem& item = m_arrItems[i];
        // The files the text links to, where its rewritten links lead.
        wxString text = item.m_strText;
        // This comes before the test for a picture, so files linked from the text of an item
        // without one are copied too.
        CopyLinkedFiles(text, folder);
        if (item.m_strImage.empty())
            continue;
        // A file that is no picture ends up in the warning; a picture that fails to copy is an
        // error.
        if (!IsPicture(item.m_strImage))
            skipped.Add(item.m_strImage);
        else if (!PublishFile(folder, item.m_strImage))
            m_strPublishError << wxString::Format(_("The picture \"%s\" cannot be copied."), item.m_strImage)
                              << wxS("\n");
    }
    if (!m_strDividerImage.empty())
    {
        if (!IsPicture(m_strDividerImage))
            skipped.Add(m_strDividerImage);
        else if (!PublishFile(folder, m_strDividerImage))
            m_strPublishError << wxString::Format(_("The picture \"%s\" cannot be copied."), m_strDividerImage)
                              << wxS("\n");
    }
    if (m_bRssFeed)
    {
        wxString pngFolder = PrepareImagesFolder(folder, wxS("x.png"));
        if (!m_strRssImage.empty())
        {
            if (IsPicture(m_strRssImage))
                PublishFile(folder, m_strRssImage);
            else
                skipped.Add(m_strRssImage);
        }
        GenerateRssFile(folder, pngFolder);
        wxString error;
        // Choices 0 to 3 have an icon to save. An empty pngFolder means that icons go straight
        // into the publish folder, matching the address WriteHTMLCode writes.
        if (m_nRssIcon >= 0 && m_nRssIcon <= 3 &&
            !SaveFeedIcon(m_nRssIcon, pngFolder.empty() ? folder : folder + wxS("/") + pngFolder, error))
            m_strPublishError << error << wxS("\n");
        // This is only a warning: the feed has been written by now, but its links lack a full
        // address to start from.
        if (!IsAbsoluteWebAddress(NormalizeChannelLink(m_strRssLink)))
            m_strPublishWarning << wxString::Format(
                _("The feed \"%s\" of %s needs the site's address as its link, such as \"https://www.example.com/\"; "
                  "feed readers cannot follow its links."),
                m_strRssTitle, m_strID);
    }
    if (!skipped.empty())
    {
        // Keeps the list of skipped files on a line of its own when the warning about the feed's
        // address comes before it.
        if (!m_strPublishWarning.empty())
            m_strPublishWarning << wxS("\n");
        m_strPublishWarning << wxString::Format(_("%s: these files are missing or are no pictures and were not "
                                                  "published: %s"),
                                                m_strID, wxJoin(skipped, ',', '\0'));
    }
    // Drops the line end after the last message. The method returns true even with errors, so a
    // caller learns of them from m_strPublishError.
    m_strPublishError.Trim();
    return true;
}
