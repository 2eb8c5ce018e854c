// The looks, store and button picture the membership forms share.
#include "objects/membership/MembershipForm.h"
#include "core/StoredGeometry.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "model/BriselDoc.h"
#include "model/SiteAddresses.h"
#include "objects/membership/MembershipFormStyle.h"
#include "objects/TextMeasurer.h"
#include "objects/membership/MembershipKindHelpers.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>

// Gives the membership forms their shared starting looks, canvas drawing, style sheet, table HTML,
// record pieces, page links and size rules. Derived kinds supply PageRows and MinimumSize, and the
// helpers here are built on those two and on the common fields. Canvas and page read the same
// colours, borders and sizes, so a changed field shows in both. m_strButtonImage, m_nButtonType
// and m_ButtonImage belong together: after the name or the type changes, LoadButtonImage has to
// run before ButtonImageSize can report the new picture.
CMembershipForm::CMembershipForm()
{
    StartLooks();
}

CMembershipForm::CMembershipForm(const wxRect& rect) : CBriselObject(rect)
{
    StartLooks();
}

// Runs in the constructor bodies, after the base is built, so these values win over whatever the
// base set. The two alignments start as labels at the right and the button under the boxes.
void CMembershipForm::StartLooks()
{
    m_colText = wxColour(102, 102, 102);
    m_colFill = wxColour(238, 238, 238);
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 8;
    m_nHorizontalAlign = 2;
    m_nVerticalAlign = 1;
    m_bHideOpacityRow = true;
    // The form's one file: the button picture.
    TakeFileFields({&m_strButtonImage}, [this] { LoadButtonImage(); });
}

// TextFont clamps the size to 1..1000 before scaling it, so a stored size of 0 still gives a
// usable font; m_nFontSize itself is left as it is.
wxFont CMembershipForm::FormFont() const
{
    return MembershipKinds::TextFont(m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
}

// Unloads as well as loads: without the else branch, a form switched to a text button, or whose
// file name was cleared, would hold on to its old picture.
void CMembershipForm::LoadButtonImage()
{
    if (m_nButtonType == PictureButton && !m_strButtonImage.empty())
        m_ButtonImage.LoadImage(m_strButtonImage);
    else
        m_ButtonImage.UnloadImage();
}

// The type is tested besides the loaded state, because m_nButtonType may have changed since
// LoadButtonImage last ran.
wxSize CMembershipForm::ButtonImageSize() const
{
    if (m_nButtonType != PictureButton || !m_ButtonImage.IsLoaded())
        return wxSize(0, 0);
    return wxSize(m_ButtonImage.m_Image.GetWidth(), m_ButtonImage.m_Image.GetHeight());
}

// Having nothing to copy counts as success: a text button, an empty name and a picture that is not
// loaded all return true, and only PublishFile can turn the result to false.
bool CMembershipForm::CopyButtonPicture(wxString& folder, bool force)
{
    if (force && !m_bAssetsModified)
        return true;
    // Only a failed copy is a failure.
    if (m_nButtonType == PictureButton && m_ButtonImage.IsLoaded() && !m_strButtonImage.empty())
        return PublishFile(folder, m_strButtonImage);
    return true;
}

// The page folder is added here because a relative database path means nothing without it; it
// stays empty while the form has no document or page.
SMembershipSettings CMembershipForm::StoreSettings() const
{
    SMembershipSettings settings = MembershipStoreOf(*this);
    settings.m_strPageFolder = MembershipKinds::PageFolder(*this);
    return settings;
}

// The escaped id serves twice: as the form's own "#" rule, and as the stem of the class names that
// FormPartsCss writes. The two flags only change the spacing and order of the text, not the
// values.
wxString CMembershipForm::FormCss(int borderWidth, const wxColour& border, bool spacedBorder, bool spacingFirst)
{
    const wxString selector = EscapeCSSIdentifier(m_strID);
    const MembershipKinds::SFormPartsLook look = MembershipKinds::FormPartsLookOf(*this);
    const wxString lineEnd = wxS("\r\n");
    const wxString colon = spacedBorder ? wxS(": ") : wxS(":");
    auto number = [](int value) { return wxString::Format(wxS("%d"), value); };
    const wxString spacing = wxS("   border-spacing: ") + number(m_nSpacing) + wxS("px;") + lineEnd;
    wxString css;
    auto line = [&css, &lineEnd](const wxString& text) { css << text << lineEnd; };
    line(wxS("#") + selector);
    line(wxS("{"));
    line(wxS("   background-color: ") + RGB2String(m_colFill) + wxS(";"));
    line(wxS("   border-color") + colon + RGB2String(border) + wxS(";"));
    line(wxS("   border-width") + colon + number(borderWidth) + wxS("px;"));
    line(wxS("   border-style: solid;"));
    line(wxS("   color: ") + RGB2String(m_colText) + wxS(";"));
    // The border spacing is written exactly once, before or after the text's lines, depending on
    // spacingFirst.
    css << (spacingFirst ? spacing : wxString()) << MembershipKinds::FormTextCss(look, m_nHorizontalAlign)
        << (spacingFirst ? wxString() : spacing);
    // The margins come out of the object's rectangle: a form 200 wide with margins of 10 at the
    // left and right is written as 180px.
    line(wxS("   width: ") + number(m_rect.width - m_nMarginLeft - m_nMarginRight) + wxS("px;"));
    line(wxS("   height: ") + number(m_rect.height - m_nMarginTop - m_nMarginBottom) + wxS("px;"));
    css << GetAnimationCSS();
    line(wxS("}"));
    css << MembershipKinds::FormPartsCss(selector, look);
    css << GetTransitionCSS(false);
    return css;
}

// Storing and reading go through the same lines, so their order is the record's format: moving or
// inserting an item makes existing records read wrongly. styleBorderWidth is a reference because
// the caller holds that field and must get the stored value back.
bool CMembershipForm::SerializeLooks(wxSerialize& ar, int& styleBorderWidth)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colFill);
    SerializeColor(ar, m_colBorder);
    Items(ar, styleBorderWidth, m_strFontFamily, m_nFontSize, m_bBold, m_bItalic, m_bUnderline);
    CBriselDoc::SerializeProjectFileName(ar, m_strButtonImage);
    return true;
}

