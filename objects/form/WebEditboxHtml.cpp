// CWebEditbox: the published element, its style rule and the three forms
// of validation. Every text typed into the settings reaches a script only
// as an escaped string, a number, a regular-expression literal or a
// reference built for the form's elements.
#include "objects/form/WebEditbox.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/form/FieldScript.h"
#include "objects/form/FieldSupport.h"

// Publishes a text input as four pieces of output: the element, its style rule, the classic check
// statements and the plugin call. The validation mode decides where the checks go: 0 gives
// statements, 1 gives the plugin call, 2 gives attributes inside the element, and the two script
// outputs come back empty when their mode is not chosen. All three modes take the character class
// of data type 1 from one method, so they accept the same characters. Writing the element also
// stores the ID as the name when the name is empty, and the classic messages quote that stored
// name.
const wxString CWebEditbox::RememberedUserValue =
    wxS("<?php echo htmlspecialchars(isset($username) ? (string)$username : '', ENT_QUOTES, 'UTF-8'); ?>");

namespace
{
const wxString kEnd = wxS("\r\n");

// The value is written as it comes, so the caller must have escaped it. The leading blank lets
// results be appended one after another behind the tag name.
wxString Attribute(const wxString& name, const wxString& value)
{
    return wxS(" ") + name + wxS("=\"") + value + wxS("\"");
}

// The classic failure block: alert the message, focus the field, stop.
wxString FailureBlock(const wxString& field, const wxString& message)
{
    // The block belongs under an "if" line the caller has just written. Its "return false" leaves
    // the form's Validate function, so the user sees the message of the first failed check and the
    // later ones do not run. Only the message is escaped; the field has to be a finished script
    // reference.
    wxString text;
    text << wxS("   {") << kEnd;
    text << wxS("      alert(\"") << EscapeJSString(message) << wxS("\");") << kEnd;
    text << wxS("      ") << field << wxS(".focus();") << kEnd;
    text << wxS("      return false;") << kEnd;
    text << wxS("   }") << kEnd;
    return text;
}

// The operator codes are shared by this table, the words for the message and the symbols for the
// plugin: 1 is <, 2 is >, 3 is <=, 4 is >=, 5 is == and 6 is !=. A new code has to be added to all
// three and to the range tests of the callers.
const wxChar* OperatorText(int op)
{
    switch (op)
    {
    case 1:
        return wxS(".value < ");
    case 2:
        return wxS(".value > ");
    case 3:
        return wxS(".value <= ");
    case 4:
        return wxS(".value >= ");
    case 5:
        return wxS(".value == ");
    case 6:
        return wxS(".value != ");
    default:
        return wxS("");
    }
}

const wxChar* OperatorWords(int op)
{
    switch (op)
    {
    case 1:
        return wxS("less than ");
    case 2:
        return wxS("greater than ");
    case 3:
        return wxS("less than or equal to ");
    case 4:
        return wxS("greater than or equal to ");
    case 5:
        return wxS("equal to ");
    case 6:
        return wxS("not equal to ");
    default:
        return wxS("");
    }
}

// The position in the array is the operator code, so the order must not change. Code 0 and codes
// out of range give empty text, which stands for no comparison.
const wxChar* OperatorSymbol(int op)
{
    static const wxChar* const symbols[] = {wxS(""), wxS("<"), wxS(">"), wxS("<="), wxS(">="), wxS("=="), wxS("!=")};
    return op >= 0 && op <= 6 ? symbols[op] : wxS("");
}
} // namespace

// The array is indexed by the stored code and its length is tied to LastInputType: 15 names for
// codes 0 to 14. Code 6 gives "email"; 15 or a negative code gives "text" instead of reading past
// the end.
wxString CWebEditbox::GetInputTypeName(int type)
{
    static const wxChar* const names[] = {wxS("text"),  wxS("password"), wxS("color"), wxS("date"),
                                          wxS("datetime"), wxS("datetime-local"), wxS("email"), wxS("month"),
                                          wxS("number"), wxS("range"), wxS("search"), wxS("tel"),
                                          wxS("time"), wxS("url"), wxS("week")};
    return type >= 0 && type <= LastInputType ? names[type] : wxS("text");
}

