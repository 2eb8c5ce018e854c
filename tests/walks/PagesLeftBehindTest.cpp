// What a page keeps once the designer has gone on to another: its objects
// let go of the pictures they decoded and drew for the canvas (pictures,
// shadows, text pictures, previews), so that looking through a site of
// many pictures does not keep every page's; the next page and the pages
// its master page objects show keep theirs; a page shown again looks as it
// did. The pages are opened through the site manager of the real main
// window, what the objects hold is read from the heap their paint
// allocated in, and what the canvas shows is read from the display. The
// windows are saved under build/artifacts/pages-left-behind/.
#include "DesignerWindowTest.h"

#include "common/HeapBlocks.h"
#include "common/PixelDifferences.h"
#include "common/TestHelpers.h"

#include "frame/PageCommands.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/KindInsertion.h"
#include "objects/KindRegistry.h"
#include "objects/drawing/WebLogo.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/media/VideoLightbox.h"
#include "objects/shape/WebShape.h"

#include <wx/treectrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A block this large is a picture (a row of 64 pixels of 32 bits is 256
// bytes): what else an object holds is made of small blocks.
constexpr size_t kPictureBlock = 16 * 1024;

// Pictures of 320 x 240 with detail in every row, for the kinds' lists and
// backgrounds.
std::vector<wxString> Pictures(const testutil::CTempDir& dir)
{
    std::vector<wxString> pictures;
    for (int n = 0; n < 3; ++n)
    {
        wxImage picture(320, 240);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                picture.SetRGB(x, y, static_cast<unsigned char>((x * (n + 1)) & 255),
                               static_cast<unsigned char>((y * 3 + 40 * n) & 255),
                               static_cast<unsigned char>(((x ^ y) + 60 * n) & 255));
        const wxString path = dir.File(wxString::Format("picture%d.png", n + 1));
        picture.SaveFile(path, wxBITMAP_TYPE_PNG);
        pictures.push_back(path);
    }
    return pictures;
}

// Every kind the toolbox offers, by its descriptor, once per class.
std::vector<const CKindDescriptor*> OfferedKinds()
{
    std::vector<const CKindDescriptor*> kinds;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        if (kind->insertion == EKindInsertion::None || !CKindRegistry::IsOffered(kind->toolId) ||
            !CKindRegistry::GetClass(*kind))
            continue;
        if (std::none_of(kinds.begin(), kinds.end(),
                         [&](const CKindDescriptor* k) { return wxStrcmp(k->className, kind->className) == 0; }))
            kinds.push_back(kind);
    }
    return kinds;
}

// What the display shows of the canvas, read without painting it.
wxImage Shown(CBriselCanvas* canvas)
{
    wxTheApp->ProcessPendingEvents();
    return testutil::ScreenPixels(wxRect(canvas->ClientToScreen(wxPoint(0, 0)), canvas->GetClientSize()));
}

// What a designer sets on the kinds that draw more pictures of their own
// than the common shadow and background: a shape's picture fill and
// shadow, a logo's shadow and reflection, a player's preview picture.
void DrawMoreOfItsOwn(CBriselObject* object, const std::vector<wxString>& pictures)
{
    if (auto* shape = dynamic_cast<CWebShape*>(object))
    {
        shape->m_nBackgroundMode = 2;
        shape->m_strShapeImage = pictures[2];
        shape->m_bShadow = true;
        shape->m_nShapeShadowBlur = 6;
        shape->m_nShapeShadowOffsetX = shape->m_nShapeShadowOffsetY = 5;
        shape->m_nShapeShadowOpacity = 50;
    }
    if (auto* logo = dynamic_cast<CWebLogo*>(object))
        logo->m_bShadowEnabled = logo->m_bReflectionEnabled = true;
    if (auto* player = dynamic_cast<CVideoLightbox*>(object))
    {
        player->m_bLightbox = true;
        player->m_strPreviewImage = pictures[2];
    }
}

std::string KindName(const CKindDescriptor& kind)
{
    return std::string(kind.label) + " (" + kind.className + ")";
}
} // namespace

