#include "core/wxSerialize.h"

#include "core/ArchiveText.h"

#include <wx/log.h>
#include <wx/math.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <limits>
#include <utility>
#include <vector>

namespace
{
// Bytes read at once when the stream cannot tell how much it still holds, so
// that a damaged count never makes us allocate more than was really read.
const size_t kChunkBytes = 64 * 1024;
// The largest output buffer of a storing archive, unless one item needs more.
const size_t kMaxOwnBytes = 1024 * 1024;

inline void PutBE16(unsigned char* p, wxUint16 v)
{
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v);
}

inline wxUint16 GetBE16(const unsigned char* p)
{
    return static_cast<wxUint16>((p[0] << 8) | p[1]);
}

inline wxUint32 GetBE32(const unsigned char* p)
{
    return (static_cast<wxUint32>(p[0]) << 24) | (static_cast<wxUint32>(p[1]) << 16) |
           (static_cast<wxUint32>(p[2]) << 8) | static_cast<wxUint32>(p[3]);
}

inline wxUint64 GetBE64(const unsigned char* p)
{
    return (static_cast<wxUint64>(GetBE32(p)) << 32) | GetBE32(p + 4);
}

// The number of UTF-16 code units of text: characters outside the Basic
// Multilingual Plane take two.
size_t Utf16Units(const wchar_t* chars, size_t length)
{
    size_t units = length;
    for (size_t i = 0; i < length; ++i)
    {
        const wxUint32 cp = static_cast<wxUint32>(chars[i]);
        if (cp > 0xFFFF && cp <= 0x10FFFF)
            ++units;
    }
    return units;
}

// Writes every character's low 16 bits as one big-endian unit; true when
// none had more.
bool PutBmpUnits(unsigned char* out, const wchar_t* chars, size_t length)
{
    // One plain pass, which the compiler can vectorise.
    wxUint32 all = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const wxUint32 cp = static_cast<wxUint32>(chars[i]);
        all |= cp;
        const wxUint16 unit = wxUINT16_SWAP_ON_LE(static_cast<wxUint16>(cp));
        memcpy(out + 2 * i, &unit, 2);
    }
    return all <= 0xFFFF;
}

// Writes the UTF-16 code units of text, big-endian, to out (room for four
// bytes per character, or for Utf16Units); returns the number of units.
// Characters outside the Basic Multilingual Plane become a surrogate pair,
// so files with BMP-only text keep one unit per character.
wxUint32 EncodeUtf16(unsigned char* out, const wchar_t* chars, size_t length)
{
    // Nearly every text is BMP-only: one plain pass, and a second, careful
    // one only when a character needs it.
    if (PutBmpUnits(out, chars, length))
        return static_cast<wxUint32>(length);

    wxUint32 units = 0;
    for (size_t i = 0; i < length; ++i)
    {
        wxUint32 cp = static_cast<wxUint32>(chars[i]);
        if (cp > 0xFFFF && cp <= 0x10FFFF)
        {
            cp -= 0x10000;
            PutBE16(out, static_cast<wxUint16>(0xD800 + (cp >> 10)));
            PutBE16(out + 2, static_cast<wxUint16>(0xDC00 + (cp & 0x3FF)));
            out += 4;
            units += 2;
        }
        else
        {
            out[0] = static_cast<unsigned char>(cp >> 8);
            out[1] = static_cast<unsigned char>(cp);
            out += 2;
            ++units;
        }
    }
    return units;
}

// Decodes count big-endian UTF-16 units into text (replacing it), as
// AppendDecoded does.
[[maybe_unused]] void DecodeUtf16(std::wstring& text, const unsigned char* bytes, size_t count)
{
    // Texts without surrogates, nearly all, take one plain pass.
    text.resize(count);
    if (count == 0 || DecodeBmpUnits(&text[0], bytes, count))
        return;
    text.clear();
    wxUint16 pending = 0;
    AppendDecoded(text, bytes, count, pending);
    if (pending)
        text.push_back(static_cast<wchar_t>(pending));
}

#if wxUSE_UNICODE_WCHAR && wxUSE_STL_BASED_WXSTRING && defined(_GLIBCXX_USE_CXX11_ABI) && _GLIBCXX_USE_CXX11_ABI
#define BRISEL_DECODE_IN_PLACE 1
// Decodes count big-endian UTF-16 units straight into the storage of value,
// replacing what it held: opening a project reads each text into its final
// string this way, without a copy in between. (The string's storage is a
// std::wstring without shared buffers here, so its characters may be
// written in place, and a std::wstring may be moved into it.)
bool DecodeInto(wxString& value, const unsigned char* bytes, size_t count)
{
    return AssignStoredUnits(const_cast<std::wstring&>(value.ToStdWstring()), nullptr, 0, 0, bytes, count);
}

// value becomes head, separator and the count units decoded, made at once.
bool DecodeAfter(wxString& value, const wxString& head, wxChar separator, const unsigned char* bytes, size_t count)
{
    const std::wstring& start = head.ToStdWstring();
    return AssignStoredUnits(const_cast<std::wstring&>(value.ToStdWstring()), start.data(), start.size(), separator,
                             bytes, count);
}
#endif

