// The shape object's model: fields and defaults, the archive record,
// copying, assets, links and replace, the type names and hatch patterns.
#include "objects/shape/WebShape.h"
#include <wx/intl.h>
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "core/LinkHelpers.h"
#include "core/StoredGeometry.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/image.h>
#include <wx/rawbmp.h>

#include <algorithm>
#include <iterator>

// Holds a shape's state and keeps the things derived from it in step: it sets the defaults, moves
// the fields through the archive, copies them to clones and answers for files, links, fonts and
// colours. Two things follow from the fields: the outline built by SetType, and the cached picture
// in m_pShapeBackground. Loading and copying therefore end with SetType, and a change of picture
// file deletes the cache. The flags m_bAssetsModified and m_bRenderDirty mark earlier results as
// out of date. A new field that is to survive saving and copying needs a place in CommonConstruct,
// in both halves of Serialize and in Clone.
wxIMPLEMENT_DYNAMIC_CLASS(CWebShape, CBriselObject);

namespace
{
// Items 37 to 43 of the record (font, text style, output format) are in
// files of versions after this one.
const int kVersionShapeText = 187;

// The hatch pictures, eight rows each, bit 7 the leftmost pixel; a set bit
// is a pixel of the pattern colour.
const unsigned char kPatternRows[CWebShape::PatternCount][8] = {
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},
    {0x88, 0x44, 0x22, 0x11, 0x00, 0x00, 0x00, 0x00}, {0x30, 0x48, 0x84, 0x03, 0x30, 0x48, 0x84, 0x03},
    {0x40, 0x80, 0x40, 0x00, 0x08, 0x04, 0x08, 0x00}, {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}, {0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB},
    {0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88, 0x11}, {0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00},
    {0x11, 0x22, 0x44, 0x88, 0x00, 0x00, 0x00, 0x00}, {0x18, 0x00, 0x03, 0xA4, 0x18, 0x00, 0x03, 0xA4},
    {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00}, {0x40, 0xFF, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40},
    {0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00, 0x88}, {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD},
    {0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33}, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},
    {0x00, 0x00, 0x00, 0xF0, 0x00, 0x00, 0x00, 0x0F}, {0x40, 0x80, 0x01, 0x03, 0x84, 0x48, 0x30, 0x20},
    {0x00, 0x88, 0x00, 0x02, 0x00, 0x88, 0x00, 0x20}, {0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC},
    {0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88}, {0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF, 0x77},
    {0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33}, {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF},
    {0x08, 0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08}, {0x10, 0xFF, 0x01, 0x01, 0x01, 0xFF, 0x10, 0x10},
    {0x0C, 0x03, 0x80, 0x40, 0x40, 0xC0, 0x21, 0x12}, {0x78, 0x87, 0x87, 0x87, 0x87, 0x78, 0x78, 0x78},
    {0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11, 0xAA}, {0xFF, 0xFD, 0xFF, 0xDF, 0xFF, 0xFD, 0xFF, 0xDF},
    {0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1, 0xE0, 0x70}, {0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0x66},
    {0x10, 0x02, 0x40, 0x08, 0x80, 0x04, 0x20, 0x01}, {0x82, 0x44, 0x2A, 0x11, 0x8A, 0x44, 0xA8, 0x11},
    {0x99, 0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF}, {0x22, 0x41, 0x80, 0x41, 0x22, 0x14, 0x08, 0x14},
    {0x15, 0xAA, 0x55, 0xAA, 0x51, 0xAA, 0x55, 0xAA}, {0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF},
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83}, {0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00},
    {0xD8, 0x1B, 0x03, 0x30, 0xB1, 0x8D, 0x0C, 0xC0}, {0x1E, 0x55, 0xAA, 0x55, 0xAA, 0x1E, 0x1E, 0x1E},
    {0x3E, 0xDD, 0x62, 0xE3, 0xE3, 0xDD, 0x26, 0x3E}, {0x00, 0x08, 0x1C, 0x3E, 0x7F, 0x3E, 0x1C, 0x08},
};
} // namespace

