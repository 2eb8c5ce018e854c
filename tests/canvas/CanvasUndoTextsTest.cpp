// Undo and redo make the page's objects anew from a snapshot; a text made
// anew from the same stored form as the one it replaces takes over its
// laid-out runs and their picture instead of being read and laid out again,
// and a picture its loaded pixels instead of reading its file again.
// In the main window, after each kind of change and its undo and redo, the
// page holds exactly what the snapshot holds (order, ids, places, texts),
// and the window shows what it shows when every object is read anew from
// that snapshot and the whole window is painted.
#include "app/AppSettings.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "common/PrivateHome.h"
#include "tests/canvas/HandBuiltWindow.h"
#include "common/WindowEvents.h"
#include "common/PixelDifferences.h"
#include "common/TestHelpers.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "imaging/BriselImage.h"
#include "model/Effect.h"
#include "objects/BriselObject.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "objects/text/TextPicture.h"
#include "objects/text/WebText.h"
#include "tests/objects/text/RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// What a user sees of an object, in page order.
struct SShownObject
{
    wxString kind;
    int id;
    wxRect rect;
    wxString text;

    bool operator==(const SShownObject& other) const
    {
        return kind == other.kind && id == other.id && rect == other.rect && text == other.text;
    }
};

std::vector<SShownObject> Shown(CBriselPage& page)
{
    std::vector<SShownObject> shown;
    for (CBriselObject* object : page.m_arrObjects)
    {
        CWebText* text = dynamic_cast<CWebText*>(object);
        shown.push_back({object->GetClassInfo()->GetClassName(), object->m_nObjectID, object->m_rect,
                         text ? text->GetText() : wxString()});
    }
    return shown;
}
} // namespace

class CanvasUndoTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetAppSettings().m_bShowGrid = false;
        GetAppSettings().m_bSnapToGrid = false;
        testutil::OpenHandBuiltWindow(m_manager, wxSize(1100, 800), m_frame, m_doc, m_view);
        m_item = m_doc->m_arrPageItems.front();
        page().m_sizePage = wxSize(1000, 800);
        page().m_colBackground = *wxWHITE;
        // Formatted texts (a run in the text's basic font among runs of
        // their own fonts, a link) between and over boxes.
        using namespace richtexttest;
        for (int i = 0; i < 12; ++i)
        {
            const wxRect rect(30 + (i % 4) * 170, 30 + (i / 4) * 150, 150 + (i % 3) * 10, 90);
            if (i % 3 == 1)
            {
                auto* box = new CWebShape(wxRect(rect.x - 10, rect.y + 20, 60, 60));
                box->m_nFillType = FillSolid;
                box->m_colFill = wxColour(40 + i * 15, 120, 200 - i * 10);
                m_doc->Add(m_item, box);
            }
            auto* text = new CWebText(rect);
            // The last one names no font of its own: it shows the page's.
            CBufferBuilder(text->GetBuffer(), i == 11 ? wxRichTextAttr() : text->GetDefaultTextStyle(*wxBLACK))
                .Paragraph({{wxString::Format("Item %d ", i), Font("Arial", 14, wxColour(0x33, 0x66, 0x99)) + Bold()},
                            {"in the page's font, ", wxRichTextAttr()},
                            {"in italic and wrapping.", Font("Times New Roman", 12) + Italic()}})
                .Paragraph({{"Read ", Font()},
                            {"more", Font() + Link(CRichTextLink("https://example.com/", "_blank", "More"))}});
            m_doc->Add(m_item, text);
        }
        m_frame->InitialUpdate(m_doc);
        m_canvas = m_frame->GetCanvas();
        ASSERT_NE(m_canvas, nullptr);
        m_frame->Raise();
        const wxLongLong deadline = wxGetLocalTimeMillis() + 5000;
        while (!(m_canvas->IsShownOnScreen() && m_canvas->GetPageDrawCount() > 0) && wxGetLocalTimeMillis() < deadline)
            wxYield();
        ASSERT_GT(m_canvas->GetPageDrawCount(), 0) << "the window is on the screen";
        page().m_pUndoDoc = m_doc;
        page().EnsureUndoBaseline();
        ASSERT_FALSE(page().m_arrUndo.empty());
        // The texts as an opened project holds them: read from their record.
        ReadAnew();
        m_canvas->SetFocus();
    }

    void TearDown() override
    {
        testutil::CloseHandBuiltWindow(m_frame, m_doc, m_view, m_canvas);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    CBriselPage& page() { return m_item->m_Page; }

    // Every object of the page read anew from the snapshot the page stands
    // at, handing nothing on, and the whole window painted from them.
    wxImage ReadAnew()
    {
        m_view->ForgetPageObjects();
        page().Load(page().m_arrUndo.front());
        for (CBriselObject* object : page().m_arrObjects)
            object->m_pView = m_view;
        return WholeRepaint();
    }

    // What the window shows once the repaint asked for has drawn the page.
    wxImage Painted()
    {
        const long draws = m_canvas->GetPageDrawCount();
        wxTheApp->ProcessPendingEvents();
        m_canvas->RunDeferredWork();
        m_canvas->Update();
        const wxLongLong deadline = wxGetLocalTimeMillis() + 5000;
        while (m_canvas->GetPageDrawCount() == draws && wxGetLocalTimeMillis() < deadline)
        {
            wxYield();
            m_canvas->Update();
        }
        EXPECT_GT(m_canvas->GetPageDrawCount(), draws) << "the canvas painted the page";
        return Screen();
    }

    wxImage Screen()
    {
        const wxSize size = m_canvas->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxClientDC screen(m_canvas);
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        }
        return bitmap.ConvertToImage();
    }

    wxImage WholeRepaint()
    {
        m_canvas->Refresh();
        return Painted();
    }

    void Command(int id) { testutil::SendCommand(m_frame, id); }
    void Key(int code) { testutil::SendKey(m_canvas, code); }

    void SelectAll()
    {
        m_view->Select(nullptr, false);
        for (CBriselObject* object : page().m_arrObjects)
            m_view->Select(object, true);
    }

    CWebText* Text(int n)
    {
        int seen = 0;
        for (CBriselObject* object : page().m_arrObjects)
            if (CWebText* text = dynamic_cast<CWebText*>(object))
                if (seen++ == n)
                    return text;
        return nullptr;
    }

    // One undo step that changes the page as change does.
    void Edit(const std::function<void()>& change)
    {
        CPageChange edit(m_doc, m_item);
        change();
        edit.Commit(CPageChange::Refresh);
    }

    // After an undo or redo: the page is the snapshot it stands at, and the
    // window shows that snapshot's objects read anew.
    void ExpectAsSnapshot(const std::vector<SShownObject>& expected, const std::string& when)
    {
        SCOPED_TRACE(when);
        const wxImage shown = Painted();
        EXPECT_TRUE(Shown(page()) == expected) << "the objects' order, ids, places and texts";
        std::unique_ptr<wxMemoryOutputStream> stored(page().StoreSnapshot());
        EXPECT_TRUE(page().IsSameAsNewest(stored.get())) << "the page writes the snapshot's bytes";
        int count = 0;
        std::string where = testutil::PixelDifferences(shown, WholeRepaint(), &count);
        EXPECT_EQ(count, 0) << "against a whole repaint, first differences at " << where;
        where = testutil::PixelDifferences(shown, ReadAnew(), &count);
        EXPECT_EQ(count, 0) << "against the objects read anew, first differences at " << where;
    }

    // A change made of steps, each one undo step, under a name.
    struct SSteps
    {
        const char* name;
        std::vector<std::function<void()>> steps;
    };

    // Every object selected and moved by the arrow key: one undo step.
    void MoveEverything()
    {
        SelectAll();
        Key(WXK_RIGHT);
    }

    // Every object moved and painted twice (the texts keep pictures of
    // their runs), then the move undone and painted: how much count() grew
    // over the undo and its paints.
    long GrowthOverAnUndoneMove(long (*count)())
    {
        MoveEverything();
        WholeRepaint();
        WholeRepaint();
        const long before = count();
        Command(ID_UNDO);
        Painted();
        WholeRepaint();
        return count() - before;
    }

    // Each of steps made as one undo step, then all undone, redone and
    // undone again one by one: after each, the page is the snapshot it
    // stands at.
    void ExpectUndoAndRedoStepByStep(const std::vector<std::function<void()>>& steps)
    {
        // The states the page passes through, the first the one it starts at.
        std::vector<std::vector<SShownObject>> states{Shown(page())};
        for (const auto& step : steps)
        {
            // The window shows the page, its texts with pictures kept.
            WholeRepaint();
            WholeRepaint();
            const size_t count = page().GetStepCount();
            step();
            ASSERT_EQ(page().GetStepCount(), count + 1) << "the step is one undo step";
            states.push_back(Shown(page()));
        }
        WholeRepaint();
        WholeRepaint();
        for (size_t i = steps.size(); i > 0; --i)
        {
            WholeRepaint();
            Command(ID_UNDO);
            ExpectAsSnapshot(states[i - 1], "undo to state " + std::to_string(i - 1));
        }
        for (size_t i = 1; i <= steps.size(); ++i)
        {
            WholeRepaint();
            Command(ID_REDO);
            ExpectAsSnapshot(states[i], "redo to state " + std::to_string(i));
        }
        for (size_t i = steps.size(); i > 0; --i)
        {
            WholeRepaint();
            Command(ID_UNDO);
            ExpectAsSnapshot(states[i - 1], "undo again to state " + std::to_string(i - 1));
        }
    }

    testutil::CPrivateHome m_home;
    wxDocManager m_manager;
    CMainFrame* m_frame = nullptr;
    CBriselCanvas* m_canvas = nullptr;
    CBriselDoc* m_doc = nullptr;
    CBriselView* m_view = nullptr;
    CBriselPageItem* m_item = nullptr;
};