// Days from 1 January 1970 to the given day of the proleptic Gregorian
// calendar (month 1 to 12).
long long DaysFromEpoch(long long year, int month, int day)
{
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The offset of local time from UTC at moment, in seconds, with the local
// fields there; localtime_r, unlike mktime, does not read the time zone
// file's status again on every call.
bool LocalTimeAt(time_t moment, struct tm& local)
{
    return localtime_r(&moment, &local) != nullptr;
}

// The offset alone settles the fields except in zones that count leap
// seconds ("right/..."), where local time is not UTC plus the offset.
bool SameFields(const struct tm& a, const struct tm& b)
{
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
           a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// The local date and time of the given fields (month 0 to 11), as
// wxDateTime's constructor from them gives it. That constructor asks mktime,
// which reads the status of the time zone file each time, and a project
// stores a date with every page. A moment found with lastOffset, the offset
// of the previous date, is taken when it has these local fields and the
// offset is the same a day before and after (no change of offset near, so
// no other moment has them); any other date goes the toolkit's way. So does
// the first date of each archive (haveOffset false): mktime also takes in a
// change of the system's time zone, which localtime_r alone would not.
wxDateTime LocalDateTime(int day, int month, int year, int hour, int minute, int second, int millisecond,
                         long& lastOffset, bool& haveOffset)
{
    const bool inRange = year > 1970 && year < 2037;
    if (haveOffset && inRange)
    {
        struct tm want = {};
        want.tm_year = year - 1900;
        want.tm_mon = month;
        want.tm_mday = day;
        want.tm_hour = hour;
        want.tm_min = minute;
        want.tm_sec = second;
        const long long asUtc =
            DaysFromEpoch(year, month + 1, day) * 86400LL + hour * 3600LL + minute * 60LL + second;
        const time_t moment = static_cast<time_t>(asUtc - lastOffset);
        struct tm at, before, after;
        if (LocalTimeAt(moment, at) && SameFields(at, want) && at.tm_gmtoff == lastOffset &&
            LocalTimeAt(moment - 86400, before) && before.tm_gmtoff == lastOffset &&
            LocalTimeAt(moment + 86400, after) && after.tm_gmtoff == lastOffset)
            return wxDateTime(wxLongLong(static_cast<wxLongLong_t>(moment) * 1000 + millisecond));
    }
    const wxDateTime result(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month), year,
                            static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute),
                            static_cast<wxDateTime::wxDateTime_t>(second),
                            static_cast<wxDateTime::wxDateTime_t>(millisecond));
    struct tm local;
    if (inRange && result.IsValid() && LocalTimeAt(static_cast<time_t>(result.GetValue().GetValue() / 1000), local))
    {
        lastOffset = local.tm_gmtoff;
        haveOffset = true;
    }
    return result;
}

wxString ToWxString(const std::wstring& text)
{
#if wxUSE_UNICODE_WCHAR
    return wxString(text.data(), text.size());
#else
    wxString result;
    for (wchar_t c : text)
        result += wxUniChar(static_cast<wxUint32>(c));
    return result;
#endif
}

// Gives value the decoded text, reusing the room value already has.
void AssignText(wxString& value, const std::wstring& text)
{
#if wxUSE_UNICODE_WCHAR
    value.assign(text.data(), text.size());
#else
    value = ToWxString(text);
#endif
}
} // namespace

wxSerialize::wxSerialize(wxOutputStream& stream, unsigned long version, const wxString& header, bool)
{
    InitAll();
    m_writeMode = true;
    m_odstr = &stream;
    m_header = header;
    m_version = static_cast<wxUint32>(version);
    if (!stream.IsOk())
    {
        LogError(-2, ErrBadOutputStream);
        return;
    }
    m_errorCode = 0;
    m_opened = true;
    // The room a memory stream already has (an undo snapshot is made with
    // room for the page) is written in place; other streams, and a memory
    // stream once its room is used up, get the archive's own buffer.
    if (stream.GetClassInfo() == wxCLASSINFO(wxMemoryOutputStream))
    {
        wxStreamBuffer* buffer = static_cast<wxMemoryOutputStream&>(stream).GetOutputStreamBuffer();
        if (buffer && !buffer->IsFixed())
            m_memory = buffer;
    }
    SaveString(header);
    SaveUint32(m_version);
    m_status = wxSerializeStatus(m_version, header);
    if (!IsOk())
        LogError(-2, ErrCannotWriteHeader);
}

wxSerialize::wxSerialize(wxInputStream& stream, unsigned long version, const wxString& header, bool)
{
    InitAll();
    m_writeMode = false;
    m_idstr = &stream;
    m_header = header;
    if (!stream.IsOk())
    {
        LogError(-2, ErrBadInputStream);
        return;
    }
    m_errorCode = 0;
    m_opened = true;
    m_readAhead = stream.IsSeekable() && stream.TellI() != wxInvalidOffset;
    // A stream already in memory is read where it lies instead of being
    // copied chunk by chunk into the read-ahead buffer.
    if (auto* memory = dynamic_cast<wxMemoryInputStream*>(&stream))
    {
        const wxStreamBuffer* buffer = memory->GetInputStreamBuffer();
        const wxFileOffset pos = memory->TellI();
        const wxFileOffset length = memory->GetLength();
        if (buffer && buffer->GetBufferStart() && pos != wxInvalidOffset && length != wxInvalidOffset && pos <= length)
        {
            m_pIn = static_cast<const unsigned char*>(buffer->GetBufferStart()) + pos;
            m_inLength = static_cast<size_t>(length - pos);
            m_inPos = 0;
            m_bDirect = true;
        }
    }
    SyncFastEnd();

    unsigned char count[4];
    wxString read;
    if (FillInput(4) && GetBytes(count, 4))
    {
        wxUint32 chars = GetBE32(count);
        long long remaining = RemainingBytes();
        if (remaining < 0 || static_cast<long long>(chars) * 2 <= remaining)
        {
            std::vector<unsigned char> bytes;
            std::wstring text;
            wxUint16 pending = 0;
            size_t left = chars;
            bool ok = true;
            while (left > 0 && ok)
            {
                size_t units = std::min(left, kChunkBytes / 2);
                bytes.resize(units * 2);
                ok = FillInput(units * 2) && GetBytes(bytes.data(), units * 2);
                if (ok)
                    AppendDecoded(text, bytes.data(), units, pending);
                left -= units;
            }
            if (pending)
                text.push_back(static_cast<wchar_t>(pending));
            if (!ok)
            {
                LogError(-2, ErrNoHeader, header);
                return;
            }
            read = ToWxString(text);
        }
        else
        {
            LogError(-2, ErrNoHeader, header);
            return;
        }
    }
    else
    {
        LogError(-2, ErrNoHeader, header);
        return;
    }

    if (!header.empty() && read != header)
    {
        LogError(-2, ErrWrongHeader, header, read);
        return;
    }

    unsigned char versionBytes[4];
    if (!FillInput(4) || !GetBytes(versionBytes, 4))
    {
        LogError(-2, ErrNoVersion);
        return;
    }
    wxUint32 streamVersion = GetBE32(versionBytes);
    if (version != 0 && streamVersion > version)
    {
        LogError(-2, ErrBadVersion, wxString::Format("%lu", version), wxString::Format("%u", streamVersion));
        return;
    }
    m_version = streamVersion;
    m_status = wxSerializeStatus(streamVersion, header);
}

