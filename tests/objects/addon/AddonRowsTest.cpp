// The add-on's inspector rows on a real property grid, the collection rows'
// texts, and the data set's list and item dialogs: rows by type, equal
// labels editing their own properties, the stored forms, and Cancel that
// changes nothing.
#include "AddonTestSupport.h"

#include "core/ModalDialog.h"
#include "core/XmlDocument.h"
#include "objects/addon/ui/AddonCollectionProperties.h"
#include "objects/addon/ui/DataSetAddItemDlg.h"
#include "objects/addon/ui/DataSetDlg.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>

using addontest::CAddonSite;

namespace
{
// The tests address rows by position in this text, and properties without a row count too: Untyped
// is 0, the first Colour 4, Size 5, "(ID)" 6, Count 7, Points 8, the second Colour 9, Pictures 10
// and Records 12. The fields of Records count the same way from 0, with the FIELD entry as 4. A
// property added in the middle shifts each later index used below.
const wxString kRows =
    "<extension title=\"Demo\" developer=\"Dev\"><PROPERTIES>"
    "<CATEGORY name=\"Look\">"
    "<PROPERTY name=\"Untyped\" variable=\"$U$\"/>"
    "<PROPERTY name=\"Hidden\" variable=\"$H$\" type=\"11\"/>"
    "<PROPERTY name=\"Also hidden\" variable=\"$H2$\" type=\"13\"/>"
    "<PROPERTY name=\"Negative\" variable=\"$H3$\" type=\"-1\"/>"
    "<PROPERTY name=\"Colour\" variable=\"$C$\" type=\"1\" value=\"0xff0000\"/>"
    "<PROPERTY name=\"Size\" variable=\"$S$\" type=\"7\" options=\"Small~12px|Large~20px\" value=\"Large\"/>"
    "<PROPERTY name=\"(ID)\" variable=\"$ID2$\" type=\"2\" value=\"not the id\"/>"
    "<PROPERTY name=\"Count\" variable=\"$N$\" type=\"10\" value=\"3\" min=\"1\" max=\"9\"/>"
    "<PROPERTY name=\"Points\" variable=\"$P$\" type=\"5\" value=\"13\"/>"
    "</CATEGORY>"
    "<CATEGORY name=\"Look\"><PROPERTY name=\"Colour\" variable=\"$C2$\" type=\"2\"/></CATEGORY>"
    "<CATEGORY name=\"Lists\">"
    "<PROPERTY name=\"Pictures\" variable=\"$G$\" type=\"6\"/>"
    "<PROPERTY name=\"Menu\" variable=\"$M$\" type=\"12\" menutype=\"1\"/>"
    "<PROPERTY name=\"Records\" variable=\"$D$\" type=\"9\">"
    "<ITEM propertyname=\"Name\" elementname=\"NAME\" type=\"2\" value=\"New &amp; more\"/>"
    "<ITEM propertyname=\"Link\" elementname=\"LINK\" type=\"8\"/>"
    "<ITEM propertyname=\"Tint\" elementname=\"TINT\" type=\"1\" value=\"#00FF00\" colortype=\"2\"/>"
    "<ITEM propertyname=\"Kind\" elementname=\"KIND\" type=\"7\" options=\"Small~s|Large~l\" value=\"l\"/>"
    "<FIELD propertyname=\"Gallery\" elementname=\"GAL\" type=\"6\" value=\"g\"/>"
    "</PROPERTY></CATEGORY></PROPERTIES></extension>";

// Holds a property page filled by the add-on. The frame owns the manager and the manager owns the
// page, so the pointers here own nothing and end with the frame. In the test it is declared after
// the site and so goes before the add-on does.
struct CGrid
{
    explicit CGrid(CWebAddon& addon)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "rows", wxDefaultPosition, wxSize(400, 700));
        manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 700));
        page = manager->AddPage("Properties");
        // The page has to exist in the manager first, as the add-on only appends rows to it.
        addon.PopulatePropertyGrid(page);
    }
    // Destroy on a top-level window takes its children with it, so the manager and the page need
    // no delete of their own.
    ~CGrid() { frame->Destroy(); }
    // The row of the n-th property of the definition.
    wxPGProperty* Row(size_t n) const { return page->GetPropertyByName(wxString::Format("addon.%zu", n)); }
    wxFrame* frame;
    wxPropertyGridManager* manager;
    wxPropertyGridPage* page;
};

