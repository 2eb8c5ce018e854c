// Formats given to a text edited in place, in the real main window under a
// window manager, with the keys and the real dialogs a designer uses: a
// list from Bullets and Numbering continued with Enter counts as the
// published page counts it (on the canvas, after the project is opened
// again, in Chromium), and the editor shows the list the published page
// shows after Backspace, Delete and Enter at its items' starts, middles
// and ends;
// Format > Font... takes a typed size and leaves what it
// was not asked to change (the word's effects too), and closed without a
// change changes nothing; More Symbols... comes with its shortcut and
// replaces the selection as typing does.
#include "TextInPlaceSite.h"

#include <wx/colordlg.h>
#include <wx/richtext/richtextfontpage.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/richtext/richtextsymboldlg.h>
#include <wx/uiaction.h>

#ifdef BRISEL_HAVE_GTK
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#endif

using namespace textinplace;

namespace
{
// Lists of Bullets and Numbering: a paragraph given numbers, continued with
// End, Enter and two more items.
class NumberedInPlace : public TextFormattedInPlace
{
protected:
    std::vector<SParagraph> Paragraphs() const override { return {{"first"}}; }
};

// A list saved by a version that numbered the items typed after Enter as
// the one before them.
class NumberedBefore : public TextFormattedInPlace
{
protected:
    std::vector<SParagraph> Paragraphs() const override
    {
        return {{"first", false, CBulletsDlg::ListNumbers, 1},
                {"second", false, CBulletsDlg::ListNumbers, 1},
                {"third", false, CBulletsDlg::ListNumbers, 1},
                {"after the list"},
                {"again", false, CBulletsDlg::ListLowerRoman, 2}};
    }
};
} // namespace

// Numbers chosen in the dialog on a paragraph, then End, Enter "second",
// Enter "third": the editor and the canvas count 1. 2. 3., also once the
// project is saved and opened again, as Chromium counts the published list.
TEST_F(NumberedInPlace, AListContinuedWithEnterCountsOnTheCanvasAsThePublishedPageDoes)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetInsertionPoint(2);

    // The dialog shown for real over the window; its choice picked with
    // the keyboard and its OK pressed with Enter.
    int shown = 0;
    m_answer = [&](wxDialog& dialog) {
        auto* bullets = dynamic_cast<CBulletsDlg*>(&dialog);
        if (!bullets)
            return Answer(dialog);
        ++shown;
        bullets->CallAfter([&, bullets] {
            EXPECT_TRUE(WaitFor([&] { return bullets->IsActive(); })) << "the dialog has the keyboard";
            bullets->m_pKind->SetFocus();
            WaitFor([&] { return wxWindow::FindFocus() == bullets->m_pKind; });
            bullets->m_pKind->SetSelection(CBulletsDlg::ListNumbers);
            wxCommandEvent choice(wxEVT_CHOICE, bullets->m_pKind->GetId());
            choice.SetEventObject(bullets->m_pKind);
            bullets->m_pKind->GetEventHandler()->ProcessEvent(choice);
            testutil::SaveScreenshot(bullets, "text-format", "numbers-dialog");
            PressButtonWindow(bullets->FindWindow(wxID_OK));
        });
        return bullets->ShowModal();
    };
    ASSERT_TRUE(Command(ID_FORMAT_BULLETS_AND_NUMBERING));
    FlushIdle();
    ASSERT_EQ(shown, 1);
    m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == editor; })) << "the editor has the keyboard again";

    Key(WXK_END);
    Key(WXK_RETURN);
    Type(editor, "second");
    Key(WXK_RETURN);
    Type(editor, "third");
    FlushIdle();
    const std::vector<wxString> counted = {"1.", "2.", "3."};
    EXPECT_EQ(BulletTexts(editor->GetBuffer()), counted) << "in the editor";
    testutil::SaveScreenshot(m_frame, "text-format", "numbered-list-typed");

    // The edit ended: the canvas draws the text's own numbers.
    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    ASSERT_EQ(Text()->GetText(), "first\nsecond\nthird");
    EXPECT_EQ(BulletTexts(Text()->GetBuffer()), counted) << "on the canvas";
    testutil::SaveScreenshot(m_frame, "text-format", "numbered-list-drawn");

    SaveCloseAndOpenAgain();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(BulletTexts(Text()->GetBuffer()), counted) << "opened again";
    testutil::SaveScreenshot(m_frame, "text-format", "numbered-list-opened");

    const wxString page = Publish();
    EXPECT_EQ(MarkersInChromium(page), counted) << "in Chromium";
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

// A project saved with the items after the first counted 1. 1.: opened, the
// canvas counts its lists as Chromium counts them, and the lists the editor
// opens on do too.
TEST_F(NumberedBefore, AListSavedWithTheNumbersOfTheFirstItemCountsAsPublished)
{
    const std::vector<wxString> counted = {"1.", "2.", "3.", "", "i."};
    EXPECT_EQ(BulletTexts(Text()->GetBuffer()), counted) << "on the canvas";
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", "numbered-before-opened");
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(BulletTexts(editor->GetBuffer()), counted) << "in the editor";
    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));

    std::vector<wxString> markers;
    for (const wxString& text : counted)
        if (!text.empty())
            markers.push_back(text);
    EXPECT_EQ(MarkersInChromium(Publish()), markers) << "in Chromium";
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

