// CWebSearch: fields and defaults, the record, copying, the canvas look and
// the box's share of the project-wide find-and-replace.
#include "objects/form/WebSearch.h"
#include "core/StoredGeometry.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/KindInsertion.h"
#include "objects/form/WebButton.h"
#include "objects/form/FieldSupport.h"

// Keeps the search box's settings complete and in step through construction, loading, saving,
// copying and project-wide replacing, and leaves the text field itself to the edit box it derives
// from. Both constructors start from the same defaults, which a loaded record then overwrites. The
// defaults, the record and the copy go through the same settings, so a new one has to be added to
// all three. Whether found words are highlighted is not stored but worked out from four colours.
// When an insertion ends, a button is placed beside the box and tied to it only through the
// published script's searchPage function.
wxIMPLEMENT_DYNAMIC_CLASS(CWebSearch, CWebEditbox);

using FieldSupport::Item;

CWebSearch::CWebSearch()
{
    SetDefaults();
}

CWebSearch::CWebSearch(const wxRect& rect) : CWebEditbox(rect)
{
    SetDefaults();
}

CWebSearch::~CWebSearch() = default;

// Runs in the constructor bodies, after the edit box's own constructor, so the base members set at
// the end replace what the edit box chose for them.
void CWebSearch::SetDefaults()
{
    m_hintText = wxS("Search this website");
    m_enableAutoComplete = false;
    m_resultType = NewWindow;
    m_resultFrame.clear();
    m_resultsTextColor = wxColour(0, 0, 0);
    m_linkColor = wxColour(0, 0, 255);
    m_reservedColor = wxColour(255, 0, 0);
    m_resultsBackgroundColor = wxColour(255, 255, 255);
    m_closeLabel = wxS("Close");
    m_descriptionLabel = wxS("Description: ");
    m_keywordsLabel = wxS("Keywords: ");
    m_noResultsLabel = wxS("No results");
    m_resultsFontFamily = wxS("Arial");
    m_resultsFontSize = 10;
    // The whole popup record is reset first and the two flags are set afterwards; the other way
    // round the reset would wipe them.
    m_resultPopup = CPopupWindowInfo();
    m_resultPopup.m_bResizable = true;
    m_resultPopup.m_bScrollBars = true;
    m_displayKeywords = true;
    m_displayDescription = false;
    m_resultsPadding = 2;
    m_resultCountLabel = wxS(" result(s) found for search term: ");
    // Copies of the two colours set above, so these lines must stay below them. Equal pairs make
    // HighlightsTerms return false, and a new box therefore starts without highlighting.
    m_termsColor = m_resultsTextColor;
    m_termsHighlightColor = m_resultsBackgroundColor;
    m_resultId.clear();
    m_resultPage.clear();

    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 1;
    m_bHideOpacityRow = true;
}

// One differing pair is enough. With black text on white, setting m_termsColor to red returns
// true; so does changing m_resultsTextColor while m_termsColor stays black.
bool CWebSearch::HighlightsTerms() const
{
    return m_termsColor != m_resultsTextColor || m_termsHighlightColor != m_resultsBackgroundColor;
}

wxString CWebSearch::FormId() const
{
    return m_strID + wxS("_form");
}

wxString CWebSearch::GetName()
{
    return wxS("SiteSearch");
}

int CWebSearch::GetImageIndex()
{
    return 61;
}

// The result page is the one link, at index 0. For another index GetURL and GetURLRowName return
// an empty string and SetURL changes nothing.
int CWebSearch::GetURLCount()
{
    return 1;
}

wxString CWebSearch::GetURL(int index)
{
    return index == 0 ? m_resultPage : wxString();
}

void CWebSearch::SetURL(int index, wxString& url)
{
    if (index == 0)
        m_resultPage = url;
}

wxString CWebSearch::GetURLRowName(int index)
{
    return index == 0 ? wxString(ResultPageRow) : wxString();
}

