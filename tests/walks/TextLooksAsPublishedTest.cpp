// A text formatted in the real main window shows on the published page, in
// Chromium, as the canvas shows it: words of a named style given a face,
// a size and a colour over the style keep them on the page; an edit of the
// style in the style manager reaches the words that use it, on the canvas as
// on the page, and leaves what was given them over it; a colour of the
// format toolbar's palette given with nothing selected colours the words
// typed next and leaves them their style, and a colour does the same to the
// same words whether the Format menu or the toolbar gives it; the project's
// numbered list marks its deeper levels on the page as the canvas does
// ("(a)", "(i)"), an item that wraps is one item with one marker, and the
// lines stand where the canvas puts them, flowing or with "Optimize text
// positioning"; so do the lines and the markers of a list's items whose
// text starts elsewhere than its first item's, and of a Hebrew list, which
// mirrors the canvas's. The published pages pass the markup checker.
#include "TextInPlaceSite.h"

#include "TestPaths.h"
#include "core/ColorHelpers.h"
#include "dialogs/AddStyleDlg.h"
#include "dialogs/StyleManagerDlg.h"
#include "objects/form/WebButton.h"
#include "objects/text/RichTextHTMLExHandler.h"

#include <wx/menu.h>
#include <wx/propdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/richtext/richtextfontpage.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/tokenzr.h>

#include <map>
#include <vector>

#ifdef BRISEL_HAVE_GTK
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "PointerClicks.h"
#endif

using namespace textinplace;

namespace
{
// How a word looks: its face (the first family the page names), its size
// in CSS pixels, its colour, weight, slant and underline, and the named
// style it is published through ("-" for none).
wxString LookText(const wxString& face, const wxString& size, const wxColour& colour, bool bold, bool italic,
                  bool underlined)
{
    return wxString::Format("%s | %s | rgb(%d, %d, %d) | %s | %s | %s", face, size, colour.Red(), colour.Green(),
                            colour.Blue(), bold ? "700" : "400", italic ? "italic" : "normal",
                            underlined ? "underline" : "none");
}

// The look the canvas gives each of words, from the run that holds it (its
// paragraph's attributes under its own).
std::map<wxString, wxString> LooksOnCanvas(CWebText& text, const std::vector<wxString>& words)
{
    std::map<wxString, wxString> looks;
    for (wxRichTextObject* node : text.GetBuffer().GetChildren())
        if (auto* paragraph = wxDynamicCast(node, wxRichTextParagraph))
            for (wxRichTextObject* child : paragraph->GetChildren())
                if (auto* run = wxDynamicCast(child, wxRichTextPlainText))
                    for (const wxString& word : words)
                        if (run->GetText().Contains(word))
                        {
                            const wxRichTextAttr attr = paragraph->GetCombinedAttributes(run->GetAttributes());
                            looks[word] = LookText(attr.GetFontFaceName(), PointToPixel(attr.GetFontSize()) + "px",
                                                   attr.GetTextColour(),
                                                   attr.HasFontWeight() && attr.GetFontWeight() >= wxFONTWEIGHT_BOLD,
                                                   attr.HasFontItalic() && attr.GetFontStyle() == wxFONTSTYLE_ITALIC,
                                                   attr.HasFontUnderlined() && attr.GetFontUnderlined());
                        }
    return looks;
}

// The step of drive-form.js that saves the object's element as Chromium
// draws it as build/artifacts/text-format/<name>.png, for a reviewer.
wxString ShotOfObject(const wxString& object, const wxString& name)
{
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/text-format";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return "shot:#bz_" + object + "=" + folder + "/" + name + ".png";
}

// The look Chromium gives each of words on the published page, read from the
// element that holds its text inside the object's element (an underline
// drawn by an element around it counts), and the named style the word is
// published through, by the classes and heading around it.
bool LooksInChromium(const wxString& page, const wxString& object, const std::vector<wxString>& words,
                     std::map<wxString, wxString>& looks, std::map<wxString, wxString>& styles, wxString& error,
                     const wxString& shot)
{
    wxString list;
    for (const wxString& word : words)
        list << (list.empty() ? "" : ",") << "'" << word << "'";
    const wxString expression =
        "eval:(() => { const root = document.getElementById('bz_" + object + "'); return [" + list +
        "].map(w => { const walk = document.createTreeWalker(root, NodeFilter.SHOW_TEXT); let n;"
        " while ((n = walk.nextNode())) { if (!n.textContent.includes(w)) continue; const e = n.parentElement;"
        " const s = getComputedStyle(e); let u = false; let named = '-';"
        " for (let a = e; a && a !== root; a = a.parentElement) {"
        "  if (getComputedStyle(a).textDecorationLine.includes('underline')) u = true;"
        "  if (named === '-' && a.className) named = a.className;"
        "  if (named === '-' && /^H[1-6]$/.test(a.tagName)) named = a.tagName.toLowerCase(); }"
        " return w + ' = ' + s.fontFamily.split(',')[0].replace(/[\\x22\\x27]/g, '').trim() + ' | ' + s.fontSize"
        " + ' | ' + s.color + ' | ' + s.fontWeight + ' | ' + s.fontStyle + ' | ' + (u ? 'underline' : 'none')"
        " + ' = ' + named; } return w + ' = missing = -'; }).join(' ## '); })()";
    wxArrayString lines;
    if (!sitecheck::RunTool("drive-form.js",
                            {wxFileName(page).GetPath(), wxFileName(page).GetFullName(), ShotOfObject(object, shot),
                             expression},
                            lines, error))
        return false;
    for (const wxString& line : lines)
    {
        if (!line.StartsWith("EVAL\t\""))
            continue;
        const wxString value = line.Mid(6).BeforeLast('"');
        for (const wxString& entry : wxSplit(value, '#'))
        {
            const wxString trimmed = wxString(entry).Trim(true).Trim(false);
            if (trimmed.empty())
                continue;
            const wxArrayString parts = wxSplit(trimmed, '=');
            if (parts.size() != 3)
                continue;
            const wxString word = wxString(parts[0]).Trim(true).Trim(false);
            looks[word] = wxString(parts[1]).Trim(true).Trim(false);
            styles[word] = wxString(parts[2]).Trim(true).Trim(false);
        }
        return true;
    }
    error = wxJoin(lines, '\n');
    return false;
}

// The font page of a formatting dialog.
wxRichTextFontPage* FontPageIn(wxWindow* window)
{
    if (auto* page = dynamic_cast<wxRichTextFontPage*>(window))
        return page;
    for (wxWindow* child : window->GetChildren())
        if (wxRichTextFontPage* page = FontPageIn(child))
            return page;
    return nullptr;
}

// The run of a paragraph of the text that holds word, or null.
wxRichTextPlainText* RunHolding(CWebText& text, const wxString& word)
{
    for (wxRichTextObject* node : text.GetBuffer().GetChildren())
        if (auto* paragraph = wxDynamicCast(node, wxRichTextParagraph))
            for (wxRichTextObject* child : paragraph->GetChildren())
                if (auto* run = wxDynamicCast(child, wxRichTextPlainText); run && run->GetText().Contains(word))
                    return run;
    return nullptr;
}

// The published page passes the markup checker.
void ExpectValidPage(const wxString& page)
{
    const sitecheck::CValidation validation =
        sitecheck::ValidateHtml(wxFileName(page).GetPath(), {wxFileName(page).GetFullName()});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
}

// The face the toolbar gives the word: one of its list that is not the
// style's.
wxString OtherFace(wxChoice* font)
{
    for (const char* face : {"Verdana", "Georgia", "Times New Roman", "Courier New"})
        if (font->FindString(face, true) != wxNOT_FOUND)
            return face;
    return wxString();
}

const wxColour kGiven(0, 128, 64);
const wxColour kStyleColour(170, 0, 0);

// The page of the project's text is an HTML5 page, as new pages are.
class TextOnAnHtml5Page : public TextFormattedInPlace
{
protected:
    void CompleteText(CBriselDoc& /*doc*/, CWebText& text) const override
    {
        text.m_pPageItem->m_Page.m_nDocType = 3;
    }

    // The index of the named style Body in the project's styles, -1 without.
    int BodyStyle() const
    {
        for (size_t i = 0; i < Doc()->m_arrStyles.GetCount(); ++i)
            if (Doc()->m_arrStyles[i].m_strName == kBody)
                return static_cast<int>(i);
        return -1;
    }

    // How Format > Style Manager... is answered: the style at index body
    // edited (size 16, italic, colour kStyleColour) and both dialogs closed
    // with OK; the dialogs shown are counted.
    std::function<int(wxDialog&)> StyleEdited(int body, int& sheets, int& editors)
    {
        return [this, body, &sheets, &editors](wxDialog& dialog) -> int {
            if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&dialog))
            {
                ++sheets;
                sheet->CallAfter([body, sheet] {
                    auto* general = dynamic_cast<CStyleManagerDlg*>(sheet->GetBookCtrl()->GetPage(0));
                    ASSERT_NE(general, nullptr);
                    general->SelectRow(body);
                    ASSERT_EQ(general->GetRowText(body), kBody);
                    PressButtonWindow(general->FindWindow(CStyleListPanel::ID_EDIT));
                    FlushIdle();
                    testutil::SaveScreenshot(sheet, "text-format", "style-manager-edited");
                    PressButtonWindow(sheet->FindWindow(wxID_OK));
                });
                return sheet->ShowModal();
            }
            if (auto* style = dynamic_cast<CAddStyleDlg*>(&dialog))
            {
                ++editors;
                style->CallAfter([style] {
                    wxPropertyGrid* grid = style->GetGrid();
                    wxPGProperty* size = style->FindRow("font_size");
                    ASSERT_NE(size, nullptr);
                    const int sixteen = size->GetChoices().Index("16");
                    ASSERT_GE(sixteen, 0);
                    grid->ChangePropertyValue(size, WXVARIANT(static_cast<long>(sixteen)));
                    grid->ChangePropertyValue(style->FindRow("font_italic"), WXVARIANT(1L));
                    wxVariant colour;
                    colour << kStyleColour;
                    grid->ChangePropertyValue(style->FindRow("text_color"), colour);
                    FlushIdle();
                    testutil::SaveScreenshot(style, "text-format", "style-edited");
                    PressButtonWindow(style->FindWindow(wxID_OK));
                });
                return style->ShowModal();
            }
            return Answer(dialog);
        };
    }
};

// "Opening words": "Opening" in the style Body.
class WordsOverAStyle : public TextOnAnHtml5Page
{
};

