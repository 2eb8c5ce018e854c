// CTheme: one jQuery UI theme as the user designs it (font, corner radius
// and, per theme item, fill, border, text and icon colours), and the theme
// list file "themes.dat" that keeps the user's themes. The theme folders
// themselves are written by the theme editor (dialogs/ThemeFolderWriter.h).
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class CCssParser;
class CXmlDocument;

class CTheme
{
public:
    // The theme items, the index into every per-item array.
    enum Item
    {
        Header = 0,
        Content = 1,
        DefaultState = 2,
        HoverState = 3,
        ActiveState = 4,
        Highlight = 5, // carried along; never stored, shown or imported
        ItemCount = 6,
        EditedCount = 5,
    };
    // Background modes, the positions of the editor's choices.
    enum Mode
    {
        Transparent = 0,
        Solid = 1,
        Image = 2,
        Gradient = 3,
        MulticolorGradient = 4,
        Pattern = 5,
        ModeCount = 6,
    };
    static constexpr int GradientStyleCount = 17;
    static constexpr int BorderStyleCount = 4;
    static constexpr int PatternCount = 48;

    CTheme();
    CTheme(const CTheme& other) = default;
    CTheme& operator=(const CTheme& other) = default;
    virtual ~CTheme();

    // The key of an item in "themes.dat" ("header" ...), "" for the highlight.
    static wxString GetItemKey(int item);
    // A colour that can be written: colour itself when it is set, else the
    // value a default theme holds in that field (so nothing unset reaches a
    // style sheet or a file name).
    static wxColour Usable(const wxColour& colour, const wxColour& fallback);

    wxString m_strName;
    wxString m_strFontFamily;
    bool m_bBold;
    bool m_bItalic;
    bool m_bUnderline;
    int m_nFontSize;
    int m_nRadius;
    int m_nBackgroundMode[ItemCount];
    wxColour m_clrBackground[ItemCount];
    wxString m_strBackgroundImage[ItemCount];
    wxColour m_clrGradient[ItemCount];
    wxString m_strGradientName[ItemCount];
    int m_nGradientStyle[ItemCount];
    int m_nPatternStyle[ItemCount];
    int m_nBorderStyle[ItemCount];
    wxColour m_clrBorder[ItemCount];
    wxColour m_clrText[ItemCount];
    wxColour m_clrIcon[ItemCount];
};

// The owning list of themes, in the manner of the program's other CArray lists.
class CArrayTheme
{
public:
    CArrayTheme() = default;
    CArrayTheme(const CArrayTheme& other);
    CArrayTheme& operator=(const CArrayTheme& other);
    ~CArrayTheme();

    // Appends count copies of theme; 0 does nothing.
    void Add(const CTheme& theme, size_t count = 1);
    // Deletes count themes from index on; an index at or past the end does nothing.
    void RemoveAt(size_t index, size_t count = 1);
    void DoEmpty();
    size_t GetCount() const { return m_Items.size(); }
    bool IsEmpty() const { return m_Items.empty(); }
    CTheme& Item(size_t index) { return *m_Items.at(index); }
    const CTheme& Item(size_t index) const { return *m_Items.at(index); }
    CTheme& operator[](size_t index) { return Item(index); }
    const CTheme& operator[](size_t index) const { return Item(index); }

private:
    std::vector<std::unique_ptr<CTheme>> m_Items;
};

namespace themes
{
// The name of the theme that every written theme is made from.
inline const char* TemplateName() { return "ui-lightness"; }
// The name of the list file, in the user data folder and the resources folder.
inline const char* ListFileName() { return "themes.dat"; }

// Whether name can be a theme's name: the name of one folder directly in
// "themeroller" (not empty, no separators, not "." or "..").
bool IsValidThemeName(const wxString& name);
// <user data folder>/themeroller and <user data folder>/themeroller/<name>.
wxString GetThemesFolder();
wxString GetThemeFolder(const wxString& name);

// Reads the themes of a loaded list document into themes (appended). Themes
// whose name is not a valid theme name are left out; unset or unreadable
// colours keep the defaults of a new theme. The number of themes left out.
size_t ReadList(CXmlDocument& xml, CArrayTheme& themes);
// Reads the user's list file, else the shipped one; an empty result gets the
// single theme "BlackWhite". fromFile tells whether a file was read, refused
// how many themes were left out for their names.
void LoadList(CArrayTheme& themes, bool* fromFile = nullptr, size_t* refused = nullptr);
// Fills xml with the list, in the file's layout.
void BuildList(const CArrayTheme& themes, CXmlDocument& xml);
// Writes the list to path, replacing the file only once the new one is
// complete; false with the reason in error, the old file then unchanged.
bool WriteList(const CArrayTheme& themes, const wxString& path, wxString& error);
// <user data folder>/themes.dat and <resources folder>/themes.dat.
wxString UserListPath();
wxString ShippedListPath();

// Whether the resources' "themeroller" folder ships a theme of that name.
bool IsShippedTheme(const wxString& name);
// The shipped themes the user removed (the RemovedThemes setting): the
// start-up copy brings none of them back, and the page's theme choices
// leave them out, as the theme manager's list does.
wxArrayString RemovedThemes();
bool IsRemovedTheme(const wxString& name);
// Notes a removed shipped theme; and lets every theme of the list that was
// removed before be copied and offered again. Both store the setting.
void NoteRemovedTheme(const wxString& name);
void KeepListedThemes(const CArrayTheme& themes);

// The colour a jQuery UI icon sheet's name carries ("ui-icons_cd0a0a_...");
// unset when there is none.
wxColour GetColorFromImage(const wxString& fileName);
// The theme name import proposes for the sheet at path: the name of the
// folder that holds it.
wxString ImportedName(const wxString& path);
// Fills theme (which starts as a default theme) from a parsed
// "jquery.ui.theme.css": the colours of items 0 to 4, each solid. What the
// sheet lacks keeps the default.
void ImportSheet(const CCssParser& parser, CTheme& theme);
// The largest sheet import reads.
constexpr size_t MaxImportSize = 1024 * 1024;
} // namespace themes
