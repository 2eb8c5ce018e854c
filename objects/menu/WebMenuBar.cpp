// CWebMenuBar: the item tree and settings, the record, copying, the numbered
// links, the font, colour and text commands, the themes, the canvas drawing
// and the fitting to the items.
#include "objects/menu/WebMenuBar.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/Resources.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"

#include <wx/dc.h>
#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdlib>

// wxWidgets creates the object by class name through the default constructor, so that constructor
// has to leave a complete menu bar behind.
wxIMPLEMENT_DYNAMIC_CLASS(CWebMenuBar, CBriselObject);

// Kept in m_ThemeName to say that no theme is used. It is compared untranslated; only
// UserDefinedLabel turns it into the user's language.
const char* const CWebMenuBar::UserDefined = "User Defined";
// A separator is an ordinary item with exactly this text of ten dashes. Changing the text would
// turn the separators of stored projects into normal items.
const char* const CWebMenuBar::SeparatorText = "----------";

namespace
{
// The file version from which the jQuery UI switch is stored.
constexpr int kVersionUseTheme = 188;
// More top-level items than this come only from damaged files.
constexpr int kMaxStoredItems = 100000;

bool IsSeparator(const CMenuBarItem& item)
{
    return item.m_strText == CWebMenuBar::SeparatorText;
}

// Counts all descendants, not the item itself. "Item 1" of the default tree gives 4: "Sub Item 1",
// "Sub Item 2" and the two items below the latter.
int CountBelow(const CMenuBarItem& item)
{
    int count = 0;
    for (size_t i = 0; i < item.m_arrChildren.GetCount(); ++i)
        count += 1 + CountBelow(item.m_arrChildren[i]);
    return count;
}

int Clamp(int value, int low, int high)
{
    return std::clamp(value, low, high);
}

wxString MenuBarFolder()
{
    return GetResourcesFolder() + wxS("/menubar");
}

// Accepts 1 to 64 ASCII letters, digits and underscores, with no digit in front: "menu_2" passes,
// "2menu" and "my menu" do not. As dots and slashes are refused, an accepted name is always a
// single folder name and never a path.
bool IsIdentifier(const wxString& name)
{
    if (name.empty() || name.length() > 64)
        return false;
    for (size_t i = 0; i < name.length(); ++i)
    {
        const wxUniChar c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}
} // namespace

CWebMenuBar::CWebMenuBar() : m_ButtonSize(0, 0)
{
    CommonConstruct();
}

CWebMenuBar::CWebMenuBar(const wxRect& rect) : CBriselObject(rect), m_ButtonSize(0, 0)
{
    CommonConstruct();
}

CWebMenuBar::~CWebMenuBar() = default;

// Gives a value to the settings both constructors share. Arrays of four hold one entry per state:
// even entries are the normal state, odd ones the hover state, the first pair for the items and
// the second for the submenus. The border widths differ on the canvas, where entry 0 is the frame
// around the bar and entry 1 the border of each item.
void CWebMenuBar::CommonConstruct()
{
    m_Layout = 0;
    m_Effect = 0;
    m_FontSize = 10;
    m_Opacity = 100;
    m_ThemeName = UserDefined;
    m_UseJQueryUITheme = false;
    for (int s = 0; s < 4; ++s)
    {
        m_TextColor[s] = wxColour(255, 255, 255);
        m_BackgroundColor[s] = (s % 2 == 0) ? wxColour(111, 166, 222) : wxColour(98, 112, 128);
        m_BorderColor[s] = wxColour(85, 148, 210);
        m_Font[s] = CMenuBarFont();
        m_BackgroundImage[s].clear();
        m_BackgroundMode[s] = ModeSolid;
        m_BorderWidth[s] = 1;
    }
    // Paddings are kept in the order left, top, right, bottom, so this is 5 at the sides and 3
    // above and below.
    const int paddings[4] = {5, 3, 5, 3};
    for (int i = 0; i < 4; ++i)
        m_ItemPadding[i] = m_SubItemPadding[i] = paddings[i];
    m_ItemTextAlign = 0;
    m_SubItemTextAlign = 0;
    m_ButtonImage = wxS("button01.gif");
    m_ButtonImageHover = wxS("button01.gif");
    m_PublishedButtonImage.clear();
    m_SubMenuDirection = 0;
    m_ReservedFlag = false;
    m_ReservedText.clear();
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
    m_bRestrictedHTML = true;
    m_bResponsive = false;
    MakeDefaultTree(m_Items);
}

// Fills the array with "Item 1" and "Item 2", each with the same submenu, ten items in all. The
// three locals are changed and added again, which works because the array keeps a copy of what it
// is given.
void CWebMenuBar::MakeDefaultTree(CArrayMenuBarItem& items)
{
    items.DoEmpty();
    CMenuBarItem top, sub, subSub;
    top.m_strText = wxS("Item 1");
    sub.m_strText = wxS("Sub Item 1");
    top.m_arrChildren.Add(sub);
    sub.m_strText = wxS("Sub Item 2");
    // "Sub Item 1" is already in the tree, so the children added to sub from here on belong to
    // "Sub Item 2" only.
    subSub.m_strText = wxS("Sub Item 3");
    sub.m_arrChildren.Add(subSub);
    subSub.m_strText = wxS("Sub Item 4");
    sub.m_arrChildren.Add(subSub);
    top.m_arrChildren.Add(sub);
    items.Add(top);
    // top still has its children, so the second item gets the same submenu as the first.
    top.m_strText = wxS("Item 2");
    items.Add(top);
}

// A size of 0 or less and an empty family leave the present values alone. The family goes to the
// two item fonts; the submenu fonts keep theirs.
void CWebMenuBar::Initialize(const wxString& family, int size)
{
    if (size > 0)
        m_FontSize = size;
    if (!family.empty())
        m_Font[0].m_FontName = m_Font[1].m_FontName = family;
    Invalidate();
}

wxString CWebMenuBar::GetName()
{
    return wxS("MenuBar");
}

int CWebMenuBar::GetImageIndex()
{
    return 23;
}

bool CWebMenuBar::UseDIV()
{
    return true;
}

void CWebMenuBar::ResetUniqueName()
{
    // The name of the published button picture is chosen once, when the
    // bar joins a document (inserted, pasted or copied), never while pages
    // are generated.
    m_PublishedButtonImage.clear();
    // Without a document there is nobody to ask for a name, and it stays empty.
    if (m_pDoc)
        m_PublishedButtonImage = m_pDoc->GetImageName(m_pPageItem, L"png");
}

void CWebMenuBar::FreeMemory()
{
    CBriselObject::FreeMemory();
}

void CWebMenuBar::SerializeFileContents(wxSerialize& /*ar*/)
{
}

// ---- Links ---------------------------------------------------------------------------

int CWebMenuBar::GetURLCount()
{
    // Every item counts, at every depth, separators and items without a link included. Valid
    // indexes for GetURL, GetURLItemName and SetURL therefore run from 0 to this count less 1.
    int count = 0;
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
        count += 1 + CountBelow(m_Items[i]);
    return count;
}

// Counts what lies below the item, without the item itself; null gives 0.
int CWebMenuBar::GetURLCount(CMenuBarItem* item)
{
    return item ? CountBelow(*item) : 0;
}

// Numbers the items parent first, then its children, then its next sibling. The caller starts the
// counter at -1, so the first item is 0. In the default tree "Sub Item 2" is 2, its two children
// are 3 and 4, and "Item 2" is 5. The counter is shared by the whole recursion. The returned
// pointer leads into the menu's own tree, so the caller may change the item but must not delete
// it.
CMenuBarItem* CWebMenuBar::GetMenuBarItem(int number, int& counter, CMenuBarItem* start)
{
    CArrayMenuBarItem& children = start ? start->m_arrChildren : m_Items;
    for (size_t i = 0; i < children.GetCount(); ++i)
    {
        ++counter;
        if (counter == number)
            return &children[i];
        if (CMenuBarItem* found = GetMenuBarItem(number, counter, &children[i]))
            return found;
    }
    return nullptr;
}

// An index outside the tree gives an empty string.
wxString CWebMenuBar::GetURL(int index)
{
    int counter = -1;
    CMenuBarItem* item = index >= 0 ? GetMenuBarItem(index, counter, nullptr) : nullptr;
    return item ? item->m_strURL : wxString();
}

wxString CWebMenuBar::GetURLItemName(int index)
{
    int counter = -1;
    CMenuBarItem* item = index >= 0 ? GetMenuBarItem(index, counter, nullptr) : nullptr;
    return item ? item->m_strText : wxString();
}

// An index outside the tree changes nothing.
void CWebMenuBar::SetURL(int index, wxString& url)
{
    int counter = -1;
    if (CMenuBarItem* item = index >= 0 ? GetMenuBarItem(index, counter, nullptr) : nullptr)
        item->m_strURL = url;
}

// The local files the items link, then the background pictures of the
// items and of the submenus.
int CWebMenuBar::GetAssetCount()
{
    // GetAssetCount, GetAssetFileName and SetAssetFileName have to list the same fields in the
    // same order, because an asset is known only by its position.
    return GetAssetCountEx() + CountFileFields({&m_BackgroundImage[0], &m_BackgroundImage[1],
                                                &m_BackgroundImage[2], &m_BackgroundImage[3]});
}

wxString CWebMenuBar::GetAssetFileName(int index)
{
    const int links = GetAssetCountEx();
    if (index < links)
        return GetAssetFileNameEx(index);
    // Positions after the links belong to the pictures: with two linked files, index 3 asks for
    // position 1 among the picture fields.
    const wxString* field = FileFieldAt(
        {&m_BackgroundImage[0], &m_BackgroundImage[1], &m_BackgroundImage[2], &m_BackgroundImage[3]}, index - links);
    return field ? *field : wxString();
}

void CWebMenuBar::SetAssetFileName(int index, wxString& file)
{
    const int links = GetAssetCountEx();
    if (index < links)
    {
        // Linked files are left entirely to the helper, hence the return before the picture
        // fields.
        SetAssetFileNameEx(index, file);
        return;
    }
    if (wxString* field = FileFieldAt(
            {&m_BackgroundImage[0], &m_BackgroundImage[1], &m_BackgroundImage[2], &m_BackgroundImage[3]},
            index - links))
        *field = file;
    m_bAssetsModified = true;
    FreeMemory();
}

// ---- Fonts, colours and texts ----------------------------------------------------------

void CWebMenuBar::IncludeFonts(wxArrayString& fonts)
{
    // The four states often share a font, and each name is listed once.
    for (const CMenuBarFont& font : m_Font)
        AddIfUnique(fonts, font.m_FontName);
}

void CWebMenuBar::SetDefaultFont(wxString& family, int size, wxColour /*colour*/)
{
    for (CMenuBarFont& font : m_Font)
        font.m_FontName = family;
    m_FontSize = size;
}

// The last argument of the helper tells what sort of colour the field holds: 4 for text, 1 for
// background, 2 for border. The helper gets it together with the kind the user chose.
void CWebMenuBar::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    for (wxColour& colour : m_TextColor)
        ReplaceColorHelper(colour, oldColour, newColour, kind, 4);
    for (wxColour& colour : m_BackgroundColor)
        ReplaceColorHelper(colour, oldColour, newColour, kind, 1);
    for (wxColour& colour : m_BorderColor)
        ReplaceColorHelper(colour, oldColour, newColour, kind, 2);
}

