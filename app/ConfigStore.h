// The per-user configuration file, opened for one operation at a time: the
// constructor reads $XDG_CONFIG_HOME/<name>/<name>.conf (~/.config when the
// variable is unset) into a wxFileConfig, the destructor writes it back when
// something changed. The file is replaced atomically and readable by its
// owner only; a damaged file reads as far as it can, the rest gives the
// defaults, and nothing is ever shown to the user from here.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <climits>
#include <memory>

class wxFileConfig;

class CConfigStore
{
public:
    CConfigStore();
    ~CConfigStore(); // Flush()
    CConfigStore(const CConfigStore&) = delete;
    CConfigStore& operator=(const CConfigStore&) = delete;

    // The toolkit's view of the file, for group paths and for readers that
    // take a wxConfigBase (the document manager's file history, the pane
    // layouts).
    wxFileConfig& Config() { return *m_config; }
    void SetPath(const wxString& path);

    // Typed reads: a missing key or one that is not of the type gives def.
    // Integers outside [min, max] are brought into it.
    bool ReadBool(const wxString& key, bool def);
    int ReadInt(const wxString& key, int def, int min = INT_MIN, int max = INT_MAX);
    wxString ReadString(const wxString& key, const wxString& def = wxString());
    // A colour stored as one integer: red in bits 0-7, green 8-15, blue
    // 16-23; higher bits are ignored and the colour is opaque.
    wxColour ReadColour(const wxString& key, const wxColour& def);

    void WriteBool(const wxString& key, bool value);
    void WriteInt(const wxString& key, int value);
    void WriteString(const wxString& key, const wxString& value);
    void WriteColour(const wxString& key, const wxColour& value);

    // Writes the file now when its contents changed since it was read or
    // last flushed: the folder is created (owner only), the text goes
    // through CAtomicFileWriter, the file gets mode 0600. False, with error
    // set when given, when the file could not be written; the previous file
    // is then unchanged.
    bool Flush(wxString* error = nullptr);

    // $XDG_CONFIG_HOME/<name>/<name>.conf
    static wxString GetConfigFile();
    static wxString GetConfigFolder();

    static unsigned long ColourToInt(const wxColour& colour);
    static wxColour IntToColour(unsigned long value);

private:
    wxString Serialize();

    std::unique_ptr<wxFileConfig> m_config;
    wxString m_savedText;
    bool m_tooLarge = false;
};
