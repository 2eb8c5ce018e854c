// CStoredBytes: the bytes of a record kept as they were read, shared with
// whatever holds them. A record read from a project file opened whole shares
// the file's bytes instead of copying them into a block of its own: the rich
// texts of a project keep their stored form until they are first needed, and
// most of them never are. Copies share the bytes too; they are never written
// into.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

class CStoredBytes
{
public:
    CStoredBytes() = default;
    // Shares length bytes at data, which owner keeps alive.
    CStoredBytes(const std::shared_ptr<const unsigned char>& owner, const unsigned char* data, size_t length)
        : m_pData(owner, data), m_nLength(data ? length : 0)
    {
    }
    // A block of its own holding a copy of length bytes at data; empty when
    // length is 0 or there is no memory for them.
    static CStoredBytes Copy(const void* data, size_t length)
    {
        CStoredBytes bytes;
        if (!data || length == 0)
            return bytes;
        unsigned char* block = new (std::nothrow) unsigned char[length];
        if (!block)
            return bytes;
        std::memcpy(block, data, length);
        bytes.m_pData.reset(block, std::default_delete<unsigned char[]>());
        bytes.m_nLength = length;
        return bytes;
    }

    const unsigned char* GetData() const { return m_pData.get(); }
    size_t GetLength() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }
    void Clear()
    {
        m_pData.reset();
        m_nLength = 0;
    }

private:
    std::shared_ptr<const unsigned char> m_pData;
    size_t m_nLength = 0;
};
