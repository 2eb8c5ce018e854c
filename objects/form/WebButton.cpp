// CWebButton: fields, record, copying, the canvas look and the published
// element with its validation.
#include "objects/form/WebButton.h"
#include "core/StoredGeometry.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"
#include "objects/form/FieldValidation.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/renderer.h>

#include <algorithm>
#include <climits>

// Lets wxWidgets create the class by name, which needs the constructor without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(CWebButton, CBriselObject);

using FieldSupport::Item;

namespace
{
// Ends each line of the generated style rules and scripts.
const wxString kEnd = wxS("\r\n");

// Puts the value between the quotes as it stands, so any escaping must be done before the call.
wxString Attribute(const wxString& name, const wxString& value)
{
    return wxS(" ") + name + wxS("=\"") + value + wxS("\"");
}

// The box less the given sides, empty where they meet; the sums are taken
// wide, as a damaged project can hold any sizes.
wxRect DeflatedBox(const wxRect& box, long long left, long long top, long long right, long long bottom)
{
    // A box of 100 by 30 at (10, 10) with sides of 5, 3, 5 and 3 gives 90 by 24 at (15, 13). Sides
    // wider than the box give a width of 0, not a negative one.
    const long long width = std::max(0LL, box.width - left - right);
    const long long height = std::max(0LL, box.height - top - bottom);
    const auto clamp = [](long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); };
    return wxRect(clamp(box.x + left), clamp(box.y + top), clamp(width), clamp(height));
}
} // namespace

// Sets the kind directly instead of calling SetKind, so the caption "Button" and the type 0 from
// Initialize stay, where SetKind would clear the caption and choose a submit button.
CWebButton::CWebButton()
{
    Initialize();
    m_buttonKind = PushButton;
}

CWebButton::CWebButton(const wxRect& rect, int kind) : CWebFormField(rect)
{
    // The defaults come first, because SetKind replaces some of them.
    Initialize();
    SetKind(kind);
}

// Changes the kind together with the defaults that belong to it. m_stateOrType has two meanings:
// for a push button it is the type (0 button, 1 submit, 2 reset), for the other kinds the checked
// state. Switching to a check box or radio button leaves that number alone, so a former submit
// button would come out checked.
void CWebButton::SetKind(int kind)
{
    m_buttonKind = kind;
    if (kind == PushButton)
    {
        m_caption.clear();
        m_value = wxS("Submit");
        m_stateOrType = 1;
    }
    else if (kind == Checkbox || kind == RadioButton)
        m_value = wxS("on");
}

CWebButton::~CWebButton() = default;

// Sets the defaults all kinds start from. The value and the field name are not touched here; the
// value's default depends on the kind and comes from SetKind.
void CWebButton::Initialize()
{
    SetFieldLook(FieldSupport::SystemColour(wxSYS_COLOUR_BTNTEXT), FieldSupport::SystemColour(wxSYS_COLOUR_BTNFACE),
                 wxColour(166, 166, 166));
    m_bHideMarginRows = false;
    m_caption = wxS("Button");
    m_buttonKind = Checkbox;
    m_stateOrType = 0;
    m_disabled = false;
    m_required = false;
    m_validationMode = 0;
    m_bold = m_italic = m_underline = false;
}

wxString CWebButton::GetName()
{
    if (m_buttonKind == Checkbox)
        return wxS("Checkbox");
    if (m_buttonKind == RadioButton)
        return wxS("RadioButton");
    return wxS("Button");
}

int CWebButton::GetImageIndex()
{
    return m_buttonKind == Checkbox ? 9 : m_buttonKind == RadioButton ? 10 : 8;
}

bool CWebButton::HasEvents()
{
    return true;
}

// Searches the value and the title only. The two flags are handed on in the reverse of this
// method's own order, and as both are bool the compiler would not notice a mix-up.
void CWebButton::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    ReplaceWithOptions(m_value, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_title, find, replace, wholeWord, matchCase);
}

wxSize CWebButton::GetLayoutElementSize(const wxRect& box)
{
    if (m_buttonKind == PushButton)
        return CWebFormField::GetLayoutElementSize(box);
    // The same size WriteHTMLCode publishes, so layout and page agree for check boxes and radio
    // buttons.
    return BoxLessMargins(box);
}

