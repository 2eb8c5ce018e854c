#include "objects/text/ui/HtmlRichTextCtrl.h"

#include "core/DialogHelpers.h"
#include "model/BriselUi.h"
#include "model/BriselPageItem.h"
#include "objects/text/RichTextHTMLExHandler.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/WebText.h"

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>
#include <memory>

namespace
{
const int kSetStyleFlags = wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE |
                           wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY;
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CHtmlRichTextCtrl, wxRichTextCtrl)
    EVT_KILL_FOCUS(CHtmlRichTextCtrl::OnKillFocus)
    EVT_KEY_DOWN(CHtmlRichTextCtrl::OnKeyDown)
    EVT_MOTION(CHtmlRichTextCtrl::OnMoveMouse)
    EVT_CHAR(CHtmlRichTextCtrl::OnChar)
    EVT_LEFT_DOWN(CHtmlRichTextCtrl::OnMouseDown)
    EVT_RIGHT_DOWN(CHtmlRichTextCtrl::OnMouseDown)
    EVT_RICHTEXT_CONTENT_INSERTED(wxID_ANY, CHtmlRichTextCtrl::OnTextChanged)
    EVT_RICHTEXT_CONTENT_DELETED(wxID_ANY, CHtmlRichTextCtrl::OnTextChanged)
    EVT_RICHTEXT_STYLE_CHANGED(wxID_ANY, CHtmlRichTextCtrl::OnTextChanged)
wxEND_EVENT_TABLE()
// clang-format on

CHtmlRichTextCtrl::CHtmlRichTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                                     const wxSize& size, long style, const wxValidator& validator,
                                     const wxString& name)
    : wxRichTextCtrl(parent, id, value, pos, size, style, validator, name)
{
    GetBuffer().SetMargins(0);
}

CHtmlRichTextCtrl::~CHtmlRichTextCtrl()
{
    EndTyping();
    DropEdit();
}

void CHtmlRichTextCtrl::EndTyping()
{
    if (!m_bTyping)
        return;
    m_bTyping = false;
    m_bTypedLetter = false;
    EndBatchUndo();
}

void CHtmlRichTextCtrl::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_BACK || key == WXK_RETURN) && !event.HasAnyModifiers() && IsEditable() &&
        LeaveListAtCaret(key == WXK_RETURN))
    {
        EndTyping();
        return;
    }
    const wxChar c = event.GetUnicodeKey();
    // A letter held with Ctrl and Alt comes as a control character, which
    // is no text: it is never written (a menu's shortcut ran at its key).
    if (event.ControlDown() && event.AltDown() && c != WXK_NONE && c < 32 && c != WXK_RETURN &&
        c != WXK_TAB && c != WXK_BACK && c != WXK_ESCAPE)
    {
        EndTyping();
        return;
    }
    const bool plain = !event.ControlDown() && !event.AltDown() && c >= 32 && c != 127 && c != WXK_NONE;
    if (!plain || !IsEditable())
    {
        EndTyping();
        event.Skip();
        return;
    }
    const bool blank = wxIsspace(c);
    // A blank after a word starts the next step.
    if (m_bTyping && blank && m_bTypedLetter)
        EndTyping();
    if (!m_bTyping)
    {
        BeginBatchUndo(_("Typing"));
        m_bTyping = true;
    }
    m_bTypedLetter = m_bTypedLetter || !blank;
    event.Skip();
}

void CHtmlRichTextCtrl::OnTextChanged(wxRichTextEvent& event)
{
    // The canvas sees the change too.
    event.Skip();
    if (event.GetEventObject() == this)
        NumberListsAsPublished();
}

