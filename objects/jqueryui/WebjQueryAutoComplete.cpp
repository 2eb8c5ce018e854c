// CWebjQueryAutoComplete: fields and defaults, the record, copying and the
// published style rule, script and files. The element is the edit box's.
#include "objects/jqueryui/WebjQueryAutoComplete.h"
#include "core/StoredGeometry.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"

// Adds a suggestion list to the edit box: the base class handles the element and its record, and
// this class appends its own fields, a menu rule and the script that starts the widget.
// m_dataSource decides which of m_items and m_sourceURL feeds the widget; both are stored and
// copied whichever is in use. Serialize fixes the record's order, and ClampStoredNumbers limits
// the numbers that GetDocumentReadyScript later writes out.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryAutoComplete, CWebEditbox);

using FieldSupport::Item;

namespace
{
const wxString kEnd = wxS("\r\n");
} // namespace

CWebjQueryAutoComplete::CWebjQueryAutoComplete()
{
    SetDefaults();
}

CWebjQueryAutoComplete::CWebjQueryAutoComplete(const wxRect& rect) : CWebEditbox(rect)
{
    SetDefaults();
}

CWebjQueryAutoComplete::~CWebjQueryAutoComplete() = default;

// Both constructors call this after the edit box has been built, so the values here replace the
// base's alignment.
void CWebjQueryAutoComplete::SetDefaults()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_dataSource = Local;
    m_delay = 0;
    m_minLength = 2;
}

bool CWebjQueryAutoComplete::IsSafeSourceURL(const wxString& url)
{
    // "list.php?callback=?" is refused, while "list.php?q=1" passes, as it has the two characters
    // only in the other order.
    return !url.Contains(wxS("=?"));
}

wxString CWebjQueryAutoComplete::GetName()
{
    return wxS("AutoComplete");
}

int CWebjQueryAutoComplete::GetImageIndex()
{
    return 50;
}

bool CWebjQueryAutoComplete::IncludeTheme()
{
    return true;
}

bool CWebjQueryAutoComplete::HasEvents()
{
    return false;
}

bool CWebjQueryAutoComplete::UseDIV()
{
    return false;
}

void CWebjQueryAutoComplete::OnEditProperties()
{
}

void CWebjQueryAutoComplete::MoveTo(const wxRect& rect, CBriselView* view)
{
    CWebEditbox::MoveTo(rect, view);
}

bool CWebjQueryAutoComplete::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    return CWebEditbox::CopyObjectSpecificFiles(folder, onlyModified);
}

// ---- Record -------------------------------------------------------------------

bool CWebjQueryAutoComplete::Serialize(wxSerialize& ar)
{
    // The base record comes first, and a failure there stops the reading before these fields. The
    // calls below serve both reading and storing, so their order is the file format.
    if (!CWebEditbox::Serialize(ar))
        return false;
    Item(ar, m_dataSource);
    Item(ar, m_delay);
    Item(ar, m_minLength);
    SerializeStringArray(ar, m_items);
    Item(ar, m_sourceURL);
    return ar.IsOk();
}

void CWebjQueryAutoComplete::ClampStoredNumbers()
{
    CWebEditbox::ClampStoredNumbers();
    // A stored delay of 20000 becomes 9999 and a minimum length of -1 becomes 0. The source stays
    // one of the two that the script knows.
    storedgeometry::ClampEach({{m_dataSource, Local, Remote}, {m_delay, 0, 9999}, {m_minLength, 0, 99}});
}

CBriselObject* CWebjQueryAutoComplete::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The clone starts with the constructor's defaults, so a new field must be added to this list
    // or copies will lose it. Without a document the clone is added nowhere and just returned to
    // the caller.
    CWebjQueryAutoComplete* clone = new CWebjQueryAutoComplete(m_rect);
    CloneBaseMembers(clone);
    CopyEditboxSettings(clone);
    clone->m_dataSource = m_dataSource;
    clone->m_delay = m_delay;
    clone->m_minLength = m_minLength;
    clone->m_items = m_items;
    clone->m_sourceURL = m_sourceURL;
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Publishing ---------------------------------------------------------------

wxString CWebjQueryAutoComplete::GetCSS()
{
    wxString css = CWebEditbox::GetCSS();
    // jQuery UI puts the menu outside the edit box, so it cannot inherit the box's font and gets a
    // rule of its own. The selector has no ID and so reaches the items of each jQuery UI menu on
    // the page.
    css << wxS(" .ui-menu-item") << kEnd << wxS("{") << kEnd;
    css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, false) << wxS(";") << kEnd;
    css << GetFontWeightCSS(false, false);
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
    css << wxS("}") << kEnd;
    return css;
}

wxString CWebjQueryAutoComplete::GetDocumentReadyScript()
{
    // The element's ID may hold characters a script name cannot, so both variables, Data and Opts,
    // are built from this converted form.
    const wxString variable = MakeScriptIdentifier(m_strID);
    wxString script;
    script << wxS("   var ") << variable << wxS("Data = [");
    for (size_t i = 0; i < m_items.GetCount(); ++i)
    {
        wxString item = m_items[i];
        // Double quotes are dropped rather than escaped: the items a"b and c give ["ab", "c"]. An
        // empty list gives [], and the array is written for a remote source too.
        item.Replace(wxS("\""), wxEmptyString);
        if (i > 0)
            script << wxS(", ");
        script << wxS("\"") << EscapeJSString(item) << wxS("\"");
    }
    script << wxS("];") << kEnd;
    script << wxS("   var ") << variable << wxS("Opts =") << kEnd << wxS("   {") << kEnd;
    if (m_dataSource == Local)
        script << wxS("      source: ") << variable << wxS("Data,") << kEnd;
    else if (m_dataSource == Remote)
    {
        // An address that would be asked for as script is not published.
        if (IsSafeSourceURL(m_sourceURL))
            script << wxS("      source: '") << EscapeJSString(m_sourceURL) << wxS("',") << kEnd;
        else
            script << wxS("      source: [],") << kEnd;
    }
    // delay is always followed by minLength, which ends the object and so has no comma.
    script << wxS("      delay: ") << ToString(m_delay) << wxS(",") << kEnd;
    script << wxS("      minLength: ") << ToString(m_minLength) << kEnd;
    script << wxS("   };") << kEnd;
    script << wxS("   $(\"") << EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID)) << wxS("\").autocomplete(")
           << variable << wxS("Opts);") << kEnd;
    return script;
}

void CWebjQueryAutoComplete::IncludeResource(wxArrayString& files)
{
    // Position and menu come before autocomplete, which uses both to place and show its
    // suggestions.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.position.min.js"), wxS("jquery.ui.menu.min.js"),
                               wxS("jquery.ui.autocomplete.min.js")})
        AddIfUnique(files, file);
}
