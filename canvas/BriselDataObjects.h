// CBriselDataObjects: page objects on the system clipboard, in the
// program's own format "bzqObjects": an archive holding the number of
// objects and, for each, its class name and its stored settings; after the
// objects, the project they were copied from: its token for this session and
// its pages (which a reader of the objects alone never reaches, and which
// data written without them lacks), then the page they were copied on and
// the pages' file extensions (which data written before them lacks).
//
// What the clipboard holds may come from any program: it is read like a
// project file. Only page-object kinds are created, counts and lengths are
// bounded by the archive, and the first error discards the whole paste.
#pragma once

#include "model/ForeignPageLinks.h"

#include <wx/dataobj.h>

#include <vector>

class wxSerialize;

class CBriselDoc;
class CBriselObject;

// The project objects were copied in, as their page links know it.
struct SCopiedFrom
{
    wxString token; // CBriselDoc::GetSessionToken
    std::vector<SForeignPage> pages;
    // The page the objects were copied on, by its id there (their links by
    // file name are read from its folder); -1 where the data does not tell.
    int page = -1;
};

class CBriselDataObjects : public wxDataObject
{
public:
    static const char* const FormatName; // "bzqObjects"

    // Empty: for receiving data from the clipboard.
    CBriselDataObjects();
    // The archive of objects, in list order; no data for an empty list.
    explicit CBriselDataObjects(const std::vector<CBriselObject*>& objects);
    // The same, followed by the project they were copied from.
    CBriselDataObjects(const std::vector<CBriselObject*>& objects, const SCopiedFrom& from);
    ~CBriselDataObjects() override;

    CBriselDataObjects(const CBriselDataObjects&) = delete;
    CBriselDataObjects& operator=(const CBriselDataObjects&) = delete;

    static wxDataFormat GetFormat();

    wxDataFormat GetPreferredFormat(Direction direction = Get) const override;
    size_t GetFormatCount(Direction direction = Get) const override;
    void GetAllFormats(wxDataFormat* formats, Direction direction = Get) const override;
    size_t GetDataSize(const wxDataFormat& format) const override;
    bool GetDataHere(const wxDataFormat& format, void* destination) const override;
    bool SetData(const wxDataFormat& format, size_t length, const void* source) override;

    // Writes (storing archive) or reads (loading archive) the object list.
    // Reading appends the objects made; false, with nothing appended, when
    // the data is damaged or names anything but a page object.
    static bool SerializeObjects(wxSerialize& archive, std::vector<CBriselObject*>& objects);
    // The objects of the data, made anew for document (which may be null);
    // the data is taken: a second call finds none. False, with nothing
    // appended, for no data or damaged data.
    // from, when given, receives the project the objects were copied from,
    // and an empty token when the data does not name it (written before it
    // did, or damaged after the objects).
    bool GetObjects(std::vector<CBriselObject*>& objects, CBriselDoc* document, SCopiedFrom* from = nullptr);

    const std::vector<unsigned char>& GetBytes() const { return m_data; }

    // The most objects one paste makes.
    static constexpr int MaxObjects = 10000;
    // The most pages the data names.
    static constexpr int MaxPages = 100000;

private:
    std::vector<unsigned char> m_data;
};