// A name's position is its type number, from 0 to 159, and that number is what the archive stores.
// Inserting or reordering names would turn shapes in existing files into other shapes: "Diamond"
// is 7 and "Round corner" 57, which IsBuiltInPixels also relies on. ShapeCount fixes the array's
// size, so an extra name does not compile, while a missing one leaves a null pointer at the end
// for FindShape to run into.
const wchar_t* const CWebShape::g_szShapes[CWebShape::ShapeCount] = {
    L"Rectangle", L"Round rect", L"Ellipse", L"Bowl Left", L"Bowl Up", L"Bowl Right", L"Bowl Down", L"Diamond",
    L"Hexagon", L"Octagon", L"Parallelogram", L"Triangle Left", L"Triangle Up", L"Triangle Right", L"Triangle Down",
    L"Trapezoid", L"Arrow Left", L"Arrow Up", L"Arrow Right", L"Arrow Down", L"Blob", L"Cloud", L"Snow", L"Donut",
    L"Fat Arrow Left", L"Fat Arrow Up", L"Fat Arrow Right", L"Fat Arrow Down", L"Flag", L"Flower", L"Heart",
    L"Flash", L"Sign 1", L"Sign 2", L"Sign 3", L"Sign 4", L"Sign 5", L"Sign 6", L"Sign 7", L"Sign 8",
    L"Star (4 points)", L"Star (5 points)", L"Star (6 points)", L"Star (7 points)", L"Star (8 points)",
    L"Star (9 points)", L"Star (10 points)", L"Star Burst 1", L"Star Burst 2", L"Talk Bubble 1", L"Talk Bubble 2",
    L"Talk Bubble 3", L"Talk Bubble 4", L"Talk Bubble 5", L"Talk Bubble 6", L"Talk Bubble 7", L"Star",
    L"Round corner", L"Crown 1", L"Crown 2", L"Dart", L"Kite", L"Lightning", L"Arrow", L"Arrow Double",
    L"Arrow Quad", L"Arrow Notched", L"Arrow Pentagon", L"Arrow Chevron", L"Cross 1", L"Cross 2", L"Cross 3",
    L"Cross 4", L"Cross 5", L"Block Star 1", L"Block Star 2", L"Block Star 3", L"Block Star 4", L"Block Star 5",
    L"Block Star 6", L"Block 1", L"Block 2", L"Block 3", L"Block 4", L"Block 5", L"Block 6", L"Block 7",
    L"Block 8", L"Block 9", L"Block 10", L"Explosion 1", L"Explosion 2", L"Alternating Star", L"Arrow Circular",
    L"Arrow Corner Right", L"Arrow Callout Down", L"Arrow Callout Left", L"Arrow Callout Left-Right",
    L"Arrow Callout Quad", L"Arrow Callout Right", L"Arrow Callout Up", L"Arrow Callout Up-Down",
    L"Arrow Callout Up-Right", L"Arrow Sharped", L"Arrow Split", L"Arrow Split Round", L"Arrow Striped",
    L"Arrow Up-Right", L"Arrow Up-Right-Down", L"Brace Pair", L"Bracket Pair", L"Circle Pie", L"Circle Pour",
    L"Frame", L"Left Brace", L"Left Backet", L"Plaque", L"Right Brace", L"Right Bracket", L"Ring",
    L"Callout Basic", L"Callout Cloud", L"Callout Rectangular", L"Callout Round", L"Symbol Cloud",
    L"Symbol Flower", L"Symbol Forbidden", L"Symbol Heart", L"Symbol Lightning", L"Symbol Moon", L"Symbol Puzzel",
    L"Symbol Sun", L"Flowchart Alternate Process", L"Flowchart Card", L"Flowchart Collate",
    L"Flowchart Connector", L"Flowchart Data", L"Flowchart Decision", L"Flowchart Delay", L"Flowchart Display",
    L"Flowchart Direct Access Storage", L"Flowchart Document", L"Flowchart Extract",
    L"Flowchart Internal Storage", L"Flowchart Magnetic Disk", L"Flowchart Manual Input",
    L"Flowchart Manual Operation", L"Flowchart Merge", L"Flowchart Multidocument",
    L"Flowchart Off-page Connector", L"Flowchart Or", L"Flowchart Predefined Process", L"Flowchart Preparation",
    L"Flowchart Process", L"Flowchart Punched Tape", L"Flowchart Sequential Access", L"Flowchart Sort",
    L"Flowchart Stored Data", L"Flowchart Summing Junction", L"Flowchart Terminator",
};

