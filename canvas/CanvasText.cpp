// The canvas's side of editing a text in place: the editor slot, ending the
// edit, growing the object with its text, and the format, link and style
// commands that act on the editor's selection. Each command does nothing,
// and its item is disabled, while no editor is shown.
#include "canvas/BriselCanvas.h"

#include "canvas/BriselView.h"
#include "core/HtmlTextHelpers.h"
#include "core/ModalDialog.h"
#include "core/NameHelpers.h"
#include "dialogs/BulletsDlg.h"
#include "dialogs/LinkDlg.h"
#include "commands/CommandIds.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "model/Style.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/drawing/WebLogo.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebRollOver.h"
#include "objects/image/WebRollOverText.h"
#include "objects/jqueryui/WebjQueryButton.h"
#include "objects/master/WebMergedObject.h"
#include "objects/shape/WebShape.h"
#include "objects/table/WebTable.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/WebText.h"

#include <wx/colordlg.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/richtext/richtextstyles.h>
#include <wx/settings.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdlib>
#include <utility>

namespace
{
const int kSetStyleFlags = wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE |
                           wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY;

// Takes the named character style off the runs of the range, so that an
// explicit colour or format is not overridden by a style. The toolkit's
// removal (one undoable step) clears the name's flag but keeps the name,
// which the rich-text XML would write and reading turn back into the style:
// names left without their flag are emptied after it.
void RemoveCharacterStyleName(wxRichTextCtrl* editor, const wxRichTextRange& range)
{
    wxRichTextAttr name;
    name.SetCharacterStyleName(wxEmptyString);
    name.SetFlags(wxTEXT_ATTR_CHARACTER_STYLE_NAME);
    editor->SetStyleEx(range, name, kSetStyleFlags | wxRICHTEXT_SETSTYLE_REMOVE);
    wxRichTextParagraphLayoutBox* box = editor->GetFocusObject();
    for (wxRichTextObjectList::compatibility_iterator node = box->GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            wxRichTextAttr& attr = child->GetData()->GetAttributes();
            if (!attr.HasCharacterStyleName() && !attr.GetCharacterStyleName().empty())
            {
                attr.SetCharacterStyleName(wxEmptyString);
                attr.RemoveFlag(wxTEXT_ATTR_CHARACTER_STYLE_NAME);
            }
        }
    }
}

// Without a selection, the character after the caret is selected.
bool SelectAtLeastOne(wxRichTextCtrl* editor)
{
    if (!editor->HasSelection())
    {
        const long caret = editor->GetInsertionPoint();
        editor->SetSelection(caret, caret + 1);
    }
    return editor->HasSelection();
}

// The range of a paragraph command: the selection, else the caret.
wxRichTextRange ParagraphRange(wxRichTextCtrl* editor)
{
    if (editor->HasSelection())
        return editor->GetSelectionRange();
    const long caret = editor->GetInsertionPoint();
    return wxRichTextRange(caret, caret);
}

// The paragraph attributes at the caret; false when they cannot be read.
bool ParagraphStyleAtCaret(wxRichTextCtrl* editor, wxRichTextAttr& attr)
{
    // At the end of the text no character follows the caret: its
    // paragraph is that of the character before.
    const long caret = editor->GetInsertionPoint();
    attr.SetFlags(wxTEXT_ATTR_LEFT_INDENT | wxTEXT_ATTR_LINE_SPACING);
    if (editor->GetStyle(caret, attr))
        return true;
    attr.SetFlags(wxTEXT_ATTR_LEFT_INDENT | wxTEXT_ATTR_LINE_SPACING);
    return caret > 0 && editor->GetStyle(caret - 1, attr);
}
} // namespace

// ---- The editor slot ---------------------------------------------------------------

int CBriselCanvas::GetEditorZoom()
{
    return m_pView ? m_pView->GetZoomLevel() : 100;
}

wxRect CBriselCanvas::PageToEditorRect(const wxRect& rect)
{
    wxRect r = rect;
    if (m_pView)
        m_pView->DocToClient(r);
    return r;
}

CHtmlRichTextCtrl* CBriselCanvas::GetTextEditor()
{
    return static_cast<CHtmlRichTextCtrl*>(m_pRichTextCtrl);
}

void CBriselCanvas::SetTextEditor(CHtmlRichTextCtrl* editor)
{
    m_pRichTextCtrl = editor;
    ++m_nTextEditorSerial;
    if (!editor)
        return;
    // The editor's own rule for its context menu's Paste would wait for the
    // clipboard's answer: the canvas's rule answers from the offer last seen.
    editor->Bind(
        wxEVT_UPDATE_UI,
        [this, editor](wxUpdateUIEvent& event) { event.Enable(editor->IsEditable() && ClipboardHasEditorContent()); },
        wxID_PASTE);
    // The context menu's Copy and Cut reach the editor itself.
    auto copied = [this, editor](wxCommandEvent& event) {
        const bool copies = event.GetId() == wxID_COPY ? editor->CanCopy() : editor->CanCut();
        event.Skip();
        if (copies)
            EditorCopied();
    };
    editor->Bind(wxEVT_MENU, copied, wxID_COPY);
    editor->Bind(wxEVT_MENU, copied, wxID_CUT);
    // Another program may have copied while the editor had no focus.
    editor->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        ClipboardMayHaveChanged();
        event.Skip();
    });
}