void CMembershipForm::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_nEditboxHeight, 0, 999},
                               {m_nEditboxWidth, 0, 999},
                               {m_nButtonHeight, 0, 999},
                               {m_nButtonWidth, 0, 999},
                               {m_nButtonBorderWidth, 0, 99},
                               {m_nEditboxBorderWidth, 0, 99},
                               {m_nSpacing, 0, 99},
                               // The Alignment rows of the style and the button
                               // (three entries; -1 the "not set" of every object).
                               {m_nHorizontalAlign, -1, 2},
                               {m_nVerticalAlign, -1, 2}});
}

// The position of the edit boxes' border width, between the button's and the boxes' colours, is
// part of the record's format.
void CMembershipForm::SerializeBoxColours(wxSerialize& ar)
{
    SerializeColor(ar, m_colButtonBackground);
    SerializeColor(ar, m_colButtonBorder);
    Items(ar, m_nEditboxBorderWidth);
    SerializeColor(ar, m_colEditboxBackground);
    SerializeColor(ar, m_colEditboxBorder);
}

// Out-of-range numbers are pulled to the nearest bound and not reset to defaults: a button width
// of 5000 becomes 999 and a font size of 0 becomes 1. Colours and alignments are not touched.
void CMembershipForm::ClampFormNumbers()
{
    auto clamp = [](int& value, int low, int high) { value = std::clamp(value, low, high); };
    for (int* width : {&m_nButtonBorderWidth, &m_nEditboxBorderWidth, &m_nSpacing})
        clamp(*width, 0, 99);
    for (int* size : {&m_nEditboxHeight, &m_nEditboxWidth, &m_nButtonHeight, &m_nButtonWidth})
        clamp(*size, 0, 999);
    clamp(m_nFontSize, 1, 1000);
}

// PageRows is asked anew on each call. Its entries point at the form's own strings, so the list
// may be temporary, while an index means the same link only as long as a kind returns its rows in
// one fixed order.
int CMembershipForm::GetURLCount()
{
    return static_cast<int>(PageRows().size());
}