// "Opening words styled": "Opening" in the style Body given 20 points over
// it with the toolbar's size box, "styled" in Body as the style gives it.
class WordsOfAnEditedStyle : public TextOnAnHtml5Page
{
protected:
    void CompleteText(CBriselDoc& doc, CWebText& text) const override
    {
        TextOnAnHtml5Page::CompleteText(doc, text);
        wxRichTextBuffer& buffer = text.GetBuffer();
        auto* paragraph = wxDynamicCast(buffer.GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        auto* first = wxDynamicCast(paragraph->GetChildren().GetFirst()->GetData(), wxRichTextPlainText);
        auto* rest = wxDynamicCast(paragraph->GetChildren().GetLast()->GetData(), wxRichTextPlainText);
        first->GetAttributes().SetFontPointSize(20);
        rest->SetText(rest->GetText() + " ");
        wxRichTextAttr named = first->GetAttributes();
        named.SetFontPointSize(kBodySize);
        paragraph->AppendChild(new wxRichTextPlainText("styled", paragraph, &named));
        buffer.UpdateRanges();
    }
};
} // namespace

// "Opening" (style Body) selected in the editor, given a face with the
// format toolbar's font box and, in Format > Font..., a size typed and a
// colour: the word keeps its style, and the published page shows it in that
// face, size and colour, as the canvas does, through the style's class.
TEST_F(WordsOverAStyle, AFaceSizeAndColourGivenOverTheStyleShowOnThePublishedPage)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetSelection(0, 7);
    ASSERT_EQ(editor->GetStringSelection(), "Opening");

    wxChoice* font = m_frame->GetFontChoice();
    ASSERT_NE(font, nullptr);
    const wxString face = OtherFace(font);
    ASSERT_FALSE(face.empty()) << wxJoin(font->GetStrings(), ',');
    font->SetStringSelection(face);
    wxCommandEvent chosen(wxEVT_CHOICE, font->GetId());
    chosen.SetEventObject(font);
    chosen.SetInt(font->GetSelection());
    chosen.SetString(face);
    font->GetEventHandler()->ProcessEvent(chosen);
    FlushIdle();

    int shown = 0;
    m_answer = [&](wxDialog& dialog) {
        auto* format = dynamic_cast<wxRichTextFormattingDialog*>(&dialog);
        if (!format)
            return Answer(dialog);
        ++shown;
        format->CallAfter([&, format] {
            EXPECT_TRUE(WaitFor([&] { return format->IsActive(); })) << "the dialog has the keyboard";
            wxRichTextFontPage* page = FontPageIn(format);
            ASSERT_NE(page, nullptr);
            wxTextCtrl* size = page->m_sizeTextCtrl;
            size->SetFocus();
            WaitFor([&] { return wxWindow::FindFocus() == size; });
            size->SelectAll();
            wxUIActionSimulator sim;
            sim.Text("20");
            WaitFor([&] { return size->GetValue() == "20"; });
            sim.Char(WXK_TAB);
            FlushIdle();
            // As the colour swatch's chooser answers it.
            page->m_colourCtrl->SetColour(kGiven);
            page->m_colourPresent = true;
            page->Refresh();
            FlushIdle();
            testutil::SaveScreenshot(format, "text-format", "font-over-a-style");
            PressButtonWindow(format->FindWindow(wxID_OK));
        });
        return format->ShowModal();
    };
    ASSERT_TRUE(Command(ID_FORMAT_FONTS));
    FlushIdle();
    ASSERT_EQ(shown, 1);
    m_answer = [this](wxDialog& dialog) { return Answer(dialog); };

    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", "font-over-a-style-drawn");
    wxRichTextPlainText* run = RunHolding(*Text(), "Opening");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetAttributes().GetCharacterStyleName(), kBody) << "the word keeps its style";
    const std::vector<wxString> words = {"Opening", "words"};
    const std::map<wxString, wxString> canvas = LooksOnCanvas(*Text(), words);
    EXPECT_EQ(canvas.at("Opening"), LookText(face, "27px", kGiven, false, false, false)) << "on the canvas";

    const wxString page = Publish();
    std::map<wxString, wxString> looks;
    std::map<wxString, wxString> styles;
    wxString error;
    ASSERT_TRUE(LooksInChromium(page, Text()->m_strID, words, looks, styles, error, "font-over-a-style-published"))
        << error;
    for (const wxString& word : words)
        EXPECT_EQ(looks[word], canvas.at(word)) << word << " in Chromium";
    EXPECT_EQ(styles["Opening"], kBody) << "published through the style's class";
    EXPECT_EQ(styles["words"], "-");
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

// The style Body edited in Format > Style Manager... (its size, colour and
// slant): "styled", in Body as the style gave it, takes them all on the
// canvas; "Opening", given its size over the style, keeps it and takes the
// colour and slant. The published page shows both as the canvas does, and
// the edit is one undo step of the page.
TEST_F(WordsOfAnEditedStyle, AnEditOfTheStyleReachesItsWordsAndLeavesWhatWasGivenThemOverIt)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    CBriselPageItem* item = Doc()->m_arrPageItems.front();
    const size_t steps = Checkpoints(item);
    const int body = BodyStyle();
    ASSERT_GE(body, 0);

    int sheets = 0;
    int editors = 0;
    m_answer = StyleEdited(body, sheets, editors);
    ASSERT_TRUE(Command(ID_FORMAT_STYLES));
    FlushIdle();
    m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
    ASSERT_EQ(sheets, 1);
    ASSERT_EQ(editors, 1);
    const CStyle& edited = Doc()->m_arrStyles[body];
    ASSERT_EQ(edited.m_strFontSize, "16");
    ASSERT_EQ(edited.m_clrText, kStyleColour);
    ASSERT_TRUE(edited.IsItalic());

    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", "style-edited-drawn");
    const std::vector<wxString> words = {"Opening", "words", "styled"};
    const std::map<wxString, wxString> canvas = LooksOnCanvas(*Text(), words);
    EXPECT_EQ(canvas.at("styled"), LookText("Arial", "21px", kStyleColour, false, true, false))
        << "the word follows the style as it now is";
    EXPECT_EQ(canvas.at("Opening"), LookText("Arial", "27px", kStyleColour, false, true, false))
        << "the size given over the style stays";
    EXPECT_EQ(Checkpoints(item), steps + 1) << "one undo step of the page";

    const wxString page = Publish();
    std::map<wxString, wxString> looks;
    std::map<wxString, wxString> styles;
    wxString error;
    ASSERT_TRUE(LooksInChromium(page, Text()->m_strID, words, looks, styles, error, "style-edited-published")) << error;
    for (const wxString& word : words)
        EXPECT_EQ(looks[word], canvas.at(word)) << word << " in Chromium";
    EXPECT_EQ(styles["styled"], kBody);
    EXPECT_EQ(styles["Opening"], kBody);
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

namespace
{
// A colour of the format toolbar's palette, given with the caret in the
// editor and nothing selected: the text colour or the background colour.
struct SColourTool
{
    const char* name;
    int tool;
    // The palette's entry clicked.
    const char* colour;
};

void PrintTo(const SColourTool& row, std::ostream* out)
{
    *out << row.name;
}

const SColourTool kColourTools[] = {
    {"TextColour", wxAuiBriselToolBar::TextColourTool, "Teal"},
    {"BackgroundColour", wxAuiBriselToolBar::BackgroundColourTool, "Light Yellow"},
};

// The palette's named colour of that English name, and its cell; null when
// there is none (the table is filled once a palette is made).
wxColour NamedPaletteColour(const wxString& name, int& index)
{
    for (index = 0; index < wxColourCtrl::NamedColourCount; ++index)
        if (wxColourCtrl::ms_colorTable[index].name == name)
            return wxColourCtrl::ms_colorTable[index].colour;
    index = -1;
    return wxColour();
}

// The background Chromium paints behind each of words: the first
// element around its text, inside the object's element, that paints one.
bool BackgroundsInChromium(const wxString& page, const wxString& object, const std::vector<wxString>& words,
                           std::map<wxString, wxString>& backgrounds, wxString& error)
{
    wxString list;
    for (const wxString& word : words)
        list << (list.empty() ? "" : ",") << "'" << word << "'";
    const wxString expression =
        "eval:(() => { const root = document.getElementById('bz_" + object + "'); return [" + list +
        "].map(w => { const walk = document.createTreeWalker(root, NodeFilter.SHOW_TEXT); let n;"
        " while ((n = walk.nextNode())) { if (!n.textContent.includes(w)) continue;"
        " for (let a = n.parentElement; a && a !== root; a = a.parentElement) {"
        "  const b = getComputedStyle(a).backgroundColor; if (b !== 'rgba(0, 0, 0, 0)') return w + '=' + b; }"
        " return w + '=none'; } return w + '=missing'; }).join('#'); })()";
    wxArrayString lines;
    if (!sitecheck::RunTool("drive-form.js", {wxFileName(page).GetPath(), wxFileName(page).GetFullName(), expression},
                            lines, error))
        return false;
    for (const wxString& line : lines)
        if (line.StartsWith("EVAL\t\""))
        {
            for (const wxString& entry : wxSplit(line.Mid(6).BeforeLast('"'), '#'))
                backgrounds[entry.BeforeFirst('=')] = entry.AfterFirst('=');
            return true;
        }
    error = wxJoin(lines, '\n');
    return false;
}

// The whole screen as the X server shows it (the palette's pop-up window
// included), saved as build/artifacts/text-format/<name>.png.
void SaveScreen(const wxString& name)
{
    const wxImage shown = testutil::ScreenPixels(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/text-format";
    if (!shown.IsOk() || !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return;
    wxLogNull quiet;
    shown.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// The format toolbar's colour tool pressed and the palette's colour of that
// English name clicked, with the real pointer; the screen is shot with the
// palette open. The colour clicked in given.
void ClickPaletteColour(wxAuiBriselToolBar* toolbar, int toolId, const char* name, const wxString& shot,
                        wxColour& given)
{
    const wxRect tool = toolbar->GetToolRect(toolId);
    ASSERT_FALSE(tool.IsEmpty());
    wxUIActionSimulator sim;
    const wxPoint pressAt = toolbar->ClientToScreen(wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2));
    sim.MouseMove(pressAt);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == pressAt; }));
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return toolbar->GetColourPopup() != nullptr; })) << "the palette opens";
    wxColourCtrl* palette = toolbar->GetColourPopup()->GetColourCtrl();
    ASSERT_TRUE(WaitFor([&] { return palette->IsShownOnScreen(); }));
    int cell = -1;
    given = NamedPaletteColour(name, cell);
    ASSERT_TRUE(given.IsOk()) << name;
    const wxPoint cellAt = palette->ClientToScreen(wxPoint(3 + 18 * (cell % 14) + 9, 3 + 18 * (cell / 14) + 9));
    sim.MouseMove(cellAt);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == cellAt; }));
    // The cell under the pointer drawn lit before the shot.
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
    }
    SaveScreen(shot);
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([&] { return toolbar->GetColourPopup() == nullptr; })) << "the palette ends";
}

