// CHtmlRichTextCtrl: the rich-text editor laid over a text object while its
// text is edited in place. It is the toolkit's rich-text control with:
// - the text object it edits and the hand-back of the edited text
//   (SaveAndDestroy);
// - Tab and Escape turned into requests to the parent window (the canvas):
//   Tab is posted there as a key, Escape as wxEVT_KILLEDITFOCUS, so that the
//   editor is never destroyed from inside its own key handler;
// - no drag-and-drop of the selected text;
// - the selection operations of the format commands: text-effect toggles,
//   the colours of the selection, selecting a whole link, select-all test.
// Losing the focus does not end the edit: the format toolbar's choices and
// popups work on the editor's selection.
#pragma once

#include <wx/richtext/richtextctrl.h>

class CWebText;

class CHtmlRichTextCtrl : public wxRichTextCtrl
{
public:
    // The window id the canvas binds the editor's events for.
    static constexpr int EditorId = 1444;
    // Text-effect bits the format commands toggle.
    static constexpr int EffectStrikethrough = wxTEXT_ATTR_EFFECT_STRIKETHROUGH; // 4
    static constexpr int EffectSuperscript = wxTEXT_ATTR_EFFECT_SUPERSCRIPT;     // 256
    static constexpr int EffectSubscript = wxTEXT_ATTR_EFFECT_SUBSCRIPT;         // 512

    CHtmlRichTextCtrl(wxWindow* parent, wxWindowID id = -1, const wxString& value = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxRE_MULTILINE, const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = wxTextCtrlNameStr);
    ~CHtmlRichTextCtrl() override;

    // Hands the text to the owner (one undo step of its page), then
    // destroys the window: nothing may use the editor afterwards.
    void SaveAndDestroy();
    // Forgets the edit without handing the text back (the window it is
    // edited in is going away): the owner is a plain text again.
    void DropEdit();

    // Toggles text-effect bits on the selected characters, one undo step:
    // removed when the selection has them, else set. Nothing without a
    // selection.
    void ApplyStyleToSelection(int effects);
    // Whether the selection's characters carry any of the bits.
    bool IsSelectionStyle(int effects);
    // The colour as text or background colour of the selected characters,
    // one undo step; without a selection, of the words typed next at the
    // caret, which keep the rest of their look (their named style too).
    bool ApplyTextColourToSelection(const wxColour& colour);
    bool ApplyBackgroundColourToSelection(const wxColour& colour);
    // The text and background colour of the selection, or without one of
    // the words typed next at the caret; unset where the text sets none.
    wxColour GetTextColour();
    wxColour GetBackgroundColour();
    // Widens the selection over the neighbouring characters of its link.
    void SelectLink();
    // The character formatting a formatting dialog changed, from the
    // attributes it was opened with (opened) to those it was closed with
    // (chosen): each attribute the dialog shows that it closed with a value
    // other than the one it opened with. What it did not change (and the
    // named style it cannot show) is not in it.
    static wxRichTextAttr ChangedFormatting(const wxRichTextAttr& opened, const wxRichTextAttr& chosen);
    // Gives the characters of range the formatting a formatting dialog
    // changed, one undo step; the rest of their formatting, their named
    // style included, stays. False when the dialog changed nothing.
    bool ApplyChangedFormatting(const wxRichTextRange& range, const wxRichTextAttr& opened,
                                const wxRichTextAttr& chosen);
    // Whether the selection runs from the first to one past the last position.
    bool IsSelectedAll();
    // Writes text where the caret of editor is as typed characters are
    // written: over the selection when there is one, in one undo step. The
    // range the text took.
    static wxRichTextRange TypeText(wxRichTextCtrl& editor, const wxString& text);

    // X11 draws no window of 32768 pixels or more: an editor taller than
    // this is cut and scrolls its text instead.
    static constexpr int MaxWindowHeight = 16384;
    // Places the window over the text's area (in its parent's client
    // coordinates). An area taller than MaxWindowHeight gets a window as
    // tall as the parent shows (at most MaxWindowHeight), lying inside the
    // area where the parent shows it, with a vertical scroll bar and the
    // caret scrolled into view.
    void PlaceOver(const wxRect& area);
    // Whether the last placing cut the window.
    bool IsHeightCut() const { return m_bHeightCut; }

    // The text object edited; not owned.
    CWebText* m_pOwner = nullptr;
    // The editor scrolls instead of the object growing (a marquee).
    bool m_bScrollMode = false;

    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnMoveMouse(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnTextChanged(wxRichTextEvent& event);

    // Typed letters are one undo step per word: Undo takes back the word
    // typed last, not its last letter.
    void Undo() override;
    void Redo() override;
    bool CanUndo() const override;
    // Closes the word being typed as an undo step of its own.
    void EndTyping();

    // The numbers of the text's lists as the published page counts them
    // (see wxRichTextHTMLExHandler::NumberListsAsWritten), given again
    // after every change of the text or its formatting.
    void NumberListsAsPublished();
    // The toolkit renumbers the list at the caret after Enter and
    // Backspace by the list's definition in the style sheet, which the lists
    // of Bullets and Numbering are not in: the lists are numbered as
    // published instead, whatever their definition.
    using wxRichTextCtrl::NumberList;
    bool NumberList(const wxRichTextRange& range, wxRichTextListStyleDefinition* def = nullptr,
                    int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO, int startFrom = 1, int specifiedLevel = -1) override;

private:
    // Runs the command of the window's menu bar whose shortcut is the key
    // pressed, as the menu would: for the keys held with both Ctrl and Alt,
    // which the toolkit's editor would type as a control character instead
    // (Ctrl+Alt+T, More Symbols...). False when no menu item has the key.
    bool RunMenuShortcut(const wxKeyEvent& event);

    // The combined character style of the selection; false without one.
    bool GetSelectionStyle(wxRichTextAttr& attr);
    // The selection's combined style, or without a selection the look of
    // the words typed next at the caret.
    wxRichTextAttr StyleAtCaret();
    // The colour (a text or background colour alone) given to the
    // selection, or to the words typed next.
    bool ApplyColour(const wxRichTextAttr& colour);

    // Takes the paragraph at the caret out of its list, one undo step, where
    // a key would leave it a list paragraph that the published page shows
    // otherwise than the editor draws it, or that a designer means to end
    // the list with: Backspace (enter false) at the start of an item with no
    // item before it in its list to go on with, Enter in an empty item.
    // False, and nothing changed, where the key is the editor's own.
    bool LeaveListAtCaret(bool enter);

    // Scrolls the caret's line into view.
    void ShowCaretLine();

    bool m_bHeightCut = false;
    // A word is being typed: its letters are gathered into one undo step.
    bool m_bTyping = false;
    bool m_bTypedLetter = false;

    wxDECLARE_EVENT_TABLE();
};
