#include "objects/table/WebTableCell.h"
#include "core/PageBuffer.h"

#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/HtmlPreview.h"
#include "model/PageChange.h"
#include "objects/table/WebTable.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(CWebTableCell, CWebText);

const wchar_t* const CWebTableCell::Placeholder =
    L"<font style=\"font-size:13px\" color=\"#000000\" face=\"Arial\">&nbsp;</font>";

namespace
{
// A context with the canvas's font metrics for measuring text: the main
// window's, or a memory context where there is no window (publishing, tests).
std::unique_ptr<wxDC> MeasuringDC()
{
    CBriselUi* ui = CBriselUi::Get();
    if (wxWindow* window = ui ? ui->GetMainWindow() : nullptr)
        return std::make_unique<wxClientDC>(window);
    static wxBitmap bitmap(1, 1);
    return std::make_unique<wxMemoryDC>(bitmap);
}

// Runs of spaces in the words of a text keep their width in the browser:
// three spaces become a non-breaking space and two spaces, then two spaces
// a non-breaking space and one, each pass repeated until nothing is left to
// replace. Markup is left alone: a tag's attribute values keep their spaces.
wxString KeepSpaceRuns(const wxString& html)
{
    wxString result;
    result.reserve(html.length());
    size_t start = 0;
    while (start < html.length())
    {
        const size_t tag = html.find('<', start);
        wxString words = html.substr(start, tag == wxString::npos ? wxString::npos : tag - start);
        while (words.Replace(wxS("   "), wxS("&nbsp;  ")) > 0)
        {
        }
        while (words.Replace(wxS("  "), wxS("&nbsp; ")) > 0)
        {
        }
        result << words;
        if (tag == wxString::npos)
            break;
        const size_t end = html.find('>', tag);
        if (end == wxString::npos)
        {
            result << html.substr(tag);
            break;
        }
        result << html.substr(tag, end + 1 - tag);
        start = end + 1;
    }
    return result;
}
} // namespace

CWebTableCell::CWebTableCell()
{
    CommonConstruct();
}

CWebTableCell::CWebTableCell(const wxRect& rect) : CWebText(rect)
{
    CommonConstruct();
}

void CWebTableCell::CommonConstruct()
{
    m_dWidth = 0.0;
    m_dHeight = 0.0;
    m_nColSpan = 1;
    m_nRowSpan = 1;
    m_colBorder = wxColour(192, 192, 192);
    m_nBorderStyle = 0;
}

int CWebTableCell::GetColumn()
{
    if (!m_pTable)
        return -1;
    for (int i = 0; i < m_pTable->m_nColumns; ++i)
        for (int j = 0; j < m_pTable->m_nRows; ++j)
            if (m_pTable->m_pCells[i][j].pCell == this)
                return i;
    return -1;
}

int CWebTableCell::GetRow()
{
    if (!m_pTable)
        return -1;
    for (int i = 0; i < m_pTable->m_nColumns; ++i)
        for (int j = 0; j < m_pTable->m_nRows; ++j)
            if (m_pTable->m_pCells[i][j].pCell == this)
                return j;
    return -1;
}

int CWebTableCell::GetWidth()
{
    if (m_nColSpan <= 1 || !m_pTable)
        return static_cast<int>(m_dWidth);
    const int column = GetColumn();
    double width = m_dWidth;
    if (column >= 0)
    {
        // A span reaching past the grid counts only the columns there are.
        const int last = std::min(column + m_nColSpan, m_pTable->m_nColumns);
        for (int i = column + 1; i < last; ++i)
            width += m_pTable->GetColumnWidth(i);
    }
    return static_cast<int>(width);
}

double CWebTableCell::GetTableCellHeight() const
{
    double height = m_dHeight;
    if (m_nRowSpan > 1 && m_pTable)
    {
        const int row = const_cast<CWebTableCell*>(this)->GetRow();
        if (row >= 0)
        {
            const int last = std::min(row + m_nRowSpan, m_pTable->m_nRows);
            for (int j = row + 1; j < last; ++j)
                height += m_pTable->GetRowHeight(j);
        }
    }
    return height;
}

void CWebTableCell::SetBackgroundImage(const wxString& file)
{
    if (file.IsSameAs(m_strBackgroundImage, false))
        return;
    m_strBackgroundImage = file;
    m_BackgroundImage.Destroy();
    m_bAssetsModified = true;
}

