// CHtmlGenerator: construction, the assembly order of the page document,
// saving a page with its library files, the text conversions, the files
// copied for each object and the site and hyperlink style sheets.
#include "html/HtmlGenerator.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/Resources.h"
#include "html/HtmlObject.h"
#include "objects/BriselObject.h"

#include <wx/buffer.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/ffile.h>

wxIMPLEMENT_DYNAMIC_CLASS(CHtmlGenerator, wxObject);

int s_ZIndex = 1;

CHtmlGenerator::CHtmlGenerator() = default;

CHtmlGenerator::~CHtmlGenerator()
{
    for (CHtmlObject* object : m_HtmlObjects)
        delete object;
    m_HtmlObjects.clear();
}

void CHtmlGenerator::ResetZIndex()
{
    s_ZIndex = 0;
}

wxString CHtmlGenerator::GetHTML(CBriselPageItem* /*item*/, std::vector<CBriselObject*>& /*objects*/,
                                 const wxString& /*folder*/)
{
    // TODO(gen1): the sections in document order: object pass, media
    // queries, prologue, head, base style, style links, scripts, body and
    // final conversions, sharing one CPageTexts.
    return wxString();
}

void CHtmlGenerator::SaveHTML(CBriselPageItem* /*item*/, std::vector<CBriselObject*>& /*objects*/,
                              const wxString& /*path*/, int /*mode*/)
{
    // TODO(gen1): library files, sort, GetHTML, XHTML, PHP removal, page
    // style sheet, CR LF line ends, the page file.
}

bool CHtmlGenerator::SaveFile(const wxString& path, const wxString& text, bool byteOrderMark)
{
    wxFFile file(path, "wb");
    if (!file.IsOpened())
        return false;
    bool ok = true;
    if (byteOrderMark)
        ok = file.Write("\xEF\xBB\xBF", 3) == 3;
    const wxScopedCharBuffer bytes = text.utf8_str();
    if (ok && bytes.length() > 0)
        ok = file.Write(bytes.data(), bytes.length()) == bytes.length();
    return file.Close() && ok;
}

wxString CHtmlGenerator::PrepareImagesFolder(const wxString& folder, const wxString& fileName)
{
    const wxString subFolder = CBriselApp::GetPublishSubFolder(fileName);
    wxString directory = folder;
    if (!subFolder.empty())
        directory = wxFileName(folder, wxString()).GetPathWithSep() + subFolder;
    if (!directory.empty() && !wxDirExists(directory))
        MakeSureDirectoryPathExists(directory);
    return subFolder;
}

void CHtmlGenerator::SortObjects(std::vector<CBriselObject*>& /*objects*/)
{
    // TODO(gen1): first page header to the front, first page footer to the end.
}

wxString CHtmlGenerator::ConvertToXML(const wxString& html)
{
    // TODO(gen1): parse, write as XML, turn the <php> markers back into PHP tags.
    return html;
}

wxString CHtmlGenerator::RemovePHP(const wxString& text)
{
    // TODO(gen1): remove every PHP block; an unclosed one runs to the end.
    return text;
}

wxString CHtmlGenerator::RemoveStyle(const wxString& text, wxString& /*style*/)
{
    // TODO(gen1): move every style block into style; each ends at its own
    // closing tag; an unclosed one stays.
    return text;
}

void ReplaceFirst(const wxString& find, const wxString& replacement, wxString& text)
{
    if (find.empty())
        return;
    const size_t at = text.find(find);
    if (at != wxString::npos)
        text.replace(at, find.length(), replacement);
}

wxString CHtmlGenerator::GetStyleSheet()
{
    // TODO(gen1): one rule per site style of m_Styles.
    return wxString();
}

wxString CHtmlGenerator::GetHyperLinkStyleSheet()
{
    // TODO(gen1): style tags around the site styles, @font-face rules, key
    // frames, default link rules and hyperlink-style rules.
    return wxString();
}

wxString CHtmlGenerator::GetFontFaceRule(const wxString& /*entry*/)
{
    // TODO(gen1): the @font-face rule of one "name|eot|svg|ttf|woff" entry.
    return wxString();
}

wxString CHtmlGenerator::GetSvgFontId(const wxString& /*path*/, const wxString& family)
{
    // TODO(gen1): the id of DEFS/FONT in the SVG file.
    return family;
}

void CHtmlGenerator::WriteLibraryFiles(const wxString& /*folder*/)
{
    // TODO(gen1): Flash loader, event-action resources, the library files of
    // m_Resources (jQuery by version), web-font files and the theme.
}

void CHtmlGenerator::AddEventActionResources()
{
    // TODO(gen1): jQuery, jQuery UI effects and the rotate plug-in for the
    // page's event actions.
}

void CHtmlGenerator::CopyObjectFiles(CBriselObject* /*object*/, const wxString& /*folder*/,
                                     const wxString& /*backgroundImage*/)
{
    // TODO(gen1): the object's own files, lightbox folder, background image
    // and the site styles' background images.
}

void CHtmlGenerator::CopyLightBoxFolder(const wxString& /*folder*/)
{
    // TODO(gen1): resources/lightbox/fancybox into folder/fancybox, two levels deep.
}

wxString CHtmlGenerator::GetLibraryFolder()
{
    return GetResourcesFolder() + wxFILE_SEP_PATH + "library";
}

bool CHtmlGenerator::CopyLibraryFile(const wxString& name, const wxString& folder)
{
    // Only plain names of the library: a name from a project never reaches
    // outside the library folder or the target folder.
    if (name.empty() || name.find_first_of("/\\") != wxString::npos || name == "." || name == "..")
        return false;
    const wxString source = GetLibraryFolder() + wxFILE_SEP_PATH + name;
    if (!wxFileExists(source))
        return false;
    if (!wxDirExists(folder) && !MakeSureDirectoryPathExists(folder))
        return false;
    return wxCopyFile(source, wxFileName(folder, name).GetFullPath(), true);
}

bool CHtmlGenerator::IsKindOfClass(const wxObject* object, const wxString& className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return object && info && object->IsKindOf(info);
}