class ColourForWordsTypedNext : public WordsOverAStyle, public ::testing::WithParamInterface<SColourTool>
{
};
} // namespace

// The caret put after "Opening" (style Body) with the keys, nothing
// selected, a colour clicked in the format toolbar's palette and " fresh"
// typed: the words typed take the colour and keep the face, size and named
// style they would have had without it, in the editor and on the canvas; an
// edit of the style in the style manager reaches them (leaving the colour
// given over it), and the published page shows them as the canvas does,
// through the style's class.
TEST_P(ColourForWordsTypedNext, TakeOnlyTheColourAndKeepTheirStyle)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SColourTool& row = GetParam();
    const bool background = row.tool == wxAuiBriselToolBar::BackgroundColourTool;
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Key(WXK_HOME, wxMOD_CONTROL);
    for (int i = 0; i < 7; ++i)
        Key(WXK_RIGHT);
    ASSERT_EQ(editor->GetInsertionPoint(), 7);
    ASSERT_FALSE(editor->HasSelection());
    wxRichTextAttr opening;
    ASSERT_TRUE(editor->GetStyle(2, opening));
    ASSERT_EQ(opening.GetCharacterStyleName(), kBody);

    // The tool pressed and the colour clicked in its palette, with the
    // real pointer.
    wxColour given;
    ClickPaletteColour(m_frame->GetFormatToolBar(), row.tool, row.colour, wxString("colour-for-typing-palette-") + row.name,
                       given);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Canvas()->GetShownTextEditor(), editor) << "the edit goes on";
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == editor; })) << "the editor has the keyboard again";
    EXPECT_FALSE(editor->HasSelection());
    EXPECT_EQ(editor->GetValue(), "Opening words") << "the colour alone changes no word";

    Type(editor, " fresh");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(editor->GetValue(), "Opening fresh words");
    wxRichTextAttr typed;
    ASSERT_TRUE(editor->GetStyle(10, typed));
    EXPECT_EQ(typed.GetCharacterStyleName(), wxString(kBody)) << "the words typed keep the style";
    EXPECT_EQ(typed.GetFontFaceName(), opening.GetFontFaceName());
    EXPECT_EQ(typed.GetFontSize(), opening.GetFontSize());
    EXPECT_EQ(typed.GetFontWeight(), opening.GetFontWeight());
    EXPECT_EQ(typed.GetFontStyle(), opening.GetFontStyle());
    EXPECT_EQ(background ? typed.GetBackgroundColour() : typed.GetTextColour(), given) << "and take the colour";
    if (background)
    {
        EXPECT_EQ(typed.GetTextColour(), opening.GetTextColour());
    }
    wxRichTextAttr before;
    ASSERT_TRUE(editor->GetStyle(2, before));
    EXPECT_TRUE(before == opening) << "the word before the caret stays as it was";
    testutil::SaveScreenshot(m_frame, "text-format", wxString("colour-for-typing-typed-") + row.name);

    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    const std::vector<wxString> words = {"Opening", "fresh", "words"};
    const wxColour typedColour = background ? kBodyColour : given;
    EXPECT_EQ(LooksOnCanvas(*Text(), words).at("fresh"),
              LookText("Arial", PointToPixel(kBodySize) + "px", typedColour, false, false, false))
        << "on the canvas";
    wxRichTextPlainText* run = RunHolding(*Text(), "fresh");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetAttributes().GetCharacterStyleName(), wxString(kBody));

    // The style edited in the style manager reaches the words typed: its
    // size and slant, and its colour where none was given over it.
    const int body = BodyStyle();
    ASSERT_GE(body, 0);
    int sheets = 0;
    int editors = 0;
    m_answer = StyleEdited(body, sheets, editors);
    ASSERT_TRUE(Command(ID_FORMAT_STYLES));
    FlushIdle();
    m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
    ASSERT_EQ(sheets, 1);
    ASSERT_EQ(editors, 1);
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", wxString("colour-for-typing-style-edited-") + row.name);
    const std::map<wxString, wxString> canvas = LooksOnCanvas(*Text(), words);
    EXPECT_EQ(canvas.at("fresh"),
              LookText("Arial", "21px", background ? kStyleColour : given, false, true, false))
        << "the style's edit reaches the words typed";

    const wxString page = Publish();
    std::map<wxString, wxString> looks;
    std::map<wxString, wxString> styles;
    wxString error;
    ASSERT_TRUE(LooksInChromium(page, Text()->m_strID, words, looks, styles, error,
                                wxString("colour-for-typing-published-") + row.name))
        << error;
    for (const wxString& word : words)
        EXPECT_EQ(looks[word], canvas.at(word)) << word << " in Chromium";
    EXPECT_EQ(styles["fresh"], wxString(kBody)) << "published through the style's class";
    std::map<wxString, wxString> backgrounds;
    ASSERT_TRUE(BackgroundsInChromium(page, Text()->m_strID, words, backgrounds, error)) << error;
    EXPECT_EQ(backgrounds["fresh"], background ? wxString::Format("rgb(%d, %d, %d)", given.Red(), given.Green(),
                                                                    given.Blue())
                                               : wxString("none"));
    EXPECT_EQ(backgrounds["Opening"], "none");
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Tools, ColourForWordsTypedNext, ::testing::ValuesIn(kColourTools),
                         [](const ::testing::TestParamInfo<SColourTool>& info) { return std::string(info.param.name); });

namespace
{
// A colour given to "Opening words" ("Opening" in the style Body, with a
// background of its own): through the Format menu's Text Color... or
// Background Color... (the menu and its item clicked with the real pointer,
// the colour chosen in the colour dialog) or through the format toolbar's
// palette, with "Opening" selected or with the caret after it and nothing
// selected.
struct SOneColour
{
    const char* name;
    bool menu;
    bool background;
    bool selected;
};

void PrintTo(const SOneColour& row, std::ostream* out)
{
    *out << row.name;
}

const SOneColour kOneColour[] = {
    {"MenuTextColourOfTheSelection", true, false, true},
    {"MenuTextColourTypedNext", true, false, false},
    {"ToolbarTextColourOfTheSelection", false, false, true},
    {"ToolbarTextColourTypedNext", false, false, false},
    {"MenuBackgroundOfTheSelection", true, true, true},
    {"MenuBackgroundTypedNext", true, true, false},
    {"ToolbarBackgroundOfTheSelection", false, true, true},
    {"ToolbarBackgroundTypedNext", false, true, false},
};

const wxColour kOpeningBackground(230, 230, 250);

wxString CssColour(const wxColour& colour)
{
    return wxString::Format("rgb(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue());
}

#ifdef BRISEL_HAVE_GTK
// Where a GTK widget is drawn on the screen; empty while it is not shown.
wxRect ScreenRectOf(GtkWidget* widget)
{
    GdkWindow* window = widget && gtk_widget_get_mapped(widget) ? gtk_widget_get_window(widget) : nullptr;
    if (!window)
        return wxRect();
    GtkAllocation area;
    gtk_widget_get_allocation(widget, &area);
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(window, &x, &y);
    // A widget with a window of its own stands at that window's origin.
    if (gtk_widget_get_has_window(widget))
        area.x = area.y = 0;
    return wxRect(x + area.x, y + area.y, area.width, area.height);
}

#endif

// The menu bar's menu holding the command, and then the command's item,
// clicked with the real pointer where the desktop shows them; the screen is
// shot with the menu open.
void ClickMenuItem(CMainFrame* frame, int id, const wxString& shot)
{
#ifdef BRISEL_HAVE_GTK
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    wxMenu* holder = nullptr;
    wxMenuItem* item = bar->FindItem(id, &holder);
    ASSERT_NE(item, nullptr);
    wxMenu* top = holder;
    while (top->GetParent())
        top = top->GetParent();
    wxUIActionSimulator sim;
    wxRect title;
    unsigned long under = 0;
    GdkWindow* frameGdk = gtk_widget_get_window(gtk_widget_get_toplevel(top->m_owner));
    const unsigned long frameWindow = frameGdk && GDK_IS_X11_WINDOW(frameGdk) ? GDK_WINDOW_XID(frameGdk) : 0;
    // The pointer on the title where the desktop shows it now: a window
    // manager that started with the walk may still be putting the window
    // in its frame, which moves it, and a dialog that closed may still
    // cover it. The X server says which window is under the pointer.
    const auto aim = [&] {
        bool there = false;
        WaitFor([&] {
            const wxRect now = ScreenRectOf(top->m_owner);
            const bool settled = !now.IsEmpty() && now == title;
            title = now;
            if (!settled)
                return false;
            const wxPoint centre = title.GetPosition() + title.GetSize() / 2;
            if (wxGetMousePosition() != centre)
            {
                sim.MouseMove(centre);
                return false;
            }
            there = testutil::ShownUnderPointer(frameWindow, under);
            return there;
        });
        return there;
    };
    const auto where = [&] {
        wxString shownWindows;
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown())
                shownWindows << (shownWindows.empty() ? "" : ", ") << window->GetClassInfo()->GetClassName() << " \""
                             << window->GetLabel() << "\"" << (window->IsEnabled() ? "" : " (disabled)");
        return wxString::Format("the title at (%d, %d) %dx%d%s, the pointer at (%d, %d) over the window 0x%lx, the frame's window 0x%lx; "
                                "shown: %s",
                                title.x, title.y, title.width, title.height,
                                gtk_widget_is_sensitive(top->m_owner) ? "" : " (not sensitive)", wxGetMousePosition().x,
                                wxGetMousePosition().y, under, frameWindow, shownWindows);
    };
    ASSERT_TRUE(aim()) << "the menu's title is shown under the pointer: " << where();
    // The press and the release at once: the menu a press opens closes at a
    // release that comes late on a busy machine.
    ASSERT_TRUE(walkclicks::ClickAtPointer(1));
    wxRect shown;
    const auto dropped = [&] {
        shown = ScreenRectOf(item->GetMenuItem());
        return !shown.IsEmpty() && gtk_widget_is_sensitive(item->GetMenuItem());
    };
    // A click that reached the bar before it took clicks (a busy machine)
    // leaves the menu closed: then the title is found again and clicked
    // again. A menu that is up is not clicked again, which would close it.
    if (!WaitFor(dropped) && !gtk_widget_get_visible(top->m_menu))
    {
        ASSERT_TRUE(aim()) << "the menu's title is shown under the pointer: " << where();
        ASSERT_TRUE(walkclicks::ClickAtPointer(1));
    }
    ASSERT_TRUE(WaitFor(dropped, 15000)) << "the menu drops with the item offered: " << where();
    const wxPoint at = shown.GetPosition() + shown.GetSize() / 2;
    sim.MouseMove(at);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == at; }));
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
    SaveScreen(shot);
    sim.MouseClick();