bool CHtmlRichTextCtrl::LeaveListAtCaret(bool enter)
{
    if (HasSelection())
        return false;
    wxRichTextParagraphLayoutBox* box = GetFocusObject();
    const long caret = GetCaretPosition();
    wxRichTextParagraph* paragraph = box ? box->GetParagraphAtPosition(caret, true) : nullptr;
    if (!paragraph)
        return false;
    const wxRichTextAttr style = paragraph->GetCombinedAttributes();
    const bool listed = style.HasBulletStyle() && style.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE &&
                        style.HasLeftIndent() && style.GetLeftIndent() != 0;
    if (!listed)
        return false;
    if (enter)
    {
        // An empty item: nothing but its end.
        if (paragraph->GetRange().GetLength() > 1)
            return false;
    }
    else
    {
        // At the start of an item the toolkit takes its number off, and the
        // paragraph goes on with the item before it: that is left to it
        // where there is such an item.
        if (caret + 1 != paragraph->GetRange().GetStart() ||
            (style.GetBulletStyle() & wxTEXT_ATTR_BULLET_STYLE_CONTINUATION) != 0)
            return false;
        const CBriselPageItem* page = m_pOwner ? m_pOwner->m_pPageItem : nullptr;
        if (wxRichTextHTMLExHandler::GoesOnWithAnItem(*box, paragraph, page && page->m_Page.m_nTextDirection == 1))
            return false;
    }
    // The paragraph leaves its list: no bullet, no list and no indent, as
    // the text around the list. The items after it count again (the style's
    // change renumbers them).
    auto* plain = wxDynamicCast(paragraph->Clone(), wxRichTextParagraph);
    wxRichTextAttr& attr = plain->GetAttributes();
    attr.SetBulletStyle(wxTEXT_ATTR_BULLET_STYLE_NONE);
    attr.SetListStyleName(wxEmptyString);
    attr.RemoveFlag(wxTEXT_ATTR_BULLET | wxTEXT_ATTR_LIST_STYLE_NAME);
    attr.SetLeftIndent(0, 0);
    auto* action = new wxRichTextAction(nullptr, _("Remove Bullet"), wxRICHTEXT_CHANGE_STYLE, &GetBuffer(), box, this);
    action->SetRange(plain->GetRange());
    action->SetPosition(caret);
    action->GetNewParagraphs().AppendChild(plain);
    action->GetOldParagraphs().AppendChild(new wxRichTextParagraph(*paragraph));
    GetBuffer().Invalidate(paragraph->GetRange());
    GetBuffer().SubmitAction(action);
    SetDefaultStyleToCursorStyle();
    Update();
    return true;
}

void CHtmlRichTextCtrl::NumberListsAsPublished()
{
    const CBriselPageItem* page = m_pOwner ? m_pOwner->m_pPageItem : nullptr;
    const bool rightToLeft = page && page->m_Page.m_nTextDirection == 1;
    wxRichTextRange changed;
    if (!wxRichTextHTMLExHandler::NumberListsAsWritten(GetBuffer(), rightToLeft, &changed))
        return;
    GetBuffer().Invalidate(changed);
    Refresh(false);
}

bool CHtmlRichTextCtrl::NumberList(const wxRichTextRange& range, wxRichTextListStyleDefinition* def, int flags,
                                   int startFrom, int specifiedLevel)
{
    if (def)
        return wxRichTextCtrl::NumberList(range, def, flags, startFrom, specifiedLevel);
    NumberListsAsPublished();
    return true;
}

void CHtmlRichTextCtrl::OnMouseDown(wxMouseEvent& event)
{
    EndTyping();
    event.Skip();
}

void CHtmlRichTextCtrl::Undo()
{
    EndTyping();
    wxRichTextCtrl::Undo();
}

void CHtmlRichTextCtrl::Redo()
{
    EndTyping();
    wxRichTextCtrl::Redo();
}

bool CHtmlRichTextCtrl::CanUndo() const
{
    return m_bTyping || wxRichTextCtrl::CanUndo();
}

void CHtmlRichTextCtrl::DropEdit()
{
    if (!m_pOwner)
        return;
    m_pOwner->m_bEditing = false;
    m_pOwner->m_pEditorHost = nullptr;
    m_pOwner->m_editOpenedText = wxMemoryBuffer();
    m_pOwner = nullptr;
}

