// CWebImage: The image object; image kinds build on it.
// Registered under its class name, which the project file stores.
//
// The object shows one picture file. The picture is prepared in one order
// everywhere, on the canvas and at publishing alike: load the file, apply the
// effect list in list order, the stencil, the transparent colour, then the
// watermark. The prepared picture and the three renderings made from it
// (rotated, drop shadow, reflection) are caches that FreeMemory may drop at
// any time; the file name and the effect list are what the project keeps.
//
// The implementation is split by concern:
//   WebImage.cpp          fields and defaults, archive record, copying,
//                         first loading, assets, links and replace
//   WebImageEffects.cpp   the effect list, stencil, transparent colour and
//                         watermark applied to the working picture
//   WebImageRender.cpp    painting on the canvas with border, rotation, drop
//                         shadow and reflection; the rectangles they cover
//   WebImagePublish.cpp   the published CSS, HTML and picture files
#pragma once

#include "imaging/BriselImage.h"
#include "model/Effect.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

// Where the parts of a picture's element went (see AppendImageElement).
struct SImageElementPlaces;

class CWebImage : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebImage);

public:
    static constexpr int ToolId = 16003;

    // Effect types with a meaning of their own here.
    enum
    {
        EffectRotateLeft = 4,
        EffectRotateRight = 5,
        EffectResample = 24,
        EffectCrop = 28,
        EffectSoftEdges = 31,
        EffectWaterReflection = 57,
        EffectSlice = 76,
        EffectSplit = 78,
        EffectReflection = 79
    };

    // Watermark kinds of m_nWaterMarkType.
    enum
    {
        WaterMarkNone = 0,
        WaterMarkStandard = 1,
        WaterMarkInverted = 2,
        WaterMarkEmbossed = 3
    };

    // More slice rows or columns than this come only from damaged projects.
    static constexpr int MaxSlices = 100;

    CWebImage();
    explicit CWebImage(const wxRect& rect);
    ~CWebImage() override;

    // The base's defaults, then the image's own (the image's differ from the
    // base's for alignment, drop-shadow opacity and border colour).
    void CommonConstruct();

    // ---- Model, archive, copying (WebImage.cpp) ------------------------------

    bool ShowsPictureToolbar() const override { return true; }
    // The picture's own size, when its file loads.
    bool GetStackedSize(wxDC* dc, int width, wxSize& size) override;
    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    bool UseDIV() override;
    int GetAssetCount() override;
    // 1: the local file of a "file://" link; any other index: the picture.
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    // Whether the link contains the text (asked for every picture of a page).
    bool IncludePopupScript(const wxString& text) override;
    void SetURL(int index, wxString& url) override;
    // In the title, then the alternate text (never the watermark).
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void ResetUniqueName() override;
    void GetGeneratedImageNames(wxArrayString& names) override { names.Add(m_strUniqueName); }
    void FreeMemory() override;
    void FreeMemoryOfPageLeft() override;
    // None of the pictures FreeMemory drops is held (an object just made).
    bool HoldsNoRenderings() const;
    // Not turned, no reflection, no rendered shadow, no render tag.
    bool IsResponsive() override;

    // Copies every stored setting of the picture (not the ids, the name, the
    // output file name, the reserved ints 1 to 3, the crop state or any
    // cache) into target; kinds built on the image reuse it.
    void CopyImageMembers(CWebImage& target) const;

    // First loading of a picture chosen by the user: the object takes the
    // picture's size (half the canvas width, keeping the aspect ratio, when
    // the canvas is narrower). False, with a message for the user in error,
    // when the picture cannot be loaded; the object keeps the name anyway.
    bool Initialize(const wxString& path, wxString* error = nullptr);
    // Gives the object the picture's own size plus its border, loading the
    // working picture first.
    bool RestoreOriginalSize(bool apply) override;

    // ---- Effects, stencil, transparent colour, watermark (WebImageEffects.cpp)

    // Applies one effect to the working picture; with add the effect is also
    // appended to the list (never Rotate Left and Rotate Right, which turn
    // the object instead of the pixels).
    void ApplyEffect(const CEffect& effect, bool add);
    // The same as ApplyEffect(effect, true) for an effect of the pixels whose
    // result picture was rendered already (off the main thread).
    void ApplyRenderedEffect(const CEffect& effect, const wxImage& picture);
    // The stencil's alpha becomes the picture's, then the transparent colour.
    void ApplyStencil();
    void ApplyWaterMark();
    // Pixels within 2 of colour in each channel become transparent; with
    // store the colour becomes the object's (an undo step of the page).
    void SetTransparentColor(const wxColour& colour, bool store);
    void SetStencil(const wxString& name);
    void RemoveAllEffects();
    // Copies the working picture's pixels (for previews).
    void Clone(CBriselImage& target);
    // The stencil file of a name, or "" when the name is not a plain name of
    // the stencils folder (a project must not reach files elsewhere).
    static wxString GetStencilPath(const wxString& name);

    // Loads the file into the working picture and prepares it (effects,
    // stencil, transparent colour, watermark). A web address is fetched in
    // the background unless wait is set (publishing only, never painting).
    bool PrepareWorkingImage(bool wait);

    // ---- Rendering (WebImageRender.cpp) --------------------------------------

    void SetAngle(int angle) override;
    void Draw(wxDC* dc) override;
    // A picture shown as its file is (no effect, stencil, transparent
    // colour or watermark) hands its loaded pixels to the object made anew
    // from its record, or to a pasted copy that shows the same file, so that
    // the file is not read again.
    std::unique_ptr<CKeptDrawing> GiveUpDrawing() override;
    void TakeOverDrawing(CKeptDrawing& kept) override;
    void DrawAsCopyOf(CBriselObject& original) override;
    int HitTest(const wxPoint& point, CBriselView* view, bool handles) override;
    wxRect GetPosition() override;
    wxRect GetRealRect() override;
    int GetExtraSpace() override;
    // Unturned, within its box, its shadows' room and its edges' smoothing.
    int GetPictureMargin() override;
    // A picture unturned, with no shadow, reflection, rounded border or
    // rendering of its own: drawn by whole device pixels.
    bool DrawsAlikeScrolled() override;

    // The picture, its drop shadow and its reflection drawn into rect.
    void DrawImage(wxDC* dc, wxRect& rect);
    // The blurred drop shadow of a picture drawn into rect.
    void DrawShadow(wxDC* dc, wxRect& rect);
    // The blurred shadow mask of a width x height picture turned by angle,
    // into target; nothing when target holds one already.
    void RenderShadow(CBriselImage& target, int width, int height, int angle);
    // Kind 0: the rotated rectangle; 1: with the drop shadow; 2: with the
    // reflection. False when the rectangle is empty.
    bool GetItemRect(int kind, wxRect& rect);
    // The finished picture as publishing renders it; invalid on failure.
    wxImage ConvertToImage();

    // The "Enable Shadow" property: any shadow mode but none.
    bool IsShadowEnabled() const { return m_bShadow; }

    // ---- Handles, crop mode, canvas geometry (WebImageGeometry.cpp) ----------

    // In crop mode the handles sit on the crop rectangle.
    wxPoint GetHandle(int handle) override;
    // In crop mode a handle reshapes the crop rectangle inside the object.
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    // While the select tool moves an image in crop mode, the crop rectangle
    // moves instead; the bottom-right handle keeps the picture's proportions.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    bool IsCropping() const override { return m_bCropMode; }
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    // The object takes its picture's size plus the border on each side.
    void ResizeRectTracker();
    // On: the crop rectangle starts a tenth of the size inside the object.
    void EnableCropMode(bool on);
    // The crop rectangle becomes a Crop effect and the object's rectangle.
    void ApplyCropping();

    // ---- Inspector rows and editing commands (WebImageRows.cpp) ---------------

    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // Another picture file for the object.
    void OnEditProperties() override;
    // The "Object HTML" dialog edits the custom HTML texts with the
    // attributes of the image's link ("Inside Anchor").
    int GetObjectHtmlMode() override;
    wxString* GetInsideAnchorOrCell() override { return &m_strLinkTagHTML; }
    // Loads another picture file in place of the current one and prepares it
    // like any picture: effects, stencil, transparent colour, watermark. The
    // angle is reset and the object takes the picture's size.
    void ReplaceFile(const wxString& path);

    // The file dialog's filter of picture files.
    static wxString GetImageWildcard();

    // ---- Publishing (WebImagePublish.cpp) ------------------------------------

    wxString GetCSS() override;
    // The rules of GetCSS written straight as the page's bytes.
    void AppendCSS(CPageBuffer& out) override;
    // None: a CSS border lies inside the picture's box, and a painted one
    // inside the re-rendered picture.
    int GetBoxBorderWidth() override;
    // dialog: the form the Object HTML dialog shows, without the custom pieces.
    void WriteHTMLCode(CPageBuffer& out, bool dialog) override;
    // False when a picture or linked file could not be written; the reason
    // is in GetPublishError().
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    // The same, giving the path of the picture file written; with slices
    // false a sliced picture is left whole.
    bool CopyObjectSpecificFilesInternal(wxString& folder, bool modifiedOnly, wxString& writtenPath,
                                         bool slices = true);
    // Whether the re-rendered picture may be a JPEG.
    bool CanSaveAsJPG();
    // The picture is published as a generated file, not as its source.
    bool IsRendered();
    // The element's CSS border is replaced by "border-width: 0".
    bool IsCSSBorderless();
    // Shadow or reflection are painted into the published picture.
    bool IsComposed();
    // The first Slice effect of the list, or null.
    const CEffect* GetSliceEffect() const;
    // Why the last publishing of the object's files failed, for the user.
    wxString GetPublishError() const override { return m_strPublishError; }

    // ---- Members -----------------------------------------------------------

    // The picture and its link.
    wxString m_strFileName;         // picture file or web address
    wxString m_strAlternateText;
    wxString m_strTitle;            // tool tip of the picture
    wxString m_strLinkURL;
    wxString m_strLinkTarget;
    wxString m_strLinkTitle;
    wxString m_strLinkTagHTML;      // written inside the link's start tag

    // How it is rendered: reflection, drop shadow, effects, stencil.
    bool m_bReflection;
    int m_nReflection;              // strength, 0 to 100
    // While the page is left (FreeMemoryOfPageLeft): FreeMemory keeps the
    // picture's rendering at the size the page shows it.
    bool m_bLeavingPage = false;
    bool m_bShadow;                 // a drop shadow is drawn
    bool m_bCSS3Shadow;             // the drop shadow is a CSS box shadow
    int m_nImageShadowBlur;         // pixels
    int m_nRenderOverride;          // not 0: always published re-rendered
    wxString m_strRenderTag;        // not empty: no border inset, always re-rendered
    wxString m_strStencil;          // name of a stencil mask
    wxColour m_colTransparent;      // unset: none
    CArrayEffect m_arrEffects;      // applied in list order
    wxString m_strUniqueName;       // file name of the re-rendered image

    // The watermark.
    int m_nWaterMarkType;           // WaterMarkNone ... WaterMarkEmbossed
    wxString m_strWaterMarkText;
    int m_nWaterMarkOpacity;        // alpha 0 to 255
    wxColour m_colWaterMark;
    int m_nWaterMarkFontSize;       // points
    wxString m_strWaterMarkFontName;
    bool m_bWaterMarkBold;
    bool m_bWaterMarkUnderline;     // stored; the watermark is never underlined
    bool m_bWaterMarkItalic;
    bool m_bWaterMarkRepeat;
    int m_nWaterMarkHorzAlign;      // 0 left, 1 centre, 2 right
    int m_nWaterMarkHorzOffset;
    int m_nWaterMarkVertAlign;      // 0 top, 1 middle, 2 bottom
    int m_nWaterMarkVertOffset;

    // Stored and kept; nothing reads them.
    int m_nImageReserved1;          // copied by image maps
    int m_nImageReserved2;          // copied by image maps
    int m_nImageReserved3;
    int m_nImageReserved4;          // copied

    // Caches, never stored.
    bool m_bReflectionDirty;        // the reflection is rebuilt before the next paint
    bool m_bCropMode;
    int m_nLastHitHandle;           // result of the last HitTest
    wxSize m_sizeRendered;          // the drawing size the renderings were made for
    wxRect m_rectCrop;              // crop frame in page coordinates
    wxString m_strPublishError;
    CBriselImage m_Image;           // the working picture
    CBriselImage m_RotatedImage;
    CBriselImage m_ShadowImage;
    CBriselImage m_ReflectionImage;

