// CWebjQueryToolTip: a jQuery UI tooltip attached to another object of the
// page, named by that object's ID. It has no element of its own: it adds
// the tooltip box's style rule, the widget's scripts and a document-ready
// script that makes the target's element show the text. On the canvas a
// placeholder box.
// Registered under its class name, which the project file stores.
//
//   WebjQueryToolTip.cpp          fields, record, copying, drawing, output
//   ui/WebjQueryToolTipRows.cpp   inspector rows and applying edits
#pragma once

#include "core/StoredGeometry.h"

#include "commands/CommandIds.h"
#include "objects/BriselObject.h"

class CWebjQueryToolTip : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryToolTip);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_TOOLTIP;

    CWebjQueryToolTip();
    explicit CWebjQueryToolTip(const wxRect& rect);
    ~CWebjQueryToolTip() override;

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    // The range of its padding rows, which its reading keeps.
    static constexpr storedgeometry::SRowRange PaddingRange{0, 99};
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;

    // The target's element id: with the wrapper's "bz_" when the object of
    // that name is written inside its wrapper div.
    wxString TargetElementID();
    // The text as a single-quoted script string's content: backslashes,
    // apostrophes, the end of a script element, PHP's "<?" and control
    // characters escaped, line breaks as "<br>" (the widget shows the text
    // as HTML).
    static wxString EscapedText(const wxString& text);
    // "+n", "-n" or nothing for 0.
    static wxString OffsetText(int offset);

    // ---- Fields, stored ----------------------------------------------------
    wxString m_strTargetID;
    wxString m_strText;     // a line break is one line feed
    int m_nAnimation = 1;   // 0 none, 1 fade, 2 slide
    int m_nHorizontalOffset = 0;
    int m_nVerticalOffset = 0;
    bool m_bTrackMouse = false;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;

private:
    void CommonConstruct();
};