wxSerialize::~wxSerialize()
{
    if (m_writeMode)
        Flush();
    else if (m_bDirect && m_idstr)
        m_idstr->SeekI(static_cast<wxFileOffset>(m_inPos), wxFromCurrent); // what was read is consumed
    else if (m_readAhead && m_idstr && Buffered() > 0)
        m_idstr->SeekI(-static_cast<wxFileOffset>(Buffered()), wxFromCurrent);
}

bool wxSerialize::Flush()
{
    if (!m_writeMode || !m_odstr)
        return false;
    if (m_memory)
        DetachMemory();
    else if (m_outPos != m_outBase)
    {
        // After an error the pending bytes are dropped, never half written.
        size_t length = static_cast<size_t>(m_outPos - m_outBase);
        m_outPos = m_outBase;
        if (m_errorCode == 0 && m_odstr->Write(m_outBase, length).LastWrite() != length)
            LogError(-2, ErrBadOutputStream);
    }
    return m_errorCode == 0 && m_odstr->IsOk();
}

void wxSerialize::AttachMemory()
{
    // The stream's data so far stays; the archive writes from its position on.
    m_memFrom = m_memory->GetIntPosition();
    m_outBase = static_cast<unsigned char*>(m_memory->GetBufferStart());
    m_outPos = m_outBase + m_memFrom;
    m_outEnd = static_cast<unsigned char*>(m_memory->GetBufferEnd());
    m_memAttached = true;
}

void wxSerialize::DetachMemory()
{
    if (!m_memAttached)
        return;
    m_memAttached = false;
    // The stream goes on after the last item, as if each had been written
    // to it; its length, that of its buffer, is unchanged. After an error it
    // is left where it was when taken up.
    m_memory->SetIntPosition(m_errorCode == 0 ? static_cast<size_t>(m_outPos - m_outBase) : m_memFrom);
    m_outBase = m_outPos = m_outEnd = nullptr;
}

bool wxSerialize::GrowOwnBuffer(size_t length)
{
    if (m_outPos != m_outBase)
    {
        Flush();
        if (m_errorCode != 0)
            return false;
    }
    // Each time the buffer is full it doubles, up to a limit, so that a long
    // archive hands its stream fewer and larger blocks: a memory stream grows
    // by reallocation at each block, which may copy all it holds.
    const size_t size = std::max(length, m_out ? std::min(2 * m_outSize, kMaxOwnBytes) : kChunkBytes);
    if (size != m_outSize || !m_out)
    {
        m_out.reset(new unsigned char[size]);
        m_outSize = size;
    }
    m_outBase = m_outPos = m_out.get();
    m_outEnd = m_outBase + m_outSize;
    return true;
}

unsigned char* wxSerialize::StoreRoomSlow(size_t length)
{
    if (!CanStore())
        return nullptr;
    if (m_memory)
    {
        if (!m_memAttached)
            AttachMemory();
        if (static_cast<size_t>(m_outEnd - m_outPos) >= length)
            return m_outPos;
        // The stream's room is used up: what is there stays in it, and the
        // rest goes through the archive's own buffer, so that the stream
        // grows by its own reallocation rather than by copies made here.
        DetachMemory();
        m_memory = nullptr;
    }
    if (!GrowOwnBuffer(length))
        return nullptr;
    return m_outPos;
}

void wxSerialize::InitAll()
{
    m_errorCode = -2;
    m_opened = false;
    m_haveBoundary = false;
    m_boundary = 0;
    m_userData = nullptr;
}

bool wxSerialize::IsOkSlow() const
{
    if (m_errorCode != 0)
        return false;
    if (m_writeMode)
        return m_odstr && m_odstr->IsOk();
    // Reading ahead may have met the stream's end before the archive did;
    // a real shortage is recorded as an error when a read comes up short.
    return m_idstr && (m_readAhead || m_idstr->IsOk());
}

bool wxSerialize::CanStoreSlow()
{
    if (!m_writeMode)
    {
        LogError(-2, ErrWriteInReadMode);
        return false;
    }
    if (!m_opened)
        return false;
    return m_errorCode == 0;
}

bool wxSerialize::CanLoad()
{
    if (m_writeMode)
    {
        LogError(-2, ErrReadInWriteMode);
        return false;
    }
    if (!m_opened)
        return false;
    if (Buffered() == 0 && (m_bDirect || m_idstr->Eof()))
    {
        LogError(-1, ErrEndOfStream);
        return false;
    }
    return m_errorCode == 0;
}

long long wxSerialize::RemainingBytes() const
{
    if (!m_idstr)
        return 0;
    if (m_bDirect)
        return static_cast<long long>(Buffered());
    wxFileOffset length = m_idstr->GetLength();
    wxFileOffset pos = m_idstr->TellI();
    if (length == wxInvalidOffset || pos == wxInvalidOffset || pos > length)
        return -1;
    return static_cast<long long>(length - pos) + static_cast<long long>(Buffered());
}

