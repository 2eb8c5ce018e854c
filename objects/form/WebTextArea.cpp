// CWebTextArea: fields, record, copying, the canvas look and the published
// element; validation goes through a temporary edit box.
#include "objects/form/WebTextArea.h"
#include "core/StoredGeometry.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"
#include "objects/form/FieldValidation.h"
#include "objects/form/WebEditbox.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/intl.h>

#include <algorithm>

// The macro lets wxWidgets create the object by its class name through the default constructor, so
// that constructor must leave a complete field behind.
wxIMPLEMENT_DYNAMIC_CLASS(CWebTextArea, CBriselObject);

using FieldSupport::Item;

namespace
{
const wxString kEnd = wxS("\r\n");

// Starts with a space, so that attributes can be appended one after another: rows and 3 give `
// rows="3"`. The value goes in as it is; callers encode text that may hold quotes.
wxString Attribute(const wxString& name, const wxString& value)
{
    return wxS(" ") + name + wxS("=\"") + value + wxS("\"");
}

// Calls pair with each validation setting of the text area and the edit
// box's setting it stands for.
template <class Pair>
void PairChecks(CWebTextArea& area, CWebEditbox& box, Pair pair)
{
    // This one list serves both directions: FillEditbox copies from left to right, SetValidation
    // from right to left. A setting missing here would stay at the edit box's default and never
    // reach its output.
    pair(area.m_validationType, box.m_dataType);
    pair(area.m_allowLetters, box.m_allowLetters);
    pair(area.m_allowDigits, box.m_allowDigits);
    pair(area.m_allowWhitespace, box.m_allowWhitespace);
    pair(area.m_allowOtherChars, box.m_allowOther);
    pair(area.m_otherChars, box.m_otherChars);
    pair(area.m_validationReserved, box.m_reserved3);
    pair(area.m_validationMaxLength, box.m_maxChars);
    pair(area.m_validationMinLength, box.m_minChars);
    // The minimum goes to the first comparison of the edit box and the maximum to the second;
    // operator and value must stay in the same pair.
    pair(area.m_minCompare, box.m_compareOp1);
    pair(area.m_minValue, box.m_compareValue1);
    pair(area.m_maxCompare, box.m_compareOp2);
    pair(area.m_maxValue, box.m_compareValue2);
    pair(area.m_required, box.m_required);
    pair(area.m_validationMessage, box.m_errorMessage);
    pair(area.m_validationMode, box.m_validationMode);
    pair(area.m_ajaxUrl, box.m_ajaxUrl);
    pair(area.m_regularExpression, box.m_customRegex);
    pair(area.m_matchId, box.m_matchId);
    pair(area.m_matchMessage, box.m_matchMessage);
    pair(area.m_bubbleStyle, box.m_bubbleStyle);
}
} // namespace

CWebTextArea::CWebTextArea()
{
    CommonConstruct();
}

CWebTextArea::CWebTextArea(const wxRect& rect) : CWebFormField(rect)
{
    CommonConstruct();
}

CWebTextArea::~CWebTextArea() = default;

// Shared by both constructors, so that a field made by class name and one drawn with a rectangle
// start out alike.
void CWebTextArea::CommonConstruct()
{
    // Translated once, when the field is made. From then on it is ordinary data that Serialize
    // stores, so a later change of language leaves it alone.
    m_matchMessage = _("Values must be identical");
    SetFieldLook(FieldSupport::SystemColour(wxSYS_COLOUR_WINDOWTEXT), FieldSupport::SystemColour(wxSYS_COLOUR_WINDOW),
                 wxColour(192, 192, 192));
    m_nHorizontalAlign = 0;
    m_bHideMarginRows = false;
}

wxString CWebTextArea::GetName()
{
    return wxS("TextArea");
}

int CWebTextArea::GetImageIndex()
{
    return 12;
}

bool CWebTextArea::HasEvents()
{
    return true;
}

void CWebTextArea::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The two options are passed in the reverse of this method's parameter order. Both are bool,
    // so the compiler would not notice a mix-up.
    ReplaceWithOptions(m_value, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_title, find, replace, wholeWord, matchCase);
}

