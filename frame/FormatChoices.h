// The format toolbar's three choices following the text at the caret of the
// in-place editor: the font face, the font size and the named style. The
// main window runs this on idle while a text is edited. A choice that is
// hidden or has the keyboard focus is left alone (the user may be opening
// its list), and a selection is changed only when it differs, with
// SetSelection, which sends no choice event.
#pragma once

class wxChoice;
class wxRichTextCtrl;

class CFormatChoices
{
public:
    // Entry of the size choice selected when the text carries no size ("10").
    static constexpr int DefaultSizeEntry = 4;

    static void Update(wxRichTextCtrl& editor, wxChoice* style, wxChoice* font, wxChoice* size);

    // Shows the face of the text at the caret (or of the selection), or of
    // the text as a whole where the caret's carries none; no entry when the
    // list does not hold that face. The entry that leaves the web-safe list
    // is a command, never shown as a face.
    static void UpdateFont(wxRichTextCtrl& editor, wxChoice& font);
    // The choice's state while no text is edited: no entry rather than the
    // entry that leaves the web-safe list, which is all a machine without
    // any web-safe face has to offer.
    static void ClearFontCommandEntry(wxChoice& font, bool webSafeList);
    // The choices as a new window shows them (no style, the first font, 10
    // points): what another site was edited with is not carried over.
    static void Reset(wxChoice* style, wxChoice* font, wxChoice* size);
    static void UpdateSize(wxRichTextCtrl& editor, wxChoice& size);
    static void UpdateStyle(wxRichTextCtrl& editor, wxChoice& style);
};
