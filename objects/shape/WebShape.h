// CWebShape: the shape object, one of 160 vector shapes (rectangles,
// ellipses, stars, arrows, talk bubbles, flowchart symbols ...) with a solid,
// gradient, picture or hatch fill, a border, a shadow, a rotation, rounded
// corners and a text; published as a picture, a canvas drawing or a CSS3 box.
// Registered under its class name, which the project file stores.
//
// Other objects borrow a shape to paint their fills: they make one with the
// default constructor, set the fill and border fields, choose type 0 or 1
// with SetType and let DrawShape paint. A shape needs no document, page or
// window for that.
//
// The implementation is split by concern:
//   WebShape.cpp          fields and defaults, archive record, copying,
//                         assets, links, replace, names and hatch patterns
//   WebShapeGeometry.cpp  the outline of each type, handles, angle, text areas
//   WebShapePaint.cpp     the painter: fills, gradients, border, shadow, text
//   WebShapePublish.cpp   the published HTML, CSS, canvas script and files
//   WebShapeRows.cpp      the inspector rows and their changes
#pragma once

#include "objects/BriselObject.h"
#include "objects/shape/ShapeOutline.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxGraphicsContext;
class wxGraphicsGradientStops;
class wxGraphicsPath;
class CGradientColor;

class CWebShape : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebShape);