bool CWebTableCell::OnKeyDown(unsigned key, unsigned modifiers, unsigned flags)
{
    return m_pTable ? m_pTable->OnKeyDown(key, modifiers, flags) : false;
}

wxSize CWebTableCell::CalculateMinSize(wxDC* dc, int width)
{
    return CWebText::CalculateMinSize(dc, width);
}

// ---- Drawing, moving, editing ------------------------------------------------------

void CWebTableCell::Draw(wxDC* dc)
{
    CWebText::Draw(dc);
}

void CWebTableCell::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (m_bEditing || m_strPlaceholder.empty())
    {
        // The rectangle alone: re-laying the text out belongs to the editor.
        if (view)
            CBriselObject::MoveTo(rect, view);
        else
            m_rect = rect;
        if (m_bEditing && m_pTable)
            m_pTable->OnCellSizeChanged(this);
        return;
    }
    std::unique_ptr<wxDC> dc = MeasuringDC();
    wxSize minimum = CalculateMinSize(dc.get(), rect.width);
    minimum.x += 2;
    wxRect result = rect;
    if (rect.width < minimum.x)
    {
        result.x = m_rect.x;
        result.width = minimum.x;
    }
    if (rect.height < minimum.y)
    {
        result.y = m_rect.y;
        result.height = minimum.y;
    }
    if (result.width != m_rect.width || result.height != m_rect.height)
        GetBuffer().Invalidate(wxRICHTEXT_ALL);
    m_rect = result;
}

void CWebTableCell::OnOpen(CBriselView* view)
{
    if (GetBuffer().IsEmpty())
        Initialize(wxS(" "), view);
    CWebText::OnOpen(view);
}

void CWebTableCell::OnEditProperties()
{
}

int CWebTableCell::GetObjectHtmlMode()
{
    return CHtmlPreview::ModeCell;
}

bool CWebTableCell::EditCellHtml()
{
    CBriselUi* ui = CBriselUi::Get();
    if (!ui)
        return false;
    CHtmlPreview::SObjectHtml html;
    html.m_nMode = CHtmlPreview::ModeCell;
    html.m_strObjectHtml = GetHTMLCode(true);
    html.m_strBeforeTag = m_strBeforeTag;
    html.m_strInsideTag = m_strInsideTag;
    html.m_strAfterTag = m_strAfterTag;
    html.m_strCustomStyle = m_strCustomStyle;
    html.m_strInsideAnchorOrCell = m_strInsideCell;
    html.m_bHasInsideAnchor = true;
    if (!ui->EditObjectHtml(html))
        return false;
    m_strAfterTag = html.m_strAfterTag;
    m_strInsideTag = html.m_strInsideTag;
    m_strBeforeTag = html.m_strBeforeTag;
    m_strInsideCell = html.m_strInsideAnchorOrCell;
    return true;
}

void CWebTableCell::OnEditHTML()
{
    // One undo step when a text changed; the cell's page is its table's.
    CPageChange change(m_pDoc, m_pPageItem);
    if (EditCellHtml())
        change.Commit(CPageChange::Refresh);
}

wxColour CWebTableCell::GetDocumentBackgroundColor()
{
    if (m_pTable)
        return m_pTable->GetFillColor();
    return CBriselObject::GetDocumentBackgroundColor();
}

// ---- Copying and archive ---------------------------------------------------------------

CBriselObject* CWebTableCell::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebTableCell* clone = new CWebTableCell(m_rect);
    clone->m_nHorizontalAlign = m_nHorizontalAlign;
    clone->m_nVerticalAlign = m_nVerticalAlign;
    clone->m_strAfterTag = m_strAfterTag;
    clone->m_strInsideTag = m_strInsideTag;
    clone->m_strBeforeTag = m_strBeforeTag;
    clone->m_colFill = m_colFill;
    clone->m_strPlaceholder = m_strPlaceholder;
    clone->m_strBackgroundImage = m_strBackgroundImage;
    clone->m_dWidth = m_dWidth;
    clone->m_dHeight = m_dHeight;
    clone->m_nColSpan = m_nColSpan;
    clone->m_nRowSpan = m_nRowSpan;
    clone->m_colBorder = m_colBorder;
    clone->m_nBorderStyle = m_nBorderStyle;
    clone->m_strInsideCell = m_strInsideCell;
    clone->m_nImageRepeat = m_nImageRepeat;
    clone->m_nImageHorizontalPos = m_nImageHorizontalPos;
    clone->m_nImageVerticalPos = m_nImageVerticalPos;
    clone->m_nPaddingLeft = m_nPaddingLeft;
    clone->m_nPaddingTop = m_nPaddingTop;
    clone->m_nPaddingRight = m_nPaddingRight;
    clone->m_nPaddingBottom = m_nPaddingBottom;
    // A cell is never an entry of the page's object list: the copy is only
    // given the document and page, and the table that takes it sets itself.
    clone->m_pDoc = doc;
    clone->m_pPageItem = item;
    return clone;
}