// Subtracts in 64 bits and limits the result, as stored sizes and margins can be extreme. A box 8
// wide with margins of 5 on both sides gives 0.
wxSize CWebButton::BoxLessMargins(const wxRect& box)
{
    const long long width = static_cast<long long>(box.width) - GetMarginLeft() - GetMarginRight();
    const long long height = static_cast<long long>(box.height) - GetMarginTop() - GetMarginBottom();
    return wxSize(static_cast<int>(std::clamp<long long>(width, 0, INT_MAX)),
                  static_cast<int>(std::clamp<long long>(height, 0, INT_MAX)));
}

bool CWebButton::IsResponsive()
{
    return m_buttonKind == PushButton;
}

// The order of these calls is the order of the fields in the project's record, so moving, adding
// or dropping one makes existing records unreadable. The state is stored before the kind that
// gives it its meaning, so it cannot be checked while reading; ClampStoredNumbers does that.
bool CWebButton::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const int version = RecordVersion(ar);
    Item(ar, m_fieldName);
    Item(ar, m_caption);
    Item(ar, m_value);
    Item(ar, m_stateOrType);
    Item(ar, m_buttonKind);
    Item(ar, m_strTabIndex);
    Item(ar, m_disabled);
    Item(ar, m_accessKey);
    Item(ar, m_title);
    SerializeFont(ar);
    SerializeBorder(ar);
    Item(ar, m_nImageRepeat);
    Item(ar, m_nImageHorizontalPos);
    Item(ar, m_nImageVerticalPos);
    Item(ar, m_required);
    Item(ar, m_validationMessage);
    // These two flags belong to no member but keep their places in the record.
    FieldSupport::DeadFlag(ar);
    FieldSupport::DeadFlag(ar);
    SerializeBubbleThenMode(ar, version);
    return ar.IsOk();
}

void CWebButton::ClampStoredNumbers()
{
    CWebFormField::ClampStoredNumbers();
    // The kind must be limited first, because LastStateOrType reads it to find the limit for the
    // state.
    storedgeometry::Clamp(m_buttonKind, Checkbox, PushButton);
    storedgeometry::Clamp(m_stateOrType, 0, LastStateOrType());
}

// The highest valid m_stateOrType for the current kind, taken from the same choice lists that name
// the states and types.
int CWebButton::LastStateOrType() const
{
    using storedgeometry::ChoiceRange;
    if (m_buttonKind == Checkbox)
        return ChoiceRange(CheckStates).high;
    if (m_buttonKind == RadioButton)
        return ChoiceRange(RadioStates).high;
    return ChoiceRange(PushTypes).high;
}

CBriselObject* CWebButton::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The kind given here does not matter, since everything SetKind sets is copied over below. A
    // new member must be added to this list, or copies lose it.
    CWebButton* clone = new CWebButton(m_rect, Checkbox);
    CloneBaseMembers(clone);
    clone->m_fieldName = m_fieldName;
    clone->m_caption = m_caption;
    clone->m_value = m_value;
    clone->m_stateOrType = m_stateOrType;
    clone->m_buttonKind = m_buttonKind;
    clone->m_strTabIndex = m_strTabIndex;
    clone->m_disabled = m_disabled;
    clone->m_accessKey = m_accessKey;
    clone->m_title = m_title;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_bold = m_bold;
    clone->m_italic = m_italic;
    clone->m_underline = m_underline;
    clone->m_nFontSize = m_nFontSize;
    clone->m_required = m_required;
    clone->m_validationMessage = m_validationMessage;
    clone->m_validationMode = m_validationMode;
    clone->m_bubbleStyle = m_bubbleStyle;
    // Without a document the copy is on no page and belongs to the caller alone.
    if (doc)
        doc->Add(item, clone);
    // Comes after Add, so that nothing Add does to the same members can replace the copied
    // identity.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Canvas -------------------------------------------------------------------

