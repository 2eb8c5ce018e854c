// CWebFloatingText: The wrapping text: a layer whose own text flows word by
// word around its child objects, with left, justified or right lines, on
// the canvas and in the published page alike (one positioned run of words
// per div). Registered under its class name, which the project file stores.
//
//   WebFloatingText.cpp      fields, archive, copying, pieces, layout, drawing, output
//   WebFloatingTextRows.cpp  inspector rows and applying edits
#pragma once

#include "objects/layer/TextPiece.h"
#include "objects/layer/WebLayer.h"

#include <wx/font.h>

#include <functional>
#include <vector>

class CWebFloatingText : public CWebLayer
{
    wxDECLARE_DYNAMIC_CLASS(CWebFloatingText);

public:
    CWebFloatingText();
    explicit CWebFloatingText(const wxRect& rect);
    ~CWebFloatingText() override;

    enum TextAlignment
    {
        TextLeft = 0,
        TextJustify = 1,
        TextRight = 2
    };

    // Measures a piece's text in a font: the engine's one text measurer
    // (objects/TextMeasurer.h), which tests and benchmarks replace. An
    // empty function restores the default.
    using Measurer = std::function<wxSize(const wxString& text, const wxFont& font)>;
    static void SetMeasurer(Measurer measurer);

    // The sample paragraph a new wrapping text starts with (twice).
    static const wxString SampleParagraph;

    void CommonConstruct();

    // ---- Overrides ---------------------------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    bool IsResponsive() override;
    void OnEditProperties() override;
    void Draw(wxDC* dc) override;
    void FreeMemory() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    wxString GetCSS() override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    bool RemoveObject(int id) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    virtual int GetPageSupport() { return 1; }

    // ---- Pieces and layout ---------------------------------------------------
    // Rebuilds the pieces from the text now (measuring them).
    void PreparePieces();
    // Asks for the pieces to be rebuilt before their next use.
    void InvalidatePieces() { m_bPiecesValid = false; }
    // Flows the pieces in the content box around the obstacles.
    void LayoutObjects();
    // Whether rect (page coordinates) overlaps a visible child.
    bool IntersectWithObject(const wxRect& rect);
    // The runs of words as positioned divs.
    wxString GetTextHTML();
    // The font the pieces are measured and drawn in.
    wxFont GetTextFont() const;
    const std::vector<CTextPiece>& GetPieces();

    // ---- Members ---------------------------------------------------------------
    wxString m_strText;
    int m_nTextAlignment = TextLeft;
    wxString m_strFineTuning = wxS("-0.2"); // pixels added to the published font size
    bool m_bItalic = false;
    bool m_bUnderline = false;
    bool m_bBold = false;

private:
    void EnsurePieces();
    void CollectObstacles();
    // The first x at or after cursor where a piece of width w and height h
    // at line top y overlaps nothing, plus one when it had to skip an
    // obstacle; -1 in the first pass (limit) when nothing fits before W.
    long long FindPosition(long long cursor, long long y, int w, int h, long long W, bool limit) const;
    bool Overlaps(long long x, long long y, int w, int h) const;
    void AlignRuns(long long W);

    std::vector<CTextPiece> m_arrPieces;
    bool m_bPiecesValid = false;
    std::vector<wxRect> m_arrObstacles; // content-box coordinates, during a layout
};