class PagesLeftBehind : public DesignerWindow
{
protected:
    // An object of the kind on the page at rect, made as its tool makes it
    // and filled in with its example lists, with a shadow and a background
    // picture as a designer gives them.
    CBriselObject* Place(CBriselPageItem* item, const CKindDescriptor& kind, wxRect rect)
    {
        CBriselDoc* doc = m_frame->GetDocument();
        auto* object = static_cast<CBriselObject*>(CKindRegistry::GetClass(kind)->CreateObject());
        object->m_rect = rect;
        if (kind.setUp)
            kind.setUp(object, doc, item);
        doc->Add(item, object);
        object->m_pView = View();
        object->m_nShadowBlur = 6;
        object->m_nShadowOffsetX = 5;
        object->m_nShadowOffsetY = 5;
        object->m_colShadow = wxColour(40, 40, 40);
        object->m_nFillType = FillImage;
        object->m_strBackgroundImage = m_pictures[1];
        // A table's cells are made when its drag ends.
        if (wxStrcmp(kind.className, "CWebTable") == 0)
        {
            CKindInsertion insertion;
            insertion.view = View();
            object->FinishInsertion(insertion);
        }
        if (kind.example)
            kind.example(object, m_pictures);
        // The kind's own picture, as its inspector row or dialog names it.
        wxString picture = m_pictures[0];
        object->SetAssetFileName(0, picture);
        DrawMoreOfItsOwn(object, m_pictures);
        return object;
    }

    CBriselPageItem* NewPage(const wxString& name)
    {
        CBriselDoc* doc = m_frame->GetDocument();
        wxString pageName = name;
        CBriselPageItem* item = doc->FindPageID(doc->AddPage(pageName, -1));
        item->m_Page.m_bAutoPageSize = false;
        return item;
    }

    // The page opened through the site manager, as the designer picks it.
    void Show(CBriselPageItem* item)
    {
        const wxTreeItemId node = m_frame->GetPageCommands().FindItem(item->m_nPageID);
        ASSERT_TRUE(node.IsOk());
        m_frame->GetSiteTree()->SelectItem(node);
        FlushIdle();
        ASSERT_EQ(View()->GetCurrentPageItem(), item);
        // The page's layout places its header and footer a moment later.
        ASSERT_TRUE(WaitFor([&] { return !Canvas()->IsLayoutPending(); }, 60000));
        FlushIdle();
    }

    // The canvas painted from the page, twice: a text drawn again unchanged
    // is drawn through its picture.
    void Paint()
    {
        for (int i = 0; i < 2; ++i)
        {
            Canvas()->Refresh();
            Canvas()->Update();
            FlushIdle();
        }
    }

    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "pages-left-behind", name);
    }

    testutil::CTempDir m_files;
    std::vector<wxString> m_pictures = Pictures(m_files);
};

