// CZizUvudizaUserRedirect: record, copy, canvas look and the guard's PHP.
#include "objects/membership/ZizUvudizaUserRedirect.h"

#include "core/HtmlTextHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/MembershipSettings.h"
#include "objects/membership/MembershipPageRows.h"
#include "objects/script/WebHtml.h"

#include <algorithm>

// Generates the PHP that guards a page: a visitor who is not logged in meets the denial code, and
// after it each rule compares the member's name and redirects on a match. The rules are two
// parallel arrays in which entry n of the users belongs to entry n of the pages, so whatever
// changes one must keep the other in step. The link methods show the same data as one numbered
// list, with the Access Denied Page at 0 and rule n at n + 1. All output comes from
// GetStartofPageHTML, which ConvertToForm reuses for its snippet.
wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaUserRedirect, CBriselObject);

namespace
{
const wxString kLineEnd = wxS("\r\n");
const wxString kPageLink = wxS("smartlink://page");
} // namespace

CZizUvudizaUserRedirect::CZizUvudizaUserRedirect()
{
    CommonConstruct();
}

CZizUvudizaUserRedirect::CZizUvudizaUserRedirect(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

void CZizUvudizaUserRedirect::CommonConstruct()
{
    m_bHideOpacityRow = true;
}

wxString CZizUvudizaUserRedirect::GetName()
{
    return wxS("UserRedirect");
}

int CZizUvudizaUserRedirect::GetImageIndex()
{
    return 75;
}

bool CZizUvudizaUserRedirect::HasAnimations()
{
    return false;
}

void CZizUvudizaUserRedirect::FreeMemory()
{
}

int CZizUvudizaUserRedirect::GetURLCount()
{
    return 1 + static_cast<int>(m_arrRulePages.size());
}

wxString CZizUvudizaUserRedirect::GetURL(int index)
{
    if (index == 0)
        return m_strAccessDeniedPage;
    // Index 2 reads m_arrRulePages[1]. An index below 0 or past the last rule gives an empty
    // string.
    return index > 0 && index <= static_cast<int>(m_arrRulePages.size()) ? m_arrRulePages[index - 1] : wxString();
}

// Uses the same numbering as GetURL, so a link read at an index can be written back at that index.
// An index out of range changes nothing.
void CZizUvudizaUserRedirect::SetURL(int index, wxString& url)
{
    if (index == 0)
        m_strAccessDeniedPage = url;
    else if (index > 0 && index <= static_cast<int>(m_arrRulePages.size()))
        m_arrRulePages[index - 1] = url;
}

wxString CZizUvudizaUserRedirect::GetURLItemName(int index)
{
    // Bounded by the users, not the pages, as it reads that array. The Access Denied Page at 0
    // belongs to no user and gives an empty name.
    return index > 0 && index <= static_cast<int>(m_arrRuleUsers.size()) ? m_arrRuleUsers[index - 1] : wxString();
}

bool CZizUvudizaUserRedirect::MapSettings(const CAddressMap& map, wxArrayString& notes)
{
    return MembershipKinds::MapMemberStore(*this, map, m_strMemberStore, notes);
}

wxString CZizUvudizaUserRedirect::GetURLRowName(int index)
{
    if (index == 0)
        return MembershipPageRows::AccessDeniedPage;
    return index > 0 && index <= static_cast<int>(m_arrRulePages.size()) ? wxString(MembershipPageRows::RedirectRules)
                                                                          : wxString();
}

void CZizUvudizaUserRedirect::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Raises a small size to 48 by 48 and keeps the position: a width of 30 and a height of 60
    // become 48 and 60.
    wxRect fitted = rect;
    fitted.width = std::max(fitted.width, 48);
    fitted.height = std::max(fitted.height, 48);
    CBriselObject::MoveTo(fitted, view);
}

CBriselObject* CZizUvudizaUserRedirect::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaUserRedirect* clone = new CZizUvudizaUserRedirect(m_rect);
    CloneBaseMembers(clone);
    // The guard's own fields are copied before the document receives the clone. A field added to
    // the class needs a line here as well as in Serialize.
    clone->m_strAccessDeniedPage = m_strAccessDeniedPage;
    clone->m_arrRuleUsers = m_arrRuleUsers;
    clone->m_arrRulePages = m_arrRulePages;
    clone->m_strMemberStore = m_strMemberStore;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CZizUvudizaUserRedirect::UseDIV()
{
    return false;
}