bool wxSerialize::CheckCountSlow(long long count, size_t minBytesPerItem)
{
    if (m_writeMode || count <= 0)
        return true;
    if (m_errorCode != 0)
        return false;
    long long remaining = RemainingBytes();
    if (remaining < 0)
        return true;
    if (minBytesPerItem == 0)
        minBytesPerItem = 1;
    if (count > remaining / static_cast<long long>(minBytesPerItem))
    {
        LogError(-2, ErrRecordTooLarge);
        return false;
    }
    return true;
}

size_t wxSerialize::ReservableCount(long long count) const
{
    // Without a known length CheckCount lets any count through; the list
    // then grows as its records really arrive.
    const long long unbounded = 4096;
    if (count <= 0 || m_writeMode)
        return 0;
    if (RemainingBytes() < 0)
        return static_cast<size_t>(std::min(count, unbounded));
    return static_cast<size_t>(count);
}

int wxSerialize::PeekItemType()
{
    if (m_writeMode || !m_opened || m_errorCode != 0 || m_haveBoundary)
        return -1;
    if (!FillInput(1) || Buffered() == 0)
        return -1;
    return m_pIn[m_inPos];
}

void wxSerialize::ReportRecordTooLarge()
{
    if (!m_writeMode)
        LogError(-2, ErrRecordTooLarge);
}

void wxSerialize::PutBytes(const void* data, size_t length)
{
    if (length == 0)
        return;
    if (length > kChunkBytes && !m_memory)
    {
        // Large blocks go straight to the stream after what is buffered.
        if (!CanStore())
            return;
        Flush();
        if (m_errorCode == 0 && m_odstr->Write(data, length).LastWrite() != length)
            LogError(-2, ErrBadOutputStream);
        return;
    }
    unsigned char* p = StoreRoom(length);
    if (!p)
        return;
    memcpy(p, data, length);
    m_outPos = p + length;
}

bool wxSerialize::FillInput(size_t length)
{
    if (Buffered() >= length)
        return true;
    if (m_bDirect)
        return false; // the whole stream is there already
    // Keep the unread tail, then read what is missing (more when the stream
    // can be put back afterwards). The buffer keeps its size between reads,
    // so that refilling it neither frees nor clears memory.
    const size_t have = Buffered();
    if (m_inPos > 0)
    {
        memmove(m_in.data(), m_pIn + m_inPos, have);
        m_inPos = 0;
        m_inLength = have;
    }
    size_t want = length - have;
    if (m_readAhead)
        want = std::max(want, kChunkBytes);
    if (m_in.size() < have + want)
        m_in.resize(have + want);
    m_pIn = m_in.data();
    size_t got = 0;
    while (got < want)
    {
        size_t n = m_idstr->Read(m_in.data() + have + got, want - got).LastRead();
        if (n == 0)
            break;
        got += n;
    }
    m_inLength = have + got;
    SyncFastEnd();
    return m_inLength >= length;
}

bool wxSerialize::GetBytes(void* data, size_t length)
{
    if (Buffered() >= length)
    {
        memcpy(data, m_pIn + m_inPos, length);
        m_inPos += length;
        return true;
    }
    if (!FillInput(length))
    {
        // Whatever was there is consumed, so the stream ends here for us too.
        m_inPos = m_inLength;
        LogError(-1, ErrEndOfStream);
        return false;
    }
    memcpy(data, m_pIn + m_inPos, length);
    m_inPos += length;
    return true;
}

// ---------------------------------------------------------------------------
// Raw primitives

void wxSerialize::SaveUint32(wxUint32 value)
{
    unsigned char* p = StoreRoom(4);
    if (!p)
        return;
    PutBE32(p, value);
    m_outPos = p + 4;
}

void wxSerialize::SaveString(const wxString& value)
{
#if wxUSE_UNICODE_WCHAR
    const wchar_t* chars = value.wc_str();
#else
    const wxWCharBuffer buffer = value.wc_str();
    const wchar_t* chars = buffer.data();
#endif
    const size_t length = value.length();
    unsigned char* p = TextRoom(4, chars, length);
    if (!p)
        return;
    wxUint32 units = EncodeUtf16(p + 4, chars, length);
    PutBE32(p, units);
    m_outPos = p + 4 + 2 * static_cast<size_t>(units);
}

wxUint8 wxSerialize::LoadChar()
{
    wxUint8 value = 0;
    if (CanLoad() && !GetBytes(&value, 1))
        value = 0;
    return value;
}

bool wxSerialize::LoadBool()
{
    return LoadChar() != 0;
}

wxUint16 wxSerialize::LoadUint16()
{
    unsigned char b[2];
    if (!CanLoad() || !GetBytes(b, 2))
        return 0;
    return GetBE16(b);
}

wxUint32 wxSerialize::LoadUint32()
{
    unsigned char b[4];
    if (!CanLoad() || !GetBytes(b, 4))
        return 0;
    return GetBE32(b);
}

wxUint64 wxSerialize::LoadUint64()
{
    unsigned char b[8];
    if (!CanLoad() || !GetBytes(b, 8))
        return 0;
    return GetBE64(b);
}

double wxSerialize::LoadDouble()
{
    unsigned char b[10];
    if (!CanLoad() || !GetBytes(b, 10))
        return 0.0;
    return wxConvertFromIeeeExtended(reinterpret_cast<const wxInt8*>(b));
}

