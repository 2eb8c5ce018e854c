// The commands that write into the text being edited in place: a fixed
// symbol, a symbol from the symbol picker, and placeholder paragraphs or
// words from the program's "loremipsum.txt". The main window's handlers
// pass the canvas's in-place editor, or null while no text is edited; every
// command then does nothing.
#pragma once

#include <wx/string.h>

#include <functional>

class wxRichTextCtrl;
class wxWindow;

// The whole text of "loremipsum.txt" in the resources folder, line ends as
// they are; "" when it cannot be read.
wxString GetLorumIspum();

class CTextCommands
{
public:
    // The character a fixed-symbol command writes, 0 for another id.
    static wchar_t SymbolForCommand(int id);

    // The first n paragraphs of text (paragraphs end at CR LF CR LF),
    // separated by an empty line, with no line end after the last.
    static wxString LoremParagraphs(const wxString& text, int n);
    // The first n words of text, single spaces between them, no space
    // before "." and ",", never ending in a space or a comma.
    static wxString LoremWords(const wxString& text, int n);
    // The count of paragraphs or words the placeholder command id inserts;
    // 0 for another id.
    static int LoremParagraphCount(int id);
    static int LoremWordCount(int id);
    // The placeholder text a command id inserts, from text.
    static wxString LoremForCommand(const wxString& text, int id);

    // Writes ch at the caret of editor.
    static void InsertSymbol(wxRichTextCtrl* editor, wchar_t ch);
    // The placeholder command id: reads the file and writes the text at the
    // caret, the selection cleared first.
    static void InsertLorem(wxRichTextCtrl* editor, int id);
    // The symbol picker over editor; the chosen symbol is written at the
    // caret, in the chosen font when one was chosen. stillShown, when
    // given, tells after the picker whether editor is still the one shown
    // (a backup may have ended it meanwhile): else nothing is written.
    static void InsertSymbolFromPicker(wxRichTextCtrl* editor, wxWindow* parent,
                                       const std::function<bool()>& stillShown = {});
};
