// CWebEditbox: fields and defaults, the record, copying, the canvas look,
// the minimum size and the published files.
#include "objects/form/WebEditbox.h"
#include "core/StoredGeometry.h"

#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"
#include "objects/form/FieldValidation.h"

#include <wx/dc.h>
#include <wx/font.h>

#include <algorithm>

// Holds the settings of a one-line text field and moves them between the project record, copies,
// the validation settings and the canvas. Serialize fixes the order of the record and adapts
// records older than version 120, while CopyEditboxSettings repeats the same fields for Clone.
// GetValidation and SetValidation translate between the members and the shared CFieldValidation
// structure. Draw works inwards from the object's box through margins and padding to the text, and
// MoveTo keeps the box large enough for border and padding.
wxIMPLEMENT_DYNAMIC_CLASS(CWebEditbox, CBriselObject);

using FieldSupport::Item;

CWebEditbox::CWebEditbox()
{
    CommonConstruct();
}

CWebEditbox::CWebEditbox(const wxRect& rect) : CWebFormField(rect)
{
    CommonConstruct();
}

CWebEditbox::~CWebEditbox() = default;

// Called by both constructors, so a field read from a project starts with the same values as a
// newly drawn one. What an older record doesn't hold keeps these defaults.
void CWebEditbox::CommonConstruct()
{
    m_matchMessage = wxS("Values must be identical");
    SetFieldLook(FieldSupport::SystemColour(wxSYS_COLOUR_WINDOWTEXT), FieldSupport::SystemColour(wxSYS_COLOUR_WINDOW),
                 wxColour(192, 192, 192));
    m_nHorizontalAlign = 0;
    m_bHideMarginRows = false;
}

wxString CWebEditbox::GetName()
{
    return wxS("Editbox");
}

int CWebEditbox::GetImageIndex()
{
    return 11;
}

bool CWebEditbox::HasEvents()
{
    return true;
}

void CWebEditbox::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The helper takes wholeWord before matchCase, the other way round from this method's
    // parameters. The value and the title are the texts changed here; the placeholder and the
    // messages stay as they are.
    ReplaceWithOptions(m_value, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_title, find, replace, wholeWord, matchCase);
}

// ---- Record -------------------------------------------------------------------

bool CWebEditbox::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    // Needed before the fields, because both the meaning of the password flag and the block at the
    // end depend on it.
    const int version = RecordVersion(ar);

    Item(ar, m_name);
    Item(ar, m_value);
    // The reserved fields are read, written and copied so that their contents survive, but Draw
    // and the validation settings don't use them.
    Item(ar, m_reserved1);
    Item(ar, m_reserved2);
    // The password switch of old files; the input type holds it since.
    bool password = false;
    // The flag keeps its place in the record in every version and is written as false. Leaving it
    // out would shift the fields that follow.
    Item(ar, password);
    if (!storing && version < 120)
    {
        // In a record before version 120 the flag is the only source of the input type: true gives
        // 1, which Draw shows as stars. The alignment becomes 0, which is left. From version 120
        // on the flag is read and dropped.
        m_inputType = password ? 1 : 0;
        m_nHorizontalAlign = 0;
    }
    SerializeFont(ar);
    SerializeBorder(ar);
    Item(ar, m_maxLength);
    Item(ar, m_strTabIndex);
    Item(ar, m_dataType);
    Item(ar, m_allowLetters);
    Item(ar, m_allowDigits);
    Item(ar, m_allowWhitespace);
    Item(ar, m_allowOther);
    Item(ar, m_otherChars);
    Item(ar, m_reserved3);
    Item(ar, m_maxChars);
    Item(ar, m_minChars);
    Item(ar, m_compareOp1);
    Item(ar, m_compareOp2);
    // The second compare value comes before the first in the record. Sorting these two lines would
    // swap the values in existing projects.
    Item(ar, m_compareValue2);
    Item(ar, m_compareValue1);
    Item(ar, m_required);
    Item(ar, m_errorMessage);
    FieldSupport::DeadFlag(ar);
    Item(ar, m_readOnly);
    Item(ar, m_disabled);
    Item(ar, m_accessKey);
    Item(ar, m_title);
    FieldSupport::DeadFlag(ar);
    Item(ar, m_ajaxUrl);
    Item(ar, m_customRegex);
    Item(ar, m_matchId);
    Item(ar, m_matchMessage);
    // Records before version 120 end before this block, and reading it would run into whatever
    // follows. Storing always writes it.
    if (storing || version >= 120)
    {
        if (storing)
            ar << m_inputType;
        else
            ar >> m_inputType;
        Item(ar, m_placeholder);
        Item(ar, m_autoComplete);
        Item(ar, m_validationMode);
        m_bubbleStyle.SerializeBlock(ar);
    }
    return ar.IsOk();
}