struct CRunner
{
    explicit CRunner(ModalDialogRunner runner) : previous(SetModalDialogRunner(std::move(runner))) {}
    ~CRunner() { SetModalDialogRunner(previous); }
    ModalDialogRunner previous;
};

// Gives the element of the first data set property, or null when the definition has none. It is
// the pointer the property holds, not a copy, so the add-on has to outlive any dialog that uses
// it.
CXmlElement* DataSetElement(CWebAddon& addon)
{
    for (const CWebAddon::SProperty& property : addon.GetProperties())
        if (property.type == CWebAddon::TypeDataSet)
            return property.element;
    return nullptr;
}
} // namespace

TEST(AddonRows, RowsFollowTheDefinitionAndEditTheirOwnProperty)
{
    // The definition must be installed before the site is built, because the site asks for the
    // package by this file name.
    addontest::InstallDefinition("rows.xmz", kRows);
    CAddonSite site("rows.xmz");
    CWebAddon& addon = *site.addon;
    CGrid grid(addon);
    // The information rows, disabled; no web site row without one.
    ASSERT_NE(grid.page->GetPropertyByName("addon.developer"), nullptr);
    EXPECT_EQ("Dev", grid.page->GetPropertyByName("addon.developer")->GetValueAsString());
    EXPECT_FALSE(grid.page->GetPropertyByName("addon.developer")->IsEnabled());
    EXPECT_EQ(nullptr, grid.page->GetPropertyByName("addon.website"));
    // Without a type a check box; 11, 13 and -1 have no row, the rows after them do.
    ASSERT_NE(grid.Row(0), nullptr);
    EXPECT_TRUE(wxDynamicCast(grid.Row(0), wxBoolProperty));
    EXPECT_EQ(nullptr, grid.Row(1));
    EXPECT_EQ(nullptr, grid.Row(2));
    EXPECT_EQ(nullptr, grid.Row(3));
    ASSERT_NE(grid.Row(4), nullptr);
    wxColour shown;
    // The colour is taken out of the variant and compared as a colour, so the check does not
    // depend on how the row writes it as text.
    shown << grid.Row(4)->GetValue();
    EXPECT_EQ(*wxRED, shown) << "0xff0000 shows red";
    // In "Small~12px|Large~20px" the label stands before the "~"; the value "Large" names the
    // second choice by its label.
    EXPECT_EQ("Large", grid.Row(5)->GetValueAsString());
    EXPECT_EQ("(ID)", grid.Row(6)->GetLabel());
    EXPECT_EQ("6", grid.Row(8)->GetValueAsString()) << "a size that is none of the list shows the first";

    // A colour change stores "#" and six digits.
    wxVariant green;
    // Each channel becomes two capital hex digits: 0 is 00, 128 is 80 and 255 is FF, which gives
    // #0080FF.
    green << wxColour(0, 128, 255);
    // SetValue changes the row without sending a change event, so the test has to call ApplyValue
    // itself to bring the value into the add-on.
    grid.Row(4)->SetValue(green);
    // Cleared first, so that the flag found set below can only come from this ApplyValue.
    addon.SetModifiedAssets(false);
    EXPECT_FALSE(addon.ApplyValue(grid.Row(4)));
    EXPECT_EQ("#0080FF", addon.m_Variables["$C$"]);
    EXPECT_TRUE(addon.m_bAssetsModified);
    // A choice stores its label.
    grid.Row(5)->SetValue(wxVariant(0L));
    addon.ApplyValue(grid.Row(5));
    EXPECT_EQ("Small", addon.m_Variables["$S$"]);
    // A row labelled "(ID)" is the package's: the object keeps its name.
    const wxString id = addon.m_strID;
    grid.Row(6)->SetValue(wxVariant("typed"));
    addon.ApplyValue(grid.Row(6));
    EXPECT_EQ(id, addon.m_strID);
    EXPECT_EQ("typed", addon.m_Variables["$ID2$"]);
    // The second category of the same name and the row of the same label
    // edit their own property.
    ASSERT_NE(grid.Row(9), nullptr);
    grid.Row(9)->SetValue(wxVariant("second"));
    addon.ApplyValue(grid.Row(9));
    EXPECT_EQ("second", addon.m_Variables["$C2$"]);
    // Still the colour stored by the earlier step: an edit that found its property by the label
    // "Colour" could have overwritten it.
    EXPECT_EQ("#0080FF", addon.m_Variables["$C$"]);
    grid.Row(7)->SetValue(wxVariant(5L));
    addon.ApplyValue(grid.Row(7));
    EXPECT_EQ("5", addon.m_Variables["$N$"]);
    // The collections show "(Collection)", full or empty.
    EXPECT_EQ(_("(Collection)"), grid.Row(10)->GetValueAsString());
    EXPECT_EQ(_("(Collection)"), grid.Row(12)->GetValueAsString());
}