TEST_F(CanvasUndoTexts, AnUndoneMoveDrawsNoTextAnew)
{
    EXPECT_EQ(GrowthOverAnUndoneMove(&CTextPicture::MadeCount), 0) << "a text was laid out and drawn anew";
    testutil::SaveScreenshot(m_frame, "canvas", "undo-texts-move");
}

TEST_F(CanvasUndoTexts, AfterEachChangeUndoAndRedoShowTheSnapshot)
{
    const SSteps cases[] = {
        {"a move of everything by the arrow key", {[&] { MoveEverything(); }}},
        {"a move, then the words of a text",
         {[&] {
              SelectAll();
              Key(WXK_DOWN);
          },
          [&] { Edit([&] { Text(2)->Initialize("Other words here", m_view); }); }}},
        {"a text made narrower",
         {[&] {
             Edit([&] {
                 wxRect r = Text(1)->m_rect;
                 r.width -= 60;
                 Text(1)->MoveTo(r, m_view);
             });
         }}},
        {"a text's left padding",
         {[&] { Edit([&] { Text(3)->m_nPaddingLeft += 25; }); }}},
        {"a text's right padding",
         {[&] { Edit([&] { Text(4)->m_nPaddingRight += 40; }); }}},
        {"a text's border",
         {[&] {
             Edit([&] {
                 Text(5)->m_nBorderWidth = 6;
                 Text(5)->m_colBorder = *wxRED;
             });
         }}},
        {"the page's font",
         {[&] {
             Edit([&] {
                 page().m_strFontFamily = "Times New Roman";
                 page().m_nFontSize = 20;
             });
         }}},
        {"the order of the objects",
         {[&] {
             Edit([&] { std::swap(page().m_arrObjects.front(), page().m_arrObjects.back()); });
         }}},
    };
    int n = 0;
    for (const SSteps& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectUndoAndRedoStepByStep(c.steps);
        testutil::SaveScreenshot(m_frame, "canvas", wxString::Format("undo-texts-%d", ++n));
    }
}

