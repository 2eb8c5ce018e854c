// Opens arbitrary bytes as a project file. A file that is refused must leave
// the open project exactly as it was; a file that is accepted must save, and
// what was saved must open again and save to the same bytes, also once every
// text has been read (texts are read when first needed). Every page that was
// read also goes through an undo checkpoint, undo and redo.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "objects/text/WebText.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
std::vector<unsigned char> Bytes(const wxMemoryOutputStream& out)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(out.GetLength()));
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::vector<unsigned char> Write(CBriselDoc& doc)
{
    wxMemoryOutputStream out;
    if (!doc.WriteProject(out))
        std::abort();
    return Bytes(out);
}

bool Read(CBriselDoc& doc, const unsigned char* data, size_t size)
{
    wxMemoryInputStream in(data, size);
    return doc.ReadProject(in);
}

// The project that is open when the user opens the damaged file.
void FillOpenProject(CBriselDoc& doc)
{
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "open";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_strTitle = "Open page";
    item->m_Page.m_dtLastChange = wxDateTime(1, wxDateTime::Jan, 2020);
    CBriselObject* object = new CBriselObject(wxRect(1, 2, 3, 4));
    object->m_pDoc = &doc;
    object->m_pPageItem = item;
    object->m_nObjectID = 0;
    item->m_Page.m_arrObjects.push_back(object);
    doc.m_arrPageItems.push_back(item);
    doc.m_strSiteURL = "https://open.example.com/";
}

// Reads every text of the pages, as drawing or publishing them would.
void ReadTexts(CBriselPageItem* item)
{
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (CWebText* text = wxDynamicCast(object, CWebText))
            text->GetBuffer();
    }
    for (CBriselPageItem* child : item->m_arrChildren)
        ReadTexts(child);
}

void ExerciseUndo(CBriselPageItem* item, int& budget)
{
    if (budget-- <= 0)
        return;
    CBriselPage& page = item->m_Page;
    page.EnsureUndoBaseline();
    page.m_strTitle += "!";
    page.CheckPoint();
    page.Undo();
    page.Redo();
    for (CBriselPageItem* child : item->m_arrChildren)
        ExerciseUndo(child, budget);
}
} // namespace

// Some kinds measure their texts when read (the menus size themselves to
// their items), which loads the font configuration. The blocks fontconfig
// keeps for itself are told to the leak checker, as in the sanitizer
// build's suite (tests/sanitizers/LibraryBlocks.c); every other block is
// checked.

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    wxLog::EnableLogging(false);
    // The tab container measures its labels when it is read; without the
    // toolkit's display (this target has none) it measures with fixed
    // metrics.
    CWebjQueryTabs::SetMeasurer([](const wxString& text, const wxFont&) {
        return wxSize(7 * static_cast<int>(text.length()), 12);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<unsigned char> openBytes = [] {
        CBriselDoc doc;
        FillOpenProject(doc);
        return Write(doc);
    }();

    CBriselDoc doc;
    FillOpenProject(doc);
    if (!Read(doc, data, size))
    {
        // Refused: the open project is untouched.
        if (doc.m_strReadError.empty() || Write(doc) != openBytes)
            std::abort();
        return 0;
    }

    for (CBriselPageItem* item : doc.m_arrPageItems)
        ReadTexts(item);
    const std::vector<unsigned char> saved = Write(doc);
    CBriselDoc again;
    if (!Read(again, saved.data(), saved.size()))
        std::abort();
    if (Write(again) != saved)
        std::abort();
    for (CBriselPageItem* item : again.m_arrPageItems)
        ReadTexts(item);
    if (Write(again) != saved)
        std::abort();

    int budget = 8;
    for (CBriselPageItem* item : again.m_arrPageItems)
        ExerciseUndo(item, budget);
    return 0;
}
