// Helpers for tests of classes that store themselves in the archive: store a
// record into bytes, load bytes as a project of a given file-format version,
// list the item types a stream holds and cut a stream after some items.
#pragma once

#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/mstream.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace testutil
{
// Bytes of the archive's header block as the helpers below write it.
const size_t kArchiveHeaderBytes = 8;

// The bytes of a storing archive (header block included) after write ran.
template <class Write>
std::vector<unsigned char> StoreWith(Write&& write)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        write(ar);
        ar.Flush();
    }
    return StreamBytes(out);
}

template <class Record>
std::vector<unsigned char> StoreRecord(Record& record)
{
    return StoreWith([&](wxSerialize& ar) { record.Serialize(ar); });
}

// The bytes of the record as the project doc writes it: file names relative
// to the project's folder (a record written for no project, as the
// clipboard's, names its files absolutely).
template <class Record>
std::vector<unsigned char> StoreRecordFor(Record& record, CBriselDoc& doc)
{
    return StoreWith([&](wxSerialize& ar) {
        ar.SetUserData(&doc);
        record.Serialize(ar);
    });
}

// Loads bytes as a project of the given file-format version through read;
// answers whether the archive is still good afterwards.
template <class Read>
bool LoadWith(const std::vector<unsigned char>& bytes, int version, Read&& read)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CBriselDoc doc;
    doc.m_nFileVersion = version;
    ar.SetUserData(&doc);
    read(ar);
    return ar.IsOk();
}

// Whether a record keeps a pointer to the document it was read with.
template <class Record, class = void>
struct KeepsDocument : std::false_type
{
};
template <class Record>
struct KeepsDocument<Record, std::void_t<decltype(std::declval<Record&>().m_pDoc)>> : std::true_type
{
};

// Whether a record hands its document on to objects it keeps to itself (a
// table's cells).
template <class Record, class = void>
struct HandsOnDocument : std::false_type
{
};
template <class Record>
struct HandsOnDocument<Record, std::void_t<decltype(std::declval<Record&>().InitializePageItem())>>
    : std::true_type
{
};

// Reads record from bytes with a document of the given file version. That
// document ends here: a record that took a pointer to it is left with none,
// and so is every object it keeps to itself, so that nothing it does later
// reaches a document that is gone.
template <class Record>
bool LoadRecord(const std::vector<unsigned char>& bytes, Record& record, int version = CBriselDoc::CurrentFileVersion)
{
    return LoadWith(bytes, version, [&](wxSerialize& ar) {
        record.Serialize(ar);
        if constexpr (KeepsDocument<Record>::value)
        {
            if (static_cast<void*>(record.m_pDoc) == ar.GetUserData())
            {
                record.m_pDoc = nullptr;
                if constexpr (HandsOnDocument<Record>::value)
                    record.InitializePageItem();
            }
        }
    });
}

// The size in bytes of the item that starts at pos, or 0 when no item of a
// known type and complete length starts there.
inline size_t ArchiveItemSize(const std::vector<unsigned char>& bytes, size_t pos)
{
    auto be32 = [&](size_t at) -> size_t {
        if (at + 4 > bytes.size())
            return 0;
        return (size_t(bytes[at]) << 24) | (size_t(bytes[at + 1]) << 16) | (size_t(bytes[at + 2]) << 8) |
               bytes[at + 3];
    };
    if (pos >= bytes.size())
        return 0;
    size_t size = 0;
    switch (bytes[pos])
    {
    case 'b':
    case 'c':
        size = 2;
        break;
    case 'w':
        size = 3;
        break;
    case 'l':
        size = 5;
        break;
    case 'q':
        size = 9;
        break;
    case 'd':
        size = 11;
        break;
    case 't':
        size = 10;
        break;
    case 'i':
        size = pos + 1 < bytes.size() ? 2 + bytes[pos + 1] : 0;
        break;
    case 'I':
        size = pos + 1 < bytes.size() ? 2 + 2 * size_t(bytes[pos + 1]) : 0;
        break;
    case 's':
        size = 5 + 2 * be32(pos + 1);
        break;
    case 'r':
        size = 5 + be32(pos + 1);
        break;
    case 'a':
    {
        size_t count = be32(pos + 1);
        size = 5;
        for (size_t i = 0; i < count && pos + size <= bytes.size(); ++i)
            size += 4 + 2 * be32(pos + size);
        break;
    }
    default:
        return 0;
    }
    return pos + size <= bytes.size() ? size : 0;
}

// The type letters of the items after the header block, e.g. "siii" for a
// string and three ints; "?" where the rest is no item.
inline std::string ArchiveItemTypes(const std::vector<unsigned char>& bytes)
{
    std::string types;
    size_t pos = kArchiveHeaderBytes;
    while (pos < bytes.size())
    {
        size_t size = ArchiveItemSize(bytes, pos);
        if (size == 0)
            return types + "?";
        types += static_cast<char>(bytes[pos]);
        pos += size;
    }
    return types;
}

// The header block and the first count items of a stream.
inline std::vector<unsigned char> FirstArchiveItems(const std::vector<unsigned char>& bytes, size_t count)
{
    size_t pos = kArchiveHeaderBytes;
    for (size_t i = 0; i < count; ++i)
    {
        size_t size = ArchiveItemSize(bytes, pos);
        if (size == 0)
            break;
        pos += size;
    }
    return std::vector<unsigned char>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(pos));
}

// Appends an int item holding value.
inline void AppendIntItem(std::vector<unsigned char>& bytes, int value)
{
    const unsigned v = static_cast<unsigned>(value);
    for (unsigned char c : {(unsigned char)'i', (unsigned char)4, (unsigned char)(v >> 24), (unsigned char)(v >> 16),
                            (unsigned char)(v >> 8), (unsigned char)v})
        bytes.push_back(c);
}

// The item types of a colour (validity flag and three channels).
inline std::string ColourItems()
{
    return "bccc";
}

// text repeated count times.
inline std::string Repeat(const std::string& text, size_t count)
{
    std::string result;
    for (size_t i = 0; i < count; ++i)
        result += text;
    return result;
}
} // namespace testutil
