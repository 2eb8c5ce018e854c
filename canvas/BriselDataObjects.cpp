/*
 * Packs a list of page objects into one byte buffer for wxWidgets data transfer and rebuilds them
 * from it. The constructor writes the object records and, when the source has a token, the pages
 * of the project they came from; wxWidgets then moves m_data through the size, copy and set calls.
 * GetObjects reads the same layout back in the same order, so any change to the writing side needs
 * its match on the reading side. It empties m_data as it does so, so each payload can be read
 * once.
 */
#include "canvas/BriselDataObjects.h"

#include "core/wxSerialize.h"
#include "objects/BriselObject.h"
#include "objects/table/WebTable.h"

#include <wx/mstream.h>

#include <cstring>

const char* const CBriselDataObjects::FormatName = "bzqObjects";

namespace
{
// The least bytes one object record takes: the class name's item and length.
constexpr size_t MinRecordBytes = 5;
// What follows the objects when the data names their project.
const wxString kCopiedFromMark = wxS("bzqCopiedFrom");
// What follows the pages when the data names the page copied on.
const wxString kCopiedOnMark = wxS("bzqCopiedOn");
// The least bytes a page's record takes: its id, path and two flags.
constexpr size_t MinPageBytes = 12;
// The least bytes a page's extension takes: the string's item and length.
constexpr size_t MinExtensionBytes = 5;

// Extensions go in a second marked block instead of beside each page, so a reader can take the
// first block and do without the second. The page count is written in both, which lets
// ReadCopiedOn check that they belong together.
void WriteCopiedFrom(wxSerialize& archive, const SCopiedFrom& from)
{
    archive << kCopiedFromMark << from.token << static_cast<int>(from.pages.size());
    for (const SForeignPage& page : from.pages)
        archive << page.id << page.path << page.folder << page.external;
    archive << kCopiedOnMark << from.page << static_cast<int>(from.pages.size());
    for (const SForeignPage& page : from.pages)
        archive << page.extension;
}

// The page copied on and the pages' extensions into from, when the data
// names them; from keeps its pages without them otherwise.
void ReadCopiedOn(wxSerialize& archive, SCopiedFrom& from)
{
    if (archive.PeekItemType() < 0)
        return;
    wxString mark;
    int page = -1;
    int count = 0;
    archive >> mark;
    if (!archive.IsOk() || mark != kCopiedOnMark)
        return;
    archive >> page >> count;
    if (!archive.IsOk() || count != static_cast<int>(from.pages.size()) ||
        !archive.CheckCount(count, MinExtensionBytes))
        return;
    // Extensions are gathered here first, so a read that fails halfway leaves the pages in from
    // unchanged.
    std::vector<wxString> extensions(static_cast<size_t>(count));
    for (wxString& extension : extensions)
    {
        archive >> extension;
        if (!archive.IsOk())
            return;
    }
    from.page = page;
    for (size_t i = 0; i < extensions.size(); ++i)
        from.pages[i].extension = extensions[i];
}

// False, with from left empty, when the project is not named or damaged.
bool ReadCopiedFrom(wxSerialize& archive, SCopiedFrom& from)
{
    if (archive.PeekItemType() < 0)
        return false;
    wxString mark;
    int count = 0;
    archive >> mark;
    if (!archive.IsOk() || mark != kCopiedFromMark)
        return false;
    // Filled apart from the caller's from, which is assigned only once each page record has been
    // read.
    SCopiedFrom read;
    archive >> read.token >> count;
    if (!archive.IsOk() || read.token.empty() || count < 0 || count > CBriselDataObjects::MaxPages ||
        !archive.CheckCount(count, MinPageBytes))
        return false;
    read.pages.reserve(archive.ReservableCount(count));
    for (int i = 0; i < count; ++i)
    {
        SForeignPage page;
        archive >> page.id >> page.path >> page.folder >> page.external;
        if (!archive.IsOk())
            return false;
        read.pages.push_back(page);
    }
    // No result is checked here: the pages already read stand even if the second block is absent
    // or does not fit.
    ReadCopiedOn(archive, read);
    from = read;
    return true;
}

// Looks the name up in wxWidgets' runtime class table and gives null for an empty or unknown name,
// a class that cannot be created dynamically, or one not derived from CBriselObject. The caller
// owns the object returned.
CBriselObject* CreatePageObject(const wxString& className)
{
    const wxClassInfo* info = className.empty() ? nullptr : wxClassInfo::FindClass(className);
    if (!info || !info->IsDynamic() || !info->IsKindOf(CLASSINFO(CBriselObject)))
        return nullptr;
    wxObject* created = info->CreateObject();
    if (!created || !created->IsKindOf(CLASSINFO(CBriselObject)))
    {
        delete created;
        return nullptr;
    }
    return static_cast<CBriselObject*>(created);
}
} // namespace

CBriselDataObjects::CBriselDataObjects() = default;

CBriselDataObjects::CBriselDataObjects(const std::vector<CBriselObject*>& objects)
    : CBriselDataObjects(objects, SCopiedFrom())
{
}

