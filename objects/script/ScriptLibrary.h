// CScriptLibrary: the ready-to-use scripts of the file "js.dat" in the
// resources folder, as the script picker lists them and the library script
// object publishes them. The file is XML: under its top element, one
// "JAVASCRIPT" element per script (name, description, copyright, usediv,
// header, code) holding its "PARAM" (name, type, var, value, enum) and
// "RESOURCE" (name, and the file's bytes as its text) elements. Names of
// elements and attributes are compared ignoring case. Every line break and
// tab of the file is dropped before it is read, so texts that keep lines
// are Base64: "header" and "code" are decoded (UTF-8, else Latin-1) when
// they are strict Base64 and used as they stand otherwise; a resource whose
// text does not decode is left out. The file is foreign input: its size,
// the number of its scripts and the length of a text are capped.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

struct SScriptParameter
{
    wxString m_strName;
    wxString m_strType; // image, edit, color, font, enum, url or flashcolor (exactly)
    wxString m_strVar;  // the text of the code that the value replaces; empty: none
    wxString m_strValue; // the default value
    wxString m_strEnum;  // the choices of an enum, "|"-separated ("\|" within one)
};

struct SScriptResource
{
    wxString m_strName; // as the file gives it; see CScriptLibrary::ResourceFileName
    std::vector<unsigned char> m_bytes;
};

struct SScriptEntry
{
    wxString m_strName;
    wxString m_strDescription;
    wxString m_strCopyright;
    bool m_bUseDiv = false; // "usediv" is exactly "1"
    wxString m_strHeader;   // decoded
    wxString m_strCode;     // decoded
    std::vector<SScriptParameter> m_arrParameters;
    std::vector<SScriptResource> m_arrResources;
};

class CScriptLibrary
{
public:
    static constexpr size_t MaxFileBytes = 16 * 1024 * 1024;
    static constexpr size_t MaxEntries = 10000;
    static constexpr size_t MaxParameters = 1000;

    // The file's place: "js.dat" in the resources folder.
    static wxString DefaultPath();
    // The library of DefaultPath as it is on disk now; read again only when
    // the file changed. Never null: a library that failed to load holds no
    // scripts and tells why in m_strError.
    static std::shared_ptr<const CScriptLibrary> Get();

    // False when the file is missing (m_bMissing), too large or unreadable;
    // m_strError then says so in the user's words.
    bool Load(const wxString& path);
    // Reads the scripts of the file's text.
    void Parse(const wxString& text);

    // The first script of that name, ignoring case; null for none.
    const SScriptEntry* Find(const wxString& name) const;

    // A "header" or "code" text as published: decoded when it is strict
    // Base64 of at least one byte, else as it stands.
    static wxString DecodeText(const wxString& text);
    // Strict Base64 (no blanks, "=" only at the end); false for anything else.
    static bool DecodeBase64(const wxString& text, std::vector<unsigned char>& bytes);
    // The name a resource is published under: the part after the last "/" or
    // "\"; empty when that is no plain file name, starts with a point, or
    // names a page (.html, .htm, .php and the like), which it must never
    // overwrite.
    static wxString ResourceFileName(const wxString& name);

    std::vector<SScriptEntry> m_arrEntries;
    bool m_bMissing = false;
    wxString m_strError;
};