bool CWebSearch::IncludeTheme()
{
    return m_resultType == OtherObject;
}

bool CWebSearch::HasEvents()
{
    return false;
}

bool CWebSearch::UseDIV()
{
    return false;
}

void CWebSearch::OnEditProperties()
{
}

void CWebSearch::MoveTo(const wxRect& rect, CBriselView* view)
{
    CWebEditbox::MoveTo(rect, view);
}

void CWebSearch::Draw(wxDC* dc)
{
    // The edit box draws m_placeholder, so the hint is copied there first. That member is derived
    // here: a value put into it elsewhere is lost at the next drawing.
    m_placeholder = m_hintText;
    CWebEditbox::Draw(dc);
}

bool CWebSearch::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    // A background picture that could not be copied is reported, as for the
    // edit box.
    return CWebEditbox::CopyObjectSpecificFiles(folder, onlyModified);
}

// ---- Record -------------------------------------------------------------------

bool CWebSearch::Serialize(wxSerialize& ar)
{
    // The edit box's part comes first; if it fails, none of the search box's own fields is
    // touched.
    if (!CWebEditbox::Serialize(ar))
        return false;
    // One sequence of calls serves the whole record, and its order is not that of the
    // declarations: m_noResultsLabel follows the results font size, and m_resultId comes before
    // m_resultCountLabel. Reordering the calls would put values of existing projects into the
    // wrong fields.
    Item(ar, m_hintText);
    Item(ar, m_enableAutoComplete);
    Item(ar, m_resultType);
    Item(ar, m_resultFrame);
    m_resultPopup.Serialize(ar);
    SerializeColor(ar, m_resultsTextColor);
    SerializeColor(ar, m_linkColor);
    SerializeColor(ar, m_reservedColor);
    SerializeColor(ar, m_resultsBackgroundColor);
    Item(ar, m_closeLabel);
    Item(ar, m_descriptionLabel);
    Item(ar, m_keywordsLabel);
    Item(ar, m_resultsFontFamily);
    Item(ar, m_resultsFontSize);
    Item(ar, m_noResultsLabel);
    Item(ar, m_displayKeywords);
    Item(ar, m_displayDescription);
    Item(ar, m_resultsPadding);
    Item(ar, m_resultId);
    Item(ar, m_resultCountLabel);
    SerializeColor(ar, m_termsColor);
    SerializeColor(ar, m_termsHighlightColor);
    Item(ar, m_resultPage);
    return ar.IsOk();
}

void CWebSearch::ClampStoredNumbers()
{
    CWebEditbox::ClampStoredNumbers();
    // Limits the results padding to 0 through 99, so a stored 150 becomes 99 and a stored -5
    // becomes 0.
    storedgeometry::ClampEach({{m_resultsPadding, 0, 99}});
}

// ---- Copying ------------------------------------------------------------------

CBriselObject* CWebSearch::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebSearch* clone = new CWebSearch(m_rect);
    CloneBaseMembers(clone);
    // Every setting of the edit box's record, so that a copy is saved as
    // its original is.
    CopyEditboxSettings(clone);

    clone->m_hintText = m_hintText;
    clone->m_enableAutoComplete = m_enableAutoComplete;
    clone->m_resultType = m_resultType;
    clone->m_resultFrame = m_resultFrame;
    clone->m_resultsTextColor = m_resultsTextColor;
    clone->m_linkColor = m_linkColor;
    clone->m_reservedColor = m_reservedColor;
    clone->m_resultsBackgroundColor = m_resultsBackgroundColor;
    clone->m_closeLabel = m_closeLabel;
    clone->m_descriptionLabel = m_descriptionLabel;
    clone->m_keywordsLabel = m_keywordsLabel;
    clone->m_noResultsLabel = m_noResultsLabel;
    clone->m_resultsFontFamily = m_resultsFontFamily;
    clone->m_resultsFontSize = m_resultsFontSize;
    clone->m_resultPopup = m_resultPopup;
    clone->m_displayKeywords = m_displayKeywords;
    clone->m_displayDescription = m_displayDescription;
    clone->m_resultsPadding = m_resultsPadding;
    clone->m_resultCountLabel = m_resultCountLabel;
    clone->m_termsColor = m_termsColor;
    clone->m_termsHighlightColor = m_termsHighlightColor;
    clone->m_resultId = m_resultId;
    clone->m_resultPage = m_resultPage;
    // Without a document the copy is returned without being added to one. The identity is copied
    // last, after the document has taken the copy in.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Find and replace -----------------------------------------------------------

