// CZizUvudizaProtectedPage: record, copy, canvas look and the guard's PHP.
#include "objects/membership/ZizUvudizaProtectedPage.h"

#include "core/HtmlTextHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/MembershipPageRows.h"
#include "objects/script/WebHtml.h"

#include <algorithm>

// Builds the PHP that stands at the top of a members-only page. GetStartofPageHTML turns the three
// settings (the page for refused visitors, the allowed names and the member store) into a login
// test followed, where names are given, by a test of the member's name; WriteHTMLCode writes
// nothing. GetPublishWarning reads the names with the same parser, so its advice follows the guard
// that is written, and ConvertToForm hands the generated text over as a start-of-page snippet.
// Clone and Serialize both carry the three settings, so a new one has to be added to each.
wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaProtectedPage, CBriselObject);

namespace
{
const wxString kLineEnd = wxS("\r\n");
} // namespace

CZizUvudizaProtectedPage::CZizUvudizaProtectedPage()
{
    CommonConstruct();
}

CZizUvudizaProtectedPage::CZizUvudizaProtectedPage(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

void CZizUvudizaProtectedPage::CommonConstruct()
{
    m_bHideOpacityRow = true;
}

wxString CZizUvudizaProtectedPage::GetName()
{
    return wxS("ProtectedPage");
}

int CZizUvudizaProtectedPage::GetImageIndex()
{
    return 72;
}

int CZizUvudizaProtectedPage::GetURLCount()
{
    return 1;
}

wxString CZizUvudizaProtectedPage::GetURL(int index)
{
    return index == 0 ? m_strAccessDeniedPage : wxString();
}

void CZizUvudizaProtectedPage::SetURL(int index, wxString& url)
{
    if (index == 0)
        m_strAccessDeniedPage = url;
}

bool CZizUvudizaProtectedPage::MapSettings(const CAddressMap& map, wxArrayString& notes)
{
    return MembershipKinds::MapMemberStore(*this, map, m_strMemberStore, notes);
}

wxString CZizUvudizaProtectedPage::GetURLRowName(int index)
{
    return index == 0 ? wxString(MembershipPageRows::AccessDeniedPage) : wxString();
}

bool CZizUvudizaProtectedPage::HasAnimations()
{
    return false;
}

void CZizUvudizaProtectedPage::OnEditProperties()
{
}

void CZizUvudizaProtectedPage::FreeMemory()
{
    // The logo stays: it is small and drawn on every paint.
}

void CZizUvudizaProtectedPage::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Works on a copy because the rectangle arrives const. Only the size is raised, the position
    // stays: 30 by 60 becomes 48 by 60.
    wxRect fitted = rect;
    fitted.width = std::max(fitted.width, 48);
    fitted.height = std::max(fitted.height, 48);
    CBriselObject::MoveTo(fitted, view);
}

CBriselObject* CZizUvudizaProtectedPage::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // Without both a document and an item the copy is added to no page and is simply handed to the
    // caller.
    CZizUvudizaProtectedPage* clone = new CZizUvudizaProtectedPage(m_rect);
    CloneBaseMembers(clone);
    clone->m_strAccessDeniedPage = m_strAccessDeniedPage;
    clone->m_strAllowUsers = m_strAllowUsers;
    clone->m_strMemberStore = m_strMemberStore;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CZizUvudizaProtectedPage::UseDIV()
{
    return false;
}

bool CZizUvudizaProtectedPage::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // Reading has to repeat the writing order exactly; the member store follows the two strings
    // through the shared helper.
    if (ar.IsStoring())
        ar << m_strAccessDeniedPage << m_strAllowUsers;
    else
        ar >> m_strAccessDeniedPage >> m_strAllowUsers;
    return MembershipKinds::SerializeGuardSettings(ar, m_strMemberStore);
}

void CZizUvudizaProtectedPage::WriteHTMLCode(CPageBuffer& /*out*/, bool /*publish*/)
{
}

// A single pass that collects characters until an unescaped comma. The list "ann, smith\, j,bob"
// gives "ann", "smith, j" and "bob"; a backslash before anything but a comma stays in the name.
wxArrayString CZizUvudizaProtectedPage::AllowedUsers(const wxString& list)
{
    wxArrayString names;
    // Needed before the loop: the Add after it would turn an empty list into one empty name, and
    // callers take a non-empty array to mean that the page is restricted.
    if (list.empty())
        return names;
    wxString name;
    for (size_t i = 0; i < list.length(); ++i)
    {
        const wxUniChar c = list[i];
        if (c == '\\' && i + 1 < list.length() && list[i + 1] == ',')
        {
            name += ',';
            ++i;
        }
        else if (c == ',')
        {
            names.Add(name.Strip(wxString::both));
            name.clear();
        }
        else
            name += c;
    }
    // The last name has no comma behind it, so it is added here.
    names.Add(name.Strip(wxString::both));
    return names;
}

wxString CZizUvudizaProtectedPage::GetStartofPageHTML()
{
    // Off a PHP page the server would send the code to the browser as text, so nothing is
    // generated.
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    const wxString denied = MembershipKinds::DenyCode(*this, GetURLFromSmartLink(m_strAccessDeniedPage));
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    // A visitor without a login in one of the guard's stores, or whose
    // timed login lapsed, is turned away; a timed login that holds is moved
    // on.
    const MembershipKinds::SGuardStores stores = MembershipKinds::GuardStores(*this, m_strMemberStore);
    line(wxS("if (!MemberLoggedIn(") + stores.m_strCode + wxS("))"));
    line(wxS("{"));
    line(wxS("   ") + denied);
    line(wxS("}"));
    const wxArrayString users = AllowedUsers(m_strAllowUsers);
    // Here the deny code stands outside any condition, so a logged-in member reaches it too. An
    // empty list takes neither branch and leaves the login test alone.
    if (!users.empty() && !stores.m_bNamesBound)
    {
        // The names could be members of any of the site's stores: none is
        // taken for another store's member of the same name.
        line(denied);
    }
    else if (!users.empty())
    {
        // For ann and bob the line becomes $users = array('ann', 'bob'); each name is escaped
        // because it lands inside a PHP string literal.
        wxString array = wxS("$users = array(");
        for (size_t i = 0; i < users.size(); ++i)
            array << (i ? wxS(", ") : wxS("")) << wxS("'") << EscapePHPString(users[i]) << wxS("'");
        line(array + wxS(");"));
        // The third argument makes the comparison strict. PHP's loose one treats numeric strings
        // as numbers, so "1e1" would match "10".
        line(wxS("if (!in_array(MemberName(), $users, true))"));
        line(wxS("{"));
        line(wxS("   ") + denied);
        line(wxS("}"));
    }
    line(wxS("?>"));
    return code;
}

wxString CZizUvudizaProtectedPage::GetPublishWarning() const
{
    auto* self = const_cast<CZizUvudizaProtectedPage*>(this);
    if (!MembershipKinds::OnPhpPage(*self))
        return wxString();
    // The last argument tells whether names are given, by the same parse the guard uses.
    return MembershipKinds::GuardStoresProblem(*self, m_strMemberStore, !AllowedUsers(m_strAllowUsers).empty());
}

bool CZizUvudizaProtectedPage::ConvertToForm()
{
    MembershipKinds::AddSnippet(*this, m_rect, CWebHtml::TypeStartOfPage, wxS("Protect Page"), GetStartofPageHTML());
    return true;
}
