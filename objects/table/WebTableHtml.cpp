// The published table: one absolutely positioned table element with a row
// element per grid row and a cell element per visible grid entry, and the
// style-sheet rule of the table's ID.
#include "objects/table/WebTable.h"
#include "core/PageBuffer.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "model/Border.h"
#include "objects/table/WebTableCell.h"

namespace
{
// Style 0 is named as style 3, the same substitution DrawBorder and Draw make on the canvas, so
// both pictures show one line style.
wxString StyleName(int style)
{
    return CBorder::GetStyleName(style == 0 ? 3 : style);
}

// An unset colour becomes black and alpha is dropped. For example, red 188, green 188, blue 188
// gives #BCBCBC.
wxString HexColour(const wxColour& colour)
{
    const wxColour c = colour.IsOk() ? colour : *wxBLACK;
    return wxString::Format(wxS("#%02X%02X%02X"), c.Red(), c.Green(), c.Blue());
}
} // namespace

void CWebTable::GetLinkClasses(wxArrayString& classes)
{
    static const wxString anchor = wxS("<a href=");
    for (int row = 0; row < m_nRows; ++row)
    {
        for (int column = 0; column < m_nColumns; ++column)
        {
            CWebTableCell* cell = GetCell(column, row);
            if (!cell)
                continue;
            // The cell's own HTML stands inside its content, where the text
            // looks for no links of the user's.
            if (cell->m_strInsideCell.Contains(anchor))
                GetStylesFromHTML(cell->GetHTMLCode(false), classes);
            else
                cell->GetLinkClasses(classes);
        }
    }
}

// Walks down each column before the next one, so a 2x2 table yields both rows of column 0 first.
// The space after each text keeps the words of neighbouring cells apart, and one is left at the
// end.
wxString CWebTable::GetCellsText()
{
    wxString text;
    for (int column = 0; column < m_nColumns; ++column)
    {
        for (int row = 0; row < m_nRows; ++row)
        {
            if (CWebTableCell* cell = GetCell(column, row))
                text << cell->GetBuffer().GetText() << wxS(" ");
        }
    }
    return text;
}

wxString CWebTable::GetCSS()
{
    wxString css;
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << wxS("\r\n{\r\n");
    // With a style class set, border, background and animation stay out. An ID selector outranks a
    // class selector, so writing them here would override the class.
    if (m_strStyle.empty())
    {
        css << wxS("   border: ") << ToString(m_nBorderWidth) << wxS("px ") << HexColour(m_colBorder) << wxS(" ")
            << StyleName(m_nBorderStyle) << wxS(";\r\n");
        css << GetBackgroundHTML();
        css << GetAnimationCSS();
    }
    css << wxS("   table-layout: fixed;\r\n");
    css << wxS("   word-wrap: break-word;\r\n");
    css << wxS("}\r\n");
    // Added after the closing brace, so this text stands outside the table's own rule.
    css << GetTransitionCSS(false);
    return css;
}