void CWebButton::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    // The rectangle is normalised before the margins come off, as they would otherwise be taken
    // from the wrong sides of one with a negative width or height.
    NormalizeRect(rect);
    DeflateRect(rect, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    rect = FieldSupport::Clamped(rect);
    DrawBoxShadowRect(dc, rect, false);
    wxWindow* window = FieldSupport::RendererWindow(m_pView);
    if (m_buttonKind == Checkbox || m_buttonKind == RadioButton)
    {
        // The box the page shows: the object's box less its margins.
        const wxRect box = rect;
        const int flags = m_stateOrType != 0 ? static_cast<int>(wxCONTROL_CHECKED) : 0;
        if (m_buttonKind == Checkbox)
            wxRendererNative::Get().DrawCheckBox(window, *dc, box, flags);
        else
            wxRendererNative::Get().DrawRadioBitmap(window, *dc, box, flags);
        return;
    }
    if (m_buttonKind != PushButton)
        return;

    wxRect textRect = rect;
    // A push button has three looks: with rounded corners the fill effect draws it, with a border
    // style the background and a border are drawn, and with neither it is a native button or a
    // plain outlined box. Only the bordered look narrows the area for the text.
    if (m_nBorderRadius != 0)
        DrawFillEffect(dc, rect);
    else if (GetBorderStyle() != 0)
    {
        if (rect.width > 0 && rect.height > 0)
            DrawFieldBackground(dc, rect);
        // The border lies inside the box, as the browser draws the
        // button's (its box holds its border), and the text is centred in
        // what the border and the paddings leave.
        const int width = GetBorderWidth();
        if (width > 0)
        {
            CBorder border;
            border.SetWidth(width);
            border.SetColor(GetBorderColor());
            border.SetStyle(GetBorderStyle());
            border.SetRadius(GetBorderRadius());
            border.Draw(dc, rect);
        }
        // A negative border width counts as none. In a box of 100 by 30, a border of 2 with
        // paddings of 6 at the sides and 1 above and below leaves 84 by 24 for the text.
        const long long inner = std::max(0, width);
        textRect = DeflatedBox(rect, inner + GetPaddingLeft(), inner + GetPaddingTop(), inner + GetPaddingRight(),
                               inner + GetPaddingBottom());
    }
    else
    {
        // The system draws the button only while nothing gives it a look of its own: the fill is
        // still the system's button colour and not transparent, and there is no picture and no
        // style class.
        const bool native = m_colFill == FieldSupport::SystemColour(wxSYS_COLOUR_BTNFACE) &&
                            m_nFillType != FillTransparent && m_strBackgroundImage.empty() && m_strStyle.empty();
        if (native)
            wxRendererNative::Get().DrawPushButton(window, *dc, rect, 0);
        else
        {
            if (rect.width > 0 && rect.height > 0)
                DrawFieldBackground(dc, rect);
            dc->SetBrush(*wxTRANSPARENT_BRUSH);
            dc->SetPen(*wxBLACK_PEN);
            dc->DrawRectangle(rect);
        }
    }
    textRect = FieldSupport::Clamped(textRect);
    if (textRect.IsEmpty() || m_value.empty())
        return;
    DrawFieldText(dc, m_value, textRect, GetTextColor(), wxALIGN_CENTER);
}

void CWebButton::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect target = rect;
    // Keeps at least 20 px each way for the box after the margins are taken off, so with margins
    // of 5 left and right the object is at least 30 wide. Push buttons take any size.
    if (m_buttonKind != PushButton)
    {
        target.width = std::max(target.width, GetMarginLeft() + GetMarginRight() + 20);
        target.height = std::max(target.height, GetMarginTop() + GetMarginBottom() + 20);
    }
    CBriselObject::MoveTo(target, view);
}

// ---- Published output ---------------------------------------------------------