bool wxSerialize::LoadText()
{
    m_text.clear();
    wxUint32 count = LoadUint32();
    if (m_errorCode != 0)
        return false;
    if (count == 0)
        return true;
    if (!CheckCount(count, 2))
        return false;

    std::wstring& text = m_text;
    wxUint16 pending = 0;
    size_t left = count;
    while (left > 0)
    {
        // Decode straight from the read-ahead buffer, a chunk at a time, so a
        // damaged count never makes us hold more than was really read.
        size_t units = std::min(left, kChunkBytes / 2);
        if (!FillInput(units * 2))
        {
            m_inPos = m_inLength;
            LogError(-1, ErrEndOfStream);
            text.clear();
            return false;
        }
        AppendDecoded(text, m_pIn + m_inPos, units, pending);
        m_inPos += units * 2;
        left -= units;
    }
    if (pending)
        text.push_back(static_cast<wchar_t>(pending));
    return true;
}

wxArrayString wxSerialize::LoadArrayString()
{
    wxArrayString list;
    wxUint32 count = LoadUint32();
    if (m_errorCode != 0 || !CheckCount(count, 4))
        return list;
    list.Alloc(ReservableCount(count));
    for (wxUint32 i = 0; i < count && m_errorCode == 0; ++i)
    {
        if (LoadText() && m_errorCode == 0)
        {
            list.Add(wxString());
            AssignText(list.Last(), m_text);
        }
    }
    return list;
}

bool wxSerialize::LoadSizedInt(int size, int& value)
{
    switch (size)
    {
    case 1:
        value = static_cast<int>(LoadChar());
        return true;
    case 2:
        value = static_cast<int>(LoadUint16());
        return true;
    case 4:
        value = static_cast<int>(LoadUint32());
        return true;
    case 8:
        value = static_cast<int>(static_cast<wxUint32>(LoadUint64()));
        return true;
    default:
        LogError(-2, ErrIntSizeRead);
        value = 0;
        return false;
    }
}

int wxSerialize::LoadInt()
{
    int size = LoadChar();
    if (m_errorCode != 0)
        return 0;
    int value = 0;
    LoadSizedInt(size, value);
    return value;
}

bool wxSerialize::LoadIntInt(int& value1, int& value2)
{
    int size = LoadChar();
    if (m_errorCode != 0)
        return false;
    if (!LoadSizedInt(size, value1))
        return false;
    return LoadSizedInt(size, value2);
}

wxDateTime wxSerialize::LoadDateTime()
{
    unsigned char b[9];
    if (!CanLoad() || !GetBytes(b, 9))
        return wxDateTime();

    bool allZero = true;
    for (unsigned char c : b)
        if (c)
            allZero = false;
    if (allZero)
        return wxDateTime(); // an invalid date was stored

    int day = b[0];
    int month = b[1];
    int year = GetBE16(b + 2);
    int hour = b[4];
    int minute = b[5];
    int second = b[6];
    int millisecond = GetBE16(b + 7);
    if (month > 11 || year < 1 || year > 9999 || day < 1 ||
        day > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(month), year) || hour > 23 ||
        minute > 59 || second > 59 || millisecond > 999)
    {
        LogError(-2, ErrBadDateTime);
        return wxDateTime();
    }
    // The pages of a site made or saved together store the same moment:
    // a date of the same bytes as the one before is that date again.
    if (m_lastDate.IsValid() && std::memcmp(m_lastDateBytes, b, sizeof b) == 0)
        return m_lastDate;
    const wxDateTime date =
        LocalDateTime(day, month, year, hour, minute, second, millisecond, m_lastDateOffset, m_haveDateOffset);
    std::memcpy(m_lastDateBytes, b, sizeof b);
    m_lastDate = date;
    return date;
}

void wxSerialize::Load(wxMemoryBuffer& buffer)
{
    wxUint32 length = LoadUint32();
    if (length == 0 || m_errorCode != 0)
        return;
    if (!CheckCount(length, 1))
        return;
    if (RemainingBytes() >= 0)
    {
        // A buffer of its own made for the length: growing the caller's
        // would add the toolkit's spare kilobyte to every record a project
        // holds, and would change the bytes of any buffer sharing them.
        wxMemoryBuffer read(length);
        void* data = read.GetWriteBuf(length);
        if (!data)
        {
            LogError(-2, ErrAllocation, wxString::Format("%u", length));
            return;
        }
        if (!GetBytes(data, length))
        {
            buffer.SetDataLen(0);
            return;
        }
        read.UngetWriteBuf(length);
        buffer = read;
        return;
    }
    // Unknown stream length: grow only as bytes really arrive.
    wxMemoryBuffer result;
    std::vector<unsigned char> chunk;
    size_t left = length;
    while (left > 0)
    {
        size_t n = std::min(left, kChunkBytes);
        chunk.resize(n);
        if (!GetBytes(chunk.data(), n))
            return;
        result.AppendData(chunk.data(), n);
        left -= n;
    }
    buffer = result;
}

bool wxSerialize::LoadChunkHeader(int expected)
{
    if (!CanLoad() || m_haveBoundary)
        return false;
    wxUint8 type = 0;
    if (!GetBytes(&type, 1))
        return false;
    if (type == BoundaryEnter || type == BoundaryLeave)
    {
        // No writer of ours produces these, so the stream is damaged or foreign.
        m_haveBoundary = true;
        m_boundary = type;
        LogError(-2, ErrWrongChunk, GetHeaderName(expected), GetHeaderName(type));
        return false;
    }
    if (type == expected)
        return true;
    LogError(-2, ErrWrongChunk, GetHeaderName(expected), GetHeaderName(type));
    return false;
}

wxString wxSerialize::GetHeaderName(int type)
{
    switch (type)
    {
    case 'b':
        return "bool";
    case 'c':
        return "8bits uint";
    case 'd':
        return "double";
    case 'l':
        return "32bits uint";
    case 'q':
        return "64bits uint";
    case 'r':
        return "data record";
    case 's':
        return "string";
    case 'w':
        return "16bits uint";
    default:
        break;
    }
    if (type >= 0x30 && type <= 0x7F)
        return wxString(static_cast<wxChar>(type));
    return wxString::Format("0x%02X", type & 0xFF);
}

