// CWebSlideMenu: the folder tree and the four styles, the record, copying,
// the numbered links, the theme colours, global replace, the canvas drawing
// and the height that follows the content.
#include "objects/menu/WebSlideMenu.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/CssParser.h"
#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>
#include <memory>

// Lets wxWidgets create the menu from its class name at run time, which is why the class needs the
// constructor without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(CWebSlideMenu, CBriselObject);

// Written as the address of each default folder to mark it as a parent. The link methods below
// number only the children, so this text isn't handed out as a link.
const char* const CWebSlideMenu::FolderURL = "PARENT";

namespace
{
// The one place where canvas fonts are made, so that measuring and drawing agree. The size is
// bounded after scaling, and a font that can't be created gives way to the stock font, so callers
// get something they can measure with.
wxFont MakeFont(int points, const wxString& face, bool bold, bool italic, bool underline)
{
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(points), 1, 1000))
                    .Family(wxFONTFAMILY_DEFAULT)
                    .FaceName(face)
                    .Italic(italic)
                    .Bold(bold)
                    .Underlined(underline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// Hands back a reference to one of its two arguments, so both must outlive the use of the result.
const wxColour& Or(const wxColour& colour, const wxColour& fallback)
{
    return colour.IsOk() ? colour : fallback;
}

// Sizes and spacings that reach the layout; a damaged record may hold any
// number.
int Space(int value)
{
    // A negative spacing of -5 counts as 0 and 50000 as 10000. Layout and drawing both have to go
    // through this function, or the measured height and the painted boxes would drift apart.
    return std::clamp(value, 0, 10000);
}
} // namespace

CWebSlideMenu::CWebSlideMenu()
{
    CommonConstruct();
}

CWebSlideMenu::CWebSlideMenu(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebSlideMenu::~CWebSlideMenu() = default;

// Shared by both constructors, so a menu from the class factory starts out like one drawn on the
// page. The values also serve as defaults when a record is too old to hold a setting:
// SerializeMenuPart then leaves the member as it was.
void CWebSlideMenu::CommonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bRestrictedHTML = true;
    m_strFontFamily = "Arial";
    m_headerTextColor = wxColour(255, 255, 255);
    m_headerBkColor = wxColour(111, 166, 222);
    m_headerBorderColor = wxColour(85, 148, 210);
    m_headerHoverTextColor = wxColour(255, 255, 255);
    m_headerHoverBkColor = wxColour(64, 143, 218);
    m_headerHoverBorderColor = wxColour(85, 148, 210);
    m_itemTextColor = wxColour(98, 112, 128);
    m_itemBkColor = wxColour(192, 192, 192);
    m_itemBorderColor = wxColour(187, 187, 187);
    m_itemHoverTextColor = wxColour(98, 112, 128);
    m_itemHoverBkColor = wxColour(64, 143, 218);
    m_itemHoverBorderColor = wxColour(187, 187, 187);
    m_headerBold = m_headerItalic = m_headerUnderline = false;
    m_headerHoverBold = m_headerHoverItalic = m_headerHoverUnderline = false;
    m_itemBold = m_itemItalic = m_itemUnderline = false;
    m_itemHoverBold = m_itemHoverItalic = m_itemHoverUnderline = false;
    m_headerPaddingLeft = 5;
    m_headerPaddingRight = m_headerPaddingTop = m_headerPaddingBottom = 2;
    m_headerMarginLeft = m_headerMarginRight = m_headerMarginTop = m_headerMarginBottom = 0;
    m_itemPaddingLeft = 5;
    m_itemPaddingRight = m_itemPaddingTop = m_itemPaddingBottom = 2;
    m_itemMarginLeft = m_itemMarginRight = 0;
    m_itemMarginTop = m_itemMarginBottom = 1;
    m_menuFontSize = 10;
    m_menuBorderWidth = 1;
    // ClampStoredNumbers admits 0 to 2 for this member, so a further animation kind needs a wider
    // range there.
    m_animation = AnimationNone;
    m_expandOnHover = m_singleExpand = m_uppercaseFolders = m_hoverCurrentPage = m_useTheme = false;
    m_reservedFlag = false;
    m_reservedInt1 = 1;
    m_reservedInt2 = 0;
    // Comes as the last step, and loading a record empties this tree again before it reads the
    // stored one.
    MakeDefaultTree(m_items);
}

