// The table's rows in the property inspector and the rows of its selected
// cells, which of them show, and how a changed row reaches the table or the
// selected cells. Rows keep their translated labels; their names are fixed
// ("table.CellPadding", "tableCell.BorderColor"), so that they are found in
// every interface language and the labels the table and its cells share
// never clash.
#include "objects/table/WebTable.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "model/BriselDoc.h"
#include "model/GradientColor.h"
#include "model/Style.h"
#include "objects/table/WebTableCell.h"
#include "objects/ui/BoxRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

namespace
{
// ApplyValue tells the table's rows from the cells' by these prefixes. Neither is the start of the
// other, as the sixth character is a dot in one and a C in the other, so the order of the tests
// doesn't matter.
const char kTable[] = "table.";
const char kCell[] = "tableCell.";

// Hands the row back so that a call can wrap Append and the result can still be used, as the
// background image row does to set its attributes.
wxPGProperty* Help(wxPropertyGridPage* page, wxPGProperty* row, const wxString& text)
{
    if (row && !text.empty())
        page->SetPropertyHelpString(row, text);
    return row;
}

// The choices get no values of their own, so a row's value is the position in the list. That
// position is also the number stored in the object: the order of the items must not change, and a
// new item belongs at the end.
wxPGProperty* Choice(wxPropertyGridPage* page, const wxString& label, const wxString& name,
                     std::initializer_list<const char*> items, int value, const wxString& help)
{
    wxPGChoices choices;
    for (const char* item : items)
        choices.Add(wxGetTranslation(item));
    // A stored value outside the list shows the first choice.
    const int selected = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
    return Help(page, page->Append(new wxEnumProperty(label, name, choices, selected)), help);
}

// A choice row offering one of the lists of objects/ui/BoxRows.h.
template <size_t Count>
wxPGProperty* Choice(wxPropertyGridPage* page, const wxString& label, const wxString& name,
                     const char* const (&items)[Count], int value, const wxString& help)
{
    wxPGChoices choices;
    for (const char* item : items)
        choices.Add(wxGetTranslation(item));
    // With five items, a stored 4 selects the last one, while 5 or -1 selects item 0. Only the row
    // is affected; the object keeps its number until the user changes the row.
    const int selected = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
    return Help(page, page->Append(new wxEnumProperty(label, name, choices, selected)), help);
}

// The spin editor must be registered before this runs, which PopulatePropertyGrid sees to ahead of
// its first call.
wxPGProperty* Spin(wxPropertyGridPage* page, const wxString& label, const wxString& name, int value,
                   storedgeometry::SRowRange range, const wxString& help)
{
    wxPGProperty* row = page->Append(new wxIntProperty(label, name, value));
    row->SetEditor(wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, range.low);
    row->SetAttribute(wxPG_ATTR_MAX, range.high);
    return Help(page, row, help);
}

// Compares without regard to case. An unknown name gives 0, the same as a match on the first
// gradient, and so does an empty list, so callers check the count before using the result as a
// choice.
int GradientIndex(const wxString& name)
{
    CArrayGradientColor& gradients = CBriselApp::GetGradients();
    for (size_t i = 0; i < gradients.GetCount(); ++i)
        if (gradients[i].GetName().CmpNoCase(name) == 0)
            return static_cast<int>(i);
    return 0;
}

// The background rows of the table or of its cells, filled from o.
void AppendBackgroundRows(wxPropertyGridPage* page, CBriselObject& o, const wxString& prefix, bool withSize)
{
    // The prefix alone separates the table's set of rows from the cells' set; the keys after it
    // are the same, which lets ShowBackgroundRows and ApplyValue treat both alike.
    Choice(page, _("Background Mode"), prefix + "BackgroundMode", BoxRows::FillTypes, o.m_nFillType,
           _("Specifies the fill effect."));
    Help(page,
         page->Append(new wxColourPropertyVrn(_("Background Color"), prefix + "BackgroundColor",
                                              o.m_colFill.IsOk() ? o.m_colFill : *wxWHITE)),
         _("Specifies the background color."));
    wxPGProperty* image = Help(
        page, page->Append(new wxFilePropertyEx(_("Background Image"), prefix + "BackgroundImage", o.m_strBackgroundImage)),
        _("Specifies the background image."));
    image->SetAttribute(wxPG_FILE_WILDCARD,
                        _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                          "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All "
                          "Files (*.*)|*.*"));
    image->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);
    if (withSize)
    {
        // This row takes free text as well as the listed sizes, so a size such as 30px 40px can be
        // typed and is stored as text, not as a position.
        wxPGChoices sizes;
        for (const char* size : {"", "cover", "contain", "100% 100%", "50px 50px"})
            sizes.Add(size[0] ? wxGetTranslation(size) : wxString());
        Help(page,
             page->Append(new wxEditEnumProperty(_("Background Size"), prefix + "BackgroundSize", sizes,
                                                 o.m_strBackgroundSize)),
             _("Specifies the size of the background image."));
    }
    Help(page,
         page->Append(new wxColourPropertyVrn(_("Gradient Color"), prefix + "GradientColor",
                                              o.m_colFill2.IsOk() ? o.m_colFill2 : *wxWHITE)),
         _("Specifies the gradient color."));
    {
        // The names are added in the order of the gradient list, since GradientIndex returns a
        // position in that same list.
        wxPGChoices names;
        CArrayGradientColor& gradients = CBriselApp::GetGradients();
        for (size_t i = 0; i < gradients.GetCount(); ++i)
            names.Add(gradients[i].GetName());
        page->Append(new wxEnumProperty(_("Gradient Name"), prefix + "GradientName", names,
                                        names.GetCount() ? GradientIndex(o.m_strGradientName) : 0));
    }
    Choice(page, _("Gradient Style"), prefix + "GradientStyle", BoxRows::GradientStyles, o.m_nGradientStyle,
           wxString());
    Choice(page, _("Horizontal Alignment"), prefix + "HorizontalAlignment", BoxRows::HorizontalPositions,
           o.m_nImageHorizontalPos, wxString());
    Choice(page, _("Repeat"), prefix + "Repeat", BoxRows::Repeats, o.m_nImageRepeat, wxString());
    Choice(page, _("Vertical Alignment"), prefix + "VerticalAlignment", BoxRows::VerticalPositions,
           o.m_nImageVerticalPos, wxString());
}