CHtmlRichTextCtrl* CBriselCanvas::GetShownTextEditor(long serial) const
{
    return serial == m_nTextEditorSerial ? GetShownTextEditor() : nullptr;
}

void CBriselCanvas::ShowEditorMessage(const wxString& text, const wxString& caption)
{
    wxWindow* parent = wxGetTopLevelParent(this);
    wxMessageDialog dialog(parent, text, caption, wxOK | wxICON_INFORMATION);
    ShowModalDialog(dialog);
}

CHtmlRichTextCtrl* CBriselCanvas::GetShownTextEditor() const
{
    return InEditMode() ? static_cast<CHtmlRichTextCtrl*>(m_pRichTextCtrl) : nullptr;
}

void CBriselCanvas::OnKillEditFocus(wxCommandEvent& /*event*/)
{
    KillEditFocus();
}

void CBriselCanvas::OnRichTextUpdate(wxCommandEvent& event)
{
    MarkEditedTextModified();
    TextObjectLayoutUpdate();
    event.Skip();
}

void CBriselCanvas::OnRichTextStyleChanged(wxRichTextEvent& event)
{
    MarkEditedTextModified();
    event.Skip();
}

void CBriselCanvas::MarkEditedTextModified()
{
    // Only while the project is not marked yet, which keeps typing cheap on
    // a master page that many pages show: the end of the edit, which every
    // save and publish brings first, marks the page with its change.
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    CWebText* text = editor ? editor->m_pOwner : nullptr;
    if (text && text->m_pDoc && !text->m_pDoc->IsModified())
        CPageChange::MarkPage(text->m_pDoc, text->m_pPageItem);
}

void CBriselCanvas::OnEditText(wxCommandEvent& /*event*/)
{
    KillEditFocus();
    if (!m_pView || m_pView->GetSelectionCount() < 1)
        return;
    CBriselObject* object = m_pView->GetFirstSelected();
    if (!wxDynamicCast(object, CWebText) || object->m_bLocked)
        return;
    CancelTools();
    object->OnOpen(m_pView);
}

void CBriselCanvas::TextObjectLayoutUpdate()
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor || editor->m_bScrollMode || !editor->m_pOwner || !m_pView)
        return;
    CWebText* object = editor->m_pOwner;
    if (editor->GetBuffer().IsDirty())
        editor->LayoutContent();
    const int border = object->m_nBorderWidth;
    const int needed = editor->GetBuffer().GetCachedSize().y + object->m_nPaddingTop + object->m_nPaddingBottom + border;
    // A cut editor is placed again as the text grows within the object, so
    // that it stays where the canvas shows it.
    const bool grow = object->m_rect.height <= needed;
    if (!grow && !editor->IsHeightCut())
        return;
    const wxRect grown(object->m_rect.x, object->m_rect.y, object->m_rect.width, needed + 2);
    if (grow)
        object->MoveTo(grown, m_pView);
    wxRect r = grow ? grown : object->m_rect;
    m_pView->DocToClient(r);
    // A cell lower than its row stands where its vertical alignment puts it.
    const int cellHeight = static_cast<int>(object->GetTableCellHeight());
    if (cellHeight > r.height)
    {
        if (object->m_nVerticalAlign == 2)
            r.y += cellHeight - 2 - r.height;
        else if (object->m_nVerticalAlign == 1)
            r.y += static_cast<int>((cellHeight - r.height) * 0.5) - 1;
    }
    const int left = r.x + border + object->m_nPaddingLeft;
    const int top = r.y + border + object->m_nPaddingTop;
    const int right = r.x + r.width - 2 - border - object->m_nPaddingRight;
    const int bottom = r.y + r.height - 2 - border - object->m_nPaddingBottom;
    editor->PlaceOver(wxRect(left, top, right - left + 1, bottom - top + 1));
    Refresh(false);
}

// ---- Character formats -------------------------------------------------------------

void CBriselCanvas::OnFormatBold(wxCommandEvent& /*event*/)
{
    if (CHtmlRichTextCtrl* editor = GetShownTextEditor())
    {
        editor->ApplyBoldToSelection();
        TextObjectLayoutUpdate();
    }
}

void CBriselCanvas::OnFormatItalic(wxCommandEvent& /*event*/)
{
    if (CHtmlRichTextCtrl* editor = GetShownTextEditor())
    {
        editor->ApplyItalicToSelection();
        TextObjectLayoutUpdate();
    }
}

void CBriselCanvas::OnFormatUnderline(wxCommandEvent& /*event*/)
{
    if (CHtmlRichTextCtrl* editor = GetShownTextEditor())
    {
        editor->ApplyUnderlineToSelection();
        TextObjectLayoutUpdate();
    }
}

void CBriselCanvas::OnFormatStrikethrough(wxCommandEvent& /*event*/)
{
    if (CHtmlRichTextCtrl* editor = GetShownTextEditor())
        editor->ApplyStyleToSelection(CHtmlRichTextCtrl::EffectStrikethrough);
}