void CWebSearch::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CWebEditbox::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_resultsTextColor, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_linkColor, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_termsColor, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_termsHighlightColor, oldColour, newColour, kind, 4);
    // The results background is replaced under kind 1, unlike the colours above. m_reservedColor
    // is left alone, since neither the style rules nor the script settings use it.
    ReplaceColorHelper(m_resultsBackgroundColor, oldColour, newColour, kind, 1);
}

void CWebSearch::ReplaceFontName(wxString& oldName, wxString& newName)
{
    CWebEditbox::ReplaceFontName(oldName, newName);
    // The whole name must match, case included: replacing "Arial" leaves "Arial Black" as it is.
    if (m_resultsFontFamily == oldName)
        m_resultsFontFamily = newName;
}

void CWebSearch::ReplaceFontSize(int oldSize, int newSize)
{
    CWebEditbox::ReplaceFontSize(oldSize, newSize);
    if (m_resultsFontSize == oldSize)
        m_resultsFontSize = newSize;
}

void CWebSearch::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The box's own texts only: the edit box's value and title stay.
    for (wxString* text : {&m_hintText, &m_closeLabel, &m_descriptionLabel, &m_keywordsLabel, &m_noResultsLabel,
                           &m_resultCountLabel})
        ReplaceWithOptions(*text, find, replace, wholeWord, matchCase);
}

bool CWebSearch::FinishInsertion(CKindInsertion& insertion)
{
    // The drag is ended before the early return below, so that it also ends for a box that has no
    // document or page yet.
    if (insertion.endDrag)
        insertion.endDrag();
    if (!m_pDoc || !m_pPageItem)
        return true;
    // A new box comes with its "Search" button beside it, a plain button
    // that runs the search, and the site is published with the index the
    // box searches.
    CWebButton* button =
        new CWebButton(wxRect(m_rect.x + m_rect.width + 3, m_rect.y, 96, 25), CWebButton::PushButton);
    // The button gets its document, page and view before it is given a font, added and styled. Its
    // place is 3 pixels right of the box: a box at x 100 with width 200 puts it at x 303, level
    // with the box's top.
    button->m_pDoc = m_pDoc;
    button->m_pPageItem = m_pPageItem;
    button->m_pView = insertion.view;
    button->m_fieldName = wxS("Search");
    button->m_value = wxS("Search");
    button->m_stateOrType = 0;
    CEventEx click;
    click.m_strEvent = wxS("onclick");
    click.m_nAction = CEventEx::ActionJavascript;
    // The button stands outside the box's form and cannot submit it, so it calls the script
    // directly. The call names no box: searchPage takes the one whose field had the focus last,
    // else the first registered.
    click.m_strScript = wxS("searchPage()");
    button->m_arrEvents.Add(click);
    CBriselPage& page = m_pPageItem->m_Page;
    wxString family = page.m_strFontFamily;
    button->SetDefaultFont(family, page.m_nFontSize, page.m_colText);
    m_pDoc->Add(m_pPageItem, button);
    button->UpdateFromStyle();
    // Without the index the script finds no SearchDatabase, works with an empty list and answers
    // each search with the no-results label.
    m_pDoc->m_bGenerateSearchIndex = true;
    m_pDoc->m_bGeometryChanged = true;
    return true;
}