protected:
    // The src of the element: publish sub-folder and file name, or the address.
    wxString GetSourceReference();
    // The published form of a link: a local file in its publish sub-folder,
    // an internal link resolved, a popup or lightbox call made safe.
    wxString GetPublishedLinkOf(const wxString& url);
    // Copies the file of a "file://" link into its publish sub-folder; only
    // files inside the project's folder are published.
    bool PublishLinkedFileOf(const wxString& folder, const wxString& url);
    // Records why publishing failed; always false.
    bool Fail(const wxString& message);

private:
    // An object of this very kind (the kinds built on it draw more) naming
    // a file whose working picture is the file's pixels as read.
    bool ShowsFileAsItIs() const;
    // Shows file as it is and holds no picture yet: may take a picture
    // loaded from file instead of reading it.
    bool MayTakePictureOf(const wxString& file) const;
    // The pixel work of one effect and of the watermark, without repaint
    // requests (preparation runs while the canvas paints).
    void ApplyEffectPixels(const CEffect& effect);
    // Lists an applied effect (when add) and marks what it changed.
    void AddAppliedEffect(const CEffect& effect, bool add);
    void ApplyWaterMarkPixels();

    // Publishing helpers (WebImagePublish.cpp).
    // Gives the object an output file name when it has none.
    void MakeOutputName();
    // The bare name the re-rendered picture is published under.
    wxString GetRenderedFileName();
    // The published form of the link.
    wxString GetPublishedLink();
    wxString GetImageTemplate(bool dialog);
    // The element with source and id (already safe for their attributes)
    // in place of the template's placeholders.
    wxString GetImageElement(bool dialog, const wxString& source, const wxString& id);
    // Appends the element to out (a wide string or the page's bytes);
    // source(out) and id(out) append the values of src and id, safe for
    // their attributes. places, when given, is told where the events and
    // the id went.
    template <class Out, class Source, class ID>
    void AppendImageElement(Out& out, bool dialog, Source source, ID id, SImageElementPlaces* places = nullptr);
    // Appends the src of a picture published from its own local file.
    template <class Out>
    void AppendPlainFileReference(Out& out);
    // Appends the rules GetCSS answers to css, a rule text of characters
    // or of bytes.
    template <class Rule>
    void AppendCSSTo(Rule& css);
    // The same rules after the selector: what the picture's border, shadow,
    // animations, margins and transitions make.
    template <class Rule>
    void AppendCSSBodyTo(Rule& css);
    // Writes the picture's HTML (see WriteHTMLCode) to out.
    template <class Out>
    void AppendHTMLCodeTo(Out& out, bool dialog);
    wxString GetSliceTable(const wxString& element, const wxString& source);
    // The picture composed with its shadow and reflection, or r alone.
    CImageEx RenderPicture(bool& composed);
    bool CutSlices(const wxString& path);
    bool PublishLinkedFile(const wxString& folder);
    // The files a complete publishing writes into folder.
    std::vector<wxString> GetPublishedFiles(const wxString& folder);
};
