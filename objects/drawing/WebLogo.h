// CWebLogo: a banner of one line of text in a chosen font over a background
// (solid, two-colour gradient, picture, hatch pattern or named gradient),
// with an optional decorated border (solid, circles, discs, squares,
// dashes), a drop shadow and a reflection, inside an optional link.
// Published as a picture (a PNG drawn exactly as on the canvas) or as text
// in a positioned element styled by the page's style sheet.
//
// Registered under its class name, which the project file stores.
//   WebLogo.cpp         model, record, copying, moving, assets and links
//   WebLogoPaint.cpp    drawing: background, border, shadow, text, reflection
//   WebLogoPublish.cpp  element HTML, style rules, fonts and files
//   WebLogoRows.cpp     inspector rows
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>

class CWebLogo : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebLogo);

public:
    static constexpr int ToolId = 16024;

    CWebLogo();
    explicit CWebLogo(const wxRect& rect);
    void CommonConstruct();

    // ---- Identity --------------------------------------------------------------
    wxString GetName() override { return "Logo"; }
    int GetImageIndex() override { return 22; }
    bool HasEvents() override { return true; }
    bool UseDIV() override { return false; }
    void OnEditProperties() override {}

    // ---- Geometry --------------------------------------------------------------
    // A size preset keeps the banner at its fixed size.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    // The size of a preset (0 x 0 for none or an unknown one).
    static wxSize GetPresetSize(int preset);

    // ---- Drawing (WebLogoPaint.cpp) ---------------------------------------------
    void Draw(wxDC* dc) override;
    // Paints the logo into area (the rectangle less the margins).
    void Paint(wxGraphicsContext* gc, const wxRect& area);
    // The published picture: the rectangle less the margins, drawn from its
    // own corner, transparent where the logo paints nothing. An invalid
    // image when that size has no area or is too large to make.
    wxImage Render();
    bool Save(const wxString& path);
    // The font of the text and of its effects.
    wxFont GetLogoFont() const;
    // The size the text takes in the logo font.
    wxSize MeasureText(const wxString& text) const;
    // image becomes the text in the text colour with pad transparent pixels around.
    void DrawText(wxImage& image, const wxString& text, int pad);
    void RenderShadow(const wxString& text);
    void RenderReflection(const wxString& text);
    // Where an effect image of width x height goes for the text rectangle in.
    static void AlignRect(int hAlign, int vAlign, int width, int height, const wxRect& in, wxRect& out, int pad);
    const wxImage& GetShadowImage() const { return m_imgShadow; }
    const wxImage& GetReflectionImage() const { return m_imgReflection; }
    // How often the effect images were rendered (the cache shows in it).
    int GetEffectRenderCount() const { return m_nEffectRenders; }

    // ---- Copying and record (WebLogo.cpp) ------------------------------------------
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void ResetUniqueName() override { m_strImageFileName.clear(); }
    void GetGeneratedImageNames(wxArrayString& names) override { names.Add(m_strImageFileName); }
    void FreeMemory() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override { return 1; }
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;

    // ---- Publishing (WebLogoPublish.cpp) -----------------------------------------------
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    bool IsResponsive() override { return m_nOutputFormat == 1; }
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    void IncludeFonts(wxArrayString& fonts) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    // The published picture's name is made anew unless it is one the
    // document gave ("img0000.png") and a plain file name.
    void VerifyImageName();
    // Writes the background choice into the base fill the style rules use
    // (the style rules and the files put the base fill back afterwards).
    void ApplyBackgroundMapping();

    // ---- Inspector rows (WebLogoRows.cpp) ------------------------------------------------
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    // Shows the background rows the background mode uses and hides the others.
    void PropertyGridCleanup(wxPropertyGridPage* page);
    bool ApplyValue(wxPGProperty* property) override;

    // ---- Members -------------------------------------------------------------------------
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxString m_strText;
    int m_nSpareNumber = 0;        // stored and copied; nothing reads it
    bool m_bSpareFlag = false;     // stored and copied; nothing reads it
    wxColour m_colLogoText;
    wxString m_strLogoImage;       // full path of the background picture
    wxString m_strImageFileName;   // published picture's file name, chosen at the first generation
    int m_nTextAlignH = 1;         // 0 left, 1 center, 2 right
    int m_nTextAlignV = 1;         // 0 top, 1 center, 2 bottom
    int m_nTextOffsetH = 0;
    int m_nTextOffsetV = 0;
    int m_nSizePreset = 0;         // 0 none, 1 468 x 60, 2 234 x 60, 3 392 x 72
    int m_nBackgroundMode = 1;     // 0 solid, 1 gradient, 2 picture, 3 pattern, 4 named gradient
    int m_nImageStyle = 0;         // 0 tiled, 1 stretched
    int m_nLogoPatternStyle = 0;   // hatch pattern 0 to 47
    wxColour m_colLogoBorder;
    int m_nBorderOffset = 0;
    int m_nLogoBorderWidth = 1;    // also the size of one dot or dash
    int m_nLogoBorderStyle = 0;    // 0 solid, 1 circle, 2 disc, 3 square, 4 dash
    int m_nLogoShadowBlur = 4;
    bool m_bShadowEnabled = false;
    int m_nLogoShadowOffsetX = 0;
    int m_nLogoShadowOffsetY = 0;
    bool m_bReflectionEnabled = false;
    int m_nReflectionAmount = 50;  // 0 to 100
    int m_nReflectionOffset = 0;
    wxString m_strLink;
    wxString m_strLinkTarget;
    wxString m_strLinkTitle;
    int m_nOutputFormat = 0;       // 0 picture, 1 text with style rules

private:
    void PaintBackground(wxGraphicsContext* gc, const wxRect& area);
    void PaintBorder(wxGraphicsContext* gc, const wxRect& area);

    // Caches, never stored or copied.
    wxImage m_imgBackground;
    wxImage m_imgShadow;
    wxImage m_imgReflection;
    wxBitmap m_bmpShadow;       // the effect pictures as drawn on every paint
    wxBitmap m_bmpReflection;
    wxGraphicsBitmap m_gbShadow; // the same, made once for the drawing contexts
    wxGraphicsBitmap m_gbReflection;
    wxSize m_sizeText;          // the text's size, measured when it or a setting changed
    bool m_bTextMeasured = false;
    wxString m_strRenderedText;
    int m_nEffectRenders = 0;
    wxString m_strPublishError;
};