// The first font stands for all four: if it has the old name, all four take the new one, and if
// not, none changes.
void CWebMenuBar::ReplaceFontName(wxString& oldName, wxString& newName)
{
    if (m_Font[0].m_FontName != oldName)
        return;
    for (CMenuBarFont& font : m_Font)
        font.m_FontName = newName;
}

void CWebMenuBar::ReplaceFontSize(int oldSize, int newSize)
{
    if (m_FontSize == oldSize)
        m_FontSize = newSize;
}

void CWebMenuBar::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The leading :: is needed, because the member function of the same name hides the free one.
    // That one gets a top-level item at a time.
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
        ::ReplaceText(&m_Items[i], find, replace, matchCase, wholeWord);
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebMenuBar::Serialize(wxSerialize& ar)
{
    // The order of the fields below is the file format. What the storing branch writes, the
    // loading branch has to read in the same sequence and type; a new field can only be added at
    // the end and behind a version test, as the theme switch is.
    if (!CBriselObject::Serialize(ar))
        return false;
    auto fileName = [&ar](wxString& path) { CBriselDoc::SerializeProjectFileName(ar, path); };
    // Underline is stored before italic, unlike the usual order.
    auto font = [&ar](CMenuBarFont& f) {
        if (ar.IsStoring())
            ar << f.m_FontName << f.m_Bold << f.m_Underline << f.m_Italic;
        else
            ar >> f.m_FontName >> f.m_Bold >> f.m_Underline >> f.m_Italic;
    };
    if (ar.IsStoring())
    {
        ar << static_cast<int>(m_Items.GetCount());
        for (size_t i = 0; i < m_Items.GetCount(); ++i)
            m_Items[i].Serialize(ar);
        ar << m_Layout << m_ThemeName;
    }
    else
    {
        // The constructor has filled in the default tree; without this the loaded items would be
        // added behind it.
        m_Items.DoEmpty();
        int count = 0;
        ar >> count;
        // The count comes from the file, so it is tested before anything is created from it: it
        // must not exceed the limit and has to pass the archive's check against the smallest size
        // of a stored item. A count of 0 or less loads an empty menu.
        if (count > kMaxStoredItems || (count > 0 && !ar.CheckCount(count, CMenuBarItem::MinStoredBytes)))
            return false;
        for (int i = 0; i < count && ar.IsOk(); ++i)
        {
            // The pointer owns the item until it has been read completely. If reading fails the
            // item is freed on return, and only a good one is handed over to the array.
            std::unique_ptr<CMenuBarItem> item(new CMenuBarItem);
            item->Serialize(ar);
            if (!ar.IsOk())
                return false;
            m_Items.Add(item.release());
        }
        ar >> m_Layout >> m_ThemeName;
    }
    // Item colours come first, the submenu colours only after the fonts, pictures and effect. This
    // odd sequence is part of the format and must stay.
    SerializeColor(ar, m_TextColor[0]);
    SerializeColor(ar, m_BackgroundColor[0]);
    SerializeColor(ar, m_TextColor[1]);
    SerializeColor(ar, m_BackgroundColor[1]);
    for (CMenuBarFont& f : m_Font)
        font(f);
    if (ar.IsStoring())
        ar << m_FontSize << m_ReservedFlag;
    else
        ar >> m_FontSize >> m_ReservedFlag;
    fileName(m_BackgroundImage[0]);
    fileName(m_BackgroundImage[1]);
    if (ar.IsStoring())
        ar << m_BackgroundMode[0] << m_BackgroundMode[1] << m_Effect;
    else
        ar >> m_BackgroundMode[0] >> m_BackgroundMode[1] >> m_Effect;
    SerializeColor(ar, m_TextColor[2]);
    SerializeColor(ar, m_TextColor[3]);
    SerializeColor(ar, m_BackgroundColor[2]);
    SerializeColor(ar, m_BackgroundColor[3]);
    for (wxColour& colour : m_BorderColor)
        SerializeColor(ar, colour);
    fileName(m_BackgroundImage[2]);
    fileName(m_BackgroundImage[3]);
    if (ar.IsStoring())
    {
        ar << m_BackgroundMode[2] << m_BackgroundMode[3];
        for (int w : m_BorderWidth)
            ar << w;
        for (int p : m_ItemPadding)
            ar << p;
        for (int p : m_SubItemPadding)
            ar << p;
        ar << m_Opacity << m_ButtonImage << m_ButtonImageHover << m_PublishedButtonImage << m_ButtonSize;
        ar << m_ItemTextAlign << m_SubItemTextAlign << m_SubMenuDirection << m_ReservedText << m_UseJQueryUITheme;
        // Storing ends here; everything below is for loading only.
        return ar.IsOk();
    }
    ar >> m_BackgroundMode[2] >> m_BackgroundMode[3];
    for (int& w : m_BorderWidth)
        ar >> w;
    for (int& p : m_ItemPadding)
        ar >> p;
    for (int& p : m_SubItemPadding)
        ar >> p;
    ar >> m_Opacity >> m_ButtonImage >> m_ButtonImageHover >> m_PublishedButtonImage >> m_ButtonSize;
    ar >> m_ItemTextAlign >> m_SubItemTextAlign;
    // The picture can be loaded as soon as its name has been read. This takes nothing from the
    // archive, so the fields after it are not affected.
    LoadButtonImage();
    ar >> m_SubMenuDirection >> m_ReservedText;
    // Files before version 188 do not contain the switch. Reading it there would take bytes that
    // belong to whatever follows, so the value the object already has is kept.
    if (CBriselDoc::GetFileVersion(ar) >= kVersionUseTheme)
        ar >> m_UseJQueryUITheme;
    // Brings the spellings used by other languages back to the one constant the rest of the class
    // compares with.
    m_ThemeName = StoredThemeName(m_ThemeName);
    // Values a damaged file may hold are kept in range for drawing and output.
    for (int s = 0; s < 4; ++s)
    {
        m_BorderWidth[s] = Clamp(m_BorderWidth[s], 0, 99);
        m_ItemPadding[s] = Clamp(m_ItemPadding[s], 0, 999);
        m_SubItemPadding[s] = Clamp(m_SubItemPadding[s], 0, 999);
    }
    // A font needs a size of at least 1.
    m_FontSize = Clamp(m_FontSize, 1, 999);
    m_Opacity = Clamp(m_Opacity, 0, 100);
    return ar.IsOk();
}

