// CWebCombobox: fields, record, copying, the items dialog, the minimum
// height and the canvas look.
#include "objects/form/WebCombobox.h"
#include "core/DrawingHelpers.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/form/ComboItem.h"
#include "objects/form/FieldSupport.h"
#include "objects/form/FieldValidation.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/renderer.h>

#include <algorithm>

// Keeps a selection field as settings plus a list of item strings, and carries both between the
// project record, copies, the items dialog and the canvas. Both constructors set the same starting
// look; Serialize then reads or writes the fields in a fixed order, and Clone copies them one by
// one. The item strings are split by CComboItem::Parse at the moment of use, so m_items stays the
// one place to change. Sizes rest on the font's character height, which gives the minimum MoveTo
// enforces and the rows of a list box.
wxIMPLEMENT_DYNAMIC_CLASS(CWebCombobox, CBriselObject);

using FieldSupport::Item;

namespace
{
// Null when no CBriselUi exists; OnEditProperties then passes EditItems a null parent.
wxWindow* MainWindow()
{
    CBriselUi* ui = CBriselUi::Get();
    return ui ? ui->GetMainWindow() : nullptr;
}
} // namespace

namespace
{
// The drop button strip at the right of the field.
constexpr int kButtonWidth = 22;
} // namespace

// The macro above creates objects by class name through this constructor, so it has to leave a
// complete default field without a rectangle.
CWebCombobox::CWebCombobox()
{
    CommonConstruct();
}

CWebCombobox::CWebCombobox(const wxRect& rect) : CWebFormField(rect)
{
    CommonConstruct();
}

CWebCombobox::~CWebCombobox() = default;

void CWebCombobox::CommonConstruct()
{
    SetFieldLook(FieldSupport::SystemColour(wxSYS_COLOUR_WINDOWTEXT), FieldSupport::SystemColour(wxSYS_COLOUR_WINDOW),
                 wxColour(192, 192, 192));
    m_bHideMarginRows = false;
}

wxString CWebCombobox::GetName()
{
    return wxS("Combobox");
}

int CWebCombobox::GetImageIndex()
{
    return 13;
}

bool CWebCombobox::HasEvents()
{
    return true;
}

void CWebCombobox::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // Only the texts and values change: the separator would change the
    // item's fields, and the flag is not text the user reads.
    if (replace.Contains(wxS("|")) || find.empty())
        return;
    for (wxString& stored : m_items)
    {
        CComboItem item = CComboItem::Parse(stored);
        // An entry without fields is left exactly as stored; publishing skips such entries too.
        if (item.m_fields == 0)
            continue;
        // The helper takes wholeWord before matchCase, the reverse of this method's own
        // parameters. Adding the two counts makes both replacements run even when the first finds
        // nothing.
        const int changed = ReplaceWithOptions(item.m_text, find, replace, wholeWord, matchCase) +
                            ReplaceWithOptions(item.m_value, find, replace, wholeWord, matchCase);
        if (changed == 0)
            continue;
        // Writes back only as many fields as the entry had. With "Red" replaced by "Blue", "Red"
        // becomes "Blue" and "Red|r" becomes "Blue|r"; joining in full is kept for entries with
        // three fields or more.
        if (item.m_fields >= 3)
            stored = item.Join();
        else if (item.m_fields == 2)
            stored = item.m_text + wxS("|") + item.m_value;
        else
            stored = item.m_text;
    }
}

// ---- Record -------------------------------------------------------------------

bool CWebCombobox::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const int version = RecordVersion(ar);
    // Stops at a failed list, since the fields after it could no longer be found at their places
    // in the record.
    if (!FieldSupport::StringList(ar, m_items, MaxStoredItems))
        return false;
    // The order of the calls from here on is the file format. A field moved or inserted in the
    // middle would make existing projects read their values into the wrong members.
    Item(ar, m_fieldName);
    Item(ar, m_listSize);
    Item(ar, m_comboType);
    Item(ar, m_multiSelect);
    SerializeFont(ar);
    Item(ar, m_strTabIndex);
    Item(ar, m_disallowFirstChoice);
    Item(ar, m_required);
    Item(ar, m_validationMessage);
    FieldSupport::DeadFlag(ar);
    Item(ar, m_disabled);
    Item(ar, m_title);
    SerializeBorder(ar);
    FieldSupport::DeadFlag(ar);
    SerializeBubbleThenMode(ar, version);
    return ar.IsOk();
}

void CWebCombobox::ClampStoredNumbers()
{
    CWebFormField::ClampStoredNumbers();
    // The bounds are DropDown and DataList, the first and last values of the type.
    storedgeometry::ClampEach({{m_comboType, 0, 2}});
}

CBriselObject* CWebCombobox::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The copy is a separate object with its own item list. A setting added to the class has to be
    // added here and in Serialize, or copies and saved projects lose it.
    CWebCombobox* clone = new CWebCombobox(m_rect);
    CloneBaseMembers(clone);
    clone->m_items = m_items;
    clone->m_fieldName = m_fieldName;
    clone->m_listSize = m_listSize;
    clone->m_comboType = m_comboType;
    clone->m_multiSelect = m_multiSelect;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bold = m_bold;
    clone->m_italic = m_italic;
    clone->m_underline = m_underline;
    clone->m_strTabIndex = m_strTabIndex;
    clone->m_disallowFirstChoice = m_disallowFirstChoice;
    clone->m_required = m_required;
    clone->m_validationMessage = m_validationMessage;
    clone->m_disabled = m_disabled;
    clone->m_title = m_title;
    clone->m_validationMode = m_validationMode;
    clone->m_bubbleStyle = m_bubbleStyle;
    // Without a document the copy is only returned, and the caller has to keep hold of it.
    if (doc)
        doc->Add(item, clone);
    // Runs after the copy was added, so the identity written here is the last one set.
    CopyIdentityTo(clone);
    return clone;
}