// Texts copied from the page and pasted on it: a pasted text shows what its
// original shows, copied from the original's picture until it is first read,
// and shows its own text once either of them changes. The page has a font
// of its own, which the pasted texts' runs without a font show as their
// originals' do.
class CanvasPastedTexts : public CanvasUndoTexts
{
protected:
    void SetUp() override
    {
        CanvasUndoTexts::SetUp();
        if (HasFatalFailure())
            return;
        page().m_strFontFamily = "Times New Roman";
        page().m_nFontSize = 17;
        KeepStart();
    }

    // The page as it is now is the one Restart starts from.
    void KeepStart()
    {
        std::unique_ptr<wxMemoryOutputStream> stored(page().StoreSnapshot());
        m_start.assign(static_cast<const char*>(stored->GetOutputStreamBuffer()->GetBufferStart()),
                       stored->GetSize());
    }

    // The page as the test started, its texts read from their records and
    // painted once, as after opening the project.
    void Restart()
    {
        m_view->Select(nullptr, false);
        m_view->ForgetPageObjects();
        wxMemoryOutputStream stored;
        stored.Write(m_start.data(), m_start.size());
        page().Load(&stored);
        for (CBriselObject* object : page().m_arrObjects)
            object->m_pView = m_view;
        WholeRepaint();
    }

    // Every text copied and pasted by the commands; the pasted texts, left
    // unselected once the paste was painted.
    std::vector<CWebText*> PasteEveryText()
    {
        m_view->Select(nullptr, false);
        for (CBriselObject* object : page().m_arrObjects)
            if (dynamic_cast<CWebText*>(object))
                m_view->Select(object, true);
        Command(wxID_COPY);
        const size_t before = page().m_arrObjects.size();
        Command(wxID_PASTE);
        std::vector<CWebText*> pasted;
        for (size_t i = before; i < page().m_arrObjects.size(); ++i)
            if (CWebText* text = dynamic_cast<CWebText*>(page().m_arrObjects[i]))
                pasted.push_back(text);
        Painted();
        m_view->Select(nullptr, false);
        return pasted;
    }

    // The window against the page's objects all read anew from what the
    // page writes now and painted from scratch.
    void ExpectAsReadAnew(const wxImage& shown)
    {
        std::unique_ptr<wxMemoryOutputStream> stored(page().StoreSnapshot());
        m_view->ForgetPageObjects();
        page().Load(stored.get());
        for (CBriselObject* object : page().m_arrObjects)
            object->m_pView = m_view;
        int count = 0;
        const std::string where = testutil::PixelDifferences(shown, WholeRepaint(), &count);
        EXPECT_EQ(count, 0) << "against the objects read anew, first differences at " << where;
    }

    std::string m_start;
};

TEST_F(CanvasPastedTexts, APastedTextShowsItsOriginalsPictureUntilItIsRead)
{
    Restart();
    const std::vector<CWebText*> pasted = PasteEveryText();
    ASSERT_EQ(pasted.size(), 12u);
    const wxImage shown = WholeRepaint();
    int read = 0;
    for (CWebText* text : pasted)
        read += text->IsTextRead() ? 1 : 0;
    EXPECT_EQ(read, 0) << "pasted texts were read and laid out again to be drawn";
    testutil::SaveScreenshot(m_frame, "canvas", "pasted-texts");
    ExpectAsReadAnew(shown);
}