void CHtmlRichTextCtrl::PlaceOver(const wxRect& area)
{
    wxRect r(area.x, area.y, std::max(1, area.width), std::max(1, area.height));
    const bool cut = r.height > MaxWindowHeight;
    if (cut)
    {
        const int shown = GetParent() ? GetParent()->GetClientSize().y : 0;
        const int height = shown > 0 ? std::min(shown, static_cast<int>(MaxWindowHeight)) : MaxWindowHeight;
        // From the parent's top edge when the area begins above it, but
        // never beyond the area's ends.
        r.y = std::min(std::max(0, r.y), r.y + r.height - height);
        // Down to the parent's bottom edge, unless too little of it is left.
        r.height = std::max(height - std::max(0, r.y), height / 3);
    }
    const bool cutNow = cut && !m_bHeightCut;
    if (cut != m_bHeightCut && !m_bScrollMode)
        ShowScrollbars(wxSHOW_SB_NEVER, cut ? wxSHOW_SB_ALWAYS : wxSHOW_SB_NEVER);
    m_bHeightCut = cut;
    SetSize(r);
    // The caret's line in view: the toolkit redraws a change from its line
    // to the window's bottom, a rectangle upside down when the line lies
    // below the window.
    ShowCaretLine();
    // The scroll bar takes its width once the toolkit has placed it, and
    // the text wraps again to the narrower window.
    if (cutNow)
        CallAfter([this] {
            GetBuffer().Invalidate(wxRICHTEXT_ALL);
            LayoutContent();
            SetFullLayoutRequired(false);
            ShowCaretLine();
            Refresh();
        });
}

void CHtmlRichTextCtrl::ShowCaretLine()
{
    SetupScrollbars();
    ScrollIntoView(GetCaretPosition(), WXK_DOWN);
    // A long text laid out again later (after a resize) returns to this
    // place, not to the top the window showed before.
    if (GetFullLayoutRequired())
        SetFullLayoutSavedPosition(GetCaretPosition() + 1);
}

void CHtmlRichTextCtrl::SaveAndDestroy()
{
    // The owner takes the text and empties the host's editor slot.
    if (CWebText* owner = m_pOwner)
    {
        m_pOwner = nullptr;
        owner->OnEditClose(GetBuffer());
    }
    Destroy();
}

bool CHtmlRichTextCtrl::GetSelectionStyle(wxRichTextAttr& attr)
{
    if (!HasSelection())
        return false;
    return GetStyleForRange(GetSelectionRange(), attr);
}

bool CHtmlRichTextCtrl::IsSelectionStyle(int effects)
{
    wxRichTextAttr attr;
    if (!GetSelectionStyle(attr))
        return false;
    return (attr.GetTextEffects() & effects) != 0;
}

void CHtmlRichTextCtrl::ApplyStyleToSelection(int effects)
{
    if (!HasSelection())
        return;
    wxRichTextAttr attr;
    attr.SetFlags(wxTEXT_ATTR_EFFECTS);
    attr.SetTextEffectFlags(effects);
    int flags = kSetStyleFlags;
    if (IsSelectionStyle(effects))
    {
        attr.SetTextEffects(effects);
        flags |= wxRICHTEXT_SETSTYLE_REMOVE;
    }
    else
    {
        attr.SetTextEffects(effects);
    }
    SetStyleEx(GetSelectionRange(), attr, flags);
}

bool CHtmlRichTextCtrl::ApplyTextColourToSelection(const wxColour& colour)
{
    wxRichTextAttr attr;
    attr.SetTextColour(colour);
    return ApplyColour(attr);
}

bool CHtmlRichTextCtrl::ApplyBackgroundColourToSelection(const wxColour& colour)
{
    wxRichTextAttr attr;
    attr.SetBackgroundColour(colour);
    return ApplyColour(attr);
}

bool CHtmlRichTextCtrl::ApplyColour(const wxRichTextAttr& colour)
{
    if (HasSelection())
        return SetStyleEx(GetSelectionRange(), colour, kSetStyleFlags);
    // What is typed next is written in the editor's default style, which
    // holds the whole look the words at the caret give it (face, size,
    // effects, named style): the colour goes into it, and nothing else
    // changes, so the words typed keep their style and follow its edits.
    wxRichTextAttr next = GetDefaultStyleEx();
    next.Apply(colour);
    SetAndShowDefaultStyle(next);
    return true;
}

wxRichTextAttr CHtmlRichTextCtrl::StyleAtCaret()
{
    wxRichTextAttr attr;
    if (GetSelectionStyle(attr))
        return attr;
    // The look of the words typed next: the characters' the caret takes
    // its style from, with what was given for the words typed next over it.
    GetStyle(std::max(0L, GetAdjustedCaretPosition(GetCaretPosition())), attr);
    attr.Apply(GetDefaultStyleEx());
    return attr;
}

wxColour CHtmlRichTextCtrl::GetTextColour()
{
    const wxRichTextAttr attr = StyleAtCaret();
    return attr.HasTextColour() ? attr.GetTextColour() : wxColour();
}

