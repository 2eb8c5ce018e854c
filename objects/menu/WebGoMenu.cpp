// CWebGoMenu: the links, the record, copying, sizing and the canvas drawing,
// the published form and its style rules, and the published files.
//
// The canvas draws the list field and the button itself and computes the
// minimum size directly, so that no temporary object ever touches the page.
// Every designer text lands escaped for its place: option texts and the
// button's caption as text or attribute values, links and targets as
// attributes, the list's name in the button's script as a script string.
#include "objects/menu/WebGoMenu.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"
#include "objects/form/FieldSupport.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuFontName.h"
#include "objects/menu/MenuItemString.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

// Lets wxWidgets create the object from its class name, which needs the constructor without
// arguments.
wxIMPLEMENT_DYNAMIC_CLASS(CWebGoMenu, CBriselObject);

namespace
{
const wxString kCrLf = wxS("\r\n");

// The indexes of the links to local files, in item order.
std::vector<size_t> FileLinks(const wxArrayString& items)
{
    // The results are positions in the item list, not asset numbers. If items 0, 2 and 3 link
    // files, the list is {0, 2, 3} and asset 1 is item 2. The test is case-sensitive and finds the
    // scheme anywhere in the link.
    std::vector<size_t> found;
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        if (MenuItemString::Get(items[i], MenuItemString::URL).Contains(wxS("file://")))
            found.push_back(i);
    }
    return found;
}

// Whether name can follow "this.form." in a script: an identifier that is
// none of the form's own members.
bool IsPlainFormMember(const wxString& name)
{
    // A script identifier can neither be empty nor begin with a digit.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    for (wxUniChar c : name)
    {
        // Letters outside ASCII are turned down too, although scripts allow many of them; such a
        // name merely takes the longer route through the form's elements in WriteHTMLCode.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$'))
            return false;
    }
    // The comparison is case-sensitive, as script names are: "submit" is refused while "Submit"
    // passes.
    static const char* const members[] = {"action", "elements", "length", "method", "name", "target", "submit",
                                          "reset", "id", "style", "className", "encoding", "enctype", "acceptCharset",
                                          "autocomplete", "noValidate", "checkValidity", "reportValidity",
                                          "requestSubmit", "parentNode", "children", "title", "lang", "dir",
                                          "hidden", "form", "constructor", "prototype", "toString"};
    for (const char* member : members)
    {
        if (name == member)
            return false;
    }
    return true;
}
} // namespace

CWebGoMenu::CWebGoMenu()
{
    CommonConstruct();
}