// Only ever adds empty entries, so no rule text is lost: 3 users and 1 page become 3 and 3. A rule
// padded with an empty page is later left out, because IsRulePage refuses an empty link.
void CZizUvudizaUserRedirect::PadRules(wxArrayString& users, wxArrayString& pages)
{
    while (users.size() < pages.size())
        users.Add(wxString());
    while (pages.size() < users.size())
        pages.Add(wxString());
}

bool CZizUvudizaUserRedirect::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // The order of the reads must stay that of the writes: base record, denied page, users, pages,
    // then the member store. Moving one would make stored projects read wrongly.
    if (ar.IsStoring())
        ar << m_strAccessDeniedPage;
    else
        ar >> m_strAccessDeniedPage;
    SerializeStringArray(ar, m_arrRuleUsers);
    SerializeStringArray(ar, m_arrRulePages);
    if (!ar.IsStoring())
        PadRules(m_arrRuleUsers, m_arrRulePages);
    return MembershipKinds::SerializeGuardSettings(ar, m_strMemberStore);
}

void CZizUvudizaUserRedirect::WriteHTMLCode(CPageBuffer& /*out*/, bool /*publish*/)
{
}

bool CZizUvudizaUserRedirect::IsRulePage(const wxString& link, CBriselPageItem* own)
{
    if (link.empty())
        return false;
    if (!link.StartsWith(kPageLink))
        return true;
    long id = -1;
    if (!link.Mid(kPageLink.length()).ToLong(&id))
        return false;
    return !own || id != own->m_nPageID;
}

wxString CZizUvudizaUserRedirect::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    const wxString denied = MembershipKinds::DenyCode(*this, GetURLFromSmartLink(m_strAccessDeniedPage));
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    const MembershipKinds::SGuardStores stores = MembershipKinds::GuardStores(*this, m_strMemberStore);
    // The login test is written ahead of the rules, which compare the name of a member who is
    // logged in.
    line(wxS("if (!MemberLoggedIn(") + stores.m_strCode + wxS("))"));
    line(wxS("{"));
    line(wxS("   ") + denied);
    line(wxS("}"));
    // A rule names a member of the guard's store: where the names could be
    // members of any of the site's stores, no rule sends another store's
    // member of the same name on.
    const size_t count = stores.m_bNamesBound ? std::min(m_arrRuleUsers.size(), m_arrRulePages.size()) : 0;
    // The smaller length keeps both indexes in range should the public lists differ in size.
    for (size_t n = 0; n < count; ++n)
    {
        // A rule without a page, or one that sends to this page, would send
        // the member round in circles: it is left out.
        wxString link = m_arrRulePages[n];
        if (!IsRulePage(link, m_pPageItem))
            continue;
        const wxString url = GetURLFromSmartLink(link);
        // The first filter saw the stored link; this one sees the address it resolves to, and
        // drops a rule whose page yields no usable address.
        if (url.empty() || url == wxS("#"))
            continue;
        // The name stands in a single-quoted PHP literal, so quotes in it must be escaped. The
        // comparison is exact, upper and lower case included.
        line(wxS("if (MemberName() === '") + EscapePHPString(m_arrRuleUsers[n]) + wxS("')"));
        line(wxS("{"));
        line(wxS("   MemberRedirect(") + MembershipPageCode(url) + wxS(");"));
        line(wxS("}"));
    }
    line(wxS("?>"));
    return code;
}

wxString CZizUvudizaUserRedirect::GetPublishWarning() const
{
    // The helpers take a non-const object, hence the cast. A page that is not PHP gets no guard
    // code, and so no warning from here either.
    auto* self = const_cast<CZizUvudizaUserRedirect*>(this);
    if (!MembershipKinds::OnPhpPage(*self))
        return wxString();
    return MembershipKinds::GuardStoresProblem(*self, m_strMemberStore, !m_arrRuleUsers.empty());
}

bool CZizUvudizaUserRedirect::ConvertToForm()
{
    // The snippet receives the PHP as generated at this moment, with the rules the object holds
    // now.
    MembershipKinds::AddSnippet(*this, m_rect, CWebHtml::TypeStartOfPage, wxS("User Redirect"),
                                                    GetStartofPageHTML());
    return true;
}
