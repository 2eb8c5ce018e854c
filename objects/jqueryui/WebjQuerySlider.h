// CWebjQuerySlider: a jQuery UI slider, an empty div (its track) inside a
// wrapper at the object's box, which the page's script turns into the
// widget, followed by one binding per event handler of the object: "Set
// value" writes the slider's value into another object of the page,
// "Custom code" runs the designer's script.
// On the canvas its track, range and handle in the colours and pictures of
// the page's jQuery UI theme.
// Registered under its class name, which the project file stores.
//
//   WebjQuerySlider.cpp          fields, record, copying, theme, drawing, output
//   ui/WebjQuerySliderRows.cpp   inspector rows and applying edits
//   ui/AddEventSliderDlg.cpp     the dialog of one event handler
#pragma once

#include "commands/CommandIds.h"
#include "objects/BriselObject.h"
#include "objects/jqueryui/WidgetTheme.h"

#include <memory>

class CBriselSimpleImage;

class CWebjQuerySlider : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQuerySlider);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_SLIDER;
    // The events a handler may take, in the order the dialog offers them.
    static const char* const EventNames[4];

    CWebjQuerySlider();
    explicit CWebjQuerySlider(const wxRect& rect);
    ~CWebjQuerySlider() override;

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    bool HasEvents() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;
    virtual void OnEditEvents();

    bool IsVertical() const { return m_nOrientation != 0; }
    // The handle's size as drawn and published: never thinner across the
    // track than the track itself. The stored sizes stay as the designer
    // set them, so painting and publishing change nothing.
    int ShownHandleWidth() const;
    int ShownHandleHeight() const;
    // The widget's track in a wrapper of the box's size, from the
    // wrapper's top left corner.
    wxRect TrackRect(const wxSize& box);
    int GetOpacity() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    // The selector of a "Set value" handler's target.
    wxString TargetSelector(const wxString& target);

    // ---- Fields, stored (in another order, see Serialize) ------------------
    int m_nAnimate = 1;        // 0 off, 1 on, 2 slow, 3 normal, 4 fast
    int m_nSliderSize = 14;    // the track's thickness in pixels
    int m_nHandleHeight = 20;
    int m_nHandleWidth = 20;
    int m_nValue = 0;
    int m_nMax = 100;
    int m_nMin = 0;
    int m_nOrientation = 0;    // 0 horizontal, 1 vertical
    int m_nRange = 0;          // 0 none, 1 min, 2 max
    // Handlers older projects kept apart from the object's events: read,
    // kept and written again, never copied or published.
    CArrayOfEvents m_arrSliderEvents;

    // The theme's look, never stored: the track, the handle, the range.
    jqueryui::CThemePart m_content;
    jqueryui::CThemePart m_state;
    jqueryui::CThemePart m_header;

private:
    void CommonConstruct();
    std::unique_ptr<CBriselSimpleImage> m_imgContent;
    std::unique_ptr<CBriselSimpleImage> m_imgState;
};