CWebGoMenu::CWebGoMenu(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebGoMenu::~CWebGoMenu() = default;

// Both constructors run this after the base constructor, so the values set here replace the base's
// defaults for inherited fields.
void CWebGoMenu::CommonConstruct()
{
    m_strFontFamily = "Courier New";
    m_bBold = m_bItalic = m_bUnderline = false;
    m_nFontSize = 10;
    m_strBackgroundImage.clear();
    // Read once on the main thread: a go menu is also made off it and
    // without a display (the HTML import, a reader of project files).
    m_colText = FieldSupport::SystemColour(wxSYS_COLOUR_WINDOWTEXT);
    m_colFill = FieldSupport::SystemColour(wxSYS_COLOUR_WINDOW);
    m_colBorder = wxColour(192, 192, 192);
    m_nBorderWidth = 1;
    m_nBorderStyle = 3;
    m_bShowButton = true;
    // The two texts are taken in the program's language at creation. From then on they are
    // ordinary designer texts, stored by Serialize and not translated again.
    m_strButtonText = _("Go");
    m_strInitialText = _("Select a link");
    m_bRestrictedHTML = true;
    m_bHideOpacityRow = true;
}

wxString CWebGoMenu::GetName()
{
    return "QuickMenu";
}

int CWebGoMenu::GetImageIndex()
{
    return 26;
}

bool CWebGoMenu::UseDIV()
{
    return true;
}

// ---- Links and assets ----------------------------------------------------------------

int CWebGoMenu::GetURLCount()
{
    return static_cast<int>(m_arrItems.GetCount());
}

// The index counts the items in list order, with or without a link. An index out of range gives an
// empty text.
wxString CWebGoMenu::GetURL(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return MenuItemString::Get(m_arrItems[static_cast<size_t>(index)], MenuItemString::URL);
}

wxString CWebGoMenu::GetURLItemName(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return MenuItemString::Get(m_arrItems[static_cast<size_t>(index)], MenuItemString::Text);
}

// Replaces one item's link and keeps its other fields. An index out of range changes nothing.
// SetAssetFileName also goes through here, with an item position and not an asset number.
void CWebGoMenu::SetURL(int index, wxString& url)
{
    if (index < 0 || index >= GetURLCount())
        return;
    wxString& item = m_arrItems[static_cast<size_t>(index)];
    // The 3 has to agree with the one ReplaceText and WriteHTMLCode use, as they read and write
    // the same item strings.
    item = MenuItemString::With(item, MenuItemString::URL, url, 3);
}

// The local files the items link, then the background picture.
int CWebGoMenu::GetAssetCount()
{
    // Sets the numbering GetAssetFileName and SetAssetFileName follow: with three linked files
    // they are assets 0 to 2, and a background picture is asset 3. The three methods have to keep
    // the same order.
    return static_cast<int>(FileLinks(m_arrItems).size()) + CountFileFields({&m_strBackgroundImage});
}

wxString CWebGoMenu::GetAssetFileName(int index)
{
    const std::vector<size_t> links = FileLinks(m_arrItems);
    // Numbers past the links continue in the background field: with two links, index 2 becomes
    // field 0. FileFieldAt may give no field, which ends in an empty name.
    if (index >= 0 && static_cast<size_t>(index) >= links.size())
    {
        const wxString* field = FileFieldAt({&m_strBackgroundImage}, index - static_cast<int>(links.size()));
        return field ? *field : wxString();
    }
    if (index < 0)
        return wxString();
    return GetLinkedFile(MenuItemString::Get(m_arrItems[links[static_cast<size_t>(index)]], MenuItemString::URL));
}

void CWebGoMenu::SetAssetFileName(int index, wxString& file)
{
    // The list of links is built afresh on every call, so an asset number holds only as long as no
    // item gains or loses its local link.
    const std::vector<size_t> links = FileLinks(m_arrItems);
    if (index >= 0 && static_cast<size_t>(index) < links.size())
    {
        const size_t item = links[static_cast<size_t>(index)];
        // The link is changed in a local text and written back through SetURL; without that step
        // the item would keep the old file.
        wxString url = MenuItemString::Get(m_arrItems[item], MenuItemString::URL);
        UpdateLinkedFile(url, file);
        SetURL(static_cast<int>(item), url);
    }
    else if (index >= 0)
    {
        if (wxString* field = FileFieldAt({&m_strBackgroundImage}, index - static_cast<int>(links.size())))
            *field = file;
    }
    SetModifiedAssets(true);
}

void CWebGoMenu::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString& item : m_arrItems)
    {
        wxString text = MenuItemString::Get(item, MenuItemString::Text);
        // The item string is rebuilt only when something was replaced, so the others stay exactly
        // as stored.
        if (ReplaceWithOptions(text, find, replace, wholeWord, matchCase) > 0)
            item = MenuItemString::With(item, MenuItemString::Text, text, 3);
    }
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebGoMenu::Serialize(wxSerialize& ar)
{
    // The base part comes first in the record, for reading as well as writing, and a failure there
    // stops before any field of this class is touched.
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        // The order of the fields is the file format. Reading below follows the same sequence, so
        // a new field has to be added to both branches at the same place.
        SerializeStringArray(ar, m_arrItems);
        ar << m_bShowButton << m_strButtonText << m_strInitialText << m_strFontFamily << m_nFontSize << m_bBold
           << m_bItalic << m_bUnderline;
        SerializeColor(ar, m_colText);
        SerializeColor(ar, m_colFill);
        CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
        ar << m_nBorderWidth;
        SerializeColor(ar, m_colBorder);
        return ar.IsOk();
    }
    SerializeStringArray(ar, m_arrItems);
    // The whole list is read before it is cut, so the fields after it are still found at their
    // place. The first MaxStoredItems items stay and the rest are dropped.
    if (m_arrItems.GetCount() > static_cast<size_t>(MaxStoredItems))
        m_arrItems.RemoveAt(MaxStoredItems, m_arrItems.GetCount() - MaxStoredItems);
    ar >> m_bShowButton >> m_strButtonText >> m_strInitialText >> m_strFontFamily >> m_nFontSize >> m_bBold >>
        m_bItalic >> m_bUnderline;
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colFill);
    CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
    ar >> m_nBorderWidth;
    SerializeColor(ar, m_colBorder);
    // Limits what a file may bring in: a stored font size of 0 becomes 1 and a border of 500
    // becomes 99, before GetMenuFont and the size calculations use them.
    m_nFontSize = std::clamp(m_nFontSize, 1, 999);
    m_nBorderWidth = std::clamp(m_nBorderWidth, 0, 99);
    return ar.IsOk();
}

