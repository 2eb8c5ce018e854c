// Symbols and placeholder text written into a real rich-text editor, and the
// cutting of the placeholder file into paragraphs and words.
#include <gtest/gtest.h>

#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "commands/CommandIds.h"
#include "frame/TextCommands.h"

#include <wx/frame.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/richtext/richtextsymboldlg.h>
#include <wx/tokenzr.h>

namespace
{
// Checks placeholder text and symbol insertion at two levels. The cutting and counting functions
// run on plain strings, first on small samples such as kTwo and then on the shipped text. The
// insert functions run on a live wxRichTextCtrl in a visible frame, which CEditorFrame builds and
// tears down. The symbol picker is answered by a lambda set as the modal dialog runner, and the
// previous runner goes back right after the call. kTwo holds a single line break, an empty line
// and quoted text, and the expected results lack its single quotes.
const wxString kTwo = "Alpha beta.\r\nGamma delta, epsilon.\r\n\r\nZeta 'eta' theta.";

// wxTOKEN_STRTOK skips empty tokens, so "a\r\n\r\nb" counts as 2. A single line break separates
// words here, unlike in LoremWords, so the two counts agree only on text without line breaks
// inside a paragraph.
int WordCount(const wxString& text)
{
    return static_cast<int>(wxStringTokenize(text, " \r\n", wxTOKEN_STRTOK).GetCount());
}

class CEditorFrame
{
public:
    // The frame must be shown, because inserting into a hidden editor does nothing. The starting
    // text "one two" has seven characters; the tests rely on "two" covering positions 4 to 7.
    CEditorFrame()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Editor", wxPoint(40, 40), wxSize(400, 300));
        m_editor = new wxRichTextCtrl(m_frame, wxID_ANY, "one two", wxDefaultPosition, wxSize(380, 280));
        m_frame->Show();
    }
    // The editor is a child of the frame and goes with it, so it is not deleted separately.
    ~CEditorFrame() { m_frame->Destroy(); }
    wxFrame* m_frame;
    wxRichTextCtrl* m_editor;
};
} // namespace

