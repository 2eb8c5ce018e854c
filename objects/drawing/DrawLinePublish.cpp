// The drawn line on the published page (its picture inside its link), its
// files, links and assets, and its rows in the property inspector.
#include "objects/drawing/DrawLine.h"

#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "model/BriselDoc.h"
#include "model/HtmlPreview.h"
#include "objects/drawing/DrawnAnchor.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
const wxString kLineEnd = "\r\n";

wxString Int(int value)
{
    return wxString::Format("%d", value);
}

long ReadInt(const wxVariant& value)
{
    return value.GetType() == wxPG_VARIANT_TYPE_LONG ? value.GetLong() : 0;
}
} // namespace

// ---- Page ------------------------------------------------------------------------------------

wxString CDrawLine::GetHTMLCode(bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html += m_strBeforeTag;
    // A name from a damaged or foreign project never names a folder.
    if (m_strUniqueName.empty() || m_strUniqueName.Contains("/") || m_strUniqueName.Contains("\\") ||
        m_strUniqueName.Contains("..") || !m_strUniqueName.Lower().EndsWith(".png"))
        m_strUniqueName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, L"png") : m_strID + ".png";
    const wxString anchor = OpenDrawnAnchor(*this, m_strLink, m_strLinkTarget, m_strLinkTitle, m_strAnchorHTML, bare);
    html += anchor;
    wxRect r = m_rect;
    NormalizeRect(r);
    wxString none;
    const wxString subFolder = PrepareImagesFolder(none, "x.png");
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    html += "<img src=\"" + (subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(file) + "\" id=\"" +
            ToSafeAttribute(m_strID) + "\" alt=\"" + ToSafeAttribute(m_strAlternateText);
    if (m_strLinkTitle.empty())
        html += "\" title=\"" + ToSafeAttribute(m_strAlternateText);
    html += "\" style=\"border-width:0;width:" + Int(r.width + 2 * GetHeadMargin()) + "px;height:" +
            Int(r.height + 2 * GetHeadMargin()) + "px;";
    if (!bare)
        html += m_strCustomStyle;
    html += "\"";
    if (!bare && !m_strInsideTag.empty())
        html += " " + m_strInsideTag;
    html += ">";
    if (!anchor.empty())
        html += "</a>";
    if (!bare && !m_strAfterTag.empty())
        html += m_strAfterTag;
    return html;
}

wxString CDrawLine::GetCSS()
{
    wxString css;
    if (!m_arrAnimations.empty())
        css += "#" + m_strID + kLineEnd + "{" + kLineEnd + GetAnimationCSS() + "}" + kLineEnd;
    css += GetTransitionCSS(false);
    return css;
}

int CDrawLine::GetObjectHtmlMode()
{
    return CHtmlPreview::ModeAnchor;
}

bool CDrawLine::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    m_strPublishError.clear();
    if (modifiedOnly)
    {
        if (m_bFilesModified)
            CopyObjectSpecificEventFiles(folder);
        if (!m_bAssetsModified)
            return true;
    }
    else
    {
        CopyObjectSpecificEventFiles(folder);
    }
    CopyLinkedFile(folder, m_strLink);
    if (m_strUniqueName.empty() || m_strUniqueName.Contains("/") || m_strUniqueName.Contains("\\") ||
        m_strUniqueName.Contains("..") || !m_strUniqueName.Lower().EndsWith(".png"))
        m_strUniqueName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, L"png") : m_strID + ".png";
    const wxString subFolder = PrepareImagesFolder(folder, "x.png");
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    wxString path = folder;
    if (!path.EndsWith("/"))
        path += "/";
    if (!subFolder.empty())
        path += subFolder + "/";
    path += file;
    if (!Save(path))
    {
        // The page would show a broken picture: the publisher says so.
        m_strPublishError = wxString::Format(_("Unable to write the picture of %s: %s"), m_strID, path);
        return false;
    }
    return true;
}

// ---- Links and assets --------------------------------------------------------------------------

int CDrawLine::GetAssetCount()
{
    return m_strLink.Contains("file://") ? 1 : 0;
}

wxString CDrawLine::GetAssetFileName(int /*index*/)
{
    return GetLinkedFile(m_strLink);
}

