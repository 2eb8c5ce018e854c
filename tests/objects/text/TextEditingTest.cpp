// Editing a text where it stands, as a user does it on the real canvas: a
// double click opens the editor over the text area, keys type into it, the
// format commands and the link dialog change its selection, and Escape, Tab
// or a click elsewhere end the edit with one undo step of the page.
#include "TextEditorFixture.h"

#include "dialogs/LinkDlg.h"
#include "frame/TextCommands.h"
#include "model/Style.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/WebMarquee.h"

#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

namespace
{
bool Has(const std::string& xml, const std::string& part)
{
    return xml.find(part) != std::string::npos;
}
} // namespace

TEST_F(TextEditorFixture, ANewUserEditsATextAndOneUndoBringsTheTextBack)
{
    page().m_colBackground = wxColour(250, 240, 200);
    CWebText* text = AddText(wxRect(60, 60, 300, 120), "Hello");
    text->m_nPaddingLeft = 4;
    text->m_nPaddingTop = 6;
    text->m_nBorderWidth = 2;
    page().CheckPointIfChanged();
    // The bytes and the step count are taken after the checkpoint, so the padding and border set
    // above belong to the state that undo must bring back.
    const std::vector<unsigned char> before = PageBytes();
    const size_t stepsBefore = UndoSteps();

    ASSERT_TRUE(Open(text));
    CHtmlRichTextCtrl* editor = Editor();
    EXPECT_EQ(editor->GetId(), 1444);
    EXPECT_EQ(editor->GetName(), "text");
    // The caret has to stand at the end, since the keys typed below are expected to append to
    // "Hello".
    EXPECT_EQ(editor->GetInsertionPoint(), editor->GetLastPosition());
    // Over the text area: inside border and padding, one pixel smaller.
    EXPECT_EQ(editor->GetPosition(), Win(wxPoint(66, 68)));
    // With a border of 2 and paddings of 4 and 6, the corner is 60 + 4 + 2 = 66 and 60 + 6 + 2 =
    // 68. The width loses the left padding, both borders and the one pixel: 300 - 4 - 4 - 1 = 291;
    // the height is 120 - 6 - 4 - 1 = 109.
    EXPECT_EQ(editor->GetSize(), wxSize(300 - 4 - 4 - 1, 120 - 6 - 4 - 1));
    // A transparent text shows the page behind it.
    EXPECT_EQ(editor->wxWindow::GetBackgroundColour(), wxColour(250, 240, 200));
    EXPECT_TRUE(text->m_bEditing);
    testutil::SaveScreenshot(frame, "text", "editor-open");

    // Typing, with accents and a character outside the basic plane.
    editor->SetFocus();
    wxUIActionSimulator sim;
    sim.Text(" world");
    // Simulated keys arrive through the event queue, so the value is polled and not read at once.
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == "Hello world"; })) << editor->GetValue();
    // Written directly, because the simulator can be relied on for plain ASCII keys but not for
    // accents or characters beyond them.
    editor->WriteText(wxString::FromUTF8(" caf\xC3\xA9 \xF0\x9F\x98\x80"));
    EXPECT_EQ(editor->GetValue(), wxString::FromUTF8("Hello world caf\xC3\xA9 \xF0\x9F\x98\x80"));

    // Select "Hello", bold by the shortcut.
    editor->SetSelection(0, 5);
    sim.Char('b', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return editor->IsSelectionBold(); }));
    EXPECT_TRUE(Has(Xml(editor->GetBuffer()), "fontweight=\"700\""));

    // A colour from the format toolbar's popup.
    canvas()->SetTextColor(wxColour(255, 0, 0));
    EXPECT_TRUE(Has(Xml(editor->GetBuffer()), "textcolor=\"#FF0000\""));
    // The canvas stores a colour it applies in the document's custom colours too, at the front.
    EXPECT_EQ(doc->m_colCustom[0], wxColour(255, 0, 0)) << "the colour is offered first next time";

    // A bullet list.
    MenuCommand(ID_FORMAT_UNORDERED_LIST);
    EXPECT_TRUE(Has(Xml(editor->GetBuffer()), "liststyle=\"Bullet List\"")) << Xml(editor->GetBuffer());

    // A link through the link dialog, with target and class.
    editor->SetSelection(6, 11);
    // Runs in place of the user when the link dialog comes up; the id it returns is taken as the
    // dialog's result. Any other dialog is cancelled.
    m_answer = [](wxDialog& dialog) {
        auto* link = dynamic_cast<CLinkDlg*>(&dialog);
        if (!link)
            return static_cast<int>(wxID_CANCEL);
        // A web address opening in a new window, as a user picks them.
        link->m_pLinkType->SetSelection(CLinkForm::TypeWebSite);
        // Setting a selection from code sends no event, so the handler for the link type is called
        // by hand, and the target's choice event is built and sent further down for the same
        // reason.
        link->OnSelchangeType();
        link->m_pUrl->ChangeValue("https://example.com/Page?Q=1");
        link->m_pTargetType->SetSelection(CLinkForm::TargetNew);
        wxCommandEvent choice(wxEVT_CHOICE, CLinkDlg::ID_TARGET_TYPE);
        choice.SetInt(CLinkForm::TargetNew);
        link->GetEventHandler()->ProcessEvent(choice);
        link->m_strLinkStyle = "external";
        return static_cast<int>(wxID_OK);
    };
    MenuCommand(ID_INSERT_LINK);
    m_answer = nullptr;
    std::string xml = Xml(editor->GetBuffer());
    EXPECT_TRUE(Has(xml, "url=\"https://example.com/Page?Q=1\" target=\"_blank\"")) << xml;
    EXPECT_TRUE(Has(xml, "class=\"external\"")) << xml;
    EXPECT_TRUE(Has(xml, "textcolor=\"#0000FF\"")) << xml;

    // Placeholder text at the end.
    editor->SetInsertionPointEnd();
    CTextCommands::InsertLorem(editor, ID_LOREM_IPSUM_WORDS_FIRST);
    // "Hello world" plus 20 is 31, while the accented word and the symbol typed earlier bring the
    // text to 18 or 19 characters, depending on the width of wchar_t. The placeholder words must
    // therefore add more than a dozen.
    EXPECT_GT(editor->GetValue().length(), wxString("Hello world").length() + 20);
    testutil::SaveScreenshot(frame, "text", "editor-formatted");

    // Escape ends the edit; the text holds what was typed.
    EXPECT_EQ(UndoSteps(), stepsBefore) << "typing takes no page step";
    sim.Char(WXK_ESCAPE);
    // Once the edit has ended the editor is gone, so the checks from here on read the text object
    // and not the editor pointer.
    ASSERT_TRUE(WaitFor([&] { return Editor() == nullptr; }));
    EXPECT_FALSE(text->m_bEditing);
    EXPECT_TRUE(text->GetText().StartsWith("Hello world")) << text->GetText();
    xml = Xml(text->GetBuffer());
    EXPECT_TRUE(Has(xml, "target=\"_blank\"")) << xml;
    EXPECT_EQ(UndoSteps(), stepsBefore + 1);
    EXPECT_TRUE(doc->IsModified());
    Settle();
    testutil::SaveScreenshot(frame, "text", "text-after-edit");

    // One undo gives the page exactly as it was before the edit.
    Command(ID_UNDO);
    // Comparing the page's bytes covers formatting, links and size as well as the words, which a
    // look at the text alone would miss.
    EXPECT_EQ(PageBytes(), before);
}

