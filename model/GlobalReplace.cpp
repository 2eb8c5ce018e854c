/*
 * Carries out one search and replace, over a single page or the whole site. Apply collects the
 * pages and wraps each in a CPageChange, while ApplyToPage hands the old and new values to the
 * page method for the chosen property. The filter string built by MakeFilter goes along with each
 * call to limit the object groups, and GetObjectGroup tells which group a toolbox image index
 * belongs to.
 */
#include "model/GlobalReplace.h"

#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"

#include <climits>
#include <vector>

namespace
{
// Two colours are the same when both are unset or both are set alike.
bool SameColour(const wxColour& a, const wxColour& b)
{
    if (!a.IsOk() || !b.IsOk())
        return a.IsOk() == b.IsOk();
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha();
}

// A run of image indexes, both ends included; a single index has first equal to last.
struct SGroupRange
{
    int first;
    int last;
    CGlobalReplace::EFilterGroup group;
};

// Toolbox image indexes of the object kinds, by group; every other index
// belongs to "Other".
const SGroupRange kGroupRanges[] = {
    {4, 4, CGlobalReplace::GroupDrawingTools},   {22, 22, CGlobalReplace::GroupDrawingTools},
    {38, 42, CGlobalReplace::GroupDrawingTools}, {7, 14, CGlobalReplace::GroupForms},
    {48, 48, CGlobalReplace::GroupForms},        {3, 3, CGlobalReplace::GroupImages},
    {21, 21, CGlobalReplace::GroupImages},       {30, 31, CGlobalReplace::GroupImages},
    {34, 34, CGlobalReplace::GroupImages},       {45, 45, CGlobalReplace::GroupImages},
    {64, 64, CGlobalReplace::GroupImages},       {49, 56, CGlobalReplace::GroupjQueryUI},
    {58, 60, CGlobalReplace::GroupjQueryUI},     {65, 75, CGlobalReplace::GroupLoginTools},
    {23, 27, CGlobalReplace::GroupNavigation},   {44, 44, CGlobalReplace::GroupNavigation},
    {46, 46, CGlobalReplace::GroupNavigation},   {57, 57, CGlobalReplace::GroupNavigation},
    {78, 78, CGlobalReplace::GroupNavigation},   {1, 1, CGlobalReplace::GroupText},
    {5, 6, CGlobalReplace::GroupText},           {81, 81, CGlobalReplace::GroupText},
};
} // namespace

// A kind of 0 matches fields of every kind; any other value must equal fieldKind. As SameColour
// treats two unset colours as equal, an unset oldColour gives newColour to fields that have no
// colour yet.
void ReplaceColorHelper(wxColour& colour, wxColour oldColour, wxColour newColour, int kind, int fieldKind)
{
    if (SameColour(colour, oldColour) && (kind == 0 || kind == fieldKind))
        colour = newColour;
}

// The ranges do not overlap, so their order in the table does not matter. Index 57 lies between
// two jQuery UI ranges but belongs to navigation, and 43 is in no range and gives GroupOther.
CGlobalReplace::EFilterGroup CGlobalReplace::GetObjectGroup(int imageIndex)
{
    for (const SGroupRange& range : kGroupRanges)
    {
        if (imageIndex >= range.first && imageIndex <= range.last)
            return range.group;
    }
    return GroupOther;
}

// Writes one mark per group in enum order, so a group is known by its position: with only the
// second group included, the text starts "0|1|0|".
wxString CGlobalReplace::MakeFilter(const bool included[GroupCount])
{
    wxString filter;
    for (int i = 0; i < GroupCount; ++i)
        filter << (included[i] ? "1|" : "0|");
    return filter;
}

// Reads " 12 " as 12, while "12pt", an empty text or a number beyond int gives 0. A result of 0
// therefore does not tell a typed zero from unreadable text.
int CGlobalReplace::ParseFontSize(const wxString& text)
{
    long size = 0;
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    if (!trimmed.ToLong(&size) || size < INT_MIN || size > INT_MAX)
        return 0;
    return static_cast<int>(size);
}

void CGlobalReplace::ApplyToPage(CBriselPage& page)
{
    switch (m_nProperty)
    {
    case PropertyColor:
        page.ReplaceColor(m_colOld, m_colNew, m_nColorKind, m_strFilter);
        break;
    case PropertyFile:
        page.ReplaceFileName(m_strOld, m_strNew, m_strFilter);
        break;
    case PropertyFontFamily:
        page.ReplaceFontName(m_strOld, m_strNew, m_strFilter);
        break;
    case PropertyFontSize:
        page.ReplaceFontSize(ParseFontSize(m_strOld), ParseFontSize(m_strNew), m_strFilter);
        break;
    case PropertyText:
        page.ReplaceText(m_strOld, m_strNew, m_strFilter, m_bMatchCase, m_bWholeWord);
        break;
    case PropertyURL:
        page.ReplaceURL(m_strOld, m_strNew, m_strFilter);
        break;
    case PropertyID:
        // The pages of one run share this list, so refused ids from all of them add up in it.
        page.ReplaceObjectID(m_strOld, m_strNew, m_strFilter, m_bMatchCase, m_bWholeWord, &m_arrRefusedIDs);
        break;
    }
}

// With m_bEntireSite set, item is ignored; without it, a null item leaves no pages and the result
// is 0.
int CGlobalReplace::Apply(CBriselDoc& doc, CBriselPageItem* item)
{
    // Emptied once per run, before the loop, so that the list speaks of this run alone.
    m_arrRefusedIDs.Clear();
    std::vector<CBriselPageItem*> pages;
    if (m_bEntireSite)
        doc.GetAllPages(pages);
    else if (item)
        pages.push_back(item);

    int changed = 0;
    for (CBriselPageItem* page : pages)
    {
        CBriselPage& target = page->m_Page;
        // Fills in the links back to the document and page item where they are still missing,
        // before the change is opened and the page's replace methods run.
        if (!target.m_pDoc)
            target.m_pDoc = &doc;
        if (!target.m_pPageItem)
            target.m_pPageItem = page;
        // Opened before the replacement and committed after it; a page counts as changed only when
        // Commit returns true.
        CPageChange change(&doc, page);
        ApplyToPage(target);
        if (change.Commit(0))
            ++changed;
    }
    return changed;
}
