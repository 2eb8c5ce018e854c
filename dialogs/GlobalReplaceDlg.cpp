/*
 * Gathers the input for a replace across pages: the scope, the object groups, the kind of property
 * and an old and a new value; the replacing itself is not done here. Create builds the controls of
 * all properties at once, and SyncControls shows those of the chosen one. OnInitDialog has to
 * follow Create, with m_pDoc set, to fill the lists from the site through DisplayLinks. Lists and
 * text fields write into the shared strings m_strOldValue and m_strNewValue as the user works,
 * while colours and the group filter are read from their controls in OnOK.
 */
#include "dialogs/GlobalReplaceDlg.h"

#include "controls/ColourPicker.h"
#include "core/LinkHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "dialogs/BubbleSettingsDlg.h"
#include "dialogs/ComboIndexValidator.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/odcombo.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <unordered_set>

wxIMPLEMENT_DYNAMIC_CLASS(CGlobalReplaceDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CGlobalReplaceDlg, wxDialog)
    EVT_BUTTON(ID_BROWSE, CGlobalReplaceDlg::OnBrowseClick)
    EVT_BUTTON(ID_SELECT_ALL, CGlobalReplaceDlg::OnSelectAllClick)
    EVT_BUTTON(ID_DESELECT_ALL, CGlobalReplaceDlg::OnDeselectAllClick)
    EVT_COMBOBOX(ID_PROPERTY, CGlobalReplaceDlg::OnPropertySelected)
    EVT_COMBOBOX(ID_FIND_IN, CGlobalReplaceDlg::OnFindInSelected)
    EVT_COMBOBOX(ID_OLD_FONT, CGlobalReplaceDlg::OnOldFontSelected)
    EVT_COMBOBOX(ID_OLD_FONTSIZE, CGlobalReplaceDlg::OnOldFontsizeSelected)
    EVT_COMBOBOX(ID_URL, CGlobalReplaceDlg::OnUrlSelected)
    EVT_COMBOBOX(ID_OLD_FILES, CGlobalReplaceDlg::OnOldFilesSelected)
    EVT_COMBOBOX(ID_NEW_FONT, CGlobalReplaceDlg::OnNewFontSelected)
    EVT_COMBOBOX(ID_NEW_FONTSIZE, CGlobalReplaceDlg::OnNewFontsizeSelected)
    EVT_TEXT(ID_OLD_VALUE, CGlobalReplaceDlg::OnOldValueTextUpdated)
    EVT_TEXT(ID_NEW_VALUE, CGlobalReplaceDlg::OnNewValueTextUpdated)
wxEND_EVENT_TABLE()

namespace
{
// The object groups as the page model's filter string orders them; shown
// as they are, untranslated.
const char* const kGroups[] = {"Drawing Tools", "Forms", "Images", "jQuery UI", "Login Tools",
                               "Navigation",    "Text",  "Other",  "Page Properties"};

// Fills both the old and the new size list. OnInitDialog selects row 4, which is "10", so an entry
// put in before "10" would shift that default.
const wxChar* const kSizes[] = {wxS("6"),  wxS("7"),  wxS("8"),  wxS("9"),  wxS("10"), wxS("11"), wxS("12"),
                                wxS("13"), wxS("14"), wxS("15"), wxS("16"), wxS("18"), wxS("20"), wxS("22"),
                                wxS("24"), wxS("26"), wxS("28"), wxS("32"), wxS("36"), wxS("40"), wxS("48"),
                                wxS("56"), wxS("64"), wxS("72"), wxS("80"), wxS("96")};

// Row numbers of the property list. m_nProperty holds the selected row, so the order has to match
// the strings added in CreateControls.
enum
{
    PropColor = 0,
    PropFile,
    PropFontFamily,
    PropFontSize,
    PropText,
    PropURL,
    PropID
};

// Accepts null, so SyncControls can run even when a control has not been made.
void ShowControl(wxWindow* window, bool show)
{
    if (window)
        window->Show(show);
}

// Selects the entry showing text; false when the list has none.
bool SelectEntry(wxComboBox* list, const wxString& text)
{
    if (!list)
        return false;
    // The search is case-sensitive. SetSelection raises no selection event, so callers have to set
    // m_strOldValue or m_strNewValue themselves.
    const int index = list->FindString(text, true);
    if (index == wxNOT_FOUND)
        return false;
    list->SetSelection(index);
    return true;
}
} // namespace