// Collects the markup in a local string and appends it to the buffer in one step at the end. The
// dialog flag drops the custom style and the before, inside and after tags of the table and its
// cells, and leaves the rest alike.
void CWebTable::WriteHTMLCode(CPageBuffer& out, bool forObjectHtmlDialog)
{
    const bool publish = !forObjectHtmlDialog;
    // Must come before the loop below, which reads bVisible to decide which entries get a cell
    // element.
    MarkVisible();
    // $LEFT$, $TOP$ and $Z_INDEX$ go out as literal placeholders, since this method puts no
    // numbers in for them. Width and height are final here.
    wxString style = wxS("position:absolute;left:$LEFT$px;top:$TOP$px;width:");
    style << ToString(m_rect.width) << wxS("px;height:") << ToString(m_rect.height) << wxS("px;z-index:$Z_INDEX$;");
    if (!m_bVisible)
        style << wxS("visibility:hidden;");
    style << wxS("table-layout:fixed;");
    wxString classAttribute;
    if (!m_strStyle.empty())
        classAttribute = wxS(" class=\"") + ToSafeAttribute(m_strStyle) + wxS("\"");
    wxString html;
    if (publish)
    {
        if (m_strStyle.empty())
            style << m_strCustomStyle;
        if (!m_strBeforeTag.empty())
            html << m_strBeforeTag;
    }
    html << wxS("<table style=\"") << style << wxS("\" cellpadding=\"") << ToString(m_nCellPadding)
         << wxS("\" cellspacing=\"") << ToString(m_nCellSpacing) << wxS("\"") << classAttribute << wxS(" id=\"")
         << ToSafeAttribute(m_strID) << wxS("\"");
    if (publish && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">\r\n");

    // Border style 9 counts as a border even at width 0. The cells still get theirs only if
    // m_bCellBorders is set as well.
    const bool cellBorder = m_nBorderWidth > 0 || GetBorderStyle() == 9;
    for (int j = 0; j < m_nRows; ++j)
    {
        html << wxS("<tr>\r\n");
        for (int i = 0; i < m_nColumns; ++i)
        {
            // The grid is indexed column first, while HTML needs the rows outside, hence the
            // swapped loops.
            const CTableCellEntry& entry = m_pCells[i][j];
            // A skipped entry must write nothing at all. An extra cell element would push the rest
            // of the row to the right of a spanning cell.
            if (!entry.bVisible)
                continue;
            CWebTableCell* cell = entry.pCell;
            if (publish && !cell->m_strBeforeTag.empty())
                html << cell->m_strBeforeTag;
            html << wxS("<td");
            // The ID is assigned anew on each write and counts row by row: with 3 columns, column
            // 1 of row 2 becomes _cell7. Changing the number of columns therefore renumbers the
            // cells below the first row.
            cell->m_strID = m_strID + wxS("_cell") + ToString(i + j * m_nColumns);
            // The background comes as indented style-sheet lines, the form GetCSS uses directly.
            // The replacements below flatten it for a style attribute, so "   color: red;" and its
            // line end become "color:red;".
            wxString cellStyle = cell->GetBackgroundHTML();
            cellStyle.Replace(wxS("\r"), wxEmptyString);
            cellStyle.Replace(wxS("\n"), wxEmptyString);
            cellStyle.Replace(wxS("   "), wxEmptyString);
            cellStyle.Replace(wxS(": "), wxS(":"));
            if (cellBorder && m_bCellBorders)
                cellStyle << wxS("border:1px ") << HexColour(cell->m_colBorder) << wxS(" ")
                          << StyleName(cell->m_nBorderStyle) << wxS(";");
            switch (cell->m_nHorizontalAlign)
            {
            case 1:
                cellStyle << wxS("text-align:center;");
                break;
            case 2:
                cellStyle << wxS("text-align:right;");
                break;
            case 3:
                cellStyle << wxS("text-align:justify;");
                break;
            default:
                cellStyle << wxS("text-align:left;");
                break;
            }
            switch (cell->m_nVerticalAlign)
            {
            case 1:
                cellStyle << wxS("vertical-align:middle;");
                break;
            case 2:
                cellStyle << wxS("vertical-align:bottom;");
                break;
            default:
                cellStyle << wxS("vertical-align:top;");
                break;
            }
            // Spans are written as far as the grid reaches.
            const int colSpan = std::min(cell->m_nColSpan, m_nColumns - i);
            const int rowSpan = std::min(cell->m_nRowSpan, m_nRows - j);
            // m_dWidth covers a single column, so a spanning cell gets no width, and the last
            // column gets none so that it takes what remains. CSS width excludes padding, which is
            // why both sides are subtracted: 80 with padding 4 gives 72px.
            if (colSpan > 1)
                html << wxS(" colspan=\"") << ToString(colSpan) << wxS("\"");
            else if (i != m_nColumns - 1)
                cellStyle << wxS("width:") << ToString(static_cast<int>(cell->m_dWidth) - 2 * m_nCellPadding)
                          << wxS("px;");
            // Heights follow the same arithmetic, but the last row keeps its height too.
            if (rowSpan > 1)
                html << wxS(" rowspan=\"") << ToString(rowSpan) << wxS("\"");
            else
                cellStyle << wxS("height:") << ToString(static_cast<int>(cell->m_dHeight) - 2 * m_nCellPadding)
                          << wxS("px;");
            if (!cellStyle.empty())
                html << wxS(" style=\"") << cellStyle << wxS("\"");
            if (publish && !cell->m_strInsideTag.empty())
                html << wxS(" ") << cell->m_strInsideTag;
            html << wxS(">\r\n");
            html << cell->GetHTMLCode(false);
            html << wxS("</td>\r\n");
            if (publish && !cell->m_strAfterTag.empty())
                html << cell->m_strAfterTag;
        }
        html << wxS("</tr>\r\n");
    }
    html << wxS("</table>");
    if (publish && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}