// An index outside the rows gives an empty string.
wxString CMembershipForm::GetURL(int index)
{
    const std::vector<SPageRow> rows = PageRows();
    return index >= 0 && index < static_cast<int>(rows.size()) ? *rows[static_cast<size_t>(index)].page : wxString();
}

// Writes through the row's pointer straight into the form's field; an index outside the rows
// changes nothing.
void CMembershipForm::SetURL(int index, wxString& url)
{
    const std::vector<SPageRow> rows = PageRows();
    if (index >= 0 && index < static_cast<int>(rows.size()))
        *rows[static_cast<size_t>(index)].page = url;
}

wxString CMembershipForm::GetURLRowName(int index)
{
    const std::vector<SPageRow> rows = PageRows();
    return index >= 0 && index < static_cast<int>(rows.size()) ? wxString(rows[static_cast<size_t>(index)].row)
                                                                : wxString();
}

void CMembershipForm::OnEditProperties()
{
}

// Without a document and a page there is no site folder to work from, so the list is empty.
wxArrayString CMembershipForm::GetServerWrittenFolders() const
{
    if (!m_pDoc || !m_pPageItem)
        return wxArrayString();
    return MembershipWrittenFolders(StoreSettings(), GetSiteFolder(*m_pDoc, m_pPageItem), m_strID);
}

wxArrayString CMembershipForm::GetServerClosedFolders() const
{
    if (!m_pDoc || !m_pPageItem)
        return wxArrayString();
    return MembershipClosedFolders(StoreSettings(), GetSiteFolder(*m_pDoc, m_pPageItem));
}

// Width and height are raised separately and the top left corner stays put: with a minimum of 160
// x 120, a request for 100 x 200 becomes 160 x 200.
void CMembershipForm::MoveTo(const wxRect& rect, CBriselView* view)
{
    const wxSize minimum = MinimumSize();
    wxRect fitted = rect;
    fitted.width = std::max(fitted.width, minimum.x);
    fitted.height = std::max(fitted.height, minimum.y);
    CBriselObject::MoveTo(fitted, view);
}

// The transparent pen keeps DrawRectangle from adding an outline in whatever pen was set before. A
// colour that is not set paints white.
void CMembershipForm::FillRect(wxDC* dc, const wxRect& rect, const wxColour& colour)
{
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(colour.IsOk() ? colour : *wxWHITE));
    dc->DrawRectangle(rect);
}

// The border is a full rectangle that the fill then covers except for its edge, so the border has
// to be drawn first. A form of 200 x 100 with a border of 2 returns a rectangle of 196 x 96; with
// a border of 0 it returns m_rect.
wxRect CMembershipForm::DrawBackground(wxDC* dc, int borderWidth, const wxColour& borderColour)
{
    wxRect inside = m_rect;
    if (borderWidth > 0)
    {
        FillRect(dc, inside, borderColour);
        inside.Deflate(borderWidth);
    }
    FillRect(dc, inside, m_colFill);
    return inside;
}

// Leaves dc ready for the labels: the font stays set and the text colour is put back after the
// title. With an empty text the band is not painted, but font and colour are still set.
wxColour CMembershipForm::DrawTitle(wxDC* dc, const wxRect& band, const wxString& text)
{
    dc->SetFont(FormFont());
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxColour colour = m_colText.IsOk() ? m_colText : *wxBLACK;
    dc->SetTextForeground(colour);
    if (!text.empty())
    {
        FillRect(dc, band, m_colTitleBack);
        dc->SetTextForeground(m_colTitle.IsOk() ? m_colTitle : *wxWHITE);
        dc->DrawLabel(text, band, wxALIGN_CENTER);
        dc->SetTextForeground(colour);
    }
    return colour;
}

// wxALIGN_CENTER already centres both ways; the other two need the vertical flag added. The unset
// value -1 falls to the left, like 0.
int CMembershipForm::LabelAlignment() const
{
    if (m_nHorizontalAlign == 1)
        return wxALIGN_CENTER;
    return (m_nHorizontalAlign == 2 ? wxALIGN_RIGHT : wxALIGN_LEFT) | wxALIGN_CENTER_VERTICAL;
}

