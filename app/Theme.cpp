/*
 * Holds theme designs in memory and moves them to and from the list file, or fills one from a
 * jQuery UI style sheet. LoadList picks a file and has ReadList turn its elements into CTheme
 * objects; WriteList goes the other way through BuildList. A default-constructed CTheme supplies
 * the fallback colours for reading, writing and importing, so a change to the constructor reaches
 * all three. The names of removed shipped themes live apart from the list, in one application
 * setting that RemovedThemes reads and StoreRemovedThemes writes.
 */
#include "app/Theme.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/FileHelpers.h"
#include "core/XmlDocument.h"

#include <wx/filename.h>

#include <cstdlib>

CTheme::CTheme()
    : m_strFontFamily("Arial"),
      m_bBold(false),
      m_bItalic(false),
      m_bUnderline(false),
      m_nFontSize(10),
      m_nRadius(0)
{
    // Highlight is filled too: ReadList and ImportSheet stop short of it, so it keeps these values
    // there.
    for (int i = 0; i < ItemCount; ++i)
    {
        m_nBackgroundMode[i] = Solid;
        m_clrBackground[i] = wxColour(255, 255, 255);
        m_clrGradient[i] = wxColour(0, 0, 0);
        m_strGradientName[i] = "Aqua";
        m_nGradientStyle[i] = 0;
        m_nPatternStyle[i] = 0;
        m_nBorderStyle[i] = 3;
        m_clrBorder[i] = wxColour(0, 0, 0);
        m_clrText[i] = wxColour(0, 0, 0);
        m_clrIcon[i] = wxColour(0, 0, 0);
    }
}

CTheme::~CTheme() = default;

wxString CTheme::GetItemKey(int item)
{
    // The order must follow the Item enum, as the position is the item's index; BuildList writes
    // these keys and ItemIndex looks them up.
    static const char* const keys[EditedCount] = {"header", "content", "default-state", "hover-state",
                                                  "active-state"};
    return item >= 0 && item < EditedCount ? wxString(keys[item]) : wxString();
}

wxColour CTheme::Usable(const wxColour& colour, const wxColour& fallback)
{
    // Rebuilt from the three channels, which drops any transparency.
    if (colour.IsOk())
        return wxColour(colour.Red(), colour.Green(), colour.Blue());
    return fallback;
}

CArrayTheme::CArrayTheme(const CArrayTheme& other)
{
    *this = other;
}

CArrayTheme& CArrayTheme::operator=(const CArrayTheme& other)
{
    // Without this check a self-assignment would empty the list before copying from it.
    if (this == &other)
        return *this;
    DoEmpty();
    // Each theme is cloned, so the two lists share no objects and either can be changed or emptied
    // alone.
    for (const auto& theme : other.m_Items)
        m_Items.push_back(std::make_unique<CTheme>(*theme));
    return *this;
}

CArrayTheme::~CArrayTheme()
{
    DoEmpty();
}

void CArrayTheme::Add(const CTheme& theme, size_t count)
{
    // theme may be an element of this same list: growing the vector moves only the pointers, and
    // the CTheme they own stays where it is.
    for (size_t i = 0; i < count; ++i)
        m_Items.push_back(std::make_unique<CTheme>(theme));
}

void CArrayTheme::RemoveAt(size_t index, size_t count)
{
    if (index >= m_Items.size())
        return;
    // With 4 themes, index 3 and count 5, end becomes 4 and one theme goes.
    const size_t end = std::min(m_Items.size(), index + count);
    m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(index),
                  m_Items.begin() + static_cast<std::ptrdiff_t>(end));
}

void CArrayTheme::DoEmpty()
{
    m_Items.clear();
}