const wchar_t* const CWebShape::g_szPatterns[CWebShape::PatternCount] = {
    L"5%", L"10%", L"20%", L"25%", L"30%", L"40%", L"50%", L"60%", L"70%", L"75%", L"80%", L"90%",
    L"Light downward diagonal", L"Light upward diagonal", L"Dark downward diagonal", L"Dark upward diagonal",
    L"Wide downward diagonal", L"Wide upward diagonal", L"Light vertical", L"Light horizontal",
    L"Narrow vertical", L"Narrow horizontal", L"Dark vertical", L"Dark horizontal", L"Dashed downward diagonal",
    L"Dashed upward diagonal", L"Dashed horizontal", L"Dashed vertical", L"Small confetti", L"Large confetti",
    L"Zig zag", L"Wave", L"Diagonal brick", L"Horizontal brick", L"Weave", L"Plaid", L"Divot", L"Dotted grid",
    L"Dotted diamond", L"Shingle", L"Trellis", L"Sphere", L"Small grid", L"Large grid", L"Small checker board",
    L"Large checker board", L"Outlined diamond", L"Solid diamond",
};

// The archive stores a gradient style as a number, and ClampStoredNumbers limits it to 0 to 16,
// the positions in this list. A new style therefore belongs at the end, together with a higher
// GradientStyleCount.
const wchar_t* const CWebShape::g_szGradientStyles[CWebShape::GradientStyleCount] = {
    L"Linear Up", L"Linear Diagonal (Down/Right)", L"Linear Left", L"Linear Diagonal (Down/Left)",
    L"Linear Down", L"Linear Diagonal (Up/Left)", L"Linear Right", L"Linear Diagonal (Up/Right)",
    L"Linear Up (50 percent)", L"Linear Down (50 percent)", L"Linear Left (50 percent)",
    L"Linear Right (50 percent)", L"Ellipse from Center", L"Ellipse to Center", L"Vista", L"Glass", L"Glossy",
};

// Creation by class name needs a constructor without arguments. The shape is complete after it,
// with an outline of type 0, so it can be painted at once or filled by Serialize.
CWebShape::CWebShape()
{
    CommonConstruct();
}

