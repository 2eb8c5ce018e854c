// SHA-256 through OpenSSL's digest interface: see Sha256.h.
#include "core/Sha256.h"

#include <wx/file.h>

#include <openssl/evp.h>

#include <cerrno>
#include <unistd.h>

// EVP_MD_CTX_new may return null and the digest setup may fail; either leaves m_bOk false, which
// turns Update into a no-op and makes HexDigest return an empty string.
CSha256::CSha256() : m_context(EVP_MD_CTX_new())
{
    m_bOk = m_context && EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) == 1;
}

CSha256::~CSha256()
{
    EVP_MD_CTX_free(m_context);
}

void CSha256::Update(const void* data, size_t size)
{
    // The first failed update clears m_bOk for good, so a digest that missed some bytes is never
    // handed out.
    if (m_bOk && size > 0)
        m_bOk = EVP_DigestUpdate(m_context, data, size) == 1;
}

std::string CSha256::HexDigest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!m_bOk || EVP_DigestFinal_ex(m_context, digest, &length) != 1 || length != 32)
    {
        m_bOk = false;
        return std::string();
    }
    // A finalised context takes no more data, so a later Update is ignored and a second HexDigest
    // returns an empty string.
    m_bOk = false;
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i)
    {
        // High half first: the byte 0xA7 becomes "a7".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 0x0F];
    }
    return hex;
}

bool CSha256::OfFile(const wxString& path, std::string& hex, int64_t* size)
{
    wxFile file;
    if (!wxFile::Exists(path) || !file.Open(path, wxFile::read))
        return false;
    // The descriptor still belongs to file, which closes it on return.
    return OfDescriptor(file.fd(), hex, size);
}

bool CSha256::OfDescriptor(int fd, std::string& hex, int64_t* size)
{
    if (fd < 0)
        return false;
    CSha256 sha;
    char buffer[65536];
    off_t offset = 0;
    for (;;)
    {
        // pread takes its position from offset and leaves the descriptor's own alone; an
        // interrupted read is repeated at the same offset.
        const ssize_t got = ::pread(fd, buffer, sizeof(buffer), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        sha.Update(buffer, static_cast<size_t>(got));
        offset += got;
    }
    hex = sha.HexDigest();
    if (hex.empty())
        return false;
    if (size)
        *size = offset;
    return true;
}
