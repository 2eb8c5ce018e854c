// What the login tools share.
#include "objects/membership/MembershipKindHelpers.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/BriselObject.h"
#include "objects/TextMeasurer.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/MembershipSettings.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/script/WebHtml.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};
const char kFontFamilyRow[] = "Font Family";
const char kFontSizeRow[] = "Font Size";
} // namespace

namespace MembershipKinds
{
wxFont TextFont(const wxString& face, int size, bool bold, bool italic, bool underline)
{
    const int scaled = std::max(1, CBriselApp::ScaleFont(std::clamp(size, 1, 1000)));
    return wxFont(scaled, wxFONTFAMILY_DEFAULT, italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                  bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, underline, face);
}

wxSize Measure(const wxString& text, const wxFont& font)
{
    return MeasureText(text, font);
}

bool OnPhpPage(const CBriselObject& object)
{
    return !object.m_pPageItem || GetWrittenExtension(object.m_pPageItem->m_Page) == wxS("php");
}

wxString PublishedImageSource(const wxString& file)
{
    if (IsURL(file))
        return file;
    const wxString folder = CBriselApp::GetPublishSubFolder(file);
    const wxString name = StripFileName(file);
    return folder.empty() ? name : folder + wxS("/") + name;
}

wxArrayString FontFaces(const wxString& stored)
{
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    std::sort(faces.begin(), faces.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    wxArrayString kept;
    for (const wxString& face : faces)
        if (CBriselApp::IsWebSafeFont(face) && kept.Index(face) == wxNOT_FOUND)
            kept.Add(face);
    if (kept.empty())
        kept.Add(stored);
    return kept;
}

wxArrayString FontSizes()
{
    wxArrayString sizes;
    for (int size : kFontSizes)
        sizes.Add(wxString::Format(wxS("%d"), size));
    return sizes;
}

void AddFontRows(wxPropertyGridPage* page, const wxString& face, int size)
{
    const wxArrayString faces = FontFaces(face);
    const int at = faces.Index(face, true);
    page->Append(new wxEnumProperty(_("Font Family"), kFontFamilyRow, faces, wxArrayInt(), at < 0 ? 0 : at));
    const wxArrayString sizes = FontSizes();
    const int sizeAt = sizes.Index(wxString::Format(wxS("%d"), size));
    page->Append(new wxEnumProperty(_("Font Size"), kFontSizeRow, sizes, wxArrayInt(), sizeAt < 0 ? 0 : sizeAt));
}

bool ApplyFontRow(wxPGProperty* property, wxString& face, int& size)
{
    const wxString name = property->GetBaseName();
    if (name != kFontFamilyRow && name != kFontSizeRow)
        return false;
    const wxString shown = property->GetValueAsString(0);
    if (name == kFontFamilyRow)
    {
        if (!shown.empty())
            face = shown;
        return true;
    }
    long number = 0;
    if (shown.ToLong(&number) && number > 0 && number <= 1000)
        size = static_cast<int>(number);
    return true;
}

wxColour ColourValue(wxPGProperty* property, const wxColour& stored)
{
    const wxVariant value = property->GetValue();
    if (value.GetType() != "wxColour")
        return stored;
    wxColour colour;
    colour << value;
    return colour.IsOk() ? colour : stored;
}

CWebHtml* AddSnippet(CBriselObject& object, const wxRect& rect, int type, const wxString& description,
                     const wxString& html)
{
    CWebHtml* snippet = new CWebHtml(rect);
    snippet->m_pDoc = object.m_pDoc;
    snippet->m_pPageItem = object.m_pPageItem;
    if (object.m_pDoc && object.m_pPageItem)
        object.m_pDoc->Add(object.m_pPageItem, snippet);
    else if (object.m_pPageItem)
        object.m_pPageItem->m_Page.m_arrObjects.push_back(snippet);
    snippet->m_strDescription = description;
    snippet->m_nType = type;
    // The snippet is a frozen copy: it carries the module itself, which
    // the page does not fill in for it.
    wxString code = html;
    code.Replace(MembershipModulePlaceholder(), MembershipModuleCode().BeforeLast('\r'), false);
    snippet->m_strHtml = code;
    return snippet;
}

wxString DenyCode(const CBriselObject& object, const wxString& resolvedLink)
{
    return MembershipAccessDeniedCode(resolvedLink,
                                      object.m_pPageItem ? object.m_pPageItem->m_Page.m_strLanguage : wxString());
}

wxString SiteStoresCode(CBriselObject& guard)
{
    if (!guard.m_pDoc)
        return wxString();
    std::vector<CBriselPageItem*> pages;
    guard.m_pDoc->GetAllPages(pages);
    wxArrayString stores;
    for (CBriselPageItem* page : pages)
    {
        for (CBriselObject* object : page->m_Page.m_arrObjects)
        {
            auto* login = wxDynamicCast(object, CZizUvudizaLogin);
            if (!login || !OnPhpPage(*login))
                continue;
            SMembershipSettings settings = login->Settings();
            // A relative file is relative to the login's page: from the
            // guard's page it is in that page's folder.
            const wxString file = settings.m_strDatabaseFile;
            if (!settings.m_bMySQL && !file.StartsWith(wxS("/")) && page != guard.m_pPageItem)
            {
                wxString link = wxString::Format(wxS("smartlink://page%05d"), page->m_nPageID);
                const wxString url = guard.GetURLFromSmartLink(link);
                const int slash = url.Find('/', true);
                if (slash != wxNOT_FOUND && !url.Contains(wxS("://")))
                    settings.m_strDatabaseFile = url.Left(slash + 1) + file;
            }
            const wxString code = MembershipStoreCode(settings);
            if (stores.Index(code) == wxNOT_FOUND)
                stores.Add(code);
        }
    }
    if (stores.empty())
        return wxString();
    wxString list;
    for (const wxString& store : stores)
        list << (list.empty() ? wxS("") : wxS(", ")) << store;
    return wxS("array(") + list + wxS(")");
}

wxString OwnVariables(const CBriselObject& object, const wxString& code, std::initializer_list<const char*> names)
{
    // The id as an identifier: letters, digits and "_" stay, any other
    // character becomes "_" and its code, so that two ids stay two names.
    wxString suffix;
    for (wxUniChar c : object.m_strID)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            suffix += c;
        else
            suffix << wxS("_") << wxString::Format(wxS("%X"), static_cast<unsigned>(c.GetValue())) << wxS("_");
    }
    if (suffix.empty())
        return code;
    auto identifierChar = [](wxUniChar c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    };
    wxString renamed;
    renamed.reserve(code.length() + 64);
    const size_t length = code.length();
    size_t i = 0;
    while (i < length)
    {
        const wxUniChar c = code[i];
        if (c != '$')
        {
            renamed += c;
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < length && identifierChar(code[end]))
            ++end;
        const wxString name = code.Mid(i + 1, end - i - 1);
        renamed << wxS("$") << name;
        for (const char* own : names)
            if (name == own)
            {
                renamed << wxS("_") << suffix;
                break;
            }
        i = end;
    }
    return renamed;
}

wxString OwnFormVariables(const CBriselObject& object, const wxString& code)
{
    return OwnVariables(object, code,
                        {"error_message", "db_username", "db_email", "db_fullname", "db_extra", "member_reset",
                         "member_reset_user", "member_reset_token", "member_record", "member_status"});
}
} // namespace MembershipKinds