// Alignments run from 0 to 2 for left, centre and right. m_Layout needs no limit here, because the
// drawing and measuring code only asks whether it is 1 (items below each other) and treats any
// other value as a row.
void CWebMenuBar::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach(
        {{m_Effect, 0, 2}, {m_Opacity, 0, 100}, {m_ItemTextAlign, 0, 2}, {m_SubItemTextAlign, 0, 2}});
}

// Copies only part of the settings; Clone itself copies the alignments, the submenu direction, the
// items and the theme switch. A new member has to be added in one of the two places or copies will
// lose it.
void CWebMenuBar::CopyMenuBarMembers(CWebMenuBar* clone) const
{
    clone->m_Layout = m_Layout;
    clone->m_FontSize = m_FontSize;
    clone->m_ThemeName = m_ThemeName;
    for (int s = 0; s < 4; ++s)
    {
        clone->m_TextColor[s] = m_TextColor[s];
        clone->m_BackgroundColor[s] = m_BackgroundColor[s];
        clone->m_BorderColor[s] = m_BorderColor[s];
        clone->m_Font[s] = m_Font[s];
        clone->m_BackgroundImage[s] = m_BackgroundImage[s];
        clone->m_BackgroundMode[s] = m_BackgroundMode[s];
        clone->m_BorderWidth[s] = m_BorderWidth[s];
        clone->m_ItemPadding[s] = m_ItemPadding[s];
        clone->m_SubItemPadding[s] = m_SubItemPadding[s];
    }
    clone->m_Effect = m_Effect;
    clone->m_Opacity = m_Opacity;
    clone->m_ReservedFlag = m_ReservedFlag;
    clone->m_ReservedText = m_ReservedText;
    clone->m_ButtonImage = m_ButtonImage;
    clone->m_ButtonImageHover = m_ButtonImageHover;
    // A copy outside a document keeps the record whole; one added to a
    // document gets a name of its own there (ResetUniqueName).
    clone->m_PublishedButtonImage = m_PublishedButtonImage;
    clone->m_ButtonSize = m_ButtonSize;
}