TEST(AddonRows, CollectionTextsKeepEveryField)
{
    // The three arrays run in parallel: index i is the file, link and title of one image, so each
    // image adds one entry to all of them, even an empty one.
    wxArrayString files, links, titles;
    files.Add("/p/a.png");
    // A link is the address, a "|" and the target. With both parts empty, neither URL nor TARGET
    // is written, and the empty title leaves out TITLE.
    links.Add("|");
    titles.Add("");
    files.Add("/p/b.png");
    links.Add("https://x/?a|b|_blank");
    titles.Add("B \"one\"");
    const wxString text = AddonCollections::WriteImages(files, links, titles);
    // The text is compared exactly, with its CRLF line ends and tabs; quotes in element text stay
    // as they are.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<GALLERY>\r\n\t<IMAGE>\r\n\t\t<FILENAME>/p/a.png</FILENAME>\r\n"
              "\t</IMAGE>\r\n\t<IMAGE>\r\n\t\t<FILENAME>/p/b.png</FILENAME>\r\n\t\t<URL>https://x/?a|b</URL>\r\n"
              "\t\t<TARGET>_blank</TARGET>\r\n\t\t<TITLE>B \"one\"</TITLE>\r\n\t</IMAGE>\r\n</GALLERY>\r\n",
              text);
    wxArrayString f2, l2, t2;
    AddonCollections::ReadImages(text, f2, l2, t2);
    ASSERT_EQ(2u, f2.GetCount());
    EXPECT_EQ(AddonCollections::WriteImages(f2, l2, t2), text) << "read and written again, the same";

    // The flat menu keeps a "|" and a "\" of a title; nested items and the
    // image field are not part of it.
    const wxString menu = "<MENU><ITEM><TITLE>Home | News</TITLE><URL>a\\b</URL><TARGET>_top</TARGET>"
                          "<ALT>x</ALT><ITEM><TITLE>nested</TITLE></ITEM></ITEM></MENU>";
    // One entry comes back per top-level ITEM, so the nested one adds nothing to the count.
    const wxArrayString items = AddonCollections::ReadFlatMenu(menu);
    ASSERT_EQ(1u, items.GetCount());
    CXmlDocument back;
    // The entries are checked by writing and parsing them again, so the test does not depend on
    // how one string packs the four fields.
    back.Parse(AddonCollections::WriteFlatMenu(items));
    CXmlElement* item = CWebAddon::Child(&back.m_Root, "ITEM");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ("Home | News", back.GetChildElementData(item, "TITLE"));
    EXPECT_EQ("a\\b", back.GetChildElementData(item, "URL"));
    EXPECT_EQ("_top", back.GetChildElementData(item, "TARGET"));
    EXPECT_EQ("x", back.GetChildElementData(item, "ALT"));
    EXPECT_EQ(nullptr, CWebAddon::Child(item, "ITEM"));
}

