// CWebCombobox: the published element with its options, the style rule
// and the two forms of validation.
#include "objects/form/WebCombobox.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "objects/form/ComboItem.h"
#include "objects/form/FieldSupport.h"

namespace
{
// Turns the field's settings into published text: the element with its options, a style rule, and
// a check in one of two forms. The type decides the shape throughout, since a data list is a text
// input tied to a separate option list while the other types share one select element. Element,
// style rule and scripts find each other through m_strID. The validation mode picks at most one
// check: mode 0 gives the classic script, mode 1 the jQuery call, and another value neither.
const wxString kEnd = wxS("\r\n");
} // namespace

void CWebCombobox::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    // In bare output the user's own additions are left out: the code before, inside and after the
    // tag, and the custom style.
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    // Stores the ID as the field name for good, so publishing can change the object. The classic
    // check makes the same fallback without storing it.
    if (m_fieldName.empty())
        m_fieldName = m_strID;
    const wxString id = ToSafeAttribute(m_strID);
    const bool dataList = m_comboType >= DataList;
    // The list attribute has to match the id of the option list written further down: for the ID
    // Combo1 both read Combo1_datalist.
    if (dataList)
        html << wxS("<input name=\"") << ToSafeAttribute(m_fieldName) << wxS("\" type=\"text\" list=\"") << id
             << wxS("_datalist\"");
    else
    {
        // The list box's rows follow its height now, not the last paint.
        const int size = m_comboType == ListBox ? GetListSizeFor(m_rect.height) : 1;
        // Both branches of the multiple choice close the quote of the name attribute, so neither
        // may lose it.
        html << wxS("<select name=\"") << ToSafeAttribute(m_fieldName) << (m_multiSelect ? wxS("\" multiple") : wxS("\""))
             << wxS(" size=\"") << size << wxS("\"");
    }
    html << wxS(" id=\"") << id << wxS("\"");
    const wxString events = GetEventsHTML();
    if (!events.empty())
        html << wxS(" ") << events;
    if (!m_strStyle.empty())
        html << wxS(" class=\"") << ToSafeAttribute(m_strStyle) << wxS("\"");
    // The style attribute stays open until the quote after the custom style, so what is added in
    // between must be style declarations. The names between dollar signs are placeholders that go
    // out as they stand here.
    html << wxS(" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
    if (!m_bVisible)
        html << wxS("visibility:hidden;");
    html << wxS("z-index:$Z_INDEX$;");
    if (!bare)
        html << m_strCustomStyle;
    html << wxS("\"");
    const wxString tabIndex = FieldSupport::SafeTabIndex(m_strTabIndex);
    if (!tabIndex.empty())
        html << wxS(" tabindex=\"") << tabIndex << wxS("\"");
    if (m_disabled)
        html << wxS(" disabled") << (UseXHTML() ? wxS("=\"disabled\"") : wxS(""));
    if (!m_title.empty())
        html << wxS(" title=\"") << ToSafeAttribute(m_title) << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kEnd;
    if (dataList)
        html << wxS("<datalist id=\"") << id << wxS("_datalist\">") << kEnd;
    for (const wxString& stored : m_items)
    {
        const CComboItem item = CComboItem::Parse(stored);
        if (item.m_fields == 0)
            continue;
        const wxString value = ToSafeAttribute(item.m_value);
        if (dataList)
        {
            // A data list offers the text as the label and puts the value into the input. "Red|r"
            // gives label Red and value r, and the selected flag has no effect.
            html << wxS("<option label=\"") << ToSafeAttribute(item.m_text) << wxS("\" value=\"") << value
                 << wxS("\">") << kEnd;
            continue;
        }
        // The text stands between tags here, not inside quotes, so it goes through the text
        // encoder instead of the attribute one.
        const wxString label = HtmlEncodeTextEx(item.m_text, false);
        html << wxS("<option") << (item.m_selected ? wxS(" selected") : wxS(""));
        // Without a value the browser submits the option's text.
        if (!item.m_value.empty())
            html << wxS(" value=\"") << value << wxS("\"");
        html << wxS(">") << label << wxS("</option>") << kEnd;
    }
    html << (dataList ? wxS("</datalist>") : wxS("</select>"));
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebCombobox::GetCSS()
{
    wxString css;
    // A field with a style class takes its look from that class. An ID rule would override it,
    // because an ID selector outranks a class selector.
    if (m_strStyle.empty())
    {
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << kEnd << wxS("{") << kEnd;
        css << FieldSupport::BorderCss(m_nBorderWidth, m_colBorder, m_nBorderStyle);
        css << FieldSupport::RadiusCss(m_nBorderRadius);
        css << GetBackgroundHTML();
        css << wxS("   color: ") << FieldSupport::Hex(m_colText) << wxS(";") << kEnd;
        css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, true) << wxS(";") << kEnd;
        css << GetFontWeightCSS(m_bold, false);
        if (m_italic)
            css << wxS("   font-style: italic;") << kEnd;
        if (m_underline)
            css << wxS("   text-decoration: underline;") << kEnd;
        // The font size is kept in points and published in pixels.
        css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << GetMarginCSS();
        css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
        css << GetAnimationCSS();
        css << wxS("}") << kEnd;
    }
    // Added after the closing brace and outside the condition, so a field with a style class gets
    // it too.
    css << GetTransitionCSS(false);
    return css;
}

