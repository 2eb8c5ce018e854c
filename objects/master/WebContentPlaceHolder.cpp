// CWebContentPlaceHolder: record, canvas look and files.
#include "objects/master/WebContentPlaceHolder.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

// Keeps the look of a captioned canvas box, with its fill, border and one optional background
// picture, and draws it. Both constructors give the same starting look; loading then puts stored
// values over part of it, and ClampStoredNumbers brings the numbers into range. The picture is
// held as a file name and as an image for the canvas. SetAssetFileName and loading both drop that
// image, so that Draw does not go on with the picture of the former file.
wxIMPLEMENT_DYNAMIC_CLASS(CWebContentPlaceHolder, CBriselObject);

namespace
{
// One call serves both directions, so saving and loading cannot get out of step in the order of
// the fields.
template <typename T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
} // namespace

CWebContentPlaceHolder::CWebContentPlaceHolder()
{
    SetUp();
}

CWebContentPlaceHolder::CWebContentPlaceHolder(const wxRect& rect) : CBriselObject(rect)
{
    SetUp();
}

void CWebContentPlaceHolder::SetUp()
{
    m_nFillType = FillSolid;
    m_colFill = *wxWHITE;
    m_nBorderStyle = 2; // solid
    m_nBorderWidth = 0;
    m_colBorder = *wxBLACK;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_bHideOpacityRow = true;
    m_bRestrictedHTML = true;
}

wxString CWebContentPlaceHolder::GetName()
{
    return wxS("ContentPlaceHolder");
}

int CWebContentPlaceHolder::GetImageIndex()
{
    return 47;
}

int CWebContentPlaceHolder::GetAssetCount()
{
    // There is one picture at most, which is why the two methods below ignore their index.
    return m_strBackgroundImage.empty() ? 0 : 1;
}

wxString CWebContentPlaceHolder::GetAssetFileName(int /*index*/)
{
    return m_strBackgroundImage;
}

void CWebContentPlaceHolder::SetAssetFileName(int /*index*/, wxString& file)
{
    m_strBackgroundImage = file;
    m_bAssetsModified = true;
    FreeMemory();
}

bool CWebContentPlaceHolder::HasAnimations()
{
    return false;
}

void CWebContentPlaceHolder::OnEditProperties()
{
}

bool CWebContentPlaceHolder::UseDIV()
{
    return false;
}

int CWebContentPlaceHolder::GetBoxBorderWidth()
{
    return m_nBorderWidth;
}

int CWebContentPlaceHolder::GetCssBorderStyle() const
{
    // Clamped before the one is added, so the result is 1 to 8 whatever is held: 2 gives 3, while
    // 12 is taken as 7 and gives 8.
    return std::clamp(m_nBorderStyle, 0, 7) + 1;
}

bool CWebContentPlaceHolder::CopyObjectSpecificFiles(wxString& /*folder*/, bool /*modifiedOnly*/)
{
    return true;
}

void CWebContentPlaceHolder::FreeMemory()
{
    m_imgBackground = wxImage();
    CBriselObject::FreeMemory();
}

bool CWebContentPlaceHolder::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // The order of these lines is the order in the file: a field moved or put in between makes
    // files already saved read wrongly from there on.
    Item(ar, m_nOverflowMode);
    SerializeColor(ar, m_colBorder);
    SerializeColor(ar, m_colFill);
    Item(ar, m_nBorderWidth);
    Item(ar, m_strBackgroundImage);
    Item(ar, m_nImageRepeat);
    Item(ar, m_nImageHorizontalPos);
    Item(ar, m_nImageVerticalPos);
    if (!ar.IsStoring())
        m_imgBackground = wxImage();
    return ar.IsOk();
}

void CWebContentPlaceHolder::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Both limits belong to the range: a border width of 120 becomes 99, and a horizontal
    // alignment of -1 stays.
    storedgeometry::ClampEach({{m_nBorderStyle, 0, 7},
                               {m_nBorderWidth, 0, 99},
                               {m_nBorderRadius, 0, 99},
                               {m_nFillType, 0, 2},
                               {m_nImageHorizontalPos, 0, 2},
                               {m_nImageRepeat, 0, 3},
                               {m_nImageVerticalPos, 0, 2},
                               {m_nHorizontalAlign, -1, 2},
                               {m_nOverflowMode, 0, 2}});
}

void CWebContentPlaceHolder::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    DrawBoxShadow(dc, false);
    if (m_nFillType != FillTransparent)
    {
        // A picture fill paints the colour too, so the colour shows wherever the picture leaves
        // the box uncovered.
        dc->SetBrush(wxBrush(m_colFill.IsOk() ? m_colFill : *wxWHITE));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(rect);
    }
    if (m_nBorderWidth != 0)
    {
        CBorder border;
        border.SetWidth(m_nBorderWidth);
        border.SetColor(m_colBorder.IsOk() ? m_colBorder : *wxBLACK);
        border.SetStyle(GetCssBorderStyle());
        border.SetRadius(m_nBorderRadius);
        border.Draw(dc, rect);
        // What follows stays inside the border: a box of 100 pixels with a border of 10 leaves 80.
        rect.Deflate(m_nBorderWidth);
    }
    else
    {
        // Without a border, a white box on a white page could not be seen, so a grey line marks
        // its edge.
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->SetPen(wxPen(wxColour(204, 204, 204), 1));
        dc->DrawRectangle(rect);
        rect.Deflate(1);
    }
    // A border of 50 on a box of 100 pixels leaves no room for picture or caption.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    if (m_nFillType == FillImage && !m_strBackgroundImage.empty())
        DrawBackgroundImageEx(dc, rect, m_imgBackground, m_strBackgroundImage);

    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString caption = _("Content Place Holder");
    // A caption wider than the room gets a negative offset, such as (98 - 120) / 2 = -11, so it
    // sticks out equally on both sides and the clip cuts it there.
    CClipScope clip(*dc, rect);
    const wxSize extent = dc->GetTextExtent(caption);
    dc->DrawText(caption, rect.x + (rect.width - extent.x) / 2, rect.y + (rect.height - extent.y) / 2);
}