// The rectangle goes to the base before the defaults are set. Clone starts its copies this way.
CWebShape::CWebShape(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

// The picture fill is the one member held by a raw owning pointer. It may be null here, for which
// delete does nothing.
CWebShape::~CWebShape()
{
    delete m_pShapeBackground;
}

void CWebShape::CommonConstruct()
{
    // The base sets its defaults first, because several of the values below, such as the border
    // fields near the end, are meant to replace them.
    CBriselObject::CommonConstruct();

    m_nHorizontalAlign = 1;
    m_nVerticalAlign = 1;
    m_colText = wxColour(105, 105, 105);
    m_colFill = wxColour(244, 244, 244);
    m_colFill2 = wxColour(192, 192, 192);
    m_colShapeBorder = wxColour(187, 187, 187);
    m_nShapeBorderWidth = 1;
    m_nShapeType = 0;
    m_nBackgroundMode = 0;
    m_nShapeReserved = 0;
    m_nCornerRadius = 20;
    m_nGradientStyle = 0;
    m_bRotatable = true;
    // The design size and m_rectOutline start with the same 100 by 100 box, so the first outline
    // has a definite size to work from.
    m_nDesignWidth = 100;
    m_nDesignHeight = 100;
    m_rectOutline = wxRect(0, 0, 100, 100);
    m_bPNG = true;
    m_bShadow = false;
    m_nShapeShadowOffsetX = 0;
    m_nShapeShadowOffsetY = 0;
    m_colShapeShadow = *wxBLACK;
    m_nShapeShadowBlur = 10;
    m_nShapeShadowOpacity = 50;
    m_nStarRadius = 50;
    m_nStarPoints = 10;
    m_nShapeBorderStyle = 0;
    m_nShapePatternStyle = 0;
    // The value is a sum of corner bits: 3 is 1 + 2, the top-left and top-right corners. With 4
    // and 8 added it would be 15, all four corners.
    m_nRoundedCorners = 3;
    m_nShapeOpacity = 100;
    m_nLegacyImageFormat = 0;
    m_bShapeReservedFlag = true;
    // The base's own border stays none: the shape's border is its own, and
    // the page's breakpoint rules must not take it off the size twice.
    m_nBorderStyle = 0;
    m_nBorderWidth = 0;

    // Called after the radius, star and corner fields have values, so the outline is never built
    // from uninitialised numbers. SetType is virtual, but while this class's constructor runs the
    // call reaches CWebShape's own version, even in a derived object.
    SetType(0);

    // The reserved colours alternate between border colour at even positions and fill colour at
    // odd ones, so both colours must be set above this loop. They are stored with the shape, which
    // is why they need defined values.
    for (int i = 0; i < 16; ++i)
        m_arrReservedColors[i] = i % 2 == 0 ? m_colShapeBorder : m_colFill;

    // Nothing has been rendered for a new shape yet, so it starts out as needing it.
    m_bRenderDirty = true;
    m_bHideOpacityRow = true;
    m_bHideMarginRows = false;

    static const wxString defaultFont(wxS("Arial"));
    m_strFontFamily = defaultFont;
    m_nFontSize = 10;
    m_nOutputFormat = 0;
    m_bBold = false;
    m_bItalic = false;
    m_bUnderline = false;
}

wxString CWebShape::GetName()
{
    return "Shape";
}

int CWebShape::GetImageIndex()
{
    return 4;
}

// Answers 0 whatever m_nHorizontalAlign holds. The field has its own default of 1, so code that
// needs the stored setting has to read the field and not this method.
int CWebShape::GetHorizontalAlign()
{
    return 0;
}

// As with the horizontal answer, m_nVerticalAlign is not consulted.
int CWebShape::GetVerticalAlign()
{
    return 0;
}

bool CWebShape::HasEvents()
{
    return true;
}

void CWebShape::OnEditProperties()
{
}

// ---- Assets and links ------------------------------------------------------------

int CWebShape::GetAssetCount()
{
    // The picture counts first and the linked file second, and the two methods below use the same
    // order. With both present the picture is 0 and the link 1; without a picture the link moves
    // up to 0.
    int count = m_strShapeImage.empty() ? 0 : 1;
    // An ordinary web address is no asset. The test is case-sensitive and finds the prefix
    // anywhere in the link.
    if (m_strLink.Contains(wxS("file://")))
        ++count;
    return count;
}

// Index 0 means the picture only while there is one. Any other case falls through to the link,
// without a range check, so callers should stay below GetAssetCount.
wxString CWebShape::GetAssetFileName(int index)
{
    if (index == 0 && !m_strShapeImage.empty())
        return m_strShapeImage;
    return GetLinkedFile(m_strLink);
}

// Chooses its target by the same test as GetAssetFileName, so a name read at an index is written
// back to the same field. The choice is made before the assignment: setting the picture to an
// empty name takes it out of the list, and a linked file then moves from index 1 to 0.
void CWebShape::SetAssetFileName(int index, wxString& file)
{
    if (index == 0 && !m_strShapeImage.empty())
    {
        m_strShapeImage = file;
        // The cached picture was made from the old file and would otherwise go on being painted.
        // Clearing the pointer also keeps FreeMemory, called below, from deleting it twice.
        delete m_pShapeBackground;
        m_pShapeBackground = nullptr;
    }
    else
    {
        UpdateLinkedFile(m_strLink, file);
    }
    m_bAssetsModified = true;
    FreeMemory();
}

// The count stays 1 for a shape without a link, so callers of GetURL must expect an empty string.
int CWebShape::GetURLCount()
{
    return 1;
}

wxString CWebShape::GetURL(int /*index*/)
{
    return m_strLink;
}

void CWebShape::SetURL(int /*index*/, wxString& url)
{
    m_strLink = url;
}

void CWebShape::IncludeFonts(wxArrayString& fonts)
{
    // A font is reported just for the canvas and CSS3 formats, 1 and 2, where the text is
    // published as text. In format 0 it is part of the picture, and an empty text needs no font in
    // any format.
    if (m_nOutputFormat != 0 && !m_strText.empty())
        AddIfUnique(fonts, m_strFontFamily);
}

void CWebShape::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    // The published picture is made again only when a colour changed: a
    // replace that matched nothing leaves the shape as it was.
    const wxColour before[] = {m_colText,   m_colFill,        m_colFill2,        m_colBorder,
                               m_colShadow, m_colImageShadow, m_colShapeBorder};
    // The base call handles its own colours and the line after it adds the shape's border. Neither
    // reports here whether it matched, so the colours are listed before and after and then
    // compared.
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_colShapeBorder, oldColour, newColour, kind, 2);
    const wxColour after[] = {m_colText,   m_colFill,        m_colFill2,       m_colBorder,
                              m_colShadow, m_colImageShadow, m_colShapeBorder};
    // The comparison goes position by position and takes the length from the first list alone.
    // Both lists must therefore name the same fields in the same order: a colour added to just one
    // would give a false difference or a read past the end.
    if (!std::equal(std::begin(before), std::end(before), std::begin(after)))
    {
        m_bAssetsModified = true;
        m_bRenderDirty = true;
    }
}

