// A page of photographs left for another page and shown again: while the
// other page is shown the photographs' pictures at their files' size are
// gone, and coming back the page shows them as before without reading a
// file (each kept the picture it showed, at the size the page shows it).
// Left and shown again a second time, the same. A new size reads the file
// again, and shows it at that size.
#include "tests/canvas/CanvasFixture.h"

#include "common/PixelDifferences.h"
#include "imaging/BriselImage.h"
#include "objects/image/WebImage.h"

#include <wx/filename.h>

#include <memory>
#include <vector>

class PhotoPageReturn : public CanvasFixture
{
};

TEST_F(PhotoPageReturn, ShowsThePhotographsAgainWithoutReadingTheirFiles)
{
    testutil::CTempDir folder;
    std::vector<CWebImage*> photos;
    for (int i = 0; i < 3; ++i)
    {
        wxImage photo(1600, 1200);
        for (int y = 0; y < 1200; y += 8)
            for (int x = 0; x < 1600; x += 8)
                photo.SetRGB(wxRect(x, y, 8, 8), static_cast<unsigned char>(x / 7 + 40 * i),
                             static_cast<unsigned char>(y / 5), static_cast<unsigned char>((x ^ y) / 8));
        const wxString file = folder.File(wxString::Format("photo%d.jpg", i));
        ASSERT_TRUE(photo.SaveFile(file, wxBITMAP_TYPE_JPEG));
        CWebImage* image = new CWebImage(wxRect(20 + i * 260, 40, 240, 180));
        image->m_strFileName = file;
        doc->Add(item, image);
        image->m_pView = view;
        photos.push_back(image);
    }
    canvas()->Refresh();
    canvas()->Update();
    Settle();
    const wxImage before = Screen();
    for (CWebImage* photo : photos)
        ASSERT_TRUE(photo->m_Image.IsLoaded());

    wxString name = "menu";
    const int other = doc->AddPage(name, -1);
    CBriselPageItem* menu = doc->FindPageID(other);
    ASSERT_NE(menu, nullptr);
    CBriselPageItem* photosPage = item;
    const long read = CBriselImage::FilesRead();
    const long long kept = CBriselImage::KeptRenderingBytes();
    // Left and shown again twice: what the first return drew is kept again.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        view->SetCurrentPageItem(menu);
        canvas()->Update();
        Settle();
        for (CWebImage* photo : photos)
            EXPECT_FALSE(photo->m_Image.IsLoaded()) << "the picture at the file's size stayed while the page was left";

        view->SetCurrentPageItem(photosPage);
        canvas()->Refresh();
        canvas()->Update();
        Settle();
        EXPECT_EQ(CBriselImage::FilesRead(), read) << "the photographs' files were read again";
        EXPECT_EQ(CBriselImage::KeptRenderingBytes(), kept + 3 * 240 * 180 * 4);
        const wxImage after = Screen();
        int differing = 0;
        EXPECT_EQ(testutil::PixelDifferences(before, after, &differing), "");
        EXPECT_EQ(differing, 0);
    }

    // Another size needs the file.
    photos[0]->MoveTo(wxRect(20, 40, 320, 240), view);
    canvas()->Refresh();
    canvas()->Update();
    Settle();
    EXPECT_EQ(CBriselImage::FilesRead(), read + 1);
    EXPECT_EQ(CBriselImage::KeptRenderingBytes(), kept + 2 * 240 * 180 * 4);
    EXPECT_TRUE(photos[0]->m_Image.IsLoaded());
    const wxImage larger = Screen();
    const wxPoint inside = Win(wxPoint(20 + 300, 40 + 220));
    EXPECT_NE(larger.GetRed(inside.x, inside.y) + larger.GetGreen(inside.x, inside.y) + larger.GetBlue(inside.x, inside.y),
              3 * 255)
        << "the photograph at its new size does not reach its new corner";
}

// The renderings pictures keep without their pictures take no more than
// their budget together: past it, a picture left is unloaded whole.
TEST(KeptRenderings, StayWithinTheirBudget)
{
    testutil::CTempDir folder;
    const wxString file = folder.File("large.jpg");
    ASSERT_TRUE(wxImage(3000, 3000).SaveFile(file, wxBITMAP_TYPE_JPEG));
    const long long start = CBriselImage::KeptRenderingBytes();
    wxBitmap canvas(10, 10);
    wxMemoryDC dc(canvas);
    // Each rendering of 2900 x 2900 takes some 32 MB.
    const long long each = 2900LL * 2900 * 4;
    std::vector<std::unique_ptr<CBriselImage>> pictures;
    for (int i = 0; i < 3; ++i)
    {
        pictures.push_back(std::make_unique<CBriselImage>());
        CBriselImage& picture = *pictures.back();
        ASSERT_TRUE(picture.LoadImage(file));
        picture.Draw(&dc, wxRect(0, 0, 2900, 2900));
        picture.UnloadKeepingRendering();
        EXPECT_FALSE(picture.IsLoaded());
        const bool fits = start + (i + 1) * each <= CBriselImage::KeptRenderingsBudget;
        EXPECT_EQ(picture.ShowsUnloaded(wxSize(2900, 2900)), fits) << i;
        EXPECT_LE(CBriselImage::KeptRenderingBytes(), CBriselImage::KeptRenderingsBudget);
    }
    pictures.clear();
    EXPECT_EQ(CBriselImage::KeptRenderingBytes(), start);
}
