/*
 * Lets the user edit collection values in the inspector: a button press opens a modal dialog, and
 * an accepted dialog replaces the property's text. The collection itself lives in m_strText as
 * XML; the value the grid holds is just an edit counter. For images and menus the text is parsed
 * into the dialog's arrays on the way in and generated anew from them on the way out, so elements
 * the readers skip are gone after OK. The data set dialog takes and returns the text as it is.
 * Cancelling leaves the text untouched.
 */
#include "objects/addon/ui/AddonCollectionProperties.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "core/XmlDocument.h"
#include "model/MenuBarItem.h"
#include "objects/addon/ui/DataSetDlg.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/ui/MenuBarItemsDlg.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"
#include "objects/slideshow/ui/SlideShowImagesDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(wxImagesProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxMenuProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxDataSetProperty, wxPGProperty);

namespace
{
constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
// Bounds the recursion of ReadTree and WriteTree, whose input may nest to any depth. The top level
// runs at depth 0 and the check is "greater than", so levels 0 to 64 are handled and a call at
// depth 65 returns at once. Items below that are dropped without a message.
constexpr int kMaximumMenuDepth = 64;

// Appends the ITEM children of parent to the array, descending into each item's own array before
// the item is added. Null children and other element names are skipped; names compare ignoring
// case.
void ReadTree(CXmlDocument& doc, CXmlElement* parent, CArrayMenuBarItem& into, int depth)
{
    if (depth > kMaximumMenuDepth)
        return;
    for (CXmlElement* child : parent->m_Children)
    {
        if (!child || !child->m_Name.IsSameAs("ITEM", false))
            continue;
        auto item = std::make_unique<CMenuBarItem>();
        item->m_strText = doc.GetChildElementData(child, "TITLE");
        item->m_strURL = doc.GetChildElementData(child, "URL");
        item->m_strTarget = doc.GetChildElementData(child, "TARGET");
        item->m_strExtra = doc.GetChildElementData(child, "ALT");
        // Numbered by position within its own level, since the item is not yet in the array: the
        // first gets "Item1", and the first item of a submenu is "Item1" again. WriteTree does not
        // store this name.
        item->m_strName = wxString::Format("Item%zu", into.GetCount() + 1);
        ReadTree(doc, child, item->m_arrChildren, depth + 1);
        // The unique_ptr holds the item while its subtree is read; release() then hands it to the
        // array.
        into.Add(item.release());
    }
}

// The counterpart of ReadTree, with the same element names and depth limit. The four fields are
// written even when empty, and submenu items become ITEM elements inside their parent's.
void WriteTree(CXmlDocument& doc, CXmlElement* parent, const CArrayMenuBarItem& items, int depth)
{
    if (depth > kMaximumMenuDepth)
        return;
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        const CMenuBarItem& item = items[i];
        CXmlElement* element = doc.AddElement(parent, "ITEM");
        doc.AddElement(element, "TITLE", item.m_strText);
        doc.AddElement(element, "URL", item.m_strURL);
        doc.AddElement(element, "TARGET", item.m_strTarget);
        doc.AddElement(element, "ALT", item.m_strExtra);
        WriteTree(doc, element, item.m_arrChildren, depth + 1);
    }
}
} // namespace

namespace AddonCollections
{
// Appends one entry to all three arrays for every IMAGE, blank or not, so that one index means the
// same image in each. The arrays are not cleared first.
void ReadImages(const wxString& text, wxArrayString& files, wxArrayString& links, wxArrayString& titles)
{
    CXmlDocument doc;
    doc.Parse(text);
    for (CXmlElement* image : doc.m_Root.m_Children)
    {
        if (!image || !image->m_Name.IsSameAs("IMAGE", false))
            continue;
        // The joining bar is added even when the target is empty, giving "a.html|", so that the
        // last bar of a link is the separator WriteImages looks for.
        files.Add(doc.GetChildElementData(image, "FILENAME"));
        // The address is written so that a "|" in it stays in it.
        links.Add(MenuItemString::Escape(doc.GetChildElementData(image, "URL"), false) + "|" +
                  doc.GetChildElementData(image, "TARGET"));
        titles.Add(doc.GetChildElementData(image, "TITLE"));
    }
}

// The file list sets the number of images; a shorter link or title list counts as empty there. An
// image without a file name still gets its IMAGE element, while empty fields are left out.
wxString WriteImages(const wxArrayString& files, const wxArrayString& links, const wxArrayString& titles)
{
    CXmlDocument doc;
    doc.m_Root.m_Name = "GALLERY";
    for (size_t i = 0; i < files.GetCount(); ++i)
    {
        CXmlElement* image = doc.AddElement(nullptr, "IMAGE");
        if (!files[i].empty())
            doc.AddElement(image, "FILENAME", files[i]);
        // The dialog joins address and target with the last "|"; a target
        // holds none.
        const wxString link = i < links.GetCount() ? links[i] : wxString();
        // Searches from the end, so bars inside the address do not split it: "a\|b|_blank" gives
        // the address "a\|b", unescaped below to "a|b", and the target "_blank". Without a bar the
        // whole link is the address.
        const int bar = link.Find('|', true);
        wxString url = bar == wxNOT_FOUND ? link : link.Left(static_cast<size_t>(bar));
        url.Replace("\\|", "|");
        const wxString target = bar == wxNOT_FOUND ? wxString() : link.Mid(static_cast<size_t>(bar) + 1);
        if (!url.empty())
            doc.AddElement(image, "URL", url);
        if (!target.empty())
            doc.AddElement(image, "TARGET", target);
        const wxString title = i < titles.GetCount() ? titles[i] : wxString();
        if (!title.empty())
            doc.AddElement(image, "TITLE", title);
    }
    return doc.Generate();
}

// Reads the root's direct ITEM children; nested items do not reach the list. ALT travels as the
// last argument of Join, and WriteFlatMenu takes it back from the Title field.
wxArrayString ReadFlatMenu(const wxString& text)
{
    wxArrayString items;
    CXmlDocument doc;
    doc.Parse(text);
    for (CXmlElement* item : doc.m_Root.m_Children)
    {
        if (!item || !item->m_Name.IsSameAs("ITEM", false))
            continue;
        items.Add(MenuItemString::Join(doc.GetChildElementData(item, "TITLE"), doc.GetChildElementData(item, "URL"),
                                       doc.GetChildElementData(item, "TARGET"), wxString(),
                                       doc.GetChildElementData(item, "ALT")));
    }
    return items;
}

wxString WriteFlatMenu(const wxArrayString& items)
{
    CXmlDocument doc;
    doc.m_Root.m_Name = "MENU";
    for (const wxString& text : items)
    {
        // The fields are indexed without a length check, so this relies on Split returning an
        // entry for every index used here.
        const wxArrayString fields = MenuItemString::Split(text);
        CXmlElement* item = doc.AddElement(nullptr, "ITEM");
        doc.AddElement(item, "TITLE", fields[MenuItemString::Text]);
        doc.AddElement(item, "URL", fields[MenuItemString::URL]);
        doc.AddElement(item, "TARGET", fields[MenuItemString::Target]);
        doc.AddElement(item, "ALT", fields[MenuItemString::Title]);
    }
    return doc.Generate();
}
} // namespace AddonCollections

