// Reading the title and icon of an extension package for the toolbox.
// A package is a zip archive stored with its bytes in reverse order and its
// entry names reversed; the toolbox reads the picture (an entry whose name
// contains ".bmp", any image format) and the title (the root attribute
// "title" of an entry whose name contains ".xml").
//
// Packages come from outside the program, so every read is bounded: the file
// is read at once and turned round in memory, and the entries, their sizes
// and the picture's dimensions are capped. A file that is no package in this
// layout keeps the title and picture the caller chose.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

class CExtensionPackage
{
public:
    // The smallest zip archive (an empty central directory's end record).
    static constexpr size_t MinimumSize = 22;
    static constexpr size_t MaximumSize = 64u << 20;
    static constexpr size_t MaximumIconBytes = 1u << 20;
    static constexpr size_t MaximumXmlBytes = 64u << 10;
    static constexpr size_t MaximumEntries = 256;
    static constexpr int MaximumIconSide = 256;

    // Reads the package at path; title and icon are changed only by what the
    // package holds. False when the file is no readable package.
    static bool Read(const wxString& path, wxString& title, wxImage& icon);
    // The same for a package's bytes as stored in the file.
    static bool ReadBytes(std::vector<unsigned char> bytes, wxString& title, wxImage& icon);

    // Every entry a reader recognises, from one walk over the package.
    struct Contents
    {
        // The manifest's root attributes (empty when absent).
        wxString title, description, version;
        bool hasManifest = false;
        // The extension definition's bytes as stored; empty when the
        // package holds none.
        std::vector<unsigned char> definition;
        bool hasDefinition = false;
        wxImage icon;
    };
    // The definition may carry files and pictures as Base64 text.
    static constexpr size_t MaximumDefinitionBytes = 32u << 20;
    // Reads every recognised entry of the package at path. False when the
    // file is no readable package.
    static bool ReadContents(const wxString& path, Contents& contents);
    static bool ReadContentsBytes(std::vector<unsigned char> bytes, Contents& contents);

    // The stored form of a zip archive: the bytes reversed (and the names
    // reversed by whoever made the archive). Used by tests and tools.
    static std::vector<unsigned char> StoredForm(std::vector<unsigned char> zip);
};
