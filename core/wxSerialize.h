// The typed binary archive through which projects, templates, undo snapshots
// and clipboard data are stored. Every value is an item: a type byte and a
// big-endian payload. The archive keeps the first error it meets and does
// nothing afterwards; callers test IsOk() once at the end of their Serialize.
//
// For speed the archive buffers: a storing archive hands its bytes to the
// stream when Flush() is called and when it is destroyed (the room a memory
// stream already has is written in place, so that a snapshot into a stream
// sized for it is written once and never copied); a loading archive reads
// ahead from seekable streams and puts the stream back right after its last
// item when it is destroyed. Use the stream directly only after the archive
// is gone (or, when storing, after Flush()).
#pragma once

#include "core/StoredBytes.h"

#include <wx/arrstr.h>
#include <wx/buffer.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The run readers are a few loads and compares each, for the compiler to
// merge with the record that reads them.
#if defined(__GNUC__)
#define BRISEL_ARCHIVE_INLINE inline __attribute__((always_inline))
#else
#define BRISEL_ARCHIVE_INLINE inline
#endif

// The header record of a stream: its version and header text.
class wxSerializeStatus
{
public:
    wxSerializeStatus() = default;
    wxSerializeStatus(wxUint32 version, const wxString& header) : m_version(version), m_header(header) {}

    wxUint32 GetVersion() const { return m_version; }
    const wxString& GetHeader() const { return m_header; }

private:
    wxUint32 m_version = 0;
    wxString m_header;
};

class wxSerialize final
{
public:
    // Error numbers, used as the message argument of LogError.
    enum
    {
        ErrWrongHeader = 0,
        ErrBadVersion = 1,
        ErrBadInputStream = 2,
        ErrBadOutputStream = 3,
        ErrCannotWriteHeader = 4,
        ErrNoHeader = 5,
        ErrNoVersion = 6,
        ErrWriteInReadMode = 7,
        ErrReadInWriteMode = 8,
        ErrEndOfStream = 9,
        ErrWrongChunk = 10,
        ErrAllocation = 11,
        ErrRecordTooLarge = 12,
        ErrIntSizeRead = 13,
        ErrIntSizeWrite = 14,
        ErrBadDateTime = 18
    };

    // Storing archive: writes the header block at once.
    wxSerialize(wxOutputStream& stream, unsigned long version = 1, const wxString& header = wxEmptyString,
                bool partialMode = false);
    // Loading archive: reads and checks the header block at once. Version 0
    // and an empty header accept any stream.
    wxSerialize(wxInputStream& stream, unsigned long version = 0, const wxString& header = wxEmptyString,
                bool partialMode = false);
    virtual ~wxSerialize();

    wxSerialize(const wxSerialize&) = delete;
    wxSerialize& operator=(const wxSerialize&) = delete;

    bool IsOk() const
    {
        // A healthy archive loading a stream it reads ahead in (a file or
        // memory, nearly every one) is told at once: records ask this after
        // nearly every item.
        return (m_fastEnd != 0 && m_readAhead) || IsOkSlow();
    }
    // Storing: hands the buffered bytes to the stream; false after an error
    // (also one met while handing them over).
    bool Flush();
    bool IsStoring() const { return m_writeMode; }
    int GetErrorCode() const { return m_errorCode; }
    // The Err... number of the first error, or -1 while there was none.
    int GetErrorNumber() const { return m_errorNumber; }
    const wxString& GetErrorMessage() const { return m_errorMessage; }
    const wxSerializeStatus& GetStatus() const { return m_status; }
    wxUint32 GetVersion() const { return m_version; }
    const wxString& GetHeader() const { return m_header; }

    // The owner of the model being serialised (the document), so that every
    // class below it can reach the project's file-format version.
    void* GetUserData() const { return m_userData; }
    void SetUserData(void* data) { m_userData = data; }

