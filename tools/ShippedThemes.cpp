/*
 * Builds a theme list by running the style sheet of each theme folder through the CSS parser and
 * the theme import. Themes are appended as they are read, so a failure part way leaves the earlier
 * ones in the caller's list.
 */
#include "tools/ShippedThemes.h"

#include "app/Theme.h"
#include "core/CssParser.h"

#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/filename.h>

namespace librarymaker
{
bool MakeThemeList(const wxString& themesFolder, CArrayTheme& themes, wxString& error)
{
    wxDir dir(themesFolder);
    if (!dir.IsOpened())
    {
        error = "no theme folder " + themesFolder;
        return false;
    }
    wxArrayString names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        if (name != "base")
            names.Add(name);
    }
    // The order in which a folder lists its entries depends on the file system; sorting makes the
    // list the same on any machine.
    names.Sort();
    for (const wxString& folder : names)
    {
        const wxString sheet = wxFileName(wxFileName(themesFolder, folder).GetFullPath(), "jquery.ui.theme.css")
                                   .GetFullPath();
        CCssParser parser;
        if (!parser.Load(sheet))
        {
            error = "cannot read " + sheet;
            return false;
        }
        CTheme theme;
        theme.m_strName = themes::ImportedName(sheet);
        themes::ImportSheet(parser, theme);
        themes.Add(theme);
    }
    return true;
}
} // namespace librarymaker