void CWebButton::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // Corrects the members themselves, not copies, so the tests below and later calls see a valid
    // kind and state. With bare set, the user's tags before, inside and after the element and the
    // custom style are left out.
    m_buttonKind = std::clamp(m_buttonKind, 0, 2);
    m_stateOrType = std::clamp(m_stateOrType, 0, 2);
    wxString type;
    if (m_buttonKind == Checkbox)
        type = wxS("checkbox");
    else if (m_buttonKind == RadioButton)
        type = wxS("radio");
    else
        type = m_stateOrType == 0 ? wxS("button") : m_stateOrType == 1 ? wxS("submit") : wxS("reset");

    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<input type=\"") << type << wxS("\" id=\"") << ToSafeAttribute(m_strID) << wxS("\"");
    const wxString events = GetEventsHTML();
    if (!events.empty())
        html << wxS(" ") << events;
    // An empty name is no valid attribute; a field without a name is not
    // sent anyway.
    if (!m_fieldName.empty())
        html << Attribute(wxS("name"), ToSafeAttribute(m_fieldName));
    // Written even when empty, because a browser sends "on" for a checked box without a value
    // attribute and puts its own caption on a submit or reset button.
    html << Attribute(wxS("value"), ToSafeAttribute(m_value));
    if (m_buttonKind != PushButton && m_stateOrType == 1)
        html << wxS(" checked");
    if (!m_strStyle.empty())
        html << Attribute(wxS("class"), ToSafeAttribute(m_strStyle));
    // The position and the stacking order stay as placeholders in the text; this method does not
    // fill them in.
    wxString style = wxS("position:absolute;left:$LEFT$px;top:$TOP$px;");
    const wxSize size = BoxLessMargins(m_rect);
    style << wxString::Format(wxS("width:%dpx;height:%dpx;"), size.GetWidth(), size.GetHeight());
    // The box as the canvas draws it, without the browser's own margins.
    if (m_buttonKind != PushButton && !GetMarginLeft() && !GetMarginTop() && !GetMarginRight() && !GetMarginBottom())
        style << wxS("margin:0;");
    if (!m_bVisible)
        style << wxS("visibility:hidden;");
    style << wxS("z-index:$Z_INDEX$;");
    // Follows the generated properties, so the user's own style wins where both set the same one.
    if (!bare)
        style << m_strCustomStyle;
    html << Attribute(wxS("style"), style);
    const wxString tabIndex = FieldSupport::SafeTabIndex(m_strTabIndex);
    if (!tabIndex.empty())
        html << Attribute(wxS("tabindex"), tabIndex);
    const bool xhtml = UseXHTML();
    // XHTML allows no attribute without a value, so the name is repeated as the value there.
    if (m_disabled)
        html << wxS(" disabled") << (xhtml ? wxS("=\"disabled\"") : wxS(""));
    // Only mode 2 leaves the check to the browser. Mode 0 is handled in GetValidateHTML and mode 1
    // in GetDocumentReadyScript, so a field is checked in one way at a time.
    if (m_validationMode == 2 && m_required && m_buttonKind != PushButton)
        html << wxS(" required") << (xhtml ? wxS("=\"required\"") : wxS(""));
    const wxString accessKey = FieldSupport::SafeAccessKey(m_accessKey);
    if (!accessKey.empty())
        html << Attribute(wxS("accesskey"), accessKey);
    if (!m_title.empty())
        html << Attribute(wxS("title"), ToSafeAttribute(m_title));
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebButton::GetCSS()
{
    const wxString animation = GetAnimationCSS();
    const bool push = m_buttonKind == PushButton;
    const bool margins = GetMarginLeft() || GetMarginTop() || GetMarginRight() || GetMarginBottom();
    // Decides whether there is anything to put in a rule for the element. The opening and the
    // closing brace both depend on it, so every property added between them must be covered by
    // this condition, or it would land outside a rule.
    const bool rule = push || m_nOpacity != 100 || !animation.empty() || margins;
    wxString css;
    if (rule)
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << kEnd << wxS("{") << kEnd;
    // With a style class set, the colours, font and border are left to that class, since a rule
    // for the id would override it.
    if (push && m_strStyle.empty())
    {
        if (m_nBorderStyle != 0)
            css << FieldSupport::BorderCss(m_nBorderWidth, m_colBorder, m_nBorderStyle);
        css << FieldSupport::RadiusCss(m_nBorderRadius);
        // The background is written only along with a border style, as a browser gives up its
        // native button look once a background is set.
        if (m_nBorderStyle != 0)
            css << GetBackgroundHTML();
        css << wxS("   color: ") << FieldSupport::Hex(m_colText) << wxS(";") << kEnd;
        css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, true) << wxS(";") << kEnd;
        css << GetFontWeightCSS(m_bold, false);
        if (m_italic)
            css << wxS("   font-style: italic;") << kEnd;
        if (m_underline)
            css << wxS("   text-decoration: underline;") << kEnd;
        css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
        css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
    }
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << GetMarginCSS();
    css << animation;
    if (rule)
        css << wxS("}") << kEnd;
    // Stands after the closing brace, so it is not part of the rule above.
    css << GetTransitionCSS(false);
    return css;
}