TEST_F(TextEditorFixture, ZoomedPagesAndLockedTextsRefuseWithTheirMessages)
{
    CWebText* text = AddText(wxRect(60, 60, 200, 80), "Zoomed");
    view->SetZoomLevel(50);
    EXPECT_FALSE(Open(text));
    // Messages are recorded as "text|caption" and are not cleared in between, so the second
    // refusal is found at index 1. The count is asserted first because the element is read right
    // after it.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].StartsWith("The zoom level of the page is currently not set to 100%.")) << m_messages[0];
    EXPECT_TRUE(m_messages[0].EndsWith("|Brisel"));
    EXPECT_FALSE(text->m_bEditing);

    // Back at 100% the zoom no longer stands in the way, so the next refusal can come from the
    // lock alone.
    view->SetZoomLevel(100);
    text->m_bLocked = true;
    EXPECT_FALSE(Open(text));
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[1], "This object is locked and can not be edited!|Warning");

    // Edit Text on a locked text does nothing either; unlocked it opens.
    Command(ID_EDIT_TEXT);
    EXPECT_EQ(Editor(), nullptr);
    text->m_bLocked = false;
    Command(ID_EDIT_TEXT);
    EXPECT_NE(Editor(), nullptr);
    // A second open while one editor is shown is ignored.
    CHtmlRichTextCtrl* first = Editor();
    // Calls the text directly and compares the pointers: the same editor must still be there,
    // neither replaced nor closed.
    text->OnOpen(view);
    EXPECT_EQ(Editor(), first);
}