CBriselDataObjects::CBriselDataObjects(const std::vector<CBriselObject*>& objects, const SCopiedFrom& from)
{
    if (objects.empty())
        return;
    wxMemoryOutputStream stream;
    {
        // The inner scope destroys the archive before the stream's length is taken below.
        wxSerialize archive(stream, 1, wxEmptyString, false);
        // SerializeObjects takes a non-const vector because it also loads, so it is handed a copy.
        std::vector<CBriselObject*> list = objects;
        SerializeObjects(archive, list);
        if (!from.token.empty())
            WriteCopiedFrom(archive, from);
    }
    m_data.resize(static_cast<size_t>(stream.GetLength()));
    if (!m_data.empty())
        stream.CopyTo(m_data.data(), m_data.size());
}

CBriselDataObjects::~CBriselDataObjects() = default;

wxDataFormat CBriselDataObjects::GetFormat()
{
    return wxDataFormat(FormatName);
}

wxDataFormat CBriselDataObjects::GetPreferredFormat(Direction /*direction*/) const
{
    return GetFormat();
}

size_t CBriselDataObjects::GetFormatCount(Direction /*direction*/) const
{
    return 1;
}

void CBriselDataObjects::GetAllFormats(wxDataFormat* formats, Direction /*direction*/) const
{
    if (formats)
        formats[0] = GetFormat();
}

size_t CBriselDataObjects::GetDataSize(const wxDataFormat& format) const
{
    return format == GetFormat() ? m_data.size() : 0;
}

// No buffer length is passed in, so destination must have room for the number of bytes GetDataSize
// reports.
bool CBriselDataObjects::GetDataHere(const wxDataFormat& format, void* destination) const
{
    if (format != GetFormat() || m_data.empty() || !destination)
        return false;
    std::memcpy(destination, m_data.data(), m_data.size());
    return true;
}

bool CBriselDataObjects::SetData(const wxDataFormat& format, size_t length, const void* source)
{
    if (format != GetFormat())
        return false;
    // An empty payload is accepted but not stored, so m_data keeps what it held.
    if (length == 0 || !source)
        return true;
    const unsigned char* bytes = static_cast<const unsigned char*>(source);
    m_data.assign(bytes, bytes + length);
    return true;
}

// Storing writes a count, then a class name and body for each object. Loading is all or nothing:
// new objects are appended to the caller's list, or on failure deleted with the list left as it
// was. With 2 objects already listed and 3 read, the list ends with 5, and the caller owns the new
// ones.
bool CBriselDataObjects::SerializeObjects(wxSerialize& archive, std::vector<CBriselObject*>& objects)
{
    if (archive.IsStoring())
    {
        archive << static_cast<int>(objects.size());
        for (CBriselObject* object : objects)
        {
            const wxClassInfo* info = object->GetClassInfo();
            archive << wxString(info ? info->GetClassName() : wxT(""));
            object->Serialize(archive);
        }
        return archive.IsOk();
    }

    int count = 0;
    archive >> count;
    // The count is checked before any object is made; 10 objects, for instance, need at least 10 *
    // 5 = 50 bytes.
    if (!archive.IsOk() || count < 0 || count > MaxObjects || !archive.CheckCount(count, MinRecordBytes))
        return false;
    std::vector<CBriselObject*> made;
    CBriselDoc* doc = static_cast<CBriselDoc*>(archive.GetUserData());
    bool ok = true;
    for (int i = 0; i < count && ok; ++i)
    {
        wxString className;
        archive >> className;
        CBriselObject* object = archive.IsOk() ? CreatePageObject(className) : nullptr;
        if (!object)
        {
            ok = false;
            break;
        }
        // The document is set before the record is read, so it is in place while ReadRecord runs.
        object->m_pDoc = doc;
        // Listed before its record is read, so an object whose read fails is deleted with the
        // others.
        made.push_back(object);
        ok = object->ReadRecord(archive);
    }
    if (!ok)
    {
        for (CBriselObject* object : made)
            delete object;
        return false;
    }
    objects.insert(objects.end(), made.begin(), made.end());
    return true;
}

// Gives false when there is no data or the objects cannot be read. Missing or damaged project
// details do not change the result; from is then just left empty.
bool CBriselDataObjects::GetObjects(std::vector<CBriselObject*>& objects, CBriselDoc* document, SCopiedFrom* from)
{
    if (from)
        *from = SCopiedFrom();
    if (m_data.empty())
        return false;
    std::vector<unsigned char> data;
    // The swap empties m_data even if reading fails later. The local buffer must outlive the
    // stream, which reads from it without copying.
    data.swap(m_data);
    wxMemoryInputStream stream(data.data(), data.size());
    wxSerialize archive(stream, 0, wxEmptyString, false);
    // SerializeObjects fetches this pointer back to give each object its document, so it must be
    // set before that call.
    archive.SetUserData(document);
    if (!archive.IsOk() || !SerializeObjects(archive, objects))
        return false;
    if (from)
        ReadCopiedFrom(archive, *from);
    return true;
}
