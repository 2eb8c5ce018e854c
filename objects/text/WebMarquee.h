// CWebMarquee: the scrolling text. A rich text object whose published text
// stands inside a marquee element that moves it across the element's box
// (direction, behaviour, step size and delay, repetitions, pause while the
// pointer is over it). On the canvas it draws and edits like a text; its
// in-place editor scrolls instead of the object growing.
//
// Registered under its class name, which the project file stores. The
// record, after the text's, holds in this order: reserved text, reserved
// colour, direction, scroll delay, scroll amount, loop, behaviour, border
// width, border colour, pause on hover (the border is repeated there; the
// values read last stay).
#pragma once

#include "objects/text/WebText.h"

class CWebMarquee : public CWebText
{
    wxDECLARE_DYNAMIC_CLASS(CWebMarquee);

public:
    CWebMarquee();
    explicit CWebMarquee(const wxRect& rect);
    ~CWebMarquee() override;

    // The marquee's own defaults and those it sets on inherited fields.
    void CommonConstruct();
    // Called by the insertion tool with the page's default font: a new
    // marquee starts with an empty text all the same.
    void Initialize(wxString& fontFace, int fontSize);

    wxString GetName() override;
    int GetImageIndex() override;
    wxString GetCustomStyle() override;
    // Lays the text out again after every move, so that it wraps at the
    // current width.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    wxString GetBkColor() override;
    // true: the element alone, for the Object HTML dialog. Direction and
    // behaviour out of range are clamped into the object first.
    void WriteHTMLCode(CPageBuffer& out, bool forObjectHtmlDialog) override;
    wxString GetCSS() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void PropertyGridCleanup(wxPropertyGrid* grid);

    wxString m_ReservedText;          // stored and copied; nothing reads it
    wxColour m_ReservedMarqueeColor;  // stored and copied; nothing reads it
    int m_Direction;                  // 0 left, 1 right, 2 up, 3 down
    int m_ScrollDelay;                // milliseconds between steps
    int m_ScrollAmount;               // pixels per step
    int m_Loop;                       // repetitions, 0 continuously
    int m_Behaviour;                  // 0 scroll, 1 slide, 2 alternate
    bool m_PauseOnHover;
};
