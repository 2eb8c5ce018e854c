// A carousel on a page with a breakpoint, in a project read from its file:
// the first publish after opening writes the same bytes as the second one
// and as the first one after opening the project again.
#include "CarouselTestSite.h"
#include "common/TestHelpers.h"
#include "model/BreakPoint.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace carouseltest;
using testutil::CTempDir;


namespace republishtest
{
// Every file under folder by its name relative to folder, with its bytes.
std::map<wxString, std::vector<unsigned char>> FolderFiles(const wxString& folder)
{
    std::map<wxString, std::vector<unsigned char>> files;
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names);
    for (const wxString& name : names)
    {
        wxFileName relative(name);
        relative.MakeRelativeTo(folder);
        files[relative.GetFullPath()] = testutil::FileBytes(name);
    }
    return files;
}

// Publishes every page of doc into a new folder under root and answers it.
wxString PublishAll(CBriselDoc& doc, const wxString& root, const wxString& name)
{
    const wxString folder = wxFileName(root, name).GetFullPath();
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (CBriselPageItem* item : doc.m_arrPageItems)
        doc.GeneratePage(nullptr, item, true, 0, folder, false);
    EXPECT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(doc.m_arrGenerationErrors, '\n');
    return folder;
}

wxString ReadText(const wxString& path)
{
    const std::vector<unsigned char> bytes = testutil::FileBytes(path);
    return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
} // namespace republishtest

using namespace republishtest;

TEST(CarouselRepublish, AnOpenedProjectPublishesTheSameBytesEveryTime)
{
    CTempDir dir;
    {
        // A name long enough to be kept outside the string itself, as the
        // names users give are.
        CCarouselSite site(3, 1, "index");
        site.carousel->m_strID = "TeaserCarousel";
        site.carousel->m_nFillType = FillGradient;
        site.carousel->m_colFill = wxColour(200, 220, 240);
        site.carousel->m_colFill2 = wxColour(20, 40, 80);
        CBreakPoint narrow;
        narrow.m_nMaxWidth = 480;
        narrow.m_nPageWidth = 480;
        narrow.AddObject(site.carousel->m_nObjectID, true, wxRect(10, 120, 460, 260));
        site.item->m_Page.m_arrBreakPoints.Add(narrow);
        wxString error;
        ASSERT_TRUE(site.doc.SaveProject(dir.File("site.brs"), error)) << error;
    }

    const auto open = [&dir]() {
        auto doc = std::make_unique<CBriselDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(dir.File("site.brs"))) << doc->m_strLastError;
        return doc;
    };
    std::unique_ptr<CBriselDoc> doc = open();
    ASSERT_EQ(doc->m_arrPageItems.size(), 1u);
    const wxString first = PublishAll(*doc, dir.Path(), "first");
    const wxString second = PublishAll(*doc, dir.Path(), "second");
    doc.reset();
    std::unique_ptr<CBriselDoc> reopened = open();
    const wxString third = PublishAll(*reopened, dir.Path(), "reopened");

    // The breakpoint's rule moves the carousel's wrapper, and its layer rules
    // and background picture are the wrapper's.
    const wxString page = ReadText(wxFileName(first, "index.html").GetFullPath());
    EXPECT_TRUE(page.Contains("#bz_TeaserCarousel\r\n{\r\n   left: 10px;")) << page;
    const auto published = FolderFiles(first);
    ASSERT_FALSE(published.empty());
    bool wrapperPicture = false;
    for (const auto& [name, bytes] : published)
        wrapperPicture = wrapperPicture || wxFileName(name).GetFullName() == "index_bz_TeaserCarousel_bkgrnd.png";
    EXPECT_TRUE(wrapperPicture);

    for (const wxString& other : {second, third})
    {
        const auto again = FolderFiles(other);
        ASSERT_EQ(again.size(), published.size()) << other;
        for (const auto& [name, bytes] : published)
        {
            const auto found = again.find(name);
            ASSERT_TRUE(found != again.end()) << name << " missing from " << other;
            EXPECT_TRUE(found->second == bytes) << name << " differs in " << other;
        }
    }
    // Publishing leaves the carousel's settings as they were.
    CWebCarousel* carousel = nullptr;
    for (CBriselObject* object : reopened->m_arrPageItems[0]->m_Page.m_arrObjects)
        if (CWebCarousel* found = wxDynamicCast(object, CWebCarousel))
            carousel = found;
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->m_strID, "TeaserCarousel");
    EXPECT_EQ(carousel->m_nImageRepeat, 0);
}