// The real value is a counter that means nothing to the user, so a fixed label is shown instead.
wxString wxAddonCollectionProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

const wxPGEditor* wxAddonCollectionProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

// Raising the counter gives the grid a value that differs from the last one, which makes it see a
// change. Call it from OnEvent after m_strText is set, and return true.
void wxAddonCollectionProperty::ReportChange()
{
    SetValueInEvent(wxVariant(++m_nEdits));
}

// Returns false for other events and for a cancelled dialog, so the grid records no change.
bool wxImagesProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    CSlideShowImagesDlg dialog(GetInspectorDialogParent(propgrid), CSlideShowImagesDlg::DialogId, _("Images"),
                               wxDefaultPosition, wxDefaultSize, kStyle);
    dialog.m_Doc = m_pDoc;
    dialog.m_PageItem = m_pPageItem;
    AddonCollections::ReadImages(m_strText, dialog.m_Files, dialog.m_Links, dialog.m_Titles);
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // OnOK is called by hand after the modal loop, before the dialog's arrays are read back; keep
    // this order.
    dialog.OnOK();
    m_strText = AddonCollections::WriteImages(dialog.m_Files, dialog.m_Links, dialog.m_Titles);
    ReportChange();
    return true;
}

// Type 1 edits a nested menu as a tree, type 0 a flat list of joined strings. With any other type
// the button does nothing.
bool wxMenuProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    if (m_nMenuType == 1)
    {
        CMenuBarItemsDlg dialog(GetInspectorDialogParent(propgrid), CMenuBarItemsDlg::DialogId, _("Menu Items"),
                                wxDefaultPosition, wxDefaultSize, kStyle);
        dialog.m_pDoc = m_pDoc;
        dialog.m_pPageItem = m_pPageItem;
        CXmlDocument doc;
        doc.Parse(m_strText);
        ReadTree(doc, &doc.m_Root, dialog.m_arrItems, 0);
        dialog.Centre(wxBOTH);
        dialog.OnInitDialog();
        if (ShowModalDialog(dialog) != wxID_OK)
            return false;
        dialog.OnOK();
        CXmlDocument out;
        out.m_Root.m_Name = "MENU";
        WriteTree(out, nullptr, dialog.m_arrItems, 0);
        m_strText = out.Generate();
        ReportChange();
        return true;
    }
    if (m_nMenuType == 0)
    {
        CNavigationBarItemsDlg dialog(GetInspectorDialogParent(propgrid), CNavigationBarItemsDlg::DialogId,
                                      _("Menu Items"), wxDefaultPosition, wxDefaultSize, kStyle);
        dialog.m_pDoc = m_pDoc;
        dialog.m_pPageItem = m_pPageItem;
        dialog.m_arrItems = AddonCollections::ReadFlatMenu(m_strText);
        dialog.Centre(wxBOTH);
        dialog.OnInitDialog();
        if (ShowModalDialog(dialog) != wxID_OK)
            return false;
        dialog.OnOK();
        m_strText = AddonCollections::WriteFlatMenu(dialog.m_arrItems);
        ReportChange();
        return true;
    }
    return false;
}

bool wxDataSetProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    CDataSetDlg dialog(GetInspectorDialogParent(propgrid), CDataSetDlg::DialogId, _("Dataset"), wxDefaultPosition,
                       wxDefaultSize, kStyle);
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    // The definition and the property's element go along with the text, as this dialog is given
    // the raw text and not parsed arrays.
    dialog.m_pDefinition = m_pDefinition;
    dialog.m_pElement = m_pElement;
    dialog.m_strText = m_strText;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    m_strText = dialog.m_strText;
    ReportChange();
    return true;
}