// Replaces whatever the array holds with two folders of two links each. It works on the array
// passed in and touches no member.
void CWebSlideMenu::MakeDefaultTree(CArrayMenuBarItem& items)
{
    items.DoEmpty();
    // The link number runs on across the folders, so Folder 1 gets Item 1 and Item 2, and Folder 2
    // gets Item 3 and Item 4.
    int link = 1;
    for (int f = 1; f <= 2; ++f)
    {
        CMenuBarItem* folder = new CMenuBarItem;
        folder->m_strText = wxString::Format(_("Folder %d"), f);
        folder->m_strURL = FolderURL;
        // The target of a folder isn't a window name but its state: Draw shows the links only when
        // it is "1", so the default folders start open.
        folder->m_strTarget = "1";
        for (int i = 0; i < 2; ++i, ++link)
        {
            CMenuBarItem* item = new CMenuBarItem;
            item->m_strText = wxString::Format(_("Item %d"), link);
            folder->m_arrChildren.Add(item);
        }
        // The array takes over the pointer and frees the folder later, together with its links.
        items.Add(folder);
    }
}

wxString CWebSlideMenu::GetName()
{
    return "SlideMenu";
}

int CWebSlideMenu::GetImageIndex()
{
    return 27;
}

bool CWebSlideMenu::UseDIV()
{
    return false;
}

void CWebSlideMenu::SerializeFileContents(wxSerialize& /*ar*/)
{
}

void CWebSlideMenu::FreeMemory()
{
}

// ---- Links ---------------------------------------------------------------------

CMenuBarItem* CWebSlideMenu::FindLink(int index)
{
    // Link numbers run through all folders in order, as if the links stood in one list, and
    // folders themselves have no number. With two folders of two links, index 3 loses 2 at the
    // first folder and finds the second link of the second one. The pointer leads into the tree,
    // so it is good only until the tree changes.
    if (index < 0)
        return nullptr;
    for (size_t f = 0; f < m_items.GetCount(); ++f)
    {
        CArrayMenuBarItem& links = m_items[f].m_arrChildren;
        if (static_cast<size_t>(index) < links.GetCount())
            return &links[static_cast<size_t>(index)];
        // Steps over this folder's links; an empty folder takes nothing off, so it leaves no gap
        // in the numbering.
        index -= static_cast<int>(links.GetCount());
    }
    return nullptr;
}

// Counts in the same way as FindLink numbers, so 0 up to this count less one are the valid indexes
// for GetURL and SetURL.
int CWebSlideMenu::GetURLCount()
{
    size_t count = 0;
    for (size_t f = 0; f < m_items.GetCount(); ++f)
        count += m_items[f].m_arrChildren.GetCount();
    return static_cast<int>(std::min<size_t>(count, 0x7fffffff));
}

// An index out of range gives an empty string, and SetURL ignores it, so callers may ask without
// checking first.
wxString CWebSlideMenu::GetURL(int index)
{
    CMenuBarItem* link = FindLink(index);
    return link ? link->m_strURL : wxString();
}

void CWebSlideMenu::SetURL(int index, wxString& url)
{
    if (CMenuBarItem* link = FindLink(index))
        link->m_strURL = url;
}

// The three asset methods hand over to their Ex counterparts, so count and index must keep to the
// numbering used there.
int CWebSlideMenu::GetAssetCount()
{
    return GetAssetCountEx();
}

wxString CWebSlideMenu::GetAssetFileName(int index)
{
    return GetAssetFileNameEx(index);
}

void CWebSlideMenu::SetAssetFileName(int index, wxString& file)
{
    SetAssetFileNameEx(index, file);
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebSlideMenu::Serialize(wxSerialize& ar)
{
    // The base part comes first in the record, and the menu part relies on the archive standing
    // right behind it.
    CBriselObject::Serialize(ar);
    return SerializeMenuPart(ar);
}

// Bounds the two numbers that have a fixed range: a stored border of 400 becomes 25. Paddings and
// margins are not touched here; Space limits them each time they are used, so their stored values
// survive.
void CWebSlideMenu::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_menuBorderWidth, 0, 25}, {m_animation, 0, 2}});
}

