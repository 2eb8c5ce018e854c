// The format toolbar's choices, the style menu, the text format commands and
// the symbol, placeholder-text and link commands: they act on the text being
// edited on the canvas.
#include "frame/MainFrameForward.h"

#include "canvas/BriselCanvas.h"
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "controls/AuiBriselToolBar.h"
#include "controls/FontList.h"
#include "core/NameHelpers.h"
#include "commands/CommandIds.h"
#include "frame/TextCommands.h"
#include "dialogs/GradientLibraryFile.h"
#include "dialogs/StyleManagerSheet.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include <wx/choice.h>
#include <wx/fontenum.h>

namespace
{
// The in-place editor while a text is edited, else null.
CHtmlRichTextCtrl* ShownTextEditor(CBriselCanvas* canvas)
{
    // A null canvas is accepted, so callers can pass m_pCanvas as it is and test only the result.
    return canvas ? canvas->GetShownTextEditor() : nullptr;
}
// Applies a font attribute to the editor's selection, or to the character
// before the caret without one, and fits the object to its text again.
void ApplyCharacterFormat(CBriselCanvas* canvas, const wxRichTextAttr& attr)
{
    CHtmlRichTextCtrl* editor = ShownTextEditor(canvas);
    if (!editor)
        return;
    wxRichTextRange range = editor->GetSelectionRange();
    if (!editor->HasSelection())
    {
        const long caret = editor->GetInsertionPoint();
        // At the very start of the text there is no character before the caret to format.
        if (caret < 1)
            return;
        // The end of the range is exclusive: with the caret at 5 the range is 4 to 5, which covers
        // just the character at position 4.
        range = wxRichTextRange(caret - 1, caret);
    }
    // The change goes on the editor's undo list, and the attributes go to the characters only,
    // leaving the paragraph's own style alone.
    editor->SetStyleEx(range, attr, wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    // This has to follow the style change, since a new face or size alters how much room the text
    // takes. The canvas cannot be null here, as the editor came from it.
    canvas->TextObjectLayoutUpdate();
}
} // namespace

// Passes the request to the canvas; OnFormatStyles uses it to end text editing before its dialog
// opens.
void CMainFrame::KillEditFocus()
{
    if (m_pCanvas)
        m_pCanvas->KillEditFocus();
}

// Does nothing without a canvas, and so does ResumeTextEdit, so the two can be called as a pair
// without testing for one.
void CMainFrame::PauseTextEdit()
{
    if (m_pCanvas)
        m_pCanvas->PauseTextEdit();
}

void CMainFrame::ResumeTextEdit()
{
    if (m_pCanvas)
        m_pCanvas->ResumeTextEdit();
}

// The canvas itself is the host, but only for the view it is showing. A null view or another view
// gets null, so text editing is never directed at the wrong one.
CTextEditorHost* CMainFrame::GetTextEditorHost(CBriselView* view)
{
    if (!m_pCanvas || !view || m_pCanvas->GetView() != view)
        return nullptr;
    return m_pCanvas;
}

// The cast gives null both for a missing toolbar and for one of another class, and either case
// reads as not visible.
bool CMainFrame::IsColorPanelVisible()
{
    auto* toolbar = dynamic_cast<wxAuiBriselToolBar*>(m_pFormatToolBar);
    return toolbar && toolbar->IsColorPanelVisible();
}

void CMainFrame::OnFormatStylesSelected(wxCommandEvent& event)
{
    // The choice lists "(None)" first, then the styles of the Style menu.
    const int index = m_pStyleChoice ? m_pStyleChoice->GetSelection() : wxNOT_FOUND;
    // Both "(None)" at 0 and no selection at -1 stop here, so picking "(None)" removes no style.
    if (!m_pCanvas || index < 1)
        return;
    // The choice is turned into the matching Style menu command, so both ways run the same canvas
    // code. Index 1 becomes ID_FORMAT_STYLE_FIRST, and index 3 becomes that id plus 2.
    wxCommandEvent style(wxEVT_MENU, ID_FORMAT_STYLE_FIRST + index - 1);
    style.SetEventObject(event.GetEventObject());
    m_pCanvas->OnFormatStyle(style);
}

void CMainFrame::OnFormatFontSelected(wxCommandEvent& /*event*/)
{
    const wxString face = m_pFontChoice ? m_pFontChoice->GetStringSelection() : wxString();
    // The editor is required even for the entry that offers more fonts, because this test comes
    // before that entry is recognised.
    if (face.empty() || !ShownTextEditor(m_pCanvas))
        return;
    // This entry is a request for a longer list and not a face name, so the branch returns before
    // its text could be applied as a font.
    if (CFontList::IsMoreFontsSelected(m_pFontChoice, GetAppSettings().m_bWebSafeFonts))
    {
        // Every installed face beside the web-safe ones from now on, also
        // in later runs.
        CFontList::SwitchToAllFonts(this, m_pFontChoice, OfferedFontFamilies(wxFontEnumerator::GetFacenames(), false), [] {
            // The setting is changed before its key is handed to StoreSettings, so that the new
            // value is the one stored.
            GetAppSettings().m_bWebSafeFonts = false;
            wxArrayString key;
            key.Add("WebSafeFonts");
            CBriselApp::StoreSettings(key);
        });
        return;
    }
    wxRichTextAttr attr;
    // The face stays a name: a face this machine lacks is kept all the same.
    attr.SetFontFaceName(face);
    // Only the face is set in the attribute, so the size, weight and colour of the text are kept.
    ApplyCharacterFormat(m_pCanvas, attr);
}

void CMainFrame::OnFormatSizeSelected(wxCommandEvent& /*event*/)
{
    long size = 0;
    // The whole string must be a number: "12" is taken, while "12pt", an empty selection, zero and
    // anything above 1000 are ignored.
    if (!m_pSizeChoice || !m_pSizeChoice->GetStringSelection().ToLong(&size) || size <= 0 || size > 1000)
        return;
    wxRichTextAttr attr;
    attr.SetFontPointSize(static_cast<int>(size));
    ApplyCharacterFormat(m_pCanvas, attr);
}

// Reached with a style command's id. OnFormatStylesSelected sends the same kind of event straight
// to the canvas, so a change in how styles are applied belongs there.
void CMainFrame::OnFormatStyle(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatStyle(event);
}

void CMainFrame::OnFormatFonts(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatFonts(event);
}

void CMainFrame::OnFormatStyles(wxCommandEvent& /*event*/)
{
    // The style manager: styles and link styles of the open project, the
    // application's gradients.
    CBriselDoc* doc = GetDocument();
    // As every canvas command: only while a project is shown in the canvas.
    if (!m_pCanvas || !GetView() || !doc)
        return;
    // Text editing is ended first, so the in-place editor is not left active behind a dialog that
    // edits the same project's styles.
    KillEditFocus();
    stylemanager::Run(this, doc, gradientlibrary::UserPath());
    // The repaint follows whatever the dialog's outcome, since its result is not looked at here;
    // changed styles show at once.
    m_pCanvas->Refresh();
}

// The format commands from here to OnFormatLineSpacing hand the whole event to the canvas and do
// not look for an editor themselves. Whether there is text to act on is left to the canvas, and
// without a canvas nothing happens.
void CMainFrame::OnFormatBold(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatBold(event);
}

void CMainFrame::OnFormatItalic(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatItalic(event);
}

void CMainFrame::OnFormatUnderline(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatUnderline(event);
}

void CMainFrame::OnFormatStrikethrough(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatStrikethrough(event);
}

void CMainFrame::OnFormatSuperscript(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatSuperscript(event);
}

void CMainFrame::OnFormatSubscript(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatSubscript(event);
}

void CMainFrame::OnFormatLeft(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatLeft(event);
}

void CMainFrame::OnFormatCenter(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatCenter(event);
}

void CMainFrame::OnFormatRight(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatRight(event);
}

void CMainFrame::OnFormatJustify(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatJustify(event);
}

void CMainFrame::OnFormatTextColor(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatTextColor(event);
}

void CMainFrame::OnFormatBackgroundColor(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatBackgroundColor(event);
}

void CMainFrame::OnFormatRemoveFormatting(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatRemoveFormatting(event);
}

void CMainFrame::OnFormatClearListFormatting(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatClearListFormatting(event);
}

void CMainFrame::OnFormatRemoveLink(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatRemoveLink(event);
}

void CMainFrame::OnFormatUnorderedList(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatUnorderedList(event);
}

void CMainFrame::OnFormatOrderedList(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatOrderedList(event);
}

void CMainFrame::OnFormatBulletsAndNumbering(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatBulletsAndNumbering(event);
}

void CMainFrame::OnFormatIncreaseIndent(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatIncreaseIndent(event);
}

void CMainFrame::OnFormatDecreaseIndent(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatDecreaseIndent(event);
}

void CMainFrame::OnFormatLineSpacing(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatLineSpacing(event);
}

void CMainFrame::OnInsertSymbol(wxCommandEvent& event)
{
    (void)event;
    CHtmlRichTextCtrl* editor = ShownTextEditor(m_pCanvas);
    if (!editor)
        return;
    // The serial is taken while the editor is known to be shown. A later editor could be created
    // at the same address, so the pointer alone would not prove that it is still the same one.
    const long serial = m_pCanvas->GetTextEditorSerial();
    CTextCommands::InsertSymbolFromPicker(editor, this, [this, editor, serial] {
        // Lets the picker's code ask whether the editor can still be used. The canvas is tested
        // first, as it may have gone since the picker was opened, and then the serial and the
        // pointer must both match.
        return m_pCanvas && m_pCanvas->GetShownTextEditor(serial) == editor;
    });
}

// The command id is passed along to select the text to insert. OnLoremIpsumWords does exactly the
// same, so the difference between the two groups of commands lies in their ids.
void CMainFrame::OnLoremIpsum(wxCommandEvent& event)
{
    CTextCommands::InsertLorem(ShownTextEditor(m_pCanvas), event.GetId());
}

void CMainFrame::OnLoremIpsumWords(wxCommandEvent& event)
{
    CTextCommands::InsertLorem(ShownTextEditor(m_pCanvas), event.GetId());
}

// The symbol follows from the command id and not from the handler: the symbol handlers from here
// to OnInsertSymbolYenSign have the same body. A new symbol therefore needs its id known to
// SymbolForCommand. With no text being edited, a null editor is passed on.
void CMainFrame::OnInsertSymbolBullet(wxCommandEvent& event)
{
    CTextCommands::InsertSymbol(ShownTextEditor(m_pCanvas), CTextCommands::SymbolForCommand(event.GetId()));
}

void CMainFrame::OnInsertSymbolCopyright(wxCommandEvent& event)
{
    CTextCommands::InsertSymbol(ShownTextEditor(m_pCanvas), CTextCommands::SymbolForCommand(event.GetId()));
}

void CMainFrame::OnInsertSymbolEuroSign(wxCommandEvent& event)
{
    CTextCommands::InsertSymbol(ShownTextEditor(m_pCanvas), CTextCommands::SymbolForCommand(event.GetId()));
}

void CMainFrame::OnInsertSymbolPoundSign(wxCommandEvent& event)
{
    CTextCommands::InsertSymbol(ShownTextEditor(m_pCanvas), CTextCommands::SymbolForCommand(event.GetId()));
}

void CMainFrame::OnInsertSymbolRegistered(wxCommandEvent& event)
{
    CTextCommands::InsertSymbol(ShownTextEditor(m_pCanvas), CTextCommands::SymbolForCommand(event.GetId()));
}

void CMainFrame::OnInsertSymbolTrademark(wxCommandEvent& event)
{
    CTextCommands::InsertSymbol(ShownTextEditor(m_pCanvas), CTextCommands::SymbolForCommand(event.GetId()));
}

void CMainFrame::OnInsertSymbolYenSign(wxCommandEvent& event)
{
    CTextCommands::InsertSymbol(ShownTextEditor(m_pCanvas), CTextCommands::SymbolForCommand(event.GetId()));
}

// Unlike the symbols, a link is left to the canvas whether or not a text is being edited.
void CMainFrame::OnInsertLink(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnInsertLink(event);
}

// With a canvas, the canvas sets the state of the item. Without one the item must be disabled
// explicitly, because an update event that sets nothing leaves the item in its previous state. The
// other update handlers with an else branch follow the same pattern.
void CMainFrame::OnUpdateFormatStyle(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatStyle(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatFonts(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatFonts(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatStyles(wxUpdateUIEvent& event)
{
    // The style manager edits the project, not the edited text: offered
    // whenever a project is shown.
    if (EnableWithView(event))
        event.Enable(true);
}

void CMainFrame::OnUpdateFormatBold(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatBold(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatItalic(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatItalic(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatUnderline(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatUnderline(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatStrikethrough(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatStrikethrough(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatSuperscript(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatSuperscript(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatSubscript(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatSubscript(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatLeft(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatLeft(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatCenter(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatCenter(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatRight(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatRight(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatJustify(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatJustify(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatColor(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatColor(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatBackgroundColor(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatBackgroundColor(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateRemoveFormatting(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateRemoveFormatting(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateFormatRemoveLink(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateFormatRemoveLink(event);
    else
        event.Enable(false);
}

void CMainFrame::OnUpdateInsertSymbol(wxUpdateUIEvent& event)
{
    // Symbols go into the in-place editor, so its presence alone decides. The helper also covers a
    // missing canvas, which is why no else branch is needed.
    event.Enable(ShownTextEditor(m_pCanvas) != nullptr);
}

// Asks the canvas, as OnInsertLink does, so the item's state and the command are decided in the
// same place.
void CMainFrame::OnUpdateInsertLink(wxUpdateUIEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnUpdateInsertLink(event);
    else
        event.Enable(false);
}