void CWebMenuBar::CopyIdentity(CWebMenuBar* clone) const
{
    CopyIdentityTo(clone);
}

// The new object takes over the values first and joins the document afterwards, so it is added
// complete. If doc or item is null the copy is returned without belonging to a document.
CBriselObject* CWebMenuBar::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebMenuBar* clone = new CWebMenuBar(m_rect);
    CloneBaseMembers(clone);
    CopyMenuBarMembers(clone);
    // The bitmaps are not copied but loaded again, which needs the picture name that the call
    // before has just set.
    clone->LoadButtonImage();
    clone->m_ItemTextAlign = m_ItemTextAlign;
    clone->m_SubItemTextAlign = m_SubItemTextAlign;
    clone->m_SubMenuDirection = m_SubMenuDirection;
    clone->m_Items = m_Items;
    clone->m_UseJQueryUITheme = m_UseJQueryUITheme;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentity(clone);
    return clone;
}

// ---- Themes --------------------------------------------------------------------------

wxString CWebMenuBar::UserDefinedLabel()
{
    return wxGetTranslation(UserDefined);
}

// "Benutzerdefiniert" becomes "User Defined", while the name of a real theme is returned
// unchanged.
wxString CWebMenuBar::StoredThemeName(const wxString& name)
{
    // The names under which older files and other languages stored it.
    static const char* const kTranslations[] = {"User Defined", "Benutzerdefiniert"};
    for (const char* known : kTranslations)
    {
        if (name == known)
            return UserDefined;
    }
    // Also recognises the label in the language the program is running in, which the fixed list
    // may not contain.
    if (name == UserDefinedLabel() || name == wxGetTranslation("Benutzerdefiniert"))
        return UserDefined;
    return name;
}

