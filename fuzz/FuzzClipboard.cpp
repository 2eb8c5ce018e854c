// Reads arbitrary bytes as page objects from the clipboard. Data that is
// refused must make no object; data that is accepted must give objects that
// go on a page, are written to the clipboard format again and read back to
// the same bytes.
#include "canvas/BriselDataObjects.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    wxLog::EnableLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CBriselDoc doc;
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    doc.m_arrPageItems.push_back(item);

    CBriselDataObjects payload;
    payload.SetData(CBriselDataObjects::GetFormat(), size, data);
    std::vector<CBriselObject*> objects;
    if (!payload.GetObjects(objects, &doc))
    {
        if (!objects.empty())
            std::abort();
        return 0;
    }
    for (CBriselObject* object : objects)
    {
        object->m_pPageItem = item;
        doc.Add(item, object);
    }
    const CBriselDataObjects written(objects);
    CBriselDataObjects again;
    again.SetData(CBriselDataObjects::GetFormat(), written.GetBytes().size(), written.GetBytes().data());
    std::vector<CBriselObject*> read;
    if (!objects.empty() && !again.GetObjects(read, &doc))
        std::abort();
    if (read.size() != objects.size())
        std::abort();
    if (CBriselDataObjects(read).GetBytes() != written.GetBytes())
        std::abort();
    for (CBriselObject* object : read)
        delete object;
    return 0;
}
