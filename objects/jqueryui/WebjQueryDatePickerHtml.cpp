// CWebjQueryDatePicker: the published element, its style rule, the
// document-ready script and the script files. Every designer text reaches
// the script as an escaped string, except the extra options, which are the
// designer's own script text.
#include "objects/jqueryui/WebjQueryDatePicker.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"

namespace
{
const wxString kEnd = wxS("\r\n");

// The leading space lets calls be chained straight after a tag name. The value is written as
// passed; escaping is up to the caller.
wxString Attribute(const wxString& name, const wxString& value)
{
    return wxS(" ") + name + wxS("=\"") + value + wxS("\"");
}
} // namespace

// The bare form leaves out the designer's additions: the text before, inside and after the tag,
// and the custom style. The hidden input and the empty div, which the script turns into the
// calendar, are written either way.
void CWebjQueryDatePicker::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    if (m_displayMode != Inline)
        return CWebEditbox::WriteHTMLCode(out, bare);
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    // A field without a name would not be sent: it takes the object's.
    const wxString field = m_name.empty() ? m_strID : m_name;
    // A div is not sent with a form, so this input is. Its id is the object's plus "_input", the
    // same one GetDocumentReadyScript builds; the two must stay in step.
    html << wxS("<input") << Attribute(wxS("id"), ToSafeAttribute(m_strID + wxS("_input")))
         << Attribute(wxS("name"), ToSafeAttribute(field)) << Attribute(wxS("style"), wxS("display:none"))
         << Attribute(wxS("type"), wxS("text")) << Attribute(wxS("value"), ToSafeLineAttribute(m_value)) << wxS(">")
         << kEnd;
    wxString style = wxS("position:absolute");
    if (!m_bVisible)
        style << wxS(";visibility:hidden");
    // Position, size and stacking go out as placeholders, not as numbers from the object.
    style << wxS(";left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;");
    if (!bare)
        style << m_strCustomStyle;
    html << wxS("<div") << Attribute(wxS("id"), ToSafeAttribute(m_strID)) << Attribute(wxS("style"), style);
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kEnd << wxS("</div>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebjQueryDatePicker::GetCSS()
{
    wxString css;
    if (m_displayMode == Overlay)
        css = CWebEditbox::GetCSS();
    // The selector is the widget's class, not the object's id, so the rule reaches every
    // datepicker on the page.
    css << wxS(".ui-datepicker") << kEnd << wxS("{") << kEnd;
    css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, false) << wxS(";") << kEnd;
    css << GetFontWeightCSS(false, false);
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
    // The widget sets a z-index on the popup element itself when it opens; only an important rule
    // outranks that.
    css << wxS("   z-index: 1003 !important;") << kEnd;
    // Hides the popup until it is opened. The widget sets the display of an inline calendar
    // itself, so that one still shows.
    css << wxS("   display: none;") << kEnd;
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << GetAnimationCSS();
    css << wxS("}") << kEnd;
    css << GetTransitionCSS(true);
    return css;
}

// The order of the script matters: the options object is written first, then the call that creates
// the datepicker, and only then the calls that set its date and language, which need an existing
// one.
wxString CWebjQueryDatePicker::GetDocumentReadyScript()
{
    // The id is escaped twice, first as a CSS identifier for the selector, then as script text for
    // the quotes around it.
    const wxString element = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID));
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    const wxString call = wxS("   $(\"") + element + wxS("\").datepicker(");
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kEnd << wxS("   {") << kEnd;
    // Without a format the option is left out, and the widget keeps its own default.
    if (!m_dateFormat.empty())
        script << wxS("      dateFormat: '") << EscapeJSString(m_dateFormat) << wxS("',") << kEnd;
    script << (m_changeMonth ? wxS("      changeMonth: true,") : wxS("      changeMonth: false,")) << kEnd;
    script << (m_changeYear ? wxS("      changeYear: true,") : wxS("      changeYear: false,")) << kEnd;
    script << (m_showButtonPanel ? wxS("      showButtonPanel: true,") : wxS("      showButtonPanel: false,"))
           << kEnd;
    switch (m_animation)
    {
    case 0:
        script << wxS("      showAnim: 'show',") << kEnd;
        break;
    case 1:
        script << wxS("      showAnim: 'slideDown',") << kEnd;
        break;
    case 2:
        script << wxS("      showAnim: 'fadeIn',") << kEnd;
        break;
    // Covers 3 and any value outside the table; an empty name switches the animation off.
    default:
        script << wxS("      showAnim: '',") << kEnd;
        break;
    }
    if (!m_extraOptions.empty())
    {
        wxString extra = m_extraOptions;
        // Line breaks become spaces so that they do not split an option in the middle.
        extra.Replace(wxS("\n"), wxS(" "));
        wxArrayString parts;
        SplitEx(extra, wxS(","), parts);
        for (const wxString& part : parts)
            script << wxS("      ") << part << wxS(",") << kEnd;
    }
    // The last option takes no comma.
    while (!script.empty() && (script.Last() == '\n' || script.Last() == '\r' || script.Last() == ','))
        script.RemoveLast();
    // The loop above also took off the line end along with the comma, so it is written again here.
    script << kEnd;
    script << wxS("   };") << kEnd;
    script << call << options << wxS(");") << kEnd;
    if (m_displayMode == Inline)
        script << call << wxS("\"setDate\", \"")
               << (m_useCurrentDate ? wxString(wxS("new Date()")) : EscapeJSString(m_value)) << wxS("\");") << kEnd;
    else if (m_useCurrentDate)
        script << call << wxS("\"setDate\", \"new Date()\");") << kEnd;
    // The language is applied by its code, and IncludeResource adds the matching script file under
    // the same test. An empty code gives neither.
    const wxString code = RegionalCode(m_regionalLanguage);
    if (!code.empty())
        script << call << wxS("\"option\", $.datepicker.regional['") << code << wxS("']);") << kEnd;
    if (m_displayMode == 1 || m_displayMode == 2)
    {
        const wxString input = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID + wxS("_input")));
        script << wxS("   $(\"") << element << wxS("\").change(function()") << kEnd << wxS("   {") << kEnd;
        // When a day is picked the widget stores the date as the div's value and triggers its
        // change event; this copies it to the input that the form sends.
        script << wxS("      $('") << input << wxS("').attr('value',$(this).val());") << kEnd;
        script << wxS("   });") << kEnd;
    }
    return script;
}

void CWebjQueryDatePicker::IncludeResource(wxArrayString& files)
{
    // The order is that of their dependencies: jQuery, then the core and widget base, then the
    // datepicker. AddIfUnique keeps a file that is already listed from being added twice.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.datepicker.min.js")})
        AddIfUnique(files, file);
    const wxString code = RegionalCode(m_regionalLanguage);
    // Follows the datepicker because it fills in that script's regional table; index 16, code
    // "fr", adds "jquery.ui.datepicker-fr.js".
    if (!code.empty())
        AddIfUnique(files, wxS("jquery.ui.datepicker-") + code + wxS(".js"));
}
