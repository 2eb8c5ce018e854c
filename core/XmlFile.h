// Reads a whole text file into one string, with its encoding detected from a
// byte-order mark or the bytes themselves (UTF-8, else the 8-bit fallback).
// Serves every place that reads a whole text file: the XML model, style
// sheets, imported pages.
#pragma once

#include <wx/file.h>
#include <wx/textfile.h>

class wxXmlFile : public wxTextFile
{
public:
    explicit wxXmlFile(const wxString& path);

    // The decoded content after a successful Open.
    wxString m_Text;

    // Files larger than this are refused rather than read into memory.
    static constexpr wxFileOffset MaxLength = wxFileOffset(256) * 1024 * 1024;

protected:
    bool OnExists() const override;
    bool OnOpen(const wxString& path, wxTextBufferOpenMode mode) override;
    bool OnClose() override;
    bool OnRead(const wxMBConv& conversion) override;

private:
    wxFile m_File;
};
