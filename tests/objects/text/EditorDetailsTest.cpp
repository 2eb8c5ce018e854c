// The smaller rules of editing in place: the height measured again after an
// edit, the list and
// link removals, the editor's answers without a selection, and texts from
// damaged or huge input.
#include "TextEditorFixture.h"

#include "frame/TextCommands.h"
#include "objects/text/RichTextLink.h"
#include "common/ArchiveTestHelpers.h"

#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextsymboldlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

// The content height (which the canvas's vertical alignment uses) is taken
// again after the edit, not kept from the first paint.
TEST_F(TextEditorFixture, TheTextIsMeasuredAgainWhenItsEditEnds)
{
    CWebText* text = AddText(wxRect(60, 60, 300, 200), "one line");
    canvas()->Refresh();
    Settle();
    const int before = text->m_nContentHeight;
    ASSERT_GT(before, 0);
    ASSERT_TRUE(Open(text));
    Editor()->SetInsertionPointEnd();
    for (int i = 0; i < 4; ++i)
    {
        Editor()->Newline();
        Editor()->WriteText("another line");
    }
    canvas()->KillEditFocus();
    canvas()->Refresh();
    ASSERT_TRUE(WaitFor([&] { return text->m_nContentHeight > before; }))
        << before << " then " << text->m_nContentHeight;
}