// The name is tested before the disk is touched, so a stored text that is no plain folder name is
// never joined to the path.
bool CWebMenuBar::IsThemeFolder(const wxString& name)
{
    return IsIdentifier(name) && wxFileName::DirExists(MenuBarFolder() + wxS("/") + name);
}

// Lists the subfolders whose names IsThemeFolder would accept. If the folder cannot be opened the
// list is empty, and the log messages of wxWidgets are held back meanwhile.
wxArrayString CWebMenuBar::GetThemeNames()
{
    wxArrayString names;
    wxLogNull quiet;
    wxDir dir(MenuBarFolder());
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        if (IsIdentifier(name))
            names.Add(name);
    }
    return names;
}

// A theme whose folder does not exist on this computer counts as no theme, though its name is
// kept.
bool CWebMenuBar::UsesTheme() const
{
    return m_ThemeName != UserDefined && IsThemeFolder(m_ThemeName);
}

// Takes the settings from the "/Style" group of a configuration file. A missing or unreadable file
// changes nothing, and so does a missing key, except for the padding, which then becomes 0.
void CWebMenuBar::LoadThemeDataFrom(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return;
    wxLogNull quiet;
    wxFileInputStream stream(path);
    if (!stream.IsOk())
        return;
    wxFileConfig config(stream, wxConvAuto());
    config.SetPath(wxS("/Style"));
    // A missing key keeps the colour, but a text that is no colour makes the field invalid.
    // Drawing then uses its fallback, black for text and border and white for the background.
    auto colour = [&config](const char* key, wxColour& field) {
        wxString text;
        if (!config.Read(key, &text))
            return;
        wxColour read(text);
        field = read.IsOk() ? read : wxColour();
    };
    // Only a whole number from -100000 to 100000 is taken over. "12" is accepted; "12px" is not,
    // and the field keeps its value.
    auto number = [&config](const char* key, int& field) {
        wxString text;
        if (!config.Read(key, &text))
            return;
        text.Trim();
        long value = 0;
        if (text.ToLong(&value) && value >= -100000 && value <= 100000)
            field = static_cast<int>(value);
    };
    // 1 switches the setting on and any other number switches it off; text that is no number
    // leaves it alone.
    auto flag = [&config](const char* key, bool& field) {
        wxString text;
        if (!config.Read(key, &text))
            return;
        text.Trim();
        long value = 0;
        if (text.ToLong(&value))
            field = value == 1;
    };
    wxString font;
    if (config.Read(wxS("Font"), &font))
        m_Font[0].m_FontName = font;
    colour("BorderColor", m_BorderColor[0]);
    number("BorderWidth", m_BorderWidth[0]);
    m_BorderWidth[0] = Clamp(m_BorderWidth[0], 0, 99);
    // The file has one width for both the frame and the items, so the second takes the first after
    // it was limited.
    m_BorderWidth[1] = m_BorderWidth[0];
    colour("BackgroundColor", m_BackgroundColor[0]);
    colour("TextColor", m_TextColor[0]);
    flag("Bold", m_Font[0].m_Bold);
    flag("Italic", m_Font[0].m_Italic);
    flag("Underline", m_Font[0].m_Underline);
    const wxString padding = config.Read(wxS("Padding"), wxS("0,0,0,0"));
    const wxArrayString parts = wxSplit(padding, ',', '\\');
    // The file lists top, right, bottom, left, while the array starts with left. "3,5,4,6" thus
    // becomes left 6, top 3, right 5, bottom 4. A part that is no number counts as 0, and a list
    // without exactly four parts is ignored.
    if (parts.size() == 4)
    {
        int values[4];
        for (int i = 0; i < 4; ++i)
            values[i] = Clamp(std::atoi(parts[i].utf8_str()), 0, 999);
        m_ItemPadding[1] = values[0];
        m_ItemPadding[2] = values[1];
        m_ItemPadding[3] = values[2];
        m_ItemPadding[0] = values[3];
    }
}