// Shows the background rows a fill type asks for.
void ShowBackgroundRows(wxPropertyGridInterface* grid, int fill, const wxString& prefix)
{
    if (!grid)
        return;
    // One entry for each row that depends on the fill type. FillGradient, for example, shows the
    // background colour, gradient colour and gradient style, and hides the image rows and the
    // gradient name. The mode row has no entry, so it stays visible and the user can switch back.
    // A new background row that depends on the mode needs an entry here.
    const struct
    {
        const char* key;
        bool shown;
    } rules[] = {
        {"BackgroundColor", fill == FillSolid || fill == FillGradient},
        {"BackgroundImage", fill == FillImage},
        {"BackgroundSize", fill == FillImage},
        {"HorizontalAlignment", fill == FillImage},
        {"Repeat", fill == FillImage},
        {"GradientColor", fill == FillGradient},
        {"GradientStyle", fill == FillGradient || fill == FillMulticolorGradient},
        {"GradientName", fill == FillMulticolorGradient},
        {"VerticalAlignment", fill == FillImage},
    };
    // A missing row is skipped: the cells have no BackgroundSize row, yet share these rules with
    // the table.
    for (const auto& rule : rules)
        if (wxPGProperty* row = grid->GetPropertyByName(prefix + rule.key))
            grid->HideProperty(row, !rule.shown);
}