// The items are told apart by their order alone. Loading and storing run through the same lines,
// so moving or inserting an item makes existing records unreadable; additions belong at the end,
// behind a version check.
bool CWebTextArea::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    const int version = RecordVersion(ar);
    Item(ar, m_fieldName);
    Item(ar, m_value);
    Item(ar, m_rows);
    Item(ar, m_cols);
    SerializeFont(ar);
    SerializeBorder(ar);
    Item(ar, m_strTabIndex);
    Item(ar, m_validationType);
    Item(ar, m_allowLetters);
    Item(ar, m_allowDigits);
    Item(ar, m_allowWhitespace);
    Item(ar, m_allowOtherChars);
    Item(ar, m_otherChars);
    Item(ar, m_validationReserved);
    Item(ar, m_validationMaxLength);
    Item(ar, m_validationMinLength);
    Item(ar, m_minCompare);
    Item(ar, m_maxCompare);
    // The maximum value comes before the minimum here, although the comparisons above run the
    // other way round. Both are strings, so a swap would load without an error and exchange the
    // limits.
    Item(ar, m_maxValue);
    Item(ar, m_minValue);
    Item(ar, m_required);
    Item(ar, m_validationMessage);
    // No member is passed: the flag only holds its place in the record. Without it each later item
    // would be read from the wrong position.
    FieldSupport::DeadFlag(ar);
    Item(ar, m_readOnly);
    Item(ar, m_disabled);
    Item(ar, m_accessKey);
    Item(ar, m_title);
    FieldSupport::DeadFlag(ar);
    Item(ar, m_ajaxUrl);
    Item(ar, m_regularExpression);
    Item(ar, m_matchId);
    Item(ar, m_matchMessage);
    // Older records end here. Version 119 returns at this point, version 120 goes on to the
    // validation mode and bubble style, and version 188 also has the placeholder and length limit.
    // Items that are not read keep the values they had before.
    if (!storing && version < 120)
    {
        m_nHorizontalAlign = 0;
        return ar.IsOk();
    }
    Item(ar, m_validationMode);
    m_bubbleStyle.SerializeBlock(ar);
    if (storing || version >= 188)
    {
        Item(ar, m_placeholder);
        Item(ar, m_maxLength);
    }
    // A negative limit from a record becomes 0, which WriteHTMLCode takes as no limit.
    if (!storing && ar.IsOk())
        m_maxLength = std::max(0, m_maxLength);
    return ar.IsOk();
}

// Rows and columns get no bounds here; WriteHTMLCode raises them to at least 1 when it writes
// them.
void CWebTextArea::ClampStoredNumbers()
{
    CWebFormField::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_maxLength, 0, 9999}});
}

// Members are copied by name, so a new member must be added to this list too, or copies silently
// get its default.
CBriselObject* CWebTextArea::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebTextArea* clone = new CWebTextArea(m_rect);
    CloneBaseMembers(clone);
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bold = m_bold;
    clone->m_italic = m_italic;
    clone->m_underline = m_underline;
    clone->m_fieldName = m_fieldName;
    clone->m_value = m_value;
    clone->m_rows = m_rows;
    clone->m_cols = m_cols;
    clone->m_readOnly = m_readOnly;
    clone->m_disabled = m_disabled;
    clone->m_accessKey = m_accessKey;
    clone->m_title = m_title;
    clone->m_maxLength = m_maxLength;
    clone->m_placeholder = m_placeholder;
    clone->m_validationType = m_validationType;
    clone->m_allowLetters = m_allowLetters;
    clone->m_allowDigits = m_allowDigits;
    clone->m_allowWhitespace = m_allowWhitespace;
    clone->m_allowOtherChars = m_allowOtherChars;
    clone->m_otherChars = m_otherChars;
    clone->m_validationReserved = m_validationReserved;
    clone->m_validationMaxLength = m_validationMaxLength;
    clone->m_validationMinLength = m_validationMinLength;
    clone->m_minCompare = m_minCompare;
    clone->m_maxCompare = m_maxCompare;
    clone->m_maxValue = m_maxValue;
    clone->m_minValue = m_minValue;
    clone->m_validationMessage = m_validationMessage;
    clone->m_validationMode = m_validationMode;
    clone->m_ajaxUrl = m_ajaxUrl;
    clone->m_regularExpression = m_regularExpression;
    clone->m_matchId = m_matchId;
    clone->m_matchMessage = m_matchMessage;
    clone->m_bubbleStyle = m_bubbleStyle;
    clone->m_required = m_required;
    // Without a document the clone is not added anywhere, and the returned pointer is the caller's
    // only hold on it.
    if (doc)
        doc->Add(item, clone);
    // Comes after Add, so that nothing Add assigns can replace the identity copied here.
    CopyIdentityTo(clone);
    return clone;
}

