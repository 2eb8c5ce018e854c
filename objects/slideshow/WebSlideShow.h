// CWebSlideShow: a box that shows a list of pictures one after another in
// the published page: in sequence or at random with one of 36 transition
// effects and optional previous and next buttons, as a lightbox group, or
// as a conveyer belt that scrolls the pictures past. Each slide has a file,
// a link (address and target window joined by "|") and a title. Registered
// under its class name, which the project file stores.
//
//   WebSlideShow.cpp              fields, record, copying, links and assets
//   WebSlideShowDraw.cpp          the canvas and the size rules
//   WebSlideShowHtml.cpp          head tags, rules, body, start script
//   WebSlideShowPublish.cpp       script files and the copies into the site
//   ui/WebSlideShowRows.cpp       inspector rows and their changes, the images dialog
//   ui/SlideShowImagesDlg.cpp     the list of slides
//   ui/SlideShowAddImageDlg.cpp   one slide: picture, title and link
#pragma once

#include "commands/CommandIds.h"
#include "imaging/BriselImage.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>

#include <functional>
#include <vector>

class wxPropertyGrid;

class CBriselDoc;

class CWebSlideShow : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebSlideShow);

public:
    enum
    {
        TypeSequence = 0,
        TypeRandom = 1,
        TypeLightbox = 2,
        TypeConveyerBelt = 3
    };
    static constexpr int EffectCount = 36;
    static constexpr int EffectKenBurns = 19;
    static constexpr int EffectRotate = 20;
    // The most slides a record may hold; more come only from damaged files.
    static constexpr int MostSlides = 100000;
    // The kind whose events the events dialog offers a slide show: the
    // carousel's "activate [01]" to "activate [25]".
    static constexpr int EventsKindId = ID_TOOL_CAROUSEL;
    static constexpr int ImagesDialogId = 10126;

    CWebSlideShow();
    explicit CWebSlideShow(const wxRect& rect);
    ~CWebSlideShow() override;

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetCustomStyle() override;
    void IncludeResource(wxArrayString& files) override;
    bool HasEvents() override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    int HitTest(const wxPoint& point, CBriselView* view, bool handles) override;
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    void OnEditProperties() override;
    bool RestoreOriginalSize(bool apply) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    bool MayBePlacedApart() override;
    PagePlacement GetPagePlacement(bool centeredPage) override;

    // ---- Model ------------------------------------------------------------

    // Appends a slide for a chosen file; the first one sizes the object.
    void Initialize(const wxString& file);
    // Gives the object the pixel size of its first picture, if it has one.
    void ResizeRectTracker();
    // Brings the links and titles to the number of files: missing links
    // are "|", missing titles "".
    void EvenLists();
    // Loads the first slide's picture for the canvas afresh (an empty
    // bitmap when there is none or it does not load).
    void ReloadFirstImage();
    // Names relative to the folder of doc, the project the record is
    // written for or read from; absolute without one (the clipboard).
    static void SerializeFileNamesHelper(CBriselDoc* doc, bool storing, wxArrayString& names);
    void SerializeFileNames(wxSerialize& ar);
    // Shows the rows that apply to the type.
    void PropertyGridCleanup(wxPropertyGrid* grid);

    // Whether an effect cuts the picture into bars (its "Count" applies).
    static bool IsBarEffect(int effect);
    // The untranslated name of an effect, "" out of range.
    static const char* GetEffectLabel(int effect);
    // The plug-in's "effect" and "direction" values of an effect.
    static wxString GetEffectName(int effect);
    static wxString GetEffectDirection(int effect);
    // Whether the "count" option is written for an effect.
    static bool WritesCount(int effect);

    // The full-screen mode in force: none for the lightbox and the belt.
    int GetEffectiveFullScreenMode() const;
    // The lightbox style in force: the stored one when it names a style
    // folder of the resources, else "" (no lightbox).
    wxString GetEffectiveLightboxStyle() const;
    // A button's file as the object uses it: a web address as it is, a
    // name relative to the project made absolute; "" for the built-in one.
    wxString ResolveButtonFile(bool next) const;
    // The names the slides' copies take in the site, in slide order: the
    // file's own name unless another file published into the same folder
    // took it ("" for a web address).
    std::vector<wxString> GetPublishedNames();
    // The src of a slide (its copy's name given) or button as the page
    // writes it.
    wxString GetSlideSource(const wxString& file, const wxString& published = wxString()) const;
    wxString GetButtonSource(bool next) const;

    // ---- Settings ---------------------------------------------------------

    wxArrayString m_Files;  // absolute while in memory
    wxArrayString m_Links;  // "address|target"; "|" for none
    wxArrayString m_Titles;
    int m_Type;
    int m_Delay;
    int m_Effect;
    int m_EffectLength;
    int m_Easing;
    int m_BarCount;
    int m_FullScreenMode;
    int m_Speed;
    int m_Spacing;
    wxString m_LightboxStyle;
    wxString m_LightboxSettings;
    bool m_ShowNavigation;
    wxString m_PreviousImage;
    wxString m_NextImage;
    int m_PreviousHAlign;
    int m_PreviousVAlign;
    int m_NextHAlign;
    int m_NextVAlign;
    int m_PreviousOffsetX;
    int m_PreviousOffsetY;
    int m_NextOffsetX;
    int m_NextOffsetY;

    // ---- Run time ---------------------------------------------------------

    wxBitmap m_FirstImageBitmap;
    CBriselImage m_PreviousButtonImage;
    CBriselImage m_NextButtonImage;
    int m_LastHitHandle = -1;

    // Whether Shift is held while a handle is dragged (a test answers it).
    static std::function<bool()> s_isShiftDown;

private:
    void CommonConstruct();
    // The markup of a navigation button and its breakpoint rule.
    wxString GetButtonHTML(bool next);
    wxSize GetButtonSize(bool next) const;
    wxPoint GetButtonPosition(bool next, const wxSize& size, int width, int height) const;
    void DrawButton(wxDC* dc, bool next);
    wxString m_strPublishError;
};
