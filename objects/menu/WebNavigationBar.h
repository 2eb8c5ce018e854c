// CWebNavigationBar: a row or column of picture buttons, one per menu item.
// On the canvas each button is the button image (a shipped image of the
// resources folder's "navbar" folder, or the user's own file) with the
// item's caption drawn on it, or a button in the page's jQuery UI theme; at
// preview and publish every button becomes a PNG picture of its own with the
// caption rendered into it, and a second "_over" picture when the hover
// state differs. Registered under its class name, which the project file
// stores.
//
// The items are menu-item strings (objects/menu/MenuItemString.h). The bar's
// record, its items dialog and its items row are also those of the menus
// built on it (text menu, tab, CSS and panel menus): their own fields follow
// the bar's in their records.
//
// The implementation is split by concern:
//   WebNavigationBar.cpp          model, record, copying, images, sizes, canvas
//   WebNavigationBarHtml.cpp      HTML, CSS, hover script, pictures, templates
//   ui/WebNavigationBarRows.cpp   inspector rows, their changes, the items dialog
#pragma once

#include "imaging/BriselSimpleImage.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/image.h>

class wxPropertyGrid;
class wxWindow;

class CWebNavigationBar : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebNavigationBar);

public:
    static constexpr int ToolId = 16028;
    // The shipped button image new bars start with.
    static const char* const DefaultImage;
    // The file version from which the theme flag and the paddings are stored.
    static constexpr int VersionThemeAndPadding = 190;
    // More items than this come only from damaged files.
    static constexpr int MaxStoredItems = 10000;

    enum Animation
    {
        AnimationNone = 0,
        AnimationFade = 1,
        AnimationSlideLeft = 2,
        AnimationSlideRight = 3,
        AnimationSlideUp = 4,
        AnimationSlideDown = 5
    };

    CWebNavigationBar();
    explicit CWebNavigationBar(const wxRect& rect);
    ~CWebNavigationBar() override;

    void CommonConstruct();
    // The page's default font for a bar the tool has just placed.
    void Initialize(const wxString& fontFamily, int fontSize);

    wxString GetName() override;
    int GetImageIndex() override;
    int GetHorizontalAlign() override;
    int GetVerticalAlign() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& name) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLItemName(int index) override;
    void IncludeResource(wxArrayString& files) override;
    // The page's default font, through Initialize: the bar keeps its own
    // text colour.
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void ResetUniqueName() override;
    void GetGeneratedImageNames(wxArrayString& names) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void WriteHTMLCode(CPageBuffer& out, bool listOnly) override;
    wxString GetCSS() override;
    // In a layout whose box is narrower than the buttons need, the bar takes
    // the box's width and its buttons wrap onto more rows.
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;

    // Sets the bar's size to what its buttons need, then MoveTo.
    virtual void ResizeRectTracker();

    // Reads the theme look from the theme folder's style sheets; a colour or
    // width the theme lacks keeps its value.
    void UpdateFromTheme(const wxString& folder);

    // ---- Images and sizes (WebNavigationBar.cpp) ---------------------------

    // The file an image field names: an absolute path as it is, any other
    // name by its bare file name in the "navbar" folder.
    static wxString GetImageFile(const wxString& name);
    // The "navbar" folder's file of name's bare file name when it exists,
    // else name unchanged.
    static wxString GetRealPath(const wxString& name);
    // Whether name is the user's own image: with useCustom set, any path
    // outside the "navbar" folder; else a name the folder lacks.
    static bool IsCustomImage(const wxString& name, bool useCustom);
    // The shipped images, sorted.
    static wxArrayString GetStandardImages();
    // (Re)loads the button image (or the hover image) from its field; the
    // previous image is dropped, so a changed file is never drawn stale.
    bool LoadImageButton();
    bool LoadHoverImageButton();
    // The font of the captions, as drawn and measured.
    wxFont GetBarFont() const;
    // The size of one button.
    wxSize GetButtonSize();
    // The size the buttons need together (never below one button's room).
    wxSize GetMinimumSize();
    // Whether the hover state differs from the normal one.
    bool HoverDiffers() const;

    // ---- Items ---------------------------------------------------------------

    // Opens the items dialog; true after OK, with the items replaced.
    bool EditItems(wxWindow* parent);
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // Does nothing; the CSS and panel menus call it after their changes.
    void SynchronizeNavigation() {}

    // ---- Publishing (WebNavigationBarHtml.cpp) ----------------------------

    // Gives every item without a generated picture name one ("img0001.png"
    // from the document's counter), stored in the item.
    void AssignPictureNames();
    // The published picture name of item i (no folder), and its hover name.
    wxString GetPictureName(size_t i);
    static wxString GetHoverName(const wxString& name);
    // Renders one picture of a button to path as PNG; false when it could
    // not be written (nothing is written for a zero size).
    bool SaveImage(const wxString& path, const wxString& text, int width, int height, bool hover);
    // The picture of one button as SaveImage writes it.
    wxImage RenderImage(const wxString& text, int width, int height, bool hover);

    // Stored fields, in record order (text colour, font family and size are
    // the base's).
    bool m_bBold, m_bItalic, m_bUnderline;
    int m_nLayout; // 0 horizontal, 1 vertical
    int m_nSpace;
    wxString m_strImage;
    int m_nTextOffsetX, m_nTextOffsetY;
    wxColour m_colTextHover;
    wxString m_strImageHover;
    int m_nReservedNumber;
    bool m_bReservedFlag;
    bool m_bResizeButtons;
    wxColour m_colExtra, m_colExtraHover;
    int m_nAnimation;
    int m_nAnimationDuration;
    bool m_bHoverCurrentPage;
    // Unused by the bar; the text menu keeps its background image here.
    wxString m_strReservedText;
    wxArrayString m_arrItems;
    bool m_bUseCustomImages;
    bool m_bUseTheme;
    int m_nPaddingBottomNav, m_nPaddingLeftNav, m_nPaddingRightNav, m_nPaddingTopNav;

    // The theme look, read by UpdateFromStyle; never stored.
    wxString m_strThemeBackgroundImage, m_strThemeHoverBackgroundImage;
    wxString m_strThemeBackgroundPositionX, m_strThemeBackgroundPositionY, m_strThemeBackgroundRepeat;
    wxColour m_colThemeHoverBackground, m_colThemeHoverBorder;

protected:
    void CopyNavigationFields(CWebNavigationBar* clone) const;

    wxImage m_ButtonImage, m_HoverButtonImage;
    wxBitmap m_ButtonBitmap, m_HoverButtonBitmap;
    wxBitmap m_StretchedBitmap, m_StretchedHoverBitmap;
    CBriselSimpleImage m_ThemePainter, m_ThemeHoverPainter;
};