// Writes or reads the menu's own part of the record. The order of the fields is the file format:
// nothing names a field, so moving or inserting one in either branch would make later values land
// in the wrong members. A new field belongs at the end, behind a version test when reading.
bool CWebSlideMenu::SerializeMenuPart(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        // The folder count goes ahead of the folders so that reading knows where the tree ends and
        // the colours begin.
        ar << static_cast<int>(m_items.GetCount());
        for (size_t i = 0; i < m_items.GetCount(); ++i)
            m_items[i].Serialize(ar);
        SerializeColor(ar, m_headerTextColor);
        SerializeColor(ar, m_headerBkColor);
        SerializeColor(ar, m_headerHoverTextColor);
        SerializeColor(ar, m_headerHoverBkColor);
        ar << m_headerBold << m_headerHoverBold << m_headerItalic << m_headerHoverItalic << m_headerUnderline
           << m_headerHoverUnderline;
        SerializeColor(ar, m_itemTextColor);
        SerializeColor(ar, m_itemBkColor);
        SerializeColor(ar, m_itemHoverTextColor);
        SerializeColor(ar, m_itemHoverBkColor);
        ar << m_itemBold << m_itemHoverBold << m_itemItalic << m_itemHoverItalic << m_itemUnderline
           << m_itemHoverUnderline;
        ar << m_menuFontSize << m_strFontFamily << m_reservedFlag << m_uppercaseFolders;
        ar << m_reservedInt1 << m_reservedInt2 << m_menuBorderWidth;
        // The border colours stand apart from the other colours, after the font and border
        // settings, and the read branch has to follow that.
        SerializeColor(ar, m_headerBorderColor);
        SerializeColor(ar, m_headerHoverBorderColor);
        SerializeColor(ar, m_itemBorderColor);
        SerializeColor(ar, m_itemHoverBorderColor);
        ar << m_expandOnHover << m_singleExpand << m_animation;
        ar << m_itemPaddingLeft << m_itemPaddingRight << m_itemPaddingTop << m_itemPaddingBottom;
        ar << m_itemMarginLeft << m_itemMarginRight << m_itemMarginTop << m_itemMarginBottom;
        ar << m_headerPaddingLeft << m_headerPaddingRight << m_headerPaddingTop << m_headerPaddingBottom;
        ar << m_headerMarginLeft << m_headerMarginRight << m_headerMarginTop << m_headerMarginBottom;
        // Both late settings are written without a test, so a record saved now has the newest
        // layout.
        ar << m_useTheme << m_hoverCurrentPage;
        return ar.IsOk();
    }
    // The default tree from the constructor has to go first, or the stored folders would be added
    // behind it.
    m_items.DoEmpty();
    int count = 0;
    ar >> count;
    // The count comes from the file, so it is checked against the smallest size of a stored folder
    // before the loop starts. A count of zero or less reads no folders and goes on with the
    // settings.
    if (count > 0 && ar.IsOk() && ar.CheckCount(count, CMenuBarItem::MinStoredBytes))
    {
        for (int i = 0; i < count && ar.IsOk(); ++i)
        {
            // The folder belongs to the pointer until it has been read completely. A failed read
            // thus frees it and keeps it out of the tree; only release hands it to the array.
            std::unique_ptr<CMenuBarItem> folder(new CMenuBarItem);
            folder->Serialize(ar);
            if (!ar.IsOk())
                break;
            m_items.Add(folder.release());
        }
    }
    // After a failed folder the reading position means nothing, so colours and fonts keep their
    // present values. Folders read before the failure stay in the tree.
    if (!ar.IsOk())
        return false;
    SerializeColor(ar, m_headerTextColor);
    SerializeColor(ar, m_headerBkColor);
    SerializeColor(ar, m_headerHoverTextColor);
    SerializeColor(ar, m_headerHoverBkColor);
    ar >> m_headerBold >> m_headerHoverBold >> m_headerItalic >> m_headerHoverItalic >> m_headerUnderline >>
        m_headerHoverUnderline;
    SerializeColor(ar, m_itemTextColor);
    SerializeColor(ar, m_itemBkColor);
    SerializeColor(ar, m_itemHoverTextColor);
    SerializeColor(ar, m_itemHoverBkColor);
    ar >> m_itemBold >> m_itemHoverBold >> m_itemItalic >> m_itemHoverItalic >> m_itemUnderline >>
        m_itemHoverUnderline;
    ar >> m_menuFontSize >> m_strFontFamily >> m_reservedFlag >> m_uppercaseFolders;
    ar >> m_reservedInt1 >> m_reservedInt2 >> m_menuBorderWidth;
    SerializeColor(ar, m_headerBorderColor);
    SerializeColor(ar, m_headerHoverBorderColor);
    SerializeColor(ar, m_itemBorderColor);
    SerializeColor(ar, m_itemHoverBorderColor);
    ar >> m_expandOnHover >> m_singleExpand >> m_animation;
    ar >> m_itemPaddingLeft >> m_itemPaddingRight >> m_itemPaddingTop >> m_itemPaddingBottom;
    ar >> m_itemMarginLeft >> m_itemMarginRight >> m_itemMarginTop >> m_itemMarginBottom;
    ar >> m_headerPaddingLeft >> m_headerPaddingRight >> m_headerPaddingTop >> m_headerPaddingBottom;
    ar >> m_headerMarginLeft >> m_headerMarginRight >> m_headerMarginTop >> m_headerMarginBottom;
    // Older files end before these two flags, and reading them anyway would take bytes that belong
    // to something else. A skipped flag keeps its value, which is false for a newly constructed
    // menu.
    const int version = CBriselDoc::GetFileVersion(ar);
    if (version >= VersionTheme)
        ar >> m_useTheme;
    if (version >= VersionCurrentPage)
        ar >> m_hoverCurrentPage;
    return ar.IsOk();
}

