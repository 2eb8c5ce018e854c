/*
 * Keeps the records of the extension packages beside the items of one toolbox group. A record's
 * index also serves as its item's index, so the two lists are appended to and deleted from
 * together. Scan and Install both go through AddRecord, which reads a package's title and picture
 * before it adds the record and the item. Scan numbers from FirstId and so expects no records yet;
 * Install asks NextId unless the path is already listed. Without a toolbox the records are kept
 * alone.
 */
#include "controls/ToolBoxExtensions.h"

#include "controls/EmbeddedImages.h"
#include "core/ExtensionPackage.h"
#include "controls/ToolBox.h"
#include "core/ModalDialog.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <algorithm>

void CToolBoxExtensions::AddRecord(const CBriselAddOn& record)
{
    wxImage icon;
    wxString title = record.m_title;
    // The title goes in as the record's own, which is the file name, and the icon goes in invalid.
    // Where Read leaves them so, the item shows the file name and the built-in picture.
    CExtensionPackage::Read(record.m_path, title, icon);
    CBriselAddOn added = record;
    added.m_title = title;
    m_addOns.Add(added);
    if (!m_toolbox)
        return;
    if (icon.IsOk())
        m_toolbox->AddItem(m_group, title, icon, unsigned(record.m_id));
    else if (const EmbeddedImageEntry* entry = FindEmbeddedImage(wxS("toolbox_extension_png")))
        m_toolbox->AddItem(m_group, title, entry->data, entry->size, unsigned(record.m_id));
}

void CToolBoxExtensions::Scan(const wxString& folder)
{
    wxArrayString names;
    if (wxDir::Exists(folder))
    {
        wxDir dir(folder);
        wxString name;
        if (dir.IsOpened() && dir.GetFirst(&name, wxS("*.xmz"), wxDIR_FILES))
        {
            do
                names.Add(name);
            while (dir.GetNext(&name));
        }
    }
    // A folder may list its files in any order; sorting first makes the ids follow the names.
    names.Sort();
    int id = FirstId;
    for (const wxString& name : names)
    {
        if (id > LastId)
            break;
        const wxString path = wxFileName(folder, name).GetFullPath();
        // A file gone since the listing uses up no id.
        if (!wxFileName::FileExists(path))
            continue;
        AddRecord(CBriselAddOn(id, name, path));
        ++id;
    }
    if (m_toolbox)
        m_toolbox->Expand(m_group, true);
}

// Gaps are not filled: with 18000 and 18002 in use the next id is 18003, and with 18099 in use
// there is none, even if lower ids are free. All records are searched because an update moves its
// record to the end with its old id, so the last one need not have the greatest.
int CToolBoxExtensions::NextId() const
{
    int id = FirstId;
    for (size_t i = 0; i < m_addOns.GetCount(); ++i)
        id = std::max(id, m_addOns[i].m_id + 1);
    return id > LastId ? -1 : id;
}

int CToolBoxExtensions::Install(const wxString& path, wxWindow* parent)
{
    // A package installed again (an update) keeps its id; its entry is made
    // anew with the package's present title and picture.
    for (size_t i = 0; i < m_addOns.GetCount(); ++i)
        if (m_addOns[i].m_path == path)
        {
            const int id = m_addOns[i].m_id;
            if (m_toolbox)
                m_toolbox->DeleteItem(m_group, int(i));
            // Record and item both go and are both added again at the end, so their indexes still
            // agree.
            m_addOns.RemoveAt(i);
            AddRecord(CBriselAddOn(id, wxFileName(path).GetFullName(), path));
            return id;
        }
    const int id = NextId();
    if (id < 0)
    {
        // Without a parent, -1 alone tells the caller of the refusal.
        if (parent)
        {
            wxMessageDialog box(parent,
                                _("No further extension can be installed: the toolbox holds at most 100 extensions. "
                                  "Remove an extension and start the program again."),
                                _("Extensions"), wxOK | wxICON_EXCLAMATION);
            ShowModalDialog(box);
        }
        return -1;
    }
    AddRecord(CBriselAddOn(id, wxFileName(path).GetFullName(), path));
    return id;
}

bool CToolBoxExtensions::Remove(const wxString& path)
{
    for (size_t i = 0; i < m_addOns.GetCount(); ++i)
        if (m_addOns[i].m_path == path)
        {
            if (m_toolbox)
                m_toolbox->DeleteItem(m_group, int(i));
            m_addOns.RemoveAt(i);
            return true;
        }
    return false;
}

wxString CToolBoxExtensions::GetAddOnPath(int id) const
{
    for (size_t i = 0; i < m_addOns.GetCount(); ++i)
        if (m_addOns[i].m_id == id)
            return m_addOns[i].m_path;
    return wxString();
}