void CWebGoMenu::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // The border width has the same limits as in Serialize; the border style, which this class's
    // part of the record does not contain, is limited here.
    storedgeometry::ClampEach({{m_nBorderStyle, 0, 8}, {m_nBorderWidth, 0, 99}});
}

// Copies the base's members through CloneBaseMembers and then the fields of this class one by one,
// so a new field needs a line here as well as in Serialize. The copy joins a page only when both
// document and item are given; otherwise nothing here adds it to one.
CBriselObject* CWebGoMenu::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebGoMenu* clone = new CWebGoMenu(m_rect);
    CloneBaseMembers(clone);
    clone->m_strButtonText = m_strButtonText;
    clone->m_bShowButton = m_bShowButton;
    clone->m_strInitialText = m_strInitialText;
    clone->m_arrItems = m_arrItems;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_nFontSize = m_nFontSize;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Sizes and canvas ----------------------------------------------------------------

wxFont CWebGoMenu::GetMenuFont() const
{
    // Built from the scaled size, kept between 1 and 1000. Measuring and drawing share this font,
    // so the sizes computed match the text shown. If the font cannot be made, the normal font
    // stands in and callers always get a usable one.
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 1000))
                    .FaceName(m_strFontFamily)
                    .Italic(m_bItalic)
                    .Bold(m_bBold)
                    .Underlined(m_bUnderline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// The one source of the button's width for the canvas, the minimum size and the published
// percentages. A hidden button is 0 wide.
int CWebGoMenu::GetButtonWidth()
{
    if (!m_bShowButton)
        return 0;
    const int w = MeasureText(wxS(" ") + m_strButtonText + wxS(" "), GetMenuFont()).x;
    // A tenth is added to the caption and its two blanks, cut to whole pixels, then both borders:
    // a text 45 wide with a border of 1 gives 49 + 2 = 51.
    return static_cast<int>(w * 1.1) + 2 * std::max(0, GetBorderWidth());
}

wxSize CWebGoMenu::GetMinimumSize()
{
    const int line = MeasureText(wxS("Yy"), GetMenuFont()).y;
    const int height = m_nBorderStyle != 0 ? line + 4 + 2 * std::max(0, GetBorderWidth()) : line + 6;
    return wxSize(GetButtonWidth(), height);
}

void CWebGoMenu::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Works on a copy and raises it before the base stores it: a height of 10 with a minimum of 22
    // becomes 22. FittedWidth gets the rectangle as requested, not the copy.
    wxRect fitted = rect;
    const wxSize minimum = GetMinimumSize();
    fitted.width = FittedWidth(rect, minimum.x);
    fitted.height = std::max(fitted.height, minimum.y);
    CBriselObject::MoveTo(fitted, view);
}