void CBriselCanvas::OnFormatSuperscript(wxCommandEvent& /*event*/)
{
    if (CHtmlRichTextCtrl* editor = GetShownTextEditor())
    {
        editor->ApplyStyleToSelection(CHtmlRichTextCtrl::EffectSuperscript);
        TextObjectLayoutUpdate();
    }
}

void CBriselCanvas::OnFormatSubscript(wxCommandEvent& /*event*/)
{
    if (CHtmlRichTextCtrl* editor = GetShownTextEditor())
    {
        editor->ApplyStyleToSelection(CHtmlRichTextCtrl::EffectSubscript);
        TextObjectLayoutUpdate();
    }
}

void CBriselCanvas::OnUpdateFormatBold(wxUpdateUIEvent& event)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    event.Enable(editor != nullptr);
    event.Check(editor && editor->IsSelectionBold());
}

void CBriselCanvas::OnUpdateFormatItalic(wxUpdateUIEvent& event)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    event.Enable(editor != nullptr);
    event.Check(editor && editor->IsSelectionItalics());
}

void CBriselCanvas::OnUpdateFormatUnderline(wxUpdateUIEvent& event)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    event.Enable(editor != nullptr);
    event.Check(editor && editor->IsSelectionUnderlined());
}

void CBriselCanvas::OnUpdateFormatStrikethrough(wxUpdateUIEvent& event)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    event.Enable(editor != nullptr);
    event.Check(editor && editor->IsSelectionStyle(CHtmlRichTextCtrl::EffectStrikethrough));
}

void CBriselCanvas::OnUpdateFormatSuperscript(wxUpdateUIEvent& event)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    event.Enable(editor != nullptr);
    event.Check(editor && editor->IsSelectionStyle(CHtmlRichTextCtrl::EffectSuperscript));
}

void CBriselCanvas::OnUpdateFormatSubscript(wxUpdateUIEvent& event)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    event.Enable(editor != nullptr);
    event.Check(editor && editor->IsSelectionStyle(CHtmlRichTextCtrl::EffectSubscript));
}

// ---- Alignment -----------------------------------------------------------------------

namespace
{
void Align(CHtmlRichTextCtrl* editor, wxTextAttrAlignment alignment, int objectAlignment)
{
    if (!editor)
        return;
    editor->ApplyAlignmentToSelection(alignment);
    // All the text aligned is the object's own alignment.
    if (editor->IsSelectedAll() && editor->m_pOwner)
        editor->m_pOwner->m_nHorizontalAlign = objectAlignment;
}

void UpdateAlign(CHtmlRichTextCtrl* editor, wxUpdateUIEvent& event, wxTextAttrAlignment alignment)
{
    event.Enable(editor != nullptr);
    event.Check(editor && editor->IsSelectionAligned(alignment));
}
} // namespace

void CBriselCanvas::OnFormatLeft(wxCommandEvent& /*event*/)
{
    Align(GetShownTextEditor(), wxTEXT_ALIGNMENT_LEFT, 1);
}

void CBriselCanvas::OnFormatCenter(wxCommandEvent& /*event*/)
{
    Align(GetShownTextEditor(), wxTEXT_ALIGNMENT_CENTRE, 2);
}

void CBriselCanvas::OnFormatRight(wxCommandEvent& /*event*/)
{
    Align(GetShownTextEditor(), wxTEXT_ALIGNMENT_RIGHT, 3);
}

void CBriselCanvas::OnFormatJustify(wxCommandEvent& /*event*/)
{
    Align(GetShownTextEditor(), wxTEXT_ALIGNMENT_JUSTIFIED, 4);
}

void CBriselCanvas::OnUpdateFormatLeft(wxUpdateUIEvent& event)
{
    UpdateAlign(GetShownTextEditor(), event, wxTEXT_ALIGNMENT_LEFT);
}

void CBriselCanvas::OnUpdateFormatCenter(wxUpdateUIEvent& event)
{
    UpdateAlign(GetShownTextEditor(), event, wxTEXT_ALIGNMENT_CENTRE);
}

void CBriselCanvas::OnUpdateFormatRight(wxUpdateUIEvent& event)
{
    UpdateAlign(GetShownTextEditor(), event, wxTEXT_ALIGNMENT_RIGHT);
}

void CBriselCanvas::OnUpdateFormatJustify(wxUpdateUIEvent& event)
{
    UpdateAlign(GetShownTextEditor(), event, wxTEXT_ALIGNMENT_JUSTIFIED);
}

// ---- Colours ---------------------------------------------------------------------------

wxColour CBriselCanvas::GetTextColor()
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    const wxColour colour = editor ? editor->GetTextColour() : wxColour();
    return colour.IsOk() ? colour : wxColour(0, 0, 0);
}

wxColour CBriselCanvas::GetBackgroundColor()
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    const wxColour colour = editor ? editor->GetBackgroundColour() : wxColour();
    return colour.IsOk() ? colour : wxColour(255, 255, 255);
}

