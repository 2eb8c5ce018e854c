// CMembershipForm: what the membership forms share (the login, the sign-up
// and the edit profile built on it, the change-password and the
// password-recovery forms): the looks they start with, the title band, edit
// boxes and button they are drawn and written with, the member store they
// work on and their one file, the button picture. Each kind stores these
// fields in its own record, in its own order.
#pragma once

#include "core/wxSerialize.h"
#include "imaging/BriselImage.h"
#include "objects/BriselObject.h"
#include "objects/membership/MembershipSettings.h"

#include <wx/font.h>

#include <vector>

// The page-object functions each membership form kind answers in a way of
// its own, declared once for the family: a kind's class names them with
// BRISEL_MEMBERSHIP_FORM_FUNCTIONS in its public part.
#define BRISEL_MEMBERSHIP_FORM_FUNCTIONS                                                                   \
    wxString GetName() override;                                                                       \
    int GetImageIndex() override;                                                                      \
    bool ConvertToForm() override;                                                                     \
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;      \
    void Draw(wxDC* dc) override;                                                                      \
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;                             \
    bool Serialize(wxSerialize& ar) override;                                                          \
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;                                      \
    bool ApplyValue(wxPGProperty* property) override;                                                  \
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;                               \
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;                                       \
    wxString GetStartofPageHTML() override;                                                            \
    wxString GetCSS() override;                                                                        \
    wxString GetPublishWarning() const override;                                                       \
    std::vector<SPageRow> PageRows() override;

class CMembershipForm : public CBriselObject
{
public:
    CMembershipForm();
    explicit CMembershipForm(const wxRect& rect);

    // The sizes, borders and spacing every membership form's rows edit.
    void ClampStoredNumbers() override;

    // The forms open no dialog of their own.
    void OnEditProperties() override;
    // A flat file's folder: the server rewrites the file and counts the
    // failed logins beside it.
    wxArrayString GetServerWrittenFolders() const override;
    wxArrayString GetServerClosedFolders() const override;
    // A form is never made smaller than its pieces need.
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    // The least size the form's pieces need.
    virtual wxSize MinimumSize() = 0;
    // The colours of the title band, the edit boxes and the button are
    // replaced too.
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;

    // The pages the form sends its visitors to, each the link of an
    // inspector row of its own: the form's links (GetURL), so that they are
    // found, replaced and given the pages of another site as every link is.
    struct SPageRow
    {
        const char* row; // the row's untranslated name
        wxString* page;
    };
    virtual std::vector<SPageRow> PageRows() = 0;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLRowName(int index) override;

    // Gives clone the looks and the store of this form (not its texts).
    void CopyFormTo(CMembershipForm& clone) const;

    // The text face of the form.
    wxFont FormFont() const;
    // Loads the button picture of a picture button (only when it decodes).
    void LoadButtonImage();
    // The picture button's picture size, or none.
    wxSize ButtonImageSize() const;
    // Copies the picture of a picture button beside the page (with force
    // only when the object's files changed); false when the copy fails.
    bool CopyButtonPicture(wxString& folder, bool force);
    // The button row's start: its cell, placed by m_nVerticalAlign (under
    // the boxes, at the left or at the right).
    wxString ButtonCellStart() const;
    // The member store the form works on (its pages and fields not set).
    SMembershipSettings StoreSettings() const;
    // The form's style sheet: its own rule, with a border band of
    // borderWidth in border (a space after the colon of the border's
    // properties with spacedBorder; the spacing before the text's lines
    // with spacingFirst), then the rules of its title band, boxes and button.
    wxString FormCss(int borderWidth, const wxColour& border, bool spacedBorder, bool spacingFirst);

    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    wxString m_strButtonImage;
    int m_nButtonType = 0; // the kind's submit button
    int m_nEditboxHeight = 18;
    int m_nEditboxWidth = 100;
    int m_nButtonHeight = 20;
    int m_nButtonWidth = 70;
    int m_nButtonBorderWidth = 1;
    wxColour m_colButtonBackground = wxColour(255, 255, 255);
    wxColour m_colButtonBorder = wxColour(135, 135, 135);
    int m_nEditboxBorderWidth = 1;
    wxColour m_colEditboxBackground = wxColour(255, 255, 255);
    wxColour m_colEditboxBorder = wxColour(135, 135, 135);
    int m_nSpacing = 4;
    wxColour m_colTitle = wxColour(255, 255, 255);
    wxColour m_colTitleBack = wxColour(135, 135, 135);
    wxString m_strDatabaseFile = wxS("./usersdb.php");
    bool m_bMySQL = false;
    wxString m_strMySQLServer;
    wxString m_strMySQLUsername;
    wxString m_strMySQLPassword;
    wxString m_strMySQLDatabase;
    wxString m_strMySQLTable;

    CBriselImage m_ButtonImage; // not stored

    // The value of m_nButtonType of a picture button in every kind.
    static constexpr int PictureButton = 1;

protected:
    static void FillRect(wxDC* dc, const wxRect& rect, const wxColour& colour);
    // Draws the form's border band of borderWidth in borderColour and its
    // fill inside; the rectangle inside the band.
    wxRect DrawBackground(wxDC* dc, int borderWidth, const wxColour& borderColour);
    // Sets the form's font and text colour on dc and draws the title band
    // with text (when there is one) in band; the text colour.
    wxColour DrawTitle(wxDC* dc, const wxRect& band, const wxString& text);
    // How the canvas aligns the labels for m_nHorizontalAlign.
    int LabelAlignment() const;
    // Draws an edit box of the form in rect.
    void DrawEditBox(wxDC* dc, wxRect rect);
    // The HTML after the form's hidden fields: the visitor's token (on a
    // PHP page), the start of the table id and its title row, of class
    // cls + "_header", when the form has a title.
    wxString TableStartHtml(bool php, const wxString& id, const wxString& cls, const wxString& title,
                            const wxFont& font) const;
    // What a form's table holds, for the size the browser lays it out at.
    struct SPublishedTable
    {
        wxString title;               // the title row's text; empty for none
        std::vector<wxString> labels; // the label column's texts
        int fieldColumn = 0;          // the widest the field column holds beside the edit boxes
        int fieldRows = 0;            // the rows of an edit box each
        bool checkBoxRow = false;     // a row of a check box after them
        std::vector<int> otherRows;   // the heights of the other rows before the button's
        wxString button;              // a text button's text
        int borderWidth = 0;          // the form's border band
    };
    // The size of the form's table as the browser lays it out at its
    // narrowest, every label on one line: the cells' and the fields' own
    // padding and borders counted, which the minimum size leaves out.
    wxSize PublishedTableSize(const SPublishedTable& table);
    // Ends a Clone: the copy shows its picture at once, joins the page
    // (with doc and item) and takes this object's identity.
    CBriselObject* FinishClone(CMembershipForm* clone, CBriselDoc* doc, CBriselPageItem* item);
    // Stores or reads values in order, as ar goes.
    template <class... T>
    static void Items(wxSerialize& ar, T&... values)
    {
        if (ar.IsStoring())
            (ar << ... << values);
        else
            (ar >> ... >> values);
    }
    // The start of the record the login and the password forms share: the
    // base's, the colours of text, fill and border, the style border width,
    // the font and the button picture.
    bool SerializeLooks(wxSerialize& ar, int& styleBorderWidth);
    // The colours of the button and the edit boxes, with the boxes' border
    // width between them, as every form's record holds them.
    void SerializeBoxColours(wxSerialize& ar);
    // Brings the shared numbers a damaged record may hold into their ranges.
    void ClampFormNumbers();

private:
    void StartLooks();
};