#else
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    (void)shot;
#endif
}

class OneColourEitherWay : public WordsOverAStyle, public ::testing::WithParamInterface<SOneColour>
{
protected:
    void CompleteText(CBriselDoc& doc, CWebText& text) const override
    {
        WordsOverAStyle::CompleteText(doc, text);
        auto* paragraph = wxDynamicCast(text.GetBuffer().GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        auto* first = wxDynamicCast(paragraph->GetChildren().GetFirst()->GetData(), wxRichTextPlainText);
        first->GetAttributes().SetBackgroundColour(kOpeningBackground);
    }
};
} // namespace

// The same colour given through the menu or the toolbar does the same to
// the same words: with "Opening" selected the word takes it and loses its
// named style; with nothing selected the words typed next take it and keep
// the style of the words before them. The colour dialog opens on the
// colour at the caret, and the colour goes first among the project's
// recent colours. The canvas draws the words and Chromium shows them as
// the editor holds them.
TEST_P(OneColourEitherWay, DoesTheSameToTheSameWords)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SOneColour& row = GetParam();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Key(WXK_HOME, wxMOD_CONTROL);
    for (int i = 0; i < 7; ++i)
        Key(WXK_RIGHT, row.selected ? wxMOD_SHIFT : wxMOD_NONE);
    ASSERT_EQ(editor->GetInsertionPoint(), 7);
    ASSERT_EQ(editor->GetStringSelection(), row.selected ? "Opening" : "");
    wxRichTextAttr opening;
    ASSERT_TRUE(editor->GetStyle(2, opening));
    ASSERT_EQ(opening.GetCharacterStyleName(), kBody);

    const char* paletteName = row.background ? "Light Yellow" : "Teal";
    wxColour given;
    if (row.menu)
    {
        // Teal and Light Yellow, as the toolbar's palette names them.
        given = row.background ? wxColour(255, 255, 224) : wxColour(0, 128, 128);
        int shown = 0;
        wxColour offered;
        m_answer = [&](wxDialog& dialog) {
            auto* colours = dynamic_cast<wxColourDialog*>(&dialog);
            if (!colours)
                return Answer(dialog);
            ++shown;
            offered = colours->GetColourData().GetColour();
            colours->GetColourData().SetColour(given);
            return static_cast<int>(wxID_OK);
        };
        ClickMenuItem(m_frame, row.background ? ID_FORMAT_BACKGROUND_COLOR : ID_FORMAT_TEXT_COLOR,
                      wxString("one-colour-menu-") + row.name);
        FlushIdle();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(WaitFor([&] { return shown == 1; })) << "the colour dialog opens";
        m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
        EXPECT_EQ(CssColour(offered), CssColour(row.background ? kOpeningBackground : kBodyColour))
            << "the dialog opens on the colour at the caret";
    }
    else
    {
        ClickPaletteColour(m_frame->GetFormatToolBar(),
                           row.background ? wxAuiBriselToolBar::BackgroundColourTool
                                          : wxAuiBriselToolBar::TextColourTool,
                           paletteName, wxString("one-colour-palette-") + row.name, given);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(Canvas()->GetShownTextEditor(), editor) << "the edit goes on";
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == editor; })) << "the editor has the keyboard again";
    EXPECT_EQ(editor->GetValue(), "Opening words") << "the colour alone changes no word";
    EXPECT_EQ(CssColour(Doc()->m_colCustom[0]), CssColour(given)) << "first among the recent colours";

    // The words the colour went to.
    const wxString coloured = row.selected ? "Opening" : "fresh";
    if (!row.selected)
    {
        Type(editor, " fresh");
        ASSERT_FALSE(HasFatalFailure());
    }
    wxRichTextAttr after;
    ASSERT_TRUE(editor->GetStyle(row.selected ? 2 : 10, after));
    EXPECT_EQ(CssColour(row.background ? after.GetBackgroundColour() : after.GetTextColour()), CssColour(given))
        << "in the editor";
    EXPECT_EQ(after.GetCharacterStyleName(), row.selected ? wxString() : wxString(kBody))
        << (row.selected ? "the selection loses its named style" : "the words typed keep their style");
    EXPECT_EQ(after.GetFontFaceName(), opening.GetFontFaceName());
    EXPECT_EQ(after.GetFontSize(), opening.GetFontSize());
    testutil::SaveScreenshot(m_frame, "text-format", wxString("one-colour-given-") + row.name);

    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return Canvas()->GetShownTextEditor() == nullptr; }));
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", wxString("one-colour-drawn-") + row.name);
    wxRichTextPlainText* run = RunHolding(*Text(), coloured);
    ASSERT_NE(run, nullptr);
    auto* paragraph = wxDynamicCast(run->GetParent(), wxRichTextParagraph);
    ASSERT_NE(paragraph, nullptr);
    const wxRichTextAttr drawn = paragraph->GetCombinedAttributes(run->GetAttributes());
    EXPECT_EQ(CssColour(row.background ? drawn.GetBackgroundColour() : drawn.GetTextColour()), CssColour(given))
        << "on the canvas";
    EXPECT_EQ(run->GetAttributes().GetCharacterStyleName(), row.selected ? wxString() : wxString(kBody));

    const wxString page = Publish();
    const std::vector<wxString> words = {"Opening", "words", coloured};
    std::map<wxString, wxString> looks;
    std::map<wxString, wxString> styles;
    wxString error;
    ASSERT_TRUE(LooksInChromium(page, Text()->m_strID, words, looks, styles, error,
                                wxString("one-colour-published-") + row.name))
        << error;
    const std::map<wxString, wxString> canvas = LooksOnCanvas(*Text(), words);
    for (const wxString& word : words)
        EXPECT_EQ(looks[word], canvas.at(word)) << word << " in Chromium";
    EXPECT_EQ(styles[coloured], row.selected ? wxString("-") : wxString(kBody)) << "published through the style";
    std::map<wxString, wxString> backgrounds;
    ASSERT_TRUE(BackgroundsInChromium(page, Text()->m_strID, words, backgrounds, error)) << error;
    EXPECT_EQ(backgrounds[coloured], CssColour(row.background ? given : kOpeningBackground)) << "in Chromium";
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Ways, OneColourEitherWay, ::testing::ValuesIn(kOneColour),
                         [](const ::testing::TestParamInfo<SOneColour>& info) { return std::string(info.param.name); });

namespace
{
// A list of the project's "Numbered List" three levels deep, its first item
// long enough to wrap, published with "Default" (0) or "Optimize text
// positioning" (1).
class NumberedListPublished : public TextOnAnHtml5Page, public ::testing::WithParamInterface<int>
{
protected:
    std::vector<SParagraph> Paragraphs() const override
    {
        // Every first word of a line is found once in the text.
        return {{"Every word of this opening item differs, so that it wraps somewhere across the box onto another line"},
                {"following"},
                {"alpha deeper"},
                {"beta deeper"},
                {"deepest"},
                {"closing"}};
    }
    void CompleteText(CBriselDoc& doc, CWebText& text) const override
    {
        TextOnAnHtml5Page::CompleteText(doc, text);
        // As Format > Numbered List gives the paragraphs, at the levels of
        // their indents.
        wxRichTextListStyleDefinition* list = doc.m_pStyleSheet->FindListStyle("Numbered List");
        ASSERT_NE(list, nullptr);
        const int levels[] = {0, 0, 1, 1, 2, 0};
        int i = 0;
        for (wxRichTextObject* node : text.GetBuffer().GetChildren())
        {
            auto* paragraph = wxDynamicCast(node, wxRichTextParagraph);
            wxRichTextAttr attr = *list->GetLevelAttributes(levels[i++]);
            attr.SetListStyleName(list->GetName());
            paragraph->SetAttributes(attr);
        }
        text.m_nCompatibility = GetParam();
    }
};

// A text as a string literal of a script run in the page, every character
// past ASCII (and the quote and the backslash) written as its escape.
wxString ScriptString(const wxString& text)
{
    wxString quoted = "'";
    for (const wxUniChar c : text)
        if (c.IsAscii() && c != '\'' && c != '\\')
            quoted += c;
        else
            quoted += wxString::Format("\\u%04X", static_cast<unsigned>(c.GetValue()));
    return quoted + "'";
}

// Where the first word of each laid-out line of the text stands in Chromium,
// from the top left of the object's element: "left top" of its glyphs per
// word; from its top right ("right top", the right of its glyphs) where
// its line runs right to left and so starts on the right.
bool LineStartsInChromium(const wxString& page, const wxString& object, const std::vector<wxString>& words,
                          std::vector<wxString>& places, wxString& error, const wxString& shot,
                          bool fromRight = false)
{
    wxString list;
    for (const wxString& word : words)
        list << (list.empty() ? "" : ",") << ScriptString(word);
    const wxString side = fromRight ? "box.right - rect.right" : "rect.left - box.left";
    const wxString expression =
        "eval:(() => { const root = document.getElementById('bz_" + object + "'); const box = root.getBoundingClientRect();"
        " return [" + list + "].map(w => { const walk = document.createTreeWalker(root, NodeFilter.SHOW_TEXT); let n;"
        " while ((n = walk.nextNode())) {"
        " const m = new RegExp('(^|[^\\\\p{L}])' + w + '([^\\\\p{L}]|$)', 'u').exec(n.textContent);"
        " if (!m) continue; const at = m.index + m[1].length;"
        " const r = document.createRange(); r.setStart(n, at); r.setEnd(n, at + w.length);"
        " const rect = r.getClientRects()[0]; return Math.round(" + side + ") + ' ' + Math.round(rect.top - box.top); }"
        " return 'missing'; }).join(','); })()";
    wxArrayString lines;
    if (!sitecheck::RunTool("drive-form.js",
                            {wxFileName(page).GetPath(), wxFileName(page).GetFullName(), ShotOfObject(object, shot),
                             expression},
                            lines, error))
        return false;
    for (const wxString& line : lines)
        if (line.StartsWith("EVAL\t\""))
        {
            for (const wxString& place : wxSplit(line.Mid(6).BeforeLast('"'), ','))
                places.push_back(place);
            return true;
        }
    error = wxJoin(lines, '\n');
    return false;
}
} // namespace