void CWebEditbox::ClampStoredNumbers()
{
    CWebFormField::ClampStoredNumbers();
    // A maximum length has to lie between 0 and 9999; the base class deals with its own numbers
    // first.
    storedgeometry::ClampEach({{m_maxLength, 0, 9999}});
}

// ---- Copying ------------------------------------------------------------------

void CWebEditbox::CopyEditboxSettings(CWebEditbox* to) const
{
    // Copies the editbox's own settings and font; position, identity and the other base members
    // are left to Clone. A new field has to be added here as well as in Serialize, or copies fall
    // back to its default.
    to->m_name = m_name;
    to->m_value = m_value;
    to->m_reserved1 = m_reserved1;
    to->m_reserved2 = m_reserved2;
    to->m_strFontFamily = m_strFontFamily;
    to->m_nFontSize = m_nFontSize;
    to->m_bold = m_bold;
    to->m_italic = m_italic;
    to->m_underline = m_underline;
    to->m_maxLength = m_maxLength;
    to->m_strTabIndex = m_strTabIndex;
    to->m_dataType = m_dataType;
    to->m_allowLetters = m_allowLetters;
    to->m_allowDigits = m_allowDigits;
    to->m_allowWhitespace = m_allowWhitespace;
    to->m_allowOther = m_allowOther;
    to->m_otherChars = m_otherChars;
    to->m_reserved3 = m_reserved3;
    to->m_maxChars = m_maxChars;
    to->m_minChars = m_minChars;
    to->m_compareOp1 = m_compareOp1;
    to->m_compareOp2 = m_compareOp2;
    to->m_compareValue1 = m_compareValue1;
    to->m_compareValue2 = m_compareValue2;
    to->m_required = m_required;
    to->m_errorMessage = m_errorMessage;
    to->m_readOnly = m_readOnly;
    to->m_disabled = m_disabled;
    to->m_accessKey = m_accessKey;
    to->m_title = m_title;
    to->m_ajaxUrl = m_ajaxUrl;
    to->m_customRegex = m_customRegex;
    to->m_matchId = m_matchId;
    to->m_matchMessage = m_matchMessage;
    to->m_inputType = m_inputType;
    to->m_placeholder = m_placeholder;
    to->m_autoComplete = m_autoComplete;
    to->m_validationMode = m_validationMode;
    to->m_bubbleStyle = m_bubbleStyle;
}

CBriselObject* CWebEditbox::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebEditbox* clone = new CWebEditbox(m_rect);
    CloneBaseMembers(clone);
    CopyEditboxSettings(clone);
    // The document is optional: without one the copy belongs to no page yet, and the caller has to
    // take care of it.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Canvas -------------------------------------------------------------------

void CWebEditbox::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    NormalizeRect(rect);
    DeflateRect(rect, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    // Never negative, even when the margins are larger than the object.
    wxRect shadow(rect.x, rect.y, std::max(0, rect.width), std::max(0, rect.height + 1));
    DrawBoxShadowRect(dc, shadow, false);
    // A box without rounded corners is drawn 2 pixels higher. An inner height of 20 gives a shadow
    // of 21 and a box of 22; with a radius the box stays at 20.
    rect.height += (m_nBorderRadius != 0) ? 0 : 2;
    FieldSupport::DrawFieldBox(*this, dc, rect, m_backgroundImage);
    // The padding comes off only after the box is painted, so the background fills it. If it uses
    // up the whole box, the empty box is still shown, without text.
    DeflateRect(rect, GetPaddingLeft(), GetPaddingTop(), GetPaddingRight(), GetPaddingBottom());
    if (rect.width <= 0 || rect.height <= 0)
        return;

    wxString text = m_value;
    // One star for each character: "abc" is drawn as "***", so the canvas shows the length of a
    // password but not its text.
    if (m_inputType == 1)
        text = wxString(wxUniChar('*'), m_value.length());
    wxColour colour = GetTextColor();
    // Tested after the masking, so a placeholder in a password field stays readable. Its grey is
    // fixed and ignores the field's text colour.
    if (text.empty())
    {
        text = m_placeholder;
        colour = wxColour(192, 192, 192);
    }
    if (text.empty())
        return;
    // 1 centres, 2 aligns right, and any other number falls back to left.
    const int align = m_nHorizontalAlign == 1 ? wxALIGN_CENTER_HORIZONTAL
                      : m_nHorizontalAlign == 2 ? wxALIGN_RIGHT
                                                : wxALIGN_LEFT;
    DrawFieldText(dc, text, rect, colour, align | wxALIGN_CENTER_VERTICAL);
}