public:
    static constexpr int ShapeCount = 160;
    static constexpr int PatternCount = 48;
    static constexpr int GradientStyleCount = 17;
    // The shape types whose outline is built in pixels of the drawn size.
    static bool IsBuiltInPixels(int type) { return type == 1 || type == 57 || type == 132; }

    static const wchar_t* const g_szShapes[ShapeCount];
    static const wchar_t* const g_szPatterns[PatternCount];
    static const wchar_t* const g_szGradientStyles[GradientStyleCount];

    CWebShape();
    explicit CWebShape(const wxRect& rect);
    ~CWebShape() override;

    void CommonConstruct();

    // ---- Model (WebShape.cpp) -----------------------------------------------

    wxString GetName() override;
    int GetImageIndex() override;
    int GetHorizontalAlign() override;
    int GetVerticalAlign() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void IncludeFonts(wxArrayString& fonts) override;
    bool HasEvents() override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void ResetUniqueName() override;
    void GetGeneratedImageNames(wxArrayString& names) override { names.Add(m_strImageName); }
    void FreeMemory() override;

    // The name of a type, empty outside 0 to 159.
    static wxString GetShapeName(int index);
    // The type of a name, compared without regard to case; -1 for none.
    static int FindShape(const wxString& name);
    // The hatch picture of style in the shape's colours: pattern pixels in
    // the gradient colour, the others in the fill colour. Another style
    // recolours the bitmap as passed.
    void LoadPattern(wxBitmap& bitmap, int style);

    // ---- Geometry (WebShapeGeometry.cpp) -------------------------------------

    // Builds the outline of a type; a type outside 0 to 159 leaves it empty.
    virtual void SetType(int type);
    void SetAngle(int angle) override;
    wxPoint GetHandle(int handle) override;
    int GetExtraSpace() override;
    // The text area of the type within rect, less the paddings.
    wxRect GetRTFTextRect(wxRect& rect);
    const CShapeOutline& GetOutline() const { return m_Outline; }

    // ---- Painter (WebShapePaint.cpp) ------------------------------------------

    void Draw(wxDC* dc) override;
    // Its outline filled with one colour and its border, upright, with no
    // shadow.
    bool DrawsAlikeAnywhere() override;
    // A rectangle with no border or a solid one, upright: nothing drawn with
    // slanted or rounded edges, which the image library draws otherwise
    // where the part painted cuts them.
    bool DrawsAlikeScrolled() override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    void DrawShape(wxDC* dc);
    void DrawShape(wxGraphicsContext* gc, wxRect& rect);
    wxColour GetAlphaColour(const wxColour& colour);
    void SetInterpolationColors(wxGraphicsGradientStops& stops, CGradientColor* gradient, bool reverse);
    void DrawShadow(wxGraphicsContext* gc, wxRect& rect, wxGraphicsPath* path);
    // How often the blurred shadow was rendered (the cache's effect shows in it).
    int GetShadowRenderCount() const { return m_nShadowRenders; }

    // ---- Publishing (WebShapePublish.cpp) --------------------------------------

    // The published box, with the shadow and the turned bounds; selection
    // and hit tests keep to the object's own rectangle.
    wxRect GetPosition() override;
    bool InRect(const wxRect& rect) override;
    bool GetItemRect(int item, wxRect& rect);
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    bool IsResponsive() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    void IncludeResource(wxArrayString& files) override;
    wxString GetDocumentReadyScript() override;
    wxString GetDocumentReadyScriptInternal();
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    bool Save(const wxString& path);
    wxImage ConvertToImage();
    // The size of the published picture (with the shadow), and whether a
    // picture of that size can be made: at most kMaxPicturePixels.
    wxSize PictureSize();
    static bool FitsInPicture(const wxSize& size);
    static constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;
    // Why the last publish could not make the shape's picture.
    wxString GetPublishError() const override { return m_strPublishError; }
    // The "Object HTML" dialog edits the custom HTML texts with the
    // attributes of the shape's link ("Inside Anchor").
    int GetObjectHtmlMode() override;
    wxString* GetInsideAnchorOrCell() override { return &m_strAnchorHTML; }

    // ---- Inspector (WebShapeRows.cpp) -----------------------------------------

    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // Shows and hides the rows that depend on the mode, type and format.
    void PropertyGridCleanup(wxPropertyGridPage* page);

    // ---- Members ----------------------------------------------------------------

    wxString m_strAnchorHTML;
    wxString m_strAlternateText;
    wxString m_strImageName;        // published picture; empty until the first publish
    wxString m_strPublishError;     // why the last publish could not make it; not stored
    wxColour m_colShapeBorder;
    int m_nShapeBorderWidth;
    int m_nBackgroundMode;          // 0 solid, 1 gradient, 2 image, 3 pattern, 4 named gradient, 5 transparent
    int m_nShapeReserved;           // stored and copied; nothing reads it
    int m_nShapeType;
    int m_nCornerRadius;
    wxString m_strShapeImage;       // picture of background mode 2
    int m_nRoundedCorners;          // 1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left
    bool m_bPNG;
    int m_nDesignWidth;
    int m_nDesignHeight;
    wxRect m_rectOutline;           // the size the pixel-built outlines were made for
    int m_nStarRadius;              // inner radius in percent of the outer
    int m_nStarPoints;
    int m_nShapeBorderStyle;        // 0 solid, 1 dash, 2 dot, 3 dash dot, 4 dash dot dot, 5 inset
    int m_nShapePatternStyle;
    bool m_bShapeReservedFlag;      // stored and copied; nothing reads it
    int m_nLegacyImageFormat;
    int m_nOutputFormat;            // 0 picture, 1 canvas, 2 CSS3
    wxColour m_arrReservedColors[16];
    wxString m_strLink;
    wxString m_strLinkTarget;
    wxString m_strText;
    bool m_bBold;
    bool m_bItalic;
    bool m_bUnderline;
    bool m_bShadow;
    int m_nShapeShadowBlur;
    int m_nShapeShadowOffsetX;
    int m_nShapeShadowOffsetY;
    int m_nShapeShadowOpacity;
    wxColour m_colShapeShadow;
    int m_nShapeOpacity;

    // Caches, never stored or copied.
    wxBitmap m_bmpShadow;
    wxRect m_rectShadow;
    wxBitmap* m_pShapeBackground = nullptr; // owned
    int m_nShadowRenders = 0;

private:
    void InitializeGdiPlusPath();
    void AddPoints(const wxPoint* points, int count, bool bezier);
    void AddTurnedPoints(const wxPoint* points, int count, int turn);
    void CreateFromSVG(const wxString& path);
    void PaintGradient(wxGraphicsContext* gc, const wxRect& inner, const wxGraphicsPath& outline);
    void DrawShapeText(wxGraphicsContext* gc, const wxRect& inner);
    wxFont GetShapeFont();
    void ApplyImageNameRule();
    wxString GetPublishedLink();
    void SetFillTypeFromMode();
    wxImage Render();

    CShapeOutline m_Outline;
};

// Lays out text in rect with the font set on gc: measures only when height
// is 0 on entry, else draws placed for a text of that height; height then
// holds the height the text needs.
void DrawText(wxGraphicsContext* gc, wxString& text, wxRect& rect, int horizontalAlign, int verticalAlign,
              int& height);
// Swaps entries index and index + 1 when the first is greater without
// regard to case.
bool CompareAndSwap(wxArrayString& list, int index);