// Choice rows and spin rows hold a long. Text and colour rows give 0, so ApplyValue can call this
// for a row of whatever kind before it knows which one it has.
long NumberOf(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

// A row that holds no wxColour gives an invalid colour. ApplyValue tests IsOk before storing, so
// such a value never replaces a stored colour.
wxColour ColourOf(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    wxColour colour;
    if (value.GetType() == "wxColour")
        colour << value;
    return colour;
}
} // namespace

// Appends the rows of the base class first, then the table's, the cells' and the style row. A row
// falls under the category appended last before it, so moving an Append call can move its row to
// another category.
void CWebTable::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // wxPGEditor_SpinCtrl can be used only after this call, so it comes before the first Spin.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    const wxString table = kTable;
    const wxString cell = kCell;

    page->Append(new wxPropertyCategory(_("Table"), table + "Table"));
    Spin(page, _("Cell Padding"), table + "CellPadding", m_nCellPadding, CellSpacingRange,
         _("Specifies the cell padding."));
    Spin(page, _("Cell Spacing"), table + "CellSpacing", m_nCellSpacing, CellSpacingRange,
         _("Specifies the cell spacing."));

    page->Append(new wxPropertyCategory(_("Table Background"), table + "Background"));
    AppendBackgroundRows(page, *this, table, true);

    page->Append(new wxPropertyCategory(_("Table Border"), table + "Border"));
    Help(page,
         page->Append(new wxColourPropertyVrn(_("Border Color"), table + "BorderColor",
                                              m_colBorder.IsOk() ? m_colBorder : *wxBLACK)),
         _("Specifies the color of the border."));
    Choice(page, _("Border Style"), table + "BorderStyle", BoxRows::BorderStylesWithDefault, m_nBorderStyle,
           _("Specifies the style of the border."));
    Spin(page, _("Border Width"), table + "BorderWidth", m_nBorderWidth, BoxRows::BorderRange,
         _("Specifies the width of the border."));

    // The cell categories hold the table's values until the current cell fills them.
    page->Append(new wxPropertyCategory(_("Cell Alignment"), cell + "Alignment"));
    // Named TextAlignment because HorizontalAlignment under the same prefix is the position of the
    // cell's background image. Both rows carry the same label, so only the name tells them apart.
    // TextVerticalAlignment is kept apart from VerticalAlignment for the same reason.
    Choice(page, _("Horizontal Alignment"), cell + "TextAlignment", {"Left", "Center", "Right"}, 0, wxString());
    Choice(page, _("Vertical Alignment"), cell + "TextVerticalAlignment", {"Top", "Middle", "Bottom"}, 0, wxString());
    page->Append(new wxPropertyCategory(_("Cell Background"), cell + "Background"));
    AppendBackgroundRows(page, *this, cell, false);
    page->Append(new wxPropertyCategory(_("Cell Border"), cell + "Border"));
    Help(page,
         page->Append(new wxColourPropertyVrn(_("Border Color"), cell + "BorderColor",
                                              m_colBorder.IsOk() ? m_colBorder : *wxBLACK)),
         _("Specifies the color of the border."));
    Choice(page, _("Border Style"), cell + "BorderStyle", BoxRows::BorderStylesWithDefault, 0,
           _("Specifies the style of the border."));

    wxPGProperty* category = page->Append(new wxPropertyCategory(_("Style"), table + "StyleCategory"));
    Help(page, category, _("Style properties"));
    {
        // Position 0 is (None), so style i of the document sits at i + 1: the third style, i = 2,
        // is choice 3. Without a document, or when the stored name matches no style, (None) is
        // shown and m_strStyle is left as it was. If two styles share a name, the later one is
        // selected.
        wxPGChoices styles;
        styles.Add(_("(None)"));
        int selected = 0;
        if (m_pDoc)
            for (size_t i = 0; i < m_pDoc->m_arrStyles.GetCount(); ++i)
            {
                styles.Add(m_pDoc->m_arrStyles[i].m_strName);
                if (m_pDoc->m_arrStyles[i].m_strName == m_strStyle && !m_strStyle.empty())
                    selected = static_cast<int>(i) + 1;
            }
        Help(page, page->Append(new wxEnumProperty(_("Style"), table + "Style", styles, selected)),
             _("Specifies the style name (as defined in the Style Manager). This option will overwrite all custom "
               "style settings for this object."));
    }
    // Both calls look rows up by name, so they must follow the last Append. The second replaces
    // the table's values in the cell rows with those of the current cell.
    PropertyGridCleanup(page->GetGrid());
    PropertyGridUpdateCellProperties(page->GetGrid());
}