TEST_F(CanvasPastedTexts, APastedTextShowsItsOwnTextOnceItOrItsOriginalChanged)
{
    struct SCase
    {
        const char* name;
        std::function<void(CWebText& original, CWebText& copy)> change;
    };
    const SCase cases[] = {
        {"the original's words", [&](CWebText& original, CWebText&) { original.Initialize("Other words", m_view); }},
        {"the copy's words", [&](CWebText&, CWebText& copy) { copy.Initialize("Words of the copy", m_view); }},
        {"the copy's left padding", [](CWebText&, CWebText& copy) { copy.m_nPaddingLeft += 25; }},
        {"the copy's right padding", [](CWebText&, CWebText& copy) { copy.m_nPaddingRight += 40; }},
        {"the copy's top padding", [](CWebText&, CWebText& copy) { copy.m_nPaddingTop += 12; }},
        {"the copy aligned to the bottom", [](CWebText&, CWebText& copy) { copy.m_nVerticalAlign = 2; }},
        {"the copy's border",
         [](CWebText&, CWebText& copy) {
             copy.m_nBorderWidth = 6;
             copy.m_colBorder = *wxRED;
         }},
        {"the copy made narrower",
         [&](CWebText&, CWebText& copy) {
             wxRect r = copy.m_rect;
             r.width -= 50;
             copy.MoveTo(r, m_view);
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        const std::vector<CWebText*> pasted = PasteEveryText();
        ASSERT_EQ(pasted.size(), 12u);
        WholeRepaint();
        // The second text has a box behind it; the third lies clear.
        for (int n : {1, 2})
        {
            CWebText* original = Text(n);
            CWebText* copy = pasted[static_cast<size_t>(n)];
            ASSERT_NE(original, nullptr);
            Edit([&] { c.change(*original, *copy); });
        }
        WholeRepaint();
        ExpectAsReadAnew(WholeRepaint());
    }
}

TEST_F(CanvasPastedTexts, APastedTextNeverShowsWordsItsOriginalWasGivenSince)
{
    Restart();
    const std::vector<CWebText*> pasted = PasteEveryText();
    ASSERT_EQ(pasted.size(), 12u);
    WholeRepaint();
    // While the copy is hidden, the original shows its new words through a
    // picture of its own.
    CWebText* copy = pasted[2];
    copy->m_bVisible = false;
    Edit([&] {
        wxString find = "Item", replace = "Part";
        Text(2)->ReplaceText(find, replace, true, true);
    });
    ASSERT_TRUE(Text(2)->GetText().StartsWith("Part 2"));
    WholeRepaint();
    WholeRepaint();
    EXPECT_FALSE(copy->IsTextRead());
    copy->m_bVisible = true;
    ExpectAsReadAnew(WholeRepaint());
}

// Pictures among the texts: a picture made anew by an undo or redo, or
// pasted, that shows the same file as its original as the file is takes the
// original's pixels instead of reading the file again; one whose original
// shows the file otherwise (an effect, another file) reads its own.
class CanvasPictures : public CanvasPastedTexts
{
protected:
    void SetUp() override
    {
        CanvasPastedTexts::SetUp();
        if (HasFatalFailure())
            return;
        // Two files of gradients, which any other pixels or scaling shows.
        for (int f = 0; f < 2; ++f)
        {
            wxImage picture(40, 30);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    picture.SetRGB(x, y, static_cast<unsigned char>(x * 6 + f * 90), static_cast<unsigned char>(y * 8),
                                   static_cast<unsigned char>(f ? 40 : 220));
            m_files.push_back(m_home.File(wxString::Format("picture%d.png", f)));
            ASSERT_TRUE(picture.SaveFile(m_files.back(), wxBITMAP_TYPE_PNG));
        }
        for (int i = 0; i < 6; ++i)
        {
            auto* image = new CWebImage;
            image->m_strFileName = m_files[static_cast<size_t>(i % 2)];
            image->m_rect = wxRect(30 + i * 100, 480 + (i % 2) * 90, 80 + i * 9, 60 + i * 4);
            m_doc->Add(m_item, image);
        }
        KeepStart();
        StartAgain();
    }

    // The page as the test started, with no undo step before it.
    void StartAgain()
    {
        Restart();
        page().ClearUndo();
        page().EnsureUndoBaseline();
    }

    CWebImage* Picture(int n)
    {
        int seen = 0;
        for (CBriselObject* object : page().m_arrObjects)
            if (CWebImage* image = dynamic_cast<CWebImage*>(object))
                if (seen++ == n)
                    return image;
        return nullptr;
    }

    static CEffect Effect(int type)
    {
        CEffect effect;
        effect.m_nType = type;
        return effect;
    }

    std::vector<wxString> m_files;
};

TEST_F(CanvasPictures, APastedPictureShowsItsOriginalsPixelsWithoutReadingItsFile)
{
    struct SCase
    {
        const char* name;
        // Made to the originals between the copy and the paste.
        std::function<void(CWebImage& original)> change;
        bool read; // the pasted pictures read their files
    };
    const SCase cases[] = {
        {"nothing", nullptr, false},
        {"a grey scale", [](CWebImage& original) { original.ApplyEffect(Effect(8), true); }, true},
        {"the other file",
         [&](CWebImage& original) {
             wxString other = original.m_strFileName == m_files[0] ? m_files[1] : m_files[0];
             original.SetAssetFileName(0, other);
         },
         true},
        {"a transparent colour",
         [](CWebImage& original) {
             original.m_colTransparent = wxColour(0, 0, 220);
             original.FreeMemory();
         },
         true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Restart();
        m_view->Select(nullptr, false);
        for (CBriselObject* object : page().m_arrObjects)
            if (dynamic_cast<CWebImage*>(object))
                m_view->Select(object, true);
        Command(wxID_COPY);
        if (c.change)
        {
            for (int n = 0; n < 6; ++n)
                Edit([&] { c.change(*Picture(n)); });
            WholeRepaint();
        }
        const long read = CBriselImage::FilesRead();
        const size_t before = page().m_arrObjects.size();
        Command(wxID_PASTE);
        ASSERT_EQ(page().m_arrObjects.size(), before + 6);
        Painted();
        m_view->Select(nullptr, false);
        const wxImage shown = WholeRepaint();
        EXPECT_EQ(CBriselImage::FilesRead() - read, c.read ? 6 : 0) << "the files the pasted pictures read";
        if (!c.change)
            testutil::SaveScreenshot(m_frame, "canvas", "pasted-pictures");
        ExpectAsReadAnew(shown);
    }
}

TEST_F(CanvasPictures, AnUndoneChangeShowsThePicturesItMadeAnewAsTheirRecordsSay)
{
    const SSteps cases[] = {
        {"a move of everything by the arrow key", {[&] { MoveEverything(); }}},
        {"a grey scale, then a negative",
         {[&] { Edit([&] { Picture(2)->ApplyEffect(Effect(8), true); }); },
          [&] { Edit([&] { Picture(3)->ApplyEffect(Effect(9), true); }); }}},
        {"the other file",
         {[&] {
             Edit([&] {
                 wxString other = m_files[1];
                 Picture(0)->SetAssetFileName(0, other);
             });
         }}},
        {"a picture made larger",
         {[&] {
             Edit([&] {
                 wxRect r = Picture(4)->m_rect;
                 r.width += 50;
                 r.height += 20;
                 Picture(4)->MoveTo(r, m_view);
             });
         }}},
    };
    for (const SSteps& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartAgain();
        ExpectUndoAndRedoStepByStep(c.steps);
    }
    // An undone move reads no file: every picture takes the pixels of the
    // one it replaces.
    StartAgain();
    EXPECT_EQ(GrowthOverAnUndoneMove(&CBriselImage::FilesRead), 0) << "an undone move read picture files again";
}