int wxSerialize::LogError(int code, int message, const wxString& a, const wxString& b)
{
    if (code == 0 || !m_errorMessage.empty())
        return m_errorCode;
    m_opened = false;
    m_errorCode = code;
    m_errorNumber = message;
    // No item is stored or taken from the buffer after the first error.
    m_outEnd = m_outPos;
    m_fastEnd = 0;
    wxString text;
    switch (message)
    {
    case ErrWrongHeader:
        text = "Wrong header in start of stream, expected header '" + a + " and got '" + b + "'";
        break;
    case ErrBadVersion:
        text = "Invalid version in stream, got v" + a + " but expected v" + b + " or higher";
        break;
    case ErrBadInputStream:
        text = "Bad input stream";
        break;
    case ErrBadOutputStream:
        text = "Bad output stream";
        break;
    case ErrCannotWriteHeader:
        text = "Cannot write version and/or header information to stream";
        break;
    case ErrNoHeader:
        text = "No valid header found in stream but expected header '" + a + "'";
        break;
    case ErrNoVersion:
        text = "No version information found in stream";
        break;
    case ErrWriteInReadMode:
        text = "Cannot write while in read mode!";
        break;
    case ErrReadInWriteMode:
        text = "Cannot read while in write mode!";
        break;
    case ErrEndOfStream:
        text = "End of stream error while reading!";
        break;
    case ErrWrongChunk:
        text = "Expected chunk item of type '" + a + "' but got type '" + b + "'";
        break;
    case ErrAllocation:
        text = "Memory allocation error. Cannot allocate " + a + " bytes";
        break;
    case ErrRecordTooLarge:
        text = "Record to read is 0 bytes or larger then expected (does not fit maxcount)";
        break;
    case ErrIntSizeRead:
        text = "Cannot read back 'int' value because it's of unknown size (need 1, 2, 4 or 8)";
        break;
    case ErrIntSizeWrite:
        text = "Cannot save 'int' value because it's of unknown size (need 1, 2, 4 or 8)";
        break;
    case 15:
        text = "Sync Error: Illegal LeaveObject() header encountered, expected EnterObject()";
        break;
    case 16:
        text = "Unknown '" + a + "' header in stream";
        break;
    case 17:
        text = "Sync Error: Level dropped below 0, too much LeaveObject() calls ?";
        break;
    case ErrBadDateTime:
        text = "Invalid date or time in stream";
        break;
    default:
        text = "Unknown error error (aint that something ...)";
        break;
    }
    m_errorMessage = text;
    wxLogError("%s", text);
    return m_errorCode;
}

// ---------------------------------------------------------------------------
// Item writers (the fixed-size ones are in the header).

unsigned char* wxSerialize::TextRoom(size_t prefix, const wchar_t* chars, size_t length)
{
    // Four bytes per character are enough for any text; when that much room
    // is not there, ask for what this text really takes, so that a buffer
    // sized for the whole archive is not grown for nothing.
    if (static_cast<size_t>(m_outEnd - m_outPos) >= prefix + 4 * length)
        return m_outPos;
    return StoreRoom(prefix + 2 * Utf16Units(chars, length));
}

bool wxSerialize::WriteChars(const wchar_t* chars, size_t length)
{
    unsigned char* p = TextRoom(5, chars, length);
    if (!p)
        return false;
    // Many texts of a record are empty.
    wxUint32 units = length ? EncodeUtf16(p + 5, chars, length) : 0;
    p[0] = TypeString;
    PutBE32(p + 1, units);
    m_outPos = p + 5 + 2 * static_cast<size_t>(units);
    return true;
}

bool wxSerialize::WriteDouble(double value)
{
    unsigned char* b = StoreRoom(11);
    if (!b)
        return false;
    b[0] = TypeDouble;
    wxConvertToIeeeExtended(value, reinterpret_cast<wxInt8*>(b + 1));
    m_outPos = b + 11;
    return true;
}

bool wxSerialize::WriteText(const wxString& value)
{
#if wxUSE_UNICODE_WCHAR
    return WriteChars(value.wc_str(), value.length());
#else
    const wxWCharBuffer buffer = value.wc_str();
    return WriteChars(buffer.data(), buffer.length());
#endif
}

bool wxSerialize::WriteString(const wchar_t* value)
{
    return value ? WriteChars(value, wcslen(value)) : WriteChars(L"", 0);
}

bool wxSerialize::WriteArrayString(const wxArrayString& value)
{
    unsigned char* p = StoreRoom(5);
    if (!p)
        return false;
    p[0] = TypeArrayString;
    PutBE32(p + 1, static_cast<wxUint32>(value.GetCount()));
    m_outPos = p + 5;
    for (const wxString& s : value)
        SaveString(s);
    return m_errorCode == 0;
}

bool wxSerialize::WriteDateTime(const wxDateTime& value)
{
    unsigned char* b = StoreRoom(10);
    if (!b)
        return false;
    // An invalid date is stored as nine zero bytes.
    memset(b, 0, 10);
    b[0] = TypeDateTime;
    if (value.IsValid())
    {
        wxDateTime::Tm tm = value.GetTm(wxDateTime::Local);
        b[1] = static_cast<unsigned char>(tm.mday);
        b[2] = static_cast<unsigned char>(tm.mon);
        PutBE16(b + 3, static_cast<wxUint16>(tm.year));
        b[5] = static_cast<unsigned char>(tm.hour);
        b[6] = static_cast<unsigned char>(tm.min);
        b[7] = static_cast<unsigned char>(tm.sec);
        PutBE16(b + 8, static_cast<wxUint16>(tm.msec));
    }
    m_outPos = b + 10;
    return true;
}