void CWebGoMenu::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // A copy is normalised, so that painting leaves the stored rectangle as it is.
    wxRect rect = m_rect;
    NormalizeRect(rect);
    const int bw = GetButtonWidth();
    const wxFont font = GetMenuFont();
    dc->SetFont(font);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int border = m_nBorderStyle != 0 ? std::max(0, GetBorderWidth()) : 0;
    const wxColour borderColour = GetBorderColor().IsOk() ? GetBorderColor() : wxColour(192, 192, 192);
    // Paints the list field and the button alike, first the fill and then the border over its
    // edge. Rectangles without area are skipped, which happens to the list when the object is
    // barely wider than its button.
    auto box = [&](const wxRect& r, const wxColour& fill) {
        if (r.width <= 0 || r.height <= 0)
            return;
        if (m_nFillType != FillTransparent)
            FillSolidRect(dc, r, fill.IsOk() ? fill : *wxWHITE);
        if (border > 0)
        {
            CBorder outline;
            outline.SetWidth(border);
            outline.SetColor(borderColour);
            outline.SetStyle(m_nBorderStyle);
            wxRect whole = r;
            outline.Draw(dc, whole);
        }
    };
    // The list: its field, the drop-down arrow at the right, the initial text.
    const wxRect list(rect.x, rect.y, rect.width - bw - 2, rect.height);
    box(list, m_colFill);
    const wxColour text = m_colText.IsOk() ? m_colText : *wxBLACK;
    if (list.width > 21)
    {
        // The arrow area ends just inside the right border: a list from 0 to 147 with a border of
        // 1 puts it at 125 to 146.
        const wxRect arrow(list.GetRight() - border - 21, list.y + border, 22, list.height - 2 * border);
        const int cx = arrow.x + arrow.width / 2, cy = arrow.y + arrow.height / 2;
        // A triangle pointing down, 8 pixels wide and 4 high, around the centre of the arrow area.
        const wxPoint points[] = {{cx - 4, cy - 2}, {cx + 4, cy - 2}, {cx, cy + 2}};
        dc->SetBrush(wxBrush(text));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawPolygon(3, points);
    }
    dc->SetTextForeground(text);
    if (list.width > 26 && list.height > 0)
    {
        // Starts 3 pixels after the border and stops short of the arrow: for the list 148 wide
        // with a border of 1 it runs from 4 to 123, and the arrow area begins at 125.
        const wxRect field(list.x + border + 3, list.y, list.width - 2 * border - 26, list.height);
        if (field.width > 0)
        {
            // Cuts off a long text before it reaches the arrow. The clipping ends with this block,
            // so it does not affect the button painted next.
            CClipScope clip(*dc, field);
            dc->DrawLabel(m_strInitialText, field, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        }
    }
    // The button: the face colour when the menu's fill is what lies behind it.
    if (m_bShowButton && bw > 0)
    {
        // With an object 200 wide and a button of 50, the list takes pixels 0 to 147 and the
        // button 149 to 198, which leaves one pixel between them and one at the right.
        const wxRect button(rect.x + rect.width - bw - 1, rect.y, bw, rect.height);
        const bool behind = m_colFill.IsOk() && m_colFill == GetDocumentBackgroundColor();
        box(button, behind ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE) : m_colFill);
        if (button.width > 0 && button.height > 0)
        {
            CClipScope clip(*dc, button);
            dc->DrawLabel(m_strButtonText, button, wxALIGN_CENTER);
        }
    }
    // Deselects the menu's font, so that the device context does not carry it into whatever is
    // drawn next.
    dc->SetFont(wxNullFont);
}

// ---- Items ---------------------------------------------------------------------------

void CWebGoMenu::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    // Created before the dialog opens and committed only after it is accepted; a cancelled dialog
    // leaves without a commit. Without a user interface the dialog simply has no parent window.
    CPageChange change(m_pDoc, m_pPageItem);
    if (!EditItems(ui ? ui->GetMainWindow() : nullptr))
        return;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}