    // Loading: checks that count items of at least minBytesPerItem bytes each
    // can still come from the stream before a list is read or reserved.
    // Records an error and answers false when they cannot. Storing: true.
    bool CheckCount(long long count, size_t minBytesPerItem)
    {
        // A count that the bytes of a memory stream read in place can hold
        // (the bytes left are all there are) is told at once.
        if (m_bDirect && m_fastEnd != 0 && count > 0 && count <= 0x7FFFFFFF && minBytesPerItem > 0 &&
            static_cast<size_t>(count) * minBytesPerItem <= Buffered())
            return true;
        return CheckCountSlow(count, minBytesPerItem);
    }
    // Loading: how many of count items, already passed by CheckCount, a list
    // may reserve room for before reading them: all of them when the length
    // of the stream bounded the count; no more than a few thousand when it is
    // unknown, so that a damaged count never reserves much memory.
    size_t ReservableCount(long long count) const;

    // Loading: a record found data that no version of the program writes
    // (a tree nested deeper than any editor builds, say). Records the error
    // "record too large" so that the load stops here as at any other error;
    // an earlier error stays the one reported.
    void ReportRecordTooLarge();

    // Loading: the type byte of the next item, left unread, or -1 at the end
    // of the stream or after an error. Lets a record written before a kind
    // had fields of its own tell itself apart from the longer record.
    int PeekItemType();

    // The operators are the archive's interface; the class is final so that
    // calls through a wxSerialize& reach them directly, and the common items
    // are written or read in place in the archive's buffer.
    virtual wxSerialize& operator<<(unsigned char value)
    {
        WriteUint8(value);
        return *this;
    }
    virtual wxSerialize& operator<<(unsigned short value)
    {
        WriteUint16(value);
        return *this;
    }
    virtual wxSerialize& operator<<(unsigned int value)
    {
        WriteUint32(value);
        return *this;
    }
    virtual wxSerialize& operator<<(unsigned long long value)
    {
        WriteUint64(value);
        return *this;
    }
    virtual wxSerialize& operator<<(int value)
    {
        WriteInt(value);
        return *this;
    }
    virtual wxSerialize& operator<<(const wxString& value)
    {
        WriteString(value);
        return *this;
    }
    virtual wxSerialize& operator<<(const wxArrayString& value)
    {
        WriteArrayString(value);
        return *this;
    }
    // A null pointer stores "".
    virtual wxSerialize& operator<<(const wchar_t* value)
    {
        WriteString(value);
        return *this;
    }
    virtual wxSerialize& operator<<(bool value)
    {
        WriteBool(value);
        return *this;
    }
    virtual wxSerialize& operator<<(double value)
    {
        WriteDouble(value);
        return *this;
    }
    virtual wxSerialize& operator<<(const wxDateTime& value)
    {
        WriteDateTime(value);
        return *this;
    }
    virtual wxSerialize& operator<<(const wxSize& value)
    {
        WriteIntInt(value.GetWidth(), value.GetHeight());
        return *this;
    }
    virtual wxSerialize& operator<<(const wxPoint& value)
    {
        WriteIntInt(value.x, value.y);
        return *this;
    }

    virtual wxSerialize& operator>>(unsigned char& value)
    {
        ReadUint8(value);
        return *this;
    }
    virtual wxSerialize& operator>>(unsigned short& value)
    {
        ReadUint16(value);
        return *this;
    }
    virtual wxSerialize& operator>>(unsigned int& value)
    {
        ReadUint32(value);
        return *this;
    }
    virtual wxSerialize& operator>>(unsigned long long& value)
    {
        wxUint64 v = value;
        if (ReadUint64(v))
            value = v;
        return *this;
    }
    virtual wxSerialize& operator>>(int& value)
    {
        ReadInt(value);
        return *this;
    }
    virtual wxSerialize& operator>>(wxString& value)
    {
        ReadString(value);
        return *this;
    }
    virtual wxSerialize& operator>>(wxArrayString& value)
    {
        ReadArrayString(value);
        return *this;
    }
    virtual wxSerialize& operator>>(bool& value)
    {
        ReadBool(value);
        return *this;
    }
    virtual wxSerialize& operator>>(double& value)
    {
        ReadDouble(value);
        return *this;
    }
    virtual wxSerialize& operator>>(wxDateTime& value)
    {
        ReadDateTime(value);
        return *this;
    }
    virtual wxSerialize& operator>>(wxSize& value)
    {
        int w = 0, h = 0;
        if (ReadIntInt(w, h))
            value = wxSize(w, h);
        return *this;
    }
    virtual wxSerialize& operator>>(wxPoint& value)
    {
        int x = 0, y = 0;
        if (ReadIntInt(x, y))
            value = wxPoint(x, y);
        return *this;
    }

