// Which objects the event and animation dialogs list as targets: every kind
// but those that show nothing a script could move or animate (a bookmark,
// an add-on's code, a file publisher, a page shown in place; an add-on and
// a file publisher still animate as boxes).
#include <gtest/gtest.h>

#include "dialogs/AddAnimationDlg.h"
#include "dialogs/AddEventDlg.h"
#include "objects/BriselObject.h"
#include "objects/KindRegistry.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "tests/html/GeneratorTestHelpers.h"

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include <wx/object.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

// A page with one object of every kind: the event editor's target list and
// the animation editor's object list, as the user opens them, name every
// object but those of the kinds without a box.
TEST(EventTargets, EveryKindButThoseWithoutABoxIsListed)
{
    const std::set<wxString> noEvents{"CWebBookmark", "CWebAddon", "CWebFilePublisher", "CWebEmbeddedPage"};
    const std::set<wxString> noAnimations{"CWebBookmark", "CWebEmbeddedPage"};
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "index", 1);
    std::set<wxString> events, animations;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const wxClassInfo* info = CKindRegistry::GetClass(*kind);
        const wxString name = kind->className;
        if (!info || std::any_of(item->m_Page.m_arrObjects.begin(), item->m_Page.m_arrObjects.end(),
                                 [&](CBriselObject* o) { return o->m_strID == name; }))
            continue;
        auto* object = dynamic_cast<CBriselObject*>(info->CreateObject());
        ASSERT_NE(object, nullptr) << name;
        // Each object is named after its kind, so the lists tell the kinds.
        object->m_strID = name;
        object->m_pDoc = &doc;
        object->m_pPageItem = item;
        object->m_rect = wxRect(10, 10, 100, 50);
        item->m_Page.m_arrObjects.push_back(object);
        if (!noEvents.count(name))
            events.insert(name);
        if (!noAnimations.count(name))
            animations.insert(name);
    }
    EXPECT_GT(item->m_Page.m_arrObjects.size(), 60u);

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Targets");
    {
        CAddEventDlg editor(frame, wxID_ANY, "Add Event");
        editor.m_Doc = &doc;
        editor.m_PageItem = item;
        editor.OnInitDialog();
        ASSERT_GT(editor.m_TargetList->GetCount(), 0u);
        EXPECT_EQ(editor.m_TargetList->GetString(0), "(None)");
        std::set<wxString> listed;
        for (unsigned i = 1; i < editor.m_TargetList->GetCount(); ++i)
            listed.insert(editor.m_TargetList->GetString(i));
        EXPECT_EQ(listed, events);
    }
    {
        CAddAnimationDlg editor(frame, wxID_ANY, "Add Animation");
        editor.m_PageItem = item;
        editor.m_Object = nullptr;
        editor.OnInitDialog();
        std::set<wxString> listed;
        for (unsigned i = 1; i < editor.m_ObjectChoice->GetCount(); ++i)
            listed.insert(editor.m_ObjectChoice->GetString(i));
        EXPECT_EQ(listed, animations);
    }
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}