// Copies the members by name, so a new setting has to be added here as well as in CommonConstruct
// and SerializeMenuPart, or copies would silently fall back to its default. The caller gets the
// pointer, and the clone joins a document only when both doc and item are given.
CBriselObject* CWebSlideMenu::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebSlideMenu* clone = new CWebSlideMenu(m_rect);
    CloneBaseMembers(clone);
    clone->m_strFontFamily = m_strFontFamily;
    // Brings over the folders with their links and replaces the default tree that the clone's
    // constructor made.
    clone->m_items = m_items;
    clone->m_headerTextColor = m_headerTextColor;
    clone->m_headerBkColor = m_headerBkColor;
    clone->m_headerBorderColor = m_headerBorderColor;
    clone->m_headerHoverTextColor = m_headerHoverTextColor;
    clone->m_headerHoverBkColor = m_headerHoverBkColor;
    clone->m_headerHoverBorderColor = m_headerHoverBorderColor;
    clone->m_itemTextColor = m_itemTextColor;
    clone->m_itemBkColor = m_itemBkColor;
    clone->m_itemBorderColor = m_itemBorderColor;
    clone->m_itemHoverTextColor = m_itemHoverTextColor;
    clone->m_itemHoverBkColor = m_itemHoverBkColor;
    clone->m_itemHoverBorderColor = m_itemHoverBorderColor;
    clone->m_headerBold = m_headerBold;
    clone->m_headerItalic = m_headerItalic;
    clone->m_headerUnderline = m_headerUnderline;
    clone->m_headerHoverBold = m_headerHoverBold;
    clone->m_headerHoverItalic = m_headerHoverItalic;
    clone->m_headerHoverUnderline = m_headerHoverUnderline;
    clone->m_itemBold = m_itemBold;
    clone->m_itemItalic = m_itemItalic;
    clone->m_itemUnderline = m_itemUnderline;
    clone->m_itemHoverBold = m_itemHoverBold;
    clone->m_itemHoverItalic = m_itemHoverItalic;
    clone->m_itemHoverUnderline = m_itemHoverUnderline;
    clone->m_headerPaddingLeft = m_headerPaddingLeft;
    clone->m_headerPaddingRight = m_headerPaddingRight;
    clone->m_headerPaddingTop = m_headerPaddingTop;
    clone->m_headerPaddingBottom = m_headerPaddingBottom;
    clone->m_headerMarginLeft = m_headerMarginLeft;
    clone->m_headerMarginRight = m_headerMarginRight;
    clone->m_headerMarginTop = m_headerMarginTop;
    clone->m_headerMarginBottom = m_headerMarginBottom;
    clone->m_itemPaddingLeft = m_itemPaddingLeft;
    clone->m_itemPaddingRight = m_itemPaddingRight;
    clone->m_itemPaddingTop = m_itemPaddingTop;
    clone->m_itemPaddingBottom = m_itemPaddingBottom;
    clone->m_itemMarginLeft = m_itemMarginLeft;
    clone->m_itemMarginRight = m_itemMarginRight;
    clone->m_itemMarginTop = m_itemMarginTop;
    clone->m_itemMarginBottom = m_itemMarginBottom;
    clone->m_menuFontSize = m_menuFontSize;
    clone->m_menuBorderWidth = m_menuBorderWidth;
    clone->m_animation = m_animation;
    clone->m_expandOnHover = m_expandOnHover;
    clone->m_singleExpand = m_singleExpand;
    clone->m_uppercaseFolders = m_uppercaseFolders;
    clone->m_hoverCurrentPage = m_hoverCurrentPage;
    clone->m_useTheme = m_useTheme;
    clone->m_reservedFlag = m_reservedFlag;
    clone->m_reservedInt1 = m_reservedInt1;
    clone->m_reservedInt2 = m_reservedInt2;
    if (doc && item)
        doc->Add(item, clone);
    // Runs after doc->Add, so the copied identity stands even if adding sets one of its own.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Theme and global replace --------------------------------------------------------

