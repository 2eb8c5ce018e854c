// CWebjQueryButton: a form push button published as a jQuery UI button in
// one of eight forms: the input element of a normal, submit or reset
// button, a link, a check box or radio button with its label, a split
// button with a drop-down menu, or a button set. On the canvas it is drawn
// in the colours the page's jQuery UI theme gives a button, with its
// caption, icons and split part.
// Registered under its class name, which the project file stores.
//
//   WebjQueryButton.cpp        fields, record, copying, links, theme and drawing
//   WebjQueryButtonHtml.cpp    published element, style rules, script, files
//   ui/WebjQueryButtonRows.cpp inspector rows and applying edits
#pragma once

#include "commands/CommandIds.h"
#include "objects/form/WebButton.h"

#include <wx/colour.h>

#include <memory>

class CBriselImage;
class CBriselSimpleImage;

class CWebjQueryButton : public CWebButton
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryButton);

public:
    static constexpr int ToolId = ID_TOOL_JQUERY_BUTTON;
    // The button types, kept in the form button's type field.
    enum Type
    {
        Normal = 0,
        Submit = 1,
        Reset = 2,
        Link = 3,
        Check = 4,
        Radio = 5,
        Split = 6,
        ButtonSet = 7
    };

    CWebjQueryButton();
    explicit CWebjQueryButton(const wxRect& rect);
    ~CWebjQueryButton() override;

    void CommonConstruct();

    int GetButtonType() const { return m_stateOrType; }
    // Whether the page gets the button's own link: as the link button's
    // anchor and the split button's click. The other types publish their
    // own element and no link, whatever link the button keeps.
    bool PublishesLink() const { return m_stateOrType == Link || m_stateOrType == Split; }
    // The name the designer knows the button's type by (the Type row's
    // entry), translated.
    wxString TypeLabel() const;
    // Makes the button a link button, which publishes its link.
    void MakeLinkButton();
    // The jQuery UI class of an icon number (0 none, n the icon n - 1 of the
    // icon table); empty for none and for numbers outside the table.
    static wxString IconClass(int number);

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLItemName(int index) override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    bool HasEvents() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool IncludePopupScript(const wxString& text) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    // Its Type row offers six, Normal to Radio; the split button and the
    // button set come only from stored projects, and are kept as they are.
    static constexpr int TypeCount = 6;
    int LastStateOrType() const override { return TypeCount - 1; }
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    int GetBorderWidth() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;

    // ---- Fields, after the form button's, in record order ---------------------
    wxString m_linkURL;    // link of the link button and the split button's main part
    wxString m_linkTarget;
    wxString m_linkTitle;
    int m_checked = 0;     // 1: the check box or radio button is published checked
    int m_primaryIcon = 0; // icon number, shown on the left
    int m_primaryIconLeft = 10;
    int m_secondaryIcon = 0; // icon number, shown on the right
    int m_secondaryIconRight = 10;
    wxArrayString m_menuItems; // "text|url|target" of the split menu and the button set

    // ---- The theme's look, never stored ----------------------------------------
    wxColour m_themeBorderColor;
    int m_themeBorderWidth = 1;
    int m_themeBorderStyle = 3;
    wxString m_themeBackgroundImage;
    wxColour m_themeBackgroundColor;
    wxString m_themeBackgroundPosX;
    wxString m_themeBackgroundPosY;
    wxString m_themeBackgroundRepeat;
    wxString m_themeIconSheet;
    wxRect m_primaryIconRect;
    wxRect m_secondaryIconRect;

private:
    std::unique_ptr<CBriselSimpleImage> m_pThemeBackgroundPainter;
    std::unique_ptr<CBriselImage> m_pPrimaryIconImage;
    std::unique_ptr<CBriselImage> m_pSecondaryIconImage;
};