// Works from the outside in on one rectangle: margins off, shadow and box, padding off, scroll
// bar, then the text in what remains. Each step relies on the rectangle left by the one before.
void CWebTextArea::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    NormalizeRect(rect);
    DeflateRect(rect, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    wxRect shadow = FieldSupport::Clamped(rect);
    DrawBoxShadowRect(dc, shadow, false);
    FieldSupport::DrawFieldBox(*this, dc, rect, m_backgroundImage);
    DeflateRect(rect, GetPaddingLeft(), GetPaddingTop(), GetPaddingRight(), GetPaddingBottom());
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
    if (rect.width > scrollBar && rect.height > 0)
    {
        // GetRight is the last pixel inside the rectangle, hence the + 1. With x 10, width 100 and
        // a bar of 17, the right edge is 109 and the strip covers 93 to 109.
        wxRect strip(rect.GetRight() - scrollBar + 1, rect.y, scrollBar, rect.height);
        DrawScrollBar(dc, strip, 8);
    }
    // wxWidgets reports -1 for a metric the platform lacks; max keeps that from widening the text
    // area. The width is taken off even if no bar was drawn, so a field no wider than the bar
    // shows no text.
    rect.width -= std::max(0, scrollBar);
    if (rect.width <= 0 || rect.height <= 0)
        return;
    wxString text = m_value;
    wxColour colour = GetTextColor();
    // An empty field previews its placeholder in grey, as a browser would show it.
    if (text.empty())
    {
        text = m_placeholder;
        colour = wxColour(192, 192, 192);
    }
    if (text.empty())
        return;
    // 1 is centred, 2 is right and anything else is left. GetCSS uses the same mapping, so the
    // canvas and the page agree.
    const int align = m_nHorizontalAlign == 1 ? wxALIGN_CENTER_HORIZONTAL
                      : m_nHorizontalAlign == 2 ? wxALIGN_RIGHT
                                                : wxALIGN_LEFT;
    DrawFieldText(dc, text, rect, colour, align | wxALIGN_TOP);
}

// With bare set, the user's own additions are left out: custom style and the markup before, inside
// and after the tag.
void CWebTextArea::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // The $...$ marks are written out literally; this method does not put in the position and
    // size.
    wxString style = wxS("position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
    if (!m_bVisible)
        style << wxS("visibility:hidden;");
    style << wxS("z-index:$Z_INDEX$;");
    if (!bare)
        style << m_strCustomStyle;
    // The ID is stored as the name, not just used for this output, so the field keeps that name if
    // its ID changes later.
    if (m_fieldName.empty())
        m_fieldName = m_strID;

    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<textarea name=\"") << ToSafeAttribute(m_fieldName) << wxS("\" id=\"") << ToSafeAttribute(m_strID)
         << wxS("\"");
    const wxString events = GetEventsHTML();
    if (!events.empty())
        html << wxS(" ") << events;
    if (!m_strStyle.empty())
        html << Attribute(wxS("class"), ToSafeAttribute(m_strStyle));
    html << Attribute(wxS("style"), style);
    html << Attribute(wxS("rows"), wxString::Format(wxS("%d"), std::max(1, m_rows)));
    html << Attribute(wxS("cols"), wxString::Format(wxS("%d"), std::max(1, m_cols)));
    // 0 means no limit, so the attribute is left out; maxlength="0" would forbid any typing.
    if (m_maxLength > 0)
        html << Attribute(wxS("maxlength"), wxString::Format(wxS("%d"), m_maxLength));
    const wxString tabIndex = FieldSupport::SafeTabIndex(m_strTabIndex);
    if (!tabIndex.empty())
        html << Attribute(wxS("tabindex"), tabIndex);
    const bool xhtml = UseXHTML();
    // XHTML does not allow an attribute without a value, so there the flag is written as
    // readonly="readonly" instead of plain readonly.
    auto flag = [&](const wxChar* name) {
        html << wxS(" ") << name;
        if (xhtml)
            html << wxS("=\"") << name << wxS("\"");
    };
    if (m_readOnly)
        flag(wxS("readonly"));
    if (m_disabled)
        flag(wxS("disabled"));
    // Mode 2 leaves the check to the browser. Modes 0 and 1 get their script from GetValidateHTML
    // and GetDocumentReadyScript instead.
    if (m_validationMode == 2 && m_required)
        flag(wxS("required"));
    const wxString accessKey = FieldSupport::SafeAccessKey(m_accessKey);
    if (!accessKey.empty())
        html << Attribute(wxS("accesskey"), accessKey);
    if (!m_title.empty())
        html << Attribute(wxS("title"), ToSafeAttribute(m_title));
    if (!m_placeholder.empty())
        html << Attribute(wxS("placeholder"), ToSafeAttribute(m_placeholder));
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    // The value is element text: encoded, so that it can never end the
    // element and the browser shows exactly the stored text.
    wxString value = HtmlEncodeTextEx(m_value, false);
    // Server code is kept as typed, but never a closing tag of the element.
    if (value.Lower().Contains(wxS("</textarea")))
        value.Replace(wxS("</"), wxS("&lt;/"));
    // When the value held a closing tag in any letter case, every "</" in it was rewritten above,
    // not only that of the tag: `</b></textarea>` has become `&lt;/b>&lt;/textarea>`.
    html << wxS(">") << value << wxS("</textarea>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

// The rule for the ID is written only if no style class is set. An ID selector outranks a class,
// so writing both would override the look of the class.
wxString CWebTextArea::GetCSS()
{
    wxString css;
    if (m_strStyle.empty())
    {
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << kEnd << wxS("{") << kEnd;
        css << FieldSupport::BorderCss(m_nBorderWidth, m_colBorder, m_nBorderStyle);
        css << FieldSupport::RadiusCss(m_nBorderRadius);
        css << GetBackgroundHTML();
        css << wxS("   color :") << FieldSupport::Hex(m_colText) << wxS(";") << kEnd;
        css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, true) << wxS(";") << kEnd;
        css << GetFontWeightCSS(m_bold, false);
        if (m_italic)
            css << wxS("   font-style: italic;") << kEnd;
        css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
        if (m_underline)
            css << wxS("   text-decoration: underline;") << kEnd;
        // Written also when all are 0: the browser's own padding would
        // make the field larger than its box.
        css << FieldSupport::PaddingCss(*this, true);
        css << GetMarginCSS();
        css << wxS("   text-align: ")
            << (m_nHorizontalAlign == 1 ? wxS("center") : m_nHorizontalAlign == 2 ? wxS("right") : wxS("left"))
            << wxS(";") << kEnd;
        // 100 is fully opaque, the browser's default, and needs no declaration.
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
        css << GetAnimationCSS();
        // Browsers let the visitor drag a text area larger, which would break the fixed size it
        // has in the page layout.
        css << wxS("   resize: none;") << kEnd;
        css << wxS("}") << kEnd;
    }
    // Outside the condition: a field styled by a class gets its transition too.
    css << GetTransitionCSS(false);
    return css;
}