// Remove List Style takes the list off the selected paragraphs; Remove Link
// takes a link off the characters, and with Shift held also off the
// paragraph styles of the range.
TEST_F(TextEditorFixture, ListsAndLinksAreRemovedFromTheSelection)
{
    CWebText* text = AddText(wxRect(60, 60, 300, 80), "Hello world");
    ASSERT_TRUE(Open(text));
    CHtmlRichTextCtrl* editor = Editor();
    editor->SelectAll();
    MenuCommand(ID_FORMAT_UNORDERED_LIST);
    auto listStyle = [&] {
        wxRichTextAttr attr;
        attr.SetFlags(wxTEXT_ATTR_PARAGRAPH);
        editor->GetStyle(2, attr);
        return attr.GetListStyleName();
    };
    ASSERT_EQ(listStyle(), "Bullet List");
    MenuCommand(ID_FORMAT_CLEAR_LIST_FORMATTING);
    EXPECT_EQ(listStyle(), "");
    EXPECT_EQ(editor->GetValue(), "Hello world");

    // A link on the characters and on the paragraph, as texts from other
    // editors may carry it.
    wxRichTextAttr link;
    CRichTextLink("http://a.example/").ApplyTo(link);
    auto paragraphHasLink = [&] {
        wxRichTextParagraph* paragraph = editor->GetBuffer().GetParagraphAtPosition(2);
        return paragraph && paragraph->GetAttributes().HasURL() && !paragraph->GetAttributes().GetURL().empty();
    };
    for (bool shift : {false, true})
    {
        SCOPED_TRACE(shift ? "with Shift" : "without Shift");
        editor->SetStyleEx(wxRichTextRange(0, 11), link, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
        editor->SetStyleEx(wxRichTextRange(0, 11), link, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
        ASSERT_TRUE(paragraphHasLink());
        editor->SetSelection(0, 5);
        wxUIActionSimulator sim;
        if (shift)
        {
            sim.KeyDown(WXK_SHIFT);
            ASSERT_TRUE(WaitFor([] { return wxGetKeyState(WXK_SHIFT); }));
        }
        MenuCommand(ID_FORMAT_REMOVE_LINK);
        if (shift)
        {
            sim.KeyUp(WXK_SHIFT);
            ASSERT_TRUE(WaitFor([] { return !wxGetKeyState(WXK_SHIFT); }));
        }
        wxRichTextAttr removed;
        ASSERT_TRUE(editor->GetStyle(2, removed));
        EXPECT_FALSE(CRichTextLink::HasLink(removed));
        EXPECT_FALSE(removed.GetFontUnderlined());
        wxRichTextAttr untouched;
        ASSERT_TRUE(editor->GetStyle(8, untouched));
        EXPECT_TRUE(CRichTextLink::HasLink(untouched)) << "only the selection loses its link";
        EXPECT_EQ(paragraphHasLink(), !shift);
    }
}

// Without a selection the editor's colour answers are those of the words
// typed next at the caret, colour changes change no character but go to
// the words typed next, effects change nothing, and nothing counts as all
// selected.
TEST_F(TextEditorFixture, WithoutASelectionColoursGoToTheWordsTypedNext)
{
    CWebText* text = AddText(wxRect(60, 60, 300, 80), "Hello world");
    ASSERT_TRUE(Open(text));
    CHtmlRichTextCtrl* editor = Editor();
    editor->SelectNone();
    editor->SetInsertionPoint(3);
    editor->SetDefaultStyleToCursorStyle();
    wxRichTextAttr atCaret;
    ASSERT_TRUE(editor->GetStyle(2, atCaret));
    EXPECT_EQ(editor->GetTextColour(), atCaret.GetTextColour());
    EXPECT_EQ(editor->GetBackgroundColour().IsOk(), atCaret.HasBackgroundColour());
    EXPECT_FALSE(editor->IsSelectedAll());
    const std::string before = Xml(editor->GetBuffer());
    wxColour red(255, 0, 0);
    wxColour yellow(255, 255, 0);
    EXPECT_TRUE(editor->ApplyTextColourToSelection(red));
    EXPECT_TRUE(editor->ApplyBackgroundColourToSelection(yellow));
    editor->ApplyStyleToSelection(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    EXPECT_FALSE(editor->IsSelectionStyle(wxTEXT_ATTR_EFFECT_STRIKETHROUGH));
    EXPECT_EQ(Xml(editor->GetBuffer()), before);
    EXPECT_EQ(editor->GetTextColour(), red) << "the words typed next take it";
    EXPECT_EQ(editor->GetBackgroundColour(), yellow);
    EXPECT_EQ(editor->GetDefaultStyleEx().GetTextColour(), red);

    editor->SelectAll();
    EXPECT_TRUE(editor->IsSelectedAll());
    editor->SetSelection(0, 5);
    EXPECT_FALSE(editor->IsSelectedAll());
    EXPECT_TRUE(editor->ApplyTextColourToSelection(red));
    EXPECT_EQ(editor->GetTextColour(), red);

    // The focus going elsewhere (a toolbar's choice, say) does not end the edit.
    wxTextCtrl* elsewhere = new wxTextCtrl(frame, wxID_ANY, "font", wxPoint(0, 0), wxSize(80, 24));
    elsewhere->SetFocus();
    Settle();
    EXPECT_EQ(Editor(), editor);
    EXPECT_TRUE(text->m_bEditing);
    elsewhere->Destroy();
}

// A long text in thousands of paragraphs, and a text read from a record
// with negative padding and border: opened in place, edited and closed
// without loss, the box kept sane. (A text of a megabyte goes through the
// record and the writer in TextOperations.)
TEST_F(TextEditorFixture, HugeTextsAndDamagedBoxesAreEditedWithoutLoss)
{
    wxString huge;
    for (int line = 0; huge.length() < 100 * 1024; ++line)
        huge << "Line " << line << " of a long text with words to wrap across the box\n";
    huge.RemoveLast();
    CWebText* text = AddText(wxRect(60, 60, 400, 200), "x");
    text->SetInitialText(huge, doc, item);
    text->m_bPendingSize = false;
    ASSERT_TRUE(Open(text));
    Editor()->SetInsertionPointEnd();
    Editor()->WriteText(" end");
    canvas()->KillEditFocus();
    ASSERT_EQ(Editor(), nullptr);
    EXPECT_EQ(text->GetText(), huge + " end");

    // Negative padding and border from a damaged record read as none, and
    // the editor lies inside the object.
    CWebText damaged(wxRect(0, 0, 200, 80));
    damaged.Initialize("Boxed", nullptr);
    damaged.m_nPaddingLeft = -40;
    damaged.m_nPaddingTop = -40;
    damaged.m_nBorderWidth = -9;
    CWebText* loaded = new CWebText;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(damaged), *loaded));
    EXPECT_EQ(loaded->m_nPaddingLeft, 0);
    EXPECT_EQ(loaded->m_nPaddingTop, 0);
    EXPECT_EQ(loaded->m_nBorderWidth, 0);
    loaded->m_rect = wxRect(500, 300, 200, 80);
    doc->Add(item, loaded);
    loaded->m_pView = view;
    page().CheckPointIfChanged();
    ASSERT_TRUE(Open(loaded));
    EXPECT_EQ(Editor()->GetPosition(), Win(wxPoint(500, 300)));
    EXPECT_EQ(Editor()->GetSize(), wxSize(199, 79));
    canvas()->KillEditFocus();
    EXPECT_EQ(loaded->GetText(), "Boxed");
}

// The mouse in the editor: a press inside the selection never drags the
// selected text; a drag begun elsewhere extends the selection as usual,
// but not while the pointer is outside the editor beyond the text.
TEST_F(TextEditorFixture, TheSelectionIsNeverDraggedAndThePointerOutsideChangesNothing)
{
    CWebText* text = AddText(wxRect(60, 60, 300, 80), "Hello world again");
    ASSERT_TRUE(Open(text));
    CHtmlRichTextCtrl* editor = Editor();
    editor->LayoutContent();
    auto at = [&](long index) {
        wxRect caret;
        EXPECT_TRUE(editor->GetCaretPositionForIndex(index, caret));
        // The middle of the character, in the editor's window coordinates.
        wxPoint p = editor->GetPhysicalPoint(wxPoint(caret.x + 2, caret.y + caret.height / 2));
        return p;
    };
    auto mouse = [&](wxEventType type, const wxPoint& p, bool down) {
        wxMouseEvent e(type);
        e.SetEventObject(editor);
        e.SetPosition(p);
        e.m_leftDown = down;
        editor->ProcessWindowEvent(e);
    };

    editor->SetSelection(0, 5);
    const wxRichTextRange selected = editor->GetSelectionRange();
    mouse(wxEVT_LEFT_DOWN, at(2), true);
    mouse(wxEVT_MOTION, at(9), true);
    mouse(wxEVT_MOTION, at(12), true);
    EXPECT_EQ(editor->GetSelectionRange(), selected) << "the selection neither moves nor grows";
    EXPECT_EQ(editor->GetValue(), "Hello world again") << "nothing was moved";
    mouse(wxEVT_LEFT_UP, at(12), false);
    EXPECT_EQ(editor->GetValue(), "Hello world again");

    // A drag from outside the selection extends it.
    editor->SelectNone();
    mouse(wxEVT_LEFT_DOWN, at(6), true);
    mouse(wxEVT_MOTION, at(9), true);
    mouse(wxEVT_MOTION, at(11), true);
    const wxRichTextRange extended = editor->GetSelectionRange();
    EXPECT_GT(extended.GetLength(), 0);
    // Beyond the text and outside the editor: the selection stays.
    mouse(wxEVT_MOTION, wxPoint(editor->GetClientSize().x + 40, editor->GetClientSize().y + 40), true);
    EXPECT_EQ(editor->GetSelectionRange(), extended);
    mouse(wxEVT_LEFT_UP, at(11), false);
    EXPECT_EQ(editor->GetValue(), "Hello world again");
}

// "More Symbols...": the picker starts at "*" in the face at the caret; the
// chosen symbol goes to the caret, in the face the picker names, kept as a
// name even when the face is not installed; Cancel writes nothing.
TEST_F(TextEditorFixture, MoreSymbolsWritesThePickedSymbolInItsFace)
{
    CWebText* text = AddText(wxRect(60, 60, 300, 80), "ab");
    ASSERT_TRUE(Open(text));
    CHtmlRichTextCtrl* editor = Editor();
    editor->SetInsertionPoint(1);
    const struct
    {
        int answer;
        const char* symbol;
        const char* face;
        const char* value;
    } cases[] = {{wxID_CANCEL, "\xE2\x98\x85", "", "ab"},
                 {wxID_OK, "\xE2\x98\x85", "", "a\xE2\x98\x85" "b"},
                 {wxID_OK, "\xE2\x99\xA5", "No Such Face Anywhere", "a\xE2\x98\x85\xE2\x99\xA5" "b"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        wxString initial;
        m_answer = [&](wxDialog& dialog) {
            auto* picker = dynamic_cast<wxSymbolPickerDialog*>(&dialog);
            if (!picker)
                return static_cast<int>(wxID_CANCEL);
            initial = picker->GetSymbol();
            picker->SetFontName(c.face);
            picker->SetSymbol(wxString::FromUTF8(c.symbol));
            return c.answer;
        };
        const long caret = editor->GetInsertionPoint();
        CTextCommands::InsertSymbolFromPicker(editor, frame);
        m_answer = nullptr;
        EXPECT_EQ(initial, "*");
        EXPECT_EQ(editor->GetValue(), wxString::FromUTF8(c.value));
        if (c.answer != wxID_OK || !*c.face)
            continue;
        wxRichTextAttr attr;
        ASSERT_TRUE(editor->GetStyle(caret, attr));
        EXPECT_EQ(attr.GetFontFaceName(), c.face);
        wxRichTextAttr next;
        ASSERT_TRUE(editor->GetStyle(caret + 1, next));
        EXPECT_NE(next.GetFontFaceName(), c.face) << "only the symbol takes the face";
    }
}

// Where the editor lies and what is behind it: padding comes off only when
// the object holds it in both directions, the border only when the object
// is at least twice as wide and high, and the editor is one pixel smaller
// still; a transparent text shows the page's colour, any other fill its
// own fill colour (a gradient's first colour too).
TEST_F(TextEditorFixture, TheEditorCoversTheTextAreaOverTheObjectsColour)
{
    page().m_colBackground = wxColour(250, 240, 200);
    const struct
    {
        const char* name;
        wxSize size;
        int padding[4]; // left, top, right, bottom
        int border;
        int fill;
        wxPoint at;     // from the object's corner
        wxSize editor;
        wxColour behind;
    } cases[] = {
        {"padding and border", {200, 80}, {4, 6, 4, 4}, 2, FillTransparent, {6, 8}, {187, 65}, {250, 240, 200}},
        {"too narrow for its padding", {6, 80}, {4, 6, 4, 4}, 2, FillSolid, {2, 2}, {1, 75}, {200, 220, 240}},
        {"too low for its border", {100, 3}, {0, 0, 0, 0}, 2, FillGradient, {0, 0}, {99, 2}, {200, 220, 240}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWebText* text = AddText(wxRect(wxPoint(300, 300), c.size), "x");
        text->m_nPaddingLeft = c.padding[0];
        text->m_nPaddingTop = c.padding[1];
        text->m_nPaddingRight = c.padding[2];
        text->m_nPaddingBottom = c.padding[3];
        text->m_nBorderWidth = c.border;
        text->m_nFillType = c.fill;
        // A fill the text's black words read on: the editor takes it.
        text->m_colFill = wxColour(200, 220, 240);
        text->m_bPendingSize = false;
        view->Select(text, false);
        Command(ID_EDIT_TEXT);
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->GetPosition(), Win(wxPoint(300, 300) + c.at));
        EXPECT_EQ(Editor()->GetSize(), c.editor);
        EXPECT_EQ(Editor()->wxWindow::GetBackgroundColour(), c.behind);
        canvas()->KillEditFocus();
        view->Deselect(text);
        doc->Remove(item, text);
        delete text;
    }
}

// A text taller than X11 can draw a window: the editor is cut to the
// canvas's visible height with a scroll bar, the caret's line stays in view
// while typing at either end, the object still grows to its text, and
// ending the edit gives the whole text back. Neither the toolkit nor pixman
// complains about a rectangle on the way.
TEST_F(TextEditorFixture, ALongTextsEditorIsCutAndScrollsToTheCaret)
{
    wxString huge;
    for (int line = 0; huge.length() < 160 * 1024; ++line)
        huge << "Line " << line << " of a long text with words to wrap across the box\n";
    huge.RemoveLast();
    CWebText* text = AddText(wxRect(60, 60, 400, 200), "x");
    text->SetInitialText(huge, doc, item);
    text->m_bPendingSize = false;
    canvas()->Refresh();
    Settle();

    wxUIActionSimulator sim;
    auto caretShown = [&] {
        CHtmlRichTextCtrl* editor = Editor();
        return editor && editor->IsPositionVisible(std::max(0L, editor->GetInsertionPoint() - 1));
    };
    auto withinCap = [&](const char* when) {
        CHtmlRichTextCtrl* editor = Editor();
        ASSERT_NE(editor, nullptr) << when;
        const wxRect shown(canvas()->GetClientSize());
        EXPECT_TRUE(editor->IsHeightCut()) << when;
        EXPECT_LE(editor->GetSize().y, CHtmlRichTextCtrl::MaxWindowHeight) << when;
        EXPECT_LE(editor->GetSize().y, shown.height) << when;
        EXPECT_TRUE(shown.Contains(editor->GetRect())) << when << ": " << editor->GetRect().y << "+"
                                                        << editor->GetRect().height;
        EXPECT_EQ(editor->GetSize().x, 399) << when;
        EXPECT_TRUE(editor->HasScrollbar(wxVERTICAL)) << when;
        EXPECT_TRUE(caretShown()) << when << ": caret at " << editor->GetInsertionPoint() << ", first shown "
                                  << editor->GetFirstVisiblePosition() << ", scrolled to "
                                  << editor->GetScrollPos(wxVERTICAL) << " of " << editor->GetScrollRange(wxVERTICAL);
    };

    testing::internal::CaptureStderr();
    // Typing at the end grows the object far past a window's limit.
    ASSERT_TRUE(Open(text));
    Editor()->SetFocus();
    sim.Text("X");
    ASSERT_TRUE(WaitFor([&] { return text->m_rect.height > 32767; })) << text->m_rect.height;
    Settle();
    withinCap("typing at the end");
    canvas()->KillEditFocus();
    EXPECT_EQ(text->GetText(), huge + "X");
    const int grown = text->m_rect.height;

    // Opened again, already taller than the limit: cut from the start, the
    // caret at the end in view; at the text's start typing still works.
    ASSERT_TRUE(Open(text));
    withinCap("opened");
    Editor()->SetFocus();
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    Settle();
    sim.Text("Top ");
    ASSERT_TRUE(WaitFor([&] { return Editor() && Editor()->GetValue().StartsWith("Top "); }));
    Settle();
    withinCap("typing at the start");
    EXPECT_EQ(Editor()->GetScrollPos(wxVERTICAL), 0);
    testutil::SaveScreenshot(frame, "text", "long-text-editor");
    canvas()->KillEditFocus();
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_EQ(complaints.find("Invalid rectangle"), std::string::npos) << complaints;
    EXPECT_EQ(text->GetText(), "Top " + huge + "X");
    EXPECT_GE(text->m_rect.height, grown) << "the object keeps its height";
}