TEST(LoremIpsum, ParagraphsAreCutAtEmptyLines)
{
    struct
    {
        int n;
        const char* expected;
    } cases[] = {
        {1, "Alpha beta.\r\nGamma delta, epsilon."},
        // More than the file holds: all of it, no line end after the last.
        {3, "Alpha beta.\r\nGamma delta, epsilon.\r\n\r\nZeta eta theta."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTextCommands::LoremParagraphs(kTwo, c.n), wxString(c.expected)) << c.n;
    // A file without CR LF CR LF is one paragraph.
    EXPECT_EQ(CTextCommands::LoremParagraphs("a\n\nb", 2), "a\n\nb");
    EXPECT_EQ(CTextCommands::LoremParagraphs("", 3), "");
}

TEST(LoremIpsum, WordsNeverEndInSpaceOrComma)
{
    struct
    {
        wxString text;
        // With kTwo and n = 3 the words are "Alpha", "beta.\r\nGamma" and "delta,"; the comma is
        // then cut from the end. With n = 100 the text runs out first, and the empty line between
        // the paragraphs has become one space.
        int n;
        const char* expected;
    } cases[] = {
        // A single line break is no separator: "beta.\r\nGamma" is one word.
        {kTwo, 4, "Alpha beta.\r\nGamma delta, epsilon."},
        {kTwo, 3, "Alpha beta.\r\nGamma delta"},
        {"one two , three . four", 10, "one two, three. four"},
        {kTwo, 100, "Alpha beta.\r\nGamma delta, epsilon. Zeta eta theta."},
        {"", 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTextCommands::LoremWords(c.text, c.n), wxString(c.expected)) << c.n;
}

TEST(LoremIpsum, CommandIdsFixTheCounts)
{
    EXPECT_EQ(CTextCommands::LoremParagraphCount(ID_LOREM_IPSUM_FIRST), 1);
    EXPECT_EQ(CTextCommands::LoremParagraphCount(ID_LOREM_IPSUM_LAST), 10);
    const int words[] = {10, 25, 50, 100, 250, 500, 1000};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(CTextCommands::LoremWordCount(ID_LOREM_IPSUM_WORDS_FIRST + i), words[i]);
    // A paragraph command has no word count and yields 0.
    EXPECT_EQ(CTextCommands::LoremWordCount(ID_LOREM_IPSUM_LAST), 0);

    // A thousand words take a short file twice: 300 words ending in an
    // empty line give 600.
    wxString file;
    // Every 50th word is followed by an empty line, the last one, w299, included. That keeps w299
    // and the w0 of the second pass apart.
    for (int i = 0; i < 300; ++i)
        file << "w" << i << (i % 50 == 49 ? "\r\n\r\n" : " ");
    EXPECT_EQ(WordCount(CTextCommands::LoremForCommand(file, ID_LOREM_IPSUM_WORDS_LAST)), 600);
    EXPECT_EQ(WordCount(CTextCommands::LoremForCommand(file, ID_LOREM_IPSUM_WORDS_FIRST + 2)), 50);
}

TEST(LoremIpsum, ShippedFileFillsEveryCommand)
{
    const wxString text = GetLorumIspum();
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(text.Contains("\r\n\r\n"));
    for (int id = ID_LOREM_IPSUM_FIRST; id <= ID_LOREM_IPSUM_LAST; ++id)
    {
        const wxString paragraphs = CTextCommands::LoremForCommand(text, id);
        EXPECT_FALSE(paragraphs.EndsWith("\n")) << id;
        // Each gap between paragraphs is CR LF CR LF, two CRs. Three paragraphs have 4 CRs, and 4
        // / 2 = 2 gaps. This counts on paragraphs without line breaks of their own.
        EXPECT_EQ(paragraphs.Freq('\r') / 2, CTextCommands::LoremParagraphCount(id) - 1) << id;
    }
    // The bound stops before the last two word commands, so no exact count is demanded of the
    // shipped text for them.
    for (int id = ID_LOREM_IPSUM_WORDS_FIRST; id < ID_LOREM_IPSUM_WORDS_LAST - 1; ++id)
        EXPECT_EQ(WordCount(CTextCommands::LoremForCommand(text, id)), CTextCommands::LoremWordCount(id)) << id;
}

TEST(TextCommands, SymbolsAndPlaceholderGoToTheCaret)
{
    CEditorFrame window;
    wxRichTextCtrl* editor = window.m_editor;
    // "two" selected: the bullet takes its place, as a typed character does.
    editor->SetSelection(4, 7);
    CTextCommands::InsertSymbol(editor, CTextCommands::SymbolForCommand(ID_INSERT_SYMBOL_BULLET));
    EXPECT_EQ(editor->GetValue(), wxString("one ") + wxString(wchar_t(0x2022)));
    EXPECT_FALSE(editor->HasSelection());
    // The selection began at 4 and one character replaced it, so the caret stands at 4 + 1 = 5.
    EXPECT_EQ(editor->GetInsertionPoint(), 5);

    const struct
    {
        int id;
        wchar_t ch;
    } symbols[] = {{ID_INSERT_SYMBOL_COPYRIGHT, 0x00A9}, {ID_INSERT_SYMBOL_REGISTERED, 0x00AE},
                   {ID_INSERT_SYMBOL_TRADEMARK, 0x2122}, {ID_INSERT_SYMBOL_EURO_SIGN, 0x20AC},
                   {ID_INSERT_SYMBOL_POUND_SIGN, 0x00A3}, {ID_INSERT_SYMBOL_YEN_SIGN, 0x00A5}};
    for (const auto& s : symbols)
    {
        editor->SetValue("x");
        // The symbol goes to the caret, so the caret has to stand behind "x" for the expected
        // order.
        editor->SetInsertionPointEnd();
        CTextCommands::InsertSymbol(editor, CTextCommands::SymbolForCommand(s.id));
        EXPECT_EQ(editor->GetValue(), wxString("x") + wxString(s.ch)) << s.id;
    }

    // Emptied first, so that the count below covers the inserted words alone.
    editor->SetValue("");
    CTextCommands::InsertLorem(editor, ID_LOREM_IPSUM_WORDS_FIRST);
    EXPECT_EQ(WordCount(editor->GetValue()), 10);
    EXPECT_FALSE(editor->GetValue().Contains("'"));

    // No editor, or a hidden one: nothing happens.
    CTextCommands::InsertSymbol(nullptr, 0x2022);
    CTextCommands::InsertLorem(nullptr, ID_LOREM_IPSUM_FIRST);
    // Only the editor is hidden, the frame stays visible: the editor's own state is enough to stop
    // the insertion.
    editor->Hide();
    editor->SetValue("kept");
    CTextCommands::InsertLorem(editor, ID_LOREM_IPSUM_FIRST);
    EXPECT_EQ(editor->GetValue(), "kept");
}

// "More Symbols...": the picker's symbol goes to the caret; with "(Normal
// text)" it takes the caret's own face, with a named font that one
// character alone gets the font's face.
TEST(TextCommands, MoreSymbolsWritesThePickedSymbolInItsFace)
{
    struct SCase
    {
        const char* name;
        const char* pickedFont; // "" stands for "(Normal text)"
        const char* expectedFace;
    };
    const SCase cases[] = {
        {"normal text", "", "Liberation Serif"},
        {"named font", "DejaVu Sans Mono", "DejaVu Sans Mono"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new window for each case, so a face set by one case cannot carry over into the next.
        CEditorFrame window;
        wxRichTextCtrl* editor = window.m_editor;
        wxRichTextAttr serif;
        serif.SetFontFaceName("Liberation Serif");
        // The whole text gets a known face, so the characters on both sides of the symbol can be
        // compared with it afterwards.
        editor->SetStyle(0, editor->GetLastPosition(), serif);
        editor->SetInsertionPoint(3); // after "one"
        wxString offeredNormalFont;
        // The runner answers the dialog in place of a user. It captures locals of this loop pass
        // by reference, so it must be replaced before they go out of scope.
        const ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) {
            // Any other dialog is cancelled; offeredNormalFont then stays empty and the check
            // after the call fails.
            auto* picker = dynamic_cast<wxSymbolPickerDialog*>(&dialog);
            if (!picker)
                return static_cast<int>(wxID_CANCEL);
            offeredNormalFont = picker->GetNormalTextFontName();
            picker->SetFontName(c.pickedFont);
            picker->SetSymbol(wxString(wchar_t(0x03A9)));
            return static_cast<int>(wxID_OK);
        });
        CTextCommands::InsertSymbolFromPicker(editor, window.m_frame);
        // Restored before the checks, since a failing ASSERT_TRUE leaves the test at once and
        // would otherwise leave the lambda installed.
        SetModalDialogRunner(previous);
        EXPECT_EQ(offeredNormalFont, "Liberation Serif");
        EXPECT_EQ(editor->GetValue(), wxString("one") + wxString(wchar_t(0x03A9)) + " two");
        wxRichTextAttr symbol;
        // The caret was at 3, so the symbol is the character at 3, with the "e" of "one" at 2 and
        // the space at 4.
        ASSERT_TRUE(editor->GetStyle(3, symbol));
        EXPECT_EQ(symbol.GetFontFaceName(), c.expectedFace);
        for (long neighbour : {2L, 4L})
        {
            wxRichTextAttr attr;
            ASSERT_TRUE(editor->GetStyle(neighbour, attr));
            EXPECT_EQ(attr.GetFontFaceName(), "Liberation Serif") << neighbour;
        }
    }

    // Cancel writes nothing.
    CEditorFrame window;
    const ModalDialogRunner previous =
        SetModalDialogRunner([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
    CTextCommands::InsertSymbolFromPicker(window.m_editor, window.m_frame);
    SetModalDialogRunner(previous);
    EXPECT_EQ(window.m_editor->GetValue(), "one two");
}
