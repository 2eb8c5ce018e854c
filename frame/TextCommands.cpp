#include "frame/TextCommands.h"

#include "core/ModalDialog.h"
#include "core/Resources.h"
#include "core/StringHelpers.h"
#include "core/XmlFile.h"
#include "frame/CommandIds.h"

#include <wx/convauto.h>
#include <wx/filename.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/richtext/richtextsymboldlg.h>

#include <algorithm>

namespace
{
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
    source.Replace(kParagraphBreak, "|");
    wxArrayString pieces;
    const int count = Split(source, "|", pieces);
    wxString result;
    for (int i = 0; i < std::min(count, n); ++i)
        result << pieces[i] << kParagraphBreak;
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
    return id - ID_LOREM_IPSUM_FIRST + 1;
}

int CTextCommands::LoremWordCount(int id)
{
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
    editor->WriteText(wxString(ch));
}

void CTextCommands::InsertLorem(wxRichTextCtrl* editor, int id)
{
    if (!editor || !editor->IsShown())
        return;
    const wxString text = LoremForCommand(GetLorumIspum(), id);
    if (text.empty())
        return;
    editor->SelectNone();
    editor->WriteText(text);
}

void CTextCommands::InsertSymbolFromPicker(wxRichTextCtrl* editor, wxWindow* parent)
{
    if (!editor || !editor->IsShown())
        return;
    wxRichTextAttr attr;
    attr.SetFlags(wxTEXT_ATTR_FONT | wxTEXT_ATTR_FONT_ENCODING | wxTEXT_ATTR_FONT_FAMILY);
    wxString normalFont;
    if (editor->GetStyle(editor->GetInsertionPoint(), attr) && attr.HasFont())
    {
        const wxFont font = attr.GetFont();
        if (font.IsOk())
            normalFont = font.GetFaceName();
    }
    wxSymbolPickerDialog dialog("*", wxEmptyString, normalFont, parent, wxID_ANY, _("Symbols"), wxDefaultPosition,
                                wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxCLOSE_BOX);
    if (ShowModalDialog(dialog) != wxID_OK || dialog.GetSymbol().empty())
        return;
    const long position = editor->GetInsertionPoint();
    editor->WriteText(dialog.GetSymbol());
    if (!dialog.GetFontName().empty())
    {
        wxFont font = attr.GetFont().IsOk() ? attr.GetFont() : editor->GetFont();
        font.SetFaceName(dialog.GetFontName());
        wxRichTextAttr symbolAttr;
        symbolAttr.SetFont(font);
        symbolAttr.SetFlags(symbolAttr.GetFlags() & ~wxTEXT_ATTR_FONT_PIXEL_SIZE);
        editor->SetStyle(position, position + 1, symbolAttr);
    }
}
