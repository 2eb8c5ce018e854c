// CWebFormField: the asset, resources, publish step and shared record runs
// of the form fields.
#include "objects/form/WebFormField.h"
#include "core/DrawingHelpers.h"
#include "core/ClipScope.h"
#include "objects/BoxRanges.h"
#include "core/StoredGeometry.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"

#include <wx/dc.h>
#include <wx/font.h>

using FieldSupport::Item;

CWebFormField::CWebFormField() = default;

CWebFormField::CWebFormField(const wxRect& rect) : CBriselObject(rect)
{
}

CWebFormField::~CWebFormField() = default;

// Bold, italic and underline are left alone, so a new field keeps the false its members start
// with.
void CWebFormField::SetFieldLook(const wxColour& text, const wxColour& fill, const wxColour& border)
{
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 10;
    m_colText = text;
    m_colFill = fill;
    m_colBorder = border;
    m_nBorderWidth = 1;
    m_nBorderStyle = 3;
    m_strBackgroundImage.clear();
}

// Either no asset or one, which is why the two accessors below ignore their index.
int CWebFormField::GetAssetCount()
{
    return m_strBackgroundImage.empty() ? 0 : 1;
}

wxString CWebFormField::GetAssetFileName(int /*index*/)
{
    return m_strBackgroundImage;
}

void CWebFormField::SetAssetFileName(int /*index*/, wxString& file)
{
    m_strBackgroundImage = file;
    m_bAssetsModified = true;
    // The decoded picture belongs to the old file name; kept, it could still be drawn for the new
    // one.
    FreeMemory();
}

void CWebFormField::IncludeResource(wxArrayString& files)
{
    // Only mode 1 shows the bubble; modes 0 and 2 add no files.
    if (m_validationMode == 1)
        FieldSupport::AddValidationResources(files, m_bubbleStyle.m_Effect);
}

bool CWebFormField::UseDIV()
{
    return false;
}

bool CWebFormField::UseRealTimeValidation()
{
    return m_validationMode == 1;
}

// The document does the storing and loading, so without one nothing is written or read. Loading
// replaces the picture's name with the one LoadFile returns.
void CWebFormField::SerializeFileContents(wxSerialize& ar)
{
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
        m_pDoc->StoreFile(ar, m_strBackgroundImage);
    else
        m_strBackgroundImage = m_pDoc->LoadFile(ar);
}

bool CWebFormField::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    return FieldSupport::CopyBackgroundFiles(*this, folder, onlyModified);
}

void CWebFormField::FreeMemory()
{
    m_backgroundImage.Destroy();
    CBriselObject::FreeMemory();
}

// ---- Canvas -----------------------------------------------------------------

void CWebFormField::DrawFieldText(wxDC* dc, const wxString& text, const wxRect& rect, const wxColour& colour,
                                  int alignment)
{
    // The font comes from the heap and is this method's to delete.
    wxFont* font = FieldSupport::MakeFieldFont(*this, m_bold, m_italic, m_underline);
    dc->SetFont(*font);
    dc->SetTextForeground(colour);
    dc->SetBackgroundMode(wxTRANSPARENT);
    {
        CClipScope clip(*dc, rect);
        dc->DrawLabel(text, rect, alignment);
    }
    // The DC lets go of the field's font before it is deleted.
    dc->SetFont(wxNullFont);
    delete font;
}

void CWebFormField::DrawFieldBackground(wxDC* dc, wxRect& area)
{
    // A style that has drawn the background ends the work here; the fill type is then not looked
    // at.
    if (DrawBackgroundStyle(dc, area))
        return;
    switch (m_nFillType)
    {
    case FillGradient:
    case FillMulticolorGradient:
    case FillPattern:
    case FillEmpty:
        DrawFillEffect(dc, area);
        break;
    // An image fill with no file name draws nothing, not even the solid colour.
    case FillImage:
        if (!m_strBackgroundImage.empty())
            DrawBackgroundImageEx(dc, area, m_backgroundImage, m_strBackgroundImage);
        break;
    case FillSolid:
        dc->SetBrush(wxBrush(GetBackgroundColor()));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(area);
        break;
    default:
        break;
    }
}

// ---- Record runs ------------------------------------------------------------

int CWebFormField::RecordVersion(wxSerialize& ar)
{
    return ar.IsStoring() ? CBriselDoc::CurrentFileVersion : CBriselDoc::GetFileVersion(ar);
}

// One sequence serves both reading and writing, so its order is the record's layout: moving or
// adding an item would shift whatever follows in files already written.
void CWebFormField::SerializeFont(wxSerialize& ar)
{
    Item(ar, m_strFontFamily);
    Item(ar, m_nFontSize);
    Item(ar, m_bold);
    Item(ar, m_italic);
    Item(ar, m_underline);
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colFill);
    CBriselDoc::SerializeProjectFileName(ar, m_strBackgroundImage);
}

void CWebFormField::SerializeBorder(wxSerialize& ar)
{
    Item(ar, m_nBorderWidth);
    SerializeColor(ar, m_colBorder);
}

void CWebFormField::SerializeBubbleThenMode(wxSerialize& ar, int version)
{
    // Only loading depends on the version: a record of version 119 has neither part and leaves
    // both members as they are, one of 120 reads both.
    if (!ar.IsStoring() && version < 120)
        return;
    m_bubbleStyle.SerializeBlock(ar);
    Item(ar, m_validationMode);
}

// The base class goes first, then the box rows, the fields' own numbers and the bubble. The
// validation mode ends up among the three modes the field knows.
void CWebFormField::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // The background and border rows' ranges (objects/BoxRanges.h).
    BoxRanges::ClampStoredNumbers(*this, true);
    storedgeometry::ClampEach({{m_nHorizontalAlign, -1, 2},
                               {m_nFontSize, 0, 1000},
                               {m_nPaddingLeft, 0, 99},
                               {m_nPaddingTop, 0, 99},
                               {m_nPaddingRight, 0, 99},
                               {m_nPaddingBottom, 0, 99},
                               {m_validationMode, 0, 2}});
    m_bubbleStyle.ClampStoredNumbers();
}
