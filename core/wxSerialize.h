// The typed binary archive through which projects, templates, undo snapshots
// and clipboard data are stored. Every value is an item: a type byte and a
// big-endian payload. The archive keeps the first error it meets and does
// nothing afterwards; callers test IsOk() once at the end of their Serialize.
//
// For speed the archive buffers: a storing archive hands its bytes to the
// stream when Flush() is called and when it is destroyed; a loading archive reads ahead from seekable
// streams and puts the stream back right after its last item when it is
// destroyed. Use the stream directly only after the archive is gone (or,
// when storing, after Flush()).
#pragma once

#include <wx/arrstr.h>
#include <wx/buffer.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

class wxSerialize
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

    bool IsOk() const;
    // Storing: hands the buffered bytes to the stream; false after an error
    // (also one met while handing them over).
    bool Flush();
    bool IsStoring() const { return m_writeMode; }
    int GetErrorCode() const { return m_errorCode; }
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
    bool CheckCount(long long count, size_t minBytesPerItem);

    // Loading: a record found data that no version of the program writes
    // (a tree nested deeper than any editor builds, say). Records the error
    // "record too large" so that the load stops here as at any other error;
    // an earlier error stays the one reported.
    void ReportRecordTooLarge();

    virtual wxSerialize& operator<<(unsigned char value);
    virtual wxSerialize& operator<<(unsigned short value);
    virtual wxSerialize& operator<<(unsigned int value);
    virtual wxSerialize& operator<<(unsigned long long value);
    virtual wxSerialize& operator<<(int value);
    virtual wxSerialize& operator<<(const wxString& value);
    virtual wxSerialize& operator<<(const wxArrayString& value);
    virtual wxSerialize& operator<<(const wchar_t* value);
    virtual wxSerialize& operator<<(bool value);
    virtual wxSerialize& operator<<(double value);
    virtual wxSerialize& operator<<(const wxDateTime& value);
    virtual wxSerialize& operator<<(const wxSize& value);
    virtual wxSerialize& operator<<(const wxPoint& value);

    virtual wxSerialize& operator>>(unsigned char& value);
    virtual wxSerialize& operator>>(unsigned short& value);
    virtual wxSerialize& operator>>(unsigned int& value);
    virtual wxSerialize& operator>>(unsigned long long& value);
    virtual wxSerialize& operator>>(int& value);
    virtual wxSerialize& operator>>(wxString& value);
    virtual wxSerialize& operator>>(wxArrayString& value);
    virtual wxSerialize& operator>>(bool& value);
    virtual wxSerialize& operator>>(double& value);
    virtual wxSerialize& operator>>(wxDateTime& value);
    virtual wxSerialize& operator>>(wxSize& value);
    virtual wxSerialize& operator>>(wxPoint& value);

    bool WriteBool(bool value);
    bool WriteUint8(wxUint8 value);
    bool WriteUint16(wxUint16 value);
    bool WriteUint32(wxUint32 value);
    bool WriteUint64(wxUint64 value);
    bool WriteInt(int value);
    bool WriteIntInt(int value1, int value2);
    bool WriteDouble(double value);
    bool WriteString(const wxString& value);
    bool WriteArrayString(const wxArrayString& value);
    bool WriteDateTime(const wxDateTime& value);
    bool Write(const wxMemoryBuffer& buffer);

    bool ReadBool(bool& value);
    bool ReadUint8(wxUint8& value);
    bool ReadUint16(wxUint16& value);
    bool ReadUint32(wxUint32& value);
    bool ReadUint64(wxUint64& value);
    bool ReadInt(int& value);
    bool ReadIntInt(int& value1, int& value2);
    bool ReadDouble(double& value);
    bool ReadString(wxString& value);
    bool ReadArrayString(wxArrayString& value);
    bool ReadDateTime(wxDateTime& value);
    bool Read(wxMemoryBuffer& buffer);

    // The colour items of SerializeColor in one go.
    void WriteColorItems(bool valid, wxUint8 red, wxUint8 green, wxUint8 blue);

    // The name of a type byte in error messages.
    static wxString GetHeaderName(int type);

private:
    bool CanStore() { return (m_writeMode && m_opened && m_errorCode == 0) || CanStoreSlow(); }
    bool CanStoreSlow();
    // The state after a store, without handing buffered bytes to the stream
    // (a failing stream is noticed when the buffer is handed over).
    bool StoreOk() const { return m_errorCode == 0; }
    bool CanLoad();

    // Writes raw bytes to the output stream, recording an error on failure.
    void PutBytes(const void* data, size_t length);
    // Room for length bytes in the output buffer; Commit marks them written.
    unsigned char* Reserve(size_t length)
    {
        if (m_outLength + length <= m_out.size())
            return m_out.data() + m_outLength;
        return ReserveSlow(length);
    }
    unsigned char* ReserveSlow(size_t length);
    void Commit(size_t length) { m_outLength += length; }
    // Reads exactly length raw bytes; false (with the error recorded) otherwise.
    bool GetBytes(void* data, size_t length);
    // Whether a whole item of this type and length is waiting in the
    // read-ahead buffer of a healthy archive, so it can be taken directly.
    bool FastItem(unsigned char type, size_t length) const
    {
        return m_errorCode == 0 && !m_writeMode && Buffered() >= length && m_in[m_inPos] == type;
    }
    // Makes at least length bytes available in the read-ahead buffer.
    bool FillInput(size_t length);
    size_t Buffered() const { return m_in.size() - m_inPos; }

    void SaveChar(wxUint8 value);
    void SaveUint16(wxUint16 value);
    void SaveUint32(wxUint32 value);
    void SaveUint64(wxUint64 value);
    void SaveString(const wxString& value);

    wxUint8 LoadChar();
    bool LoadBool();
    wxUint16 LoadUint16();
    wxUint32 LoadUint32();
    wxUint64 LoadUint64();
    double LoadDouble();
    wxString LoadString();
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

    std::vector<unsigned char> m_out; // bytes not yet handed to the stream
    size_t m_outLength = 0;           // how many of m_out are in use
    std::wstring m_text;              // decoding room reused by every string
    std::vector<unsigned char> m_in;  // bytes read ahead from the stream
    size_t m_inPos = 0;
    bool m_readAhead = false; // the input stream can be put back afterwards
};

// A colour as a validity flag and three 8-bit channels.
void SerializeColor(wxSerialize& ar, wxColour& colour);
// A string list as an int count and one string item per entry.
void SerializeStringArray(wxSerialize& ar, wxArrayString& list);