// ---- Output --------------------------------------------------------------------------

void CWebGoMenu::WriteHTMLCode(CPageBuffer& out, bool dialog)
{
    // Two forms of the name are in use. The name as stored, escaped, makes the element ids that
    // GetCSS selects with "_select" and "_input"; the copy adjusted by FixID becomes the list's
    // form name, which the button's script looks up. The stored name itself does not change.
    wxString id = m_strID;
    FixID(id);
    const wxString N = ToSafeAttribute(m_strID);
    const wxString style = m_strStyle.empty() ? wxString() : wxS(" class=\"") + ToSafeAttribute(m_strStyle) + wxS("\"");
    wxString html;
    if (!dialog)
        html << m_strBeforeTag;
    html << wxS("<form id=\"") << N << wxS("\">") << kCrLf;
    html << wxS("   <select id=\"") << N << wxS("_select\" name=\"") << ToSafeAttribute(id) << wxS("\"") << style;
    // Without a button, choosing an entry is what follows the link.
    if (!m_bShowButton)
        html << wxS(" onchange=\"OnGoMenuFormLink(this)\"");
    html << wxS(">") << kCrLf;
    // Without a button the entry is written even when its text is empty. Otherwise the first link
    // would be preselected, and choosing it would raise no change event, so it could not be
    // reached directly.
    if (!m_strInitialText.empty() || !m_bShowButton)
        html << wxS("      <option class=\"_self\" value=\"#\" selected>") << HtmlEncodeTextEx(m_strInitialText, false)
             << wxS("</option>") << kCrLf;
    for (const wxString& item : m_arrItems)
    {
        const wxArrayString fields = MenuItemString::Split(item, 3);
        // An option element has no target attribute, so the target travels in its class, with
        // "_self" for an item that names none.
        wxString url = fields[MenuItemString::URL];
        const wxString target = fields[MenuItemString::Target].empty() ? wxString(wxS("_self"))
                                                                        : fields[MenuItemString::Target];
        // The order of the steps matters: the link is resolved, made fit for use by a script,
        // encoded as a URL, and escaped for the attribute last, so that the escapes are not
        // encoded again.
        html << wxS("      <option class=\"") << ToSafeAttribute(target) << wxS("\" value=\"")
             << ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url)))) << wxS("\">")
             << HtmlEncodeTextEx(fields[MenuItemString::Text], false) << wxS("</option>") << kCrLf;
    }
    html << wxS("   </select>") << kCrLf;
    if (m_bShowButton)
    {
        // The list by its name: as a member of the form when that is a plain
        // name no form member has, else through the form's elements.
        const wxString list = IsPlainFormMember(id) ? wxS("this.form.") + id
                                                    : wxS("this.form.elements['") + EscapeJSString(id) + wxS("']");
        // A list named "menu1" is passed as this.form.menu1, one named "name" as
        // this.form.elements['name']. The expression is script text inside an attribute, hence the
        // script escape first and the attribute escape around the whole.
        html << wxS("   <input id=\"") << N << wxS("_input\" type=\"button\" value=\"") << ToSafeAttribute(m_strButtonText)
             << wxS("\"") << style << wxS(" onclick=\"OnGoMenuFormLink(") << ToSafeAttribute(list) << wxS(")\">")
             << kCrLf;
    }
    html << wxS("</form>") << kCrLf;
    if (!dialog)
        html << m_strAfterTag;
    out.Append(html);
}

