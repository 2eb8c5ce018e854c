// The page's custom HTML: the snippets its objects place at the six fixed
// places of the page document, the Page HTML dialog that edits the page's own
// texts beside the generated page, and the page size the objects need.
#include "model/BriselPage.h"

#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>

#include <algorithm>
#include <array>
#include <climits>

namespace
{
// The places of the page document.
enum
{
    PlaceStartOfPage = PageHtmlStartOfPage,
    PlaceHead = PageHtmlHead,
    PlaceBodyTag = PageHtmlInsideBody,
    PlaceAfterBody = PageHtmlAfterBody,
    PlaceBeforeBodyEnd = PageHtmlBeforeBodyEnd,
    PlaceEndOfPage = PageHtmlEndOfPage
};

const int kCustomHtmlCount = 6;
const int kDocTypeXHTML = 2;
} // namespace

wxString CBriselPage::GetPageHtml(int position)
{
    // Types 0 and 1 place a snippet among the objects, not at a fixed place.
    if (position < PlaceStartOfPage || position > PlaceEndOfPage)
        return wxString();
    std::array<wxString, kCustomHtmlCount> texts;
    CollectPageHtml(texts);
    return texts[static_cast<size_t>(position - PlaceStartOfPage)];
}

void CBriselPage::CollectPageHtml(std::array<wxString, 6>& texts)
{
    static_assert(PlaceEndOfPage - PlaceStartOfPage + 1 == kCustomHtmlCount, "six places");
    for (wxString& text : texts)
        text.clear();
    auto at = [&texts](int position) -> wxString& {
        return texts[static_cast<size_t>(position - PlaceStartOfPage)];
    };
    for (CBriselObject* object : m_arrObjects)
    {
        if (!object)
            continue;
        // A page shown by an embedded page contributes its own objects'
        // snippets only, so pages that show each other cannot make this run
        // forever.
        for (int place = PlaceStartOfPage; place <= PlaceEndOfPage; ++place)
        {
            const wxString piece = object->GetPageHtml(place);
            // Texts inside the body start tag are attributes: a blank keeps
            // one from running into the next.
            if (place == PageHtmlInsideBody && !piece.empty() && !at(place).empty())
                at(place) += wxS(' ');
            at(place) += piece;
        }
    }
}

wxSize CBriselPage::CalculatePageSize()
{
    if (!m_bAutoPageSize || m_arrObjects.empty())
        return m_sizePage;
    // The page is as wide as its rightmost object plus the margin of the
    // leftmost one, and reaches down to its lowest object.
    // Rectangles come from the project file: the sums are taken wide and the
    // size kept within int.
    long long right = 10;
    long long bottom = 10;
    long long left = MaxPageSize;
    bool measured = false;
    for (CBriselObject* object : m_arrObjects)
    {
        if (!object)
            continue;
        const wxRect rect = object->GetPosition();
        right = std::max(right, static_cast<long long>(rect.x) + rect.width - 1);
        bottom = std::max(bottom, static_cast<long long>(rect.y) + rect.height - 1);
        left = std::min(left, static_cast<long long>(rect.x));
        measured = true;
    }
    if (!measured)
        return m_sizePage;
    auto clamp = [](long long value) {
        return static_cast<int>(std::min<long long>(std::max<long long>(value, INT_MIN), INT_MAX));
    };
    return wxSize(clamp(left + right), clamp(bottom));
}

void CBriselPage::GetCustomHtml(wxArrayString& texts) const
{
    texts.Clear();
    texts.Add(m_strStartOfPageHtml);
    texts.Add(m_strHeadHtml);
    texts.Add(m_strBodyTagHtml);
    texts.Add(m_strAfterBodyHtml);
    texts.Add(m_strBeforeBodyEndHtml);
    texts.Add(m_strEndOfPageHtml);
}

void CBriselPage::SetCustomHtml(const wxArrayString& texts)
{
    wxString* fields[kCustomHtmlCount] = {&m_strStartOfPageHtml, &m_strHeadHtml,          &m_strBodyTagHtml,
                                          &m_strAfterBodyHtml,   &m_strBeforeBodyEndHtml, &m_strEndOfPageHtml};
    for (size_t i = 0; i < static_cast<size_t>(kCustomHtmlCount); ++i)
        *fields[i] = i < texts.GetCount() ? texts[i] : wxString();
}

wxString CBriselPage::GetPageHtmlPreview()
{
    if (!m_pDoc || !m_pPageItem)
        return wxString();
    CHtmlGenerator generator;
    m_pDoc->InitHtmlGenerator(this, generator);

    // The dialog shows the page's own custom texts at their places itself;
    // the generated page holds only what the objects put there.
    std::array<wxString, kCustomHtmlCount> snippets;
    CollectPageHtml(snippets);
    generator.m_strStartOfPageHTML = snippets[PlaceStartOfPage - PlaceStartOfPage];
    generator.m_strHeadHTML = snippets[PlaceHead - PlaceStartOfPage];
    generator.m_strBodyTagHTML = snippets[PlaceBodyTag - PlaceStartOfPage];
    generator.m_strAfterBodyHTML = snippets[PlaceAfterBody - PlaceStartOfPage];
    generator.m_strBeforeBodyEndHTML = snippets[PlaceBeforeBodyEnd - PlaceStartOfPage];
    generator.m_strEndOfPageHTML = snippets[PlaceEndOfPage - PlaceStartOfPage];

    // What only publishing needs: the responsive layouts, the jQuery version
    // of the page, web fonts, key-frame animations, form storage, the
    // "!important" forms and the rotate and toggle actions.
    generator.m_BreakPoints.DoEmpty();
    generator.m_bViewport = false;
    generator.m_bBreakpointFlag = false;
    generator.m_nJQueryVersion = CHtmlGenerator().m_nJQueryVersion;
    generator.m_WebFonts.Clear();
    generator.m_UsedFonts.Clear();
    generator.m_KeyFrames.DoEmpty();
    generator.m_bWebStorage = false;
    generator.m_bKeepInlineStyles = false;
    generator.m_bRotate = false;
    generator.m_bToggle = false;
    generator.m_bToggleStyle = false;

    // The page's own objects only: a master page is not merged in.
    wxString html = generator.GetHTML(m_pPageItem, m_arrObjects, wxEmptyString);
    if (m_nDocType == kDocTypeXHTML)
        html = CHtmlGenerator::ConvertToXML(html);
    return html;
}

void CBriselPage::OnPageHTML()
{
    CBriselUi* ui = CBriselUi::Get();
    if (!ui)
        return;
    const wxString generated = GetPageHtmlPreview();
    wxArrayString texts;
    GetCustomHtml(texts);
    if (!ui->EditPageHtml(generated, texts, m_nInitialInsertionPoint))
        return;
    // One undo step when a text changed; the page is generated again even
    // when nothing was edited.
    CPageChange change(m_pDoc, m_pPageItem);
    SetCustomHtml(texts);
    change.Commit(CPageChange::Accepted);
}
