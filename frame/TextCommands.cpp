/*
 * Turns command ids into text and writes it into a rich text editor. Placeholder text passes
 * through pure string functions: the file's text is read afresh for each command, the id is
 * decoded to a paragraph or word count, and that many pieces are cut from the front. Zero or an
 * empty string means "not mine" or "nothing to write" at each stage, and the inserting functions
 * then leave the editor untouched. No state is kept between calls.
 */
#include "frame/TextCommands.h"

#include "core/ModalDialog.h"
#include "core/Resources.h"
#include "core/StringHelpers.h"
#include "core/XmlFile.h"
#include "commands/CommandIds.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/richtext/richtextsymboldlg.h>

#include <algorithm>

namespace
{
// Serves both as the separator looked for in the source and as the one written back, so a text
// with bare LF line ends counts as a single paragraph.
const wchar_t* const kParagraphBreak = L"\r\n\r\n";
}

wxString GetLorumIspum()
{
    const wxString path = wxFileName(GetResourcesFolder(), "loremipsum.txt").GetFullPath();
    if (!wxFileName::FileExists(path))
        return wxString();
    wxXmlFile file(path);
    if (!file.Open(wxConvAuto()))
        return wxString();
    return file.m_Text;
}

// Each code is below 0x10000 and so fits one wchar_t even where that is 16 bits wide; InsertSymbol
// ignores the 0 of an unknown id.
wchar_t CTextCommands::SymbolForCommand(int id)
{
    switch (id)
    {
    case ID_INSERT_SYMBOL_BULLET:
        return 0x2022;
    case ID_INSERT_SYMBOL_COPYRIGHT:
        return 0x00A9;
    case ID_INSERT_SYMBOL_REGISTERED:
        return 0x00AE;
    case ID_INSERT_SYMBOL_TRADEMARK:
        return 0x2122;
    case ID_INSERT_SYMBOL_EURO_SIGN:
        return 0x20AC;
    case ID_INSERT_SYMBOL_POUND_SIGN:
        return 0x00A3;
    case ID_INSERT_SYMBOL_YEN_SIGN:
        return 0x00A5;
    default:
        return 0;
    }
}

wxString CTextCommands::LoremParagraphs(const wxString& text, int n)
{
    wxString source = text;
    // Split gets a one-character separator in place of the four-character break.
    source.Replace(kParagraphBreak, "|");
    wxArrayString pieces;
    const int count = Split(source, "|", pieces);
    wxString result;
    for (int i = 0; i < std::min(count, n); ++i)
        result << pieces[i] << kParagraphBreak;
    // The loop above ends every paragraph with a break, so the last one has to be stripped again.
    while (!result.empty() && (result.Last() == '\r' || result.Last() == '\n'))
        result.RemoveLast();
    return result;
}

wxString CTextCommands::LoremWords(const wxString& text, int n)
{
    wxString source = text;
    source.Replace(kParagraphBreak, " ");
    wxArrayString pieces;
    const int count = Split(source, " ", pieces);
    wxString result;
    for (int i = 0; i < std::min(count, n); ++i)
        result << pieces[i] << ' ';
    // Punctuation is joined to its word before the trimming below, which then finds a comma left
    // at the cut: two words of "sit amet, elit" give "sit amet".
    result.Replace(" .", ".");
    result.Replace(" ,", ",");
    while (!result.empty() && (result.Last() == ',' || result.Last() == ' '))
        result.RemoveLast();
    return result;
}

int CTextCommands::LoremParagraphCount(int id)
{
    if (id < ID_LOREM_IPSUM_FIRST || id > ID_LOREM_IPSUM_LAST)
        return 0;
    // The ids are consecutive: the first gives 1, the third gives 3.
    return id - ID_LOREM_IPSUM_FIRST + 1;
}

int CTextCommands::LoremWordCount(int id)
{
    // One entry per id, in id order: the first id plus 3 gives 100. A new id in the range needs
    // its entry here, or the index runs past the table.
    static const int kCounts[] = {10, 25, 50, 100, 250, 500, 1000};
    if (id < ID_LOREM_IPSUM_WORDS_FIRST || id > ID_LOREM_IPSUM_WORDS_LAST)
        return 0;
    return kCounts[id - ID_LOREM_IPSUM_WORDS_FIRST];
}

wxString CTextCommands::LoremForCommand(const wxString& text, int id)
{
    if (const int paragraphs = LoremParagraphCount(id))
        return LoremParagraphs(text, paragraphs);
    const int words = LoremWordCount(id);
    if (!words)
        return wxString();
    // A thousand words take the text twice, so that a short file still fills them.
    return LoremWords(id == ID_LOREM_IPSUM_WORDS_LAST ? text + text : text, words);
}

void CTextCommands::InsertSymbol(wxRichTextCtrl* editor, wchar_t ch)
{
    if (!editor || !editor->IsShown() || !ch)
        return;
    // As the character typed: over the selection.
    CHtmlRichTextCtrl::TypeText(*editor, wxString(ch));
}

void CTextCommands::InsertLorem(wxRichTextCtrl* editor, int id)
{
    if (!editor || !editor->IsShown())
        return;
    const wxString text = LoremForCommand(GetLorumIspum(), id);
    if (text.empty())
        return;
    // Selected text is kept, unlike with a symbol, which replaces it.
    editor->SelectNone();
    editor->WriteText(text);
}

void CTextCommands::InsertSymbolFromPicker(wxRichTextCtrl* editor, wxWindow* parent,
                                          const std::function<bool()>& stillShown)
{
    if (!editor || !editor->IsShown())
        return;
    // Face names are kept as names: a face that is not installed here keeps
    // its name (the site's visitors may have it), which a font object drops.
    wxRichTextAttr attr;
    attr.SetFlags(wxTEXT_ATTR_FONT_FACE);
    wxString normalFont;
    if (editor->GetStyle(editor->GetInsertionPoint(), attr) && attr.HasFontFaceName())
        normalFont = attr.GetFontFaceName();
    wxSymbolPickerDialog dialog("*", wxEmptyString, normalFont, parent, wxID_ANY, _("Symbols"), wxDefaultPosition,
                                wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxCLOSE_BOX);
    // stillShown is asked last, once the dialog's own event loop has ended, and before editor is
    // touched again.
    if (ShowModalDialog(dialog) != wxID_OK || dialog.GetSymbol().empty() || (stillShown && !stillShown()))
        return;
    // As the character typed: over the selection.
    const wxRichTextRange written = CHtmlRichTextCtrl::TypeText(*editor, dialog.GetSymbol());
    if (!dialog.GetFontName().empty())
    {
        wxRichTextAttr symbolAttr;
        symbolAttr.SetFontFaceName(dialog.GetFontName());
        // Only the range just written gets the font, as a character style that leaves the
        // paragraph's own style alone and can be undone.
        editor->SetStyleEx(written, symbolAttr, wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    }
}
