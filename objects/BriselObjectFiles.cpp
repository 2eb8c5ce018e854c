// Files of page objects: their own assets, the local files their links point
// to, publishing both; global replace; and the neutral defaults of the
// optional operations, so that every caller may ask every kind.
#include "objects/BriselObject.h"

#include "model/BriselDoc.h"

int CBriselObject::GetAssetCount()
{
    return 0;
}

wxString CBriselObject::GetAssetFileName(int /*index*/)
{
    return wxString();
}

void CBriselObject::SetAssetFileName(int /*index*/, wxString& /*file*/)
{
}

void CBriselObject::SetModifiedAssets(bool modified)
{
    m_bAssetsModified = modified;
    m_bFilesModified = modified;
}

bool CBriselObject::UsesFileName(wxString& /*name*/)
{
    // TODO(base): assets by bare name, resources exactly
    return false;
}

int CBriselObject::GetURLCount()
{
    return 0;
}

wxString CBriselObject::GetURL(int /*index*/)
{
    return wxString();
}

void CBriselObject::SetURL(int /*index*/, wxString& /*url*/)
{
}

wxString CBriselObject::GetCustomStyle()
{
    return wxString();
}

wxString CBriselObject::GetInsideTag()
{
    return wxString();
}

void CBriselObject::IncludeResource(wxArrayString& /*files*/)
{
}

bool CBriselObject::IncludeTheme()
{
    return false;
}

wxString CBriselObject::GetTheme()
{
    return wxString();
}

void CBriselObject::ResetUniqueName()
{
}

bool CBriselObject::CopyObjectSpecificFiles(wxString& /*folder*/, bool /*force*/)
{
    return true;
}

bool CBriselObject::CopyObjectSpecificEventFiles(wxString& /*folder*/)
{
    // TODO(base): copy the local images of "SetImage" events
    return true;
}

wxString CBriselObject::GetHTMLCode(bool /*publish*/)
{
    return wxString();
}

wxString CBriselObject::GetBeforeStylesHTML()
{
    return wxString();
}

wxString CBriselObject::GetHeaderHTML()
{
    return wxString();
}

wxString CBriselObject::GetStartofPageHTML()
{
    return wxString();
}

wxString CBriselObject::GetCSS()
{
    return wxString();
}

bool CBriselObject::PublishFile(wxString& /*folder*/, const wxString& /*file*/)
{
    // TODO(base): copy one of the object's files into the publish folder
    return true;
}

void CBriselObject::CopyLinkedFile(wxString& /*folder*/, wxString& /*link*/)
{
    // TODO(base): copy the local target of a link
}

void CBriselObject::CopyLinkedFiles(wxString& /*html*/, wxString& /*folder*/)
{
    // TODO(base): copy the local targets of the links in the HTML
}

void CBriselObject::ReplaceFileLinks(wxString& /*html*/, bool /*smartLinks*/)
{
    // TODO(base): rewrite local or internal links in the HTML
}

wxString CBriselObject::GetRealURL(wxString& link)
{
    // TODO(base): the published form of a link
    return link;
}

bool CBriselObject::IsCurrentPage(wxString& /*link*/)
{
    // TODO(base): whether the link points to this object's page
    return false;
}

int CBriselObject::GetAssetCountEx()
{
    // TODO(base): local files of the links as assets
    return 0;
}

wxString CBriselObject::GetAssetFileNameEx(int /*n*/)
{
    // TODO(base): local files of the links as assets
    return wxString();
}

void CBriselObject::SetAssetFileNameEx(int /*n*/, wxString /*file*/)
{
    // TODO(base): local files of the links as assets
}

void CBriselObject::ReplaceColor(wxColour /*oldColour*/, wxColour /*newColour*/, int /*kind*/)
{
    // TODO(base): replace in the colour members of the kind
}

void CBriselObject::ReplaceColorHelper(wxColour& /*colour*/, wxColour /*oldColour*/, wxColour /*newColour*/,
                                       int /*kind*/, int /*fieldKind*/)
{
    // TODO(base): the comparison rule of global colour replace
}

void CBriselObject::ReplaceFontName(wxString& /*oldName*/, wxString& /*newName*/)
{
    // TODO(base): replace the font family
}

void CBriselObject::ReplaceFontSize(int /*oldSize*/, int /*newSize*/)
{
    // TODO(base): replace the font size
}

void CBriselObject::ReplaceText(wxString& /*find*/, wxString& /*replace*/, bool /*matchCase*/, bool /*wholeWord*/)
{
}

void CBriselObject::ReplaceURL(wxString& /*oldText*/, wxString& /*newText*/)
{
    // TODO(base): replace in the links
}

void CBriselObject::ReplaceFileName(wxString& /*oldName*/, wxString& /*newName*/)
{
    // TODO(base): replace in the assets
}