void CWebMenuBar::UpdateFromStyle()
{
    // The theme's style sheets matter only when the switch is on, and the theme folder is known
    // only through the page.
    if (!m_UseJQueryUITheme || !m_pPageItem)
        return;
    UpdateFromTheme(m_pPageItem->m_Page.GetThemePath());
}

void CWebMenuBar::UpdateFromTheme(const wxString& folder)
{
    CCssParser parser;
    // Both sheets have to load before the first colour is touched, so a failure never leaves a
    // mixture of old and new colours.
    if (!parser.Load(folder + wxS("/jquery.ui.theme.css")) || !parser.Load(folder + wxS("/jquery.ui.slider.css")))
        return;
    m_BorderColor[0] = parser.GetBorderColor(".ui-state-default");
    m_BackgroundColor[0] = parser.GetBackgroundColor(".ui-state-default");
    m_TextColor[0] = parser.GetColor(".ui-state-default");
    m_BackgroundColor[1] = parser.GetBackgroundColor(".ui-state-hover");
    m_TextColor[1] = parser.GetColor(".ui-state-hover");
    m_BorderColor[1] = parser.GetBorderColor(".ui-state-hover");
    // Submenus look like the items, so the second pair is copied from the first, which has to be
    // read before.
    m_BackgroundColor[2] = m_BackgroundColor[0];
    m_BackgroundColor[3] = m_BackgroundColor[1];
    m_TextColor[2] = m_TextColor[0];
    m_TextColor[3] = m_TextColor[1];
    m_BorderColor[2] = m_BorderColor[0];
    m_BorderColor[3] = m_BorderColor[1];
    // No width is read from the sheets; the submenus take the width of the bar's frame.
    m_BorderWidth[2] = m_BorderWidth[3] = m_BorderWidth[0];
}

// ---- Canvas --------------------------------------------------------------------------