void CWebEditbox::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect target = rect;
    // The border counts on both sides. With a border of 1 and a padding of 4 left and right, the
    // least width is 2 + 8 = 10. The font plays no part, so a box can be made lower than its text.
    const int border = 2 * GetBorderWidth();
    target.width = std::max(target.width, border + GetPaddingLeft() + GetPaddingRight());
    target.height = std::max(target.height, border + GetPaddingTop() + GetPaddingBottom());
    CBriselObject::MoveTo(target, view);
}

// ---- Publishing ---------------------------------------------------------------

// ---- Validation settings ------------------------------------------------------

void CWebEditbox::GetValidation(CFieldValidation& settings)
{
    settings.m_nDataType = m_dataType;
    settings.m_bAllowLetters = m_allowLetters;
    settings.m_bAllowDigits = m_allowDigits;
    settings.m_bAllowWhitespace = m_allowWhitespace;
    settings.m_bAllowOther = m_allowOther;
    settings.m_strOtherChars = m_otherChars;
    // These limits are the validation's own texts, m_maxChars and m_minChars. The number
    // m_maxLength is a separate setting and isn't exchanged here, despite the similar name.
    settings.m_strMaxLength = m_maxChars;
    settings.m_strMinLength = m_minChars;
    settings.m_nCompare1 = m_compareOp1;
    settings.m_nCompare2 = m_compareOp2;
    settings.m_strCompareValue1 = m_compareValue1;
    settings.m_strCompareValue2 = m_compareValue2;
    settings.m_strAjaxURL = m_ajaxUrl;
    settings.m_strRegExp = m_customRegex;
    settings.m_nMatchField = m_matchId;
    settings.m_strMatchErrorMessage = m_matchMessage;
    settings.m_bRequired = m_required;
    settings.m_strErrorMessage = m_errorMessage;
    settings.m_nValidationMode = m_validationMode;
    settings.m_bubbleStyle = m_bubbleStyle;
}

void CWebEditbox::SetValidation(const CFieldValidation& settings)
{
    // Takes over the same fields that GetValidation hands out. A setting added to only one of the
    // two would be shown but not kept, or be overwritten with the structure's own default.
    m_dataType = settings.m_nDataType;
    m_allowLetters = settings.m_bAllowLetters;
    m_allowDigits = settings.m_bAllowDigits;
    m_allowWhitespace = settings.m_bAllowWhitespace;
    m_allowOther = settings.m_bAllowOther;
    m_otherChars = settings.m_strOtherChars;
    m_maxChars = settings.m_strMaxLength;
    m_minChars = settings.m_strMinLength;
    m_compareOp1 = settings.m_nCompare1;
    m_compareOp2 = settings.m_nCompare2;
    m_compareValue1 = settings.m_strCompareValue1;
    m_compareValue2 = settings.m_strCompareValue2;
    m_ajaxUrl = settings.m_strAjaxURL;
    m_customRegex = settings.m_strRegExp;
    m_matchId = settings.m_nMatchField;
    m_matchMessage = settings.m_strMatchErrorMessage;
    m_required = settings.m_bRequired;
    m_errorMessage = settings.m_strErrorMessage;
    m_validationMode = settings.m_nValidationMode;
    m_bubbleStyle = settings.m_bubbleStyle;
}
