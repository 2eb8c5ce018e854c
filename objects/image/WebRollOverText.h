// CWebRollOverText: the caption image. It shows one picture and, in the
// published page, reveals a caption over it while the pointer rests on it: a
// title, a description and an optional link, brought in by a jQuery fade or
// slide or by one of six CSS3 effects.
// Registered under its class name, which the project file stores.
//
// The implementation is split by concern:
//   WebRollOverText.cpp          fields and defaults, archive record,
//                                copying, drawing, sizing, replace
//   WebRollOverTextPublish.cpp   the published markup, hover script, script
//                                files, style sheet and files
//   ui/WebRollOverTextRows.cpp   the inspector rows and choosing another picture
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxPropertyGridInterface;

class CWebRollOverText : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebRollOverText);

public:
    static constexpr int ToolId = 16089;

    // The hover effects (m_nAnimation): 0 to 5 run a script, 6 to 12 are
    // style sheet only (12 has no label: only stored projects hold it).
    enum
    {
        EffectNone = 0,
        EffectFade = 1,
        EffectSlideLeft = 2,
        EffectSlideRight = 3,
        EffectSlideUp = 4,
        EffectSlideDown = 5,
        EffectDiagonalSlide = 6,
        EffectZoomLite = 11,
        EffectCount = 12
    };
    // Caption positions.
    enum
    {
        PositionTop = 0,
        PositionBottom = 1,
        PositionFull = 2
    };

    CWebRollOverText();
    explicit CWebRollOverText(const wxRect& rect);
    ~CWebRollOverText() override;

    void CommonConstruct();

    static const char* GetEffectLabel(int effect);
    // Whether an effect value is one of the style-sheet family.
    static bool IsCSS3Effect(int effect) { return effect >= 6 && effect <= 12; }

    // ---- Model, archive, copying, drawing (WebRollOverText.cpp) ---------------

    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    bool UseDIV() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void IncludeFonts(wxArrayString& fonts) override;
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    // In the description, the link text, then the title.
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    void FreeMemory() override;

    void Draw(wxDC* dc) override;
    int HitTest(const wxPoint& point, CBriselView* view, bool handles) override;
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    // With the ratio key held while the bottom-right handle of an unturned
    // object is dragged, the proposed size keeps the picture's proportions.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;

    // The picture chosen when the object was inserted.
    void Initialize(const wxString& file);
    void ResizeRectTracker();
    bool RestoreOriginalSize(bool apply) override;
    // Loads the picture into the canvas bitmap (dropped first, so that a
    // failure shows the placeholder); whether it loaded.
    bool LoadImageFile();

    // ---- Inspector rows (ui/WebRollOverTextRows.cpp) ----------------------------

    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void OnEditProperties() override;
    // Enables "Easing" for the slides and the caption's position for the
    // script effects.
    void UpdateRowStates(wxPropertyGridInterface* grid);

    // ---- Publishing (WebRollOverTextPublish.cpp) --------------------------------

    void WriteHTMLCode(CPageBuffer& out, bool dialog) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void IncludeResource(wxArrayString& files) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    wxString GetEasing();

    // ---- Members -----------------------------------------------------------

    wxString m_strImageFileName;
    wxString m_strLinkURL;
    wxString m_strLinkTarget;
    wxString m_strDescription;
    wxString m_strLinkText;          // no caption link when empty
    wxString m_strTitle;             // also the picture's alternate text
    int m_nAnimation;
    int m_nAnimationDuration;        // milliseconds
    wxColour m_colCaption;           // caption background
    wxColour m_colTitle;
    wxColour m_colDescription;
    int m_nDescriptionFontSize;      // points
    wxString m_strDescriptionFontName;
    bool m_bDescriptionBold;
    bool m_bDescriptionReserved;     // stored and copied; nothing reads it
    bool m_bDescriptionItalic;
    int m_nTitleFontSize;
    wxString m_strTitleFontName;
    bool m_bTitleBold;
    bool m_bTitleReserved;           // stored and copied; nothing reads it
    bool m_bTitleItalic;
    int m_nCaptionOpacity;           // percent
    int m_nCaptionPosition;          // PositionTop ... PositionFull
    wxString m_strReservedText;      // stored and copied; nothing reads it
    wxColour m_colLink;
    int m_nUnderlineMode;            // 0 never, 1 always, 2 on hover
    int m_nEasing;
    int m_nCaptionPadding;           // pixels
    int m_nCaptionSpacing;           // pixels

    // Caches, never stored.
    wxBitmap m_bmpImage;
    int m_nLastHitHandle;
    wxString m_strPublishError;
};