// This changes the object: with no class chosen it turns letters on and leaves them on, because an
// empty class would match no character at all. Callers that read the flags as well must do so
// after this call.
wxString CWebEditbox::GetCharacterClass()
{
    if (!m_allowLetters && !m_allowDigits && !m_allowWhitespace && !m_allowOther)
        m_allowLetters = true;
    wxString text;
    if (m_allowLetters)
        text << wxS("A-Za-z");
    if (m_allowWhitespace)
        text << wxS(" \\t\\r\\n\\f");
    // The last hyphen follows a complete range and so stands for itself, which lets a minus sign
    // or a dashed number pass. Letters and digits together give "A-Za-z0-9-".
    if (m_allowDigits)
        text << wxS("0-9-");
    if (m_allowOther)
        text << FieldScript::ClassText(m_otherChars);
    return text;
}

// Turns the stored object number into the ID used in the page, or into empty text when there is
// nothing to compare with, including a field that names itself.
wxString CWebEditbox::GetMatchFieldID(bool onlyLowerId)
{
    if (m_matchId == -1 || !m_pDoc)
        return wxString();
    CBriselObject* other = m_pDoc->GetObjectFromID(m_pPageItem, m_matchId);
    if (!other || other == this)
        return wxString();
    // Two fields may name each other, and one check is enough for the pair. With fields 7 and 9
    // paired, 9 gets the ID of 7 while 7 gets empty text, so the comparison stands once, in the
    // checks of the higher number.
    if (onlyLowerId && other->m_nObjectID >= m_nObjectID)
        return wxString();
    return other->m_strID;
}

// ---- Element and style ----------------------------------------------------------

void CWebEditbox::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // A bare element leaves out the designer's additions: the text before, inside and after the
    // tag, and the custom style.
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    // The ID is stored as the name and not just written, since a browser does not submit a field
    // without a name and GetValidateHTML reads m_name directly.
    if (m_name.empty())
        m_name = m_strID;
    html << wxS("<input") << Attribute(wxS("type"), GetInputTypeName(m_inputType));
    html << Attribute(wxS("id"), ToSafeAttribute(m_strID));
    const wxString events = GetEventsHTML();
    if (!events.empty())
        html << wxS(" ") << events;
    if (!m_strStyle.empty())
        html << Attribute(wxS("class"), ToSafeAttribute(m_strStyle));
    // Position and size go out as placeholders and not as the numbers of the rectangle. The line
    // height equals the height, which centres the single line of text vertically.
    wxString style = wxS("position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;line-height:"
                         "$HEIGHT$px;");
    // A hidden field keeps its place in the document, so scripts can still reach it and the form
    // still submits it.
    if (!m_bVisible)
        style << wxS("visibility:hidden;");
    style << wxS("z-index:$Z_INDEX$;");
    // The custom style comes last because a later declaration in the same attribute overrides an
    // earlier one for the same property.
    if (!bare)
        style << m_strCustomStyle;
    html << Attribute(wxS("style"), style);
    html << Attribute(wxS("name"), ToSafeAttribute(m_name));
    // The remembered member's name a login's conversion fills in is PHP the
    // page runs; every other value is the designer's text.
    const bool rememberedUser = m_value == RememberedUserValue && m_pPageItem &&
                                GetWrittenExtension(m_pPageItem->m_Page) == wxS("php");
    // The PHP text contains single quotes but no double quote, so it fits inside the attribute
    // unescaped. The test above needs an exact match: once a single character differs, the value
    // is escaped as ordinary text.
    html << Attribute(wxS("value"), rememberedUser ? m_value : ToSafeLineAttribute(m_value));
    if (m_maxLength > 0)
        html << Attribute(wxS("maxlength"), wxString::Format(wxS("%d"), m_maxLength));
    const wxString tabIndex = FieldSupport::SafeTabIndex(m_strTabIndex);
    if (!tabIndex.empty())
        html << Attribute(wxS("tabindex"), tabIndex);
    // XML does not allow an attribute without a value, so XHTML pages get readonly="readonly"
    // where HTML pages get the bare word.
    const bool xhtml = UseXHTML();
    if (m_readOnly)
        html << (xhtml ? Attribute(wxS("readonly"), wxS("readonly")) : wxString(wxS(" readonly")));
    if (m_disabled)
        html << (xhtml ? Attribute(wxS("disabled"), wxS("disabled")) : wxString(wxS(" disabled")));
    if (!m_autoComplete)
        html << Attribute(wxS("autocomplete"), wxS("off"));
    if (m_validationMode == 2)
        html << GetHTML5Attributes();
    const wxString accessKey = FieldSupport::SafeAccessKey(m_accessKey);
    if (!accessKey.empty())
        html << Attribute(wxS("accesskey"), accessKey);
    if (!m_title.empty())
        html << Attribute(wxS("title"), ToSafeAttribute(m_title));
    if (!m_placeholder.empty())
        html << Attribute(wxS("placeholder"), ToSafeLineAttribute(m_placeholder));
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebEditbox::GetHTML5Attributes()
{
    wxString html;
    if (m_required)
        html << (UseXHTML() ? Attribute(wxS("required"), wxS("required")) : wxString(wxS(" required")));
    // A browser matches the pattern attribute against the whole value, without delimiters or
    // flags, so what is built here is the inside of an expression. It stays empty for the types
    // that have none, and then no attribute is written.
    wxString pattern;
    if (m_dataType == 1)
        pattern = wxS("[") + GetCharacterClass() + wxS("]*$");
    else if (m_dataType == 2)
    {
        // Trim changes the string it is called on, so it works on copies and the stored settings
        // keep their blanks.
        const wxString low = wxString(m_compareValue1).Trim(true).Trim(false);
        const wxString high = wxString(m_compareValue2).Trim(true).Trim(false);
        if (!low.empty())
            html << Attribute(wxS("min"), ToSafeAttribute(low));
        if (!high.empty())
            html << Attribute(wxS("max"), ToSafeAttribute(high));
    }
    else if (m_dataType >= 4 && m_dataType <= 13)
    {
        // The ready-made expressions are script literals, so their delimiters have to come off:
        // "/^[0-9]+$/" would become "[0-9]+$". The longer endings are tested first, as "/i" would
        // otherwise not be recognised as one unit.
        pattern = GetRegularExpression(m_dataType);
        if (pattern.StartsWith(wxS("/^")))
            pattern.Remove(0, 2);
        else if (pattern.StartsWith(wxS("/")))
            pattern.Remove(0, 1);
        if (pattern.EndsWith(wxS("/i")))
            pattern.RemoveLast(2);
        else if (pattern.EndsWith(wxS("/")))
            pattern.RemoveLast(1);
    }
    else if (m_dataType == 16)
        pattern = m_customRegex;
    // The custom expression is only escaped for the attribute and otherwise goes out as typed. The
    // built ones first pass through PatternSyntax.
    if (!pattern.empty())
        html << Attribute(wxS("pattern"), ToSafeAttribute(m_dataType == 16 ? pattern : FieldScript::PatternSyntax(pattern)));
    return html;
}