void CWebShape::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The two flags are passed in the reverse of this method's own parameter order. Both are bool,
    // so the compiler would not notice if they were swapped.
    ReplaceWithOptions(m_strAlternateText, find, replace, wholeWord, matchCase);
    ReplaceWithOptions(m_strText, find, replace, wholeWord, matchCase);
}

// An empty name is the state before the first publish. Clone calls this so that a copy does not go
// on using the picture name of its source.
void CWebShape::ResetUniqueName()
{
    m_strImageName.clear();
}

void CWebShape::FreeMemory()
{
    // The shadow and the picture fill are made again by the next paint.
    m_bmpShadow = wxBitmap();
    // Clearing the pointer after the delete lets this run repeatedly, and lets the destructor
    // follow it, without freeing the picture twice.
    delete m_pShapeBackground;
    m_pShapeBackground = nullptr;
    CBriselObject::FreeMemory();
}

// ---- Archive ---------------------------------------------------------------------

bool CWebShape::Serialize(wxSerialize& ar)
{
    // The base part of the record comes first in both directions. The record carries no field
    // names, so the storing and loading chains below must list the same fields, with the same
    // types, in the same order; one difference shifts everything read after it.
    CBriselObject::Serialize(ar);
    const bool storing = ar.IsStoring();
    // A file is written in the current version, but read by the version it was saved with, which
    // decides whether the text fields are there.
    const int version = storing ? CBriselDoc::CurrentFileVersion : CBriselDoc::GetFileVersion(ar);

    // Four numbers that merely hold their places in the record: zeros are written, and whatever is
    // read is dropped.
    int reserved[4] = {0, 0, 0, 0};
    if (storing)
    {
        ar << m_strImageName << m_nShapeType;
        SerializeColor(ar, m_colShapeBorder);
        SerializeColor(ar, m_colFill2);
        ar << m_nGradientStyle << m_nShapeBorderWidth << m_nBackgroundMode << m_nShapeReserved << m_nCornerRadius;
        CBriselDoc::SerializeProjectFileName(ar, m_strShapeImage);
        ar << m_strLink << m_strLinkTarget << m_strAlternateText;
        ar << reserved[0] << reserved[1] << reserved[2] << reserved[3];
        ar << m_strAnchorHTML << m_nShapeShadowOffsetX << m_nShapeShadowOffsetY << m_nShapeShadowOpacity;
        SerializeColor(ar, m_colShapeShadow);
        ar << m_bPNG << m_bShadow << m_nShapeShadowBlur << m_nStarRadius << m_nStarPoints << m_nShapeBorderStyle;
        ar << m_nShapePatternStyle << m_strText << m_nShapeOpacity << m_nRoundedCorners << m_nLegacyImageFormat;
        ar << m_strGradientName;
        // Sixteen colours are written with no count before them, so changing the array's length
        // would make existing files unreadable from here on.
        for (wxColour& colour : m_arrReservedColors)
            SerializeColor(ar, colour);
        ar << m_bShapeReservedFlag;
        // Written without a version test, since storing always uses the current version. The
        // loading half does need one.
        ar << m_strFontFamily << m_nFontSize << m_bBold << m_bItalic << m_bUnderline;
        SerializeColor(ar, m_colText);
        ar << m_nOutputFormat;
        return ar.IsOk();
    }

    ar >> m_strImageName >> m_nShapeType;
    SerializeColor(ar, m_colShapeBorder);
    SerializeColor(ar, m_colFill2);
    ar >> m_nGradientStyle >> m_nShapeBorderWidth >> m_nBackgroundMode >> m_nShapeReserved >> m_nCornerRadius;
    CBriselDoc::SerializeProjectFileName(ar, m_strShapeImage);
    ar >> m_strLink >> m_strLinkTarget >> m_strAlternateText;
    ar >> reserved[0] >> reserved[1] >> reserved[2] >> reserved[3];
    ar >> m_strAnchorHTML >> m_nShapeShadowOffsetX >> m_nShapeShadowOffsetY >> m_nShapeShadowOpacity;
    SerializeColor(ar, m_colShapeShadow);
    ar >> m_bPNG >> m_bShadow >> m_nShapeShadowBlur >> m_nStarRadius >> m_nStarPoints >> m_nShapeBorderStyle;
    ar >> m_nShapePatternStyle >> m_strText >> m_nShapeOpacity >> m_nRoundedCorners >> m_nLegacyImageFormat;
    ar >> m_strGradientName;
    for (wxColour& colour : m_arrReservedColors)
        SerializeColor(ar, colour);
    ar >> m_bShapeReservedFlag;
    // A legacy format other than 0 switches PNG on, even if the record said otherwise. The number
    // itself is kept and goes back into the file at the next save.
    if (m_nLegacyImageFormat != 0)
        m_bPNG = true;
    // A file of version 187 stops before these fields and one of version 188 has them. For the
    // older file a new shape keeps its defaults, Arial at size 10 and picture output. Reading on
    // regardless would consume the bytes of whatever follows in the archive.
    if (version > kVersionShapeText)
    {
        ar >> m_strFontFamily >> m_nFontSize >> m_bBold >> m_bItalic >> m_bUnderline;
        SerializeColor(ar, m_colText);
        ar >> m_nOutputFormat;
    }

    // Damaged numbers would overflow in the drawing, the blur and the
    // published sizes; the star parameters are brought into range by the
    // outline itself.
    {
        using namespace storedgeometry;
        ClampSpacing(m_nShapeBorderWidth);
        ClampSpacing(m_nShapeShadowBlur);
        ClampSpacing(m_nCornerRadius);
        ClampOffset(m_nShapeShadowOffsetX);
        ClampOffset(m_nShapeShadowOffsetY);
        Clamp(m_nFontSize, 0, kMaxSize);
        Clamp(m_nShapeOpacity, 0, 100);
        Clamp(m_nShapeShadowOpacity, 0, 100);
    }
    // An object that is loaded over may still hold the picture of its former file name.
    delete m_pShapeBackground;
    m_pShapeBackground = nullptr;
    m_bRenderDirty = true;
    // Last, so that the outline is built from the loaded and limited values. The type itself is
    // not limited here: a number outside 0 to 159 gives an empty outline.
    SetType(m_nShapeType);
    return ar.IsOk();
}

