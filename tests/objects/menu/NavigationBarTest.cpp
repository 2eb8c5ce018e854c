// The navigation bar's model and output: the menu-item strings through
// every writer, the defaults, the record and damaged records, sizes with the
// shipped 100 x 30 button, the drawing, the markup, style sheet and hover
// script per animation and layout, the pictures (sizes, states, alpha),
// the items dialog and the inspector rows.
#include "app/BriselApp.h"
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/ObjectTestPage.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebGoMenu.h"
#include "objects/menu/WebNavigationBar.h"
#include "objects/menu/WebTextMenu.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"
#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
// Seven pixels a character, 12 high: the metrics do not depend on fonts.
struct CFixedMetrics
{
    // The measurer is set through a free function and not per bar, so each measurement made while
    // this object lives goes through the lambda. The font is ignored: "Button 1" is 8 characters
    // and comes out 56 wide and 12 high in any font size.
    CFixedMetrics()
    {
        SetTextMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(7 * static_cast<int>(text.length()), 12);
        });
    }
    // Passing nullptr takes the lambda away again, so a test that ends early through an ASSERT
    // does not leave fixed metrics behind for the next one.
    ~CFixedMetrics() { SetTextMeasurer(nullptr); }
};

// Writes the bar's record to memory and returns the whole archive, header included. Two calls give
// equal bytes only if the bars hold equal values, which is how the round-trip test compares two
// bars without listing their fields.
std::vector<unsigned char> Record(CWebNavigationBar& bar, CBriselDoc* doc)
{
    // The stream is declared outside the inner block because it has to outlive the archive that
    // writes to it.
    wxMemoryOutputStream stream;
    {
        wxSerialize ar(stream, 1, wxEmptyString);
        ar.SetUserData(doc);
        bar.Serialize(ar);
        // Flushed before the block ends, so that the stream holds the complete record when its
        // bytes are taken below.
        ar.Flush();
    }
    return testutil::StreamBytes(stream);
}

// The counterpart of Record. It is true only when the bar's own Serialize accepts the record and
// the archive has no error either, so a record cut off in the middle counts as a failure even if
// one of the two did not notice.
bool Read(CWebNavigationBar& bar, const std::vector<unsigned char>& bytes, CBriselDoc* doc)
{
    // The memory stream reads the caller's bytes in place and makes no copy, so the vector must
    // stay alive and unchanged until the function returns.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    ar.SetUserData(doc);
    return bar.Serialize(ar) && ar.IsOk();
}

// Answers every modal dialog through answer while it lives.
class CAnswers
{
public:
    // Keeps the runner that was in force and puts its own in front. The destructor puts the old
    // one back, so these objects can be nested as long as they end in reverse order; the undo test
    // answers a dialog opened from within another dialog this way.
    explicit CAnswers(std::function<int(wxDialog&)> answer)
    {
        m_previous = SetModalDialogRunner([this, answer](wxDialog& dialog) {
            // Counted before answer runs, so a dialog is counted even if its answer throws.
            ++m_nShown;
            return answer(dialog);
        });
    }
    ~CAnswers() { SetModalDialogRunner(m_previous); }
    // The installed lambda holds this, and the destructor restores a saved runner. A copy would
    // restore it twice and leave the counter on the wrong object, so copying is ruled out.
    CAnswers(const CAnswers&) = delete;
    CAnswers& operator=(const CAnswers&) = delete;
    int m_nShown = 0;

private:
    // The runner to restore. It is whatever was set when this object was made, which may be
    // another CAnswers' lambda.
    ModalDialogRunner m_previous;
};
} // namespace

// ---- Menu-item strings -----------------------------------------------------------------

TEST(MenuItemString, ReadsOneToFiveFieldsAndEveryWriterKeepsBarsAndBackslashesInPlace)
{
    using namespace MenuItemString;
    // The fields stand in the order text, URL, target, image, title. In the last row the title is
    // therefore "as", the fifth field, and the sixth is ignored. An escaped bar reads as a plain
    // one, while a backslash before any other character, as in the row with a\b, is kept as it is.
    const struct SRead
    {
        const char* item;
        const char* text;
        const char* url;
        const char* title;
    } reads[] = {
        {"A\\|B|x.html", "A|B", "x.html", ""},
        {"Button 1||||", "Button 1", "", ""},
        {"", "", "", ""},
        {"Home", "Home", "", ""},
        {"Home|a.html|||Tip", "Home", "a.html", "Tip"},
        {"a\\b|c", "a\\b", "c", ""},
        {"six|fields|are|read|as|five", "six", "fields", "as"},
    };
    for (const SRead& r : reads)
    {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(Get(r.item, Text), r.text);
        EXPECT_EQ(Get(r.item, URL), r.url);
        EXPECT_EQ(Get(r.item, Title), r.title);
    }

    // Every field round-trips, "|" and quotes included; a trailing "\" of a
    // field before a separator is dropped rather than eating the separator.
    const wxString hostile[] = {"a|b", "|", "||x||", "\"quoted\" <tag> & 'x'", "back\\slash", "end\\"};
    for (const wxString& value : hostile)
    {
        SCOPED_TRACE(value.utf8_string());
        // The same value goes in as first and as last field, since the two differ: a separator
        // follows the text, but nothing follows the title.
        const wxString item = Join(value, "u|rl", "_blank", "img0001.png", value);
        const wxArrayString fields = Split(item);
        // "end\" followed by a separator would read as "end" with an escaped bar and pull the URL
        // into the text. Join gives up that one backslash, so the text comes back as "end". The
        // other values are expected back whole.
        const wxString expectedText = EndsInEscape(value) ? value.BeforeLast('\\') : value;
        EXPECT_EQ(fields[Text], expectedText);
        EXPECT_EQ(fields[URL], "u|rl");
        EXPECT_EQ(fields[Target], "_blank");
        EXPECT_EQ(fields[Image], "img0001.png");
        EXPECT_EQ(fields[Title], value) << "the last field keeps even a trailing backslash";
        // What Join had to drop is already gone from fields, so a second pass has nothing left to
        // change.
        EXPECT_EQ(Join(fields), item) << "written again, the same string";
    }
    // With fills up the fields that the item lacks: "Home" has one field, the result has all five,
    // hence the three bars at the end.
    EXPECT_EQ(With("Home", URL, "a.html"), "Home|a.html|||");
    // The last argument limits how many fields are written. With 3, the image and the title fall
    // away and no empty fields are added in their place, which is the short form that the go
    // menu's items use.
    EXPECT_EQ(With("Home|index.html|_self|home.png|Start", URL, "about.html", 3), "Home|about.html|_self");
}