bool CWebTableCell::Serialize(wxSerialize& ar)
{
    CWebText::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_dWidth << m_dHeight << m_nColSpan << m_nRowSpan;
        SerializeColor(ar, m_colBorder);
        ar << m_strInsideCell << m_nImageRepeat << m_nImageHorizontalPos << m_nImageVerticalPos;
        return ar.IsOk();
    }
    ar >> m_dWidth >> m_dHeight >> m_nColSpan >> m_nRowSpan;
    if (m_strPlaceholder.empty())
        m_strPlaceholder = Placeholder;
    SerializeColor(ar, m_colBorder);
    ar >> m_strInsideCell >> m_nImageRepeat >> m_nImageHorizontalPos >> m_nImageVerticalPos;
    // Sizes no version writes (negative, not a number, beyond any page) and
    // spans below one would reach the layout as overflowing numbers.
    auto clampSize = [](double& value) {
        if (!(value >= 0.0))
            value = 0.0;
        else if (value > 32767.0)
            value = 32767.0;
    };
    clampSize(m_dWidth);
    clampSize(m_dHeight);
    m_nColSpan = std::clamp(m_nColSpan, 1, CWebTable::MaxColumns);
    m_nRowSpan = std::clamp(m_nRowSpan, 1, CWebTable::MaxRows);
    return ar.IsOk();
}

// ---- Output ------------------------------------------------------------------------------

void CWebTableCell::WriteHTMLCode(CPageBuffer& out, bool forObjectHtmlDialog)
{
    // The text alone: the cell's custom HTML around it stands around its
    // td element, where the table writes it.
    CPageBuffer written;
    CWebText::WriteHTMLCode(written, true);
    wxString text = written.ToString();
    // An empty text (the writer ends it with a line break) is a blank cell,
    // and so is a text of empty paragraphs only (a blank cell read back
    // from its record has one), which the writer gives a box of its own.
    if (text.empty() || text == wxS(" ") || text.find_first_not_of(wxS(" \r\n")) == wxString::npos || HoldsNothing())
        text = wxS("&nbsp;");
    text = KeepSpaceRuns(text);
    ReplaceFileLinks(text, false);
    ReplaceFileLinks(text, true);
    const bool empty = text == wxS("&nbsp;");
    if (!forObjectHtmlDialog)
    {
        wxString html;
        if (m_nHorizontalAlign == 3)
            html << wxS("<div align=\"justify\">");
        if (!m_strInsideCell.empty())
        {
            html << m_strInsideCell;
            if (!empty)
                html << text;
        }
        else
            html << text;
        if (m_nHorizontalAlign == 3)
            html << wxS("</div>");
        out += html;
        return;
    }
    wxString html = wxS("<td");
    switch (m_nHorizontalAlign)
    {
    case 1:
        html << wxS(" align=\"center\"");
        break;
    case 2:
        html << wxS(" align=\"right\"");
        break;
    default:
        html << wxS(" align=\"left\"");
        break;
    }
    switch (m_nVerticalAlign)
    {
    case 1:
        html << wxS(" valign=\"middle\"");
        break;
    case 2:
        html << wxS(" valign=\"bottom\"");
        break;
    default:
        html << wxS(" valign=\"top\"");
        break;
    }
    if (!m_strBackgroundImage.empty())
        html << wxS(" background=\"") << URLEncode(StripFileName(m_strBackgroundImage)) << wxS("\"");
    html << wxS(">");
    if (!empty)
        html << text;
    html << wxS("</td>");
    out += html;
}