TEST(AddonRows, DataSetListAddsMovesRemovesAndCancelsAsAUserExpects)
{
    addontest::InstallDefinition("rows.xmz", kRows);
    CAddonSite site("rows.xmz");
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "owner");
    CDataSetDlg dialog(frame, CDataSetDlg::DialogId, "Dataset");
    // The dialog's inputs have to be set before OnInitDialog, which makes the columns from the
    // element and the rows from the text.
    dialog.m_pDefinition = &site.addon->m_Definition;
    dialog.m_pElement = DataSetElement(*site.addon);
    // NOTE and X are no fields of the data set, and the root is RECORDS. They are there to show
    // further down that OK keeps foreign elements and writes the root as DATASET.
    dialog.m_strText = "<RECORDS><ITEM><NAME>A</NAME></ITEM><NOTE>kept</NOTE><ITEM><NAME>B</NAME><X>own</X></ITEM>"
                       "</RECORDS>";
    dialog.OnInitDialog();
    ASSERT_EQ(4, dialog.GetColumnCount()) << "only ITEM entries are columns";
    ASSERT_EQ(2, dialog.GetRowCount());
    EXPECT_EQ("A", dialog.GetCell(0, 0));

    // The item dialog answers: Add with OK names the record C; Cancel.
    dialog.m_pRunItemDialog = [](CDataSetDlg& owner, CXmlElement* record, const wxString&) {
        CDataSetAddItemDlg item(&owner, CDataSetDlg::ItemDialogId, "Item");
        item.m_pDocument = &owner.m_Document;
        item.m_pElement = owner.m_pElement;
        item.m_pRecord = record;
        item.OnInitDialog();
        // Row 0 is the field Name, which is also column 0 of the list.
        wxPGProperty* name = item.m_pGrid->GetPropertyByName(CDataSetAddItemDlg::RowName(0));
        name->SetValue(wxVariant(owner.GetTitle() == "cancel" ? "changed" : "C"));
        item.ApplyRow(name);
        return owner.GetTitle() != "cancel";
    };
    wxCommandEvent click;
    dialog.SetTitle("ok");
    dialog.OnAddClick(click);
    ASSERT_EQ(3, dialog.GetRowCount());
    EXPECT_EQ("C", dialog.GetCell(2, 0));
    // Cancel of an Add leaves the records as they were; Cancel of an Edit
    // gives the record back.
    dialog.SetTitle("cancel");
    // The whole document is compared, not just the cells: opening the item dialog already fills
    // missing fields with their defaults, and Cancel has to take those back as well.
    const wxString before = dialog.m_Document.Generate();
    dialog.OnAddClick(click);
    EXPECT_EQ(3, dialog.GetRowCount());
    EXPECT_EQ(before, dialog.m_Document.Generate());
    // Edit works on the selected row. The selection is also what Move down uses afterwards, so
    // these steps depend on their order.
    dialog.m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog.OnEditClick(click);
    EXPECT_EQ(before, dialog.m_Document.Generate());
    EXPECT_EQ("A", dialog.GetCell(0, 0));
    // Move down: rows and records change places.
    dialog.OnMoveDownClick(click);
    EXPECT_EQ("B", dialog.GetCell(0, 0));
    EXPECT_EQ("A", dialog.GetCell(1, 0));
    dialog.SetTitle("ok");
    // OK writes the document back to m_strText, where the checks below look for it. The records
    // are now B, A, C.
    dialog.OnOK();
    EXPECT_EQ(0, dialog.m_strText.Find("<?xml"));
    EXPECT_LT(dialog.m_strText.Find("<NAME>B</NAME>"), dialog.m_strText.Find("<NAME>A</NAME>"));
    EXPECT_NE(wxNOT_FOUND, dialog.m_strText.Find("<NOTE>kept</NOTE>"));
    EXPECT_NE(wxNOT_FOUND, dialog.m_strText.Find("<X>own</X>"));
    // The root that was read as RECORDS is written as DATASET.
    EXPECT_NE(wxNOT_FOUND, dialog.m_strText.Find("<DATASET>"));
    // Remove with two rows selected removes both.
    dialog.m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog.m_pList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Taking out one row moves the later ones up, yet both chosen records must go and C must stay.
    dialog.OnRemoveClick(click);
    EXPECT_EQ(1, dialog.GetRowCount());
    // Removes the records but not NOTE, which the exact text below still holds.
    dialog.OnRemoveAllClick(click);
    dialog.OnOK();
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<DATASET>\r\n\t<NOTE>kept</NOTE>\r\n</DATASET>\r\n",
              dialog.m_strText);

    // A data set without fields keeps its text on OK.
    CDataSetDlg none(frame, CDataSetDlg::DialogId, "Dataset");
    CXmlDocument empty;
    // The element has no ITEM children, so the dialog gets no fields.
    empty.Parse("<PROPERTY name=\"x\"/>");
    none.m_pElement = &empty.m_Root;
    none.m_strText = "<DATASET><ITEM><A>1</A></ITEM></DATASET>";
    none.OnInitDialog();
    none.OnOK();
    // The text has no XML declaration, so it would differ if OK had generated it anew.
    EXPECT_EQ("<DATASET><ITEM><A>1</A></ITEM></DATASET>", none.m_strText);
    frame->Destroy();
}

