// CSha256: the SHA-256 digest, to tell whether a published file changed
// since a publish location last received it, and a project saved here from
// one saved elsewhere. Computed by OpenSSL's libcrypto, which uses the
// processor's SHA instructions where it has them: a save digests the whole
// project file, a publish every file it sends.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

struct evp_md_ctx_st;

class CSha256
{
public:
    CSha256();
    ~CSha256();
    CSha256(const CSha256&) = delete;
    CSha256& operator=(const CSha256&) = delete;

    void Update(const void* data, size_t size);
    // The digest as 64 lower-case hexadecimal digits; ends the computation.
    // Empty if the library could not compute it.
    std::string HexDigest();

    // The digest of a file's bytes; false when it cannot be read.
    static bool OfFile(const wxString& path, std::string& hex, int64_t* size = nullptr);
    // The digest of the bytes of the open file fd from its start, read
    // without moving its offset; false when they cannot be read.
    static bool OfDescriptor(int fd, std::string& hex, int64_t* size = nullptr);

private:
    evp_md_ctx_st* m_context = nullptr;
    bool m_bOk = false;
};