namespace
{
// A list saved with its first item's number taken off (Backspace at its
// start, as an earlier version kept it), which the published page shows as
// the list's first item.
class FirstNumberTakenOff : public TextFormattedInPlace
{
protected:
    std::vector<SParagraph> Paragraphs() const override
    {
        return {{"first", false, CBulletsDlg::ListNumbers, 1}, {"second", false, CBulletsDlg::ListNumbers, 2}};
    }
    void CompleteText(CBriselDoc& /*doc*/, CWebText& text) const override
    {
        text.m_pPageItem->m_Page.m_nDocType = 3;
        auto* first = wxDynamicCast(text.GetBuffer().GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        wxRichTextAttr& attr = first->GetAttributes();
        attr.SetBulletStyle(attr.GetBulletStyle() | wxTEXT_ATTR_BULLET_STYLE_CONTINUATION);
    }
};
} // namespace

// Opened, the canvas and the editor draw the first item with its number, as
// Chromium shows the published list.
TEST_F(FirstNumberTakenOff, TheFirstItemIsDrawnNumberedAsPublished)
{
    const std::vector<wxString> counted = {"1.", "2."};
    EXPECT_EQ(BulletTexts(Text()->GetBuffer()), counted) << "on the canvas";
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", "first-number-taken-off-opened");
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(BulletTexts(editor->GetBuffer()), counted) << "in the editor";
    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    EXPECT_EQ(MarkersInChromium(Publish()), counted) << "in Chromium";
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

namespace
{
// Keys pressed in a numbered list of four items ("first" to "fourth"), as a
// designer presses them to join two items, to take an item's number off or
// to end the list.
struct SListKeys
{
    const char* name;
    // Where the caret is put with the keys from the start of the text: that
    // many lines down, then at the line's end (-1) or that many characters
    // right of its start.
    int down;
    int across;
    // The keys pressed there, in order, and the words typed after them.
    std::vector<int> keys;
    const char* typed;
    // The text after them, the numbers the editor draws (empty for a
    // paragraph drawn without one), the items of the published lists and
    // the words the published text shows outside them.
    const char* text;
    std::vector<wxString> drawn;
    const char* published;
    const char* outside;
};

void PrintTo(const SListKeys& row, std::ostream* out)
{
    *out << row.name;
}

const SListKeys kListKeys[] = {
    // Backspace at the start of the first item takes its number off: with
    // no item before it to go on with, the paragraph leaves the list.
    {"BackspaceAtTheStartOfTheFirst", 0, 0, {WXK_BACK}, "", "first\nsecond\nthird\nfourth", {"", "1.", "2.", "3."},
     "second|third|fourth", "first"},
    {"BackspaceTwiceAtTheStartOfTheFirst", 0, 0, {WXK_BACK, WXK_BACK}, "", "first\nsecond\nthird\nfourth",
     {"", "1.", "2.", "3."}, "second|third|fourth", "first"},
    {"BackspaceInTheMiddleOfTheFirst", 0, 2, {WXK_BACK}, "", "frst\nsecond\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "frst|second|third|fourth", ""},
    {"BackspaceAtTheEndOfTheFirst", 0, -1, {WXK_BACK}, "", "firs\nsecond\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "firs|second|third|fourth", ""},
    // The first item's number taken off after the second's: the second has
    // no item left to go on with and is the list's first item.
    {"BackspaceAtTheStartOfTheSecondThenOfTheFirst", 1, 0, {WXK_BACK, WXK_UP, WXK_HOME, WXK_BACK}, "",
     "first\nsecond\nthird\nfourth", {"", "1.", "2.", "3."}, "second|third|fourth", "first"},
    // Elsewhere it takes the number off and the paragraph goes on with the
    // item before it; a second Backspace joins the two.
    {"BackspaceAtTheStartOfTheSecond", 1, 0, {WXK_BACK}, "", "first\nsecond\nthird\nfourth", {"1.", "", "2.", "3."},
     "first second|third|fourth", ""},
    {"BackspaceTwiceAtTheStartOfTheSecond", 1, 0, {WXK_BACK, WXK_BACK}, "", "firstsecond\nthird\nfourth",
     {"1.", "2.", "3."}, "firstsecond|third|fourth", ""},
    {"BackspaceTwiceAtTheStartOfTheThird", 2, 0, {WXK_BACK, WXK_BACK}, "", "first\nsecondthird\nfourth",
     {"1.", "2.", "3."}, "first|secondthird|fourth", ""},
    {"BackspaceInTheMiddleOfTheSecond", 1, 2, {WXK_BACK}, "", "first\nscond\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "first|scond|third|fourth", ""},
    {"BackspaceAtTheEndOfTheSecond", 1, -1, {WXK_BACK}, "", "first\nsecon\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "first|secon|third|fourth", ""},
    {"BackspaceAtTheStartOfTheLast", 3, 0, {WXK_BACK}, "", "first\nsecond\nthird\nfourth", {"1.", "2.", "3.", ""},
     "first|second|third fourth", ""},
    {"BackspaceTwiceAtTheStartOfTheLast", 3, 0, {WXK_BACK, WXK_BACK}, "", "first\nsecond\nthirdfourth",
     {"1.", "2.", "3."}, "first|second|thirdfourth", ""},
    {"BackspaceInTheMiddleOfTheLast", 3, 2, {WXK_BACK}, "", "first\nsecond\nthird\nfurth", {"1.", "2.", "3.", "4."},
     "first|second|third|furth", ""},
    {"BackspaceAtTheEndOfTheLast", 3, -1, {WXK_BACK}, "", "first\nsecond\nthird\nfourt", {"1.", "2.", "3.", "4."},
     "first|second|third|fourt", ""},
    // Backspace over words of two items joins them, and the items after
    // them count on.
    {"BackspaceOverTheEndOfTheSecondAndTheThird", 1, 3, {WXK_SHIFT, WXK_BACK}, "", "first\nsecrd\nfourth",
     {"1.", "2.", "3."}, "first|secrd|fourth", ""},
    // Delete at the end of an item joins the next one to it.
    {"DeleteAtTheStartOfTheFirst", 0, 0, {WXK_DELETE}, "", "irst\nsecond\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "irst|second|third|fourth", ""},
    {"DeleteInTheMiddleOfTheFirst", 0, 2, {WXK_DELETE}, "", "fist\nsecond\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "fist|second|third|fourth", ""},
    {"DeleteAtTheEndOfTheFirst", 0, -1, {WXK_DELETE}, "", "firstsecond\nthird\nfourth", {"1.", "2.", "3."},
     "firstsecond|third|fourth", ""},
    {"DeleteAtTheStartOfTheSecond", 1, 0, {WXK_DELETE}, "", "first\necond\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "first|econd|third|fourth", ""},
    {"DeleteInTheMiddleOfTheSecond", 1, 2, {WXK_DELETE}, "", "first\nseond\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "first|seond|third|fourth", ""},
    {"DeleteAtTheEndOfTheSecond", 1, -1, {WXK_DELETE}, "", "first\nsecondthird\nfourth", {"1.", "2.", "3."},
     "first|secondthird|fourth", ""},
    {"DeleteAtTheStartOfTheLast", 3, 0, {WXK_DELETE}, "", "first\nsecond\nthird\nourth", {"1.", "2.", "3.", "4."},
     "first|second|third|ourth", ""},
    {"DeleteInTheMiddleOfTheLast", 3, 2, {WXK_DELETE}, "", "first\nsecond\nthird\nforth", {"1.", "2.", "3.", "4."},
     "first|second|third|forth", ""},
    {"DeleteAtTheEndOfTheLast", 3, -1, {WXK_DELETE}, "", "first\nsecond\nthird\nfourth", {"1.", "2.", "3.", "4."},
     "first|second|third|fourth", ""},
    // Enter on an empty item ends the list there: the paragraph leaves it,
    // and the items after it are a list of their own.
    {"EnterOnAnEmptyLastItem", 3, -1, {WXK_RETURN, WXK_RETURN}, "after", "first\nsecond\nthird\nfourth\nafter",
     {"1.", "2.", "3.", "4.", ""}, "first|second|third|fourth", "after"},
    {"EnterOnAnEmptyMiddleItem", 1, -1, {WXK_RETURN, WXK_RETURN}, "between", "first\nsecond\nbetween\nthird\nfourth",
     {"1.", "2.", "", "1.", "2."}, "first|second|third|fourth", "between"},
    // Enter on an item with words makes the next item.
    {"EnterAtTheEndOfTheSecond", 1, -1, {WXK_RETURN}, "new", "first\nsecond\nnew\nthird\nfourth",
     {"1.", "2.", "3.", "4.", "5."}, "first|second|new|third|fourth", ""},
};

// A list of four items numbered 1. to 4., on an HTML5 page.
class ListItemKeys : public TextFormattedInPlace, public ::testing::WithParamInterface<SListKeys>
{
protected:
    void CompleteText(CBriselDoc& /*doc*/, CWebText& text) const override
    {
        text.m_pPageItem->m_Page.m_nDocType = 3;
    }

    std::vector<SParagraph> Paragraphs() const override
    {
        return {{"first", false, CBulletsDlg::ListNumbers, 1},
                {"second", false, CBulletsDlg::ListNumbers, 2},
                {"third", false, CBulletsDlg::ListNumbers, 3},
                {"fourth", false, CBulletsDlg::ListNumbers, 4}};
    }

    // The items of the page's lists as Chromium shows them, their lines
    // joined with a blank, "|" between items, then "#" and the words of the
    // text's element outside its lists.
    static wxString ItemsInChromium(const wxString& page, const wxString& object)
    {
        wxArrayString lines;
        wxString error;
        if (!sitecheck::RunTool("drive-form.js",
                                {wxFileName(page).GetPath(), wxFileName(page).GetFullName(),
                                 "eval:(() => { const words = t => t.trim().split(/\\s+/).filter(w => w).join(' ');"
                                 " const root = document.getElementById('bz_" + object + "');"
                                 " const items = [...root.querySelectorAll('li')].map(l => words(l.innerText)).join('|');"
                                 " const rest = root.cloneNode(true); rest.querySelectorAll('ol, ul').forEach(l => l.remove());"
                                 " return items + '#' + words(rest.textContent); })()"},
                                lines, error))
            return "failed: " + error;
        for (const wxString& line : lines)
            if (line.StartsWith("EVAL\t\""))
                return line.Mid(6).BeforeLast('"');
        return wxJoin(lines, '\n');
    }
};
} // namespace

// Backspace and Delete at the start, in the middle and at the end of the
// first, a middle and the last item, and Enter on an empty item: the editor
// draws the numbers at once as the published page counts them, the canvas
// too once the edit ends, and Chromium shows the items the editor draws,
// and outside the lists the paragraphs it draws without a number.
TEST_P(ListItemKeys, TheEditorShowsTheListThePublishedPageShows)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SListKeys& row = GetParam();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(BulletTexts(editor->GetBuffer()), (std::vector<wxString>{"1.", "2.", "3.", "4."}));
    Key(WXK_HOME, wxMOD_CONTROL);
    for (int i = 0; i < row.down; ++i)
        Key(WXK_DOWN);
    Key(row.across < 0 ? WXK_END : WXK_HOME);
    for (int i = 0; i < row.across; ++i)
        Key(WXK_RIGHT);
    bool shift = false;
    for (int key : row.keys)
    {
        // Shift selects from the caret to the next line's third letter.
        if (key == WXK_SHIFT)
        {
            Key(WXK_DOWN, wxMOD_SHIFT);
            Key(WXK_HOME, wxMOD_SHIFT);
            for (int i = 0; i < 3; ++i)
                Key(WXK_RIGHT, wxMOD_SHIFT);
            shift = true;
            continue;
        }
        Key(key);
    }
    if (shift)
    {
        EXPECT_FALSE(editor->HasSelection()) << "the key took the words selected";
    }
    if (*row.typed)
        Type(editor, row.typed);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == row.text; })) << editor->GetValue();
    FlushIdle();
    EXPECT_EQ(BulletTexts(editor->GetBuffer()), row.drawn) << "in the editor";
    testutil::SaveScreenshot(m_frame, "text-format", wxString("list-keys-") + row.name);

    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    ASSERT_EQ(Text()->GetText(), row.text);
    EXPECT_EQ(BulletTexts(Text()->GetBuffer()), row.drawn) << "on the canvas";
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", wxString("list-keys-drawn-") + row.name);

    const wxString page = Publish();
    std::vector<wxString> counted;
    for (const wxString& number : row.drawn)
        if (!number.empty())
            counted.push_back(number);
    EXPECT_EQ(MarkersInChromium(page), counted) << "in Chromium";
    EXPECT_EQ(ItemsInChromium(page, Text()->m_strID), wxString(row.published) + "#" + row.outside)
        << "the items Chromium shows, and the words outside them";
    const sitecheck::CValidation validation =
        sitecheck::ValidateHtml(wxFileName(page).GetPath(), {wxFileName(page).GetFullName()});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Keys, ListItemKeys, ::testing::ValuesIn(kListKeys),
                         [](const ::testing::TestParamInfo<SListKeys>& info) { return std::string(info.param.name); });

namespace
{
// The font page of a formatting dialog.
wxRichTextFontPage* FontPageOf(wxWindow* window)
{
    if (auto* page = dynamic_cast<wxRichTextFontPage*>(window))
        return page;
    for (wxWindow* child : window->GetChildren())
        if (wxRichTextFontPage* page = FontPageOf(child))
            return page;
    return nullptr;
}

// How the size typed in the font page is taken: the key after it, then how
// the dialog is answered.
struct SSizeTyped
{
    const char* name;
    bool tab;      // Tab after the size, else Enter in the size field
    bool clickOk;  // OK clicked, else Enter (the dialog's default button), unless Enter in the size closed it
};

void PrintTo(const SSizeTyped& row, std::ostream* out)
{
    *out << row.name;
}

const SSizeTyped kSizesTyped[] = {
    {"TabThenOkClicked", true, true},
    {"TabThenEnter", true, false},
    {"EnterInTheSize", false, false},
};

// The effects of the word "Opening" (named style Body): it says itself
// that it is struck through and raised, and its line (the paragraph) says
// it is in capitals. The Font dialog opens with all three and hands them
// back as they were: the word must neither lose its own nor be given the
// line's when only its size is changed.
constexpr int kWordEffects = wxTEXT_ATTR_EFFECT_STRIKETHROUGH | wxTEXT_ATTR_EFFECT_SUPERSCRIPT;
constexpr int kLineEffects = wxTEXT_ATTR_EFFECT_CAPITALS;

class WordWithEffects : public TextFormattedInPlace
{
protected:
    void CompleteText(CBriselDoc& /*doc*/, CWebText& text) const override
    {
        auto* paragraph = wxDynamicCast(text.GetBuffer().GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        paragraph->GetAttributes().SetTextEffectFlags(kLineEffects);
        paragraph->GetAttributes().SetTextEffects(kLineEffects);
        auto* first = wxDynamicCast(paragraph->GetChildren().GetFirst()->GetData(), wxRichTextPlainText);
        first->GetAttributes().SetTextEffectFlags(kWordEffects);
        first->GetAttributes().SetTextEffects(kWordEffects);
    }
};

class FontOfAWord : public WordWithEffects, public ::testing::WithParamInterface<SSizeTyped>
{
};
} // namespace

// A word of the named style "Body" selected, Format > Font..., 20 typed in
// Size: the word is 20 points, keeps its style and every other attribute it
// had, and gains none the dialog was not asked for; the other words stay as
// they were.
TEST_P(FontOfAWord, TakesTheTypedSizeAndKeepsWhatTheDialogDidNotChange)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SSizeTyped& row = GetParam();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(0, 7);
    ASSERT_EQ(editor->GetStringSelection(), "Opening");
    wxRichTextAttr before;
    ASSERT_TRUE(editor->GetStyle(2, before));
    ASSERT_EQ(before.GetCharacterStyleName(), kBody);
    ASSERT_TRUE(before.HasTextEffects());
    ASSERT_EQ(before.GetTextEffects(), kWordEffects | kLineEffects) << "the word shows its effects and its line's";
    wxRichTextAttr ownBefore;
    ASSERT_TRUE(editor->GetUncombinedStyle(2, ownBefore));
    ASSERT_EQ(ownBefore.GetTextEffectFlags(), kWordEffects) << "the word says its own";
    ASSERT_EQ(ownBefore.GetTextEffects(), kWordEffects);
    wxRichTextAttr restBefore;
    ASSERT_TRUE(editor->GetStyle(10, restBefore));

    int shown = 0;
    wxString listShows;
    m_answer = [&](wxDialog& dialog) {
        auto* format = dynamic_cast<wxRichTextFormattingDialog*>(&dialog);
        if (!format)
            return Answer(dialog);
        ++shown;
        format->CallAfter([&, format] {
            EXPECT_TRUE(WaitFor([&] { return format->IsActive(); })) << "the dialog has the keyboard";
            wxRichTextFontPage* page = FontPageOf(format);
            ASSERT_NE(page, nullptr);
            wxTextCtrl* size = page->m_sizeTextCtrl;
            size->SetFocus();
            WaitFor([&] { return wxWindow::FindFocus() == size; });
            size->SelectAll();
            wxUIActionSimulator sim;
            sim.Text("20");
            WaitFor([&] { return size->GetValue() == "20"; });
            sim.Char(row.tab ? WXK_TAB : WXK_RETURN);
            FlushIdle();
            listShows = page->m_sizeListBox->GetStringSelection();
            testutil::SaveScreenshot(format, "text-format", wxString("font-size-typed-") + row.name);
            if (!format->IsModal())
                return;
            if (row.clickOk)
            {
                wxWindow* ok = format->FindWindow(wxID_OK);
                ASSERT_NE(ok, nullptr);
                const wxPoint centre = ok->ClientToScreen(wxPoint(0, 0) + ok->GetClientSize() / 2);
                sim.MouseMove(centre);
                WaitFor([&] { return wxGetMousePosition() == centre; });
                sim.MouseClick();
            }
            else
                sim.Char(WXK_RETURN);
            WaitFor([&] { return !format->IsModal(); });
        });
        return format->ShowModal();
    };
    ASSERT_TRUE(Command(ID_FORMAT_FONTS));
    FlushIdle();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(listShows, "20") << "the list shows the size typed";
    ASSERT_EQ(Canvas()->GetShownTextEditor(), editor) << "the edit goes on";

    wxRichTextAttr after;
    ASSERT_TRUE(editor->GetStyle(2, after));
    EXPECT_EQ(after.GetFontSize(), 20) << "the size typed";
    EXPECT_EQ(after.GetCharacterStyleName(), kBody) << "the word keeps its style";
    EXPECT_EQ(after.GetFontFaceName(), before.GetFontFaceName());
    EXPECT_EQ(after.GetTextColour(), before.GetTextColour());
    EXPECT_EQ(after.GetFontWeight(), before.GetFontWeight());
    EXPECT_EQ(after.HasTextEffects(), before.HasTextEffects()) << "no effect the dialog was not asked for";
    EXPECT_EQ(after.GetTextEffects(), before.GetTextEffects());
    EXPECT_EQ(after.GetTextEffectFlags(), before.GetTextEffectFlags());
    wxRichTextAttr own;
    ASSERT_TRUE(editor->GetUncombinedStyle(2, own));
    EXPECT_EQ(own.GetTextEffectFlags(), ownBefore.GetTextEffectFlags())
        << "the word says the effects it said, and not its line's";
    EXPECT_EQ(own.GetTextEffects(), ownBefore.GetTextEffects());
    wxRichTextAttr rest;
    ASSERT_TRUE(editor->GetStyle(10, rest));
    EXPECT_TRUE(rest == restBefore) << "the other words stay as they were";
    testutil::SaveScreenshot(m_frame, "text-format", wxString("font-size-applied-") + row.name);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontOfAWord, ::testing::ValuesIn(kSizesTyped),
                         [](const ::testing::TestParamInfo<SSizeTyped>& info) { return std::string(info.param.name); });

// The word selected, Format > Font... opened on it and closed with OK
// without a change: nothing is applied, the edit has no step to undo and
// the project is not changed.
TEST_F(WordWithEffects, FontClosedWithOkAndNoChangeChangesNothing)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(0, 7);
    ASSERT_EQ(editor->GetStringSelection(), "Opening");
    wxRichTextAttr ownBefore;
    ASSERT_TRUE(editor->GetUncombinedStyle(2, ownBefore));
    ASSERT_EQ(ownBefore.GetTextEffectFlags(), kWordEffects);
    const bool couldUndo = editor->CanUndo();
    const bool modified = Doc()->IsModified();
    int shown = 0;
    m_answer = [&](wxDialog& dialog) {
        auto* format = dynamic_cast<wxRichTextFormattingDialog*>(&dialog);
        if (!format)
            return Answer(dialog);
        ++shown;
        format->CallAfter([&, format] {
            EXPECT_TRUE(WaitFor([&] { return format->IsActive(); })) << "the dialog has the keyboard";
            testutil::SaveScreenshot(format, "text-format", "font-without-a-change");
            wxUIActionSimulator sim;
            sim.Char(WXK_RETURN);
            WaitFor([&] { return !format->IsModal(); });
        });
        return format->ShowModal();
    };
    ASSERT_TRUE(Command(ID_FORMAT_FONTS));
    FlushIdle();
    ASSERT_EQ(shown, 1);
    ASSERT_EQ(Canvas()->GetShownTextEditor(), editor) << "the edit goes on";
    EXPECT_EQ(editor->CanUndo(), couldUndo) << "no step to undo";
    EXPECT_EQ(Doc()->IsModified(), modified);
    wxRichTextAttr own;
    ASSERT_TRUE(editor->GetUncombinedStyle(2, own));
    EXPECT_TRUE(own == ownBefore) << "the word says what it said";
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

namespace
{
// How a symbol is asked for while a word is selected.
struct SSymbolAsked
{
    const char* name;
    // Ctrl+Alt+T, the shortcut the menu shows for More Symbols..., typed in
    // the editor; else the menu's command.
    bool shortcut;
    int command;
    // The symbol the picker is answered with, or the one the command writes.
    const char* symbol;
    bool picker;
};

void PrintTo(const SSymbolAsked& row, std::ostream* out)
{
    *out << row.name;
}

const SSymbolAsked kSymbolsAsked[] = {
    {"CtrlAltT", true, ID_INSERT_SYMBOL, "\xC2\xA7", true},
    {"MoreSymbolsOfTheMenu", false, ID_INSERT_SYMBOL, "\xC2\xA7", true},
    {"CopyrightOfTheMenu", false, ID_INSERT_SYMBOL_COPYRIGHT, "\xC2\xA9", false},
};

class SymbolOverAWord : public TextFormattedInPlace, public ::testing::WithParamInterface<SSymbolAsked>
{
};
} // namespace

// Ctrl+Alt+T in the editor opens the symbol picker as the menu does (it
// types no control character), and the symbol inserted, from the picker or
// the Symbol menu, takes the place of the selected word as a typed
// character does; the saved text holds it.
TEST_P(SymbolOverAWord, TheShortcutOpensThePickerAndItsSymbolReplacesTheSelection)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SSymbolAsked& row = GetParam();
    const wxString symbol = wxString::FromUTF8(row.symbol);
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(0, 7);
    ASSERT_EQ(editor->GetStringSelection(), "Opening");

    int shown = 0;
    m_answer = [&](wxDialog& dialog) {
        auto* symbols = dynamic_cast<wxSymbolPickerDialog*>(&dialog);
        if (!symbols)
            return Answer(dialog);
        ++shown;
        symbols->CallAfter([&, symbols] {
            EXPECT_TRUE(WaitFor([&] { return symbols->IsActive(); })) << "the picker has the keyboard";
            symbols->SetSymbol(symbol);
            testutil::SaveScreenshot(symbols, "text-format", wxString("symbols-") + row.name);
            wxWindow* insert = symbols->FindWindow(wxID_OK);
            ASSERT_NE(insert, nullptr);
            const wxPoint centre = insert->ClientToScreen(wxPoint(0, 0) + insert->GetClientSize() / 2);
            wxUIActionSimulator sim;
            sim.MouseMove(centre);
            WaitFor([&] { return wxGetMousePosition() == centre; });
            sim.MouseClick();
            WaitFor([&] { return !symbols->IsModal(); });
        });
        return symbols->ShowModal();
    };
    if (row.shortcut)
        Key('T', wxMOD_CONTROL | wxMOD_ALT);
    else
        ASSERT_TRUE(Command(row.command));
    FlushIdle();
    EXPECT_EQ(shown, row.picker ? 1 : 0) << "the picker was shown";
    ASSERT_EQ(Canvas()->GetShownTextEditor(), editor) << "the edit goes on";
    EXPECT_FALSE(editor->GetValue().Contains(wxString(wxUniChar(0x14)))) << "no control character is typed";
    EXPECT_EQ(editor->GetValue(), symbol + " words") << "the symbol takes the selected word's place";
    EXPECT_FALSE(editor->HasSelection());
    EXPECT_EQ(editor->GetInsertionPoint(), 1) << "the caret stands after the symbol";
    testutil::SaveScreenshot(m_frame, "text-format", wxString("symbol-inserted-") + row.name);

    // One undo step brings the word back, as after a typed character.
    editor->Undo();
    EXPECT_EQ(editor->GetValue(), "Opening words");
    editor->Redo();
    EXPECT_EQ(editor->GetValue(), symbol + " words");

    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    Key('S', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
    EXPECT_EQ(Text()->GetText(), symbol + " words");
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Asked, SymbolOverAWord, ::testing::ValuesIn(kSymbolsAsked),
                         [](const ::testing::TestParamInfo<SSymbolAsked>& info) { return std::string(info.param.name); });

namespace
{
// A text whose last word links to the page "menu" of its project.
class LinkedText : public TextFormattedInPlace
{
protected:
    bool MenuPage() const override { return true; }
    std::vector<SParagraph> Paragraphs() const override
    {
        SParagraph linked;
        linked.words = "Opening words";
        linked.lastWordLinked = true;
        return {linked};
    }
};

// The runs of a text, each with its words, as they look.
struct SRunLook
{
    wxString words;
    bool link;
    wxColour colour;
    bool underlined;
};

std::vector<SRunLook> RunLooks(wxRichTextBuffer& buffer)
{
    std::vector<SRunLook> looks;
    for (wxRichTextObject* node : buffer.GetChildren())
        if (auto* paragraph = wxDynamicCast(node, wxRichTextParagraph))
            for (wxRichTextObject* child : paragraph->GetChildren())
                if (auto* run = wxDynamicCast(child, wxRichTextPlainText))
                {
                    const wxRichTextAttr attr = paragraph->GetCombinedAttributes(run->GetAttributes());
                    looks.push_back({run->GetText(), CRichTextLink::HasLink(attr), attr.GetTextColour(),
                                     attr.GetFontUnderlined()});
                }
    return looks;
}
} // namespace

// The text copied and pasted into another project, which has no page
// "menu": its link is cleared (and said so), and the word looks as the
// words beside it do, on the canvas and in Chromium, no longer blue and
// underlined.
TEST_F(LinkedText, PastedIntoASiteWithoutItsPageItsClearedLinkLooksAsPlainText)
{
    // The link names the page "menu" by its id in this project.
    CBriselPageItem* menu = Doc()->m_arrPageItems.size() > 1 ? Doc()->m_arrPageItems[1] : nullptr;
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->m_strName, "menu");
    wxString link = wxString::Format("smartlink://page%05d", menu->m_nPageID);
    Text()->SetURL(0, link);
    Doc()->Modify(false);
    View()->Select(Text(), false);
    ASSERT_TRUE(Command(wxID_COPY));
    const wxString other = m_home.File("work/other.brs");
    WriteProject(other, {{"Another site"}});
    ASSERT_TRUE(m_frame->OpenProjectFile(other));
    FlushIdle();
    ASSERT_EQ(Doc()->GetFilename(), other);

    std::vector<wxString> told;
    m_answer = [&](wxDialog& dialog) {
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            told.push_back(box->GetMessage());
            return static_cast<int>(wxID_OK);
        }
        return Answer(dialog);
    };
    CBriselPageItem* page = Doc()->m_arrPageItems.front();
    ASSERT_EQ(page->m_Page.m_arrObjects.size(), 1u);
    ASSERT_TRUE(Command(wxID_PASTE));
    FlushIdle();
    ASSERT_EQ(page->m_Page.m_arrObjects.size(), 2u);
    ASSERT_EQ(told.size(), 1u) << "the cleared link is told";
    EXPECT_TRUE(told.front().Contains("went to the page 'menu'")) << told.front();
    auto* pasted = wxDynamicCast(page->m_Page.m_arrObjects.back(), CWebText);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->GetURLCount(), 0);
    const std::vector<SRunLook> looks = RunLooks(pasted->GetBuffer());
    ASSERT_FALSE(looks.empty());
    for (const SRunLook& look : looks)
    {
        SCOPED_TRACE(look.words);
        EXPECT_FALSE(look.link);
        EXPECT_EQ(look.colour, looks.front().colour) << "the colour of the words beside it";
        EXPECT_FALSE(look.underlined);
    }
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", "cleared-link-pasted");

    // Published: no link, and every word in one colour without underline.
    const wxString file = Publish();
    wxArrayString lines;
    wxString error;
    const wxString element = "#bz_" + pasted->m_strID;
    ASSERT_TRUE(sitecheck::RunTool(
        "drive-form.js",
        {wxFileName(file).GetPath(), wxFileName(file).GetFullName(),
         "eval:document.querySelectorAll('" + element + " a').length",
         "eval:[...new Set([...document.querySelectorAll('" + element + ", " + element +
             " *')].filter(e => [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim())).map(e => "
             "getComputedStyle(e).color + ' ' + getComputedStyle(e).textDecorationLine))].join('|')"},
        lines, error))
        << error;
    ASSERT_EQ(lines.size(), 2u) << wxJoin(lines, '\n');
    EXPECT_EQ(lines[0], "EVAL\t0") << "no link";
    EXPECT_EQ(lines[1], "EVAL\t\"rgb(0, 0, 0) none\"") << "every word looks the same";

    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

namespace
{
// The X window of a window shown; 0 where it has none.
unsigned long XWindowOf(wxWindow* window)
{
#ifdef BRISEL_HAVE_GTK
    GdkWindow* shown = window ? gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle())) : nullptr;
    return shown && GDK_IS_X11_WINDOW(shown) ? gdk_x11_window_get_xid(shown) : 0;
#else
    (void)window;
    return 0;
#endif
}

const wxColour kChosen(0, 128, 64);
} // namespace

// The format toolbar's text colour pressed and "More Colors..." clicked in
// its palette: the X server shows the colour chooser, titled as the entry,
// and no longer the palette, which would stay drawn over it; the colour
// chosen there colours the selected word.
TEST_F(TextFormattedInPlace, MoreColorsOfTheToolbarTakesThePaletteOffTheScreenUnderItsChooser)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(0, 7);

    wxAuiBriselToolBar* toolbar = m_frame->GetFormatToolBar();
    const wxRect tool = toolbar->GetToolRect(wxAuiBriselToolBar::TextColourTool);
    const wxPoint pressAt = toolbar->ClientToScreen(wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2));
    wxUIActionSimulator sim;
    sim.MouseMove(pressAt);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == pressAt; }));
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return toolbar->GetColourPopup() != nullptr; })) << "the palette opens";
    wxColourPickerPopup* popup = toolbar->GetColourPopup();
    const unsigned long palette = XWindowOf(popup);
    ASSERT_TRUE(WaitFor([&] { return testutil::ScreenStackingPlace(palette) >= 0; })) << "the palette is on screen";
    testutil::SaveScreenshot(m_frame, "text-format", "palette-open");

    int shown = 0;
    bool paletteGone = false;
    std::vector<testutil::EXWindowState> titled;
    wxString title;
    m_answer = [&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<wxColourDialog*>(&dialog);
        if (!chooser)
            return Answer(dialog);
        ++shown;
        title = chooser->GetTitle();
        chooser->CallAfter([&, chooser] {
            EXPECT_TRUE(WaitFor([&] { return testutil::ScreenStackingPlace(XWindowOf(chooser)) >= 0; }))
                << "the chooser is on screen";
            paletteGone = WaitFor([&] { return testutil::ScreenStackingPlace(palette) < 0; });
            titled = testutil::XWindowStatesOf(_("More Colors"));
            testutil::SaveScreenshot(m_frame, "text-format", "palette-under-the-chooser");
#ifdef BRISEL_HAVE_GTK
            const GdkRGBA rgba = {kChosen.Red() / 255.0, kChosen.Green() / 255.0, kChosen.Blue() / 255.0, 1.0};
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            GtkWidget* selection =
                gtk_color_selection_dialog_get_color_selection(GTK_COLOR_SELECTION_DIALOG(chooser->GetHandle()));
            gtk_color_selection_set_current_rgba(GTK_COLOR_SELECTION(selection), &rgba);
            G_GNUC_END_IGNORE_DEPRECATIONS
            gtk_dialog_response(GTK_DIALOG(chooser->GetHandle()), GTK_RESPONSE_OK);
#else
            chooser->EndModal(wxID_CANCEL);
#endif
        });
        return chooser->ShowModal();
    };
    wxColourCtrl* colours = popup->GetColourCtrl();
    const wxPoint moreAt = colours->ClientToScreen(wxPoint(colours->GetClientSize().x / 2, colours->GetMoreTop() + 8));
    sim.MouseMove(moreAt);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == moreAt; }));
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return shown == 1 && !IsModalDialogShown(); })) << "the chooser was shown";
    FlushIdle();
    EXPECT_TRUE(paletteGone) << "the palette is off the screen while the chooser is up";
    EXPECT_EQ(title, _("More Colors")) << "the chooser is titled as the entry that opened it";
    EXPECT_EQ(titled, std::vector<testutil::EXWindowState>{testutil::EXWindowState::Viewable})
        << "the X server shows it so titled";
    EXPECT_EQ(toolbar->GetColourPopup(), nullptr) << "the palette has ended";
    ASSERT_EQ(Canvas()->GetShownTextEditor(), editor) << "the edit goes on";
#ifdef BRISEL_HAVE_GTK
    wxRichTextAttr attr;
    ASSERT_TRUE(editor->GetStyle(2, attr));
    EXPECT_EQ(attr.GetTextColour(), kChosen) << "the word has the colour chosen";
#endif
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}