// rect is the outer edge, border included, and is taken by value, so shrinking it here leaves the
// caller's rectangle alone.
void CMembershipForm::DrawEditBox(wxDC* dc, wxRect rect)
{
    FillRect(dc, rect, m_colEditboxBorder);
    rect.Deflate(m_nEditboxBorderWidth);
    FillRect(dc, rect, m_colEditboxBackground);
}

// Leaves the table open for the caller to add rows and close it. The title row's height is the
// measured text plus 4, so a text 13 high gives 17px; PublishedTableSize repeats this sum, and the
// two must change together.
wxString CMembershipForm::TableStartHtml(bool php, const wxString& id, const wxString& cls, const wxString& title,
                                         const wxFont& font) const
{
    const wxString lineEnd = wxS("\r\n");
    wxString html;
    if (php)
        html << wxS("<?php echo MemberTokenField(); ?>") << lineEnd;
    html << wxS("<table id=\"") << id << wxS("\">") << lineEnd;
    if (!title.empty())
        html << wxS("<tr>") << lineEnd << wxS("   <td class=\"") << cls << wxS("_header\" colspan=\"2\" style=\"height:")
             << MembershipKinds::Measure(title, font).y + 4 << wxS("px;\">") << EscapeText(title) << wxS("</td>")
             << lineEnd << wxS("</tr>") << lineEnd;
    return html;
}

// Leaves the cell and the row open for the caller to put the button in and close. For the centred
// case an empty first cell pushes the button into the field column; the other cases span both
// columns, and any value besides 0 and 1 goes to the right.
wxString CMembershipForm::ButtonCellStart() const
{
    wxString html = wxS("<tr>\r\n");
    if (m_nVerticalAlign == 1)
        return html + wxS("   <td>&nbsp;</td><td style=\"text-align:left;vertical-align:bottom\">");
    return html + wxS("   <td style=\"text-align:") + (m_nVerticalAlign == 0 ? wxS("left") : wxS("right")) +
           wxS(";vertical-align:bottom\" colspan=\"2\">");
}

// CopyFormTo copies the picture's file name but not the loaded picture, so it is loaded here. The
// clone's name and button type must therefore be set before this call.
CBriselObject* CMembershipForm::FinishClone(CMembershipForm* clone, CBriselDoc* doc, CBriselPageItem* item)
{
    clone->LoadButtonImage();
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// The text, fill and border colours are not handled by the lines below; only the base call can
// reach them.
void CMembershipForm::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_colTitle, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colTitleBack, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colButtonBackground, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colButtonBorder, oldColour, newColour, kind, 2);
    ReplaceColorHelper(m_colEditboxBackground, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colEditboxBorder, oldColour, newColour, kind, 2);
}

// Copies field by field, so a new shared field needs a line here, or clones silently keep its
// default. m_ButtonImage is left out, and FinishClone loads it.
void CMembershipForm::CopyFormTo(CMembershipForm& clone) const
{
    clone.m_colText = m_colText;
    clone.m_colFill = m_colFill;
    clone.m_colBorder = m_colBorder;
    clone.m_strFontFamily = m_strFontFamily;
    clone.m_nFontSize = m_nFontSize;
    clone.m_nHorizontalAlign = m_nHorizontalAlign;
    clone.m_nVerticalAlign = m_nVerticalAlign;
    clone.m_bBold = m_bBold;
    clone.m_bItalic = m_bItalic;
    clone.m_bUnderline = m_bUnderline;
    clone.m_strButtonImage = m_strButtonImage;
    clone.m_nButtonType = m_nButtonType;
    clone.m_nEditboxHeight = m_nEditboxHeight;
    clone.m_nEditboxWidth = m_nEditboxWidth;
    clone.m_nButtonHeight = m_nButtonHeight;
    clone.m_nButtonWidth = m_nButtonWidth;
    clone.m_nButtonBorderWidth = m_nButtonBorderWidth;
    clone.m_colButtonBackground = m_colButtonBackground;
    clone.m_colButtonBorder = m_colButtonBorder;
    clone.m_nEditboxBorderWidth = m_nEditboxBorderWidth;
    clone.m_colEditboxBackground = m_colEditboxBackground;
    clone.m_colEditboxBorder = m_colEditboxBorder;
    clone.m_nSpacing = m_nSpacing;
    clone.m_colTitle = m_colTitle;
    clone.m_colTitleBack = m_colTitleBack;
    clone.m_strDatabaseFile = m_strDatabaseFile;
    clone.m_bMySQL = m_bMySQL;
    clone.m_strMySQLServer = m_strMySQLServer;
    clone.m_strMySQLUsername = m_strMySQLUsername;
    clone.m_strMySQLPassword = m_strMySQLPassword;
    clone.m_strMySQLDatabase = m_strMySQLDatabase;
    clone.m_strMySQLTable = m_strMySQLTable;
}