// Runs one item through each method that rewrites m_arrItems: SetURL, ReplaceText, ResetUniqueName
// and GetHTMLCode. A writer that joined the fields without escaping would shift every field after
// the text by one.
TEST(NavigationBar, EveryWriterOfTheItemsKeepsAFieldHoldingABar)
{
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebNavigationBar* bar = page.Add(new CWebNavigationBar(wxRect(0, 0, 100, 30)), 1);
    bar->m_arrItems.Clear();
    bar->m_arrItems.Add(MenuItemString::Join("A|B", "x.html", "_blank", "", "T|t"));
    wxString url = "y.html?a=1|2";
    bar->SetURL(0, url);
    EXPECT_EQ(bar->GetURL(0), "y.html?a=1|2");
    // Both the text found and the text put in matter: "A|B" becomes "C|D|B", so the replacement
    // brings in a bar of its own that has to be escaped as well.
    wxString find = "A", replace = "C|D";
    bar->ReplaceText(find, replace, true, false);
    bar->ResetUniqueName();
    // A snapshot from before GetHTMLCode, so the image field is still empty in it.
    const wxArrayString fields = MenuItemString::Split(bar->m_arrItems[0]);
    EXPECT_EQ(fields[MenuItemString::Text], "C|D|B");
    EXPECT_EQ(fields[MenuItemString::URL], "y.html?a=1|2");
    EXPECT_EQ(fields[MenuItemString::Target], "_blank");
    EXPECT_EQ(fields[MenuItemString::Image], "");
    bar->GetHTMLCode(true);
    // Read from the item again and not from fields, because GetHTMLCode has just written a picture
    // name into the item.
    EXPECT_TRUE(MenuItemString::Get(bar->m_arrItems[0], MenuItemString::Image).EndsWith(".png"));
    EXPECT_EQ(MenuItemString::Get(bar->m_arrItems[0], MenuItemString::Text), "C|D|B");
    EXPECT_EQ(fields[MenuItemString::Title], "T|t");
    // Out of range: nothing, no crash.
    bar->SetURL(5, url);
    EXPECT_EQ(bar->GetURL(-1), "");
}

// ---- Defaults, record, copy ------------------------------------------------------------

TEST(NavigationBar, ANewBarHasFourButtonsAndTheDefaults)
{
    CWebNavigationBar bar;
    ASSERT_EQ(bar.m_arrItems.GetCount(), 4u);
    // Four bars after the caption make five fields, all but the first empty. Clone brings a bar
    // that was already published back to the same form.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar.m_arrItems[static_cast<size_t>(i)], wxString::Format("Button %d||||", i + 1));
    EXPECT_EQ(bar.GetURLCount(), 4);
    EXPECT_EQ(bar.GetURL(2), "");
    EXPECT_EQ(bar.m_colText, wxColour(88, 88, 91));
    EXPECT_EQ(bar.m_colTextHover, wxColour(88, 88, 91));
    EXPECT_EQ(bar.m_strFontFamily, "Arial");
    EXPECT_EQ(bar.m_nFontSize, 10);
    EXPECT_EQ(bar.m_strImage, "button01.gif");
    EXPECT_EQ(bar.m_strImageHover, "button01.gif");
    EXPECT_EQ(bar.m_nSpace, 4);
    EXPECT_EQ(bar.m_nAnimationDuration, 500);
    EXPECT_EQ(bar.m_nPaddingBottomNav, 4);
    EXPECT_EQ(bar.m_nPaddingLeftNav, 8);
    EXPECT_EQ(bar.m_nPaddingRightNav, 8);
    EXPECT_EQ(bar.m_nPaddingTopNav, 4);
    EXPECT_EQ(bar.m_nHorizontalAlign, 1);
    // The getter answers 0 although the field holds 2. The Alignment row changes the field, so
    // code that needs that setting has to read m_nHorizontalAlign itself.
    bar.m_nHorizontalAlign = 2;
    EXPECT_EQ(bar.GetHorizontalAlign(), 0);
    EXPECT_EQ(bar.GetName(), "NavigationBar");
    EXPECT_FALSE(bar.UseDIV());
    // The shipped images are no assets; the hover test sees equal states.
    EXPECT_EQ(bar.GetAssetCount(), 0);
    // Both the image names and the text colours are equal in a new bar. A difference in either one
    // would make the hover state count as different.
    EXPECT_FALSE(bar.HoverDiffers());
    wxArrayString files;
    // An animation alone brings in no file: the hover state must differ too. The same call returns
    // one file below, once the hover image has another name.
    bar.m_nAnimation = CWebNavigationBar::AnimationFade;
    bar.IncludeResource(files);
    EXPECT_TRUE(files.IsEmpty());
    bar.m_strImageHover = "BUTTON01.gif";
    bar.IncludeResource(files);
    EXPECT_EQ(files.GetCount(), 1u) << "names are compared exactly: they are two files here";
}

TEST(NavigationBar, TheRecordRoundTripsByteForByteAndOlderRecordsKeepTheDefaults)
{
    // The bar is not added to the page. It only borrows the document, which both Record and Read
    // also hand to the archive as user data.
    objecttest::CTestPage page;
    CWebNavigationBar bar(wxRect(10, 20, 412, 30));
    bar.m_pDoc = &page.doc;
    bar.m_arrItems.Clear();
    bar.m_arrItems.Add(MenuItemString::Join("Home", "index.html", "", "img0001.png", "Start \"here\""));
    bar.m_arrItems.Add(MenuItemString::Join("A|B", "smartlink://page00001", "_blank", "", ""));
    bar.m_nPaddingBottomNav = 1;
    bar.m_nPaddingLeftNav = 2;
    bar.m_nPaddingRightNav = 3;
    bar.m_nPaddingTopNav = 5;
    bar.m_bUseTheme = true;
    bar.m_nAnimation = CWebNavigationBar::AnimationSlideDown;
    bar.m_strReservedText = "kept";
    // One extra colour is set and the other left invalid, to show that the record keeps "no
    // colour" apart from a real one.
    bar.m_colExtra = wxColour(1, 2, 3);
    const std::vector<unsigned char> bytes = Record(bar, &page.doc);
    CWebNavigationBar back;
    ASSERT_TRUE(Read(back, bytes, &page.doc));
    EXPECT_EQ(back.m_arrItems, bar.m_arrItems);
    EXPECT_EQ(back.m_nPaddingTopNav, 5);
    EXPECT_EQ(back.m_strReservedText, "kept");
    EXPECT_EQ(back.m_colExtra, wxColour(1, 2, 3));
    EXPECT_FALSE(back.m_colExtraHover.IsOk());
    // Writing the bar that was read gives the same bytes. This also covers fields without a check
    // of their own: one that is written but not read into its member would come out with its
    // default here and change the bytes.
    EXPECT_EQ(Record(back, &page.doc), bytes);

    // The paddings are the record's last four numbers: bottom, left, right,
    // top. Four numbers of our own put in their place read back as those.
    const size_t empty = testutil::StoreWith([](wxSerialize&) {}).size();
    const size_t intBytes = testutil::StoreWith([](wxSerialize& ar) { ar << 1; }).size() - empty;
    const std::vector<unsigned char> ours = testutil::StoreWith([](wxSerialize& ar) { ar << 11 << 12 << 13 << 14; });
    // Cuts the four paddings off the end. This holds only while they are the last thing in the
    // record: a field added after them would be cut instead, and the numbers would land in the
    // wrong members.
    std::vector<unsigned char> spliced(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(4 * intBytes));
    // Our four numbers come from an archive of their own, so its header is skipped and only the
    // values are appended.
    spliced.insert(spliced.end(), ours.begin() + static_cast<std::ptrdiff_t>(testutil::kArchiveHeaderBytes), ours.end());
    CWebNavigationBar order;
    ASSERT_TRUE(Read(order, spliced, &page.doc));
    EXPECT_EQ(order.m_nPaddingBottomNav, 11);
    EXPECT_EQ(order.m_nPaddingLeftNav, 12);
    EXPECT_EQ(order.m_nPaddingRightNav, 13);
    EXPECT_EQ(order.m_nPaddingTopNav, 14);
    // A value stored ahead of the paddings still reads back, so the cut fell exactly where the
    // paddings begin.
    EXPECT_TRUE(order.m_bUseTheme);
}

