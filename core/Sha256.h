// CSha256: the SHA-256 digest, to tell whether a published file changed
// since a publish location last received it.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

class CSha256
{
public:
    CSha256();
    void Update(const void* data, size_t size);
    // The digest as 64 lower-case hexadecimal digits; ends the computation.
    std::string HexDigest();

    // The digest of a file's bytes; false when it cannot be read.
    static bool OfFile(const wxString& path, std::string& hex, int64_t* size = nullptr);

private:
    void Block(const unsigned char* block);

    uint32_t m_state[8];
    unsigned char m_buffer[64];
    size_t m_used = 0;
    uint64_t m_length = 0;
};