// The Format menu's colours and the format toolbar's come here alike: the
// selection takes the colour and loses its named style; without one the
// words typed next take the colour and keep their style.
void CBriselCanvas::SetTextColor(const wxColour& colour)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor || !colour.IsOk())
        return;
    editor->ApplyTextColourToSelection(colour);
    if (CBriselDoc* doc = m_pView ? m_pView->GetBriselDoc() : nullptr)
        doc->AddCustomColor(colour);
    if (editor->HasSelection())
        RemoveCharacterStyleName(editor, editor->GetSelectionRange());
}

void CBriselCanvas::SetBackgroundColor(const wxColour& colour)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor || !colour.IsOk())
        return;
    editor->ApplyBackgroundColourToSelection(colour);
    if (CBriselDoc* doc = m_pView ? m_pView->GetBriselDoc() : nullptr)
        doc->AddCustomColor(colour);
    if (editor->HasSelection())
        RemoveCharacterStyleName(editor, editor->GetSelectionRange());
}

namespace
{
// The colour dialog over the canvas, starting from colour; false when cancelled.
bool ChooseColour(wxWindow* parent, CBriselDoc* doc, const wxString& title, wxColour& colour)
{
    wxColourData data;
    if (doc)
        doc->GetCustomColors(data);
    data.SetColour(colour);
    wxColourDialog dialog(parent, &data);
    dialog.SetTitle(title);
    dialog.Centre();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    colour = dialog.GetColourData().GetColour();
    return colour.IsOk();
}
} // namespace

void CBriselCanvas::OnFormatTextColor(wxCommandEvent& /*event*/)
{
    if (!GetShownTextEditor())
        return;
    const long serial = GetTextEditorSerial();
    wxColour colour = GetTextColor();
    if (ChooseColour(this, m_pView ? m_pView->GetBriselDoc() : nullptr, _("Choose the text color"), colour) &&
        GetShownTextEditor(serial))
    {
        SetTextColor(colour);
        // The words typed next go where the caret is.
        GetShownTextEditor()->SetFocus();
    }
}

void CBriselCanvas::OnFormatBackgroundColor(wxCommandEvent& /*event*/)
{
    if (!GetShownTextEditor())
        return;
    const long serial = GetTextEditorSerial();
    wxColour colour = GetBackgroundColor();
    if (ChooseColour(this, m_pView ? m_pView->GetBriselDoc() : nullptr, _("Choose the background color"), colour) &&
        GetShownTextEditor(serial))
    {
        SetBackgroundColor(colour);
        GetShownTextEditor()->SetFocus();
    }
}

void CBriselCanvas::OnUpdateFormatColor(wxUpdateUIEvent& event)
{
    event.Enable(GetShownTextEditor() != nullptr);
}

void CBriselCanvas::OnUpdateFormatBackgroundColor(wxUpdateUIEvent& event)
{
    event.Enable(GetShownTextEditor() != nullptr);
}

// ---- Remove formatting, lists, indents, line spacing -----------------------------------------

void CBriselCanvas::OnFormatRemoveFormatting(wxCommandEvent& /*event*/)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor)
        return;
    const bool selection = editor->HasSelection();
    const wxRichTextRange range =
        selection ? editor->GetSelectionRange() : wxRichTextRange(0, editor->GetLastPosition() + 1);
    wxString face;
    int size = 0;
    if (m_pView && m_pView->GetCurrentPageItem())
    {
        face = m_pView->GetCurrentPageItem()->m_Page.m_strFontFamily;
        size = m_pView->GetCurrentPageItem()->m_Page.m_nFontSize;
    }
    wxRichTextAttr attr;
    attr.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    // The face stays a name: a face this machine lacks is kept all the same.
    if (!face.empty())
        attr.SetFontFaceName(face);
    if (size > 0 && size <= 1000)
        attr.SetFontPointSize(size);
    attr.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    editor->SetStyleEx(range, attr, kSetStyleFlags | wxRICHTEXT_SETSTYLE_RESET);
    if (selection)
        RemoveCharacterStyleName(editor, range);
    TextObjectLayoutUpdate();
}

void CBriselCanvas::OnUpdateRemoveFormatting(wxUpdateUIEvent& event)
{
    event.Enable(GetShownTextEditor() != nullptr);
}

void CBriselCanvas::OnFormatClearListFormatting(wxCommandEvent& /*event*/)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor || !editor->HasSelection())
        return;
    editor->ClearListStyle(editor->GetSelectionRange(), wxRICHTEXT_SETSTYLE_WITH_UNDO);
}

namespace
{
void ApplyList(CBriselCanvas* canvas, CHtmlRichTextCtrl* editor, const wxString& name, bool renumber)
{
    if (!editor || !SelectAtLeastOne(editor))
        return;
    wxRichTextStyleSheet* sheet = editor->GetStyleSheet();
    wxRichTextListStyleDefinition* list = sheet ? sheet->FindListStyle(name) : nullptr;
    if (!list)
        return;
    int flags = wxRICHTEXT_SETSTYLE_WITH_UNDO;
    if (renumber)
        flags |= wxRICHTEXT_SETSTYLE_RENUMBER;
    editor->SetListStyle(editor->GetSelectionRange(), list, flags, 1, -1);
    canvas->TextObjectLayoutUpdate();
}
} // namespace

