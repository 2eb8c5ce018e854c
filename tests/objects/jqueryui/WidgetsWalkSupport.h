// The real main window for the walks of the jQuery UI kinds: a new project
// made through the document manager, the themes copied into a private user
// data folder first, and the inspector's rows looked at and changed as the
// grid changes them.
#pragma once

#include "tests/walks/DesignerWindowTest.h"

#include "app/BriselApp.h"
#include "frame/PropertyInspector.h"

#include <wx/propgrid/propgrid.h>

#include <vector>

// The objects of the page of kind T, in page order.
template <class T>
std::vector<T*> Kind(CBriselPageItem* item)
{
    std::vector<T*> found;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object->GetClassInfo() == wxCLASSINFO(T))
            found.push_back(static_cast<T*>(object));
    return found;
}

class JQueryWalk : public DesignerWindow
{
protected:
    void BeforeFrameOpens() override
    {
        m_savedData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_data.Path());
        GetAppSettings().m_bCopyThemes = true;
        CBriselApp::CopyThemes();
    }
    void TearDown() override
    {
        DesignerWindow::TearDown();
        CBriselApp::SetUserDataFolder(m_savedData);
    }

    wxPropertyGrid* Grid() { return m_frame->GetPropertyInspector()->GetGrid(); }
    bool HasRow(const wxString& name) { return Grid()->GetPropertyByName(name) != nullptr; }
    bool RowShown(const wxString& name)
    {
        wxPGProperty* row = Grid()->GetPropertyByName(name);
        return row && row->IsVisible();
    }
    void Select(CBriselObject* object)
    {
        View()->Select(object, false);
        FlushIdle();
    }
    // Changes a row as the grid does for an edit, then lets the window settle.
    void Change(const wxString& name, const wxVariant& value)
    {
        ASSERT_TRUE(HasRow(name)) << name;
        ASSERT_TRUE(Grid()->ChangePropertyValue(name, value)) << name;
        FlushIdle();
    }
    void Shoot(const wxString& area, const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, area, name);
    }

    testutil::CTempDir m_data;
    wxString m_savedData;
};
