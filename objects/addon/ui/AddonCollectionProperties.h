// The collection rows of an add-on's inspector: an image list, a menu and a
// data set, each kept as a small XML text. A row shows "(Collection)",
// cannot be typed into, and its button opens the collection's dialog; after
// OK the row holds the new text and reports a change, which the add-on's
// ApplyValue takes. Cancel changes nothing.
#pragma once

#include <wx/propgrid/property.h>

class CBriselDoc;
class CBriselPageItem;
class CXmlDocument;
class CXmlElement;

// The texts the rows write, and read back for their dialogs.
namespace AddonCollections
{
// Image list: "GALLERY" with one "IMAGE" per picture.
void ReadImages(const wxString& text, wxArrayString& files, wxArrayString& links, wxArrayString& titles);
wxString WriteImages(const wxArrayString& files, const wxArrayString& links, const wxArrayString& titles);
// Flat menu: one menu-item string (text|URL|target|image|title) per item.
wxArrayString ReadFlatMenu(const wxString& text);
wxString WriteFlatMenu(const wxArrayString& items);
} // namespace AddonCollections

class wxAddonCollectionProperty : public wxPGProperty
{
public:
    wxAddonCollectionProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL)
        : wxPGProperty(label, name)
    {
        SetFlag(wxPG_PROP_NOEDITOR);
        // A value of its own, so that the row always reads "(Collection)".
        SetValue(wxVariant(0L));
    }
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    const wxPGEditor* DoGetEditorClass() const override;

    CBriselDoc* m_pDoc = nullptr;          // not owned
    CBriselPageItem* m_pPageItem = nullptr; // not owned
    wxString m_strText;                    // the collection

protected:
    // A new value after each OK, so that the grid reports a change.
    void ReportChange();
    long m_nEdits = 0;
};

class wxImagesProperty : public wxAddonCollectionProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxImagesProperty);

public:
    wxImagesProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL)
        : wxAddonCollectionProperty(label, name)
    {
    }
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
};

class wxMenuProperty : public wxAddonCollectionProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxMenuProperty);

public:
    wxMenuProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL)
        : wxAddonCollectionProperty(label, name)
    {
    }
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    int m_nMenuType = 0; // 1 a tree, 0 a flat list; other values open nothing
};

class wxDataSetProperty : public wxAddonCollectionProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxDataSetProperty);

public:
    wxDataSetProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL)
        : wxAddonCollectionProperty(label, name)
    {
    }
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    CXmlDocument* m_pDefinition = nullptr; // not owned
    CXmlElement* m_pElement = nullptr;     // the data set's PROPERTY, not owned
};