void CWebSlideMenu::UpdateFromStyle()
{
    if (!m_useTheme || !m_pPageItem)
        return;
    UpdateFromTheme(m_pPageItem->m_Page.GetThemePath());
}

// Takes header and link colours from two style sheets of a jQuery UI theme. If either sheet can't
// be loaded it leaves before the first assignment, so the menu never gets half a theme.
void CWebSlideMenu::UpdateFromTheme(const wxString& folder)
{
    CCssParser parser;
    if (!parser.Load(folder + "/jquery.ui.theme.css") || !parser.Load(folder + "/jquery.ui.slider.css"))
        return;
    // A colour the theme does not give keeps the one the menu has.
    auto take = [](wxColour& field, const wxColour& colour) {
        if (colour.IsOk())
            field = colour;
    };
    const char* header = ".ui-widget-header";
    take(m_headerBkColor, parser.GetBackgroundColor(header));
    take(m_headerBorderColor, parser.GetBorderColor(header));
    take(m_headerTextColor, parser.GetColor(header));
    // Unlike the colours, the weight is set even when the theme gives none: anything but the text
    // "bold" turns it off.
    m_headerBold = parser.GetValue(header, "font-weight") == "bold";
    // The hover look of the header repeats its normal look. These lines must follow the
    // assignments above, or they would copy the colours from before the theme.
    m_headerHoverTextColor = m_headerTextColor;
    m_headerHoverBkColor = m_headerBkColor;
    m_headerHoverBorderColor = m_headerBorderColor;
    m_headerHoverBold = m_headerBold;
    take(m_itemBorderColor, parser.GetBorderColor(".ui-state-default"));
    take(m_itemBkColor, parser.GetBackgroundColor(".ui-state-default"));
    take(m_itemTextColor, parser.GetColor(".ui-state-default"));
    take(m_itemHoverBkColor, parser.GetBackgroundColor(".ui-state-hover"));
    take(m_itemHoverTextColor, parser.GetColor(".ui-state-hover"));
    take(m_itemHoverBorderColor, parser.GetBorderColor(".ui-state-hover"));
    // The header weight may have changed the height the folders need.
    MoveTo(m_rect, m_pView);
}

// The last number tells the helper what role a colour plays: 4 for text, 1 for a background and 2
// for a border. A new colour member needs a line here with the matching number, or global replace
// passes it by.
void CWebSlideMenu::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_headerTextColor, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_headerBkColor, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_headerHoverTextColor, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_headerHoverBkColor, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_headerBorderColor, oldColour, newColour, kind, 2);
    ReplaceColorHelper(m_headerHoverBorderColor, oldColour, newColour, kind, 2);
    ReplaceColorHelper(m_itemBorderColor, oldColour, newColour, kind, 2);
    ReplaceColorHelper(m_itemHoverBorderColor, oldColour, newColour, kind, 2);
    ReplaceColorHelper(m_itemTextColor, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_itemBkColor, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_itemHoverTextColor, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_itemHoverBkColor, oldColour, newColour, kind, 1);
}

// Only an exact match of the name is replaced, upper and lower case included. A new font may need
// taller lines, so the menu is fitted again, but only when something changed.
void CWebSlideMenu::ReplaceFontName(wxString& oldName, wxString& newName)
{
    if (m_strFontFamily == oldName)
    {
        m_strFontFamily = newName;
        MoveTo(m_rect, m_pView);
    }
}

void CWebSlideMenu::ReplaceFontSize(int oldSize, int newSize)
{
    if (m_menuFontSize == oldSize)
    {
        m_menuFontSize = newSize;
        MoveTo(m_rect, m_pView);
    }
}