// The canvas numbers the list "1." ... with its deeper levels "(a)", "(b)"
// and "(i)"; Chromium gives the published items the same markers, one per
// item also where an item wraps. Flowing (within a pixel, whatever line
// height the page gives) and laid out line by line, the first word of each
// of the text's lines stands in Chromium where it stands on the canvas.
TEST_P(NumberedListPublished, ItemsAreMarkedAsOnTheCanvasAndAWrappedItemIsOne)
{
    const std::vector<wxString> drawn = {"1.", "2.", "(a)", "(b)", "(i)", "3."};
    CWebText* text = Text();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(BulletTexts(text->GetBuffer()), drawn) << "on the canvas";
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", wxString::Format("numbered-levels-%d", GetParam()));

    // The first word of each line the canvas lays out, and where it stands
    // (its line's left and top), from the object's top left.
    std::vector<wxString> firstWords;
    std::vector<wxPoint> canvasPlaces;
    const wxRect inner = text->GetInnerRect(text->m_rect);
    for (wxRichTextObject* node : text->GetBuffer().GetChildren())
    {
        auto* paragraph = wxDynamicCast(node, wxRichTextParagraph);
        for (const wxRichTextLine* line : paragraph->GetLines())
        {
            const wxString words = paragraph->GetTextForRange(line->GetAbsoluteRange());
            firstWords.push_back(words.BeforeFirst(' ').BeforeFirst(','));
            canvasPlaces.push_back(wxPoint(inner.x - text->m_rect.x + paragraph->GetPosition().x + line->GetPosition().x,
                                           inner.y - text->m_rect.y + paragraph->GetPosition().y + line->GetPosition().y));
        }
    }
    ASSERT_GT(firstWords.size(), drawn.size()) << "the first item wraps on the canvas";

    const wxString page = Publish();
    std::vector<wxString> markers;
    for (const wxString& marker : MarkersInChromium(page))
        markers.push_back(marker);
    EXPECT_EQ(markers, drawn) << "in Chromium";
    std::vector<wxString> places;
    wxString error;
    ASSERT_TRUE(LineStartsInChromium(page, text->m_strID, firstWords, places, error,
                                     wxString::Format("numbered-levels-%d-published", GetParam())))
        << error;
    // Flowing or laid out line by line, the lines start where the canvas
    // starts them, below the page's own line height.
    {
        ASSERT_EQ(places.size(), firstWords.size());
        for (size_t i = 0; i < places.size(); ++i)
        {
            long left = 0;
            long top = 0;
            ASSERT_TRUE(places[i].BeforeFirst(' ').ToLong(&left) && places[i].AfterFirst(' ').ToLong(&top))
                << places[i];
            EXPECT_NEAR(left, canvasPlaces[i].x, 1) << firstWords[i];
            EXPECT_NEAR(top, canvasPlaces[i].y, GetParam() == 1 ? 2 : 1) << firstWords[i];
        }
    }
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Layouts, NumberedListPublished, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "OptimizedTextPositioning" : "Default");
                         });