TEST(NavigationBar, DamagedRecordsEndAtTheGateWithoutACrash)
{
    objecttest::CTestPage page;
    CWebNavigationBar bar(wxRect(0, 0, 412, 30));
    const std::vector<unsigned char> bytes = Record(bar, &page.doc);
    // Keeps the log messages of the many failed reads out of the test's output while this object
    // lives.
    wxLogNull quiet;
    // Starts with an empty record and stops short of the full length, so no cut leaves a complete
    // record and each read has to fail. Steps of 3 keep the run short while the cut still falls at
    // changing places within the stored values.
    for (size_t cut = 0; cut < bytes.size(); cut += 3)
    {
        const std::vector<unsigned char> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        CWebNavigationBar back;
        EXPECT_FALSE(Read(back, part, &page.doc)) << cut;
        // A read that fails may leave some members set and others at their defaults. Drawing and
        // writing the style sheet from that mixture must not crash, whatever the cut was.
        wxBitmap bitmap(200, 60);
        wxMemoryDC dc(bitmap);
        back.Draw(&dc);
        back.GetCSS();
    }
}

TEST(NavigationBar, GenerationNamesThePicturesOnceAndACloneForgetsTheNames)
{
    objecttest::CTestPage page;
    CWebNavigationBar* bar = page.Add(new CWebNavigationBar(wxRect(5, 6, 412, 30)), 3);
    bar->m_nAnimation = CWebNavigationBar::AnimationFade;
    bar->m_strImageHover = "button02.gif";
    EXPECT_EQ(bar->m_arrItems[0], "Button 1||||");
    // Cleared by hand, so that finding it set after GetHTMLCode proves that giving names to the
    // pictures is what sets it.
    bar->m_bAssetsModified = false;
    const wxString html = bar->GetHTMLCode(false);
    const wxString first = MenuItemString::Get(bar->m_arrItems[0], MenuItemString::Image);
    EXPECT_TRUE(first.StartsWith("img") && first.EndsWith(".png")) << first;
    EXPECT_TRUE(bar->m_bAssetsModified) << "new names mean pictures to write";
    // A second generation finds the names and takes no new ones.
    const wxArrayString named = bar->m_arrItems;
    EXPECT_EQ(bar->GetHTMLCode(false), html);
    EXPECT_EQ(bar->m_arrItems, named);
    wxArrayString names;
    bar->GetGeneratedImageNames(names);
    // One name for each of the four items, although the hover state differs here: the names with
    // "_over" are not listed.
    EXPECT_EQ(names.GetCount(), 4u);
    EXPECT_EQ(names[0], first);

    // Clone returns a new bar that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<CWebNavigationBar> clone(static_cast<CWebNavigationBar*>(bar->Clone(nullptr, nullptr)));
    EXPECT_EQ(clone->m_strID, bar->m_strID);
    EXPECT_EQ(clone->m_nObjectID, bar->m_nObjectID);
    EXPECT_EQ(clone->m_strImageHover, "button02.gif");
    EXPECT_EQ(clone->m_nAnimation, CWebNavigationBar::AnimationFade);
    ASSERT_EQ(clone->m_arrItems.GetCount(), 4u);
    // The image field is emptied and m_bAssetsModified set, so the copy takes names of its own
    // when it is generated. With the old names both bars would write to the same files, and a
    // change to one would show in the other.
    EXPECT_EQ(clone->m_arrItems[0], "Button 1||||") << "a copy never takes the source's pictures";
    EXPECT_TRUE(clone->m_bAssetsModified);
}

// ---- Sizes and drawing ------------------------------------------------------------------

TEST(NavigationBar, SizesFollowTheShippedButtonAndTheLayout)
{
    CFixedMetrics metrics;
    CWebNavigationBar bar(wxRect(0, 0, 10, 10));
    bar.m_pView = objecttest::FakeView();
    // Four buttons of 100 and three spaces of 4 make 412. The same sum stands upright for layout
    // 1: 4 x 30 + 3 x 4 = 132.
    bar.ResizeRectTracker();
    EXPECT_EQ(bar.m_rect.GetSize(), wxSize(412, 30));
    bar.m_nLayout = 1;
    bar.ResizeRectTracker();
    EXPECT_EQ(bar.m_rect.GetSize(), wxSize(100, 132));
    bar.m_nLayout = 0;
    // Three buttons share the width that is left after two spaces: (410 - 2 x 4) / 3 = 134. The
    // rectangle still has the upright bar's height of 132 here, yet the button stays 30 high, so a
    // horizontal bar shares out only its width.
    bar.m_arrItems.RemoveAt(3);
    bar.m_bResizeButtons = true;
    bar.m_rect.width = 410;
    EXPECT_EQ(bar.GetButtonSize(), wxSize(134, 30));
    // Dragging smaller stops at the buttons' minimum; larger is taken.
    bar.m_bResizeButtons = false;
    // The minimum is three buttons at their image size: 3 x 100 + 2 x 4 = 308 wide and 30 high.
    // Both directions are held to it separately.
    bar.MoveTo(wxRect(0, 0, 50, 10), bar.m_pView);
    EXPECT_EQ(bar.m_rect.GetSize(), wxSize(308, 30));
    bar.MoveTo(wxRect(0, 0, 500, 40), bar.m_pView);
    EXPECT_EQ(bar.m_rect.GetSize(), wxSize(500, 40));
    // An empty bar keeps one button of room, so it can still be hit.
    bar.m_arrItems.Clear();
    bar.ResizeRectTracker();
    EXPECT_EQ(bar.m_rect.GetSize(), wxSize(100, 30));
    // The theme look takes its size from the captions and paddings.
    CWebNavigationBar theme(wxRect(0, 0, 10, 10));
    theme.m_pView = objecttest::FakeView();
    theme.m_bUseTheme = true;
    theme.m_nBorderWidth = 1;
    theme.ResizeRectTracker();
    // "Button 1": 8 x 7 + 8 + 8 + 2 = 74 wide, 12 + 4 + 4 + 2 = 22 high.
    EXPECT_EQ(theme.GetButtonSize(), wxSize(74, 22));
    // Each button has the same size, so four of them and three spaces give 4 x 74 + 3 x 4 = 308.
    EXPECT_EQ(theme.m_rect.GetSize(), wxSize(4 * 74 + 3 * 4, 22));
}