// Runs over the folders and then fits the menu again, as a longer or shorter text may measure
// differently.
void CWebSlideMenu::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (size_t i = 0; i < m_items.GetCount(); ++i)
        ::ReplaceText(&m_items[i], find, replace, matchCase, wholeWord);
    MoveTo(m_rect, m_pView);
}

// ---- Canvas --------------------------------------------------------------------------

wxFont CWebSlideMenu::GetHeaderFont() const
{
    return MakeFont(m_menuFontSize, m_strFontFamily, m_headerBold, m_headerItalic, m_headerUnderline);
}

wxFont CWebSlideMenu::GetItemFont() const
{
    return MakeFont(m_menuFontSize, m_strFontFamily, m_itemBold, m_itemItalic, m_itemUnderline);
}

// Capitals are made on a copy, so switching the option off brings back the text as typed. An empty
// caption becomes a space, which still has the height of a line. Measuring and drawing both call
// this, so they see the same text.
wxString CWebSlideMenu::FolderCaption(const CMenuBarItem& folder) const
{
    wxString caption = folder.m_strText;
    if (m_uppercaseFolders)
        caption.MakeUpper();
    return caption.empty() ? wxString(" ") : caption;
}

// Adds up the height of all rows. With the default spacings and a text height of 16, a header
// takes 16 + 4 padding + 2 border = 22 and a link 16 + 2 margin + 4 padding + 2 border = 24, so
// the default tree needs 2 * 22 + 4 * 24 = 140.
int CWebSlideMenu::GetContentHeight() const
{
    const wxFont header = GetHeaderFont();
    const wxFont item = GetItemFont();
    const int border = 2 * Space(m_menuBorderWidth);
    long long height = 0;
    for (size_t f = 0; f < m_items.GetCount(); ++f)
    {
        const CMenuBarItem& folder = m_items[f];
        height += MeasureText(FolderCaption(folder), header).y + Space(m_headerPaddingTop) +
                  Space(m_headerPaddingBottom) + Space(m_headerMarginTop) + Space(m_headerMarginBottom) + border;
        // Links count whether or not their folder is open, so the height also suffices once every
        // folder is opened.
        for (size_t i = 0; i < folder.m_arrChildren.GetCount(); ++i)
        {
            const wxString& text = folder.m_arrChildren[i].m_strText;
            height += MeasureText(text.empty() ? wxString(" ") : text, item).y + Space(m_itemMarginTop) +
                      Space(m_itemMarginBottom) + Space(m_itemPaddingTop) + Space(m_itemPaddingBottom) + border;
        }
        // Ends the measuring of a huge tree early and keeps the sum well within the range of int
        // for the return.
        if (height > 1000000)
            return 1000000;
    }
    return static_cast<int>(height);
}

// Grows a rectangle that is too low for the content and leaves a taller one alone, so the designer
// can add room but not cut rows off. Other methods call it with the present rectangle after a
// change of text or font. An empty menu keeps the size it is given.
void CWebSlideMenu::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect fitted = rect;
    if (m_items.GetCount() > 0)
    {
        const int needed = GetContentHeight();
        // The height is the content plus one pixel, as the canvas has always
        // fitted it.
        if (fitted.y + fitted.height - 1 < fitted.y + needed)
            fitted.height = needed + 1;
    }
    CBriselObject::MoveTo(fitted, view);
}