    // Item writers: false once the archive has an error. The fixed-size
    // items go straight into the output buffer.
    bool WriteBool(bool value)
    {
        unsigned char* b = StoreRoom(2);
        if (!b)
            return false;
        b[0] = TypeBool;
        b[1] = value ? 1 : 0;
        m_outPos = b + 2;
        return true;
    }
    bool WriteUint8(wxUint8 value)
    {
        unsigned char* b = StoreRoom(2);
        if (!b)
            return false;
        b[0] = TypeUint8;
        b[1] = value;
        m_outPos = b + 2;
        return true;
    }
    bool WriteUint16(wxUint16 value)
    {
        unsigned char* b = StoreRoom(3);
        if (!b)
            return false;
        b[0] = TypeUint16;
        PutBE16(b + 1, value);
        m_outPos = b + 3;
        return true;
    }
    bool WriteUint32(wxUint32 value)
    {
        unsigned char* b = StoreRoom(5);
        if (!b)
            return false;
        b[0] = TypeUint32;
        PutBE32(b + 1, value);
        m_outPos = b + 5;
        return true;
    }
    bool WriteUint64(wxUint64 value)
    {
        unsigned char* b = StoreRoom(9);
        if (!b)
            return false;
        b[0] = TypeUint64;
        PutBE64(b + 1, value);
        m_outPos = b + 9;
        return true;
    }
    // Always the 4-byte form.
    bool WriteInt(int value)
    {
        unsigned char* b = StoreRoom(6);
        if (!b)
            return false;
        b[0] = TypeInt;
        b[1] = 4;
        PutBE32(b + 2, static_cast<wxUint32>(value));
        m_outPos = b + 6;
        return true;
    }
    bool WriteIntInt(int value1, int value2)
    {
        unsigned char* b = StoreRoom(10);
        if (!b)
            return false;
        b[0] = TypeIntInt;
        b[1] = 4;
        PutBE32(b + 2, static_cast<wxUint32>(value1));
        PutBE32(b + 6, static_cast<wxUint32>(value2));
        m_outPos = b + 10;
        return true;
    }
    bool WriteDouble(double value);
    bool WriteString(const wxString& value)
    {
        // Many texts of a record are empty: their item is written here.
        if (!value.empty())
            return WriteText(value);
        unsigned char* b = StoreRoom(5);
        if (!b)
            return false;
        b[0] = TypeString;
        PutBE32(b + 1, 0);
        m_outPos = b + 5;
        return true;
    }
    // A null pointer stores "".
    bool WriteString(const wchar_t* value);
    bool WriteArrayString(const wxArrayString& value);
    bool WriteDateTime(const wxDateTime& value);
    bool Write(const wxMemoryBuffer& buffer);
    // The same record as Write(wxMemoryBuffer) of those bytes.
    bool Write(const CStoredBytes& bytes);