TEST(NavigationBar, DrawsTheButtonsOrAPlaceholderWhenTheImageIsMissing)
{
    CWebNavigationBar bar(wxRect(0, 0, 412, 30));
    wxBitmap bitmap(420, 40, 24);
    {
        // The memory DC gets a block of its own because the bitmap has to be released from it
        // before ConvertToImage reads the pixels.
        wxMemoryDC dc(bitmap);
        // On a black ground a pixel that the bar does not touch reads 0, which is what the checks
        // on the gap and on the area outside the bar rely on.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        bar.Draw(&dc);
    }
    wxImage drawn = bitmap.ConvertToImage();
    // The shipped button: light inside, the gap between buttons untouched.
    EXPECT_GT(drawn.GetRed(50, 3), 200);
    // The first button covers 0 to 99 and the gap 100 to 103, so 102 lies in the gap. The second
    // button starts at 104, which puts 154 in its middle.
    EXPECT_EQ(drawn.GetRed(102, 15), 0) << "the space between buttons";
    EXPECT_GT(drawn.GetRed(154, 3), 200);

    bar.m_strImage = "missing.gif";
    // Called by hand after the name has changed, so that Draw works with the result of looking up
    // the new name and not with the picture loaded earlier.
    bar.LoadImageButton();
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        bar.Draw(&dc);
    }
    drawn = bitmap.ConvertToImage();
    // The placeholder has a grey edge and a white inside. It fills the bar's rectangle of 412, so
    // a pixel at 414 is still black.
    EXPECT_EQ(drawn.GetRed(0, 10), 201) << int(drawn.GetGreen(0, 10));
    EXPECT_EQ(drawn.GetRed(3, 3), 255);
    EXPECT_EQ(drawn.GetRed(414, 3), 0) << "nothing outside the bar";
    // With the theme no image is needed.
    bar.m_bUseTheme = true;
    bar.m_colFill = wxColour(10, 200, 10);
    {
        // The bitmap is not cleared this time: the theme look has to paint over the placeholder,
        // and the image name is still the one that cannot be found.
        wxMemoryDC dc(bitmap);
        bar.Draw(&dc);
    }
    drawn = bitmap.ConvertToImage();
    EXPECT_EQ(drawn.GetGreen(3, 3), 200);
}

// ---- Output --------------------------------------------------------------------------

TEST(NavigationBar, WritesTheListAndTheRulesOfEachAnimationAndLayout)
{
    // 100 x 30 is exactly one button, which fits the single item below. The expected widths and
    // offsets of 100 and 30 all follow from it.
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebNavigationBar* bar = page.Add(new CWebNavigationBar(wxRect(0, 0, 100, 30)), 1);
    bar->m_strID = "NavigationBar1";
    bar->m_arrItems.Clear();
    // The item is written out with an image name already in it, so generation takes no new name
    // and the expected markup can be spelled out. The caption "Home" does not turn up there, as it
    // is drawn into the picture; the title serves for both alt and title.
    bar->m_arrItems.Add("Home|http://example.com/?a=1&b=\"2\"|_blank|img0007.png|Say \"hi\" <now>");
    const wxString list = bar->GetHTMLCode(true);
    EXPECT_EQ(list, "<ul class=\"navbar\">\r\n"
                    "<li><a href=\"http://example.com/?a=1&amp;b=%222%22\" target=\"_blank\"><img "
                    "alt=\"Say &quot;hi&quot; &lt;now&gt;\" title=\"Say &quot;hi&quot; &lt;now&gt;\" "
                    "src=\"images/img0007.png\"></a></li>\r\n"
                    "</ul>\r\n");
    // With true the method returns the list alone, with false the list inside its positioned div.
    // The position and the stacking order are still placeholders at this point, while the size is
    // already filled in.
    const wxString whole = bar->GetHTMLCode(false);
    EXPECT_TRUE(whole.StartsWith("<div id=\"NavigationBar1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;"
                                 "width:100px;height:30px;z-index:$Z_INDEX$;\">\r\n"))
        << whole;
    EXPECT_TRUE(whole.EndsWith("</ul>\r\n</div>"));
    EXPECT_EQ(bar->GetDocumentReadyScript(), "") << "no hover difference, no script";

    // None and Fade put a normal and an "_over" picture in a span; the slides use one picture with
    // two cells, moved by one button. Left and Up start at 0 and move to -100px or -30px. Right
    // and Down have the hover cell first, so the style sheet starts them at -100px or -30px and
    // the script moves them to 0. A null scriptLine means that no script may be written, a null
    // cssLine that nothing is looked for.
    const struct SCase
    {
        int animation;
        bool classHover;
        bool span;
        const char* scriptLine;
        const char* cssLine;
    } cases[] = {
        {CWebNavigationBar::AnimationNone, true, true, nullptr, "#NavigationBar1 a:hover .hover\r\n"},
        {CWebNavigationBar::AnimationFade, false, true, "$(this).children(\"span\").stop().fadeTo(500, 0);",
         nullptr},
        {CWebNavigationBar::AnimationSlideLeft, false, false,
         "$(\"img\", this).stop().animate({left:\"-100px\"},{queue:false,duration:500});", "   overflow: hidden;"},
        {CWebNavigationBar::AnimationSlideRight, false, false,
         "$(\"img\", this).stop().animate({left:\"0px\"},{queue:false,duration:500});", "   left: -100px;"},
        {CWebNavigationBar::AnimationSlideUp, false, false,
         "$(\"img\", this).stop().animate({top:\"-30px\"},{queue:false,duration:500});", "   overflow: hidden;"},
        {CWebNavigationBar::AnimationSlideDown, false, false,
         "$(\"img\", this).stop().animate({top:\"0px\"},{queue:false,duration:500});", "   top: -30px;"},
    };
    // Without a difference in the hover state none of the animations writes a script, so this has
    // to be set before the loop.
    bar->m_strImageHover = "button02.gif";
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.animation);
        bar->m_nAnimation = c.animation;
        const wxString html = bar->GetHTMLCode(true);
        const wxString css = bar->GetCSS();
        const wxString script = bar->GetDocumentReadyScript();
        EXPECT_EQ(html.Contains("class=\"hover\""), c.classHover);
        EXPECT_EQ(html.Contains("<span><img"), c.span);
        // Only the animations with a span load a second file. A slide has its hover state within
        // the same picture, so an "_over" address would point to a file that is not written.
        EXPECT_EQ(html.Contains("images/img0007_over.png"), c.span);
        if (c.scriptLine)
        {
            EXPECT_TRUE(script.Contains(c.scriptLine)) << script;
        }
        else
        {
            EXPECT_EQ(script, "");
        }
        if (c.cssLine)
        {
            EXPECT_TRUE(css.Contains(c.cssLine)) << css;
        }
        // Only None is done by the style sheet alone. For the others such a rule would work
        // against the script that animates the same picture.
        EXPECT_EQ(css.Contains(" a:hover span"), c.animation == CWebNavigationBar::AnimationNone);
        wxArrayString files;
        bar->IncludeResource(files);
        // The array is new for each case because IncludeResource adds to it.
        EXPECT_EQ(files.GetCount(), c.animation == CWebNavigationBar::AnimationNone ? 0u : 1u);
    }
    // Layouts: a horizontal bar floats its buttons, a vertical one stacks them.
    bar->m_nAnimation = 0;
    // Each button carries its space on the right, the last one too. The list is therefore made 4px
    // wider than its box by the negative margin checked below: a single button needs 100 + 4, the
    // box has 100, and without the extra width a floated last button would wrap to the next line.
    EXPECT_TRUE(bar->GetCSS().Contains("   float: left;\r\n   margin: 0px 4px 0px 0px;\r\n"));
    bar->m_nLayout = 1;
    EXPECT_TRUE(bar->GetCSS().Contains("   margin: 0px 0px 4px 0px;\r\n   vertical-align: bottom;\r\n"));
    EXPECT_TRUE(bar->GetHTMLCode(false).Contains("width:100px;height:30px;"));
    EXPECT_TRUE(bar->GetCSS().Contains(" ul.navbar\r\n{\r\n   list-style: none;\r\n   margin: 0;\r\n"));
    bar->m_nLayout = 0;
    EXPECT_TRUE(bar->GetCSS().Contains(" ul.navbar\r\n{\r\n   list-style: none;\r\n   margin: 0 -4px 0 0;\r\n"));
    bar->m_nLayout = 1;
    // A hostile name lands escaped in the selectors and the script.
    bar->m_strID = "a\"b</style>";
    bar->m_nAnimation = CWebNavigationBar::AnimationFade;
    // "</style>" inside a selector would end the style element early and spill the remaining rules
    // into the page as text.
    EXPECT_FALSE(bar->GetCSS().Contains("</style>"));
    EXPECT_FALSE(bar->GetDocumentReadyScript().Contains("a\"b"));
    EXPECT_TRUE(bar->GetHTMLCode(false).StartsWith("<div id=\"a&quot;b&lt;/style&gt;\""));
}

