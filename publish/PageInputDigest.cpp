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
#include "core/Sha256.h"

#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <sys/stat.h>

#include <functional>
#include <random>
#include <set>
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

// This run of the program: page revisions count from one in every run, so a
// digest taken in another run never matches one taken in this.
const wxString& SessionKey()
{
    static const wxString key = [] {
        std::random_device device;
        return wxString::Format("%08x%08x%08x%08x", device(), device(), device(), device());
    }();
    return key;
}

} // namespace

CPageInputDigest::CPageInputDigest(CBriselDoc& doc) : m_doc(doc)
{
    m_bEveryPage = doc.m_bExternalGlobalStyleSheet;
    const CAppSettings& settings = GetAppSettings();
    m_site = Stored(doc, [&](wxSerialize& ar) {
        ar << wxString("page inputs 2") << SessionKey() << wxString(kBriselVersion) << doc.GetTitle();
        doc.SerializeSiteSettings(ar);
        doc.m_arrStyles.SerializeRecords(ar, 1);
        doc.m_arrHyperLinkStyles.SerializeRecords(ar, 1);
        // The animation library's rules, as the style sheets write them.
        const CArrayAnimationKeyFrames& animations = CBriselApp::GetAnimations();
        for (size_t i = 0; i < animations.GetCount(); ++i)
            ar << animations[i].m_strName << animations[i].GetCSS();
        ar << settings.m_strImagesPrefix << settings.m_bUsePageName << settings.m_bIncludePageNameInID
           << settings.m_bWebSafeFonts << settings.m_bEnableAssetManagement << settings.m_strWebFontService
           << settings.m_strPayPalHost << settings.m_strPayPalSandboxHost;
        // The folders files of each type are published in, which every link names.
        ar << static_cast<int>(settings.m_arrFileTypes.size());
        for (const wxString& rule : settings.m_arrFileTypes)
            ar << rule;
        StoreOutline(doc, doc.m_arrPageItems, 0, ar);
    });
}

wxString CPageInputDigest::KeyOf(const CBriselPageItem* item)
{
    return wxString::Format("page %d", item ? item->m_nPageID : 0);
}

void CPageInputDigest::AddFile(std::string& bytes, const wxString& name)
{
    if (name.empty() || IsURL(name))
        return;
    const wxString path = wxFileName(name).IsAbsolute() ? name : m_doc.GetAbsolutePath(name);
    bytes += "\nfile " + std::string(path.utf8_str());
    struct stat info;
    if (::stat(path.fn_str(), &info) == 0)
        bytes += " " + std::to_string(static_cast<long long>(info.st_size)) + " " +
                 std::to_string(static_cast<long long>(info.st_mtim.tv_sec)) + "." +
                 std::to_string(static_cast<long long>(info.st_mtim.tv_nsec)) + " " +
                 std::to_string(static_cast<unsigned long long>(info.st_ino));
}

const std::string& CPageInputDigest::ThemeOf(const wxString& theme)
{
    const auto found = m_themes.find(theme);
    if (found != m_themes.end())
        return found->second;
    // Every file of the theme's folder, as the generation copies it.
    std::string bytes = "\ntheme " + std::string(theme.utf8_str());
    const wxString folder = wxFileName(wxFileName(CBriselApp::GetUserDataFolder(), "themeroller").GetFullPath(),
                                       theme).GetFullPath();
    wxArrayString files;
    if (IsPlainFileName(theme) && wxDirExists(folder))
    {
        wxLogNull quiet;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    }
    files.Sort();
    for (const wxString& file : files)
        AddFile(bytes, file);
    return m_themes[theme] = bytes;
}

const std::string& CPageInputDigest::FingerprintOf(CBriselPageItem* page)
{
    // A master page is asked for by each page that uses it: it is taken once.
    const auto found = m_fingerprints.find(page);
    if (found != m_fingerprints.end())
        return found->second;
    // The page's revision stands for its record: it changes with every
    // change of the page. The files the page names can change on disk
    // without it, so their sizes and times are taken as they are now.
    CBriselPage& record = page->m_Page;
    CBriselPage::SPublishInputs& inputs = record.m_PublishInputs;
    if (inputs.m_nRevision != record.GetRevision())
    {
        std::set<wxString> files;
        bool others = false;
        for (CBriselObject* object : record.m_arrObjects)
        {
            if (!object)
                continue;
            const int count = object->GetAssetCount();
            for (int j = 0; j < count; ++j)
                files.insert(object->GetAssetFileName(j));
            const wxString package = object->GetExtensionPackage();
            if (!package.empty())
                files.insert(package);
            others = others || object->ReadsOtherPages();
        }
        const int pageAssets = record.GetAssetCount();
        for (int j = 0; j < pageAssets; ++j)
            files.insert(record.GetAssetFileName(j));
        inputs.m_Files.assign(files.begin(), files.end());
        inputs.m_bReadsOtherPages = others;
        inputs.m_nRevision = record.GetRevision();
    }
    std::string bytes =
        "\npage " + std::to_string(page->m_nPageID) + " " + std::to_string(record.GetRevision());
    for (const wxString& file : inputs.m_Files)
        AddFile(bytes, file);
    if (!record.m_strTheme.empty())
        bytes += ThemeOf(record.m_strTheme);
    return m_fingerprints[page] = std::move(bytes);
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
        others = others || page->m_Page.m_PublishInputs.m_bReadsOtherPages;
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