TEST_F(TextEditorFixture, AnUnchangedEditLeavesThePageAndItsUndoAlone)
{
    CWebText* text = AddText(wxRect(60, 60, 200, 80), "Same");
    const std::vector<unsigned char> before = PageBytes();
    const size_t steps = UndoSteps();
    ASSERT_TRUE(Open(text));
    // Ends the edit without a key having been typed. The end must notice that nothing differs and
    // take no step, set no modified flag and leave the bytes alike.
    canvas()->KillEditFocus();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(UndoSteps(), steps);
    // This relies on AddText leaving the document unmodified as well.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(PageBytes(), before);
}

// Runs the same text through three ways of ending an edit. The passes build on one another, since
// a text that stayed in editing could not be opened again for the next one.
TEST_F(TextEditorFixture, TabClickElsewhereAndEscapeEndTheEdit)
{
    CWebText* text = AddText(wxRect(60, 60, 200, 80), "Ends");
    struct SEnding
    {
        const char* name;
        std::function<void()> end;
    };
    const SEnding endings[] = {
        {"Tab", [&] { wxUIActionSimulator().Char(WXK_TAB); }},
        {"click elsewhere", [&] {
             // The text covers x 60 to 260 and y 60 to 140, so this point lies well outside it.
             Press(wxPoint(700, 600));
             Release(wxPoint(700, 600));
         }},
        {"Escape", [&] { wxUIActionSimulator().Char(WXK_ESCAPE); }},
    };
    for (const SEnding& ending : endings)
    {
        SCOPED_TRACE(ending.name);
        ASSERT_TRUE(Open(text));
        Editor()->SetFocus();
        Editor()->WriteText("!");
        // Taken after the "!" is written, so the extra step is the one made by the ending itself.
        const size_t steps = UndoSteps();
        ending.end();
        ASSERT_TRUE(WaitFor([&] { return Editor() == nullptr; }));
        EXPECT_EQ(UndoSteps(), steps + 1);
        EXPECT_TRUE(text->GetText().EndsWith("!"));
        EXPECT_FALSE(text->GetText().Contains("\t")) << "Tab types nothing";
    }
    // One "!" from each of the three passes, which shows that no ending lost or doubled the typed
    // text.
    EXPECT_EQ(text->GetText(), "Ends!!!");

    // With the format toolbar's colour panel open, Escape closes only the panel.
    ASSERT_TRUE(Open(text));
    Editor()->SetFocus();
    m_ui->m_bColorPanel = true;
    wxUIActionSimulator().Char(WXK_ESCAPE);
    // The expected result is that nothing closes, so there is no condition to wait for; pending
    // events are simply let through before looking.
    Settle();
    EXPECT_NE(Editor(), nullptr);
    m_ui->m_bColorPanel = false;
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return Editor() == nullptr; }));
}