void CBriselCanvas::OnFormatUnorderedList(wxCommandEvent& /*event*/)
{
    ApplyList(this, GetShownTextEditor(), "Bullet List", false);
}

void CBriselCanvas::OnFormatOrderedList(wxCommandEvent& /*event*/)
{
    ApplyList(this, GetShownTextEditor(), "Numbered List", true);
}

namespace
{
// The paragraphs a list command acts on: those of the selection, else the
// one at the caret (at the end of the text, the last one).
wxRichTextParagraph* ParagraphAtCaret(wxRichTextCtrl* editor)
{
    wxRichTextParagraphLayoutBox* box = editor->GetFocusObject();
    if (!box)
        return nullptr;
    const long caret = editor->GetInsertionPoint();
    wxRichTextParagraph* paragraph = box->GetParagraphAtPosition(caret);
    if (!paragraph && caret > 0)
        paragraph = box->GetParagraphAtPosition(caret - 1);
    return paragraph;
}
} // namespace

void CBriselCanvas::OnFormatBulletsAndNumbering(wxCommandEvent& /*event*/)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor)
        return;
    wxRichTextParagraph* first = nullptr;
    wxRichTextRange range;
    if (editor->HasSelection())
    {
        range = editor->GetSelectionRange();
        first = editor->GetFocusObject()->GetParagraphAtPosition(range.GetStart());
    }
    else
    {
        first = ParagraphAtCaret(editor);
        if (!first)
            return;
        range = first->GetRange();
    }
    wxRichTextAttr current;
    if (first)
        current = first->GetAttributes();
    const long serial = GetTextEditorSerial();
    CBulletsDlg dialog(this, CBulletsDlg::KindOfParagraph(current), CBulletsDlg::LevelOfParagraph(current));
    if (ShowModalDialog(dialog) != wxID_OK || GetShownTextEditor(serial) != editor)
        return;
    const int kind = dialog.GetListKind();
    const int level = dialog.GetLevel() - 1;
    std::unique_ptr<wxRichTextListStyleDefinition> own(CBulletsDlg::CreateListDefinition(kind));
    wxRichTextListStyleDefinition* list = own.get();
    // Bullets are the project's own bullet list, as the Bullet List command gives.
    if (wxRichTextStyleSheet* sheet = editor->GetStyleSheet(); sheet && kind == CBulletsDlg::ListBullets)
        if (wxRichTextListStyleDefinition* bullets = sheet->FindListStyle("Bullet List"))
            list = bullets;
    const wxRichTextAttr* levelStyle = list ? list->GetLevelAttributes(level) : nullptr;

    // Each paragraph gets the level's indent and bullet, numbered from 1;
    // all of it is one step of the editor's undo.
    editor->BeginBatchUndo(_("Bullets and Numbering"));
    int number = 1;
    for (wxRichTextObjectList::compatibility_iterator node = editor->GetFocusObject()->GetChildren().GetFirst();
         node; node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph || paragraph->GetRange().IsOutside(range))
            continue;
        wxRichTextAttr attr;
        if (levelStyle)
        {
            attr = *levelStyle;
            attr.SetListStyleName(list->GetName());
            if (kind != CBulletsDlg::ListBullets)
                attr.SetBulletNumber(number++);
        }
        else
        {
            attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_NONE);
            attr.SetLeftIndent(0, 0);
            attr.SetListStyleName(wxEmptyString);
        }
        editor->SetStyleEx(paragraph->GetRange(), attr,
                           wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    }
    editor->EndBatchUndo();
    editor->SetFocus();
    TextObjectLayoutUpdate();
}

void CBriselCanvas::OnFormatIncreaseIndent(wxCommandEvent& /*event*/)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    wxRichTextAttr attr;
    if (!editor || !ParagraphStyleAtCaret(editor, attr))
        return;
    wxRichTextAttr indent;
    indent.SetLeftIndent(attr.GetLeftIndent() + 100, 0);
    editor->SetStyleEx(ParagraphRange(editor), indent,
                       wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE |
                           wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
}

void CBriselCanvas::OnFormatDecreaseIndent(wxCommandEvent& /*event*/)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    wxRichTextAttr attr;
    if (!editor || !ParagraphStyleAtCaret(editor, attr) || attr.GetLeftIndent() <= 0)
        return;
    wxRichTextAttr indent;
    indent.SetLeftIndent(std::max(0L, static_cast<long>(attr.GetLeftIndent()) - 100), 0);
    editor->SetStyleEx(ParagraphRange(editor), indent,
                       wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE |
                           wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
}