namespace
{
// A list of twelve items of the Bullets and Numbering dialog whose lines
// start elsewhere than its first item's: the third and the eleventh are
// given a larger sub-indent, the fifth a smaller one (its text starts
// before the first item's), and the numbers past nine are wider. Its items
// are Hebrew, so that the published list runs right to left (the
// designer's list mirrored), or Latin; published flowing ("Default", 0),
// with line heights (2) or laid out line by line (1).
struct SItemsApart
{
    const char* name;
    bool hebrew;
    int list; // CBulletsDlg::ListNumbers or ListBullets
    int layout;
};

void PrintTo(const SItemsApart& row, std::ostream* out)
{
    *out << row.name;
}

const SItemsApart kItemsApart[] = {
    {"HebrewNumbers", true, CBulletsDlg::ListNumbers, 0},
    {"HebrewNumbersWithLineHeights", true, CBulletsDlg::ListNumbers, 2},
    {"HebrewNumbersLineByLine", true, CBulletsDlg::ListNumbers, 1},
    {"HebrewBullets", true, CBulletsDlg::ListBullets, 0},
    {"HebrewBulletsLineByLine", true, CBulletsDlg::ListBullets, 1},
    {"NumbersLineByLine", false, CBulletsDlg::ListNumbers, 1},
    {"BulletsLineByLine", false, CBulletsDlg::ListBullets, 1},
};

// The items: a fruit "from the garden", in Hebrew or in English.
const char* const kHebrewFruits[] = {
    "\xD7\xAA\xD7\xA4\xD7\x95\xD7\x97",                 // apple
    "\xD7\x91\xD7\xA0\xD7\xA0\xD7\x94",                 // banana
    "\xD7\xA2\xD7\xA0\xD7\x91\xD7\x99\xD7\x9D",         // grapes
    "\xD7\xAA\xD7\x90\xD7\xA0\xD7\x94",                 // fig
    "\xD7\xA8\xD7\x99\xD7\x9E\xD7\x95\xD7\x9F",         // pomegranate
    "\xD7\x96\xD7\x99\xD7\xAA",                         // olive
    "\xD7\xAA\xD7\x9E\xD7\xA8",                         // date
    "\xD7\x90\xD7\x92\xD7\xA1",                         // pear
    "\xD7\xA9\xD7\x96\xD7\x99\xD7\xA3",                 // plum
    "\xD7\x93\xD7\x95\xD7\x91\xD7\x93\xD7\x91\xD7\x9F", // cherry
    "\xD7\x90\xD7\xA4\xD7\xA8\xD7\xA1\xD7\xA7",         // peach
    "\xD7\x9C\xD7\x99\xD7\x9E\xD7\x95\xD7\x9F",         // lemon
};
const char* const kHebrewFromTheGarden = "\xD7\x9E\xD7\x94\xD7\x92\xD7\x9F";
const char* const kFruits[] = {"apple", "banana", "grape", "fig",    "pomegranate", "olive",
                               "date",  "pear",   "plum",  "cherry", "peach",       "lemon"};
// The sub-indent of each item (tenths of a millimetre), -1 for the list's.
const int kItemSubIndents[] = {-1, -1, 160, -1, 30, -1, -1, -1, -1, -1, 120, -1};

class ItemsStartingApartPublished : public TextOnAnHtml5Page, public ::testing::WithParamInterface<SItemsApart>
{
protected:
    std::vector<SParagraph> Paragraphs() const override
    {
        const SItemsApart& row = GetParam();
        std::vector<SParagraph> items;
        for (size_t i = 0; i < std::size(kFruits); ++i)
        {
            SParagraph item;
            item.words = row.hebrew ? wxString::FromUTF8(kHebrewFruits[i]) + " " + wxString::FromUTF8(kHebrewFromTheGarden)
                                    : wxString(kFruits[i]) + " from the garden";
            item.list = row.list;
            item.number = static_cast<int>(i) + 1;
            items.push_back(item);
        }
        return items;
    }
    void CompleteText(CBriselDoc& doc, CWebText& text) const override
    {
        TextOnAnHtml5Page::CompleteText(doc, text);
        size_t i = 0;
        for (wxRichTextObject* node : text.GetBuffer().GetChildren())
        {
            wxRichTextAttr& attr = wxDynamicCast(node, wxRichTextParagraph)->GetAttributes();
            if (kItemSubIndents[i] >= 0)
            {
                attr.SetLeftIndent(attr.GetLeftIndent(), kItemSubIndents[i]);
                // Opened, a paragraph of a list of the project's style
                // sheet (the bullets') takes the indents of its level.
                attr.SetListStyleName(wxEmptyString);
            }
            ++i;
        }
        text.m_nCompatibility = GetParam().layout;
        text.m_rect.height = 200;
    }
};

// The ink of a list item's marker in a picture of the text's box: the box
// of its dark pixels (half dark and more) within the marker's room, read
// from the picture's right where the list is mirrored.
struct SMarkerInk
{
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Found() const { return right >= left; }
};

SMarkerInk MarkerInk(const wxImage& picture, const wxRect& room, bool mirrored)
{
    SMarkerInk ink;
    ink.left = room.GetRight() + 1;
    ink.top = room.GetBottom() + 1;
    for (int y = room.y; y <= room.GetBottom(); ++y)
        for (int x = room.x; x <= room.GetRight(); ++x)
        {
            const int column = mirrored ? picture.GetWidth() - 1 - x : x;
            if (column < 0 || column >= picture.GetWidth() || y < 0 || y >= picture.GetHeight() ||
                picture.GetRed(column, y) + picture.GetGreen(column, y) + picture.GetBlue(column, y) >= 3 * 128)
                continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

wxString InkText(const SMarkerInk& ink)
{
    return ink.Found() ? wxString::Format("%d..%d x %d..%d", ink.left, ink.right, ink.top, ink.bottom)
                       : wxString("no ink");
}

// The figures of a marker ("10" of "10." and of ". 10"), which Chromium
// names in the order of its direction.
wxString Figures(const wxString& marker)
{
    wxString figures;
    for (const wxUniChar c : marker)
        if (wxIsalnum(c))
            figures += c;
    return figures;
}
} // namespace

// Every item's line stands in Chromium where the canvas puts it, from the
// side its list starts, also where its text starts further in or before
// the first item's: its start within a pixel, its top as in the other
// walks. Every number and bullet stands where the canvas draws it, its ink
// within a pixel on every side, and the numbers are the canvas's. A
// right-to-left list is the canvas's mirrored: its lines start as far from
// the right as the canvas's from the left, and its markers stand there too.
TEST_P(ItemsStartingApartPublished, StandAndAreMarkedWhereTheCanvasDrawsThem)
{
    const SItemsApart& row = GetParam();
    CWebText* text = Text();
    ASSERT_NE(text, nullptr);
    View()->Select(nullptr, false);
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", wxString("items-apart-") + row.name);
    // The text's box as the canvas shows it.
    wxPoint corner = text->m_rect.GetPosition();
    View()->DocToClient(corner);
    const wxImage drawn = testutil::ScreenPixels(wxRect(Canvas()->ClientToScreen(corner), text->m_rect.GetSize()));
    ASSERT_TRUE(drawn.IsOk());
    const wxString artifacts = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/text-format";
    ASSERT_TRUE(wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    drawn.SaveFile(artifacts + "/items-apart-drawn-" + row.name + ".png", wxBITMAP_TYPE_PNG);

    // Each item's line on the canvas: its first word, where it starts from
    // the side its list starts, its top, the room of its marker (from a
    // little before its indent to where its line starts, within the line)
    // and its number.
    struct SItemLine
    {
        wxString word;
        int start = 0;
        int top = 0;
        wxRect room;
        wxString number;
    };
    std::vector<SItemLine> items;
    const wxRect inner = text->GetInnerRect(text->m_rect);
    const int before = row.hebrew ? text->m_rect.GetRight() - inner.GetRight() : inner.x - text->m_rect.x;
    for (wxRichTextObject* node : text->GetBuffer().GetChildren())
    {
        auto* paragraph = wxDynamicCast(node, wxRichTextParagraph);
        ASSERT_EQ(paragraph->GetLines().size(), 1u) << "every item is one line";
        const wxRichTextLine* line = paragraph->GetLines().front();
        SItemLine item;
        item.word = paragraph->GetTextForRange(line->GetAbsoluteRange()).BeforeFirst(' ');
        item.start = before + paragraph->GetPosition().x + line->GetPosition().x;
        item.top = inner.y - text->m_rect.y + paragraph->GetPosition().y + line->GetPosition().y;
        const int indent = before + paragraph->GetPosition().x +
                           wxRichTextObject::ConvertTenthsMMToPixels(96, paragraph->GetAttributes().GetLeftIndent());
        item.room = wxRect(indent - 4, item.top + 1, item.start - indent + 4, line->GetSize().y - 2);
        item.number = paragraph->GetBulletText();
        items.push_back(item);
    }
    ASSERT_EQ(items.size(), std::size(kFruits));
    ASSERT_GT(items[2].start, items[0].start) << "the third item's text starts further in than the first's";
    ASSERT_LT(items[4].start, items[0].start) << "the fifth item's text starts before the first's";
    if (row.list == CBulletsDlg::ListNumbers)
    {
        ASSERT_EQ(items[9].number, "10.");
    }

    const wxString page = Publish();
    const wxString shot = wxString("items-apart-published-") + row.name;
    std::vector<wxString> words;
    for (const SItemLine& item : items)
        words.push_back(item.word);
    std::vector<wxString> places;
    wxString error;
    ASSERT_TRUE(LineStartsInChromium(page, text->m_strID, words, places, error, shot, row.hebrew)) << error;
    ASSERT_EQ(places.size(), items.size());
    wxImage shown;
    ASSERT_TRUE(shown.LoadFile(artifacts + "/" + shot + ".png", wxBITMAP_TYPE_PNG));
    const std::vector<wxString> markers = MarkersInChromium(page);
    ASSERT_EQ(markers.size(), items.size());

    wxString apart;
    for (size_t i = 0; i < items.size(); ++i)
    {
        const SItemLine& item = items[i];
        long start = 0;
        long top = 0;
        ASSERT_TRUE(places[i].BeforeFirst(' ').ToLong(&start) && places[i].AfterFirst(' ').ToLong(&top)) << places[i];
        if (std::abs(start - item.start) > 1 || std::abs(top - item.top) > (row.layout == 1 ? 2 : 1))
            apart << wxString::Format("  line of item %zu: Chromium %ld, %ld\n    canvas %d, %d\n", i + 1, start, top,
                                      item.start, item.top);
        const SMarkerInk canvasInk = MarkerInk(drawn, item.room, false);
        const SMarkerInk browserInk = MarkerInk(shown, item.room, row.hebrew);
        if (!canvasInk.Found() || !browserInk.Found() || std::abs(canvasInk.left - browserInk.left) > 1 ||
            std::abs(canvasInk.right - browserInk.right) > 1 || std::abs(canvasInk.top - browserInk.top) > 1 ||
            std::abs(canvasInk.bottom - browserInk.bottom) > 1)
            apart << wxString::Format("  marker of item %zu: Chromium %s\n    canvas %s\n", i + 1, InkText(browserInk),
                                      InkText(canvasInk));
        if (row.list == CBulletsDlg::ListNumbers)
        {
            EXPECT_EQ(Figures(markers[i]), Figures(item.number)) << "item " << i + 1;
        }
        else
        {
            EXPECT_EQ(markers[i], wxString(wxUniChar(0x2022))) << "item " << i + 1;
        }
    }
    EXPECT_TRUE(apart.empty()) << "Lines (start from the side the list starts, top) and markers (ink, from that side, "
                                  "in pixels of the text's box) that stand apart:\n"
                               << apart.utf8_string();
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Lists, ItemsStartingApartPublished, ::testing::ValuesIn(kItemsApart),
                         [](const ::testing::TestParamInfo<SItemsApart>& info) { return std::string(info.param.name); });

namespace
{
// A length typed into a length row of the style editor (the border width,
// a side of the padding or the margin) that lies outside the style's range
// (also an exponent that makes it so) or that no browser reads as one
// length there (garbage, two lengths, a blank before the unit, a unit the
// browsers do not take there, "%" of a border width), then one the row
// takes, in any of the units it takes; and a number past its bounds in a
// number row, for the message it gives.
struct SLengthTyped
{
    const char* name;
    const char* row;
    const char* refused;
    const char* taken;
    const char* told;
    // The style's field the row writes, as text.
    wxString (*stored)(const CStyle& style);
};

void PrintTo(const SLengthTyped& row, std::ostream* out)
{
    *out << row.name;
}

constexpr const char* kLengthRange = "Value must be between 0 and 32767.";
constexpr const char* kOneLength = "Value must be one length, such as 2, 2px, 1.5em, 1rem, 12pt or 10%.";
constexpr const char* kOneBorderLength = "Value must be one length, such as 2, 2px, 0.5em or 3pt.";

const SLengthTyped kLengthsTyped[] = {
    {"BorderWidthBelowZero", "border_width", "-40", "3", kLengthRange,
     [](const CStyle& s) { return s.m_strBorderWidth; }},
    {"BorderWidthPastThePage", "border_width", "40000px", "1px", kLengthRange,
     [](const CStyle& s) { return s.m_strBorderWidth; }},
    {"PaddingBelowZero", "padding.top", "-60", "7", kLengthRange, [](const CStyle& s) { return s.m_strPaddingTop; }},
    {"PaddingPastThePage", "padding.right", "99999999999", "12px", kLengthRange,
     [](const CStyle& s) { return s.m_strPaddingRight; }},
    {"BorderRadiusPastItsBounds", "border_radius", "150", "8", "Value must be between 0 and 99.",
     [](const CStyle& s) { return wxString::Format("%d", s.m_nBorderRadius); }},
    {"BorderWidthWithAnExponentPastThePage", "border_width", "1e5px", "1E1px", kLengthRange,
     [](const CStyle& s) { return s.m_strBorderWidth; }},
    {"BorderWidthInPercent", "border_width", "10%", "0.2em", kOneBorderLength,
     [](const CStyle& s) { return s.m_strBorderWidth; }},
    {"BorderWidthWithABlankBeforeItsUnit", "border_width", " 3 px", "3PT", kOneBorderLength,
     [](const CStyle& s) { return s.m_strBorderWidth; }},
    {"PaddingInEmsPastThePage", "padding.top", "3000em", "1.5", kLengthRange,
     [](const CStyle& s) { return s.m_strPaddingTop; }},
    {"PaddingWithTwoLengths", "padding.left", "1px 2px", "2em", kOneLength,
     [](const CStyle& s) { return s.m_strPaddingLeft; }},
    {"PaddingInAnotherUnit", "padding.bottom", "2ex", "12pt", kOneLength,
     [](const CStyle& s) { return s.m_strPaddingBottom; }},
    {"PaddingOfLetters", "padding.right", "wide", "1rem", kOneLength,
     [](const CStyle& s) { return s.m_strPaddingRight; }},
    {"MarginAuto", "margin.top", "auto", "10%", kOneLength, [](const CStyle& s) { return s.m_strMarginTop; }},
    {"MarginInEms", "margin.left", "1 em", "-1em", kOneLength, [](const CStyle& s) { return s.m_strMarginLeft; }},
};

// A click of the real pointer at a point of the screen.
void ClickAt(const wxPoint& at)
{
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == at; }));
    sim.MouseClick();
}

// The border and the paddings Chromium gives the words of the style Body
// inside the object's element (the style's class): "top right bottom left"
// of each, in CSS pixels rounded to whole ones as the canvas draws them.
bool BoxInChromium(const wxString& page, const wxString& object, wxString& border, wxString& padding,
                   wxString& error)
{
    const wxString expression =
        "eval:(() => { const s = getComputedStyle(document.getElementById('bz_" + object + "')"
        ".querySelector('.' + '" + kBody + "'));"
        " const sides = p => ['top', 'right', 'bottom', 'left'].map(d => s.getPropertyValue(p(d)))"
        ".map(v => v.endsWith('px') ? Math.floor(parseFloat(v) + 0.5) + 'px' : v).join(' ');"
        " return sides(d => 'border-' + d + '-width') + '|' + sides(d => 'padding-' + d); })()";
    wxArrayString lines;
    if (!sitecheck::RunTool("drive-form.js", {wxFileName(page).GetPath(), wxFileName(page).GetFullName(), expression},
                            lines, error))
        return false;
    for (const wxString& line : lines)
        if (line.StartsWith("EVAL\t\""))
        {
            const wxString value = line.Mid(6).BeforeLast('"');
            border = value.BeforeFirst('|');
            padding = value.AfterFirst('|');
            return true;
        }
    error = wxJoin(lines, '\n');
    return false;
}

// The border and the paddings the canvas draws the object that applies the
// style with, as BoxInChromium gives them.
void BoxOnCanvas(CWebText& text, wxString& border, wxString& padding)
{
    const int width = text.GetBorderWidth();
    border = wxString::Format("%dpx %dpx %dpx %dpx", width, width, width, width);
    padding = wxString::Format("%dpx %dpx %dpx %dpx", text.GetPaddingTop(), text.GetPaddingRight(),
                               text.GetPaddingBottom(), text.GetPaddingLeft());
}

// The style Body gives a solid border and paddings; the text of the
// project applies it as a whole, and its first word is written in it.
class BoxOfAStyle : public TextOnAnHtml5Page
{
protected:
    void CompleteText(CBriselDoc& doc, CWebText& text) const override
    {
        TextOnAnHtml5Page::CompleteText(doc, text);
        CStyle* found = doc.FindStyle(kBody);
        ASSERT_NE(found, nullptr);
        CStyle& body = *found;
        body.m_clrBorder.Set(0, 0, 160);
        body.m_nBorderStyle = 4; // solid
        body.m_strBorderWidth = BorderWidth();
        const wxString* paddings = Paddings();
        body.m_strPaddingTop = paddings[0];
        body.m_strPaddingRight = paddings[1];
        body.m_strPaddingBottom = paddings[2];
        body.m_strPaddingLeft = paddings[3];
        text.m_strStyle = kBody;
    }
    virtual wxString BorderWidth() const { return "2"; }
    virtual const wxString* Paddings() const
    {
        static const wxString paddings[] = {"4", "4", "4", "4"};
        return paddings;
    }
};

class LengthTyped : public BoxOfAStyle, public ::testing::WithParamInterface<SLengthTyped>
{
};

// A project saved with the border width and paddings of its style out of
// the style's range, as a damaged or hand-made file holds them.
class BoxOfAStyleStored : public BoxOfAStyle
{
protected:
    wxString BorderWidth() const override { return "-40"; }
    const wxString* Paddings() const override
    {
        static const wxString paddings[] = {"-60", "99999999999", "5px", ""};
        return paddings;
    }
};
// A project saved before the style editor refused lengths that no browser
// reads as one length, or took only whole pixels: an exponent, a fraction,
// a blank before the unit, ems and a capital exponent.
class BoxOfAStyleStoredAsTyped : public BoxOfAStyle
{
protected:
    wxString BorderWidth() const override { return "1e1px"; }
    const wxString* Paddings() const override
    {
        static const wxString paddings[] = {"1.5", " 3 px", "5em", "1E1px"};
        return paddings;
    }
};
} // namespace

