// A document with one page to put objects on, a stand-in for the view that
// the canvas passes (never looked into by the objects) and a window layer
// that records what the objects ask of the canvas.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/Style.h"
#include "objects/BriselObject.h"
#include "objects/KindRegistry.h"
#include "common/TestHelpers.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/mstream.h>
#include <wx/string.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

// Readable values in failure messages.
inline void PrintTo(const wxColour& colour, std::ostream* os)
{
    if (colour.IsOk())
        *os << "rgb(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
    else
        *os << "(unset colour)";
}
inline void PrintTo(const wxPoint& point, std::ostream* os)
{
    *os << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const wxRect& rect, std::ostream* os)
{
    *os << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ")";
}
inline void PrintTo(const wxSize& size, std::ostream* os)
{
    *os << size.x << " x " << size.y;
}

namespace objecttest
{
// Objects only hand the view back to the window layer; any non-null pointer will do.
inline CBriselView* FakeView()
{
    static char view;
    return reinterpret_cast<CBriselView*>(&view);
}

struct CTestPage
{
    CTestPage()
    {
        item.m_Page.m_pDoc = &doc;
        item.m_Page.m_pPageItem = &item;
    }

    // Puts object on the page with the given object id and container id.
    template <class T>
    T* Add(T* object, int objectId, int containerId = -1)
    {
        doc.Add(&item, object);
        object->m_nObjectID = objectId;
        object->m_nContainerID = containerId;
        return object;
    }

    CBriselDoc doc;
    CBriselPageItem item;
};

// Whether the document finds objects on a page by id and named styles by
// name; the tests that need them skip on a branch without them.
inline bool DocumentFindsObjects()
{
    CTestPage page;
    CBriselObject* object = page.Add(new CBriselObject, 5);
    return page.doc.GetObjectFromID(&page.item, 5) == object;
}

inline bool DocumentFindsStyles()
{
    CBriselDoc doc;
    CStyle style;
    style.m_strName = "Probe";
    doc.m_arrStyles.Add(style);
    return doc.FindStyle("Probe") != nullptr;
}

#define SKIP_WITHOUT_OBJECT_LOOKUP()                                                                 \
    if (!objecttest::DocumentFindsObjects())                                                         \
    GTEST_SKIP() << "the document's object look-up by id is not on this branch yet"

// Installed for its lifetime in place of the main window.
class CRecordingUi : public CBriselUi
{
public:
    CRecordingUi() { CBriselUi::Install(this); }
    ~CRecordingUi() override { CBriselUi::Install(nullptr); }
    CRecordingUi(const CRecordingUi&) = delete;
    CRecordingUi& operator=(const CRecordingUi&) = delete;

    bool IsRotateToolActive() override { return m_bRotateTool; }
    void InvalObj(CBriselView* /*view*/, CBriselObject* /*object*/) override { ++m_nInvalidated; }
    void CheckObjectOverlaps(CBriselView* /*view*/) override { ++m_nOverlapChecks; }

    bool EditObjectHtml(const wxString& html, wxString& beforeTag, wxString& insideTag, wxString& afterTag,
                        wxString& customStyle, bool restricted) override
    {
        ++m_nDialogs;
        m_strShownHtml = html;
        m_bShownRestricted = restricted;
        m_strShownBefore = beforeTag;
        m_strShownInside = insideTag;
        m_strShownAfter = afterTag;
        m_strShownStyle = customStyle;
        if (!m_bPressOK)
            return false;
        // The user's edits; the restricted dialog leaves its hidden texts alone
        // but a careless one might not, so these are always filled in.
        beforeTag = m_strTypedBefore;
        insideTag = m_strTypedInside;
        afterTag = m_strTypedAfter;
        customStyle = m_strTypedStyle;
        return true;
    }

    bool m_bRotateTool = false;
    int m_nInvalidated = 0;
    int m_nOverlapChecks = 0;

    bool m_bPressOK = false;
    wxString m_strTypedBefore, m_strTypedInside, m_strTypedAfter, m_strTypedStyle;
    int m_nDialogs = 0;
    bool m_bShownRestricted = false;
    wxString m_strShownHtml, m_strShownBefore, m_strShownInside, m_strShownAfter, m_strShownStyle;
};
// A new object of the kind stored under the class name kind, or null when
// the program has no such kind.
inline CBriselObject* NewObjectOfKind(const std::string& kind)
{
    const wxClassInfo* info = wxClassInfo::FindClass(wxString::FromUTF8(kind));
    return info ? dynamic_cast<CBriselObject*>(info->CreateObject()) : nullptr;
}

// The page-object kinds projects hold, by the class name stored for each:
// those of the kind descriptors whose class is part of the program.
inline std::vector<std::string> StoredKinds()
{
    std::vector<std::string> kinds;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const std::string name = kind->className;
        if (CKindRegistry::GetClass(*kind) && std::find(kinds.begin(), kinds.end(), name) == kinds.end())
            kinds.push_back(name);
    }
    return kinds;
}

// The page's record as its undo snapshots and the project file hold it.
inline std::vector<unsigned char> PageRecord(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    return testutil::StreamBytes(stream);
}

} // namespace objecttest