// The box takes this field's ID, so that the script it produces refers to the text area. Without
// withName its name stays as constructed. The document and page item pointers are only lent to it.
void CWebTextArea::FillEditbox(CWebEditbox& box, bool withName)
{
    box.m_strID = m_strID;
    box.m_nObjectID = m_nObjectID;
    if (withName)
        box.m_name = m_fieldName.empty() ? m_strID : m_fieldName;
    PairChecks(*this, box, [](const auto& mine, auto& boxs) { boxs = mine; });
    box.m_pDoc = m_pDoc;
    box.m_pPageItem = m_pPageItem;
}

// Of this method and GetDocumentReadyScript at most one gives any text, since each answers to a
// single mode; both are empty in mode 2.
wxString CWebTextArea::GetValidateHTML()
{
    if (m_validationMode != 0)
        return wxString();
    CWebEditbox box;
    FillEditbox(box, true);
    return box.GetValidateHTML();
}

wxString CWebTextArea::GetDocumentReadyScript()
{
    if (m_validationMode != 1)
        return wxString();
    CWebEditbox box;
    FillEditbox(box, false);
    return box.GetDocumentReadyScript();
}

// Has no mode check, unlike the two script methods: the settings must be readable whichever mode
// is chosen.
void CWebTextArea::GetValidation(CFieldValidation& settings)
{
    CWebEditbox box;
    FillEditbox(box, true);
    box.GetValidation(settings);
}

void CWebTextArea::SetValidation(const CFieldValidation& settings)
{
    // The edit box takes the settings it keeps; those it leaves come back
    // unchanged.
    CWebEditbox box;
    // Must come before box.SetValidation; filling afterwards would put the old settings back over
    // the new ones.
    FillEditbox(box, true);
    box.SetValidation(settings);
    // Copies back just the paired settings. The ID and name lent to the box are not in the list,
    // so the field's own stay untouched.
    PairChecks(*this, box, [](auto& mine, const auto& boxs) { mine = boxs; });
}