TEST(NavigationBar, PicturesHaveTheButtonsSizeBothStatesAndTransparency)
{
    objecttest::CTestPage page;
    CWebNavigationBar* bar = page.Add(new CWebNavigationBar(wxRect(0, 0, 100, 30)), 1);
    bar->m_strImageHover = "button02.gif";
    // The text colour now differs from the hover colour too, which is why both the image and the
    // colour have to be made equal again further down before the second pictures disappear.
    bar->m_colText = *wxBLACK;
    // The size per picture: animations 0 and 1 use one cell of 100 x 30, Slide Left and Right set
    // two cells side by side, Slide Up and Down set them one above the other.
    const struct SCase
    {
        int animation;
        wxSize size;
    } cases[] = {{0, {100, 30}}, {1, {100, 30}}, {2, {200, 30}}, {3, {200, 30}}, {4, {100, 60}}, {5, {100, 60}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.animation);
        bar->m_nAnimation = c.animation;
        const wxImage picture = bar->RenderImage("Button 1", 100, 30, false);
        ASSERT_TRUE(picture.IsOk());
        EXPECT_EQ(picture.GetSize(), c.size);
        ASSERT_TRUE(picture.HasAlpha());
        // The rounded corner stays transparent, the middle is opaque.
        EXPECT_EQ(picture.GetAlpha(0, 0), 0);
        EXPECT_EQ(picture.GetAlpha(50, 2), 255);
        if (c.animation == 2 || c.animation == 4)
        {
            // The second cell shows the hover image (button02 is bluer).
            const wxPoint second = c.animation == 2 ? wxPoint(150, 2) : wxPoint(50, 32);
            EXPECT_GT(picture.GetBlue(second.x, second.y) - picture.GetRed(second.x, second.y), 15);
            EXPECT_LT(picture.GetBlue(50, 2) - picture.GetRed(50, 2), 6) << "the first cell: the grey normal image";
        }
        if (c.animation == 5)
        {
            EXPECT_GT(picture.GetBlue(50, 2) - picture.GetRed(50, 2), 15) << "Slide Down: hover on top";
        }
    }

    // Publishing writes one picture per item, and an "_over" one when the
    // hover differs; PNG whatever the name says.
    testutil::CTempDir out;
    wxString folder = out.Path();
    // Back to None, where each state is a file of its own: four items times two pictures make the
    // eight files counted below. A slide would have packed both states into one file each.
    bar->m_nAnimation = 0;
    ASSERT_TRUE(bar->CopyObjectSpecificFiles(folder, false));
    wxArrayString written;
    wxDir::GetAllFiles(folder, &written);
    EXPECT_EQ(written.GetCount(), 8u);
    for (const wxString& file : written)
    {
        wxImage image;
        // Naming the PNG type makes the load fail for any other format, so the content of the file
        // is checked and not just its extension.
        EXPECT_TRUE(image.LoadFile(file, wxBITMAP_TYPE_PNG)) << file;
        EXPECT_EQ(image.GetSize(), wxSize(100, 30));
    }
    // Image and text colour both have to match, because either one alone keeps the hover state
    // different and the second set of pictures in place.
    bar->m_strImageHover = bar->m_strImage;
    bar->m_colTextHover = bar->m_colText;
    // A folder of its own, so that the eight files from before are not counted again. The list of
    // names is cleared for the same reason, since GetAllFiles adds to it.
    testutil::CTempDir single;
    wxString one = single.Path();
    ASSERT_TRUE(bar->CopyObjectSpecificFiles(one, false));
    written.Clear();
    wxDir::GetAllFiles(one, &written);
    EXPECT_EQ(written.GetCount(), 4u);
    // A name without "." gets "_over" appended, never the normal name.
    EXPECT_EQ(CWebNavigationBar::GetHoverName("button"), "button_over");
    EXPECT_EQ(CWebNavigationBar::GetHoverName("img0001.png"), "img0001_over.png");
}

TEST(NavigationBar, AMissingOrTinyImageStillGivesPicturesAndZeroSizesWriteNothing)
{
    objecttest::CTestPage page;
    testutil::CTempDir files;
    wxImage tiny(1, 1);
    const wxString tinyPath = files.File("tiny.png");
    ASSERT_TRUE(tiny.SaveFile(tinyPath, wxBITMAP_TYPE_PNG));
    CWebNavigationBar* bar = page.Add(new CWebNavigationBar(wxRect(0, 0, 100, 30)), 1);
    bar->m_bUseCustomImages = true;
    // An image smaller than any border it could be cut into, a file that does not exist and a
    // relative path that leads out of the folder. The caption still has to arrive in a picture of
    // the size asked for, since the page's markup refers to that file in any case.
    for (const wxString& image : {tinyPath, files.File("gone.png"), wxString("../../etc/passwd")})
    {
        SCOPED_TRACE(image.utf8_string());
        bar->m_strImage = image;
        bar->LoadImageButton();
        const wxImage picture = bar->RenderImage("Button", 100, 30, false);
        EXPECT_TRUE(picture.IsOk());
        EXPECT_EQ(picture.GetSize(), wxSize(100, 30));
    }
    // A width of 0 is reported as success and not as a failure, so one button without a size does
    // not stop the rest of the bar from being published. The file simply does not come into being.
    EXPECT_TRUE(bar->SaveImage(files.File("zero.png"), "x", 0, 30, false));
    EXPECT_FALSE(wxFileName::FileExists(files.File("zero.png")));
}

