// CWebJavaScript: record, copy, canvas look, the script's code and head
// HTML, and its files.
#include "objects/script/WebJavaScript.h"

#include "core/ClipScope.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/script/ScriptLibrary.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebJavaScript, CBriselObject);

// Judges by the name alone, so the file need not exist. GetExt gives the extension without its dot
// and Lower makes the test ignore case: "Logo.PNG" gives "png" and passes, while a path with no
// extension fails.
bool CWebJavaScript::IsPictureFile(const wxString& path)
{
    static const char* const pictures[] = {"gif", "jpg", "jpeg", "png", "bmp", "svg", "webp", "ico"};
    const wxString extension = wxFileName(path).GetExt().Lower();
    for (const char* picture : pictures)
        if (extension == picture)
            return true;
    return false;
}

CWebJavaScript::CWebJavaScript()
{
    SetUp();
}

CWebJavaScript::CWebJavaScript(const wxRect& rect) : CBriselObject(rect)
{
    SetUp();
}

// Both constructors call this. Creation by class name goes through the default one, so a setting
// made in just the other would be lacking in objects made that way.
void CWebJavaScript::SetUp()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
    m_bRestrictedHTML = true;
}

bool CWebJavaScript::Initialize(const wxString& name, bool useDiv)
{
    m_strScriptName = name;
    m_bUseDiv = useDiv;
    if (const SScriptEntry* entry = CScriptLibrary::Get()->Find(name))
        m_strCopyright = entry->m_strCopyright;
    // Without this mark, a publish of modified objects only would skip the script's files in
    // CopyObjectSpecificFiles.
    m_bAssetsModified = true;
    return true;
}

// The value "a|b" for the name "Text" becomes "Text|||a\|b". Just the value is escaped; the name
// goes in as it is.
wxString CWebJavaScript::MakeItem(const wxString& name, const wxString& value)
{
    wxString escaped = value;
    escaped.Replace(wxS("|"), wxS("\\|"));
    return name + wxS("|||") + escaped;
}

wxString CWebJavaScript::ItemName(const wxString& item)
{
    return SplitText(item, 0, '|');
}

// The three bars enclose two empty pieces: "Speed|||5" splits into "Speed", "", "" and "5", so the
// value is piece 3, counted from 0.
wxString CWebJavaScript::ItemValue(const wxString& item)
{
    return SplitText(item, 3, '|');
}

// The first item of the name wins, as in SetParameterValue, so both work on the same item if a
// name is stored twice. An empty result means either no item or an item with an empty value.
wxString CWebJavaScript::GetParameterValue(const wxString& name) const
{
    for (const wxString& item : m_arrValues)
        if (ItemName(item).IsSameAs(name, false))
            return ItemValue(item);
    return wxString();
}

void CWebJavaScript::SetParameterValue(const wxString& name, const wxString& value)
{
    const wxString item = MakeItem(name, value);
    for (wxString& stored : m_arrValues)
    {
        if (ItemName(stored).IsSameAs(name, false))
        {
            stored = item;
            return;
        }
    }
    // Reached when no item has the name, so a new one goes at the end and the order of the others
    // stays.
    m_arrValues.Add(item);
}

// Clearing a value therefore brings the library's default back; a parameter with a default can't
// be made blank. WriteHTMLCode and CopyObjectSpecificFiles both read values through here, so the
// picture copied is the one the code names.
wxString CWebJavaScript::GetEffectiveValue(const SScriptParameter& parameter) const
{
    const wxString value = GetParameterValue(parameter.m_strName);
    return value.empty() ? parameter.m_strValue : value;
}

wxString CWebJavaScript::GetName()
{
    return wxS("JavaScript");
}

int CWebJavaScript::GetImageIndex()
{
    return 33;
}

void CWebJavaScript::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // A copy is normalized, so drawing never changes the stored rectangle.
    wxRect rect = m_rect;
    NormalizeRect(rect);
    FillSolidRect(dc, rect, wxColour(246, 246, 246));
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetPen(wxPen(wxColour(174, 182, 188), 1));
    dc->DrawRectangle(rect);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(wxColour(77, 77, 77));
    CClipScope clip(*dc, rect);
    wxRect label = rect;
    // The name needs room below the middle. With a height of 100 its box starts 50 down and is 24
    // high; if the text is 16 high, the label's box shrinks to 84 and its centre rises from 50 to
    // 42. Below 50 the label stands alone in the centre.
    if (!m_strScriptName.empty() && rect.height >= 50)
    {
        dc->DrawLabel(m_strScriptName, wxRect(rect.x, rect.y + rect.height / 2, rect.width, 24), wxALIGN_CENTER);
        // Measured before the font changes to Courier, since the name is drawn in the system font.
        label.height -= dc->GetTextExtent(m_strScriptName).GetHeight();
    }
    dc->SetFont(wxFont(wxFontInfo(14).FaceName(wxS("Courier")).Bold()));
    dc->DrawLabel(wxS("JavaScript"), label, wxALIGN_CENTER);
}

void CWebJavaScript::OnEditProperties()
{
}