// Each kind on a page of its own, painted on the canvas with what it decodes
// and draws taken from a heap of its own: once the next page is shown, the
// pictures it made are given back. A kind that keeps one names itself.
TEST_F(PagesLeftBehind, EveryKindLetsGoOfItsPicturesWhenItsPageIsLeft)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    const std::vector<const CKindDescriptor*> kinds = OfferedKinds();
    ASSERT_GT(kinds.size(), 60u);
    // Each kind twice: a first object of it on a page of its own fills what
    // the toolkit keeps for good (fonts, themes), and the second, on the
    // next page, is the one measured.
    struct SPages
    {
        const CKindDescriptor* kind;
        CBriselPageItem* first;
        CBriselPageItem* measured;
    };
    std::vector<SPages> pages;
    for (const CKindDescriptor* kind : kinds)
    {
        SPages two{kind, NewPage(wxString("first-") + kind->className), NewPage(wxString("next-") + kind->className)};
        const wxRect rect(30, 30, kind->mayBeFlat ? std::max(kind->width, 300) : std::max(kind->width, 320),
                          kind->mayBeFlat ? kind->height : std::max(kind->height, 240));
        for (CBriselPageItem* item : {two.first, two.measured})
        {
            item->m_Page.m_sizePage = wxSize(700, 500);
            Place(item, *kind, rect);
        }
        pages.push_back(two);
    }
    CBriselPageItem* last = NewPage("last");
    for (CBriselPageItem* item : doc->m_arrPageItems)
        item->m_Page.EnsureUndoBaseline();
    doc->InitSiteManager();
    FlushIdle();

    size_t drawingPictures = 0;
    for (size_t k = 0; k < pages.size(); ++k)
    {
        const SPages& two = pages[k];
        Show(two.first);
        Paint();
        // Shown, the page is painted at once.
        testutil::CSeparateHeap heap;
        heap.Run([&] {
            Show(two.measured);
            Paint();
        });
        const testutil::SHeldBlocks shown = heap.Held(kPictureBlock);
        const wxImage before = Shown(Canvas());
        Show(k + 1 < pages.size() ? pages[k + 1].first : last);
        const testutil::SHeldBlocks left = heap.Held(kPictureBlock);
        drawingPictures += shown.bytes > 0 ? 1 : 0;
        std::printf("%-50s shown %8zu (largest %7zu)  left %8zu (largest %7zu)\n", KindName(*two.kind).c_str(),
                    shown.bytes, shown.largest, left.bytes, left.largest);
        EXPECT_EQ(left.bytes, 0u) << KindName(*two.kind) << " keeps pictures of " << left.bytes
                                  << " bytes (the largest " << left.largest << ") once its page is left; shown, it held "
                                  << shown.bytes;
        // Shown again, the page decodes and draws what it let go of anew,
        // as it drew it the first time.
        Show(two.measured);
        Paint();
        const wxImage again = Shown(Canvas());
        Shot(wxString("again-") + two.kind->className);
        ASSERT_TRUE(before.IsOk() && again.IsOk());
        int count = 0;
        const std::string where = testutil::PixelDifferences(before, again, &count);
        EXPECT_EQ(count, 0) << KindName(*two.kind) << " is drawn differently once its page is shown again, at "
                            << where;
    }
    // Pictures, shadows, text pictures and previews: most kinds draw some.
    EXPECT_GE(drawingPictures, 30u) << "the heap of the paint, counted through "
                                    << testutil::CSeparateHeap::CountedBy()
                                    << ", does not see the pictures the kinds draw";
}

// Two pages showing one master page in a master page object: going from the
// one to the other keeps the master page's pictures, which the next page
// draws at once; going on to a page that does not show it lets go of them.
TEST_F(PagesLeftBehind, AMasterPageShownOnTheNextPageKeepsItsPictures)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    const CKindDescriptor* image = CKindRegistry::FindByClassName("CWebImage");
    ASSERT_NE(image, nullptr);
    CBriselPageItem* master = NewPage("header");
    CBriselPageItem* first = NewPage("first");
    CBriselPageItem* second = NewPage("second");
    CBriselPageItem* plain = NewPage("plain");
    for (CBriselPageItem* item : {master, first, second, plain})
        item->m_Page.m_sizePage = wxSize(700, 500);
    Place(master, *image, wxRect(20, 20, 320, 240));
    for (CBriselPageItem* item : {first, second})
    {
        auto* shows = new CWebEmbeddedPage(wxRect(40, 40, 320, 240));
        shows->m_strPage = wxString::Format("smartlink://page%05d", master->m_nPageID);
        doc->Add(item, shows);
        shows->m_pView = View();
    }
    for (CBriselPageItem* item : doc->m_arrPageItems)
        item->m_Page.EnsureUndoBaseline();
    doc->InitSiteManager();
    FlushIdle();

    Show(plain);
    Paint();
    testutil::CSeparateHeap heap;
    heap.Run([&] {
        Show(first);
        Paint();
    });
    const testutil::SHeldBlocks onFirst = heap.Held(kPictureBlock);
    const wxImage drawnFirst = Shown(Canvas());
    Shot("master-on-first");
    ASSERT_GT(onFirst.bytes, 0u) << "the master page's picture is not drawn on the page showing it (counted through "
                                 << testutil::CSeparateHeap::CountedBy() << ")";
    Show(second);
    Paint();
    Shot("master-on-second");
    EXPECT_EQ(heap.Held(kPictureBlock).bytes, onFirst.bytes)
        << "the master page's pictures were let go of and made again for the next page showing it";
    int count = 0;
    const std::string where = testutil::PixelDifferences(drawnFirst, Shown(Canvas()), &count);
    EXPECT_EQ(count, 0) << "the two pages show the master page differently, at " << where;
    Show(plain);
    EXPECT_EQ(heap.Held(kPictureBlock).bytes, 0u) << "the master page keeps its pictures once no page shown shows it";
}