// Format > Style Manager..., Body edited: a length typed with the keys into
// the border width or a side of the padding or the margin outside the
// style's range, or that the browsers would read as another number than
// the canvas, is refused with a message as the number rows give theirs,
// and the row keeps it for the designer to change; the length typed then
// is taken. The canvas draws the text with the border and paddings
// Chromium gives it.
TEST_P(LengthTyped, IsRefusedUnlessTheCanvasAndThePageReadOneNumber)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const SLengthTyped& row = GetParam();
    const int body = BodyStyle();
    ASSERT_GE(body, 0);
    std::vector<wxString> told;
    wxString kept;
    wxString stored;
    int sheets = 0;
    int editors = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            told.push_back(message->GetMessage());
            return wxID_OK;
        }
        if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&dialog))
        {
            ++sheets;
            sheet->CallAfter([body, sheet] {
                auto* general = dynamic_cast<CStyleManagerDlg*>(sheet->GetBookCtrl()->GetPage(0));
                ASSERT_NE(general, nullptr);
                general->SelectRow(body);
                PressButtonWindow(general->FindWindow(CStyleListPanel::ID_EDIT));
                PressButtonWindow(sheet->FindWindow(wxID_OK));
            });
            return sheet->ShowModal();
        }
        if (auto* style = dynamic_cast<CAddStyleDlg*>(&dialog))
        {
            ++editors;
            style->CallAfter([&, style] {
                EXPECT_TRUE(WaitFor([&] { return style->IsActive(); })) << "the editor has the keyboard";
                wxPropertyGrid* grid = style->GetGrid();
                grid->Expand("padding");
                grid->Expand("margin");
                wxPGProperty* length = style->FindRow(row.row);
                ASSERT_NE(length, nullptr);
                grid->EnsureVisible(length);
                MainFrameSite::FlushIdle();
                // The row's value clicked with the pointer opens its field.
                const wxRect place = grid->GetPropertyRect(length, length);
                const wxPoint client =
                    grid->CalcScrolledPosition(wxPoint(grid->GetSplitterPosition() + 20, place.y + place.height / 2));
                ClickAt(grid->ClientToScreen(client));
                ASSERT_FALSE(HasFatalFailure());
                wxTextCtrl* field = nullptr;
                ASSERT_TRUE(WaitFor([&] {
                    field = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
                    return field && wxWindow::FindFocus() == field;
                })) << "the row's field has the keyboard";
                wxUIActionSimulator sim;
                for (const char* typed : {row.refused, row.taken})
                {
                    // The whole value selected and typed over; on a busy
                    // machine the click's release can reach the field after
                    // the selection and put the caret at its end (the typed
                    // text then follows the old value): typed over again.
                    for (int attempt = 0; attempt < 3 && field->GetValue() != typed; ++attempt)
                    {
                        MainFrameSite::FlushIdle();
                        field->SelectAll();
                        sim.Text(typed);
                        WaitFor([&] { return field->GetValue() == typed; });
                    }
                    EXPECT_EQ(field->GetValue(), wxString(typed)) << "the field holds what was typed";
                    sim.Char(WXK_RETURN);
                    MainFrameSite::FlushIdle();
                    if (typed == row.refused)
                    {
                        kept = field->GetValue();
                        stored = CAddStyleDlg::CopyText(length);
                        testutil::SaveScreenshot(style, "text-format", wxString("style-length-refused-") + row.name);
                    }
                }
                // A length refused that should have been taken leaves the
                // editor with its field refusing to be left: it is
                // cancelled, so that the walk ends and says so.
                const wxWindow* ok = style->FindWindow(told.size() > 1 ? wxID_CANCEL : wxID_OK);
                ClickAt(ok->GetScreenPosition() + ok->GetSize() / 2);
            });
            return style->ShowModal();
        }
        return Answer(dialog);
    };
    ClickMenuItem(m_frame, ID_FORMAT_STYLES, wxString("style-manager-") + row.name);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor([&] { return sheets == 1 && !IsModalDialogShown(); })) << "the style manager was shown";
    m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
    ASSERT_EQ(editors, 1);
    EXPECT_EQ(told, std::vector<wxString>{row.told}) << "the designer is told";
    EXPECT_EQ(kept, wxString(row.refused)) << "the row keeps what was typed";
    EXPECT_NE(stored, wxString(row.refused)) << "and the style does not take it";
    EXPECT_EQ(row.stored(Doc()->m_arrStyles[body]), wxString(row.taken)) << "the number typed then is taken";

    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", wxString("style-length-drawn-") + row.name);
    wxString canvasBorder;
    wxString canvasPadding;
    BoxOnCanvas(*Text(), canvasBorder, canvasPadding);
    const wxString page = Publish();
    wxString border;
    wxString padding;
    wxString error;
    ASSERT_TRUE(BoxInChromium(page, Text()->m_strID, border, padding, error)) << error;
    EXPECT_EQ(border, canvasBorder) << "the border Chromium draws";
    EXPECT_EQ(padding, canvasPadding) << "the paddings Chromium gives";
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Rows, LengthTyped, ::testing::ValuesIn(kLengthsTyped),
                         [](const ::testing::TestParamInfo<SLengthTyped>& info) { return std::string(info.param.name); });