// Adds up columns and rows the way a browser does: the content, padding on both sides of each
// cell, and spacing around and between the cells. It reads the loaded picture, so LoadButtonImage
// must have run for a picture button.
wxSize CMembershipForm::PublishedTableSize(const SPublishedTable& table)
{
    const wxFont font = FormFont();
    const int points = std::clamp(m_nFontSize, 1, 1000);
    auto published = [&](const wxString& text) { return MeasureTextAsPublished(text, font, points); };
    const int S = m_nSpacing;
    const int EB = m_nEditboxBorderWidth;
    const int CP = MembershipKinds::BrowserCellPadding;
    const int line = published(wxS("Yy")).y;
    // The label column and the field column, each cell with its padding.
    int labels = 0;
    for (const wxString& label : table.labels)
        labels = std::max(labels, published(label).x);
    const int fieldHeight = m_nEditboxHeight + 2 * EB + 2 * MembershipKinds::BrowserFieldPaddingY;
    int fields = std::max(m_nEditboxWidth + 2 * EB + 2 * MembershipKinds::BrowserFieldPaddingX, table.fieldColumn);
    // The stored size holds for type 0. A picture button takes its picture's size, or nothing when
    // none is loaded, and the remaining types are as large as their measured text.
    wxSize button(m_nButtonWidth, m_nButtonHeight);
    if (m_nButtonType == PictureButton)
        button = m_ButtonImage.IsLoaded() ? ButtonImageSize() : wxSize(0, 0);
    else if (m_nButtonType != 0)
        button = published(table.button);
    // A centred button stands in the field column; otherwise its cell spans both.
    if (m_nVerticalAlign == 1)
        fields = std::max(fields, button.x);
    // Two cells side by side have four paddings and three spacings, a single spanning cell two of
    // each. With labels 60, fields 110, padding 1, spacing 4 and border 1, the first sum is 60 +
    // 110 + 4 + 12 = 186, and the width is 188 unless the button needs more.
    const int width =
        std::max(labels + fields + 4 * CP + 3 * S, button.x + 2 * CP + 2 * S) + 2 * table.borderWidth;
    // The rows as the page writes their heights, each at least as high as
    // what it holds.
    const int rowHeight = std::max(2 * EB + m_nEditboxHeight, MembershipKinds::Measure(wxS("Yy"), font).y + 2);
    int rows = 0, heights = 0;
    // Each call counts one row and adds its padding above and below; the spacing waits for the
    // final row count.
    auto row = [&](int height) {
        ++rows;
        heights += height + 2 * CP;
    };
    if (!table.title.empty())
        row(std::max(MembershipKinds::Measure(table.title, font).y + 4, line));
    for (int i = 0; i < table.fieldRows; ++i)
        row(std::max({rowHeight, fieldHeight, line}));
    if (table.checkBoxRow)
        row(std::max({rowHeight, MembershipKinds::BrowserCheckBoxHeight, line}));
    for (int height : table.otherRows)
        row(height);
    // The button row is always there, even with no button size, and is at least one text line
    // high.
    row(std::max(button.y, line));
    // Spacing stands above, between and below the rows, hence one more than their number: 4 rows
    // at a spacing of 4 add 20.
    return wxSize(width, heights + (rows + 1) * S + 2 * table.borderWidth);
}