namespace themes
{
namespace
{
// The leading decimal number of text (blanks and a sign allowed), 0 without digits.
int LeadingInt(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    const long value = std::strtol(bytes.data(), nullptr, 10);
    // Limited while still a long, so that the conversion to int below cannot change the value.
    if (value > 1000000)
        return 1000000;
    if (value < -1000000)
        return -1000000;
    return static_cast<int>(value);
}

bool HasAttribute(const CXmlElement& element, const wxString& name)
{
    for (const wxString& attribute : element.m_AttributeNames)
    {
        if (attribute.IsSameAs(name, false))
            return true;
    }
    return false;
}

// The colour of an attribute; an absent or unreadable one gives the value a
// new theme holds, never an unset colour.
void ReadColour(const CXmlElement& element, const char* name, wxColour& current, const wxColour& fallback)
{
    // Blanks are cut from the right, then from the left, before the text is parsed as a colour.
    const wxString text = element.GetAttribute(name).Trim().Trim(false);
    wxColour colour;
    if (!text.empty() && colour.Set(text) && colour.IsOk())
        current = wxColour(colour.Red(), colour.Green(), colour.Blue());
    else
        current = fallback;
}

// The match is exact, including case, unlike that of the element names in ReadList. A name that is
// no key gives -1, which makes the caller skip the item.
int ItemIndex(const wxString& key)
{
    for (int i = 0; i < CTheme::EditedCount; ++i)
    {
        if (key == CTheme::GetItemKey(i))
            return i;
    }
    return -1;
}
} // namespace

bool IsValidThemeName(const wxString& name)
{
    return IsPlainFileName(name);
}

wxString GetThemesFolder()
{
    // Its users read and write the folder: the shipped copy is complete first.
    CBriselApp::WaitForLibraryCopies();
    return wxFileName(CBriselApp::GetUserDataFolder(), "themeroller").GetFullPath();
}

wxString GetThemeFolder(const wxString& name)
{
    return wxFileName(GetThemesFolder(), name).GetFullPath();
}

size_t ReadList(CXmlDocument& xml, CArrayTheme& themes)
{
    size_t refused = 0;
    for (CXmlElement* element : xml.m_Root.m_Children)
    {
        if (!element || !element->m_Name.IsSameAs("theme", false))
            continue;
        // A new object for each element, so nothing carries over from the theme before it and an
        // item missing from the file keeps the constructor's values.
        CTheme theme;
        const CTheme defaults;
        theme.m_strName = element->GetAttribute("name");
        if (!IsValidThemeName(theme.m_strName))
        {
            // Only themes refused for their names are counted; elements of another kind are passed
            // over without counting.
            ++refused;
            continue;
        }
        theme.m_strFontFamily = element->GetAttribute("font");
        // Text without digits gives 0 here, not the constructor's 10; "12px" gives 12.
        theme.m_nFontSize = LeadingInt(element->GetAttribute("size"));
        theme.m_nRadius = LeadingInt(element->GetAttribute("radius"));
        // The flags are set by exactly "1", the text BuildList writes; "true" reads as off.
        theme.m_bBold = element->GetAttribute("bold") == "1";
        theme.m_bItalic = element->GetAttribute("italic") == "1";
        theme.m_bUnderline = element->GetAttribute("underline") == "1";
        for (CXmlElement* child : element->m_Children)
        {
            if (!child || !child->m_Name.IsSameAs("item", false))
                continue;
            const int i = ItemIndex(child->GetAttribute("name"));
            if (i < 0)
                continue;
            theme.m_nBackgroundMode[i] = LeadingInt(child->GetAttribute("background-mode"));
            theme.m_nGradientStyle[i] = LeadingInt(child->GetAttribute("gradient-style"));
            theme.m_nPatternStyle[i] = LeadingInt(child->GetAttribute("pattern-style"));
            // An empty value would read as style 0, so an absent or empty attribute is skipped and
            // the constructor's 3 stays.
            if (HasAttribute(*child, "border-style") && !child->GetAttribute("border-style").empty())
                theme.m_nBorderStyle[i] = LeadingInt(child->GetAttribute("border-style"));
            ReadColour(*child, "background-color", theme.m_clrBackground[i], defaults.m_clrBackground[i]);
            ReadColour(*child, "gradient-color", theme.m_clrGradient[i], defaults.m_clrGradient[i]);
            ReadColour(*child, "border-color", theme.m_clrBorder[i], defaults.m_clrBorder[i]);
            ReadColour(*child, "text-color", theme.m_clrText[i], defaults.m_clrText[i]);
            ReadColour(*child, "icon-color", theme.m_clrIcon[i], defaults.m_clrIcon[i]);
            theme.m_strBackgroundImage[i] = child->GetAttribute("background-image");
            theme.m_strGradientName[i] = child->GetAttribute("gradient-theme");
        }
        themes.Add(theme);
    }
    return refused;
}

bool IsShippedTheme(const wxString& name)
{
    // The name is checked first, so one with separators in it is not joined to the folder and
    // looked up on disk.
    return IsValidThemeName(name) &&
           wxFileName::DirExists(wxFileName(CBriselApp::GetResourcesFolder() + wxFILE_SEP_PATH + "themeroller", name)
                                     .GetFullPath());
}

wxArrayString RemovedThemes()
{
    wxArrayString names;
    // Undoes the wxJoin in StoreRemovedThemes, with the same separator and escape character.
    // Invalid names and repeats are dropped, so "a|a|b" gives a and b.
    for (const wxString& name : wxSplit(GetAppSettings().m_strRemovedThemes, '|', '\\'))
    {
        if (IsValidThemeName(name) && names.Index(name) == wxNOT_FOUND)
            names.Add(name);
    }
    return names;
}

bool IsRemovedTheme(const wxString& name)
{
    return RemovedThemes().Index(name) != wxNOT_FOUND;
}

namespace
{
void StoreRemovedThemes(const wxArrayString& names)
{
    const wxString text = wxJoin(names, '|', '\\');
    // An unchanged list costs no write of the settings.
    if (text == GetAppSettings().m_strRemovedThemes)
        return;
    GetAppSettings().m_strRemovedThemes = text;
    CBriselApp::StoreSettings(wxArrayString(1, "RemovedThemes"));
}
} // namespace

void NoteRemovedTheme(const wxString& name)
{
    // A theme with no shipped copy would not be brought back at start-up, so its removal needs no
    // note.
    if (!IsShippedTheme(name))
        return;
    wxArrayString names = RemovedThemes();
    if (names.Index(name) == wxNOT_FOUND)
        names.Add(name);
    StoreRemovedThemes(names);
}

void KeepListedThemes(const CArrayTheme& themes)
{
    wxArrayString names = RemovedThemes();
    for (size_t i = 0; i < themes.GetCount(); ++i)
    {
        // One lookup is enough, because RemovedThemes returns each name once.
        const int at = names.Index(themes[i].m_strName);
        if (at != wxNOT_FOUND)
            names.RemoveAt(static_cast<size_t>(at));
    }
    StoreRemovedThemes(names);
}

wxString UserListPath()
{
    return wxFileName(CBriselApp::GetUserDataFolder(), ListFileName()).GetFullPath();
}

wxString ShippedListPath()
{
    return wxFileName(CBriselApp::GetResourcesFolder(), ListFileName()).GetFullPath();
}

void LoadList(CArrayTheme& themes, bool* fromFile, size_t* refused)
{
    if (refused)
        *refused = 0;
    wxString path = UserListPath();
    // The shipped list stands in only for a user file that does not exist. A user file that exists
    // but does not load leaves fromFile false, and an empty list then gets the single theme below.
    if (!wxFileName::FileExists(path))
        path = ShippedListPath();
    CXmlDocument xml;
    const bool loaded = wxFileName::FileExists(path) && xml.Load(path);
    if (fromFile)
        *fromFile = loaded;
    if (loaded)
    {
        const size_t left = ReadList(xml, themes);
        if (refused)
            *refused = left;
    }
    // Tests the caller's whole list, not just what was read: themes already in it on entry also
    // prevent the fallback.
    if (themes.IsEmpty())
    {
        CTheme theme;
        theme.m_strName = "BlackWhite";
        themes.Add(theme);
    }
}

void BuildList(const CArrayTheme& themes, CXmlDocument& xml)
{
    // Emptied first, so a document used before does not keep its old themes beside the new ones.
    xml.DeleteContents();
    xml.SetEncoding("UTF-8");
    xml.m_Root.m_Name = "themes";
    for (size_t n = 0; n < themes.GetCount(); ++n)
    {
        const CTheme& theme = themes[n];
        CXmlElement* element = xml.AddElement(&xml.m_Root, "theme");
        element->SetAttribute("name", theme.m_strName);
        element->SetAttribute("font", theme.m_strFontFamily);
        element->SetAttribute("size", wxString::Format("%d", theme.m_nFontSize));
        element->SetAttribute("bold", theme.m_bBold ? "1" : "0");
        element->SetAttribute("italic", theme.m_bItalic ? "1" : "0");
        element->SetAttribute("underline", theme.m_bUnderline ? "1" : "0");
        element->SetAttribute("radius", wxString::Format("%d", theme.m_nRadius));
        // The element's attributes are all set before this call, and the items' likewise; a new
        // attribute belongs above it.
        element->RenderAttributes();
        const CTheme defaults;
        for (int i = 0; i < CTheme::EditedCount; ++i)
        {
            CXmlElement* item = xml.AddElement(element, "item");
            item->SetAttribute("name", CTheme::GetItemKey(i));
            item->SetAttribute("background-mode", wxString::Format("%d", theme.m_nBackgroundMode[i]));
            // An unset colour is written as the default one, so the file holds a readable colour
            // in each of these fields.
            item->SetAttribute("background-color",
                               RGB2String(CTheme::Usable(theme.m_clrBackground[i], defaults.m_clrBackground[i])));
            item->SetAttribute("background-image", theme.m_strBackgroundImage[i]);
            item->SetAttribute("gradient-color",
                               RGB2String(CTheme::Usable(theme.m_clrGradient[i], defaults.m_clrGradient[i])));
            item->SetAttribute("gradient-style", wxString::Format("%d", theme.m_nGradientStyle[i]));
            item->SetAttribute("gradient-theme", theme.m_strGradientName[i]);
            item->SetAttribute("pattern-style", wxString::Format("%d", theme.m_nPatternStyle[i]));
            item->SetAttribute("border-style", wxString::Format("%d", theme.m_nBorderStyle[i]));
            item->SetAttribute("border-color",
                               RGB2String(CTheme::Usable(theme.m_clrBorder[i], defaults.m_clrBorder[i])));
            item->SetAttribute("text-color", RGB2String(CTheme::Usable(theme.m_clrText[i], defaults.m_clrText[i])));
            item->SetAttribute("icon-color", RGB2String(CTheme::Usable(theme.m_clrIcon[i], defaults.m_clrIcon[i])));
            item->RenderAttributes();
        }
    }
}

bool WriteList(const CArrayTheme& themes, const wxString& path, wxString& error)
{
    CXmlDocument xml;
    BuildList(themes, xml);
    return xml.Store(path, &error);
}

// Accepts two forms: a name containing "ui-icons_" with six hex digits after it, or a text that is
// nothing but six hex digits. "images/ui-icons_cd0a0a_256x240.png" yields "cd0a0a", which is red
// 205, green 10, blue 10.
wxColour GetColorFromImage(const wxString& fileName)
{
    wxString digits = fileName;
    const int at = fileName.Find("ui-icons_");
    // 9 is the length of "ui-icons_"; Mid returns fewer than six characters when the name ends
    // early, which the length check below catches.
    if (at != wxNOT_FOUND)
        digits = fileName.Mid(static_cast<size_t>(at) + 9, 6);
    if (digits.length() < 6)
        return wxColour();
    // Each character is checked here because strtoul would stop quietly at the first one that is
    // not a hex digit and return a shorter number.
    for (size_t i = 0; i < 6; ++i)
    {
        if (!wxIsxdigit(digits[i]))
            return wxColour();
    }
    const unsigned long value = std::strtoul(digits.Left(6).utf8_str().data(), nullptr, 16);
    // Without the marker the whole text has to be the colour: "cd0a0a" passes, "cd0a0a.png" does
    // not.
    if (at == wxNOT_FOUND && digits.length() != 6)
        return wxColour();
    return wxColour(static_cast<unsigned char>((value >> 16) & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
                    static_cast<unsigned char>(value & 0xFF));
}

// Cuts the file name off, then takes what follows the last remaining slash:
// "/themes/smooth/sheet.css" becomes "/themes/smooth", then "smooth". A path without a slash is
// returned whole, and "smooth/sheet.css" gives "smooth". The result is not checked here;
// IsValidThemeName does that.
wxString ImportedName(const wxString& path)
{
    const int slash = path.Find('/', true);
    if (slash == wxNOT_FOUND)
        return path;
    const wxString folder = path.Left(static_cast<size_t>(slash));
    const int inner = folder.Find('/', true);
    return inner == wxNOT_FOUND ? folder : folder.Mid(static_cast<size_t>(inner) + 1);
}

// Overwrites the colours and background mode of the five mapped items; the name, font, radius and
// other styles stay as the caller set them.
void ImportSheet(const CCssParser& parser, CTheme& theme)
{
    // Ties each item to the selector for its box and to the one whose background image is its icon
    // sheet. The index is stored in the row, so the order of the rows does not matter.
    static const struct
    {
        const char* selector;
        const char* icon;
        int item;
    } map[] = {
        {".ui-widget-content", ".ui-widget-content .ui-icon", CTheme::Content},
        {".ui-widget-header", ".ui-widget-header .ui-icon", CTheme::Header},
        {".ui-state-default", ".ui-state-default .ui-icon", CTheme::DefaultState},
        {".ui-state-hover", ".ui-state-hover .ui-icon", CTheme::HoverState},
        {".ui-state-active", ".ui-state-active .ui-icon", CTheme::ActiveState},
    };
    const CTheme defaults;
    for (const auto& row : map)
    {
        const int i = row.item;
        theme.m_nBackgroundMode[i] = CTheme::Solid;
        const wxColour background = parser.GetBackgroundColor(row.selector);
        theme.m_clrBackground[i] = CTheme::Usable(background, defaults.m_clrBackground[i]);
        // The gradient colour starts out equal to the background, as the sheet is read for one
        // fill colour per item.
        theme.m_clrGradient[i] = theme.m_clrBackground[i];
        theme.m_clrBorder[i] = CTheme::Usable(parser.GetBorderColor(row.selector), defaults.m_clrBorder[i]);
        theme.m_clrText[i] = CTheme::Usable(parser.GetColor(row.selector), defaults.m_clrText[i]);
    }
    for (const auto& row : map)
    {
        // The icon colour is taken from the image's file name, not from a colour property. A name
        // that carries none gives an unset colour, which Usable replaces by the default black.
        const wxColour icon = GetColorFromImage(parser.GetBackgroundImage(row.icon));
        theme.m_clrIcon[row.item] = CTheme::Usable(icon, defaults.m_clrIcon[row.item]);
    }
}
} // namespace themes
