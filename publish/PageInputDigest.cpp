// The inputs of a page's generation: see PageInputDigest.h.
#include "publish/PageInputDigest.h"

#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/wxSerialize.h"
#include "model/AnimationKeyFrames.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "publish/Sha256.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <sys/stat.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
// The bytes store writes into an archive of doc.
std::string Stored(CBriselDoc& doc, const std::function<void(wxSerialize&)>& store)
{
    wxMemoryOutputStream stream;
    {
        wxSerialize archive(stream, 1, wxEmptyString);
        archive.SetUserData(&doc);
        store(archive);
        archive.Flush();
    }
    std::string bytes(static_cast<size_t>(stream.GetLength()), '\0');
    if (!bytes.empty())
        stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// What other pages read of item: its place, address, title and visibility.
void StoreOutline(CBriselDoc& doc, const std::vector<CBriselPageItem*>& items, int depth, wxSerialize& ar)
{
    ar << static_cast<int>(items.size());
    for (CBriselPageItem* item : items)
    {
        if (!item)
        {
            ar << -1;
            continue;
        }
        const CBriselPage& page = item->m_Page;
        ar << depth << item->m_strName << item->m_nPageID << item->m_bFolder << item->m_bExternalFile
           << item->m_strPath;
        ar << page.m_strTitle << page.m_strExtension << page.m_bDoNotPublish << page.m_bNotInSiteMap
           << page.m_bNotInSearchIndex << page.m_bMasterPage << page.m_strMasterPage << page.m_strDescription
           << page.m_strKeywords << page.m_strLanguage << page.m_strFontFamily << page.m_nFontSize
           << page.m_nUnderlineMode << page.m_bRedirect << page.m_strRedirectURL;
        StoreOutline(doc, item->m_arrChildren, depth + 1, ar);
    }
}

// Kinds whose output depends on the objects of other pages.
bool LooksAtOtherPages(const CBriselObject* object)
{
    static const char* const kinds[] = {"CWebNewsViewer", "CWebPhotoGallery", "CWebPhotoAlbum",
                                        "CWebSlideShow",  "CWebRssFeed",      "CWebBlog"};
    for (const char* kind : kinds)
    {
        const wxClassInfo* info = wxClassInfo::FindClass(kind);
        if (info && object->IsKindOf(info))
            return true;
    }
    return false;
}
} // namespace

CPageInputDigest::CPageInputDigest(CBriselDoc& doc) : m_doc(doc)
{
    m_bEveryPage = doc.m_bExternalGlobalStyleSheet;
    const CAppSettings& settings = GetAppSettings();
    m_site = Stored(doc, [&](wxSerialize& ar) {
        ar << wxString("page inputs 1") << wxString(kBriselVersion) << doc.GetTitle();
        doc.SerializeSiteSettings(ar);
        doc.m_arrStyles.SerializeRecords(ar, 1);
        doc.m_arrHyperLinkStyles.SerializeRecords(ar, 1);
        // The animation library's rules, as the style sheets write them.
        const CArrayAnimationKeyFrames& animations = CBriselApp::GetAnimations();
        for (size_t i = 0; i < animations.GetCount(); ++i)
            ar << animations[i].m_strName << animations[i].GetCSS();
        ar << settings.m_strImagesPrefix << settings.m_bUsePageName << settings.m_bIncludePageNameInID
           << settings.m_bWebSafeFonts << settings.m_bEnableAssetManagement << settings.m_strWebFontService;
        StoreOutline(doc, doc.m_arrPageItems, 0, ar);
    });
}

wxString CPageInputDigest::KeyOf(const CBriselPageItem* item)
{
    return wxString::Format("page %d", item ? item->m_nPageID : 0);
}

std::string CPageInputDigest::RecordOf(CBriselPageItem* item)
{
    CBriselDoc::CStoredFileNames files;
    std::string bytes = Stored(m_doc, [item](wxSerialize& ar) { item->m_Page.Serialize(ar); });
    // A file the record names may have changed on disk since.
    for (const wxString& name : files.m_Names)
    {
        wxFileName path(name);
        if (!path.IsAbsolute())
            continue;
        struct stat info;
        const std::string local = std::string(name.fn_str());
        bytes += "\nfile " + std::string(name.utf8_str());
        if (::stat(local.c_str(), &info) == 0)
            bytes += " " + std::to_string(static_cast<long long>(info.st_size)) + " " +
                     std::to_string(static_cast<long long>(info.st_mtim.tv_sec)) + "." +
                     std::to_string(static_cast<long long>(info.st_mtim.tv_nsec)) + " " +
                     std::to_string(static_cast<unsigned long long>(info.st_ino));
    }
    return bytes;
}

const std::string& CPageInputDigest::FingerprintOf(CBriselPageItem* page)
{
    // A master page is asked for by each page that uses it: its record is
    // taken once.
    const auto found = m_fingerprints.find(page);
    if (found != m_fingerprints.end())
        return found->second;
    const std::string record = RecordOf(page);
    // A page's record is large (half a megabyte for 500 objects): it is
    // taken into the digest by its size and 64-bit hashes of all its bytes
    // and of its second half, which cost a small part of its SHA-256.
    const std::hash<std::string_view> hash;
    const std::string_view bytes(record);
    return m_fingerprints[page] = "\npage " + std::to_string(page->m_nPageID) + " " +
                                  std::to_string(record.size()) + " " + std::to_string(hash(bytes)) + " " +
                                  std::to_string(hash(bytes.substr(record.size() / 2)));
}

std::string CPageInputDigest::Of(CBriselPageItem* item)
{
    if (!item || !item->IsPage() || m_bEveryPage)
        return std::string();
    CSha256 sha;
    sha.Update(m_site.data(), m_site.size());
    std::vector<CBriselPageItem*> pages;
    m_doc.GetPagesPublishedWith(item, pages);
    bool others = false;
    for (CBriselPageItem* page : pages)
    {
        const std::string& fingerprint = FingerprintOf(page);
        sha.Update(fingerprint.data(), fingerprint.size());
        for (const CBriselObject* object : page->m_Page.m_arrObjects)
            others = others || (object && LooksAtOtherPages(object));
    }
    if (others)
    {
        // Every page's record, once for all the pages that look at others.
        if (!m_bAllPagesTaken)
        {
            std::vector<CBriselPageItem*> all;
            m_doc.GetAllPages(all);
            for (CBriselPageItem* page : all)
                if (page && page->IsPage())
                    m_allPages += FingerprintOf(page);
            m_bAllPagesTaken = true;
        }
        const std::string head = "\nall pages";
        sha.Update(head.data(), head.size());
        sha.Update(m_allPages.data(), m_allPages.size());
    }
    return sha.HexDigest();
}