// ---- Items dialog, rows --------------------------------------------------------------------

class NavigationBarWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Navigation bar", wxDefaultPosition, wxSize(420, 900));
        m_pContact = new CBriselPageItem;
        m_pContact->m_strName = "Contact";
        m_pContact->m_nPageID = 2;
        m_pContact->m_Page.m_pDoc = &m_page.doc;
        m_pContact->m_Page.m_pPageItem = m_pContact;
        m_page.doc.m_arrPageItems.push_back(m_pContact);
    }
    // A wxWidgets top-level window is ended with Destroy and not with delete, so that events still
    // waiting for it can be handled first. The tests' dialogs are local variables with this frame
    // as their parent, so they are gone by then.
    void TearDown() override { m_pFrame->Destroy(); }

    objecttest::CTestPage m_page;
    CBriselPageItem* m_pContact = nullptr;
    wxFrame* m_pFrame = nullptr;
};

TEST_F(NavigationBarWindows, TheItemsDialogAddsEditsMovesAndRemovesItems)
{
    CNavigationBarItemsDlg dialog(m_pFrame);
    // The document and the page item are set before OnInitDialog fills the list: the second column
    // shows where a link leads, seen from this page, and that needs both.
    dialog.m_pDoc = &m_page.doc;
    dialog.m_pPageItem = &m_page.item;
    dialog.m_arrItems.Add("Button 1||||");
    dialog.m_arrItems.Add("button 5||||");
    dialog.m_arrItems.Add("A|a.html|_blank|img.png|Tip");
    dialog.m_arrItems.Add("Page|smartlink://page00002|||");
    dialog.m_arrItems.Add("Gone|smartlink://page00099|||");
    dialog.OnInitDialog();
    wxListCtrl* list = dialog.m_pList;
    ASSERT_EQ(list->GetItemCount(), 5);
    EXPECT_EQ(list->GetItemText(3, 1), "./Contact.html");
    EXPECT_EQ(list->GetItemText(4, 1), "#") << "a deleted page";
    // The first number that is free: "Button 1" is taken, so 2 follows, no matter how many rows
    // the list has.
    EXPECT_EQ(dialog.GetUniqueMenuName(), "Button 2") << "compared exactly, \"button 5\" blocks nothing";

    {
        CAnswers answers([](wxDialog& shown) {
            // The cast to a reference throws if any other dialog turns up here, so a wrong dialog
            // cannot pass unnoticed. The lambda plays the user by setting the members that the
            // caller reads after OK.
            auto& item = dynamic_cast<CMenuBarAddItemDlg&>(shown);
            EXPECT_EQ(item.m_strItemText, "Button 2");
            EXPECT_EQ(shown.GetTitle(), _("Add Menu Item"));
            item.m_strItemText = "Home|page";
            item.m_strLink = "http://example.com/";
            item.m_strTarget = "_blank";
            return static_cast<int>(wxID_OK);
        });
        wxCommandEvent click(wxEVT_BUTTON, CNavigationBarItemsDlg::AddId);
        dialog.OnAddClick(click);
        EXPECT_EQ(answers.m_nShown, 1);
    }
    // Row 2 is the item "A". The new item went to the end of the list, so the earlier rows have
    // kept their places.
    list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    {
        CAnswers answers([](wxDialog& shown) {
            auto& item = dynamic_cast<CMenuBarAddItemDlg&>(shown);
            EXPECT_EQ(item.m_strLink, "a.html");
            item.m_strItemText = "B";
            return static_cast<int>(wxID_OK);
        });
        wxCommandEvent click(wxEVT_BUTTON, CNavigationBarItemsDlg::EditId);
        dialog.OnEditClick(click);
    }
    wxCommandEvent up(wxEVT_BUTTON, CNavigationBarItemsDlg::MoveUpId);
    dialog.OnMoveUpClick(up);
    EXPECT_EQ(list->GetItemText(1), "B");
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1) << "a moved row stays selected";
    // The old selection is taken away first, so that the next move finds row 0 alone and not two
    // rows.
    list->SetItemState(1, 0, wxLIST_STATE_SELECTED);
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog.OnMoveUpClick(up);
    EXPECT_EQ(list->GetItemText(0), "Button 1") << "the first stays first";
    list->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    // After the move the rows are Button 1, B, button 5, Page, Gone and Home|page, so row 4 is the
    // link to the deleted page. Removing it makes the new item the last of five.
    list->SetItemState(4, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxCommandEvent remove(wxEVT_BUTTON, CNavigationBarItemsDlg::RemoveId);
    dialog.OnRemoveClick(remove);
    dialog.OnOK();
    ASSERT_EQ(dialog.m_arrItems.GetCount(), 5u);
    // The edit changed the caption only, and the caption is also written as the title, so "Tip"
    // has become "B". URL, target and image are carried over from the old item.
    EXPECT_EQ(dialog.m_arrItems[1], "B|a.html|_blank|img.png|B");
    // The bar typed into the caption is stored escaped, in the text and in the title, and the new
    // item's image field stays empty until the page is generated.
    EXPECT_EQ(dialog.m_arrItems[4], "Home\\|page|http://example.com/|_blank||Home\\|page");
}

TEST_F(NavigationBarWindows, TheItemDialogRefusesATrailingBackslashForFlatMenus)
{
    CMenuBarAddItemDlg item(m_pFrame);
    // Off unless the caller asks for it: in an item string a backslash at the end of the text
    // would escape the separator after it, and Join would have to drop it.
    item.m_bRefuseTrailingEscape = true;
    item.m_strItemText = "ends\\";
    item.TransferDataToWindow();
    item.OnInitDialog();
    int messages = 0;
    CAnswers answers([&](wxDialog& shown) {
        // Only message boxes are counted. The runner sees every modal dialog, and the test is
        // about the one that explains the refusal.
        if (dynamic_cast<wxMessageDialog*>(&shown))
            ++messages;
        return static_cast<int>(wxID_OK);
    });
    EXPECT_FALSE(item.Validate());
    EXPECT_EQ(messages, 1);
    // Typed into the control and not set in m_strItemText, because Validate judges what the
    // control shows.
    wxDynamicCast(item.FindWindow(CMenuBarAddItemDlg::ItemTextId), wxTextCtrl)->SetValue("fine");
    EXPECT_TRUE(item.Validate());
}