// Applies narrower ranges than Serialize does: a shadow offset, for instance, is held to -25 to
// 25. The upper ends follow the meaning of the fields: 5 is the last border style and the last
// background mode, 15 is all four corner bits together, and the gradient and pattern limits are
// one below their counts because those numbers start at 0. A new style or mode needs its limit
// raised here, or it is lost.
void CWebShape::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_nShapeBorderStyle, 0, 5},
                               {m_nShapeBorderWidth, 0, 99},
                               {m_nBackgroundMode, 0, 5},
                               {m_nGradientStyle, 0, GradientStyleCount - 1},
                               {m_nShapePatternStyle, 0, PatternCount - 1},
                               {m_nCornerRadius, 0, 99},
                               {m_nStarPoints, 0, 99},
                               {m_nStarRadius, 0, 99},
                               {m_nRoundedCorners, 0, 15},
                               {m_nDesignWidth, 0, storedgeometry::kMaxSize},
                               {m_nDesignHeight, 0, storedgeometry::kMaxSize},
                               {m_nShapeShadowBlur, 0, 100},
                               {m_nShapeShadowOffsetX, -25, 25},
                               {m_nShapeShadowOffsetY, -25, 25},
                               {m_nShapeShadowOpacity, 0, 100},
                               {m_nShapeOpacity, 0, 100},
                               {m_nOutputFormat, 0, 2},
                               {m_nHorizontalAlign, -1, 2},
                               {m_nVerticalAlign, -1, 2},
                               {m_nPaddingLeft, 0, 99},
                               {m_nPaddingTop, 0, 99},
                               {m_nPaddingRight, 0, 99},
                               {m_nPaddingBottom, 0, 99}});
}