wxString CWebCombobox::GetValidateHTML()
{
    if (m_validationMode != 0)
        return wxString();
    const wxString field = FieldSupport::FormElement(m_strID);
    const wxString name = m_fieldName.empty() ? m_strID : m_fieldName;
    // Builds one check: if the test holds, the page shows the message, puts the focus on the field
    // and returns false. A message set by the user replaces the built-in text of whichever test
    // fails.
    auto block = [&](const wxString& test, const wxString& builtIn) {
        wxString text;
        text << wxS("   if (") << field << test << wxS(")") << kEnd;
        text << wxS("   {") << kEnd;
        text << wxS("      alert(\"") << EscapeJSString(m_validationMessage.empty() ? builtIn : m_validationMessage)
             << wxS("\");") << kEnd;
        text << wxS("      ") << field << wxS(".focus();") << kEnd;
        text << wxS("      return false;") << kEnd;
        text << wxS("   }") << kEnd;
        return text;
    };
    wxString text;
    if (m_comboType >= DataList)
    {
        // A text input: required means a value; there is no first choice.
        if (m_required)
            text << block(wxS(".value == \"\""), wxS("Please enter a value for the \"") + name + wxS("\" field."));
        return text;
    }
    // An index below 0 means that nothing is selected. A drop-down normally starts with its first
    // option selected and passes this test, which is why refusing the first choice is a check of
    // its own.
    if (m_required)
        text << block(wxS(".selectedIndex < 0"), wxS("Please select one of the \"") + name + wxS("\" options."));
    if (m_disallowFirstChoice)
        text << block(wxS(".selectedIndex == 0"), wxS("The first \"") + name +
                                                      wxS("\" option is not a valid selection.  Please choose one of "
                                                          "the other options."));
    return text;
}

wxString CWebCombobox::GetDocumentReadyScript()
{
    if (m_validationMode != 1)
        return wxString();
    const bool dataList = m_comboType >= DataList;
    wxString text;
    text << wxS("   ") << FieldSupport::JQueryById(m_strID) << wxS(".validate(") << kEnd;
    text << wxS("   {") << kEnd;
    text << wxS("      required: ") << (m_required ? wxS("true") : wxS("false")) << wxS(",") << kEnd;
    text << wxS("      type: '") << (dataList ? wxS("text") : wxS("select")) << wxS("',") << kEnd;
    // A text input has no first choice, so a flag left over from another type is not published for
    // a data list.
    if (m_disallowFirstChoice && !dataList)
        text << wxS("      disallowfirstchoice: true,") << kEnd;
    text << m_bubbleStyle.GetBubbleStyle();
    // The last property of the object, written without a comma; a property added to the call has
    // to go before it.
    text << wxS("      error_text: '") << EscapeJSString(m_validationMessage) << wxS("'") << kEnd;
    text << wxS("   });") << kEnd;
    return text;
}