// Opened, a project whose style holds a border width and paddings out of
// the style's range has them within it: the canvas draws the text with the
// border and paddings Chromium gives the published page, and the style
// editor shows them.
TEST_F(BoxOfAStyleStored, IsReadWithItsLengthsInTheStylesRange)
{
    const CStyle& body = Doc()->m_arrStyles[BodyStyle()];
    EXPECT_EQ(body.m_strBorderWidth, wxString("0"));
    EXPECT_EQ(body.m_strPaddingTop, wxString("0"));
    EXPECT_EQ(body.m_strPaddingRight, wxString("32767"));
    EXPECT_EQ(body.m_strPaddingBottom, wxString("5px"));
    EXPECT_EQ(body.m_strPaddingLeft, wxString());
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", "style-lengths-opened");
    wxString canvasBorder;
    wxString canvasPadding;
    BoxOnCanvas(*Text(), canvasBorder, canvasPadding);
    const wxString page = Publish();
    wxString border;
    wxString padding;
    wxString error;
    ASSERT_TRUE(BoxInChromium(page, Text()->m_strID, border, padding, error)) << error;
    EXPECT_EQ(border, canvasBorder) << "the border Chromium draws";
    EXPECT_EQ(padding, canvasPadding) << "the paddings Chromium gives";
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

// Opened, a project whose style holds lengths typed in other forms than a
// whole number of pixels keeps them as stored: the style editor shows them,
// and the canvas draws the text with the border and paddings Chromium gives
// the published text, where a length no browser reads is none.
TEST_F(BoxOfAStyleStoredAsTyped, KeepsItsLengthsAsStored)
{
    const CStyle& body = Doc()->m_arrStyles[BodyStyle()];
    EXPECT_EQ(body.m_strBorderWidth, wxString("1e1px"));
    EXPECT_EQ(body.m_strPaddingTop, wxString("1.5"));
    EXPECT_EQ(body.m_strPaddingRight, wxString(" 3 px"));
    EXPECT_EQ(body.m_strPaddingBottom, wxString("5em"));
    EXPECT_EQ(body.m_strPaddingLeft, wxString("1E1px"));
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", "style-lengths-as-typed-opened");
    wxString canvasBorder;
    wxString canvasPadding;
    BoxOnCanvas(*Text(), canvasBorder, canvasPadding);
    // 5 ems of the style's 11 points (15 pixels).
    EXPECT_EQ(canvasBorder, "10px 10px 10px 10px");
    EXPECT_EQ(canvasPadding, "2px 0px 75px 10px");
    const wxString page = Publish();
    wxString border;
    wxString padding;
    wxString error;
    ASSERT_TRUE(BoxInChromium(page, Text()->m_strID, border, padding, error)) << error;
    EXPECT_EQ(border, canvasBorder) << "the border Chromium draws";
    EXPECT_EQ(padding, canvasPadding) << "the paddings Chromium gives";
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

namespace
{
constexpr const char* kButton = "Button1";

// The project's style Body gives its box lengths in ems, points and "%",
// and a push button on the page applies it beside the text: the border
// width 3 points, the paddings 1em, 2em, 12pt and 10% (top, right, bottom,
// left), the margins the same. With a colour for the border, or with none
// and a solid border style.
class BoxOfAStyleStoredWithUnits : public TextOnAnHtml5Page, public ::testing::WithParamInterface<bool>
{
protected:
    void CompleteText(CBriselDoc& doc, CWebText& text) const override
    {
        TextOnAnHtml5Page::CompleteText(doc, text);
        CStyle* body = doc.FindStyle(kBody);
        ASSERT_NE(body, nullptr);
        if (GetParam())
            body->m_clrBorder.Set(0, 0, 160);
        body->m_nBorderStyle = 4; // solid
        body->m_strBorderWidth = "3pt";
        body->m_strPaddingTop = body->m_strMarginTop = "1em";
        body->m_strPaddingRight = body->m_strMarginRight = "2em";
        body->m_strPaddingBottom = body->m_strMarginBottom = "12pt";
        body->m_strPaddingLeft = body->m_strMarginLeft = "10%";
        // The text applies the style as a whole, and its first word is
        // written in it.
        text.m_strStyle = kBody;
        text.m_rect = wxRect(40, 40, 320, 100);
    }
    void CompletePage(CBriselDoc& doc, CBriselPageItem& item) const override
    {
        // A page of 970 pixels centred in the browser's window: the button's
        // paddings in "%" are of its width there.
        item.m_Page.m_sizePage = wxSize(970, 600);
        item.m_Page.m_bCenterInBrowser = true;
        auto* button = new CWebButton(wxRect(40, 200, 320, 80), CWebButton::PushButton);
        button->m_pDoc = &doc;
        button->m_pPageItem = &item;
        button->m_nObjectID = 2;
        button->m_strID = kButton;
        button->m_value = "Send";
        button->m_strStyle = kBody;
        item.m_Page.m_arrObjects.push_back(button);
    }

    CWebButton* Button() const
    {
        for (CBriselObject* object : Doc()->m_arrPageItems.front()->m_Page.m_arrObjects)
            if (auto* button = wxDynamicCast(object, CWebButton))
                return button;
        return nullptr;
    }

    // The box lengths of the style as the project holds them.
    static std::vector<wxString> Lengths(const CStyle& style)
    {
        return {style.m_strBorderWidth, style.m_strPaddingTop,   style.m_strPaddingRight, style.m_strPaddingBottom,
                style.m_strPaddingLeft, style.m_strMarginTop,    style.m_strMarginRight,  style.m_strMarginBottom,
                style.m_strMarginLeft};
    }
    static std::vector<wxString> StoredLengths()
    {
        return {"3pt", "1em", "2em", "12pt", "10%", "1em", "2em", "12pt", "10%"};
    }
};

// The border box Chromium gives the button's element, its border widths
// and its paddings (each rounded to whole pixels, as the canvas draws
// them) and its border colour: "width height | top right bottom left |
// top right bottom left | colour".
bool ButtonBoxInChromium(const wxString& page, wxString& box, wxString& error)
{
    const wxString expression =
        wxString("eval:(() => { const e = document.getElementById('") + kButton +
        "'); const s = getComputedStyle(e); const r = e.getBoundingClientRect();"
        " const px = v => Math.floor(parseFloat(v) + 0.5) + 'px';"
        " const sides = p => ['top', 'right', 'bottom', 'left'].map(d => px(s.getPropertyValue(p(d)))).join(' ');"
        " return r.width + ' ' + r.height + ' | ' + sides(d => 'border-' + d + '-width') + ' | '"
        " + sides(d => 'padding-' + d) + ' | ' + s.borderTopColor + ' ' + s.borderTopStyle; })()";
    wxArrayString lines;
    if (!sitecheck::RunTool("drive-form.js",
                            {wxFileName(page).GetPath(), wxFileName(page).GetFullName(),
                             "shot:#" + wxString(kButton) + "=" + wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) +
                                 "/text-format/style-units-button-page.png",
                             expression},
                            lines, error))
        return false;
    for (const wxString& line : lines)
        if (line.StartsWith("EVAL\t\""))
        {
            box = line.Mid(6).BeforeLast('"');
            return true;
        }
    error = wxJoin(lines, '\n');
    return false;
}

// How the canvas draws the button's box: the extent of the pixels of the
// border colour and how deep the border runs in from the left and the top
// at the box's middle, read from the screen; "width height | top right
// bottom left" as Chromium's box gives them (the border as deep on every
// side, as the style gives it).
wxString ButtonBoxOnScreen(const wxImage& shown, const wxColour& border)
{
    const auto isBorder = [&](int x, int y) {
        return std::abs(shown.GetRed(x, y) - border.Red()) + std::abs(shown.GetGreen(x, y) - border.Green()) +
                   std::abs(shown.GetBlue(x, y) - border.Blue()) <
               24;
    };
    int left = shown.GetWidth();
    int top = shown.GetHeight();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            if (isBorder(x, y))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return "no border";
    int deep = 0;
    const int middle = (top + bottom) / 2;
    while (left + deep <= right && isBorder(left + deep, middle))
        ++deep;
    int deepTop = 0;
    const int centre = (left + right) / 2;
    while (top + deepTop <= bottom && isBorder(centre, top + deepTop))
        ++deepTop;
    return wxString::Format("%d %d | %dpx %dpx %dpx %dpx", right - left + 1, bottom - top + 1, deepTop, deep, deepTop,
                            deep);
}
} // namespace

// Opened in the window, a project whose style holds its box lengths in
// ems, points and "%" keeps them as stored: the style editor's rows show
// them, the canvas draws the button that applies the style with the border
// and paddings Chromium computes for the published button (ems of the
// style's 11 points, 15 pixels; 12 points 16 pixels; 10 % of the 970
// pixels of the page the button is placed on) and its border inside its
// box, in the colour Chromium draws it with, black where the style names
// none. File > Save keeps the lengths as they were, and the published style
// sheet writes them as stored.
TEST_P(BoxOfAStyleStoredWithUnits, IsDrawnAsChromiumComputesIt)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const int body = BodyStyle();
    ASSERT_GE(body, 0);
    EXPECT_EQ(Lengths(Doc()->m_arrStyles[body]), StoredLengths()) << "opened as stored";

    // The style editor's rows, as Format > Style Manager... shows them.
    std::vector<wxString> shown;
    int sheets = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(&dialog))
        {
            ++sheets;
            sheet->CallAfter([body, sheet] {
                auto* general = dynamic_cast<CStyleManagerDlg*>(sheet->GetBookCtrl()->GetPage(0));
                ASSERT_NE(general, nullptr);
                general->SelectRow(body);
                PressButtonWindow(general->FindWindow(CStyleListPanel::ID_EDIT));
                PressButtonWindow(sheet->FindWindow(wxID_CANCEL));
            });
            return sheet->ShowModal();
        }
        if (auto* style = dynamic_cast<CAddStyleDlg*>(&dialog))
        {
            style->CallAfter([&, style] {
                WaitFor([&] { return style->IsActive(); });
                style->GetGrid()->Expand("padding");
                style->GetGrid()->Expand("margin");
                style->GetGrid()->EnsureVisible(style->FindRow("margin.left"));
                MainFrameSite::FlushIdle();
                for (const char* row : {"border_width", "padding.top", "padding.right", "padding.bottom",
                                        "padding.left", "margin.top", "margin.right", "margin.bottom", "margin.left"})
                {
                    wxPGProperty* property = style->FindRow(row);
                    shown.push_back(property ? property->GetValueAsString() : wxString("no row"));
                }
                testutil::SaveScreenshot(style, "text-format", "style-units-editor");
                PressButtonWindow(style->FindWindow(wxID_CANCEL));
            });
            return style->ShowModal();
        }
        return Answer(dialog);
    };
    ClickMenuItem(m_frame, ID_FORMAT_STYLES, "style-units-manager");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor([&] { return sheets == 1 && !IsModalDialogShown(); })) << "the style manager was shown";
    m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
    EXPECT_EQ(shown, StoredLengths()) << "the editor shows them as stored";

    CWebButton* button = Button();
    ASSERT_NE(button, nullptr);
    View()->Select(nullptr, false);
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "text-format", GetParam() ? "style-units-drawn" : "style-units-drawn-black");
    // The button's box on the screen, with room around it.
    wxRect place = button->m_rect;
    place.Inflate(6);
    wxPoint corner = place.GetPosition();
    View()->DocToClient(corner);
    const wxImage pixels = testutil::ScreenPixels(wxRect(Canvas()->ClientToScreen(corner), place.GetSize()));
    ASSERT_TRUE(pixels.IsOk());
    const wxColour colour = GetParam() ? wxColour(0, 0, 160) : *wxBLACK;
    const wxString drawn = ButtonBoxOnScreen(pixels, colour);
    const wxString paddings = wxString::Format("%dpx %dpx %dpx %dpx", button->GetPaddingTop(),
                                               button->GetPaddingRight(), button->GetPaddingBottom(),
                                               button->GetPaddingLeft());
    EXPECT_EQ(paddings, "15px 30px 16px 97px");

    Doc()->Modify(true);
    ASSERT_TRUE(Command(wxID_SAVE));
    FlushIdle();
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc saved;
        CBriselUi::Install(ui);
        saved.m_bOffScreen = true;
        wxString error;
        ASSERT_TRUE(saved.OpenProject(m_strPath, error)) << error;
        const CStyle* style = saved.FindStyle(kBody);
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(Lengths(*style), StoredLengths()) << "saved as stored";
    }

    const wxString page = Publish();
    wxString css;
    ASSERT_TRUE(wxFFile(page).ReadAll(&css));
    wxString sheet;
    for (const char* name : {"index.css", "css/index.css", "style.css"})
        if (wxFileName::FileExists(wxFileName(page).GetPath() + "/" + name))
            wxFFile(wxFileName(page).GetPath() + "/" + name).ReadAll(&sheet);
    css += sheet;
    EXPECT_TRUE(css.Contains("   padding: 1em 2em 12pt 10%;\r\n")) << "the style sheet writes them as stored";
    EXPECT_TRUE(css.Contains("   margin: 1em 2em 12pt 10%;\r\n"));
    EXPECT_TRUE(css.Contains(GetParam() ? "   border: 3pt #0000A0 solid;\r\n" : "   border: 3pt #000000 solid;\r\n"));
    wxString box;
    wxString error;
    ASSERT_TRUE(ButtonBoxInChromium(page, box, error)) << error;
    const wxString expectedColour = GetParam() ? "rgb(0, 0, 160) solid" : "rgb(0, 0, 0) solid";
    EXPECT_EQ(box, wxString::Format("%d %d | %s | %s | %s", button->m_rect.width, button->m_rect.height,
                                    "4px 4px 4px 4px", paddings, expectedColour))
        << "the button Chromium computes";
    EXPECT_EQ(box.BeforeFirst('|').Trim() + " | " + box.AfterFirst('|').BeforeFirst('|').Trim(false).Trim(), drawn)
        << "the box and the border the canvas draws";
    wxString canvasBorder;
    wxString canvasPadding;
    BoxOnCanvas(*Text(), canvasBorder, canvasPadding);
    wxString textBorder;
    wxString textPadding;
    ASSERT_TRUE(BoxInChromium(page, Text()->m_strID, textBorder, textPadding, error)) << error;
    EXPECT_EQ(textBorder, canvasBorder) << "the border Chromium draws around the words";
    EXPECT_EQ(textPadding.BeforeLast(' '), canvasPadding.BeforeLast(' ')) << "the paddings in ems and points";
    ExpectValidPage(page);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

INSTANTIATE_TEST_SUITE_P(Borders, BoxOfAStyleStoredWithUnits, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Coloured" : "WithoutAColour");
                         });