wxString CWebEditbox::GetCSS()
{
    wxString css;
    // With a named style the element carries a class. A rule for the ID would outrank that class
    // and undo the shared look, so it is left out.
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
        // Written also when all are 0: the browser's own padding would
        // make the field larger than its box.
        css << FieldSupport::PaddingCss(*this, true);
        if (m_underline)
            css << wxS("   text-decoration: underline;") << kEnd;
        css << GetMarginCSS();
        css << wxS("   text-align: ")
            << (m_nHorizontalAlign == 1 ? wxS("center") : m_nHorizontalAlign == 2 ? wxS("right") : wxS("left"))
            << wxS(";") << kEnd << wxS("   vertical-align: middle;") << kEnd;
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
        css << GetAnimationCSS();
        css << wxS("}") << kEnd;
    }
    // Transitions stand outside the block above, so they are published with a named style too.
    css << GetTransitionCSS(false);
    return css;
}

// ---- Classic statements ---------------------------------------------------------

wxString CWebEditbox::GetValidateHTML()
{
    if (m_validationMode != 0)
        return wxString();
    const wxString field = FieldSupport::FormElement(m_strID);
    const wxString value = field + wxS(".value");
    const wxString qname = wxS("\"") + m_name + wxS("\"");
    // The designer's message, when there is one, replaces the built-in text of each check that
    // goes through here. The match check has its own message and does not use this.
    auto message = [&](const wxString& builtIn) { return m_errorMessage.empty() ? builtIn : m_errorMessage; };
    wxString text;

    // There is no exception for an empty value here, so the expression itself decides whether an
    // optional field may stay empty.
    if ((m_dataType >= 4 && m_dataType <= 14) || m_dataType == 16)
    {
        const wxString expression =
            m_dataType == 16 ? FieldScript::RegexLiteral(m_customRegex) : GetRegularExpression(m_dataType);
        text << wxS("   regexp = ") << expression << wxS(";") << kEnd;
        text << wxS("   if (!regexp.test(") << value << wxS("))") << kEnd;
        text << FailureBlock(field, message(wxS("The specified value is invalid.")));
    }
    if (m_dataType == 1 || m_dataType == 2)
    {
        wxString kinds;
        wxString expression;
        if (m_dataType == 2)
        {
            // Sign, digits and decimal point are each optional: "-12.5" and ".5" pass, "1e5" and
            // "1,5" do not. Empty text passes as well and is left to the required check below.
            expression = wxS("/^[-+]?\\d*\\.?\\d*$/");
            kinds = wxS("digit");
        }
        else
        {
            // The class must be built before the flags are read, because building it may turn
            // letters on. In the other order the message would name no kind of character.
            expression = wxS("/^[") + GetCharacterClass() + wxS("]*$/");
            if (m_allowLetters)
                kinds << wxS("letter");
            if (m_allowDigits)
            {
                // Each separator depends on whether another kind follows. Letters and digits give
                // "letter and digit"; with whitespace added it becomes "letter, digit and
                // whitespace".
                if (!kinds.empty())
                    kinds << ((m_allowOther || m_allowWhitespace) ? wxS(", ") : wxS(" and "));
                kinds << wxS("digit");
            }
            if (m_allowWhitespace)
            {
                if (!kinds.empty())
                    kinds << (m_allowOther ? wxS(", ") : wxS(" and "));
                kinds << wxS("whitespace");
            }
            if (m_allowOther)
            {
                if (!kinds.empty())
                    kinds << wxS(" and ");
                kinds << wxS("\"") << m_otherChars << wxS("\"");
            }
        }
        text << wxS("   regexp = ") << expression << wxS(";") << kEnd;
        text << wxS("   if (!regexp.test(") << value << wxS("))") << kEnd;
        text << FailureBlock(field, message(wxS("Please enter only ") + kinds + wxS(" characters in the ") + qname +
                                            wxS(" field.")));
    }
    if (m_dataType == 3)
    {
        text << wxS("   regexp = ") << GetRegularExpression(3) << wxS(";") << kEnd;
        // An optional address may be left empty, so the test is skipped at length 0. A required
        // one is tested whatever its length.
        if (m_required)
            text << wxS("   if (!regexp.test(") << value << wxS("))") << kEnd;
        else
            text << wxS("   if (") << value << wxS(".length != 0 && !regexp.test(") << value << wxS("))") << kEnd;
        text << FailureBlock(field, message(wxS("Please enter a valid email address.")));
    }
    // The expressions of types 1 and 2 accept empty text, so this is the check that stops an empty
    // required field of those types.
    if (m_required)
    {
        text << wxS("   if (") << value << wxS(" == \"\")") << kEnd;
        text << FailureBlock(field, message(wxS("Please enter a value for the ") + qname + wxS(" field.")));
    }
    // The limit is typed as text but goes into the script as an unquoted number. When Digits
    // returns nothing, no check is written.
    const wxString minimum = FieldScript::Digits(m_minChars);
    if (!minimum.empty())
    {
        text << wxS("   if (") << value << wxS(".length < ") << minimum << wxS(")") << kEnd;
        text << FailureBlock(field, message(wxS("Please enter at least ") + minimum + wxS(" characters in the ") +
                                            qname + wxS(" field.")));
    }
    const wxString maximum = FieldScript::Digits(m_maxChars);
    if (!maximum.empty())
    {
        text << wxS("   if (") << value << wxS(".length > ") << maximum << wxS(")") << kEnd;
        text << FailureBlock(field, message(wxS("Please enter at most ") + maximum + wxS(" characters in the ") +
                                            qname + wxS(" field.")));
    }
    // Codes out of range count as no operator, so a damaged setting drops its half of the
    // comparison instead of producing a broken condition.
    const int op1 = (m_compareOp1 >= 1 && m_compareOp1 <= 6) ? m_compareOp1 : 0;
    const int op2 = (m_compareOp2 >= 1 && m_compareOp2 <= 6) ? m_compareOp2 : 0;
    if ((m_dataType == 1 || m_dataType == 2) && (op1 || op2))
    {
        wxString c1, c2, e1, e2;
        if (op1)
        {
            c1 << field << OperatorText(op1) << FieldScript::Value(m_compareValue1);
            e1 << OperatorWords(op1) << wxS("\"") << m_compareValue1 << wxS("\"");
        }
        if (op2)
        {
            c2 << field << OperatorText(op2) << FieldScript::Value(m_compareValue2);
            e2 << OperatorWords(op2) << wxS("\"") << m_compareValue2 << wxS("\"");
        }
        const wxString join = (op1 && op2) ? wxS(" && ") : wxS("");
        // The condition describes the accepted values and is then negated. Operators 4 and 3 with
        // values 1 and 10 accept from 1 to 10, and the message asks for a value "greater than or
        // equal to "1" and less than or equal to "10"". Empty text is let through, as it is the
        // required check's concern.
        text << wxS("   if (") << value << wxS(" != \"\" && !(") << c1 << join << c2 << wxS("))") << kEnd;
        text << FailureBlock(field, message(wxS("Please enter a value ") + e1 + ((op1 && op2) ? wxS(" and ") : wxS("")) +
                                            e2 + wxS(" in the ") + qname + wxS(" field.")));
    }
    const wxString match = GetMatchFieldID(true);
    if (!match.empty())
    {
        text << wxS("   if (") << value << wxS(" != ") << FieldSupport::FormElement(match) << wxS(".value)") << kEnd;
        text << FailureBlock(field, m_matchMessage);
    }
    return text;
}