void CWebCombobox::OnEditProperties()
{
    // One undo step when the items changed.
    CPageChange change(m_pDoc, m_pPageItem);
    // The change object is made before the dialog opens, while the items are still the old ones.
    // Leaving the dialog without OK returns before Commit.
    if (!EditItems(MainWindow()))
        return;
    change.Commit(CPageChange::Refresh);
}

// ---- Size and canvas ------------------------------------------------------------

int CWebCombobox::GetCharHeight()
{
    // A memory DC needs a bitmap selected before it can measure text; one pixel is enough because
    // nothing is drawn.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    wxFont* font = FieldSupport::MakeFieldFont(*this, m_bold, m_italic, m_underline);
    dc.SetFont(*font);
    // At least 1, because GetListSizeFor divides by the result.
    const int height = std::max(1, dc.GetCharHeight());
    // Takes the font out of the DC before the font is deleted.
    dc.SetFont(wxNullFont);
    delete font;
    return height;
}

int CWebCombobox::GetMinimumHeight()
{
    const int character = GetCharHeight();
    // With a character height of 16 and a border of 2 this gives 16 + 4 + 4 = 24, and 48 for a
    // list box. Without a border style it is 16 + 6 = 22, or 44.
    int minimum = m_nBorderStyle != 0 ? character + 2 * GetBorderWidth() + 4 : character + 6;
    if (m_comboType == ListBox)
        minimum *= 2;
    return minimum;
}

int CWebCombobox::GetListSizeFor(int height)
{
    const int border = (GetBorderStyle() != 0) ? GetBorderWidth() : 0;
    const int inner = height - GetMarginTop() - GetMarginBottom() - 2 * border - 1 - 2 * border;
    // Without border or margins, a height of 100 leaves 99; at 16 a row that is 6 whole rows. A
    // very low box still reports 2.
    return std::max(2, inner / GetCharHeight());
}

void CWebCombobox::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Works on a copy of the rectangle: a height that is too small grows downwards from the same
    // top, and the width passes unchanged.
    wxRect target = rect;
    const int minimum = GetMinimumHeight();
    if (target.height < minimum)
        target.height = minimum;
    CBriselObject::MoveTo(target, view);
}

void CWebCombobox::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    NormalizeRect(rect);
    DeflateRect(rect, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    wxRect shadow = FieldSupport::Clamped(rect);
    DrawBoxShadowRect(dc, shadow, false);
    FieldSupport::DrawFieldBox(*this, dc, rect, m_backgroundImage);
    // A field narrower than the strip gets no button. At x 10 and width 100 the strip starts at
    // 88, and the text keeps the 78 pixels before it.
    if (rect.height >= 0 && rect.width >= kButtonWidth)
    {
        const wxRect button(rect.x + rect.width - kButtonWidth, rect.y, kButtonWidth, rect.height);
        if (m_comboType == ListBox)
            DrawScrollBar(dc, const_cast<wxRect&>(button), 8);
        else
        {
            wxWindow* window = FieldSupport::RendererWindow(m_pView);
            FieldSupport::DrawNativeWhole(dc, button, [window](wxDC& target, const wxRect& area) {
                wxRendererNative::Get().DrawComboBoxDropButton(window, target, area, 0);
            });
        }
    }
    wxRect text = FieldSupport::Clamped(wxRect(rect.x, rect.y, rect.width - kButtonWidth, rect.height));
    wxFont* font = FieldSupport::MakeFieldFont(*this, m_bold, m_italic, m_underline);
    dc->SetFont(*font);
    const int character = std::max(1, dc->GetCharHeight());
    // Painting updates the stored row count from the box inside its margins, so the number
    // Serialize writes follows the last paint.
    m_listSize = (rect.height - 2 * GetBorderWidth()) / character;
    if (!text.IsEmpty())
    {
        wxString label;
        // A list box shows the items one per line and relies on the clip below to cut off what
        // doesn't fit. The other two types show the first item only, or nothing when the list is
        // empty.
        if (m_comboType == ListBox)
        {
            for (const wxString& stored : m_items)
                label << CComboItem::Parse(stored).m_text << wxS("\n");
        }
        else if (!m_items.empty())
            label = CComboItem::Parse(m_items[0]).m_text;
        dc->SetTextForeground(GetTextColor());
        dc->SetBackgroundMode(wxTRANSPARENT);
        {
            CClipScope clip(*dc, text);
            dc->DrawLabel(label, text, wxALIGN_LEFT | wxALIGN_TOP);
        }
    }
    dc->SetFont(wxNullFont);
    delete font;
}

void CWebCombobox::GetValidation(CFieldValidation& settings)
{
    // Fills only the settings a selection field has and leaves the rest of the structure alone.
    // SetValidation reads back the same five, so a new setting belongs in both.
    settings.m_bRequired = m_required;
    settings.m_strErrorMessage = m_validationMessage;
    settings.m_nValidationMode = m_validationMode;
    settings.m_bDisallowFirstChoice = m_disallowFirstChoice;
    settings.m_bubbleStyle = m_bubbleStyle;
}

void CWebCombobox::SetValidation(const CFieldValidation& settings)
{
    m_required = settings.m_bRequired;
    m_validationMessage = settings.m_strErrorMessage;
    m_validationMode = settings.m_nValidationMode;
    m_disallowFirstChoice = settings.m_bDisallowFirstChoice;
    m_bubbleStyle = settings.m_bubbleStyle;
}