CGlobalReplaceDlg::CGlobalReplaceDlg() = default;

CGlobalReplaceDlg::CGlobalReplaceDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CGlobalReplaceDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    // The handlers skip their events, which would then travel on to the parent window; this style
    // stops command events at the dialog.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Makes the controls for every property side by side in the same two rows, "Old value" and "New
// value"; nothing is hidden until SyncControls runs. The lists for old fonts, URLs and files start
// out empty and are filled in OnInitDialog.
void CGlobalReplaceDlg::CreateControls()
{
    // Comes before du is used, because dialog units are measured by the dialog's font.
    SetFont(*wxSMALL_FONT);
    auto du = [this](int width, int height = -1) {
        const wxSize size = ConvertDialogToPixels(wxSize(width, height < 0 ? 1 : height));
        return wxSize(size.x, height < 0 ? -1 : size.y);
    };
    // The fixed width of 50 dialog units makes the fields after the labels start at the same
    // position in each row.
    auto label = [&](wxSizer* row, const wxString& text, int flags = wxALIGN_CENTER_VERTICAL) {
        row->Add(new wxStaticText(this, wxID_STATIC, text, wxDefaultPosition, du(50)), 0, flags | wxALL, 5);
    };

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);

    // Scope.
    wxStaticBoxSizer* scope = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Scope")), wxVERTICAL);
    inner->Add(scope, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    scope->Add(row, 0, wxEXPAND);
    label(row, _("Pages:"));
    // OnFindInSelected takes row 0 as the current page and any other row as the whole site.
    wxArrayString pages;
    pages.Add(_("Current Page"));
    pages.Add(_("Entire Web Site"));
    row->Add(new wxComboBox(this, ID_FIND_IN, wxEmptyString, wxDefaultPosition, du(100), pages, wxCB_READONLY,
                            CComboIndexValidator(&m_nFindIn)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    scope->Add(row, 1, wxEXPAND);
    label(row, _("Objects:"), wxALIGN_TOP);
    wxArrayString groups;
    // The rows keep the order of kGroups, as OnOK writes one flag per row and the filter carries
    // no names.
    for (const char* group : kGroups)
        groups.Add(group);
    m_pGroups = new wxCheckListBox(this, ID_GROUPS, wxDefaultPosition, du(100, 100), groups);
    row->Add(m_pGroups, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxALL, 0);
    buttons->Add(new wxButton(this, ID_SELECT_ALL, _("Select All")), 0,
                 wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);
    buttons->Add(new wxButton(this, ID_DESELECT_ALL, _("Deselect All")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Property.
    wxStaticBoxSizer* property = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Property")), wxVERTICAL);
    inner->Add(property, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    row = new wxBoxSizer(wxHORIZONTAL);
    property->Add(row, 0, wxEXPAND);
    label(row, _("Property:"));
    // Same order as the Prop values: "Color" is row 0, PropColor, and "(ID)" is row 6, PropID.
    wxArrayString properties;
    properties.Add(_("Color"));
    properties.Add(_("File"));
    properties.Add(_("Font Family"));
    properties.Add(_("Font Size"));
    properties.Add(_("Text"));
    properties.Add(_("URL"));
    properties.Add(_("(ID)"));
    wxComboBox* propertyList = new wxComboBox(this, ID_PROPERTY, wxEmptyString, wxDefaultPosition, du(100),
                                              properties, wxCB_READONLY, CComboIndexValidator(&m_nProperty));
    row->Add(propertyList, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pMatchCase = new wxCheckBox(this, ID_MATCH_CASE, _("Match case"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxGenericValidator(&m_bMatchCase));
    row->Add(m_pMatchCase, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pWholeWord = new wxCheckBox(this, ID_WHOLE_WORD, _("Match &whole word"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxGenericValidator(&m_bWholeWord));
    row->Add(m_pWholeWord, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The pickers are 2 pixels larger than the property list but get a border of 4 where the lists
    // get 5. Both take up the same space: a height h gives h + 2 + 8 for a picker and h + 10 for a
    // list.
    const wxSize pickerSize = propertyList->GetSize() + wxSize(2, 2);
    wxArrayString sizes;
    for (const wxChar* size : kSizes)
        sizes.Add(size);

    row = new wxBoxSizer(wxHORIZONTAL);
    property->Add(row, 0, wxEXPAND);
    label(row, _("Old value:"));
    // No validator here: the text reaches m_strOldValue through OnOldValueTextUpdated on each
    // change.
    m_pOldValue = new wxTextCtrl(this, ID_OLD_VALUE);
    row->Add(m_pOldValue, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pOldColor = new wxColourPicker(this, wxID_ANY);
    m_pOldColor->SetMinSize(pickerSize);
    row->Add(m_pOldColor, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_pOldFont = new wxComboBox(this, ID_OLD_FONT, wxEmptyString, wxDefaultPosition, du(100), wxArrayString(),
                                wxCB_READONLY);
    row->Add(m_pOldFont, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pOldFontSize =
        new wxComboBox(this, ID_OLD_FONTSIZE, wxEmptyString, wxDefaultPosition, du(50), sizes, wxCB_READONLY);
    row->Add(m_pOldFontSize, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pURL = new wxOwnerDrawnComboBox(this, ID_URL, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxArrayString(), wxCB_READONLY);
    row->Add(m_pURL, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pOldFiles = new wxOwnerDrawnComboBox(this, ID_OLD_FILES, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                           wxArrayString(), wxCB_READONLY);
    row->Add(m_pOldFiles, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    property->Add(row, 0, wxEXPAND);
    label(row, _("New value:"));
    m_pNewValue = new wxTextCtrl(this, ID_NEW_VALUE);
    row->Add(m_pNewValue, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pNewColor = new wxColourPicker(this, wxID_ANY);
    m_pNewColor->SetMinSize(pickerSize);
    row->Add(m_pNewColor, 0, wxALL, 4);
    // The sorted array puts the font names in order, and the copy into a plain array keeps that
    // order for the combo box.
    wxSortedArrayString fonts;
    EnumerateWebSafeFontsChoice(fonts);
    wxArrayString fontList;
    for (const wxString& font : fonts)
        fontList.Add(font);
    m_pNewFont =
        new wxComboBox(this, ID_NEW_FONT, wxEmptyString, wxDefaultPosition, du(100), fontList, wxCB_READONLY);
    row->Add(m_pNewFont, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pNewFontSize =
        new wxComboBox(this, ID_NEW_FONTSIZE, wxEmptyString, wxDefaultPosition, du(50), sizes, wxCB_READONLY);
    row->Add(m_pNewFontSize, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pBrowse = new wxButton(this, ID_BROWSE, _("&Browse..."));
    row->Add(m_pBrowse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Kept in a member so that SyncControls can hide the whole row, label included.
    m_pColorKindRow = new wxBoxSizer(wxHORIZONTAL);
    property->Add(m_pColorKindRow, 0, wxEXPAND);
    label(m_pColorKindRow, _("Which colors?"));
    wxArrayString kinds;
    kinds.Add(_("All"));
    kinds.Add(_("Background"));
    kinds.Add(_("Border "));
    kinds.Add(_("Shadow"));
    kinds.Add(_("Text"));
    m_pColorKindRow->Add(new wxComboBox(this, ID_COLOR_KIND, wxEmptyString, wxDefaultPosition, du(100), kinds,
                                        wxCB_READONLY, CComboIndexValidator(&m_nColorKind)),
                         0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND);
    row->AddStretchSpacer();
    row->Add(new wxButton(this, wxID_OK, _("Replace")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
    row->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM,
             5);
}

// Shows the controls that belong to m_nProperty, hides the rest and fits the dialog to what is
// left. It reads the member, not the list, so a new choice has to be transferred first, as
// OnPropertySelected does.
void CGlobalReplaceDlg::SyncControls()
{
    const int p = m_nProperty;
    ShowControl(m_pOldColor, p == PropColor);
    ShowControl(m_pNewColor, p == PropColor);
    ShowControl(m_pOldFiles, p == PropFile);
    ShowControl(m_pBrowse, p == PropFile);
    ShowControl(m_pOldFont, p == PropFontFamily);
    ShowControl(m_pNewFont, p == PropFontFamily);
    ShowControl(m_pOldFontSize, p == PropFontSize);
    ShowControl(m_pNewFontSize, p == PropFontSize);
    ShowControl(m_pOldValue, p == PropText || p == PropID);
    ShowControl(m_pURL, p == PropURL);
    // Four properties share the one text field. For a file the path can be typed in it or chosen
    // with the Browse button.
    ShowControl(m_pNewValue, p == PropFile || p == PropText || p == PropURL || p == PropID);
    // Both options apply where texts are searched: texts and IDs.
    ShowControl(m_pMatchCase, p == PropText || p == PropID);
    ShowControl(m_pWholeWord, p == PropText || p == PropID);
    if (m_pColorKindRow)
        m_pColorKindRow->ShowItems(p == PropColor);
    if (GetSizer())
    {
        // Hidden items take no space in a sizer, so the layout is redone and the window then
        // resized to the visible controls.
        GetSizer()->Layout();
        GetSizer()->SetSizeHints(this);
    }
    if (p == PropFile && m_pBrowse)
        m_pBrowse->Refresh();
}


// Sets the starting state; it isn't in the event table, so it runs when called directly. Create
// has to come before it, and so does setting m_pDoc, or the lists get no links, files or fonts
// from the site. The selections made here raise no events and leave m_strOldValue and
// m_strNewValue as they are.
void CGlobalReplaceDlg::OnInitDialog()
{
    SyncControls();
    if (m_pGroups)
    {
        for (unsigned int i = 0; i < m_pGroups->GetCount(); ++i)
            m_pGroups->Check(i, true);
    }
    if (m_pOldFont)
    {
        // Added before DisplayLinks, so these two stay on top, and an "arial" found on a page
        // isn't listed a second time.
        m_pOldFont->Append(wxEmptyString);
        m_pOldFont->Append("Arial");
    }
    if (m_pDoc)
        DisplayLinks(m_pDoc->m_arrPageItems);
    if (m_pOldFont && m_pOldFont->GetCount() > 0)
        m_pOldFont->SetSelection(0);
    if (m_pNewFont && m_pNewFont->GetCount() > 0)
        m_pNewFont->SetSelection(0);
    // Row 4 of kSizes is "10".
    if (m_pOldFontSize)
        m_pOldFontSize->SetSelection(4);
    if (m_pNewFontSize)
        m_pNewFontSize->SetSelection(4);
    if (m_pOldColor)
        m_pOldColor->SetCurColor(*wxBLACK);
    if (m_pNewColor)
        m_pNewColor->SetCurColor(*wxWHITE);
    for (wxColourPicker* picker : {m_pOldColor, m_pNewColor})
    {
        if (!picker)
            continue;
        picker->m_bExtended = true;
        // Copies the document's custom colours into the picker, so m_colCustom needs at least
        // RecentCount entries. Without a document the loop ends at once.
        for (int i = 0; i < wxColourPicker::RecentCount && m_pDoc; ++i)
            picker->m_colRecent[i] = m_pDoc->m_colCustom[i];
    }
    // Centred again, as SyncControls may have changed the size.
    Centre(wxBOTH);
}

namespace
{
// The entries added to a list: each value once, ignoring case, in the order
// first met, after those the list holds already. The list is filled in one
// go at the end: asking it for each value and adding values one by one took
// seconds on a site of thousands of links.
class CUniqueEntries
{
public:
    // With a null list, Add and Fill do nothing, so callers need no check of their own.
    explicit CUniqueEntries(wxItemContainer* list) : m_pList(list)
    {
        if (m_pList)
        {
            // Taking in the present entries lets a later fill of the same list skip what it
            // already shows.
            for (const wxString& value : m_pList->GetStrings())
                m_seen.insert(value.Lower());
        }
    }

    void Add(const wxString& value)
    {
        // insert reports true in second only for a value not seen before. The lower-case form is
        // just the key: after "Index.html", an "index.HTML" is dropped and the list shows
        // "Index.html".
        if (m_pList && m_seen.insert(value.Lower()).second)
            m_added.push_back(value);
    }

    void Fill()
    {
        // Meant to run once per object, after the last Add: m_added isn't emptied, so a second
        // call would append the same values again.
        if (m_pList && !m_added.empty())
            m_pList->Append(m_added);
    }

private:
    wxItemContainer* m_pList;
    std::unordered_set<wxString> m_seen;
    wxArrayString m_added;
};

// The links, files and fonts item and its descendants use, the page's own
// files after those of its descendants.
void CollectLinks(CBriselPageItem* item, CUniqueEntries& urls, CUniqueEntries& files, CUniqueEntries& fonts)
{
    // Ends the branch on a null item, which also covers null children and a null in the list given
    // to DisplayLinks.
    if (!item)
        return;
    CBriselPage& page = item->m_Page;
    for (CBriselObject* object : page.m_arrObjects)
    {
        if (!object)
            continue;
        const int links = object->GetURLCount();
        for (int i = 0; i < links; ++i)
        {
            // What ExtractURL returns is listed only if IsURL accepts it; other values are left
            // out of the list.
            const wxString link = ExtractURL(object->GetURL(i));
            if (IsURL(link))
                urls.Add(link);
        }
        const int assets = object->GetAssetCount();
        for (int i = 0; i < assets; ++i)
        {
            const wxString file = object->GetAssetFileName(i);
            if (!file.empty())
                files.Add(file);
        }
    }
    // Fonts are asked of the page as a whole, not object by object as with links and files.
    wxArrayString used;
    page.IncludeFonts(used);
    for (const wxString& font : used)
        fonts.Add(font);
    // The recursion shares the three collectors, so a value used on a page and again below it
    // appears once, at the place where it was first met.
    for (CBriselPageItem* child : item->m_arrChildren)
        CollectLinks(child, urls, files, fonts);
    for (int i = 0; i < 3; ++i)
    {
        const wxString file = page.GetAssetFileName(i);
        if (!file.empty())
            files.Add(file);
    }
}
} // namespace

// Adds to the three lists what the items and their descendants use. One set of collectors serves
// all items, so duplicates are dropped across pages, and the lists are touched only by the Fill
// calls at the end. Entries already listed stay; a caller who wants a fresh list has to clear it
// first.
void CGlobalReplaceDlg::DisplayLinks(const std::vector<CBriselPageItem*>& items)
{
    CUniqueEntries urls(m_pURL), files(m_pOldFiles), fonts(m_pOldFont);
    for (CBriselPageItem* item : items)
        CollectLinks(item, urls, files, fonts);
    urls.Fill();
    files.Fill();
    fonts.Fill();
}

// Reads what no validator or handler has stored: the two colours and the ticked groups. Without
// the group list the filter is left empty.
void CGlobalReplaceDlg::OnOK()
{
    if (m_pOldColor)
        m_clrOld = m_pOldColor->GetCurColor();
    if (m_pNewColor)
        m_clrNew = m_pNewColor->GetCurColor();
    m_strFilter.clear();
    if (!m_pGroups)
        return;
    // One "1|" or "0|" per group, in row order. With nine groups and only "Forms" ticked, the
    // result is "0|1|0|0|0|0|0|0|0|".
    for (unsigned int i = 0; i < m_pGroups->GetCount(); ++i)
        m_strFilter << (m_pGroups->IsChecked(i) ? "1|" : "0|");
}

void CGlobalReplaceDlg::OnBrowseClick(wxCommandEvent& event)
{
    CFileChooserDlg chooser(nullptr, _("Select file"), wxEmptyString, wxEmptyString, wxEmptyString, wxFD_OPEN);
    if (ShowModalDialog(chooser) == wxID_OK && !chooser.GetPath().empty())
    {
        // Saves the current choices into the members first; otherwise TransferDataToWindow below
        // would set the validated controls back to older values.
        TransferDataFromWindow();
        m_strNewValue = chooser.GetPath();
        // The field has no validator and ChangeValue sends no text event, so both the member and
        // the field are set by hand.
        if (m_pNewValue)
            m_pNewValue->ChangeValue(m_strNewValue);
        TransferDataToWindow();
    }
    event.Skip();
}

void CGlobalReplaceDlg::OnSelectAllClick(wxCommandEvent& event)
{
    for (unsigned int i = 0; m_pGroups && i < m_pGroups->GetCount(); ++i)
        m_pGroups->Check(i, true);
    event.Skip();
}

// Confirmed in this state, the dialog gives a filter made up of "0|" entries alone.
void CGlobalReplaceDlg::OnDeselectAllClick(wxCommandEvent& event)
{
    for (unsigned int i = 0; m_pGroups && i < m_pGroups->GetCount(); ++i)
        m_pGroups->Check(i, false);
    event.Skip();
}

// The value is stored even when the list has no such entry; in that case the list keeps its
// earlier selection.
void CGlobalReplaceDlg::SelectOldFont(const wxString& name)
{
    m_strOldValue = name;
    SelectEntry(m_pOldFont, name);
}

// Makes the chosen property's controls visible and gives the value strings a matching start, since
// they are shared by all properties and may still hold, say, a font name. Colours need nothing
// here, as OnOK reads them from the pickers.
void CGlobalReplaceDlg::OnPropertySelected(wxCommandEvent& event)
{
    // Brings the new row into m_nProperty; SyncControls and the switch would otherwise work with
    // the previous property.
    TransferDataFromWindow();
    SyncControls();
    switch (m_nProperty)
    {
    case PropFontFamily:
        // The lists show the values that will be replaced: "Arial" by
        // "Arial" when the new list holds it, else by the face it shows.
        SelectOldFont("Arial");
        // Three outcomes: "Arial" is found and selected, and is stored; it isn't found but another
        // face is shown, and that face is stored; the list is absent or has no selection, and
        // "Arial" is stored.
        if (!SelectEntry(m_pNewFont, "Arial") && m_pNewFont && m_pNewFont->GetSelection() != wxNOT_FOUND)
            m_strNewValue = m_pNewFont->GetStringSelection();
        else
            m_strNewValue = "Arial";
        break;
    case PropFontSize:
        // "10" is an entry of kSizes, so both lists can show the value stored here.
        m_strOldValue = m_strNewValue = "10";
        SelectEntry(m_pOldFontSize, "10");
        SelectEntry(m_pNewFontSize, "10");
        break;
    case PropFile:
    case PropText:
    case PropURL:
        m_strOldValue.clear();
        m_strNewValue.clear();
        break;
    default:
        break;
    }
    event.Skip();
}

// Fills the URL list again for the new scope. The list is cleared first because DisplayLinks only
// ever adds.
void CGlobalReplaceDlg::OnFindInSelected(wxCommandEvent& event)
{
    // Updates m_nFindIn, which the test below depends on.
    TransferDataFromWindow();
    if (m_pURL)
        m_pURL->Clear();
    if (m_nFindIn != 0)
    {
        if (m_pDoc)
            DisplayLinks(m_pDoc->m_arrPageItems);
    }
    else if (m_pPageItem)
        DisplayLinks({m_pPageItem});
    event.Skip();
}

// This and the handlers after it copy a choice into m_strOldValue or m_strNewValue at once. The
// strings are shared, so the last control used decides the value, whatever property it belongs to.
void CGlobalReplaceDlg::OnOldFontSelected(wxCommandEvent& event)
{
    // -1 means that no row is selected; the string then keeps its value.
    if (event.GetSelection() != -1 && m_pOldFont)
        m_strOldValue = m_pOldFont->GetString(event.GetSelection());
    event.Skip();
}

void CGlobalReplaceDlg::OnOldFontsizeSelected(wxCommandEvent& event)
{
    if (event.GetSelection() != -1 && m_pOldFontSize)
        m_strOldValue = m_pOldFontSize->GetString(event.GetSelection());
    event.Skip();
}

// The value stored is the link as listed, in the spelling first met on the pages.
void CGlobalReplaceDlg::OnUrlSelected(wxCommandEvent& event)
{
    if (event.GetSelection() != -1 && m_pURL)
        m_strOldValue = m_pURL->GetString(event.GetSelection());
    event.Skip();
}

void CGlobalReplaceDlg::OnOldFilesSelected(wxCommandEvent& event)
{
    if (event.GetSelection() != -1 && m_pOldFiles)
        m_strOldValue = m_pOldFiles->GetString(event.GetSelection());
    event.Skip();
}

void CGlobalReplaceDlg::OnNewFontSelected(wxCommandEvent& event)
{
    if (event.GetSelection() != -1 && m_pNewFont)
        m_strNewValue = m_pNewFont->GetString(event.GetSelection());
    event.Skip();
}

// Sizes are stored as text, "12" for instance, just like the other values.
void CGlobalReplaceDlg::OnNewFontsizeSelected(wxCommandEvent& event)
{
    if (event.GetSelection() != -1 && m_pNewFontSize)
        m_strNewValue = m_pNewFontSize->GetString(event.GetSelection());
    event.Skip();
}

// Runs on each edit, so m_strOldValue follows the field without a data transfer. An emptied field
// gives an empty string.
void CGlobalReplaceDlg::OnOldValueTextUpdated(wxCommandEvent& event)
{
    if (m_pOldValue)
        m_strOldValue = m_pOldValue->GetValue();
    event.Skip();
}

// Serves file, text, URL and ID alike. A path set by OnBrowseClick doesn't come through here,
// because ChangeValue raises no event.
void CGlobalReplaceDlg::OnNewValueTextUpdated(wxCommandEvent& event)
{
    if (m_pNewValue)
        m_strNewValue = m_pNewValue->GetValue();
    event.Skip();
}
