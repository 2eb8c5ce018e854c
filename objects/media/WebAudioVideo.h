// CWebAudioVideo: the media player. One object serves six players, chosen
// by its type: the built-in Flash video player (its markup only: no Flash
// movie ships), the QuickTime and RealPlayer plug-ins, a plain embed, and
// the HTML5 audio and video elements, which can carry the program's own
// controls (bz.videoplayer.min.js with the sprite bz.videoplayer.png) or
// show a preview picture that opens the player in the lightbox.
//
// The implementation is split by concern:
//   WebAudioVideo.cpp       fields, record, copying, assets, scripts, files
//   WebAudioVideoHtml.cpp   the markup of each type and the style rules
//   WebAudioVideoDraw.cpp   the canvas picture
//   ui/WebAudioVideoRows.cpp the inspector rows and the double-click chooser
#pragma once

#include "objects/BriselObject.h"
#include "objects/media/VideoLightbox.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

class CPageBuffer;
class wxPropertyGrid;

enum MediaPlayerType
{
    FlashPlayer = 0,
    QuickTime = 1,
    RealPlayer = 2,
    DefaultMediaPlayer = 3,
    HTML5Audio = 4,
    HTML5Video = 5
};

class CWebAudioVideo : public CBriselObject, public CVideoLightbox
{
    wxDECLARE_DYNAMIC_CLASS(CWebAudioVideo);

public:
    CWebAudioVideo();
    explicit CWebAudioVideo(const wxRect& rect);
    ~CWebAudioVideo() override;

    void CommonConstruct();

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    bool UsesFileName(wxString& name) override;
    void IncludeResource(wxArrayString& files) override;
    bool HasEvents() override { return true; }
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool IncludeSwfObject() override;
    bool IncludePopupScript(const wxString& text) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    wxString GetPublishWarning() const override;
    void WriteHTMLCode(CPageBuffer& out, bool noCustom) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;

    // The canvas picture of the type.
    void UpdateLogo();
    // The MIME type of a media file name by its last extension; "" for none.
    wxString GetType(const wxString& name) const;
    // Shows the rows that apply to the type (and Enable HTML5), hides the others.
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // Which of the inspector's internal row names are shown for a type and
    // HTML5 switch (the rows PropertyGridCleanup decides on).
    static bool IsRowShown(const wxString& name, int type, bool html5);
    // The names PropertyGridCleanup decides on, in its order.
    static const wxArrayString& CleanupRowNames();

    // The markup as a text (noCustom: without the custom HTML pieces).
    wxString GetPlayerHtml(bool noCustom);
    // Whether the object publishes the program's own HTML5 controls.
    bool UsesOwnControls() const { return m_bEnableHTML5 && m_bShowControls; }

    // ---- Fields, in the order of the record ---------------------------------
    wxString m_strFileName;
    bool m_bAutoStart;
    bool m_bHide;
    bool m_bLoop;
    bool m_bCache;
    bool m_bController;
    wxString m_strControls;
    wxString m_strConsole;
    wxString m_strImage;
    wxColour m_clrReserved1;
    wxColour m_clrReserved2;
    wxString m_strTitle;
    wxString m_strDescription;
    bool m_bShowInfoButton;
    bool m_bShowFullscreenButton;
    bool m_bShowScaleButton;
    bool m_bShowVolumeControls;
    bool m_bShowTime;
    bool m_bShowLargePlayButton;
    int m_nReserved1;
    int m_nReserved2;
    bool m_bReserved1;
    bool m_bReserved2;
    bool m_bReserved3;
    int m_nBufferTime;
    int m_nTimelineInterval;
    int m_nVolume;
    int m_nReserved3;
    int m_nControlSpacing;
    int m_nControlBarHeight;
    int m_nVolumeLength;
    wxColour m_clrButton;
    wxColour m_clrControlBar;
    int m_nReserved4;
    wxColour m_clrGradient;
    int m_nReserved5;
    wxColour m_clrReserved3;
    int m_nReserved6;
    wxColour m_clrTime;
    int m_nReserved7;
    wxColour m_clrTotalTime;
    int m_nReserved8;
    wxColour m_clrReserved4;
    wxColour m_clrReserved5;
    int m_nSliderHeight;
    wxColour m_clrSlider;
    int m_nReserved9;
    wxColour m_clrSliderTracker;
    int m_nReserved10;
    wxColour m_clrReserved6;
    int m_nReserved11;
    wxColour m_clrTitle;
    wxColour m_clrDescription;
    wxColour m_clrCaptionBackground;
    int m_nInfoBackgroundOpacity;
    bool m_bShowControls;
    bool m_bPreload;
    bool m_bMuteAudio;
    wxString m_strAltFormat1;
    wxString m_strAltFormat2;
    wxString m_strPoster;
    int m_nType;
    bool m_bEnableHTML5;

private:
    // The published address of a media reference (attribute-safe).
    wxString PublishedReference(const wxString& file) const;
    wxString FlashPlayerHtml(bool plainForm);
    wxString Html5Element(bool noCustom, const wxString& fallback);
    wxString InsideTag(bool noCustom) const;
};