// Brings the rows in line with the stored state: which background rows show, and which of the
// table's rows can be edited. It changes no values, so it can run again after each change of the
// fill mode or the style.
void CWebTable::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    ShowBackgroundRows(grid, m_nFillType, kTable);
    if (HasCurrentCell())
        ShowBackgroundRows(grid, GetCell(m_nCurColumn, m_nCurRow)->m_nFillType, kCell);
    // A named style takes over the look, so the table's own background and border rows below are
    // greyed while one is set. Padding, spacing and the cells' rows aren't in the list and stay
    // editable.
    const bool own = m_strStyle.empty();
    const wxString table = kTable;
    for (const char* key : {"BackgroundMode", "BackgroundColor", "BackgroundImage", "HorizontalAlignment", "Repeat",
                            "VerticalAlignment", "GradientColor", "GradientStyle", "GradientName", "BorderStyle",
                            "BorderColor", "BorderWidth"})
        if (wxPGProperty* row = grid->GetPropertyByName(table + key))
            grid->EnableProperty(row, own);
}

// Fills the cell rows from the current cell, or hides the three cell categories when there is
// none. Rows show the current cell only, although ApplyValue writes a change to all selected
// cells.
void CWebTable::PropertyGridUpdateCellProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    CWebTableCell* cell = HasCurrentCell() ? GetCell(m_nCurColumn, m_nCurRow) : nullptr;
    const wxString prefix = kCell;
    // The recursive flag covers the rows inside each category too. When a cell is current, this
    // shows all of them, even those its fill type doesn't use, so ShowBackgroundRows has to run
    // again further down.
    for (const char* category : {"Background", "Border", "Alignment"})
        if (wxPGProperty* row = grid->GetPropertyByName(prefix + category))
            grid->HideProperty(row, cell == nullptr, wxPG_RECURSE);
    if (!cell)
        return;
    // SetValue on a row raises no change event, so filling the rows doesn't come back through
    // ApplyValue. Choice rows hold a long, hence the casts, and the clamps keep a stored number
    // inside the row's list: a fill type of 7 shows as choice 4.
    auto set = [&](const char* key, const wxVariant& value) {
        if (wxPGProperty* row = grid->GetPropertyByName(prefix + key))
            row->SetValue(value);
    };
    auto colour = [](const wxColour& c) {
        wxVariant v;
        v << (c.IsOk() ? c : *wxWHITE);
        return v;
    };
    set("BackgroundColor", colour(cell->m_colFill));
    set("BackgroundImage", wxVariant(cell->m_strBackgroundImage));
    set("HorizontalAlignment", wxVariant(static_cast<long>(std::clamp(cell->m_nImageHorizontalPos, 0, 2))));
    set("Repeat", wxVariant(static_cast<long>(std::clamp(cell->m_nImageRepeat, 0, 3))));
    set("VerticalAlignment", wxVariant(static_cast<long>(std::clamp(cell->m_nImageVerticalPos, 0, 2))));
    set("BackgroundMode", wxVariant(static_cast<long>(std::clamp(cell->m_nFillType, 0, 4))));
    set("GradientColor", colour(cell->m_colFill2));
    set("GradientStyle", wxVariant(static_cast<long>(std::clamp(cell->m_nGradientStyle, 0, 16))));
    // Without gradients the row has no choices, so there is no position it could be set to.
    if (CBriselApp::GetGradients().GetCount())
        set("GradientName", wxVariant(static_cast<long>(GradientIndex(cell->m_strGradientName))));
    // Must stay after the recursive showing above, which has just made rows visible that this fill
    // type hides.
    ShowBackgroundRows(grid, cell->m_nFillType, prefix);
    set("BorderColor", colour(cell->m_colBorder));
    set("BorderStyle", wxVariant(static_cast<long>(std::clamp(cell->m_nBorderStyle, 0, 8))));
    // Justified cells (3) show as left: the row offers three choices.
    set("TextAlignment", wxVariant(static_cast<long>(cell->m_nHorizontalAlign >= 0 && cell->m_nHorizontalAlign <= 2
                                                         ? cell->m_nHorizontalAlign
                                                         : 0)));
    set("TextVerticalAlignment", wxVariant(static_cast<long>(std::clamp(cell->m_nVerticalAlign, 0, 2))));
}

