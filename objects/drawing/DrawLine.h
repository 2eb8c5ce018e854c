// CDrawLine: a straight line the user draws from one end point to another,
// with a colour, a width, a dash style and an optional head at each end
// (arrow, circle, square, diamond, stealth arrow, thin arrow). The end
// points are page coordinates; the rectangle is their box, both ends
// included. Published as a transparent picture, larger than the rectangle
// by a margin for the heads, inside the line's link.
//
// Registered under its class name, which the project file stores.
//   DrawLine.cpp         model, record, geometry and drawing
//   DrawLinePublish.cpp  element HTML, picture, links and assets
//   DrawLineRows.cpp     inspector rows
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>

class wxGraphicsContext;

class CDrawLine : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CDrawLine);

public:
    static constexpr int ToolId = 16050;

    CDrawLine();
    explicit CDrawLine(const wxRect& rect);
    void CommonConstruct();

    wxString GetName() override { return "Line"; }
    int GetImageIndex() override { return 38; }
    // Its points move with the rectangle's corner; its size stays.
    void TakeLayoutRect(const wxRect& rect, bool isDefault) override;
    bool HasEvents() override { return true; }
    bool UseDIV() override { return true; }
    void OnEditProperties() override {}
    // The line's colour is its own: fill-colour commands leave it.
    void SetFillColor(wxColour& /*colour*/) override {}

    // ---- Geometry --------------------------------------------------------------------
    // The rectangle less the heads' margin on the left and top: where the
    // published picture sits.
    wxRect GetPosition() override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    bool SquaresWithShift() const override { return false; }
    bool IsDrawnAsStroke() const override { return true; }
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    int GetHandleCount() override { return 2; }
    wxPoint GetHandle(int handle) override;
    wxCursor GetHandleCursor(int handle) override;
    void MoveHandleTo(int handle, wxPoint point, CBriselView* view) override;
    // The margin the heads need on every side of the rectangle in the picture.
    int GetHeadMargin() const { return 2 * std::max(m_nArrowStartSize, m_nArrowEndSize); }
    // The arrow heads reach past the line's own rectangle.
    long long GetDrawingOverhang() const override { return 4LL * std::max(m_nArrowStartSize, m_nArrowEndSize); }

    // ---- Drawing -----------------------------------------------------------------------
    void Draw(wxDC* dc) override;
    // In picture mode the line is drawn into its own picture, with the
    // heads' margin on every side.
    void Draw(wxGraphicsContext* gc, bool pictureMode);
    wxImage Render();
    bool Save(const wxString& path);

    // ---- Copying and record ----------------------------------------------------------------
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void ResetUniqueName() override { m_strUniqueName.clear(); }
    void GetGeneratedImageNames(wxArrayString& names) override { names.Add(m_strUniqueName); }

    // ---- Publishing, links and rows (DrawLinePublish.cpp) ----------------------------------
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    int GetObjectHtmlMode() override;
    wxString* GetInsideAnchorOrCell() override { return &m_strAnchorHTML; }
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override { return 1; }
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;

    // ---- Members -----------------------------------------------------------------------------
    wxString m_strLink;
    wxString m_strLinkTarget;
    wxString m_strUniqueName;   // published picture's file name, chosen at the first generation
    int m_nOutputFormat = 0;    // stored and copied; a line is always published as a picture
    bool m_bSavePng = true;
    int m_nLineStyle = 0;       // 0 solid, 1 dash, 2 dot, 3 dash dot, 4 dash dot dot
    wxString m_strAlternateText;
    int m_nLineSize = 4;
    int m_nArrowEnd = 0;        // 0 none, 1 arrow, 2 circle, 3 square, 4 diamond, 5 stealth, 6 thin arrow
    int m_nArrowStart = 0;
    wxString m_strLinkTitle;
    wxString m_strAnchorHTML;   // written inside the link's opening tag
    wxPoint m_ptStart;          // page coordinates, moved with the object
    wxPoint m_ptEnd;
    int m_nArrowStartSize = 4;
    int m_nArrowEndSize = 4;

private:
    void SetBoxFromPoints(CBriselView* view);
    wxString m_strPublishError;
};