void CDrawLine::SetAssetFileName(int /*index*/, wxString& file)
{
    UpdateLinkedFile(m_strLink, file);
    m_bAssetsModified = true;
    FreeMemory();
}

wxString CDrawLine::GetURL(int /*index*/)
{
    return m_strLink;
}

void CDrawLine::SetURL(int /*index*/, wxString& url)
{
    m_strLink = url;
}

// ---- Inspector rows -------------------------------------------------------------------------------

void CDrawLine::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    wxPropertyGridInterface::RegisterAdditionalEditors();
    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto choice = [&](const wxString& label, const char* name, std::initializer_list<const char*> items, int value,
                      const wxString& text) {
        wxPGChoices list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        const int selected = value >= 0 && value < static_cast<int>(list.GetCount()) ? value : 0;
        return help(page->Append(new wxEnumProperty(label, name, list, selected)), text);
    };
    auto spin = [&](const wxString& label, const char* name, int value, const wxString& text) {
        wxPGProperty* row = page->Append(new wxIntProperty(label, name, value));
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, 1);
        row->SetAttribute(wxPG_ATTR_MAX, 25);
        return help(row, text);
    };
    const std::initializer_list<const char*> heads = {"None",    "Arrow",         "Circle",    "Square",
                                                      "Diamond", "Stealth Arrow", "Thin Arrow"};

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "drawline.Miscellaneous"));
    help(page->Append(new wxStringProperty(_("Alternate Text"), "drawline.AlternateText", m_strAlternateText)),
         _("The alternate text displayed when the image cannot be shown."));
    choice(_("Arrow Start"), "drawline.ArrowStart", heads, m_nArrowStart,
           _("Specifies the arrow type for the start of the line."));
    spin(_("Arrow Start Size"), "drawline.ArrowStartSize", m_nArrowStartSize, _("Size of start arrow."));
    choice(_("Arrow End"), "drawline.ArrowEnd", heads, m_nArrowEnd, _("Specifies the arrow type for the end of the line."));
    spin(_("Arrow End Size"), "drawline.ArrowEndSize", m_nArrowEndSize, _("Size of end arrow."));
    help(page->Append(new wxColourPropertyVrn(_("Color"), "drawline.Color", m_colFill.IsOk() ? m_colFill : *wxBLACK)),
         _("Specifies the color of the line."));
    spin(_("Line Size"), "drawline.LineSize", m_nLineSize, _("Size of the line."));
    choice(_("Style"), "drawline.Style", {"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"}, m_nLineStyle,
           _("Specifies the line style."));

    page->Append(new wxPropertyCategory(_("Events "), "drawline.EventsCategory"));
    wxEventsProperty* events = new wxEventsProperty(_("Events"), "drawline.Events");
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    events->m_pObject = this;
    events->m_nObjectKind = 16050;
    help(page->Append(events), _("Trigger actions based on object events."));
    events->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));
}

bool CDrawLine::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (!name.StartsWith("drawline."))
        return true;
    const wxString key = name.Mid(9);
    const wxVariant value = property->GetValue();
    if (key == "AlternateText")
    {
        // The picture stays as it was.
        m_strAlternateText = property->GetValueAsString();
        return true;
    }
    m_bAssetsModified = true;
    const long number = ReadInt(value);
    auto size = [number](int& field) { field = static_cast<int>(std::clamp<long>(number, 1, 25)); };
    if (key == "Color")
    {
        wxColour colour;
        if (value.GetType() == "wxColour")
            colour << value;
        if (colour.IsOk())
            m_colFill = colour;
    }
    else if (key == "ArrowStart") m_nArrowStart = static_cast<int>(std::clamp<long>(number, 0, 6));
    else if (key == "ArrowStartSize") size(m_nArrowStartSize);
    else if (key == "ArrowEnd") m_nArrowEnd = static_cast<int>(std::clamp<long>(number, 0, 6));
    else if (key == "ArrowEndSize") size(m_nArrowEndSize);
    else if (key == "LineSize") size(m_nLineSize);
    else if (key == "Style") m_nLineStyle = static_cast<int>(std::clamp<long>(number, 0, 4));
    return true;
}