// Each format command on "Hello world" with all of it selected: what it
// does to the editor's text and whether its item shows checked after.
TEST_F(TextEditorFixture, FormatCommandsChangeTheSelection)
{
    // One row of the table: the command, a test of its result on editor and text object, and the
    // handler that enables and checks its item. The handler is null where the check state isn't
    // tested.
    struct SCase
    {
        const char* name;
        int id;
        std::function<bool(CHtmlRichTextCtrl*, CWebText*)> done;
        void (CBriselCanvas::*update)(wxUpdateUIEvent&);
    };
    // Looks at position 2, inside "Hello", and asks for all the given bits; other effects on the
    // run don't matter.
    auto effect = [](int bits) {
        return [bits](CHtmlRichTextCtrl* e, CWebText*) {
            wxRichTextAttr attr;
            return e->GetStyle(2, attr) && (attr.GetTextEffects() & bits) == bits;
        };
    };
    // Two results are checked together: the paragraph in the editor, and the alignment value of
    // the text object, which follows when the whole text is selected.
    auto aligned = [](wxTextAttrAlignment a, int objectAlign) {
        return [a, objectAlign](CHtmlRichTextCtrl* e, CWebText* t) {
            return e->IsSelectionAligned(a) && t->m_nHorizontalAlign == objectAlign;
        };
    };
    // GetStyle looks at the flags already set in attr: with paragraph flags it answers for the
    // paragraph at the position, without them for the run of characters there.
    auto paragraph = [](std::function<bool(const wxRichTextAttr&)> test) {
        return [test](CHtmlRichTextCtrl* e, CWebText*) {
            wxRichTextAttr attr;
            attr.SetFlags(wxTEXT_ATTR_PARAGRAPH);
            return e->GetStyle(2, attr) && test(attr);
        };
    };
    // Indents are in tenths of a millimetre and line spacing in tenths of a line, so 100 is one
    // centimetre and 15 is one and a half lines.
    const SCase cases[] = {
        {"bold", ID_FORMAT_BOLD, [](CHtmlRichTextCtrl* e, CWebText*) { return e->IsSelectionBold(); },
         &CBriselCanvas::OnUpdateFormatBold},
        {"italic", ID_FORMAT_ITALIC, [](CHtmlRichTextCtrl* e, CWebText*) { return e->IsSelectionItalics(); },
         &CBriselCanvas::OnUpdateFormatItalic},
        {"underline", ID_FORMAT_UNDERLINE,
         [](CHtmlRichTextCtrl* e, CWebText*) { return e->IsSelectionUnderlined(); },
         &CBriselCanvas::OnUpdateFormatUnderline},
        {"strikethrough", ID_FORMAT_STRIKETHROUGH, effect(wxTEXT_ATTR_EFFECT_STRIKETHROUGH),
         &CBriselCanvas::OnUpdateFormatStrikethrough},
        {"superscript", ID_FORMAT_SUPERSCRIPT, effect(wxTEXT_ATTR_EFFECT_SUPERSCRIPT),
         &CBriselCanvas::OnUpdateFormatSuperscript},
        {"subscript", ID_FORMAT_SUBSCRIPT, effect(wxTEXT_ATTR_EFFECT_SUBSCRIPT),
         &CBriselCanvas::OnUpdateFormatSubscript},
        {"centre", ID_FORMAT_CENTER, aligned(wxTEXT_ALIGNMENT_CENTRE, 2), &CBriselCanvas::OnUpdateFormatCenter},
        {"right", ID_FORMAT_RIGHT, aligned(wxTEXT_ALIGNMENT_RIGHT, 3), &CBriselCanvas::OnUpdateFormatRight},
        {"justify", ID_FORMAT_JUSTIFY, aligned(wxTEXT_ALIGNMENT_JUSTIFIED, 4), &CBriselCanvas::OnUpdateFormatJustify},
        {"increase indent", ID_FORMAT_INCREASE_INDENT,
         paragraph([](const wxRichTextAttr& a) { return a.GetLeftIndent() == 100; }), nullptr},
        {"line spacing 1.5", ID_FORMAT_LINE_SPACING_1_5,
         paragraph([](const wxRichTextAttr& a) { return a.GetLineSpacing() == 15; }), nullptr},
        {"numbered list", ID_FORMAT_ORDERED_LIST,
         paragraph([](const wxRichTextAttr& a) { return a.GetListStyleName() == "Numbered List"; }), nullptr},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new text for each command, so that formats don't add up from one case to the next.
        // They lie on the same spot, which is why the edit is ended and the text deselected at the
        // end of the pass.
        CWebText* text = AddText(wxRect(60, 60, 300, 80), "Hello world");
        ASSERT_TRUE(Open(text));
        CHtmlRichTextCtrl* editor = Editor();
        editor->SelectAll();
        MenuCommand(c.id);
        EXPECT_TRUE(c.done(editor, text));
        if (c.update)
        {
            // The handler is called directly through the member pointer, without waiting for the
            // menu or toolbar to ask for the state.
            wxUpdateUIEvent update(c.id);
            (canvas()->*c.update)(update);
            EXPECT_TRUE(update.GetEnabled());
            EXPECT_TRUE(update.GetChecked());
        }
        EXPECT_EQ(editor->GetValue(), "Hello world") << "formatting keeps the text";
        canvas()->KillEditFocus();
        view->Deselect(text);
    }

    // Toggles: strikethrough twice on the same selection is the text as it
    // was, in two steps of the editor's own undo.
    CWebText* text = AddText(wxRect(60, 200, 300, 80), "Hello world");
    ASSERT_TRUE(Open(text));
    CHtmlRichTextCtrl* editor = Editor();
    editor->SetSelection(0, 5);
    const std::string plain = Xml(editor->GetBuffer());
    MenuCommand(ID_FORMAT_STRIKETHROUGH);
    // Without this check a command that does nothing would also pass the comparison after the
    // second toggle.
    EXPECT_NE(Xml(editor->GetBuffer()), plain);
    MenuCommand(ID_FORMAT_STRIKETHROUGH);
    EXPECT_EQ(Xml(editor->GetBuffer()), plain);
    // Superscript on part of the text leaves the next character alone.
    MenuCommand(ID_FORMAT_SUPERSCRIPT);
    wxRichTextAttr after;
    // The selection covers positions 0 to 4, so 5, the space, is the first character outside it.
    ASSERT_TRUE(editor->GetStyle(5, after));
    EXPECT_EQ(after.GetTextEffects() & wxTEXT_ATTR_EFFECT_SUPERSCRIPT, 0);
    // Centre on part of the text leaves the object's alignment alone.
    text->m_nHorizontalAlign = 1;
    MenuCommand(ID_FORMAT_CENTER);
    // Five of eleven characters are selected, so the object keeps its 1; with everything selected,
    // as in the table above, it would become 2.
    EXPECT_EQ(text->m_nHorizontalAlign, 1);
    // Decrease indent at 50 gives 0; at 0 nothing changes.
    wxRichTextAttr fifty;
    fifty.SetLeftIndent(50, 0);
    // The range ends before position 11 and so covers the eleven characters of "Hello world". The
    // flag puts the indent on the paragraph and not on the runs.
    editor->SetStyleEx(wxRichTextRange(0, 11), fifty, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    // Setting the caret drops the selection, so the command has to find the paragraph from the
    // caret.
    editor->SetInsertionPoint(2);
    MenuCommand(ID_FORMAT_DECREASE_INDENT);
    wxRichTextAttr indent;
    indent.SetFlags(wxTEXT_ATTR_LEFT_INDENT);
    ASSERT_TRUE(editor->GetStyle(2, indent));
    // 50 is half of the 100 that one increase gives, and the result must be 0 and not a negative
    // indent.
    EXPECT_EQ(indent.GetLeftIndent(), 0);
    // Remove formatting takes the bold and colour off, in the page's font.
    editor->SetSelection(0, 5);
    MenuCommand(ID_FORMAT_BOLD);
    canvas()->SetTextColor(wxColour(0, 128, 0));
    MenuCommand(ID_FORMAT_REMOVE_FORMATTING);
    EXPECT_FALSE(editor->IsSelectionBold());
    wxRichTextAttr reset;
    ASSERT_TRUE(editor->GetStyle(1, reset));
    // Removing the formatting sets the page's font family on the run; it does not leave the run
    // without a face.
    EXPECT_EQ(reset.GetFontFaceName(), page().m_strFontFamily);
    EXPECT_NE(reset.GetTextColour(), wxColour(0, 128, 0));

    // Without an editor the commands do nothing and are disabled.
    canvas()->KillEditFocus();
    // Taken after the edit has ended, so that the edit's own changes to the page don't count
    // against the commands below.
    const std::vector<unsigned char> bytes = PageBytes();
    for (const SCase& c : cases)
    {
        MenuCommand(c.id);
        if (c.update)
        {
            wxUpdateUIEvent update(c.id);
            (canvas()->*c.update)(update);
            EXPECT_FALSE(update.GetEnabled()) << c.name;
        }
    }
    EXPECT_EQ(PageBytes(), bytes);
}

TEST_F(TextEditorFixture, CustomLineSpacingColoursAndStyles)
{
    CWebText* text = AddText(wxRect(60, 60, 300, 80), "Hello world");
    ASSERT_TRUE(Open(text));
    CHtmlRichTextCtrl* editor = Editor();
    editor->SelectAll();
    // The answer's leading number, in tenths; an empty answer keeps the spacing.
    for (const auto& answer : std::vector<std::pair<wxString, int>>{{"1.25", 12}, {"1.5 lines", 15}, {"abc", 0}})
    {
        // 1.25 lines are 12.5 tenths, cut to 12; in "1.5 lines" the words after the number are
        // ignored. "abc" has no number and gives 0, although the spacing was 15 from the pass
        // before. The function refers to the loop's variable and is set anew in each pass.
        m_answer = [&answer](wxDialog& dialog) {
            static_cast<wxTextEntryDialog&>(dialog).SetValue(answer.first);
            return static_cast<int>(wxID_OK);
        };
        MenuCommand(ID_FORMAT_LINE_SPACING_CUSTOM);
        wxRichTextAttr attr;
        attr.SetFlags(wxTEXT_ATTR_LINE_SPACING);
        ASSERT_TRUE(editor->GetStyle(2, attr));
        EXPECT_EQ(attr.GetLineSpacing(), answer.second) << answer.first;
    }
    // The second argument is the present spacing and comes back for an empty answer. A number far
    // too large gives 0, as text without a number does.
    EXPECT_EQ(CBriselCanvas::ParseLineSpacing("", 14), 14);
    EXPECT_EQ(CBriselCanvas::ParseLineSpacing("1.1", 10), 11);
    EXPECT_EQ(CBriselCanvas::ParseLineSpacing("99999999", 10), 0);

    // The text colour dialog: a cancelled dialog changes nothing.
    const std::string before = Xml(editor->GetBuffer());
    // With no answer set the colour dialog counts as cancelled.
    m_answer = nullptr;
    MenuCommand(ID_FORMAT_TEXT_COLOR);
    EXPECT_EQ(Xml(editor->GetBuffer()), before);
    m_answer = [](wxDialog& dialog) {
        // GetColourData gives a reference, so the colour is written into the dialog's own data,
        // where the command reads it after wxID_OK.
        static_cast<wxColourDialog&>(dialog).GetColourData().SetColour(wxColour(0x12, 0x34, 0x56));
        return static_cast<int>(wxID_OK);
    };
    MenuCommand(ID_FORMAT_BACKGROUND_COLOR);
    EXPECT_TRUE(Has(Xml(editor->GetBuffer()), "bgcolor=\"#123456\"")) << Xml(editor->GetBuffer());
    // The canvas also keeps the chosen colour as its current background colour.
    EXPECT_EQ(canvas()->GetBackgroundColor(), wxColour(0x12, 0x34, 0x56));

    // A named style from the Style menu; an explicit colour then takes the
    // style's name off the runs.
    CStyle note;
    note.m_strName = "Note";
    note.m_clrText = wxColour(0x66, 0x33, 0x00);
    // Emptied first so that "Note" is at index 0, the one ID_FORMAT_STYLE_FIRST stands for. The
    // style sheet is built from this array and has to be made again after the change.
    doc->m_arrStyles.DoEmpty();
    doc->m_arrStyles.Add(note);
    doc->CreateRichTextStyleSheet();
    editor->SetSelection(0, 5);
    MenuCommand(ID_FORMAT_STYLE_FIRST);
    EXPECT_TRUE(Has(Xml(editor->GetBuffer()), "characterstyle=\"Note\"")) << Xml(editor->GetBuffer());
    canvas()->SetTextColor(wxColour(0, 0, 0));
    EXPECT_FALSE(Has(Xml(editor->GetBuffer()), "characterstyle=\"Note\"")) << Xml(editor->GetBuffer());
}

TEST_F(TextEditorFixture, LinksAreSuggestedWidenedAndRemoved)
{
    struct SSuggestion
    {
        const char* selected;
        const char* url;
    };
    // An address is kept as written, with its case and any words before it. A mail address is
    // trimmed and gets "mailto:", but needs a dot after the @. A host without a scheme gives no
    // suggestion.
    const SSuggestion suggestions[] = {
        {"see HTTP://Example.com/A?b=C", "see HTTP://Example.com/A?b=C"},
        {"https://x.org/Path", "https://x.org/Path"},
        {"  Mary@Example.com ", "mailto:Mary@Example.com"},
        {"name@host", ""},
        {"www.example.com", ""},
    };
    for (const SSuggestion& s : suggestions)
        EXPECT_EQ(CBriselCanvas::SuggestLinkURL(s.selected), s.url) << s.selected;

    CWebText* text = AddText(wxRect(60, 60, 300, 80), "one two three");
    ASSERT_TRUE(Open(text));
    CHtmlRichTextCtrl* editor = Editor();
    CRichTextLink existing("http://a.example/", "_top", "Title \"A\"", "cls", "<b>");
    wxRichTextAttr link;
    existing.ApplyTo(link);
    // In "one two three" the positions 4 to 6 are "two"; the end of the range, 7, is not included.
    editor->SetStyleEx(wxRichTextRange(4, 7), link, wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);

    // Part of a link selected: the dialog starts from the whole link.
    editor->SetSelection(5, 6);
    wxString shown;
    // Notes what the dialog starts with and cancels, so the link stays as it is while the
    // selection has already been widened to the whole word.
    m_answer = [&shown](wxDialog& dialog) {
        auto& d = static_cast<CLinkDlg&>(dialog);
        shown = d.m_strLink + "|" + d.m_strTarget + "|" + d.m_strLinkStyle;
        return static_cast<int>(wxID_CANCEL);
    };
    MenuCommand(ID_INSERT_LINK);
    EXPECT_EQ(shown, "http://a.example/|_top|cls");
    EXPECT_EQ(editor->GetStringSelection(), "two");
    // SelectLink takes the whole link and not the word after it.
    editor->SetSelection(4, 5);
    // The selection starts at the link's first character here, where the search backwards must
    // stop at once.
    editor->SelectLink();
    EXPECT_EQ(editor->GetStringSelection(), "two");

    // Changing the address keeps title and HTML.
    m_answer = [](wxDialog& dialog) {
        auto& d = static_cast<CLinkDlg&>(dialog);
        d.m_pUrl->ChangeValue("http://b.example/");
        return static_cast<int>(wxID_OK);
    };
    // The selection is still "two" from SelectLink, so the command changes the whole link.
    MenuCommand(ID_INSERT_LINK);
    wxRichTextAttr attr;
    ASSERT_TRUE(editor->GetStyle(5, attr));
    const CRichTextLink changed = CRichTextLink::FromAttributes(attr);
    EXPECT_EQ(changed.m_strURL, "http://b.example/");
    // The answer sets nothing but the address, so title and HTML have to be carried over from the
    // old link, quotes included.
    EXPECT_EQ(changed.m_strTitle, "Title \"A\"");
    EXPECT_EQ(changed.m_strHtml, "<b>");

    // Remove link: address gone, underline off.
    editor->SetSelection(4, 7);
    MenuCommand(ID_FORMAT_REMOVE_LINK);
    ASSERT_TRUE(editor->GetStyle(5, attr));
    EXPECT_FALSE(CRichTextLink::HasLink(attr));
    EXPECT_FALSE(attr.GetFontUnderlined());
    canvas()->KillEditFocus();
    // Read after the edit has ended, because it asks the text object and not the editor.
    EXPECT_EQ(text->GetURLCount(), 0);
}

TEST_F(TextEditorFixture, ATextGrowsWithItsTextAndAMarqueeScrolls)
{
    wxUIActionSimulator sim;
    // Fetches the editor anew on each call, so it serves the text and the marquee alike. A count
    // of 6 makes seven lines in the text, far more than a height of 30 can hold.
    auto typeLines = [&](int count) {
        Editor()->SetFocus();
        for (int i = 0; i < count; ++i)
        {
            sim.Char(WXK_RETURN);
            sim.Text("more");
        }
        Settle();
    };
    CWebText* text = AddText(wxRect(60, 60, 200, 30), "line");
    ASSERT_TRUE(Open(text));
    typeLines(6);
    EXPECT_TRUE(WaitFor([&] { return text->m_rect.height > 30; })) << text->m_rect.height;
    const int grown = text->m_rect.height;
    // No border or padding is set here, so the editor is just the one pixel smaller than the
    // object.
    EXPECT_EQ(Editor()->GetSize().y, grown - 1) << "the editor follows the object";
    Editor()->SelectAll();
    sim.Char(WXK_DELETE);
    Settle();
    EXPECT_EQ(text->m_rect.height, grown) << "deleting never shrinks it";
    canvas()->KillEditFocus();

    CWebMarquee* marquee = new CWebMarquee(wxRect(300, 300, 200, 30));
    doc->Add(item, marquee);
    marquee->m_pView = view;
    page().CheckPointIfChanged();
    ASSERT_TRUE(Open(marquee));
    EXPECT_TRUE(Editor()->m_bScrollMode);
    typeLines(6);
    // The same six lines that made the text grow leave the marquee at its height; its editor
    // scrolls instead.
    EXPECT_EQ(marquee->m_rect.height, 30);
    testutil::SaveScreenshot(frame, "text", "marquee-editor");
    canvas()->KillEditFocus();
    EXPECT_TRUE(marquee->GetText().EndsWith("more")) << marquee->GetText();
}

TEST_F(TextEditorFixture, TheContextMenuOffersTheEditingCommands)
{
    doc->m_arrStyles.DoEmpty();
    // Twenty styles are more than the 17 the menu takes, so the limit is really reached. The first
    // has a selector, to show how it appears in the label.
    for (int i = 0; i < 20; ++i)
    {
        CStyle style;
        style.m_strName = wxString::Format("S%d", i);
        if (i == 0)
            style.m_strSelector = "h1";
        doc->m_arrStyles.Add(style);
    }
    doc->CreateRichTextStyleSheet();
    CWebText* text = AddText(wxRect(60, 60, 200, 80), "Menu");
    ASSERT_TRUE(Open(text));
    wxMenu* menu = Editor()->GetContextMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<int> ids;
    std::vector<wxString> submenus;
    // Sorts the top level into commands and submenus and leaves out separators; entries inside the
    // submenus are not looked at.
    for (wxMenuItem* entry : menu->GetMenuItems())
    {
        if (entry->IsSeparator())
            continue;
        if (entry->IsSubMenu())
            submenus.push_back(entry->GetItemLabel());
        else
            ids.push_back(entry->GetId());
    }
    const std::vector<int> expected = {wxID_UNDO, wxID_REDO, wxID_CUT, wxID_COPY, wxID_PASTE, wxID_CLEAR,
                                       wxID_SELECTALL, 12167, 12168, 12169, 12210, 12212, 12211, 12171, 12172,
                                       12173, 12213, 12273, 12274, 12275, 12277, 12276, 12170, 12194, 18100, 12229,
                                       12278, 12204};
    // Vectors are compared element by element, so the order of the commands counts and not just
    // their presence.
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(submenus, (std::vector<wxString>{"Line Spacing", "Sy&mbol", "Lorem Ipsum", "Style"}));
    EXPECT_TRUE(menu->FindItem(12167)->IsCheckable());
    // The styles the Style command reaches, no more: ids after the last
    // style belong to other commands.
    wxMenu* styles = menu->FindItemByPosition(menu->GetMenuItemCount() - 4)->GetSubMenu();
    // The Style submenu is found by counting back from the end of the menu, separators included,
    // so an entry added after it would shift the lookup.
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->GetMenuItemCount(), 17u);
    EXPECT_EQ(styles->FindItemByPosition(0)->GetItemLabel(), "S0 <h1>");
    // Positions start at 0, so 16 is the seventeenth item, S16; S17 to S19 are left out.
    EXPECT_EQ(styles->FindItemByPosition(16)->GetId(), 12146);
}