TEST(AddonRows, ItemDialogFillsDefaultsAndStoresEachFieldsForm)
{
    addontest::InstallDefinition("rows.xmz", kRows);
    CAddonSite site("rows.xmz");
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "owner");
    CXmlDocument data;
    // The record starts with KIND alone: the other fields show that defaults are filled in, KIND
    // that a present value can be read back.
    data.Parse("<DATASET><ITEM><KIND>l</KIND></ITEM></DATASET>");
    CXmlElement* record = CWebAddon::Child(&data.m_Root, "ITEM");
    CDataSetAddItemDlg item(frame, CDataSetDlg::ItemDialogId, "Item");
    item.m_pDocument = &data;
    item.m_pElement = DataSetElement(*site.addon);
    item.m_pRecord = record;
    item.OnInitDialog();
    EXPECT_EQ("New & more", data.GetChildElementData(record, "NAME")) << "defaults decoded";
    EXPECT_EQ("g", data.GetChildElementData(record, "GAL")) << "also for fields without a row";
    // The FIELD entry is number 4; it gets its default in the record but no row.
    EXPECT_EQ(nullptr, item.m_pGrid->GetPropertyByName(CDataSetAddItemDlg::RowName(4)));
    wxPGProperty* kind = item.m_pGrid->GetPropertyByName(CDataSetAddItemDlg::RowName(3));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ("Large", kind->GetValueAsString()) << "a stored value part shows its label";
    // Here the part after the "~" is stored: index 0 of "Small~s|Large~l" gives "s". The add-on's
    // own choice row stores the label instead.
    kind->SetValue(wxVariant(0L));
    item.ApplyRow(kind);
    EXPECT_EQ("s", data.GetChildElementData(record, "KIND"));
    wxPGProperty* tint = item.m_pGrid->GetPropertyByName(CDataSetAddItemDlg::RowName(2));
    ASSERT_NE(tint, nullptr);
    wxVariant blue;
    blue << wxColour(0, 0, 255);
    tint->SetValue(blue);
    item.ApplyRow(tint);
    EXPECT_EQ("0000FF", data.GetChildElementData(record, "TINT")) << "colortype 2: the digits alone";
    // The dialog on the stack is a child of this frame. Destroy puts off the deletion to idle
    // time, so the dialog is gone before its parent.
    frame->Destroy();
}
