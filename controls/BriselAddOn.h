// The record of one installed extension: its tool id, the title of its
// toolbox item and the full path of its package file.
#pragma once

#include <wx/string.h>

class CBriselAddOn
{
public:
    CBriselAddOn() = default;
    CBriselAddOn(int id, const wxString& title, const wxString& path) : m_id(id), m_title(title), m_path(path) {}

    int m_id = 0;
    wxString m_title;
    wxString m_path;
};
