// CWebRollOver: the rollover image. It shows an initial picture and, in the
// published page, changes to a hover picture while the pointer is over it,
// with one of 29 effects: a plain swap, jQuery fades and slides, jQuery UI
// effects (with our own bars, blast and squares), two CSS3 effects, a zoom,
// a rotation and a picture that follows the pointer.
// Registered under its class name, which the project file stores.
//
// The implementation is split by concern:
//   WebRollOver.cpp          fields and defaults, archive record, copying,
//                            drawing, sizing to the picture, assets, links
//   WebRollOverPublish.cpp   the published markup, style sheet, breakpoint
//                            rules, files, hover script and script files
//   ui/WebRollOverRows.cpp   the inspector rows and choosing another picture
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CWebRollOver : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebRollOver);

public:
    static constexpr int ToolId = 16022;

    // The hover effects (m_nAnimation), in the order the inspector lists them.
    enum
    {
        EffectNone = 0,
        EffectFade = 1,
        EffectSlideLeft = 2,
        EffectSlideRight = 3,
        EffectSlideUp = 4,
        EffectSlideDown = 5,
        EffectZoom = 6,
        EffectScale = 7,
        EffectSlidingDoor = 8,
        EffectFlip = 9,
        EffectBarsHorizontal = 10,
        EffectBarsVertical = 11,
        EffectBlast = 12,
        EffectRotate = 25,
        EffectTrackMouse = 28,
        EffectCount = 29
    };

    CWebRollOver();
    explicit CWebRollOver(const wxRect& rect);
    ~CWebRollOver() override;

    void CommonConstruct();

    // The untranslated label of an effect (empty out of range).
    static const char* GetEffectLabel(int effect);

    // ---- Model, archive, copying, drawing (WebRollOver.cpp) -------------------

    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    bool UseDIV() override;
    // 3 when the link names a local file ("file://"), else 2.
    int GetAssetCount() override;
    // 0: the initial picture, 1: the hover picture, other: the linked file.
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    // In the alternate text, then the title.
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void FreeMemory() override;

    void Draw(wxDC* dc) override;
    int HitTest(const wxPoint& point, CBriselView* view, bool handles) override;
    // The handle being dragged is the one the press took.
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    // With the ratio key held while the bottom-right handle of an unturned
    // object is dragged, the proposed size keeps the picture's proportions.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;

    // The picture chosen when the object was inserted: the object takes its
    // size. A name equal to the current one but for letter case changes
    // nothing.
    void Initialize(const wxString& file);
    // The object takes its picture's size, its position staying.
    void ResizeRectTracker();
    bool RestoreOriginalSize(bool apply) override;
    // Loads the initial picture into the canvas bitmap (the bitmap is
    // dropped first, so that a failure shows the placeholder); whether it
    // loaded.
    bool LoadInitialImage();

    // Whether the key that keeps the proportions is held during the drag,
    // as the select tool read it from the mouse event.
    static bool s_bRatioKey;

    // ---- Inspector rows and editing commands (ui/WebRollOverRows.cpp) ---------

    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    // Another initial picture, chosen in the file dialog.
    void OnEditProperties() override;
    static wxString GetImageWildcard();

    // ---- Publishing (WebRollOverPublish.cpp) -----------------------------------

    void WriteHTMLCode(CPageBuffer& out, bool dialog) override;
    wxString GetCSS() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    wxString GetDocumentReadyScript() override;
    void IncludeResource(wxArrayString& files) override;
    // False when a picture or the linked file could not be written; the
    // reason is in GetPublishError().
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    // The easing option of the jQuery animate calls: empty for easing 0.
    wxString GetEasing();

    // ---- Members -----------------------------------------------------------

    wxString m_strInitialImage; // shown normally; asset 0
    wxString m_strHoverImage;   // shown under the pointer; asset 1
    int m_nReservedValue;       // stored and kept; nothing reads it
    wxString m_strLinkURL;      // a "file://" link makes its file asset 2
    wxString m_strLinkTarget;
    wxString m_strLinkTitle;
    wxString m_strAlternateText;
    wxString m_strTitle;        // tool tip of the pictures
    int m_nAnimation;           // the hover effect, 0 to 28
    int m_nAnimationDuration;   // milliseconds
    int m_nEasing;              // index into the easing list
    bool m_bFlipX;              // the flip turns about these axes
    bool m_bFlipY;
    bool m_bFlipZ;
    int m_nFlipPerspective;     // 0 none; 1 to 7: 0.5 to 2 times the base length

    // Caches, never stored.
    wxBitmap m_bmpImage;        // the initial picture as the canvas draws it
    int m_nLastHitHandle;       // the handle the last hit test or drag named
    wxString m_strPublishError;

private:
    // Publishing helpers (WebRollOverPublish.cpp).
    // The published address of a picture file (an address as it is).
    wxString GetImageSource(const wxString& file);
    // The selector "#" and the escaped name, for style rules and scripts.
    wxString GetSelector();
    // The selector as the inside of a script string.
    wxString GetScriptSelector();
    // The published easing name of the object's easing index.
    wxString GetEasingName();
    // The script variable of the enlarged picture of the zoom.
    wxString GetZoomVariable();
    // The natural size of a local picture file from its header, without
    // decoding it; false for addresses, missing and unknown files.
    static bool ReadPictureSize(const wxString& file, CBriselDoc* doc, wxSize& size);
    bool PublishLinkedFile(const wxString& folder);
    bool Fail(const wxString& message);
};