void CWebShape::SerializeFileContents(wxSerialize& ar)
{
    // A shape not yet attached to a document takes it from the archive's user data, which must be
    // a CBriselDoc or null, as the cast checks nothing. With neither, the method returns without
    // touching the archive.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        // Called even when the shape has no picture, so the loading side must call LoadFile just
        // as unconditionally to stay in step.
        m_pDoc->StoreFile(ar, m_strShapeImage);
        return;
    }
    const wxString path = m_pDoc->LoadFile(ar);
    // An empty path leaves the file name from the record, and any picture already loaded, as they
    // are.
    if (!path.empty())
    {
        m_strShapeImage = path;
        delete m_pShapeBackground;
        m_pShapeBackground = nullptr;
    }
}

// ---- Copying ---------------------------------------------------------------------

CBriselObject* CWebShape::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The copy starts with full defaults, takes the base's fields and then this class's fields one
    // by one. A field forgotten below does not fail; the copy silently has the default. The
    // bitmaps are left out on purpose of ownership: a copied m_pShapeBackground would be deleted
    // by both shapes.
    CWebShape* clone = new CWebShape(m_rect);
    CloneBaseMembers(clone);
    clone->m_colShapeBorder = m_colShapeBorder;
    clone->m_colFill2 = m_colFill2;
    clone->m_nGradientStyle = m_nGradientStyle;
    clone->m_nShapeBorderWidth = m_nShapeBorderWidth;
    clone->m_nBackgroundMode = m_nBackgroundMode;
    clone->m_nShapeReserved = m_nShapeReserved;
    clone->m_nShapeType = m_nShapeType;
    clone->m_nCornerRadius = m_nCornerRadius;
    clone->m_strShapeImage = m_strShapeImage;
    clone->m_strAlternateText = m_strAlternateText;
    clone->m_strLink = m_strLink;
    clone->m_strLinkTarget = m_strLinkTarget;
    clone->m_strAnchorHTML = m_strAnchorHTML;
    clone->m_nAngle = m_nAngle;
    clone->m_nShapeShadowOffsetX = m_nShapeShadowOffsetX;
    clone->m_nShapeShadowOffsetY = m_nShapeShadowOffsetY;
    clone->m_nShapeShadowOpacity = m_nShapeShadowOpacity;
    clone->m_colShapeShadow = m_colShapeShadow;
    clone->m_bPNG = m_bPNG;
    clone->m_bShadow = m_bShadow;
    clone->m_nShapeShadowBlur = m_nShapeShadowBlur;
    clone->m_nShapeOpacity = m_nShapeOpacity;
    clone->m_nLegacyImageFormat = m_nLegacyImageFormat;
    clone->m_strGradientName = m_strGradientName;
    clone->m_nStarRadius = m_nStarRadius;
    clone->m_nStarPoints = m_nStarPoints;
    clone->m_nShapeBorderStyle = m_nShapeBorderStyle;
    clone->m_nShapePatternStyle = m_nShapePatternStyle;
    clone->m_bShapeReservedFlag = m_bShapeReservedFlag;
    clone->m_strText = m_strText;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_colText = m_colText;
    clone->m_nRoundedCorners = m_nRoundedCorners;
    clone->m_nOutputFormat = m_nOutputFormat;
    for (int i = 0; i < 16; ++i)
        clone->m_arrReservedColors[i] = m_arrReservedColors[i];
    // The outline is not copied. The clone builds its own, after its radius, star and corner
    // values are in place.
    clone->SetType(clone->m_nShapeType);
    // Both a document and an item are needed to put the copy on a page. Otherwise it belongs to no
    // page and the caller has to look after it.
    if (doc && item)
        doc->Add(item, clone);
    clone->ResetUniqueName();
    // A copied page keeps its object ids and names, whatever the document gave.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Names and hatch patterns ------------------------------------------------------