TEST_F(NavigationBarWindows, CancelChangesNothingAndOKIsOneUndoStep)
{
    CWebNavigationBar* bar = m_page.Add(new CWebNavigationBar(wxRect(0, 0, 100, 30)), 1);
    bar->m_pView = objecttest::FakeView();
    bar->ResizeRectTracker();
    {
        // Commits the bar as it stands after being placed and resized by hand, so that the undo
        // steps counted from here on come from the items dialog.
        CPageChange settle(&m_page.doc, &m_page.item);
        settle.Commit(0);
    }
    const wxArrayString before = bar->m_arrItems;
    const size_t steps = m_page.item.m_Page.m_arrUndo.size();
    {
        CAnswers answers([](wxDialog& shown) {
            // The list is emptied before Cancel. The bar still has its items afterwards, so the
            // dialog must work on a copy and hand it back only on OK.
            if (auto* items = dynamic_cast<CNavigationBarItemsDlg*>(&shown))
                items->m_pList->DeleteAllItems();
            return static_cast<int>(wxID_CANCEL);
        });
        bar->OnEditProperties();
    }
    EXPECT_EQ(bar->m_arrItems, before);
    EXPECT_EQ(m_page.item.m_Page.m_arrUndo.size(), steps);
    {
        CAnswers answers([](wxDialog& shown) {
            if (auto* items = dynamic_cast<CNavigationBarItemsDlg*>(&shown))
            {
                // Takes over for as long as the add dialog is open and answers it with OK, leaving
                // the suggested name as it is. At the end of the block the outer runner is back in
                // place.
                CAnswers inner([](wxDialog&) { return static_cast<int>(wxID_OK); });
                wxCommandEvent click(wxEVT_BUTTON, CNavigationBarItemsDlg::AddId);
                items->OnAddClick(click);
            }
            return static_cast<int>(wxID_OK);
        });
        bar->OnEditProperties();
    }
    EXPECT_EQ(bar->m_arrItems.GetCount(), 5u);
    // Five buttons and four spaces: 5 x 100 + 4 x 4 = 516.
    EXPECT_EQ(bar->m_rect.GetSize(), wxSize(516, 30)) << "the bar grows to fit";
    // The items and the rectangle both changed, yet a single undo takes back the two together.
    EXPECT_EQ(m_page.item.m_Page.m_arrUndo.size(), steps + 1);
}

TEST_F(NavigationBarWindows, TheRowsShowWhatAppliesAndEveryChangeReachesTheBar)
{
    CFixedMetrics metrics;
    auto* manager = new wxPropertyGridManager(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(400, 880));
    wxPropertyGridPage* page = manager->AddPage("Properties");
    CWebNavigationBar* bar = m_page.Add(new CWebNavigationBar(wxRect(0, 0, 100, 30)), 1);
    bar->m_pView = objecttest::FakeView();
    bar->ResizeRectTracker();
    bar->PopulatePropertyGrid(page);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "navigation", "bar-inspector");
    wxPropertyGrid* grid = manager->GetGrid();
    // Gives null for an unknown name, so the loop below asserts that the row exists before it asks
    // whether it is visible.
    auto row = [&](const char* name) { return grid->GetPropertyByName(name); };
    for (const char* name : {"Animation", "Animation Duration", "Image", "Image Hover", "Items", "Layout",
                             "Resize Buttons", "Space", "Use Custom Images", "Use Hover Style for Current Page",
                             "Use jQuery UI Theme", "Alignment", "Font Family", "Font Size", "Text Color"})
    {
        ASSERT_NE(row(name), nullptr) << name;
        EXPECT_TRUE(row(name)->IsVisible()) << name;
    }
    // "Filename Image" shows only with custom images and "Padding" only with the theme look. The
    // rows are there all the time and are merely hidden, which is why they can be asked for their
    // state here.
    EXPECT_FALSE(row("Filename Image")->IsVisible());
    EXPECT_FALSE(row("Padding")->IsVisible());
    EXPECT_EQ(row("Image")->GetValueAsString(), "button01.gif");

    // Sets the value and calls ApplyValue directly, without any grid event. Numbers are passed as
    // long, the type in which the property grid keeps its integer and choice values.
    auto apply = [&](const char* name, const wxVariant& value) {
        wxPGProperty* changed = row(name);
        changed->SetValue(value);
        EXPECT_TRUE(bar->ApplyValue(changed)) << name;
    };
    apply("Space", 10L);
    EXPECT_EQ(bar->m_rect.width, 4 * 100 + 3 * 10) << "Space resizes";
    apply("Layout", 1L);
    EXPECT_EQ(bar->m_rect.GetSize(), wxSize(100, 4 * 30 + 3 * 10));
    apply("Use Custom Images", true);
    // Switching to custom images turns the shipped name into the full path of the same file, so
    // the bar looks as before. Switching back restores the bare name.
    EXPECT_TRUE(wxFileName(bar->m_strImage).IsAbsolute()) << bar->m_strImage;
    EXPECT_TRUE(row("Filename Image")->IsVisible());
    EXPECT_FALSE(row("Image")->IsVisible());
    EXPECT_EQ(row("Filename Image")->GetValue().GetString(), bar->m_strImage);
    apply("Use Custom Images", false);
    EXPECT_EQ(bar->m_strImage, "button01.gif");
    // The value is the position in the list of shipped images, counted from 0, and not a name.
    apply("Image Hover", 1L);
    EXPECT_EQ(bar->m_strImageHover, "button02.gif");
    EXPECT_TRUE(bar->HoverDiffers());
    apply("Use jQuery UI Theme", true);
    EXPECT_TRUE(row("Padding")->IsVisible());
    EXPECT_FALSE(row("Image")->IsVisible());
    EXPECT_EQ(bar->m_colText, wxColour(59, 170, 227)) << "the fall-back theme look on a page without a theme";
    apply("Padding.left", 20L);
    EXPECT_EQ(bar->m_nPaddingLeftNav, 20);
    // Eight characters of 7, the new left padding of 20, the right one still at 8 and a border of
    // 1 on each side: 56 + 20 + 8 + 2 = 86.
    EXPECT_EQ(bar->GetButtonSize().x, 8 * 7 + 20 + 8 + 2);
    // This too is a position in a list: entry 8 is the size 14.
    apply("Font Size", 8L);
    EXPECT_EQ(bar->m_nFontSize, 14);
    apply("Alignment", 2L);
    EXPECT_EQ(bar->m_nHorizontalAlign, 2);
    testutil::SaveScreenshot(m_pFrame, "navigation", "bar-inspector-theme");
}

TEST(NavigationBar, ThumbnailsKeepTheImagesProportionsWithinTheirSlot)
{
    // The slot is 100 x 30 and the tighter side decides. 640 x 480 is limited by its height, 30 /
    // 480, which gives 40 x 30. 120 x 35 is limited by its width, and 35 x 100 / 120 = 29.17
    // becomes 29. 80 x 20 fits already and is not enlarged, and an image without a width gives an
    // empty size instead of a division by zero.
    const struct SCase
    {
        wxSize image, thumbnail;
    } cases[] = {{{200, 30}, {100, 15}}, {{50, 60}, {25, 30}}, {{120, 35}, {100, 29}},
                 {{640, 480}, {40, 30}}, {{80, 20}, {80, 20}}, {{0, 5}, {0, 0}}};
    for (const SCase& c : cases)
        EXPECT_EQ(wxNavigationBarImageProperty::ThumbnailSize(c.image), c.thumbnail) << c.image.x << "x" << c.image.y;
}

