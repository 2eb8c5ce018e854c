/*
 * Keeps the font, size and style choices in step with the rich text at the caret or selection.
 * Update tests each choice for being visible and unfocused before handing it to its own function,
 * which reads the editor's attributes and looks for a matching entry. Nothing is remembered
 * between calls: the current selection of each choice is the only state compared against.
 */
#include "frame/FormatChoices.h"

#include "controls/FontList.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"

#include <wx/choice.h>
#include <wx/richtext/richtextctrl.h>

#include <algorithm>
#include <iterator>

namespace
{
// Whether idle processing may change the choice now.
bool MayChange(const wxChoice* choice)
{
    // The null test comes first, so a missing choice is simply skipped by Update.
    return choice && choice->IsShownOnScreen() && wxWindow::FindFocus() != choice;
}

// An entry that was not found leaves the selection as it is; one already selected is not set
// again, which spares needless repainting on idle.
void Select(wxChoice& choice, int entry)
{
    if (entry != wxNOT_FOUND && entry != choice.GetSelection())
        choice.SetSelection(entry);
}
} // namespace

void CFormatChoices::Update(wxRichTextCtrl& editor, wxChoice* style, wxChoice* font, wxChoice* size)
{
    if (MayChange(font))
        UpdateFont(editor, *font);
    if (MayChange(size))
        UpdateSize(editor, *size);
    if (MayChange(style))
        UpdateStyle(editor, *style);
}

void CFormatChoices::UpdateFont(wxRichTextCtrl& editor, wxChoice& font)
{
    wxRichTextRange range;
    if (editor.HasSelection())
        range = editor.GetSelectionRange();
    else
    {
        long caret = editor.GetCaretPosition();
        // A caret position of -1 means the caret stands before the first character, where there is
        // no character to its left to read; the end of the text is used instead.
        if (caret == -1)
            caret = editor.GetLastPosition() - 1;
        // The end of the range is exclusive: a caret position of 5 gives (5, 6), the single
        // character at 5.
        range = wxRichTextRange(caret, caret + 1);
    }
    wxRichTextAttr attr;
    if (!editor.GetStyleForRange(range, attr))
        return;
    // The attributes hold only what the whole range has in common, so a selection with two faces
    // carries none and falls through to the basic style, then to the control's own font.
    wxString face = attr.HasFontFaceName() ? attr.GetFontFaceName() : wxString();
    if (face.empty() && editor.GetBasicStyle().HasFontFaceName())
        face = editor.GetBasicStyle().GetFontFaceName();
    if (face.empty())
        face = editor.GetFont().GetFaceName();
    // The search ignores case, so "arial" finds "Arial".
    int entry = face.empty() ? wxNOT_FOUND : font.FindString(face, false);
    if (entry != wxNOT_FOUND && font.GetString(entry) == CFontList::MoreFontsEntry())
        entry = wxNOT_FOUND;
    // A face the list lacks shows as no entry: keeping the previous text's
    // face, or the command entry, would tell the user something untrue.
    if (entry != font.GetSelection())
        font.SetSelection(entry);
}

void CFormatChoices::ClearFontCommandEntry(wxChoice& font, bool webSafeList)
{
    if (CFontList::IsMoreFontsSelected(&font, webSafeList))
        font.SetSelection(wxNOT_FOUND);
}

void CFormatChoices::Reset(wxChoice* style, wxChoice* font, wxChoice* size)
{
    if (style && style->GetCount())
        style->SetSelection(0);
    if (font && font->GetCount())
        font->SetSelection(0);
    // Entry 4 exists only from five entries on; a shorter list keeps its selection.
    if (size && size->GetCount() > 4)
        size->SetSelection(4);
}

void CFormatChoices::UpdateSize(wxRichTextCtrl& editor, wxChoice& size)
{
    wxRichTextRange range;
    if (editor.HasSelection())
        range = editor.GetSelectionRange();
    else
    {
        const long caret = editor.GetCaretPosition();
        range = wxRichTextRange(caret, caret + 1);
    }
    wxRichTextAttr attr;
    editor.GetStyleForRange(range, attr);
    if (!attr.HasFontSize())
    {
        Select(size, DefaultSizeEntry);
        return;
    }
    const wxFont face = attr.GetFont();
    // The attribute's own number may be in pixels, while the font built from it answers in points,
    // which is what the entries are compared with.
    const int points = face.IsOk() ? face.GetPointSize() : attr.GetFontSize();
    Select(size, size.FindString(wxString::Format("%d", points), false));
}

void CFormatChoices::UpdateStyle(wxRichTextCtrl& editor, wxChoice& style)
{
    wxRichTextAttr attr;
    editor.GetStyle(editor.GetAdjustedCaretPosition(editor.GetCaretPosition()), attr);
    const wxString caretName = FromSafeAttribute(attr.GetCharacterStyleName());
    const int selected = style.GetSelection();
    const wxString selectedName = selected == wxNOT_FOUND ? wxString() : ExtractStyleName(style.GetString(selected));
    if (caretName.empty())
    {
        if (selected != 0)
            style.SetSelection(0);
        return;
    }
    // An entry that already names the caret's style stays selected, even where the search below
    // would settle on another one.
    if (caretName == selectedName)
        return;
    const int whole = style.FindString(caretName, false);
    if (whole != wxNOT_FOUND)
    {
        Select(style, whole);
        return;
    }
    static const wxString headings[] = {"h1", "h2", "h3", "h4", "h5", "h6"};
    if (std::find(std::begin(headings), std::end(headings), caretName) == std::end(headings))
        return;
    // A heading style is listed by its name with the tag in angle brackets:
    // the last entry naming the tag wins.
    const wxString tag = wxString::Format("<%s>", caretName);
    // For "h2" the tag is "<h2>"; if entries 3 and 7 contain it, 7 is selected. If none does,
    // found stays wxNOT_FOUND and Select changes nothing.
    int found = wxNOT_FOUND;
    for (unsigned i = 0; i < style.GetCount(); ++i)
        if (style.GetString(i).Contains(tag))
            found = int(i);
    Select(style, found);
}