wxColour CHtmlRichTextCtrl::GetBackgroundColour()
{
    const wxRichTextAttr attr = StyleAtCaret();
    return attr.HasBackgroundColour() ? attr.GetBackgroundColour() : wxColour();
}

void CHtmlRichTextCtrl::SelectLink()
{
    if (!HasSelection())
    {
        SelectNone();
        return;
    }
    const wxRichTextRange range = GetSelectionRange();
    long start = range.GetStart();
    long end = range.GetEnd();
    auto linkAt = [this](long position) {
        wxRichTextAttr attr;
        return GetStyle(position, attr) && CRichTextLink::HasLink(attr);
    };
    while (start > 0 && linkAt(start - 1))
        --start;
    const long last = GetLastPosition();
    while (end < last && linkAt(end))
        ++end;
    SetSelection(start, end);
}

wxRichTextAttr CHtmlRichTextCtrl::ChangedFormatting(const wxRichTextAttr& opened, const wxRichTextAttr& chosen)
{
    wxRichTextAttr changed;
    if (chosen.HasFontFaceName() && (!opened.HasFontFaceName() || chosen.GetFontFaceName() != opened.GetFontFaceName()))
        changed.SetFontFaceName(chosen.GetFontFaceName());
    if (chosen.HasFontPointSize() &&
        (!opened.HasFontPointSize() || chosen.GetFontSize() != opened.GetFontSize()))
        changed.SetFontPointSize(chosen.GetFontSize());
    else if (chosen.HasFontPixelSize() &&
             (!opened.HasFontPixelSize() || chosen.GetFontSize() != opened.GetFontSize()))
        changed.SetFontPixelSize(chosen.GetFontSize());
    if (chosen.HasFontWeight() && (!opened.HasFontWeight() || chosen.GetFontWeight() != opened.GetFontWeight()))
        changed.SetFontWeight(chosen.GetFontWeight());
    if (chosen.HasFontItalic() && (!opened.HasFontItalic() || chosen.GetFontStyle() != opened.GetFontStyle()))
        changed.SetFontStyle(chosen.GetFontStyle());
    if (chosen.HasFontUnderlined() &&
        (!opened.HasFontUnderlined() || chosen.GetFontUnderlined() != opened.GetFontUnderlined()))
        changed.SetFontUnderlined(chosen.GetFontUnderlined());
    if (chosen.HasTextColour() && (!opened.HasTextColour() || chosen.GetTextColour() != opened.GetTextColour()))
        changed.SetTextColour(chosen.GetTextColour());
    if (chosen.HasBackgroundColour() &&
        (!opened.HasBackgroundColour() || chosen.GetBackgroundColour() != opened.GetBackgroundColour()))
        changed.SetBackgroundColour(chosen.GetBackgroundColour());
    // Each effect on its own: one the dialog left undecided, or closed as it
    // opened, is not touched.
    const int chosenFlags = chosen.HasTextEffects() ? chosen.GetTextEffectFlags() : 0;
    const int openedFlags = opened.HasTextEffects() ? opened.GetTextEffectFlags() : 0;
    int flags = 0;
    int effects = 0;
    for (int place = 0; place < 31; ++place)
    {
        const int bit = 1 << place;
        if ((chosenFlags & bit) == 0)
            continue;
        const bool on = (chosen.GetTextEffects() & bit) != 0;
        // An effect the characters did not say they have, they do not have.
        const bool was = (openedFlags & bit) != 0 && (opened.GetTextEffects() & bit) != 0;
        if (on == was)
            continue;
        flags |= bit;
        if (on)
            effects |= bit;
    }
    if (flags)
    {
        changed.SetTextEffectFlags(flags);
        changed.SetTextEffects(effects);
    }
    return changed;
}

bool CHtmlRichTextCtrl::ApplyChangedFormatting(const wxRichTextRange& range, const wxRichTextAttr& opened,
                                               const wxRichTextAttr& chosen)
{
    const wxRichTextAttr changed = ChangedFormatting(opened, chosen);
    if (changed.GetFlags() == 0)
        return false;
    // Only the attributes changed: applied with a named style in them, the
    // toolkit would give the characters that style's attributes over them.
    SetStyleEx(range, changed, kSetStyleFlags);
    return true;
}