// A project of navigation bars in every animation, both layouts, the theme
// and own images, with items full of "|", "\" and quotes, and of the text and
// go menus built on their record and items, stored under
// tests/fixtures/fuzz/project where it also seeds the fuzzer that opens
// project files: it opens with its bars as they were made and saves to the
// very bytes it was read from. Written again with BRISEL_WRITE_FIXTURES=1.
TEST(NavigationBar, ProjectOfNavigationBarsOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/navigationbars.brs");
    testutil::CTempDir dir;
    wxString error;
    // Any value of the variable switches this on. The fixture is then written anew first, and the
    // checks below run on the new file.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 0;
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        for (int i = 0; i < 8; ++i)
        {
            auto* bar = new CWebNavigationBar(wxRect(10, 10 + i * 60, 412, 30));
            bar->m_pDoc = &made;
            bar->m_pPageItem = item;
            bar->m_nObjectID = i + 1;
            bar->m_strID = wxString::Format("NavigationBar%d", i + 1);
            // The first six bars take one animation each. The seventh starts over with 0 and
            // stands upright, the eighth has 1 and the theme look.
            bar->m_nAnimation = i % 6;
            bar->m_nLayout = i == 6 ? 1 : 0;
            bar->m_bUseTheme = i == 7;
            bar->m_strImageHover = "button02.gif";
            // Added behind the four default buttons, so it is the fifth item that the checks below
            // read at index 4.
            bar->m_arrItems.Add(MenuItemString::Join("A|B \\ \"C\"", "smartlink://page00000", "_blank",
                                                     wxString::Format("img%04d.png", i + 1), "Title \"t\""));
            item->m_Page.m_arrObjects.push_back(bar);
        }
        // The menus built on the bar's record and items.
        auto* text = new CWebTextMenu(wxRect(10, 500, 300, 20));
        text->m_pDoc = &made;
        text->m_pPageItem = item;
        text->m_nObjectID = 9;
        text->m_strID = "TextMenu1";
        text->m_strDelimiterStart = "<|";
        text->m_nFillType = FillImage;
        // The text menu keeps its background image in the field that the navigation bar only
        // carries along as reserved text. BackgroundImage returns it below, so a bar that failed
        // to store this field would lose the menu's image.
        text->m_strReservedText = "back.png";
        text->m_arrItems.Add(MenuItemString::Join("A|B", "page.html", "", "", ""));
        item->m_Page.m_arrObjects.push_back(text);
        auto* go = new CWebGoMenu(wxRect(10, 540, 190, 25));
        go->m_pDoc = &made;
        go->m_pPageItem = item;
        go->m_nObjectID = 10;
        go->m_strID = "QuickMenu1";
        go->m_strButtonText = "Go";
        go->m_strInitialText = "Select a link";
        // An item of three fields, as opposed to the five that Join writes for the next one. Both
        // forms have to survive being saved unchanged.
        go->m_arrItems.Add("Home|index.html|_self");
        go->m_arrItems.Add(MenuItemString::Join("File \"x\"", "file:///docs/a.pdf", "_blank", "", ""));
        item->m_Page.m_arrObjects.push_back(go);
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The fixture is written by a document that was itself read from a file, not by the one
        // built here. The test below does the same, opening and then saving, so both files come
        // about in the same way.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 10u);
    // wxDynamicCast gives null when the object is of another class, so this also checks that the
    // menus come back as their own classes and not as the bar whose record they share.
    const auto* text = wxDynamicCast(page.m_arrObjects[8], CWebTextMenu);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_strDelimiterStart, "<|");
    EXPECT_EQ(text->BackgroundImage(), "back.png");
    const auto* go = wxDynamicCast(page.m_arrObjects[9], CWebGoMenu);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->m_arrItems.GetCount(), 2u);
    for (size_t i = 0; i < 8; ++i)
    {
        const auto* bar = wxDynamicCast(page.m_arrObjects[i], CWebNavigationBar);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->m_nAnimation, static_cast<int>(i % 6));
        ASSERT_EQ(bar->m_arrItems.GetCount(), 5u);
        EXPECT_EQ(MenuItemString::Get(bar->m_arrItems[4], MenuItemString::Text), "A|B \\ \"C\"");
    }
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}

// A template carries the bar's two button images: a project made from it
// has them under the user data folder's "templatedata" and the bar set to
// its own images, drawn as before.
TEST(NavigationBar, ATemplateCarriesTheButtonImagesIntoTheNewProject)
{
    testutil::CTempDir data;
    const wxString previous = CBriselApp::GetUserDataFolder();
    CBriselApp::SetUserDataFolder(data.Path());
    // The user data folder is a setting of the whole application, so the destructor puts it back
    // even when an ASSERT leaves the test early. The object is declared after the temporary folder
    // and therefore ends before it, so the setting never points to a folder already deleted.
    struct CBack
    {
        wxString folder;
        ~CBack() { CBriselApp::SetUserDataFolder(folder); }
    } back{previous};

    CBriselDoc original;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 1;
    item->m_Page.m_pDoc = &original;
    item->m_Page.m_pPageItem = item;
    original.m_arrPageItems.push_back(item);
    auto* bar = new CWebNavigationBar(wxRect(10, 10, 412, 30));
    original.Add(item, bar);
    bar->m_strImageHover = "button02.gif";
    wxString error;
    // Asked for only after the user data folder has been redirected. An empty path means failure,
    // with the reason in error.
    const wxString path = CBriselDoc::GetTemplatePath("Navigation", "Bars", error);
    ASSERT_FALSE(path.empty()) << error;
    ASSERT_TRUE(original.SaveAsTemplate(path, error)) << error;

    CBriselDoc made;
    // Created first, so that the new project has a folder to be saved in.
    wxFileName::Mkdir(data.File("projects"));
    ASSERT_TRUE(made.CreateFromTemplate(path, data.File("projects/site.brs"), error)) << error;
    ASSERT_EQ(made.m_arrPageItems.size(), 1u);
    // The bar was the only object added to the page, so it is the last one in the copy.
    auto* copy = wxDynamicCast(made.m_arrPageItems[0]->m_Page.m_arrObjects.back(), CWebNavigationBar);
    ASSERT_NE(copy, nullptr);
    // The original used the shipped images by name. Its copy refers to files by path, and the flag
    // has to change along with the names or the path would be looked up as the name of a shipped
    // image.
    EXPECT_TRUE(copy->m_bUseCustomImages);
    EXPECT_TRUE(copy->m_strImage.Contains("templatedata")) << copy->m_strImage;
    EXPECT_TRUE(copy->m_strImageHover.EndsWith("button02.gif")) << copy->m_strImageHover;
    // Compares the contents, as a path with the right name could still lead to an empty or
    // different file.
    EXPECT_EQ(testutil::FileBytes(copy->m_strImage),
              testutil::FileBytes(CWebNavigationBar::GetRealPath("button01.gif")));
    // Loads the copied file, so the 100 x 30 below is measured from the image in the new place.
    copy->LoadImageButton();
    EXPECT_EQ(copy->GetButtonSize(), wxSize(100, 30));
}