int CBriselCanvas::ParseLineSpacing(const wxString& answer, int current)
{
    if (answer.empty())
        return current;
    // The leading decimal number, read the same way in every locale.
    const wxScopedCharBuffer text = answer.utf8_str();
    const char* p = text.data();
    while (*p == ' ')
        ++p;
    double value = 0;
    bool digits = false;
    double scale = 0;
    for (; *p; ++p)
    {
        if (*p >= '0' && *p <= '9')
        {
            digits = true;
            if (scale == 0)
                value = value * 10 + (*p - '0');
            else
            {
                value += (*p - '0') * scale;
                scale /= 10;
            }
        }
        else if (*p == '.' && scale == 0)
            scale = 0.1;
        else
            break;
        if (value > 1e6)
            return 0;
    }
    if (!digits)
        return 0;
    // 1.1 read in binary is a little below 1.1: round off that error only.
    return static_cast<int>(std::floor(value * 10 + 1e-9));
}

void CBriselCanvas::OnFormatLineSpacing(wxCommandEvent& event)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    wxRichTextAttr attr;
    if (!editor || !ParagraphStyleAtCaret(editor, attr))
        return;
    static const int kSpacings[] = {2, 4, 6, 8, 10, 11, 12, 14, 15, 20};
    const int index = event.GetId() - ID_FORMAT_LINE_SPACING_FIRST;
    int spacing = attr.GetLineSpacing();
    if (index >= 0 && index < 10)
        spacing = kSpacings[index];
    else if (event.GetId() == ID_FORMAT_LINE_SPACING_CUSTOM)
    {
        const long serial = GetTextEditorSerial();
        wxTextEntryDialog dialog(this, _("Line spacing:"), _("Set Line Spacing"), "1.0",
                                 wxOK | wxCANCEL | wxCENTRE);
        const wxString answer = ShowModalDialog(dialog) == wxID_OK ? dialog.GetValue() : wxString();
        if (GetShownTextEditor(serial) != editor)
            return;
        spacing = ParseLineSpacing(answer, attr.GetLineSpacing());
    }
    else
        return;
    wxRichTextAttr line;
    line.SetLineSpacing(spacing);
    editor->SetStyleEx(ParagraphRange(editor), line,
                       wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE |
                           wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
}

void CBriselCanvas::OnUpdateFormatFonts(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    if (id >= ID_FORMAT_LINE_SPACING_FIRST && id <= ID_FORMAT_LINE_SPACING_LAST &&
        IsRuntimeClassSelected(wxCLASSINFO(CWebTable)))
    {
        event.Enable(false);
        return;
    }
    event.Enable(GetShownTextEditor() != nullptr);
}

void CBriselCanvas::OnFormatFonts(wxCommandEvent& /*event*/)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor)
        return;
    const bool selection = editor->HasSelection();
    const wxRichTextRange range =
        selection ? editor->GetSelectionRange() : wxRichTextRange(0, editor->GetLastPosition() + 1);
    wxRichTextAttr attr;
    editor->GetStyleForRange(range, attr);
    const long serial = GetTextEditorSerial();
    wxRichTextFormattingDialog dialog(wxRICHTEXT_FORMAT_FONT, this, _("Formatting"));
    dialog.SetAttributes(attr);
    if (ShowModalDialog(dialog) != wxID_OK || GetShownTextEditor(serial) != editor)
        return;
    // What the dialog changed, and only that: the rest of the characters'
    // formatting and their named style stay.
    if (editor->ApplyChangedFormatting(range, attr, dialog.GetAttributes()))
        TextObjectLayoutUpdate();
}

// ---- Named styles --------------------------------------------------------------------------

void CBriselCanvas::OnFormatStyle(wxCommandEvent& event)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    CBriselDoc* doc = m_pView ? m_pView->GetBriselDoc() : nullptr;
    const int index = event.GetId() - ID_FORMAT_STYLE_FIRST;
    if (!editor || !doc || index < 0 || index >= FORMAT_STYLE_MAX_COUNT ||
        index >= static_cast<int>(doc->m_arrStyles.GetCount()) || !doc->m_pStyleSheet)
        return;
    const CStyle& style = doc->m_arrStyles[index];
    wxString label = style.m_strName;
    if (!style.m_strSelector.empty())
        label << " <" << style.m_strSelector << ">";
    const wxString name = ToSafeAttribute(ExtractStyleName(label));
    wxRichTextStyleDefinition* definition = doc->m_pStyleSheet->FindStyle(name, true);
    if (!definition)
        return;
    editor->ApplyStyle(definition);
    editor->SetFocus();
    TextObjectLayoutUpdate();
}

void CBriselCanvas::OnUpdateFormatStyle(wxUpdateUIEvent& event)
{
    event.Enable(GetShownTextEditor() != nullptr);
}

// ---- Links ---------------------------------------------------------------------------------

wxString CBriselCanvas::SuggestLinkURL(const wxString& selected)
{
    // The scheme is found in any letter case; the address keeps the case
    // it was typed in (paths and queries are case-sensitive).
    const wxString lower = selected.Lower();
    if (lower.Contains("http://") || lower.Contains("https://"))
        return selected;
    const int at = lower.Find('@');
    if (at != wxNOT_FOUND && lower.find('.', static_cast<size_t>(at)) != wxString::npos)
    {
        wxString address = selected;
        address.Trim(true).Trim(false);
        return "mailto:" + address;
    }
    return wxString();
}