wxRichTextRange CHtmlRichTextCtrl::TypeText(wxRichTextCtrl& editor, const wxString& text)
{
    // A word being typed is a step of its own before it.
    if (auto* own = dynamic_cast<CHtmlRichTextCtrl*>(&editor))
        own->EndTyping();
    editor.BeginBatchUndo(_("Insert Text"));
    if (editor.HasSelection())
        editor.DeleteSelection();
    const long start = editor.GetInsertionPoint();
    editor.WriteText(text);
    editor.EndBatchUndo();
    return wxRichTextRange(start, editor.GetInsertionPoint());
}

bool CHtmlRichTextCtrl::IsSelectedAll()
{
    if (!HasSelection())
        return false;
    const wxRichTextRange range = GetSelectionRange();
    return range.GetStart() == 0 && range.GetEnd() == GetLastPosition() + 1;
}

void CHtmlRichTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    wxWindow* parent = GetParent();
    switch (event.GetKeyCode())
    {
    case WXK_TAB:
        // The canvas ends the edit and selects the next object; posted, so
        // that the editor outlives this handler.
        if (parent)
            wxPostEvent(parent, event);
        return;
    case WXK_ESCAPE:
    {
        // Escape closes the format toolbar's colour panel first.
        CBriselUi* ui = CBriselUi::Get();
        if (ui && ui->IsColorPanelVisible())
            return;
        if (parent)
        {
            wxCommandEvent end(wxEVT_KILLEDITFOCUS, GetId());
            end.SetEventObject(this);
            wxPostEvent(parent, end);
        }
        return;
    }
    default:
        if (event.ControlDown() && event.AltDown() && RunMenuShortcut(event))
        {
            EndTyping();
            return;
        }
        // A key that types nothing (a move of the caret, a deletion, a
        // shortcut) ends the word being typed.
        if (event.GetUnicodeKey() == WXK_NONE || event.ControlDown() || event.AltDown() ||
            event.GetKeyCode() == WXK_BACK || event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_RETURN)
            EndTyping();
        event.Skip();
        return;
    }
}

namespace
{
// The item of menu, at any depth, whose shortcut is the key with the
// modifiers (wxACCEL_* flags).
wxMenuItem* ItemWithShortcut(wxMenu* menu, int flags, int key)
{
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (wxMenu* sub = item->GetSubMenu())
        {
            if (wxMenuItem* found = ItemWithShortcut(sub, flags, key))
                return found;
            continue;
        }
        const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (accel && accel->GetFlags() == flags && wxToupper(accel->GetKeyCode()) == key)
            return item;
    }
    return nullptr;
}
} // namespace

bool CHtmlRichTextCtrl::RunMenuShortcut(const wxKeyEvent& event)
{
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    const int key = event.GetKeyCode();
    if (!bar || key <= 0 || key >= WXK_START)
        return false;
    int flags = wxACCEL_CTRL | wxACCEL_ALT;
    if (event.ShiftDown())
        flags |= wxACCEL_SHIFT;
    wxMenuItem* item = nullptr;
    for (size_t i = 0; !item && i < bar->GetMenuCount(); ++i)
        item = ItemWithShortcut(bar->GetMenu(i), flags, wxToupper(key));
    if (!item)
        return false;
    // The item's state as the menu would show it now, then its command;
    // a disabled item takes the key and does nothing, as in the menu.
    wxUpdateUIEvent update(item->GetId());
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    if (update.GetSetEnabled())
        item->Enable(update.GetEnabled());
    if (update.GetSetChecked() && item->IsCheckable())
        item->Check(update.GetChecked());
    frame->ProcessCommand(item);
    return true;
}

void CHtmlRichTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    EndTyping();
    event.Skip();
}

void CHtmlRichTextCtrl::OnMoveMouse(wxMouseEvent& event)
{
    // A press inside the selection prepares a drag of the selected text:
    // the text is never dragged, so nothing happens until the release.
    if (event.Dragging() && GetPreDrag())
        return;
    // Beyond the text and outside the editor the pointer changes nothing:
    // neither the cursor nor the selection.
    if (event.Dragging() && !GetClientRect().Contains(event.GetPosition()))
    {
        long position = 0;
        if (HitTest(event.GetPosition(), &position) != wxTE_HT_ON_TEXT)
            return;
    }
    event.Skip();
}