    // Item readers: the target changes only when the whole item was read.
    bool ReadBool(bool& value)
    {
        if (!FastItem(TypeBool, 2))
            return ReadBoolSlow(value);
        value = m_pIn[m_inPos + 1] != 0;
        m_inPos += 2;
        return true;
    }
    bool ReadUint8(wxUint8& value)
    {
        if (!FastItem(TypeUint8, 2))
            return ReadUint8Slow(value);
        value = m_pIn[m_inPos + 1];
        m_inPos += 2;
        return true;
    }
    bool ReadUint16(wxUint16& value);
    bool ReadUint32(wxUint32& value);
    bool ReadUint64(wxUint64& value);
    bool ReadInt(int& value)
    {
        // The type byte and the size byte of the 4-byte form are checked together.
        if (!FastItem2(TypeInt, 4, 6))
            return ReadIntSlow(value);
        value = static_cast<int>(GetBE32(m_pIn + m_inPos + 2));
        m_inPos += 6;
        return true;
    }
    bool ReadIntInt(int& value1, int& value2);
    bool ReadDouble(double& value);
    bool ReadString(wxString& value)
    {
        // Many texts of a record are empty: their item is taken here.
        if (FastItem(TypeString, 5) && RawWord(m_pIn + m_inPos + 1) == 0)
        {
            value.clear();
            m_inPos += 5;
            return true;
        }
        return ReadText(value);
    }
    // Loading: when the next item of a healthy archive is an empty string,
    // it is taken and true is returned; otherwise nothing is read.
    bool TakeEmptyString()
    {
        if (!FastItem(TypeString, 5) || RawWord(m_pIn + m_inPos + 1) != 0)
            return false;
        m_inPos += 5;
        return true;
    }
    // A string item read as ReadString reads it, into value after head and
    // one separator: value becomes head, separator and the text, made in
    // one block (a stored file name joined to its folder). An empty text
    // leaves value empty. False, with value as it was, when no string item
    // could be read.
    bool ReadStringAfter(wxString& value, const wxString& head, wxChar separator);
    // Loading: when the next bytes of a healthy archive are exactly the
    // length bytes at item (an item met before, as PlainStringItem gives
    // it), they are taken and true is returned; otherwise nothing is read.
    bool TakeItemBytes(const unsigned char* item, size_t length)
    {
        if (m_inPos + length > m_fastEnd || std::memcmp(m_pIn + m_inPos, item, length) != 0)
            return false;
        m_inPos += length;
        return true;
    }
    // The bytes of the string item that storing text writes, put at item
    // when they are no more than room and each character of text is stored
    // as one unit that reads back as the same character (none beyond the
    // basic plane, no surrogate half): their number, else 0.
    static size_t PlainStringItem(const wxString& text, unsigned char* item, size_t room);
    bool ReadArrayString(wxArrayString& value);
    bool ReadDateTime(wxDateTime& value);
    bool Read(wxMemoryBuffer& buffer);
    // Reads a record as Read(wxMemoryBuffer) does (bytes are left alone when
    // the record is empty or damaged). A record lying in the bytes given to
    // ShareInput shares them; any other is copied into a block of its own.
    bool Read(CStoredBytes& bytes);
    // Loading a memory stream in place: its length bytes at owner.get() are
    // kept alive by owner, so that records read with Read(CStoredBytes&)
    // may share them instead of being copied. Nothing changes when the
    // archive does not read those bytes where they lie.
    void ShareInput(const std::shared_ptr<const unsigned char>& owner, size_t length);

    // Loading: a run of int, bool and string items, read as the operators
    // would read them one after another. Records keep many such runs: when
    // the whole run lies in the read-ahead bytes of a healthy archive with
    // the types it should have (every int in the 4-byte form that writers
    // write, every string empty, as most of a record's texts are), it is
    // taken with one check of its end; otherwise each item is read on its
    // own, exactly as its operator reads it.
    template <class... T>
    BRISEL_ARCHIVE_INLINE void ReadRun(T&... values)
    {
        if (!TakeRun(std::index_sequence_for<T...>(), values...))
            (RunItemRead(values), ...);
    }

    // The colour items of SerializeColor in one go.
    void WriteColorItems(bool valid, wxUint8 red, wxUint8 green, wxUint8 blue)
    {
        unsigned char* b = StoreRoom(8);
        if (!b)
            return;
        b[0] = TypeBool;
        b[1] = valid ? 1 : 0;
        b[2] = TypeUint8;
        b[3] = red;
        b[4] = TypeUint8;
        b[5] = green;
        b[6] = TypeUint8;
        b[7] = blue;
        m_outPos = b + 8;
    }