wxString CWebButton::GetValidationWarning() const
{
    // Names the very case in which GetValidateHTML writes no check for a required radio button.
    if (m_buttonKind == RadioButton && m_validationMode == 0 && m_required && m_fieldName.empty())
        return wxString::Format(_("The radio button %s has no group name, so its selection is not checked."), m_strID);
    return wxString();
}

// Writes the script statements that stop the form from being sent when nothing is ticked or
// selected. Each branch ends with a bare if, and the block with the message and "return false"
// that follows is shared by both, so a branch must not write anything after its condition.
wxString CWebButton::GetValidateHTML()
{
    if (m_validationMode != 0 || m_buttonKind == PushButton || !m_required)
        return wxString();
    wxString message = m_validationMessage;
    wxString text;
    if (m_buttonKind == Checkbox)
    {
        if (message.empty())
            message = wxS("Please tick this box.");
        text << wxS("   if (") << FieldSupport::FormElement(m_strID) << wxS(".checked != true)") << kEnd;
    }
    else
    {
        // A group without a name cannot be found in the form: no check.
        if (m_fieldName.empty())
            return wxString();
        if (message.empty())
            message = wxS("Please select one of the options.");
        // A lone radio button is the element itself, not a list.
        text << wxS("   var selected = false;") << kEnd;
        // Looks the group up by the field name, not the id, because radio buttons that belong
        // together share their name and any of them may be the selected one.
        text << wxS("   var group = ") << FieldSupport::FormElement(m_fieldName) << wxS(";") << kEnd;
        // The loop needs a list, so a single element is wrapped in one. With three buttons and the
        // second checked, selected becomes true and no message appears. If the form has no such
        // element, the loop is skipped, selected stays false and the message is shown.
        text << wxS("   if (group && group.length === undefined)") << kEnd;
        text << wxS("      group = [group];") << kEnd;
        text << wxS("   for (var i = 0; group && i < group.length; i++)") << kEnd;
        text << wxS("   {") << kEnd;
        text << wxS("      if (group[i].checked)") << kEnd;
        text << wxS("         selected = true;") << kEnd;
        text << wxS("   }") << kEnd;
        text << wxS("   if (!selected)") << kEnd;
    }
    text << wxS("   {") << kEnd;
    text << wxS("      alert(\"") << EscapeJSString(message) << wxS("\");") << kEnd;
    text << wxS("      return false;") << kEnd;
    text << wxS("   }") << kEnd;
    return text;
}

// Writes the call that sets up the bubble check of mode 1. An empty message is passed on as it is,
// without the default texts GetValidateHTML uses.
wxString CWebButton::GetDocumentReadyScript()
{
    if (m_validationMode != 1 || !m_required || m_buttonKind == PushButton)
        return wxString();
    wxString text;
    text << wxS("   ") << FieldSupport::JQueryById(m_strID) << wxS(".validate(") << kEnd;
    text << wxS("   {") << kEnd;
    text << wxS("      required: true,") << kEnd;
    text << wxS("      type: '") << (m_buttonKind == Checkbox ? wxS("checkbox") : wxS("radio")) << wxS("',") << kEnd;
    // Stands between two options of the object, so this text must bring its own closing comma.
    text << m_bubbleStyle.GetBubbleStyle();
    text << wxS("      error_text: '") << EscapeJSString(m_validationMessage) << wxS("'") << kEnd;
    text << wxS("   });") << kEnd;
    return text;
}

// Fills in only the four settings a button has. SetValidation must take over the same four, or an
// edit in the dialog would be lost.
void CWebButton::GetValidation(CFieldValidation& settings)
{
    settings.m_bRequired = m_required;
    settings.m_strErrorMessage = m_validationMessage;
    settings.m_nValidationMode = m_validationMode;
    settings.m_bubbleStyle = m_bubbleStyle;
}

void CWebButton::SetValidation(const CFieldValidation& settings)
{
    m_required = settings.m_bRequired;
    m_validationMessage = settings.m_strErrorMessage;
    m_validationMode = settings.m_nValidationMode;
    m_bubbleStyle = settings.m_bubbleStyle;
}