// ---- Plugin call --------------------------------------------------------------

wxString CWebEditbox::GetDocumentReadyScript()
{
    if (m_validationMode != 1)
        return wxString();
    // The index is the data type, 0 to 16. Type 1 is "custom" because its character class is sent
    // as an expression, and each "custom" or "ajax" entry needs a matching "param" line below.
    static const wxChar* const types[] = {wxS("text"),   wxS("custom"), wxS("number"), wxS("email"),  wxS("custom"),
                                          wxS("custom"), wxS("custom"), wxS("custom"), wxS("custom"), wxS("custom"),
                                          wxS("custom"), wxS("custom"), wxS("custom"), wxS("custom"), wxS("custom"),
                                          wxS("ajax"),   wxS("custom")};
    const wxString type = m_dataType >= 0 && m_dataType <= 16 ? types[m_dataType] : wxS("");
    wxString text;
    text << wxS("   ") << FieldSupport::JQueryById(m_strID) << wxS(".validate(") << kEnd;
    text << wxS("   {") << kEnd;
    text << wxS("      required: ") << (m_required ? wxS("true") : wxS("false")) << wxS(",") << kEnd;
    text << wxS("      type: '") << type << wxS("',") << kEnd;
    if (m_dataType == 1)
        text << wxS("      param: /^[") << GetCharacterClass() << wxS("]*$/,") << kEnd;
    else if (m_dataType == 2)
    {
        // Operators and limits are sent separately, the first pair as minimum and the second as
        // maximum. An unusable operator becomes 0 and is sent as an empty symbol, so all four
        // options are present.
        const int op1 = (m_compareOp1 >= 0 && m_compareOp1 <= 6) ? m_compareOp1 : 0;
        const int op2 = (m_compareOp2 >= 0 && m_compareOp2 <= 6) ? m_compareOp2 : 0;
        text << wxS("      expr_min: '") << OperatorSymbol(op1) << wxS("',") << kEnd;
        text << wxS("      expr_max: '") << OperatorSymbol(op2) << wxS("',") << kEnd;
        text << wxS("      value_min: '") << EscapeJSString(m_compareValue1) << wxS("',") << kEnd;
        text << wxS("      value_max: '") << EscapeJSString(m_compareValue2) << wxS("',") << kEnd;
    }
    else if (m_dataType >= 4 && m_dataType <= 14)
        text << wxS("      param: ") << GetRegularExpression(m_dataType) << wxS(",") << kEnd;
    else if (m_dataType == 15)
        text << wxS("      param: ") << FieldScript::StringLiteral(m_ajaxUrl) << wxS(",") << kEnd;
    else if (m_dataType == 16)
        text << wxS("      param: ") << FieldScript::RegexLiteral(m_customRegex) << wxS(",") << kEnd;
    const wxString minimum = FieldScript::Digits(m_minChars);
    if (!minimum.empty())
        text << wxS("      length_min: '") << minimum << wxS("',") << kEnd;
    const wxString maximum = FieldScript::Digits(m_maxChars);
    if (!maximum.empty())
        text << wxS("      length_max: '") << maximum << wxS("',") << kEnd;
    // The lower-number rule of the classic checks is not applied, since this call belongs to one
    // field: in a pair, each side names the other.
    const wxString match = GetMatchFieldID(false);
    if (!match.empty())
    {
        text << wxS("      match_id: '") << EscapeJSString(match) << wxS("',") << kEnd;
        text << wxS("      match_text: '") << EscapeJSString(m_matchMessage) << wxS("',") << kEnd;
    }
    // The bubble settings are inserted between two options and so must bring their own closing
    // comma. error_text ends the list without one; a new option belongs above it.
    text << m_bubbleStyle.GetBubbleStyle();
    text << wxS("      error_text: '") << EscapeJSString(m_errorMessage) << wxS("'") << kEnd;
    text << wxS("   });") << kEnd;
    return text;
}