// Every text starts with an empty opened-text buffer; opening one text's
// editor fills only that text's buffer, and texts made meanwhile start empty.
TEST_F(TextEditorFixture, EachEditIsComparedWithItsOwnTextAsOpened)
{
    CWebText* first = AddText(wxRect(60, 60, 200, 80), "First");
    CWebText* second = AddText(wxRect(60, 300, 200, 80), "Second");
    struct SCase
    {
        CWebText* edited;
        CWebText* other;
    };
    // Both orders are run, so the result can't depend on which text was made first. In the second
    // pass the empty buffer of the other text also shows that the first edit cleaned up.
    const SCase cases[] = {{first, second}, {second, first}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.edited == first ? "first" : "second");
        const std::vector<unsigned char> before = PageBytes();
        const size_t steps = UndoSteps();
        ASSERT_TRUE(Open(c.edited));
        EXPECT_GT(c.edited->m_editOpenedText.GetDataLen(), 0u);
        EXPECT_EQ(c.other->m_editOpenedText.GetDataLen(), 0u);
        // Made while an editor is open: a buffer shared between texts would show up here as not
        // empty.
        const CWebText made;
        EXPECT_EQ(made.m_editOpenedText.GetDataLen(), 0u);
        canvas()->KillEditFocus();
        EXPECT_EQ(Editor(), nullptr);
        // Ending the edit empties the buffer again, and as nothing was typed it takes no step and
        // leaves the page's bytes alone.
        EXPECT_EQ(c.edited->m_editOpenedText.GetDataLen(), 0u);
        EXPECT_EQ(UndoSteps(), steps);
        EXPECT_EQ(PageBytes(), before);
    }
}
