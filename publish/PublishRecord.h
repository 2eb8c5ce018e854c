// CPublishRecord: what one publish location last received, file by file
// (path below the site's root, size and SHA-256 of the bytes). Publishing
// "files of modified objects only" sends a file only when it is new or its
// bytes differ from the record. The record lives in the user data folder and
// is replaced atomically after a run that ended successfully.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <string>

class CPublishLocation;

class CPublishRecord
{
public:
    struct SFile
    {
        int64_t m_Size = 0;
        std::string m_Sha256;
    };

    // The record file of a location: one per server, user and folder.
    static wxString FileFor(const CPublishLocation& location);
    // The record of the pages last made for the location (their inputs'
    // digests), beside it: without it, "modified only" makes every page.
    static wxString PagesFileFor(const CPublishLocation& location);

    // Reads a record file; a missing or damaged file gives an empty record
    // (every file is then sent).
    bool Load(const wxString& path);
    // Writes the record atomically; false with error set when it could not.
    bool Save(const wxString& path, wxString* error = nullptr) const;

    // Whether the location has exactly these bytes at relative path.
    bool IsUnchanged(const wxString& relative, int64_t size, const std::string& sha256) const;
    void Set(const wxString& relative, int64_t size, const std::string& sha256);
    void Remove(const wxString& relative) { m_files.erase(relative); }
    size_t Count() const { return m_files.size(); }
    const std::map<wxString, SFile>& Files() const { return m_files; }

private:
    std::map<wxString, SFile> m_files;
};