wxFont CWebMenuBar::GetItemFont() const
{
    // Drawing and measuring both use this font, made from the item's normal state, so their sizes
    // agree. The limit is applied after the scaling, which could otherwise give a size outside the
    // usable range.
    wxFont font(wxFontInfo(Clamp(CBriselApp::ScaleFont(m_FontSize), 1, 1000))
                    .FaceName(m_Font[0].m_FontName)
                    .Italic(m_Font[0].m_Italic)
                    .Bold(m_Font[0].m_Bold)
                    .Underlined(m_Font[0].m_Underline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

void CWebMenuBar::LoadButtonImage()
{
    // Everything is reset first, so each early return below leaves an invalid image and no source
    // bitmap. DrawButtons and GetItemsSize test for this.
    m_ButtonBitmap = wxBitmap(1, 1);
    m_ButtonImageCache = wxImage();
    m_ButtonSourceBitmap.reset();
    if (m_ButtonImage.empty())
        return;
    const wxString path = GetResourcesFolder() + wxS("/navbar/") + StripFileName(m_ButtonImage);
    if (!wxFileName::FileExists(path))
        return;
    wxLogNull quiet;
    if (!m_ButtonImageCache.LoadFile(path, wxBITMAP_TYPE_ANY) || !m_ButtonImageCache.IsOk())
    {
        m_ButtonImageCache = wxImage();
        return;
    }
    // An image with a transparent mask colour gets an alpha channel instead, so transparency is
    // held in one form from here on.
    if (m_ButtonImageCache.HasMask() && !m_ButtonImageCache.HasAlpha())
        m_ButtonImageCache.InitAlpha();
    m_ButtonSourceBitmap = std::make_unique<wxBitmap>(m_ButtonImageCache);
}

void CWebMenuBar::DrawButtons(wxDC* dc, wxRect& rect)
{
    // Loads the picture when it is first needed. If it still cannot be had, nothing is drawn.
    if (!m_ButtonImageCache.IsOk())
        LoadButtonImage();
    if (!m_ButtonImageCache.IsOk() || !m_ButtonSourceBitmap || !m_ButtonSourceBitmap->IsOk())
        return;
    const int n = static_cast<int>(m_Items.GetCount());
    // Below each other, the buttons take the full width; in a row they share it equally. A width
    // of 400 for three buttons gives 133 each and leaves 1 pixel free at the right.
    int width = m_Layout == 1 ? rect.width : (n > 0 ? rect.width / n : m_ButtonImageCache.GetWidth());
    // A bar narrower than its number of buttons would give a width of 0.
    width = std::max(width, 1);
    const int height = m_ButtonImageCache.GetHeight();
    // Kept because Serialize stores it: the project file holds the size from the last drawing.
    m_ButtonSize = wxSize(width, height);
    for (int i = 0; i < n; ++i)
    {
        const wxRect cell = m_Layout == 1 ? wxRect(rect.x, rect.y + i * height, width, height)
                                          : wxRect(rect.x + i * width, rect.y, width, height);
        RenderStretchedButton(m_ButtonBitmap, *m_ButtonSourceBitmap, width);
        if (m_ButtonBitmap.IsOk())
            dc->DrawBitmap(m_ButtonBitmap, cell.x, cell.y, false);
        const int align = m_ItemTextAlign == 1   ? wxALIGN_CENTER
                          : m_ItemTextAlign == 2 ? (wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL)
                                                 : (wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        dc->DrawLabel(m_Items[i].m_strText, cell, align);
    }
}

void CWebMenuBar::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Works on a copy, so putting the rectangle in order does not change the object's own
    // position.
    wxRect r = m_rect;
    NormalizeRect(r);
    const wxFont font = GetItemFont();
    dc->SetFont(font);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int n = static_cast<int>(m_Items.GetCount());
    if (n == 0)
    {
        {
            // The inner block ends the clipping before the font is given back.
            CClipScope clip(*dc, r);
            dc->DrawLabel(_("Double click to add menu items"), r, wxALIGN_CENTER);
        }
        dc->SetFont(wxNullFont);
        return;
    }
    dc->SetTextForeground(m_TextColor[0].IsOk() ? m_TextColor[0] : *wxBLACK);
    if (m_BackgroundMode[0] == ModeButtonImage)
    {
        DrawButtons(dc, r);
        dc->SetFont(wxNullFont);
        return;
    }
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
    {
        // An item without text gets a space, in the tree itself. GetItemsSize measures an empty
        // text as a space too, so both arrive at the same size.
        if (m_Items[i].m_strText.empty())
            m_Items[i].m_strText = wxS(" ");
    }
    const int pl = m_ItemPadding[0], pt = m_ItemPadding[1], pr = m_ItemPadding[2], pb = m_ItemPadding[3];
    const int B = m_BorderWidth[0], b = m_BorderWidth[1];
    // One line height for the whole row, taken from a tall letter and one reaching below the line,
    // so it does not depend on the captions.
    const int L = dc->GetTextExtent(wxS("Yy")).y;
    int left = r.x, top = r.y;
    if (UsesTheme())
        top = r.y - 1;
    int right = left, bottom = top;
    if (m_Layout != 1)
    {
        // Adds up the row. With a text 40 wide, paddings of 5 and an item border of 1, an item
        // takes 40 + 10 + 2 = 52, and a separator 10 + 2 + 5 = 17.
        for (size_t i = 0; i < m_Items.GetCount(); ++i)
            right += IsSeparator(m_Items[i]) ? pl + pr + 2 * b + 5
                                             : dc->GetTextExtent(m_Items[i].m_strText).x + pl + pr + 2 * b;
        bottom = top + L + pt + pb + 2 * b;
    }
    else
    {
        int widest = 0;
        for (size_t i = 0; i < m_Items.GetCount(); ++i)
        {
            const wxSize size = dc->GetTextExtent(m_Items[i].m_strText);
            // A separator in a vertical menu adds to the height only; its line later runs over
            // whatever width the captions need.
            if (!IsSeparator(m_Items[i]))
                widest = std::max(widest, size.x + pl + pr + 2 * b);
            bottom += IsSeparator(m_Items[i]) ? pt + pb + 2 * b + 1 : size.y + pt + pb + 2 * b;
        }
        right = left + widest;
    }
    if (B > 0)
    {
        // The whole area is filled in the border colour; the background painted over its inner
        // part leaves a frame B pixels wide. That is why all four edges then move by B.
        FillSolidRect(dc, wxRect(left, top, right - left + 2 * B, bottom - top + 2 * B),
                      m_BorderColor[0].IsOk() ? m_BorderColor[0] : *wxBLACK);
        left += B;
        top += B;
        right += B;
        bottom += B;
    }
    // If image mode is set but no file is chosen, the next branch fills the area with the plain
    // colour.
    if (m_BackgroundMode[0] == ModeImage && !m_BackgroundImage[0].empty())
    {
        m_nImageRepeat = 0;
        m_nImageHorizontalPos = 0;
        m_nImageVerticalPos = 0;
        wxRect area(left, top, right - left + 1, bottom - top + 1);
        DrawBackgroundImageEx(dc, area, m_ItemBackgroundCache, m_BackgroundImage[0]);
    }
    else if (m_BackgroundMode[0] != ModeTransparent)
        FillSolidRect(dc, wxRect(left, top, right - left, bottom - top),
                      m_BackgroundColor[0].IsOk() ? m_BackgroundColor[0] : *wxWHITE);
    const wxColour line = m_TextColor[0].IsOk() ? m_TextColor[0] : *wxBLACK;
    dc->SetPen(wxPen(line, 1));
    top += 1;
    const int edge = right + 1;
    // From here left and top are the place of the next item. Each step has to be as large as the
    // room counted for that item above, or captions and background drift apart.
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
    {
        const CMenuBarItem& item = m_Items[i];
        if (m_Layout != 1)
        {
            if (IsSeparator(item))
            {
                // The steps of 2 before and 3 after the line make up the 5 pixels a separator was
                // given in the width.
                const int x = left + pl + b + 2;
                dc->DrawLine(x, top, x, bottom);
                left = x + pr + b + 3;
                continue;
            }
            const int x = left + pl + b, y = top + pt + b;
            // The room up to the edge can turn out negative in a tight bar, so it is cut off at 0.
            dc->DrawLabel(item.m_strText, wxRect(x, y, std::max(edge - x, 0), std::max(bottom + 1 - y, 0)),
                          wxALIGN_LEFT | wxALIGN_TOP);
            left += dc->GetTextExtent(item.m_strText).x + pl + pr + 2 * b;
        }
        else
        {
            if (IsSeparator(item))
            {
                // Upper and lower step together give the pt + pb + 2 * b + 1 counted for a
                // separator, the 1 being the line itself.
                top += pt + b;
                dc->DrawLine(left, top, right, top);
                top += pb + b + 1;
                continue;
            }
            const int x = left + pl + b, y = top + pt + b;
            const int align = m_ItemTextAlign == 1 ? wxALIGN_CENTER_HORIZONTAL : m_ItemTextAlign == 2 ? wxALIGN_RIGHT
                                                                                                       : wxALIGN_LEFT;
            // Right padding and border are taken off the width, so centred and right-aligned
            // captions keep their distance from the edge.
            dc->DrawLabel(item.m_strText, wxRect(x, y, std::max(edge - x - pr - b, 0), L), align | wxALIGN_TOP);
            top += L + pt + pb + 2 * b;
        }
    }
    // Pen and font are taken out of the device context, which should not keep holding objects made
    // for this drawing.
    dc->SetPen(wxNullPen);
    dc->SetFont(wxNullFont);
}

// Repeats the arithmetic of Draw without a device context; a change to one has to be made in the
// other. Captions 40 and 30 wide, a line height of 16, paddings of 5 and 3 and both borders 1 give
// 52 + 42 + 2 + 1 = 97 by 16 + 6 + 2 + 2 + 1 = 27.
wxSize CWebMenuBar::GetItemsSize()
{
    const int n = static_cast<int>(m_Items.GetCount());
    if (n == 0)
        return wxSize(0, 0);
    if (m_BackgroundMode[0] == ModeButtonImage)
    {
        if (!m_ButtonImageCache.IsOk())
            LoadButtonImage();
        // A picture that cannot be loaded asks for no room, just like a menu without items.
        if (!m_ButtonImageCache.IsOk())
            return wxSize(0, 0);
        const int iw = m_ButtonImageCache.GetWidth(), ih = m_ButtonImageCache.GetHeight();
        // Picture buttons need their natural size: three of 120 by 30 in a row ask for 360 by 30.
        // DrawButtons stretches them when the bar is wider.
        return m_Layout == 1 ? wxSize(iw, n * ih) : wxSize(n * iw, ih);
    }
    const wxFont font = GetItemFont();
    const int pl = m_ItemPadding[0], pt = m_ItemPadding[1], pr = m_ItemPadding[2], pb = m_ItemPadding[3];
    const int B = m_BorderWidth[0], b = m_BorderWidth[1];
    const int L = MeasureText(wxS("Yy"), font).y;
    int width = 0, height = 0;
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
    {
        const wxString& text = m_Items[i].m_strText;
        const bool separator = IsSeparator(m_Items[i]);
        const wxSize size = MeasureText(text.empty() ? wxString(wxS(" ")) : text, font);
        if (m_Layout != 1)
            width += separator ? pl + pr + 2 * b + 5 : size.x + pl + pr + 2 * b;
        else
        {
            if (!separator)
                width = std::max(width, size.x + pl + pr + 2 * b);
            height += separator ? pt + pb + 2 * b + 1 : size.y + pt + pb + 2 * b;
        }
    }
    if (m_Layout != 1)
        height = L + pt + pb + 2 * b;
    if (B > 0)
    {
        width += 2 * B;
        height += 2 * B;
    }
    return wxSize(width + 1, height + 1);
}

void CWebMenuBar::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Without items only the hint is shown, so any size the user drags is accepted.
    if (m_Items.GetCount() == 0)
    {
        CBriselObject::MoveTo(rect, view);
        return;
    }
    // Picture buttons are sized by their picture and not by their captions, so empty texts can
    // stay there.
    if (m_BackgroundMode[0] != ModeButtonImage)
    {
        for (size_t i = 0; i < m_Items.GetCount(); ++i)
        {
            if (m_Items[i].m_strText.empty())
                m_Items[i].m_strText = wxS(" ");
        }
    }
    const wxSize needed = GetItemsSize();
    wxRect fitted = rect;
    fitted.width = FittedWidth(rect, needed.x);
    // The height may be larger than needed but not smaller: with 27 needed, 20 becomes 27 and 50
    // stays 50.
    fitted.height = std::max(fitted.height, needed.y);
    CBriselObject::MoveTo(fitted, view);
}