bool wxSerialize::Write(const wxMemoryBuffer& buffer)
{
    unsigned char* b = StoreRoom(5);
    if (!b)
        return false;
    const size_t length = buffer.GetDataLen();
    b[0] = TypeRecord;
    PutBE32(b + 1, static_cast<wxUint32>(length));
    m_outPos = b + 5;
    PutBytes(buffer.GetData(), length);
    return m_errorCode == 0;
}

bool wxSerialize::Write(const CStoredBytes& bytes)
{
    unsigned char* b = StoreRoom(5);
    if (!b)
        return false;
    const size_t length = bytes.GetLength();
    b[0] = TypeRecord;
    PutBE32(b + 1, static_cast<wxUint32>(length));
    m_outPos = b + 5;
    PutBytes(bytes.GetData(), length);
    return m_errorCode == 0;
}

// ---------------------------------------------------------------------------
// Item readers: the target changes only when the whole item was read.

bool wxSerialize::ReadBoolSlow(bool& value)
{
    if (!LoadChunkHeader(TypeBool))
        return false;
    bool v = LoadBool();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadUint8Slow(wxUint8& value)
{
    if (!LoadChunkHeader(TypeUint8))
        return false;
    wxUint8 v = LoadChar();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadUint16(wxUint16& value)
{
    if (!LoadChunkHeader(TypeUint16))
        return false;
    wxUint16 v = LoadUint16();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadUint32(wxUint32& value)
{
    if (!LoadChunkHeader(TypeUint32))
        return false;
    wxUint32 v = LoadUint32();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadUint64(wxUint64& value)
{
    if (!LoadChunkHeader(TypeUint64))
        return false;
    wxUint64 v = LoadUint64();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadIntSlow(int& value)
{
    if (!LoadChunkHeader(TypeInt))
        return false;
    int v = LoadInt();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadIntInt(int& value1, int& value2)
{
    if (!LoadChunkHeader(TypeIntInt))
        return false;
    int v1 = 0, v2 = 0;
    if (!LoadIntInt(v1, v2) || !IsOk())
        return false;
    value1 = v1;
    value2 = v2;
    return true;
}

bool wxSerialize::ReadDouble(double& value)
{
    if (!LoadChunkHeader(TypeDouble))
        return false;
    double v = LoadDouble();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadText(wxString& value)
{
    // A whole item waiting in the read-ahead buffer is decoded straight from it.
    if (FastItem(TypeString, 5))
    {
        const wxUint32 count = GetBE32(m_pIn + m_inPos + 1);
        // Many texts of a record are empty.
        if (count == 0)
        {
            value.clear();
            m_inPos += 5;
            return true;
        }
        if (Buffered() - 5 >= 2 * static_cast<size_t>(count))
        {
            const unsigned char* units = m_pIn + m_inPos + 5;
            m_inPos += 5 + 2 * static_cast<size_t>(count);
#ifdef BRISEL_DECODE_IN_PLACE
            return DecodeInto(value, units, count);
#else
            DecodeUtf16(m_text, units, count);
            AssignText(value, m_text);
            return true;
#endif
        }
    }
    return ReadTextSlow(value);
}

bool wxSerialize::ReadTextSlow(wxString& value)
{
    if (!LoadChunkHeader(TypeString))
        return false;
    if (!LoadText() || !IsOk())
        return false;
    AssignText(value, m_text);
    return true;
}

bool wxSerialize::ReadStringAfter(wxString& value, const wxString& head, wxChar separator)
{
#ifdef BRISEL_DECODE_IN_PLACE
    // A whole item waiting in the read-ahead buffer is decoded straight
    // into its place after the head.
    if (FastItem(TypeString, 5))
    {
        const size_t count = GetBE32(m_pIn + m_inPos + 1);
        if (count == 0)
        {
            value.clear();
            m_inPos += 5;
            return true;
        }
        if (Buffered() - 5 >= 2 * count)
        {
            const unsigned char* units = m_pIn + m_inPos + 5;
            m_inPos += 5 + 2 * count;
            return DecodeAfter(value, head, separator, units, count);
        }
    }
#endif
    wxString text;
    if (!ReadString(text))
        return false;
    if (text.empty())
    {
        value.clear();
        return true;
    }
    wxString joined;
    joined.reserve(head.length() + 1 + text.length());
    joined << head << separator << text;
    value = std::move(joined);
    return true;
}

size_t wxSerialize::PlainStringItem(const wxString& text, unsigned char* item, size_t room)
{
#if wxUSE_UNICODE_WCHAR
    const wchar_t* chars = text.wc_str();
#else
    const wxWCharBuffer buffer = text.wc_str();
    const wchar_t* chars = buffer.data();
#endif
    const size_t length = text.length();
    if (room < 5 || length > (room - 5) / 2)
        return 0;
    item[0] = TypeString;
    PutBE32(item + 1, static_cast<wxUint32>(length));
    for (size_t i = 0; i < length; ++i)
    {
        const wxUint32 c = static_cast<wxUint32>(chars[i]);
        if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
            return 0;
        PutBE16(item + 5 + 2 * i, static_cast<wxUint16>(c));
    }
    return 5 + 2 * length;
}

void StoreColor(wxSerialize& ar, const wxColour& colour)
{
    const bool valid = colour.IsOk();
    ar.WriteColorItems(valid, valid ? colour.Red() : 0, valid ? colour.Green() : 0, valid ? colour.Blue() : 0);
}

bool wxSerialize::ReadArrayString(wxArrayString& value)
{
    if (!LoadChunkHeader(TypeArrayString))
        return false;
    wxArrayString v = LoadArrayString();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadDateTime(wxDateTime& value)
{
    if (!LoadChunkHeader(TypeDateTime))
        return false;
    wxDateTime v = LoadDateTime();
    if (!IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::Read(wxMemoryBuffer& buffer)
{
    if (!LoadChunkHeader(TypeRecord))
        return false;
    Load(buffer);
    return true;
}

bool wxSerialize::Read(CStoredBytes& bytes)
{
    // A whole record lying in the shared bytes of a healthy archive (a
    // text's stored form, in every text a project opens) is taken where it
    // lies: its type, length and bytes looked at in one go.
    if (m_pSharedInput && FastItem(TypeRecord, 5))
    {
        const wxUint32 length = GetBE32(m_pIn + m_inPos + 1);
        if (length > 0 && Buffered() - 5 >= length)
        {
            bytes = CStoredBytes(m_pSharedInput, m_pIn + m_inPos + 5, length);
            m_inPos += 5 + static_cast<size_t>(length);
            return true;
        }
    }
    if (!LoadChunkHeader(TypeRecord))
        return false;
    // A whole record in the shared bytes is taken where it lies; an empty,
    // cut or damaged one goes the way of Load, which reports it.
    if (m_pSharedInput && m_errorCode == 0 && Buffered() >= 4)
    {
        const wxUint32 length = GetBE32(m_pIn + m_inPos);
        if (length > 0 && Buffered() - 4 >= length)
        {
            bytes = CStoredBytes(m_pSharedInput, m_pIn + m_inPos + 4, length);
            m_inPos += 4 + static_cast<size_t>(length);
            return true;
        }
    }
    // As Load, into a block of the record's length.
    const wxUint32 length = LoadUint32();
    if (length == 0 || m_errorCode != 0)
        return true;
    if (!CheckCount(length, 1))
        return true;
    if (RemainingBytes() >= 0)
    {
        unsigned char* block = new (std::nothrow) unsigned char[length];
        if (!block)
        {
            LogError(-2, ErrAllocation, wxString::Format("%u", length));
            return true;
        }
        const std::shared_ptr<const unsigned char> owner(block, std::default_delete<unsigned char[]>());
        if (!GetBytes(block, length))
        {
            bytes.Clear();
            return true;
        }
        bytes = CStoredBytes(owner, block, length);
        return true;
    }
    // Unknown stream length: grow only as bytes really arrive.
    std::vector<unsigned char> read;
    size_t left = length;
    while (left > 0)
    {
        const size_t n = std::min(left, kChunkBytes);
        const size_t at = read.size();
        read.resize(at + n);
        if (!GetBytes(read.data() + at, n))
            return true;
        left -= n;
    }
    bytes = CStoredBytes::Copy(read.data(), read.size());
    return true;
}

void wxSerialize::ShareInput(const std::shared_ptr<const unsigned char>& owner, size_t length)
{
    m_pSharedInput.reset();
    if (!owner || m_writeMode || !m_bDirect)
        return;
    const unsigned char* begin = owner.get();
    if (m_pIn >= begin && m_pIn + m_inLength <= begin + length)
        m_pSharedInput = owner;
}

// ---------------------------------------------------------------------------

void wxSerialize::ReadColorItemsSlow(wxColour& colour)
{
    bool valid = false;
    wxUint8 red = 0, green = 0, blue = 0;
    // The four items of a healthy archive are taken from the buffer at once.
    if (FastItem(TypeBool, 8) && m_pIn[m_inPos + 2] == TypeUint8 && m_pIn[m_inPos + 4] == TypeUint8 &&
        m_pIn[m_inPos + 6] == TypeUint8)
    {
        const unsigned char* b = m_pIn + m_inPos;
        valid = b[1] != 0;
        red = b[3];
        green = b[5];
        blue = b[7];
        m_inPos += 8;
    }
    else
    {
        ReadBool(valid);
        ReadUint8(red);
        ReadUint8(green);
        ReadUint8(blue);
        // After an archive error the colour keeps its value, like every other field.
        if (!IsOk())
            return;
    }
    if (!valid)
    {
        if (colour.GetRefData() != wxNullColour.GetRefData())
            colour = wxNullColour;
        return;
    }
    // Opening a project sets a colour on every object several times, mostly
    // to its default or to one of the page's few colours: neither needs a
    // colour of its own. A value read lately is shared; when the colour
    // shares it already (an object's default, read again and again) there
    // is nothing to do at all.
    const wxUint32 key = ColourKey(red, green, blue);
    for (size_t i = 0; i < RecentColourCount; ++i)
    {
        if (m_recentColourKeys[i] == key)
        {
            if (colour.GetRefData() != m_recentColours[i].GetRefData())
                colour = m_recentColours[i];
            return;
        }
    }
    // A value not met lately: a colour that has it already keeps it, and is
    // what the next colours of this value share.
    // White and black are the toolkit's own colours, which the objects take
    // as their defaults: later colours of these values then share them.
    if (key == 0x01FFFFFFu)
        colour = *wxWHITE;
    else if (key == 0x01000000u)
        colour = *wxBLACK;
    else if (!colour.IsOk() || colour.Red() != red || colour.Green() != green || colour.Blue() != blue ||
             colour.Alpha() != wxALPHA_OPAQUE)
        colour.Set(red, green, blue, wxALPHA_OPAQUE);
    m_recentColours[m_nextRecentColour] = colour;
    m_recentColourKeys[m_nextRecentColour] = key;
    m_nextRecentColour = (m_nextRecentColour + 1) % RecentColourCount;
}

void SerializeStringArray(wxSerialize& ar, wxArrayString& list)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(list.GetCount());
        for (const wxString& s : list)
            ar << s;
        return;
    }
    list.Clear();
    int count = 0;
    ar >> count;
    // Each string item needs at least five bytes: never trust the count alone.
    if (count <= 0 || !ar.CheckCount(count, 5))
        return;
    list.Alloc(ar.ReservableCount(count));
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        // Read in place into the list's own string; a failed read leaves none.
        list.Add(wxString());
        if (!ar.ReadString(list.Last()))
            list.RemoveAt(list.GetCount() - 1);
    }
}