    // Loading: the colour items of SerializeColor in one go. The colour
    // changes only when all four were read; a value read shortly before is
    // shared with the colour that has it instead of being allocated again.
    void ReadColorItems(wxColour& colour)
    {
        // A valid colour of a value read lately, the most common case, is
        // shared here, and so is "no colour" read into a colour that has
        // none (an object's default); every other goes the whole way.
        if (m_inPos + 8 <= m_fastEnd)
        {
            const unsigned char* b = m_pIn + m_inPos;
            if (b[0] == TypeBool && b[1] == 0 && b[2] == TypeUint8 && b[4] == TypeUint8 && b[6] == TypeUint8 &&
                !colour.GetRefData())
            {
                m_inPos += 8;
                return;
            }
            if (b[0] == TypeBool && b[1] != 0 && b[2] == TypeUint8 && b[4] == TypeUint8 && b[6] == TypeUint8)
            {
                const wxUint32 key = ColourKey(b[3], b[5], b[7]);
                for (size_t i = 0; i < RecentColourCount; ++i)
                {
                    if (m_recentColourKeys[i] == key)
                    {
                        m_inPos += 8;
                        if (colour.GetRefData() != m_recentColours[i].GetRefData())
                            colour = m_recentColours[i];
                        return;
                    }
                }
            }
        }
        ReadColorItemsSlow(colour);
    }

    // The name of a type byte in error messages.
    static wxString GetHeaderName(int type);

private:
    enum ItemType : wxUint8
    {
        TypeBool = 'b',
        TypeUint8 = 'c',
        TypeUint16 = 'w',
        TypeUint32 = 'l',
        TypeUint64 = 'q',
        TypeInt = 'i',
        TypeIntInt = 'I',
        TypeDouble = 'd',
        TypeString = 's',
        TypeArrayString = 'a',
        TypeDateTime = 't',
        TypeRecord = 'r',
        BoundaryEnter = '<',
        BoundaryLeave = '>'
    };

    static void PutBE16(unsigned char* p, wxUint16 v)
    {
        p[0] = static_cast<unsigned char>(v >> 8);
        p[1] = static_cast<unsigned char>(v);
    }
    static void PutBE32(unsigned char* p, wxUint32 v)
    {
        p[0] = static_cast<unsigned char>(v >> 24);
        p[1] = static_cast<unsigned char>(v >> 16);
        p[2] = static_cast<unsigned char>(v >> 8);
        p[3] = static_cast<unsigned char>(v);
    }
    static void PutBE64(unsigned char* p, wxUint64 v)
    {
        PutBE32(p, static_cast<wxUint32>(v >> 32));
        PutBE32(p + 4, static_cast<wxUint32>(v));
    }
    static wxUint32 GetBE32(const unsigned char* p)
    {
        return (static_cast<wxUint32>(p[0]) << 24) | (static_cast<wxUint32>(p[1]) << 16) |
               (static_cast<wxUint32>(p[2]) << 8) | static_cast<wxUint32>(p[3]);
    }

    bool CanStore() { return (m_writeMode && m_opened && m_errorCode == 0) || CanStoreSlow(); }
    bool CanStoreSlow();
    bool CanLoad();

    // Room for length bytes at m_outPos, or null when nothing may be stored
    // (loading, or after an error, which is then recorded). The caller
    // writes the item there and moves m_outPos past it. While storing is not
    // allowed m_outEnd equals m_outPos, so the one comparison below is the
    // whole check of a healthy archive.
    unsigned char* StoreRoom(size_t length)
    {
        if (static_cast<size_t>(m_outEnd - m_outPos) >= length)
            return m_outPos;
        return StoreRoomSlow(length);
    }
    unsigned char* StoreRoomSlow(size_t length);
    // Writes raw bytes (no type byte), recording an error on failure.
    void PutBytes(const void* data, size_t length);
    // A string item of a text that is not empty.
    bool WriteText(const wxString& value);
    // A string item of length characters.
    bool WriteChars(const wchar_t* chars, size_t length);
    // Room for prefix bytes and the UTF-16 units of a text, as StoreRoom.
    unsigned char* TextRoom(size_t prefix, const wchar_t* chars, size_t length);
    // A memory stream's room is written in place: its buffer becomes the
    // archive's output buffer, taken up on the first store after
    // construction or Flush and handed back by Flush or when it is full.
    void AttachMemory();
    void DetachMemory();
    // The archive's own output buffer, for every other stream.
    bool GrowOwnBuffer(size_t length);