// Offers the change to the base class first, then picks the target by the prefix of the row's
// name. True means the row belongs here, even if nothing was stored, as with an invalid colour;
// false leaves it unhandled.
bool CWebTable::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // The number and the colour are read once, before the row is known. Each branch uses the one
    // that fits its kind of row, and the text rows read the value as a string instead.
    const wxString name = property->GetName();
    const long number = NumberOf(property);
    const wxColour colour = ColourOf(property);
    wxPropertyGrid* grid = property->GetGrid();

    if (name.StartsWith(kCell))
    {
        // Cuts the prefix off, so tableCell.BorderColor is compared as BorderColor.
        const wxString key = name.Mid(strlen(kCell));
        for (int i = 0; i < m_nColumns; ++i)
            for (int j = 0; j < m_nRows; ++j)
            {
                // The change goes to each cell that is both visible and selected, not just to the
                // current one whose values the rows show. With no such cell, nothing is stored.
                if (!m_pCells[i][j].bVisible || !m_pCells[i][j].bSelected)
                    continue;
                CWebTableCell* cell = m_pCells[i][j].pCell;
                if (key == "BackgroundMode")
                    cell->m_nFillType = static_cast<int>(number);
                else if (key == "BackgroundImage")
                    cell->SetBackgroundImage(property->GetValueAsString());
                else if (key == "HorizontalAlignment")
                    cell->m_nImageHorizontalPos = static_cast<int>(number);
                else if (key == "Repeat")
                    cell->m_nImageRepeat = static_cast<int>(number);
                else if (key == "VerticalAlignment")
                    cell->m_nImageVerticalPos = static_cast<int>(number);
                else if (key == "BackgroundColor" && colour.IsOk())
                    cell->m_colFill = colour;
                else if (key == "GradientColor" && colour.IsOk())
                    cell->m_colFill2 = colour;
                else if (key == "GradientStyle")
                    cell->m_nGradientStyle = static_cast<int>(number);
                else if (key == "GradientName")
                    cell->m_strGradientName = property->GetValueAsString();
                else if (key == "BorderColor" && colour.IsOk())
                    cell->m_colBorder = colour;
                else if (key == "BorderStyle")
                    cell->m_nBorderStyle = static_cast<int>(number);
                else if (key == "TextAlignment")
                {
                    // The choice position is stored as it is: 0 left, 1 centre, 2 right. Drawing
                    // the text takes its alignment from the paragraphs, so these are changed below
                    // as well.
                    cell->m_nHorizontalAlign = static_cast<int>(number);
                    // The paragraphs already typed take the alignment too.
                    wxRichTextBuffer& buffer = cell->GetBuffer();
                    // Only the alignment is set in this attribute object, so fonts, colours and
                    // other formatting in the text stay as they are.
                    wxRichTextAttr attr;
                    attr.SetAlignment(number == 1   ? wxTEXT_ALIGNMENT_CENTRE
                                      : number == 2 ? wxTEXT_ALIGNMENT_RIGHT
                                                    : wxTEXT_ALIGNMENT_LEFT);
                    const wxRichTextRange range(0, buffer.GetOwnRange().GetEnd());
                    // The range runs from 0 to the end of the buffer, and the flags limit the
                    // change to paragraph attributes and make it undoable.
                    buffer.SetStyle(range, attr,
                                    wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE |
                                        wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
                    // Marks the whole buffer as needing a new layout, since lines keep their old
                    // positions until they are laid out again.
                    buffer.Invalidate(wxRICHTEXT_ALL);
                }
                else if (key == "TextVerticalAlignment")
                    cell->m_nVerticalAlign = static_cast<int>(number);
            }
        // Done once after the loop, when the new fill type is stored: PropertyGridCleanup reads it
        // from the current cell to choose the rows to show.
        if (key == "BackgroundMode")
        {
            PropertyGridCleanup(grid);
            wxPGPropertyFixFocus(property);
        }
        return true;
    }
    // A row with neither prefix is not one of the table's, so the caller is told that it wasn't
    // handled.
    if (!name.StartsWith(kTable))
        return false;
    const wxString key = name.Mid(strlen(kTable));
    if (key == "BorderColor" && colour.IsOk())
        m_colBorder = colour;
    else if (key == "BorderStyle")
        m_nBorderStyle = static_cast<int>(number);
    else if (key == "BorderWidth")
    {
        // The width is stored before AdjustCellPadding runs, so that call finds the new border.
        // The padding is passed unchanged.
        m_nBorderWidth = static_cast<int>(number);
        AdjustCellPadding(m_pView, m_nCellPadding);
    }
    else if (key == "BackgroundColor" && colour.IsOk())
        m_colFill = colour;
    else if (key == "BackgroundMode")
    {
        m_nFillType = static_cast<int>(number);
        // Leaving image mode drops the image's path, so a return to image mode starts without an
        // image.
        if (m_nFillType != FillImage)
            m_strBackgroundImage.clear();
        PropertyGridCleanup(grid);
        wxPGPropertyFixFocus(property);
    }
    else if (key == "BackgroundImage")
    {
        m_strBackgroundImage = property->GetValueAsString();
        // The image held in memory belongs to the old path, so it is discarded with it, and the
        // assets are marked as modified.
        m_imgBackground.Destroy();
        m_bAssetsModified = true;
    }
    else if (key == "BackgroundSize")
        m_strBackgroundSize = property->GetValueAsString();
    else if (key == "GradientColor" && colour.IsOk())
        m_colFill2 = colour;
    else if (key == "GradientStyle")
        m_nGradientStyle = static_cast<int>(number);
    else if (key == "GradientName")
        m_strGradientName = property->GetValueAsString();
    else if (key == "HorizontalAlignment")
        m_nImageHorizontalPos = static_cast<int>(number);
    else if (key == "Repeat")
        m_nImageRepeat = static_cast<int>(number);
    else if (key == "VerticalAlignment")
        m_nImageVerticalPos = static_cast<int>(number);
    else if (key == "CellPadding")
        AdjustCellPadding(m_pView, static_cast<int>(number));
    else if (key == "CellSpacing")
    {
        // As with the border width, the new spacing is in place before AdjustCellPadding runs with
        // the padding unchanged.
        m_nCellSpacing = static_cast<int>(number);
        AdjustCellPadding(m_pView, m_nCellPadding);
    }
    else if (key == "Style")
    {
        // Choice 0 is stored as an empty name, not as its translated label. An empty name is what
        // PropertyGridCleanup takes as no style, so its call here enables or greys the table's own
        // rows at once.
        m_strStyle = number == 0 ? wxString() : property->GetValueAsString();
        PropertyGridCleanup(grid);
    }
    return true;
}