wxString CWebShape::GetShapeName(int index)
{
    if (index < 0 || index >= ShapeCount)
        return wxString();
    return g_szShapes[index];
}

// Compares the names in order and stops at the first match, so "HEXAGON" gives 8. The whole name
// must match, including spaces and brackets.
int CWebShape::FindShape(const wxString& name)
{
    for (int i = 0; i < ShapeCount; ++i)
    {
        if (name.CmpNoCase(g_szShapes[i]) == 0)
            return i;
    }
    return -1;
}

// Works in two steps: a valid style first replaces the bitmap with an 8 by 8 picture in black and
// white, then black becomes the pattern colour and everything else the fill colour. The second
// step also runs on a bitmap passed with an invalid style, so such a bitmap should still be black
// and white: once recoloured it may hold no black, and another pass would turn it wholly into the
// fill colour.
void CWebShape::LoadPattern(wxBitmap& bitmap, int style)
{
    if (style >= 0 && style < PatternCount)
    {
        wxImage image(8, 8);
        for (int y = 0; y < 8; ++y)
        {
            for (int x = 0; x < 8; ++x)
            {
                // The mask moves right with x: 0x80 tests the leftmost pixel at x = 0, and 0x01
                // the last one at x = 7.
                const bool set = (kPatternRows[style][y] & (0x80 >> x)) != 0;
                const unsigned char value = set ? 0 : 255;
                image.SetRGB(x, y, value, value, value);
            }
        }
        bitmap = wxBitmap(image, 24);
    }
    // Reached without a usable bitmap when the style is invalid and the caller passed an empty
    // one; it is handed back unchanged.
    if (!bitmap.IsOk())
        return;
    // Recoloured through a picture: raw access to a bitmap without a display
    // connection is not available everywhere.
    wxImage image = bitmap.ConvertToImage();
    // A colour that was never set falls back to black for the pattern and white for the fill, so
    // the two still differ.
    const wxColour pattern = m_colFill2.IsOk() ? m_colFill2 : *wxBLACK;
    const wxColour fill = m_colFill.IsOk() ? m_colFill : *wxWHITE;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            // Just exact black counts as pattern. A pixel of 1, 0, 0 already takes the fill
            // colour, so the result has at most two colours.
            const bool black = image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
            const wxColour& colour = black ? pattern : fill;
            image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
        }
    }
    bitmap = wxBitmap(image, 24);
}

// One step of a bubble sort. The result tells the caller whether anything moved, so passes over
// the list can be repeated until none returns true.
bool CompareAndSwap(wxArrayString& list, int index)
{
    // The entry after index must exist too: in a list of three, index 2 is refused, and in an
    // empty list every index is.
    if (index < 0 || index + 1 >= static_cast<int>(list.GetCount()))
        return false;
    // Names that differ just in case count as equal and stay put. Swapping them would make
    // repeated passes go on forever.
    if (list[index].CmpNoCase(list[index + 1]) > 0)
    {
        const wxString keep = list[index];
        list[index] = list[index + 1];
        list[index + 1] = keep;
        return true;
    }
    return false;
}

void CWebShape::GetContextEntries(std::vector<CContextEntry>& entries, bool /*editing*/)
{
    // The entries are added behind those already in the list, with a separator to set them apart;
    // nothing is cleared.
    entries.push_back({CContextEntry::Separator, 0, nullptr, false});
    // wxTRANSLATE just marks the text for the translation catalogue and leaves it in English, so
    // the code that shows the entry has to translate it.
    entries.push_back({CContextEntry::Command, ID_INSERT_LINK, wxTRANSLATE("Link..."), true});
}
