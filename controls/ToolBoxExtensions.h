// The installed extensions in the toolbox: the start-up scan of the
// extensions folder, installing and removing one package, and the package
// path of an extension's tool id. The main window owns one and forwards its
// InstallExtension, RemoveExtension and GetAddOnPath to it.
//
// Extension tool ids stay within 18000 ... 18099: the ids after them are
// commands. The scan lists at most 100 packages, and an install that would
// need another id is refused.
#pragma once

#include <wx/string.h>

#include "commands/CommandIds.h"
#include "controls/ArrayBriselAddOn.h"

class wxToolBox;
class wxWindow;

class CToolBoxExtensions
{
public:
    static constexpr int FirstId = ID_EXTENSION_TOOL_FIRST;
    static constexpr int LastId = ID_EXTENSION_TOOL_LAST;

    // group is the translated "Extensions", the text the group was added with.
    CToolBoxExtensions(wxToolBox* toolbox, const wxString& group) : m_toolbox(toolbox), m_group(group) {}

    // Lists the packages "*.xmz" of folder (sorted by name) with ids from
    // 18000, then expands the group. A missing folder lists nothing.
    void Scan(const wxString& folder);
    // The id the next install gets: one more than the greatest in use, 18000
    // for none; -1 when that would leave the extension range.
    int NextId() const;
    // Adds the package at path; its id, or -1 when refused (no id left). With
    // a parent, a refusal is also told to the user. A path listed already
    // (an update) keeps its id and gets its entry anew, title and picture
    // read again.
    int Install(const wxString& path, wxWindow* parent = nullptr);
    // Removes the record whose path equals path exactly (file names differ
    // by case on this system) and its item; false when none does.
    bool Remove(const wxString& path);
    // The package path of the extension with this tool id; empty when none.
    wxString GetAddOnPath(int id) const;

    const CArrayBriselAddOn& GetAddOns() const { return m_addOns; }
    void SetGroupText(const wxString& group) { m_group = group; }

private:
    void AddRecord(const CBriselAddOn& record);

    wxToolBox* m_toolbox;
    wxString m_group;
    CArrayBriselAddOn m_addOns;
};