namespace
{
// Whether object is of the kind registered under name (or derived from
// it); false while that kind is not part of the program.
bool IsKind(CBriselObject* object, const char* name)
{
    const wxClassInfo* info = wxClassInfo::FindClass(name);
    return object && info && object->IsKindOf(info);
}

// The kinds whose own editor edits their links.
bool EditsItsOwnLinks(CBriselObject* object)
{
    for (const char* name : {"CWebMenuBar", "CWebMegaMenu", "CWebNavigationBar", "CWebGoMenu", "CWebSlideMenu",
                             "CWebTextMenu", "CWebInlineFrame"})
        if (IsKind(object, name))
            return true;
    return false;
}

// The link fields of an object whose link the link dialog edits; false for
// other kinds (an image map edits its links per hot spot). removable tells
// whether Remove Link is offered for the kind (a merged object and a jQuery
// button keep the link they were given until the link dialog changes it).
bool ObjectLinkFields(CBriselObject* object, wxString*& url, wxString*& target, bool& removable)
{
    removable = true;
    if (IsKind(object, "CWebImageMap"))
        return false;
    if (CWebImage* image = wxDynamicCast(object, CWebImage))
    {
        url = &image->m_strLinkURL;
        target = &image->m_strLinkTarget;
        return true;
    }
    if (CWebRollOver* rollover = wxDynamicCast(object, CWebRollOver))
    {
        url = &rollover->m_strLinkURL;
        target = &rollover->m_strLinkTarget;
        return true;
    }
    if (CWebRollOverText* caption = wxDynamicCast(object, CWebRollOverText))
    {
        url = &caption->m_strLinkURL;
        target = &caption->m_strLinkTarget;
        return true;
    }
    if (CWebShape* shape = wxDynamicCast(object, CWebShape))
    {
        url = &shape->m_strLink;
        target = &shape->m_strLinkTarget;
        return true;
    }
    // Drawn polygons and lines.
    if (CDrawPolygon* polygon = wxDynamicCast(object, CDrawPolygon))
    {
        url = &polygon->m_strLink;
        target = &polygon->m_strLinkTarget;
        return true;
    }
    if (CDrawLine* line = wxDynamicCast(object, CDrawLine))
    {
        url = &line->m_strLink;
        target = &line->m_strLinkTarget;
        return true;
    }
    if (CWebLogo* logo = wxDynamicCast(object, CWebLogo))
    {
        url = &logo->m_strLink;
        target = &logo->m_strLinkTarget;
        return true;
    }
    if (CWebMergedObject* merged = wxDynamicCast(object, CWebMergedObject))
    {
        url = &merged->m_strLink;
        target = &merged->m_strTarget;
        removable = false;
        return true;
    }
    // The link of a link button and of a split button's main part.
    if (CWebjQueryButton* button = wxDynamicCast(object, CWebjQueryButton))
    {
        url = &button->m_linkURL;
        target = &button->m_linkTarget;
        removable = false;
        return true;
    }
    return false;
}

bool ObjectLinkFields(CBriselObject* object, wxString*& url, wxString*& target)
{
    bool removable = true;
    return ObjectLinkFields(object, url, target, removable);
}

bool RemovableObjectLink(CBriselObject* object, wxString*& url, wxString*& target)
{
    bool removable = true;
    return ObjectLinkFields(object, url, target, removable) && removable;
}

CBriselObject* SingleSelected(CBriselView* view)
{
    return view && view->GetSelectionCount() == 1 ? view->GetFirstSelected() : nullptr;
}
} // namespace