// Paints the rows from top to bottom with y as the running edge. Each row measures its text with
// the font it is drawn in, and every spacing passes through Space, as in GetContentHeight.
void CWebSlideMenu::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Works on a copy, so bringing a rectangle with negative sides into order doesn't alter the
    // stored one.
    wxRect r = m_rect;
    NormalizeRect(r);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // A menu without folders would be invisible on the canvas, so a frame with a hint stands in
    // for it.
    if (m_items.GetCount() == 0)
    {
        dc->SetBrush(*wxWHITE_BRUSH);
        dc->SetPen(wxPen(wxColour(201, 201, 201), 1));
        dc->DrawRectangle(r);
        dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        dc->SetTextForeground(*wxBLACK);
        if (r.width > 0 && r.height > 0)
        {
            // The clip lasts only for this block, so the drawing context is unclipped again before
            // the method returns.
            CClipScope clip(*dc, r);
            dc->DrawLabel(_("Double click to add menu items"), r, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
        }
        dc->SetFont(wxNullFont);
        return;
    }
    const wxFont headerFont = GetHeaderFont();
    const wxFont itemFont = GetItemFont();
    const int border = Space(m_menuBorderWidth);
    // A colour that isn't set paints nothing, and neither does a box without area, which narrow
    // menus with wide paddings can produce.
    auto box = [dc](const wxRect& rect, const wxColour& colour) {
        if (rect.width > 0 && rect.height > 0 && colour.IsOk())
            FillSolidRect(dc, rect, colour);
    };
    auto label = [dc](const wxString& text, const wxRect& rect) {
        if (rect.width > 0 && rect.height > 0)
            dc->DrawLabel(text, rect, wxALIGN_LEFT | wxALIGN_TOP);
    };
    int y = r.y;
    for (size_t f = 0; f < m_items.GetCount(); ++f)
    {
        const CMenuBarItem& folder = m_items[f];
        const wxString caption = FolderCaption(folder);
        dc->SetFont(headerFont);
        dc->SetTextForeground(Or(m_headerTextColor, *wxWHITE));
        const int th = MeasureText(caption, headerFont).y;
        // This is the height of the box alone; the margins are added only when y moves on, so they
        // stay unpainted.
        const int height = th + Space(m_headerPaddingTop) + Space(m_headerPaddingBottom) + 2 * border;
        // Both margins narrow the box, so that it stays inside the object.
        wxRect header(r.x + Space(m_headerMarginLeft), y + Space(m_headerMarginTop),
                      r.width - Space(m_headerMarginLeft) - Space(m_headerMarginRight), height);
        if (border > 0)
        {
            // The frame is made by filling the whole box with the border colour and then a smaller
            // box over it. A box 22 high with a border of 1 leaves 20 for the background, so the
            // order of the two fills matters.
            box(header, m_headerBorderColor);
            header.Deflate(border);
        }
        box(header, m_headerBkColor);
        label(caption, wxRect(header.x + Space(m_headerPaddingLeft), header.y + Space(m_headerPaddingTop),
                              header.width - Space(m_headerPaddingLeft) - Space(m_headerPaddingRight),
                              header.height - Space(m_headerPaddingTop) - Space(m_headerPaddingBottom)));
        y += Space(m_headerMarginTop) + height + Space(m_headerMarginBottom);
        // The links of a closed folder are skipped, and the next header follows directly.
        if (folder.m_strTarget != "1")
            continue;
        dc->SetFont(itemFont);
        for (size_t i = 0; i < folder.m_arrChildren.GetCount(); ++i)
        {
            const CMenuBarItem& link = folder.m_arrChildren[i];
            // A copy is passed on, so the stored link stays as it is whatever the call does with
            // its argument.
            wxString url = link.m_strURL;
            const bool current = m_hoverCurrentPage && IsCurrentPage(url);
            // The canvas shows no hover, but the link of the current page takes the hover colours
            // when that option is on, text, border and background alike.
            dc->SetTextForeground(Or(current ? m_itemHoverTextColor : m_itemTextColor, *wxBLACK));
            const wxString text = link.m_strText.empty() ? wxString(" ") : link.m_strText;
            const int ih = MeasureText(text, itemFont).y;
            y += Space(m_itemMarginTop);
            const int itemHeight = ih + Space(m_itemPaddingTop) + Space(m_itemPaddingBottom) + 2 * border;
            wxRect item(r.x, y, r.width - Space(m_itemMarginRight), itemHeight);
            if (border > 0)
            {
                box(item, current ? m_itemHoverBorderColor : m_itemBorderColor);
                item.Deflate(border);
            }
            box(item, current ? m_itemHoverBkColor : m_itemBkColor);
            label(text, wxRect(item.x + Space(m_itemPaddingLeft), item.y + Space(m_itemPaddingTop),
                               item.width - Space(m_itemPaddingLeft) - Space(m_itemPaddingRight),
                               item.height - Space(m_itemPaddingTop) - Space(m_itemPaddingBottom)));
            y += itemHeight;
            // Far below the top there is nothing left to see, so painting stops. This break leaves
            // only the loop over the links; the same test after it ends the loop over the folders.
            if (y > r.y + 100000)
                break;
        }
        y += Space(m_itemMarginBottom);
        if (y > r.y + 100000)
            break;
    }
    // Takes the menu's font out of the drawing context before the local font objects go away.
    dc->SetFont(wxNullFont);
}