// Without both a document and an item the copy is not added anywhere, and the caller receives it
// loose. A new stored field must be copied here as well as written in Serialize. The publish error
// is left out, as it tells of this object's last copy run.
CBriselObject* CWebJavaScript::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebJavaScript* clone = new CWebJavaScript(m_rect);
    CloneBaseMembers(clone);
    clone->m_strScriptName = m_strScriptName;
    clone->m_strCopyright = m_strCopyright;
    clone->m_bUseDiv = m_bUseDiv;
    clone->m_arrValues = m_arrValues;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CWebJavaScript::UseDIV()
{
    return m_bUseDiv;
}

// The base class's part comes first, then the fields in one fixed order for both directions. The
// two branches must stay in step, or every value after the first difference is read into the wrong
// field.
bool CWebJavaScript::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        ar << m_strScriptName << m_strCopyright << m_bUseDiv;
        SerializeStringArray(ar, m_arrValues);
    }
    else
    {
        ar >> m_strScriptName >> m_strCopyright >> m_bUseDiv;
        SerializeStringArray(ar, m_arrValues);
    }
    return ar.IsOk();
}

void CWebJavaScript::SerializeFileContents(wxSerialize& /*ar*/)
{
}

// Fills the parameters and the size into the library's code and appends the result to the page. A
// script the library lacks gives no code, though the wrapper below may still be written.
void CWebJavaScript::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString code;
    // Held to the end of the method because entry points into the library.
    const std::shared_ptr<const CScriptLibrary> library = CScriptLibrary::Get();
    if (const SScriptEntry* entry = library->Find(m_strScriptName))
    {
        code = entry->m_strCode;
        for (const SScriptParameter& parameter : entry->m_arrParameters)
        {
            // A parameter without a mark has no place in the code, and wxString::Replace does not
            // accept an empty search text.
            if (parameter.m_strVar.empty())
                continue;
            wxString value = GetEffectiveValue(parameter);
            // CopyObjectSpecificFiles puts the picture straight into the publish folder, so the
            // code names it without its path: "pics/logo.png" becomes "logo.png".
            if (parameter.m_strType == wxS("image"))
                value = wxFileName(value).GetFullName();
            code.Replace(parameter.m_strVar, EscapeJSString(value));
        }
    }
    code.Replace(wxS("$WIDTH$"), wxString::Format(wxS("%d"), m_rect.width));
    code.Replace(wxS("$HEIGHT$"), wxString::Format(wxS("%d"), m_rect.height));
    // With m_bUseDiv off, UseDIV returns false and the script gets this plain wrapper for its
    // stacking order instead, unless bare is asked for. $Z_INDEX$ is left in the text here.
    if (!m_bUseDiv && !bare)
        code = wxS("<div style=\"z-index:$Z_INDEX$\">\r\n") + code + wxS("</div>\r\n");
    out += code;
}

// Gives the head HTML as the library holds it; parameter and size marks are not filled in here.
wxString CWebJavaScript::GetHeaderHTML()
{
    const std::shared_ptr<const CScriptLibrary> library = CScriptLibrary::Get();
    const SScriptEntry* entry = library->Find(m_strScriptName);
    return entry ? entry->m_strHeader : wxString();
}

// Writes the script's own resources and then the pictures its image parameters name. A failure
// does not stop the run: the remaining files are still tried, the result is false and
// GetPublishError tells of the first failure. Nothing to copy counts as success.
bool CWebJavaScript::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Cleared before any early return, so an old error can't be taken for one of this run.
    m_strPublishError.clear();
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    const std::shared_ptr<const CScriptLibrary> library = CScriptLibrary::Get();
    const SScriptEntry* entry = library->Find(m_strScriptName);
    if (!entry)
        return true;
    // The separator is added to a copy, which leaves the caller's folder as it was.
    wxString base = folder;
    if (!base.EndsWith(wxFileName::GetPathSeparator()))
        base += wxFileName::GetPathSeparator();
    bool ok = true;
    for (const SScriptResource& resource : entry->m_arrResources)
    {
        const wxString name = CScriptLibrary::ResourceFileName(resource.m_strName);
        if (name.empty())
            continue;
        // A failure is told through the publish's error list, not the log.
        wxLogNull quiet;
        wxFFile file(base + name, "wb");
        // Close is tested too, because buffered bytes may reach the disk only then and a full disk
        // may show up there.
        if (!file.IsOpened() || file.Write(resource.m_bytes.data(), resource.m_bytes.size()) != resource.m_bytes.size() ||
            !file.Close())
        {
            if (ok)
                m_strPublishError = wxString::Format(_("The file %s could not be written."), base + name);
            ok = false;
        }
    }
    for (const SScriptParameter& parameter : entry->m_arrParameters)
    {
        if (parameter.m_strType != wxS("image"))
            continue;
        const wxString path = GetEffectiveValue(parameter);
        // Only pictures that exist are copied: a web address or a missing
        // file names a picture the page finds elsewhere.
        if (path.empty() || !wxFileName::FileExists(path) || !IsPictureFile(path))
            continue;
        const wxString target = base + wxFileName(path).GetFullName();
        wxLogNull quiet;
        // The last argument lets the copy replace a picture left by an earlier publish.
        if (!wxCopyFile(path, target, true))
        {
            if (ok)
                m_strPublishError = wxString::Format(_("The file %s could not be copied."), path);
            ok = false;
        }
    }
    return ok;
}