    // Reads exactly length raw bytes; false (with the error recorded) otherwise.
    bool GetBytes(void* data, size_t length);
    // Whether a whole item of this type and length is waiting in the
    // read-ahead buffer of a healthy archive, so it can be taken directly.
    // m_fastEnd stands for the whole state: it is 0 unless the archive is
    // loading and healthy, and then the end of the bytes read ahead.
    bool FastItem(unsigned char type, size_t length) const
    {
        return m_inPos + length <= m_fastEnd && m_pIn[m_inPos] == type;
    }
    // The same for an item whose second byte is known as well.
    bool FastItem2(unsigned char type, unsigned char second, size_t length) const
    {
        return m_inPos + length <= m_fastEnd &&
               (m_pIn[m_inPos] | (m_pIn[m_inPos + 1] << 8)) == (type | (second << 8));
    }
    // Keeps m_fastEnd in step after the state or the bytes read ahead changed.
    void SyncFastEnd() { m_fastEnd = m_errorCode == 0 && m_opened && !m_writeMode ? m_inLength : 0; }
    // Four bytes as they lie, for comparing them with zero.
    static wxUint32 RawWord(const unsigned char* p)
    {
        wxUint32 word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }
    static wxUint32 ColourKey(wxUint8 red, wxUint8 green, wxUint8 blue)
    {
        return 0x01000000u | (static_cast<wxUint32>(red) << 16) | (static_cast<wxUint32>(green) << 8) | blue;
    }
    // The items of ReadRun: their size, whether one lies at b, taking it
    // from there, and reading it the usual way.
    static constexpr size_t RunItemSize(const int*) { return 6; }
    static constexpr size_t RunItemSize(const bool*) { return 2; }
    static constexpr size_t RunItemSize(const wxString*) { return 5; }
    static bool RunItemWaits(const unsigned char* b, const int&)
    {
        return (b[0] | (b[1] << 8)) == (TypeInt | (4 << 8));
    }
    static bool RunItemWaits(const unsigned char* b, const bool&) { return b[0] == TypeBool; }
    static bool RunItemWaits(const unsigned char* b, const wxString&)
    {
        return b[0] == TypeString && RawWord(b + 1) == 0;
    }
    static void RunItemTake(const unsigned char* b, int& value) { value = static_cast<int>(GetBE32(b + 2)); }
    static void RunItemTake(const unsigned char* b, bool& value) { value = b[1] != 0; }
    static void RunItemTake(const unsigned char*, wxString& value) { value.clear(); }
    void RunItemRead(int& value) { ReadInt(value); }
    void RunItemRead(bool& value) { ReadBool(value); }
    void RunItemRead(wxString& value) { ReadString(value); }
    // Where each item of a run of these types begins.
    template <class... T>
    static constexpr std::array<size_t, sizeof...(T)> RunOffsets()
    {
        const size_t sizes[] = {RunItemSize(static_cast<T*>(nullptr))...};
        std::array<size_t, sizeof...(T)> offsets{};
        size_t at = 0;
        for (size_t i = 0; i < sizeof...(T); ++i)
        {
            offsets[i] = at;
            at += sizes[i];
        }
        return offsets;
    }
    // Takes the run when it lies whole in the buffer of a healthy archive.
    template <class... T, size_t... I>
    BRISEL_ARCHIVE_INLINE bool TakeRun(std::index_sequence<I...>, T&... values)
    {
        constexpr size_t total = (RunItemSize(static_cast<T*>(nullptr)) + ...);
        constexpr std::array<size_t, sizeof...(T)> at = RunOffsets<T...>();
        if (m_inPos + total > m_fastEnd)
            return false;
        const unsigned char* const b = m_pIn + m_inPos;
        if (!(RunItemWaits(b + at[I], values) && ...))
            return false;
        (RunItemTake(b + at[I], values), ...);
        m_inPos += total;
        return true;
    }
    // Makes at least length bytes available in the read-ahead buffer.
    bool FillInput(size_t length);
    size_t Buffered() const { return m_inLength - m_inPos; }

    bool IsOkSlow() const;
    bool CheckCountSlow(long long count, size_t minBytesPerItem);
    // A string item that is not one of an empty text waiting in the buffer.
    bool ReadText(wxString& value);
    // The rest of ReadText, apart so that its fast way stays a few steps.
    bool ReadTextSlow(wxString& value);
    void ReadColorItemsSlow(wxColour& colour);
    bool ReadBoolSlow(bool& value);
    bool ReadUint8Slow(wxUint8& value);
    bool ReadIntSlow(int& value);

