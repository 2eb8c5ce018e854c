// While a page is written, a picture's published folder is looked up once
// per file extension as written. The answers must stay those of the
// settings: every spelling of an extension on its own, and a change of the
// file-type list seen by the next page.
#include "app/AppSettings.h"
#include "core/HtmlTextHelpers.h"
#include "core/PageBuffer.h"
#include "objects/ObjectNameIndex.h"
#include "objects/image/WebImage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace
{
// The settings' file-type list for one test, restored afterwards.
class CFileTypes
{
public:
    explicit CFileTypes(std::initializer_list<const char*> types) : m_saved(GetAppSettings().m_arrFileTypes)
    {
        Set(types);
    }
    ~CFileTypes() { GetAppSettings().m_arrFileTypes = m_saved; }
    static void Set(std::initializer_list<const char*> types)
    {
        GetAppSettings().m_arrFileTypes.clear();
        for (const char* type : types)
            GetAppSettings().m_arrFileTypes.Add(type);
    }

private:
    wxArrayString m_saved;
};

// The src attribute of the picture's element (which the page's bytes
// hold as well).
wxString SourceOf(const wxString& file)
{
    CWebImage image(wxRect(0, 0, 20, 20));
    image.m_strFileName = file;
    const wxString html = image.GetHTMLCode(false);
    const size_t start = html.find("src=\"");
    if (start == wxString::npos)
        return "(no source in " + html + ")";
    const size_t end = html.find('"', start + 5);
    return html.Mid(start + 5, end - start - 5);
}
} // namespace

TEST(PictureSourceFolder, EachExtensionAsTheSettingsSayWhileAPageIsWritten)
{
    CFileTypes types({"png|pictures", "jpg|photos", "gif|../outside"});
    const struct
    {
        const char* file;
        const char* source;
    } cases[] = {
        {"/home/me/site/a.png", "pictures/a.png"},
        {"/home/me/site/b.PNG", "pictures/b.PNG"},
        {"/home/me/site/c.png", "pictures/c.png"},
        {"/home/me/site/d.jpg", "photos/d.jpg"},
        {"/home/me/site/e.Jpg", "photos/e.Jpg"},
        {"/home/me/site/f.gif", "f.gif"},
        {"/home/me/site/g.bmp", "g.bmp"},
        {"/home/me/site/.png", ".png"},
        {"/home/me/site/h", "h"},
        {"/home/me/site/i.tar.png", "pictures/i.tar.png"},
        {"/home/me/site/j.png.gif", "j.png.gif"},
        // Dots in the folders but not in the name, no folder, an empty extension.
        {"/home/me.png/site/k", "k"},
        {"/home/me/site.jpg/k.png", "pictures/k.png"},
        {"l.png", "pictures/l.png"},
        {"/home/me/site/m.", "m."},
        {"/n.jpg", "photos/n.jpg"},
    };
    // Without a page being written, and twice while one is (the second
    // time from what the first one kept).
    for (const auto& c : cases)
        EXPECT_EQ(SourceOf(c.file), c.source) << c.file;
    {
        CObjectNameIndex::CScope page;
        for (int round = 0; round < 2; ++round)
            for (const auto& c : cases)
                EXPECT_EQ(SourceOf(c.file), c.source) << c.file << " round " << round;
    }

    // The next page sees the settings as they are then.
    CFileTypes::Set({"png|img", "PNG|other"});
    CObjectNameIndex::CScope next;
    EXPECT_EQ(SourceOf("/home/me/site/a.png"), "img/a.png");
    EXPECT_EQ(SourceOf("/home/me/site/b.PNG"), "img/b.PNG");
    EXPECT_EQ(SourceOf("/home/me/site/d.jpg"), "d.jpg");
}

TEST(PictureSourceFolder, FolderAndExtensionAreFoundWhereverTheyStand)
{
    // Folders and names of many lengths, with dots in either or both: the
    // source is the folder the settings give the name after the last "/",
    // and the name, as the whole path's last "/" tells them apart.
    CFileTypes types({"png|pictures", "jpg|photos"});
    const char* const folders[] = {"",          "/",           "/a/",         "/ab.c/",        "/home/me.png/",
                                   "/home/me/site/", "/x.jpg/y/z/", "/a/b/c/d/e/f/g.h/", "/a.b/c.d", "/q.png"};
    const char* const names[] = {"p", "p.png", ".png", "pq.r.jpg", "picture.png", "a.b", "long-picture-name.jpg",
                                 "png", "x.", "many.dots.in.a.png", "noextension_at_all_here"};
    for (const bool writing : {false, true})
    {
        std::unique_ptr<CObjectNameIndex::CScope> page;
        if (writing)
            page = std::make_unique<CObjectNameIndex::CScope>();
        for (const char* folder : folders)
            for (const char* name : names)
            {
                const wxString file = wxString(folder) + name;
                const std::wstring& path = file.ToStdWstring();
                const size_t slash = path.rfind(L'/');
                const wxString alone = slash == std::wstring::npos ? file : wxString(path.substr(slash + 1));
                CWebImage image(wxRect(0, 0, 20, 20));
                wxString none;
                const wxString sub = image.PrepareImagesFolder(none, alone);
                const wxString expected = (sub.empty() ? wxString() : sub + "/") + URLEncode(alone);
                EXPECT_EQ(SourceOf(file), expected) << file << (writing ? " while a page is written" : "");
            }
    }
}