void CBriselCanvas::OnInsertLink(wxCommandEvent& /*event*/)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor)
    {
        InsertObjectLink();
        return;
    }
    if (!m_pView || !SelectAtLeastOne(editor))
        return;
    const wxRichTextRange range = editor->GetSelectionRange();
    wxRichTextAttr style;
    editor->GetStyleForRange(range, style);

    CLinkDlg dialog(this, true, false, wxID_ANY, _("Link"));
    dialog.m_pDoc = m_pView->GetBriselDoc();
    dialog.m_pPageItem = m_pView->GetCurrentPageItem();
    const bool wasLink = CRichTextLink::HasLink(style);
    CRichTextLink link;
    if (wasLink)
    {
        editor->SelectLink();
        link = CRichTextLink::FromAttributes(style);
        dialog.m_strLink = link.m_strURL;
        dialog.m_strTarget = link.m_strTarget;
        dialog.m_strLinkStyle = link.m_strClass;
    }
    else
        dialog.m_strLink = SuggestLinkURL(editor->GetStringSelection());
    dialog.OnInitDialog();
    // The answer styles the selection it was asked for: nothing when that
    // editor is gone or another one shows meanwhile.
    const long serial = GetTextEditorSerial();
    if (ShowModalDialog(dialog) != wxID_OK || GetShownTextEditor(serial) != editor)
        return;
    dialog.OnOK();

    // Title and HTML of an existing link stay; the dialog sets the rest.
    link.m_strURL = dialog.m_strLink;
    link.m_strTarget = dialog.m_strTarget;
    link.m_strClass = dialog.m_strLinkStyle;
    wxRichTextAttr attr;
    link.ApplyTo(attr);
    attr.SetFlags(attr.GetFlags() | wxTEXT_ATTR_URL);
    editor->SetStyleEx(range, attr, kSetStyleFlags);
    if (!wasLink && !link.IsEmpty())
    {
        wxRichTextAttr look;
        look.SetTextColour(wxColour(0, 0, 255));
        look.SetFontUnderlined(true);
        editor->SetStyleEx(range, look, wxRICHTEXT_SETSTYLE_OPTIMIZE | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    }
    CPageChange::MarkPage(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
}

void CBriselCanvas::OnFormatRemoveLink(wxCommandEvent& /*event*/)
{
    CHtmlRichTextCtrl* editor = GetShownTextEditor();
    if (!editor)
    {
        wxString* url = nullptr;
        wxString* target = nullptr;
        CBriselObject* object = SingleSelected(m_pView);
        if (!object || !RemovableObjectLink(object, url, target))
            return;
        CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
        url->clear();
        target->clear();
        change.Commit(CPageChange::Refresh);
        return;
    }
    if (!m_pView || !SelectAtLeastOne(editor))
        return;
    const wxRichTextRange range = editor->GetSelectionRange();
    wxRichTextAttr attr;
    attr.SetURL(wxEmptyString);
    attr.SetFontUnderlined(false);
    attr.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    editor->SetStyleEx(range, attr, kSetStyleFlags);
    if (wxGetKeyState(WXK_SHIFT))
    {
        wxRichTextAttr url;
        url.SetURL(wxEmptyString);
        editor->SetStyleEx(range, url,
                           wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY |
                               wxRICHTEXT_SETSTYLE_REMOVE);
    }
    CPageChange::MarkPage(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
}

void CBriselCanvas::InsertObjectLink()
{
    CBriselObject* object = SingleSelected(m_pView);
    if (!object)
        return;
    if (EditsItsOwnLinks(object))
    {
        object->OnEditProperties();
        return;
    }
    wxString* url = nullptr;
    wxString* target = nullptr;
    if (!ObjectLinkFields(object, url, target))
        return;
    CLinkDlg dialog(this, false, false, wxID_ANY, _("Link"));
    dialog.m_pDoc = m_pView->GetBriselDoc();
    dialog.m_pPageItem = m_pView->GetCurrentPageItem();
    dialog.m_strLink = *url;
    dialog.m_strTarget = *target;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    dialog.OnOK();
    // A jQuery button publishes its own link only as a link button (and as
    // a split button's click): given one as another type, which publishes
    // its own element and no link, the designer is told so here, where the
    // link is set, and may make it a link button in the same step. The link
    // is kept either way, for the type that publishes it.
    // Escape (or the question's close box) takes back the link the dialog
    // just gave, as Cancel in the dialog would have.
    auto* button = wxDynamicCast(object, CWebjQueryButton);
    int answer = wxID_NO;
    if (button && !dialog.m_strLink.empty() && !button->PublishesLink())
        answer = AskToMakeLinkButton(*button);
    if (answer == wxID_CANCEL)
        return;
    const bool makeLinkButton = answer == wxID_YES;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    *url = dialog.m_strLink;
    *target = dialog.m_strTarget;
    if (makeLinkButton)
        button->MakeLinkButton();
    change.Commit(CPageChange::Refresh);
    if (makeLinkButton)
        if (CBriselUi* ui = CBriselUi::Get())
            ui->RefreshPropertyGrid(m_pView);
}

int CBriselCanvas::AskToMakeLinkButton(const CWebjQueryButton& button)
{
    const wxString type = button.TypeLabel();
    const wxString linkButton = wxGetTranslation("Link Button");
    wxMessageDialog ask(wxGetTopLevelParent(this),
                        wxString::Format(_("A \"%s\" does not publish a link: on the page this button opens nothing, "
                                           "and the link is kept for a type that publishes it.\n\n"
                                           "Only a \"%s\" opens its link. Make this button a \"%s\"?"),
                                         type, linkButton, linkButton),
                        _("Link"), wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION);
    ask.SetYesNoLabels(wxString::Format(_("Make It a %s"), linkButton), wxString::Format(_("Keep the %s"), type));
    const int answer = ShowModalDialog(ask);
    return answer == wxID_YES || answer == wxID_NO ? answer : wxID_CANCEL;
}

void CBriselCanvas::OnUpdateInsertLink(wxUpdateUIEvent& event)
{
    if (GetShownTextEditor())
    {
        event.Enable(true);
        return;
    }
    wxString* url = nullptr;
    wxString* target = nullptr;
    CBriselObject* object = SingleSelected(m_pView);
    event.Enable(object && (EditsItsOwnLinks(object) || ObjectLinkFields(object, url, target)));
}

void CBriselCanvas::OnUpdateFormatRemoveLink(wxUpdateUIEvent& event)
{
    if (GetShownTextEditor())
    {
        event.Enable(true);
        return;
    }
    wxString* url = nullptr;
    wxString* target = nullptr;
    event.Enable(RemovableObjectLink(SingleSelected(m_pView), url, target));
}
