// The object model: construction and defaults, the common archive record,
// copying, removal and destruction.
#include "objects/BriselObject.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/WebForm.h"

#include <wx/bitmap.h>
#include <wx/image.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBriselObject, wxObject);

CBriselObject::CBriselObject() : m_rect(0, 0, 0, 0)
{
    CommonConstruct();
}

CBriselObject::CBriselObject(const wxRect& rect) : m_rect(rect)
{
    CommonConstruct();
}

CBriselObject::~CBriselObject()
{
    FreeMemory();
}

void CBriselObject::CommonConstruct()
{
    m_nObjectID = -1;
    m_nContainerID = -1;
    m_nGroupID = -1;
    m_strID.clear();
    m_nAngle = 0;
    m_nHorizontalAlign = -1;
    m_nVerticalAlign = -1;
    m_nReserved = -1;
    m_bLocked = false;
    m_bVisible = true;

    m_colFill = *wxWHITE;
    m_colFill2 = *wxWHITE;
    m_bTransparent = true;
    m_nFillType = FillSolid;
    m_strBackgroundImage.clear();
    m_nImageRepeat = 0;
    m_nImageHorizontalPos = 0;
    m_nImageVerticalPos = 0;
    m_strBackgroundSize.clear();
    m_bColorBehindImage = false;
    m_strGradientName = "Aqua";
    m_nGradientStyle = 0;
    m_nGradientOption = 0;
    m_nPatternStyle = 0;
    m_nOpacity = 100;

    m_nBorderStyle = 0;
    m_nBorderWidth = 0;
    m_nBorderRadius = 0;
    m_colBorder = wxNullColour;
    m_nShadowBlur = 0;
    m_nShadowOffsetX = 0;
    m_nShadowOffsetY = 0;
    m_colShadow = *wxBLACK;
    m_nShadowOpacity = 50;
    m_colImageShadow = *wxBLACK;
    m_nImageShadowOffsetX = 0;
    m_nImageShadowOffsetY = 0;
    m_nPaddingLeft = m_nPaddingTop = m_nPaddingRight = m_nPaddingBottom = 0;
    m_nMarginLeft = m_nMarginTop = m_nMarginRight = m_nMarginBottom = 0;
    m_strFontFamily.clear();
    m_nFontSize = 0;
    m_colText = wxNullColour;

    m_strBeforeTag.clear();
    m_strInsideTag.clear();
    m_strAfterTag.clear();
    m_strCustomStyle.clear();
    m_strStyle.clear();
    m_strTabIndex.clear();
    m_bResponsive = true;
    m_bIncludeVisibility = true;
    m_bSkipOwnFiles = false;
    m_bAssetsModified = false;
    m_bFilesModified = false;

    m_bEditing = false;
    m_bRenderDirty = true;
    m_bHidePositionRows = false;
    m_bHideOpacityRow = false;
    m_bHideMarginRows = true;
    m_bRotatable = false;
    m_bRestrictedHTML = false;
    m_bIgnoreShadowOffsets = false;
    m_bResizing = false;
}

void CBriselObject::DestroyBoxShadow()
{
    delete m_pBoxShadowBitmap;
    m_pBoxShadowBitmap = nullptr;
}

wxString CBriselObject::GetName()
{
    return "Unknown";
}

int CBriselObject::GetImageIndex()
{
    return 0;
}

void CBriselObject::SetAngle(int angle)
{
    m_nAngle = angle;
    m_bRenderDirty = true;
}

int CBriselObject::GetHorizontalAlign()
{
    return m_nHorizontalAlign;
}

int CBriselObject::GetVerticalAlign()
{
    return m_nVerticalAlign;
}

void CBriselObject::SetHorizontalAlign(int align)
{
    m_nHorizontalAlign = align;
}

void CBriselObject::SetVerticalAlign(int align)
{
    m_nVerticalAlign = align;
}

int CBriselObject::GetOpacity()
{
    return m_nOpacity;
}

void CBriselObject::SetResizing(bool resizing)
{
    m_bResizing = resizing;
}

bool CBriselObject::ConvertToForm()
{
    return false;
}

void CBriselObject::UpgradeToBRS3()
{
}

bool CBriselObject::HasEvents()
{
    return false;
}

bool CBriselObject::HasAnimations()
{
    return true;
}

void CBriselObject::SetDefaultFont(wxString& family, int size, wxColour colour)
{
    m_strFontFamily = family;
    m_nFontSize = size;
    m_colText = colour;
}

int CBriselObject::GetMarginLeft()
{
    return m_nMarginLeft;
}

int CBriselObject::GetMarginTop()
{
    return m_nMarginTop;
}

int CBriselObject::GetMarginRight()
{
    return m_nMarginRight;
}

int CBriselObject::GetMarginBottom()
{
    return m_nMarginBottom;
}

void CBriselObject::SetFillColor(wxColour& /*colour*/)
{
}

wxColour CBriselObject::GetFillColor()
{
    if (m_nFillType == FillTransparent)
        return GetDocumentBackgroundColor();
    return m_colFill;
}

void CBriselObject::OnOpen(CBriselView* /*view*/)
{
    OnEditProperties();
}

void CBriselObject::OnEditProperties()
{
}

CBriselObject* CBriselObject::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CBriselObject* clone = new CBriselObject(m_rect);
    CloneBaseMembers(clone);
    if (doc)
        doc->Add(item, clone);
    // TODO(base): the clone takes back this object's ids and name
    return clone;
}

void CBriselObject::Remove(CBriselPageItem* /*item*/)
{
    // TODO(base): tell the container to forget this object
    delete this;
}

void CBriselObject::CloneBaseMembers(CBriselObject* /*target*/)
{
    // TODO(base): copy the shared members and the three lists
}

void CBriselObject::DrawWarningIcon(wxDC* /*dc*/)
{
}

bool CBriselObject::Serialize(wxSerialize& ar)
{
    // TODO(base): write and read the common record with its version gates
    return ar.IsOk();
}

void CBriselObject::SerializeFileContents(wxSerialize& /*ar*/)
{
}

wxRect CBriselObject::GetPosition()
{
    return m_rect;
}

wxRect CBriselObject::GetRealRect()
{
    return GetPosition();
}

void CBriselObject::PopulatePropertyGrid(wxPropertyGridPage* /*page*/)
{
    // TODO(rows): the common inspector rows
}

bool CBriselObject::ApplyValue(wxPGProperty* /*property*/)
{
    // TODO(rows): apply the common inspector rows
    return false;
}

void CBriselObject::LoadBreakpointData(int /*maxWidth*/, int /*orientation*/)
{
}

bool CBriselObject::IsResponsive()
{
    return m_bResponsive;
}