    void SaveUint32(wxUint32 value);
    void SaveString(const wxString& value);

    wxUint8 LoadChar();
    bool LoadBool();
    wxUint16 LoadUint16();
    wxUint32 LoadUint32();
    wxUint64 LoadUint64();
    double LoadDouble();
    // Decodes a raw string into m_text; false after an error.
    bool LoadText();
    wxArrayString LoadArrayString();
    int LoadInt();
    bool LoadIntInt(int& value1, int& value2);
    wxDateTime LoadDateTime();
    void Load(wxMemoryBuffer& buffer);

    // Reads a type byte and checks it against the expected one.
    bool LoadChunkHeader(int expected);
    // Reads the value of an "i" payload of the given byte size.
    bool LoadSizedInt(int size, int& value);

    // How many bytes the input stream can still give, or -1 when unknown.
    long long RemainingBytes() const;

    int LogError(int code, int message, const wxString& a = wxEmptyString, const wxString& b = wxEmptyString);

    void InitAll();

    void* m_userData = nullptr;
    int m_errorCode = -2;
    int m_errorNumber = -1;
    wxString m_errorMessage;
    wxString m_header;
    wxUint32 m_version = 0;
    bool m_opened = false;
    bool m_writeMode = false;
    wxOutputStream* m_odstr = nullptr;
    wxInputStream* m_idstr = nullptr;
    bool m_haveBoundary = false;
    wxUint8 m_boundary = 0;
    wxSerializeStatus m_status;

    // Storing: bytes not yet handed to the stream are [m_outBase, m_outPos).
    unsigned char* m_outBase = nullptr;
    unsigned char* m_outPos = nullptr;
    unsigned char* m_outEnd = nullptr;
    std::unique_ptr<unsigned char[]> m_out; // own buffer (not for memory streams)
    size_t m_outSize = 0;
    wxStreamBuffer* m_memory = nullptr; // a memory stream's buffer, written in place
    bool m_memAttached = false;
    size_t m_memFrom = 0; // where the pending bytes begin in the memory stream

    // Colours read last: a page's objects repeat a few colours many times.
    // Each is found by its key, 0x01RRGGBB (0: none yet).
    static const size_t RecentColourCount = 8;
    wxColour m_recentColours[RecentColourCount];
    wxUint32 m_recentColourKeys[RecentColourCount] = {};
    size_t m_nextRecentColour = 0;

    // The offset from UTC of the last date read, seconds, for placing the
    // next date without asking mktime (the first date of an archive asks it).
    long m_lastDateOffset = 0;
    bool m_haveDateOffset = false;
    // The last date read (invalid: none yet), and its stored bytes.
    unsigned char m_lastDateBytes[9] = {};
    wxDateTime m_lastDate;

    std::wstring m_text;             // decoding room reused by every string
    std::vector<unsigned char> m_in; // bytes read ahead from the stream
    // The bytes being read: m_in's, or those of a memory stream read in place.
    const unsigned char* m_pIn = nullptr;
    bool m_bDirect = false; // reading a memory stream's own bytes without copying them
    // What keeps the bytes read in place alive, when records may share them.
    std::shared_ptr<const unsigned char> m_pSharedInput;
    size_t m_inLength = 0;           // how many of m_in were read
    size_t m_inPos = 0;
    size_t m_fastEnd = 0; // m_inLength while loading without error, else 0 (see FastItem)
    bool m_readAhead = false; // the input stream can be put back afterwards
};

// Storing: a colour as SerializeColor writes it.
void StoreColor(wxSerialize& ar, const wxColour& colour);
// A colour as a validity flag and three 8-bit channels. Reading is a few
// steps where the colour is read (an object reads several, and a project
// thousands of objects); writing is a call.
inline void SerializeColor(wxSerialize& ar, wxColour& colour)
{
    if (ar.IsStoring())
        StoreColor(ar, colour);
    else
        ar.ReadColorItems(colour);
}
// A string list as an int count and one string item per entry.
void SerializeStringArray(wxSerialize& ar, wxArrayString& list);