// Writes two groups of rules: the look of list and button, and then their height, widths and
// floating. The ids have to match those of WriteHTMLCode.
wxString CWebGoMenu::GetCSS()
{
    const wxString N = wxS("#") + EscapeCSSIdentifier(m_strID);
    wxString css;
    // With a style class set, fonts, colours and border are left to that class, which an id rule
    // here would override; the layout rules below are still written.
    if (m_strStyle.empty())
    {
        css << N << wxS("_select");
        // The button shares the list's look, and its selector is left out when no button is
        // published.
        if (m_bShowButton)
            css << wxS(", ") << N << wxS("_input");
        css << kCrLf << wxS("{") << kCrLf;
        const wxColour border = m_colBorder.IsOk() ? m_colBorder : wxColour(192, 192, 192);
        // An unset border colour becomes the same grey that Draw uses, so page and canvas agree.
        css << wxString::Format("   border: %dpx #%02X%02X%02X %s;\r\n", std::max(0, m_nBorderWidth), border.Red(),
                                border.Green(), border.Blue(), CBorder::GetStyleName(m_nBorderStyle));
        css << GetBackgroundHTML();
        const wxColour text = m_colText.IsOk() ? m_colText : *wxBLACK;
        css << wxString::Format("   color: #%02X%02X%02X;\r\n", text.Red(), text.Green(), text.Blue());
        css << wxS("   font-family: ") << GetFontFamilyStack(MenuFontFamilyForCSS(m_strFontFamily), true) << wxS(";") << kCrLf;
        css << GetFontWeightCSS(m_bBold, false);
        if (m_bItalic)
            css << wxS("   font-style: italic;") << kCrLf;
        css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kCrLf;
        css << GetOpacityCSS(m_nOpacity, false);
        css << wxS("}") << kCrLf;
    }
    // The form takes its parent's full height because the percentage heights of the list and the
    // button below refer to it.
    css << N << kCrLf << wxS("{") << kCrLf << wxS("   height: 100%;") << kCrLf << GetAnimationCSS() << wxS("}")
        << kCrLf;
    const int W = m_rect.width - m_nMarginLeft - m_nMarginRight;
    // Without room between the margins there is nothing to take a percentage of, so the width
    // rules are left out and no division by 0 can occur.
    if (m_rect.width > 0 && W > 0)
    {
        const int bw = GetButtonWidth();
        // The button's share is cut to whole percent: 46 of 200 pixels give 23, and the list gets
        // 99 - 23 = 76. The percent left over keeps the two floats on one line. A button wider
        // than the room stops at 99 and leaves the list 0. Without a button the width is 0 and the
        // list takes 100.
        const int p = std::clamp(static_cast<int>(static_cast<float>(bw) * 100.0f / static_cast<float>(W)), 0, 99);
        const int share = m_bShowButton ? 99 - p : 100 - p;
        css << N << wxS("_select") << kCrLf << wxS("{") << kCrLf << wxS("   float: left;") << kCrLf << wxS("   width: ")
            << ToString(share) << wxS("%;") << kCrLf << wxS("   height: 100%;") << kCrLf << wxS("}") << kCrLf;
        if (m_bShowButton)
            css << N << wxS("_input") << kCrLf << wxS("{") << kCrLf << wxS("   float: right;") << kCrLf
                << wxS("   width: ") << ToString(p) << wxS("%;") << kCrLf << wxS("   height: 100%;") << kCrLf
                << wxS("   padding: 0;") << kCrLf << wxS("   text-align: center;") << kCrLf << wxS("}") << kCrLf;
    }
    css << GetTransitionCSS(true);
    return css;
}

// The linked files are handed on first, whatever the fill is. The background picture follows only
// when the fill really is an image and the picture is a local file, since an address on the web
// stays where it is. Only publishing that picture can make the result false.
bool CWebGoMenu::CopyObjectSpecificFiles(wxString& folder, bool /*modifiedOnly*/)
{
    for (const wxString& item : m_arrItems)
    {
        wxString url = MenuItemString::Get(item, MenuItemString::URL);
        CopyLinkedFile(folder, url);
    }
    if (m_nFillType == FillImage && !m_strBackgroundImage.empty() && !IsURL(m_strBackgroundImage))
        return PublishFile(folder, m_strBackgroundImage);
    return true;
}
