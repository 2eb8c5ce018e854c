// Fills and backgrounds on the canvas, the background CSS, the box shadow, the
// getters that let a named style override the object's own look, the rotated
// extent, the look-ups by ID, and the transition, animation and margin CSS.
#include "objects/BriselObject.h"

#include "model/BriselDoc.h"
#include "objects/FillPainter.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/image.h>

void CBriselObject::DrawFillEffect(wxDC* /*dc*/, wxRect& /*rect*/)
{
    // TODO(base): the object's own fill through the fill painter
}

bool CBriselObject::GenerateBackgroundImage(wxString& /*destinationFolder*/)
{
    // TODO(base): the generated background picture of gradient and pattern fills
    return true;
}

wxString CBriselObject::GetBackgroundFileName()
{
    // TODO(base): page name, object ID and "_bkgrnd.png"
    return wxString();
}

void CBriselObject::DrawBackgroundImageEx(wxDC* /*dc*/, wxRect& /*rect*/, wxImage& /*image*/, wxString& /*file*/)
{
    // TODO(base): background picture with size, repeat and position
}

void CBriselObject::DrawBackgroundImage(wxDC* /*dc*/, wxRect& /*rect*/, wxImage& /*image*/, wxBitmap* /*bitmap*/,
                                        wxString& /*file*/)
{
    // TODO(base): plain background picture
}

bool CBriselObject::DrawBackgroundStyle(wxDC* /*dc*/, wxRect& /*rect*/)
{
    // TODO(base): the named style's background
    return false;
}

bool CBriselObject::LoadObjectImage(wxBitmap& /*bitmap*/, const wxString& /*file*/)
{
    // TODO(base): load a picture, remembering the file that failed
    return false;
}

void CBriselObject::LoadLogo(const char* const* /*xpmData*/, const wxColour& /*maskColour*/)
{
    // TODO(base): logo from XPM data
}

void CBriselObject::LoadLogo(const unsigned char* /*bytes*/, size_t /*length*/)
{
    // TODO(base): logo from PNG bytes
}

void CBriselObject::DrawLogo(wxDC* /*dc*/, bool /*framed*/)
{
    // TODO(base): the logo centred in the rectangle
}

void CBriselObject::FreeMemory()
{
    delete m_pLogoBitmap;
    m_pLogoBitmap = nullptr;
    delete m_pBackgroundBitmap;
    m_pBackgroundBitmap = nullptr;
    delete m_pBackgroundImage;
    m_pBackgroundImage = nullptr;
    DestroyBoxShadow();
}

void CBriselObject::DrawBoxShadow(wxDC* /*dc*/, bool /*whole*/)
{
    // TODO(base): hard or blurred box shadow from the cached bitmap
}

void CBriselObject::DrawBoxShadowRect(wxDC* /*dc*/, wxRect& /*rect*/, bool /*whole*/)
{
    // TODO(base): the shadow of another rectangle
}

void CBriselObject::ProperyInsertShadow(wxPropertyGridPage* /*page*/)
{
    // TODO(base): the "Shadow" rows
}

bool CBriselObject::PropertyApplyShadow(wxPGProperty* /*property*/)
{
    // TODO(base): apply a "Shadow" row
    return false;
}

wxString CBriselObject::GetBackgroundHTML()
{
    // TODO(base): background CSS declarations
    return wxString();
}

int CBriselObject::GetBorderStyle()
{
    // TODO(base): from the named style when one applies
    return m_nBorderStyle;
}

int CBriselObject::GetBorderRadius()
{
    // TODO(base): from the named style when one applies
    return m_nBorderRadius;
}

int CBriselObject::GetBorderWidth()
{
    // TODO(base): from the named style when one applies
    return m_nBorderWidth;
}

wxColour CBriselObject::GetBorderColor()
{
    // TODO(base): from the named style when one applies
    return m_colBorder;
}

wxColour CBriselObject::GetTextColor()
{
    // TODO(base): from the named style when one applies
    return m_colText;
}

wxColour CBriselObject::GetBackgroundColor()
{
    // TODO(base): from the named style when one applies
    return m_colFill;
}

wxFont* CBriselObject::GetStyleFont()
{
    // TODO(base): the named style's font
    return nullptr;
}

int CBriselObject::GetPaddingLeft()
{
    // TODO(base): from the named style when one applies
    return m_nPaddingLeft;
}

int CBriselObject::GetPaddingTop()
{
    // TODO(base): from the named style when one applies
    return m_nPaddingTop;
}

int CBriselObject::GetPaddingRight()
{
    // TODO(base): from the named style when one applies
    return m_nPaddingRight;
}

int CBriselObject::GetPaddingBottom()
{
    // TODO(base): from the named style when one applies
    return m_nPaddingBottom;
}

void CBriselObject::GetStyles(wxArrayString& /*styles*/)
{
    // TODO(base): the named style and the styles that events set
}

bool CBriselObject::IncludeSwfObject()
{
    return false;
}

bool CBriselObject::GetRectFromAngle(wxRect& rect)
{
    // TODO(base): the rotated extent
    rect = m_rect;
    return true;
}

bool CBriselObject::GetBoundingRect(wxRect& rect)
{
    // TODO(base): the bounding rectangle of the rotated corners
    rect = m_rect;
    return true;
}

bool CBriselObject::UseDivPrefix(wxString& /*id*/)
{
    // TODO(base): look the object up by ID
    return false;
}

bool CBriselObject::IsKindOfEx(wxString& /*id*/, const wxClassInfo* /*classInfo*/)
{
    // TODO(base): look the object up by ID
    return false;
}

bool CBriselObject::IsDialog(wxString& /*id*/, int /*mode*/)
{
    // TODO(base): look the layer up by ID
    return false;
}

wxString CBriselObject::GetMarginCSS()
{
    // TODO(base): margin CSS
    return wxString();
}

wxString CBriselObject::GetTransitionCSS(bool /*wrapper*/)
{
    // TODO(base): transition CSS
    return wxString();
}

wxString CBriselObject::GetAnimationCSS()
{
    // TODO(base): animation CSS
    return wxString();
}

bool CBriselObject::IncludeAnimation(wxString& /*name*/)
{
    // TODO(base): whether an animation uses the key frames of that name
    return false;
}

void CBriselObject::IncludeFonts(wxArrayString& /*fonts*/)
{
    // TODO(base): the font family, once
}

wxString CBriselObject::GetBreakPointCSS(int /*width*/, int /*height*/, int /*maxWidth*/, int /*orientation*/)
{
    return wxString();
}

bool CBriselObject::HasBreakpoints()
{
    // TODO(base): whether the page has breakpoints
    return false;
}

bool CBriselObject::UseHTML5()
{
    // TODO(base): the page's document type
    return false;
}

bool CBriselObject::UseXHTML()
{
    // TODO(base): the page's document type
    return false;
}

void CBriselObject::FineTuneFontSize(wxString& /*css*/, float /*delta*/)
{
    // TODO(base): change the pixel font size in css
}

void CBriselObject::UpdateFromStyle()
{
}

wxString CBriselObject::GetBkColor()
{
    return wxString();
}

wxString CBriselObject::GetBkImage()
{
    return wxString();
}
