/*
 * Turns a stored package back into a zip archive in memory and walks its entries once, collecting
 * manifest, definition and icon. The functions taking a path load the whole file and hand over to
 * their byte counterparts, and the title-and-icon pair runs on top of the full walk. An entry that
 * is too large or cannot be decoded is skipped without failing the package. Sizes are checked
 * before the work they bound, such as file length before allocation and picture sides before
 * decoding.
 */
#include "core/ExtensionPackage.h"

#include "core/StringHelpers.h"
#include "core/XmlDocument.h"

#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <memory>

namespace
{
// Reads at most limit bytes of the entry; false when it holds more or cannot
// be read.
bool ReadEntry(wxZipInputStream& zip, size_t limit, std::vector<unsigned char>& out)
{
    out.clear();
    unsigned char chunk[1024];
    for (;;)
    {
        zip.Read(chunk, sizeof chunk);
        const size_t got = zip.LastRead();
        if (got == 0)
            break;
        // Checked before appending, so out never grows past limit: with a limit of 2048, two full
        // chunks pass and one more byte fails. After a false result out may hold part of the entry
        // and must not be used.
        if (out.size() + got > limit)
            return false;
        out.insert(out.end(), chunk, chunk + got);
        if (zip.Eof())
            break;
        if (!zip.IsOk())
            return false;
    }
    return zip.GetLastError() == wxSTREAM_NO_ERROR || zip.GetLastError() == wxSTREAM_EOF;
}

unsigned ReadBig16(const unsigned char* p)
{
    return unsigned(p[0]) << 8 | p[1];
}

unsigned ReadLittle16(const unsigned char* p)
{
    return unsigned(p[1]) << 8 | p[0];
}

unsigned long ReadBig32(const unsigned char* p)
{
    return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}

long ReadLittle32(const unsigned char* p)
{
    return long(int32_t(uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]));
}

// The picture's width and height from its header, for the formats the
// decoder reads; false for anything else. A small file may describe a huge
// picture, so the size is known before anything is decoded.
bool PictureSize(const std::vector<unsigned char>& b, long& width, long& height)
{
    const size_t n = b.size();
    if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G')
    {
        // Eight signature bytes, then the first chunk's length and type at four bytes each, put
        // the width at 16 and the height at 20.
        width = long(ReadBig32(&b[16]));
        height = long(ReadBig32(&b[20]));
        return true;
    }
    if (n >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F')
    {
        width = long(ReadLittle16(&b[6]));
        height = long(ReadLittle16(&b[8]));
        return true;
    }
    if (n >= 26 && b[0] == 'B' && b[1] == 'M')
    {
        width = ReadLittle32(&b[18]);
        height = ReadLittle32(&b[22]);
        // A negative height marks rows stored top-down; only its magnitude matters for the size
        // check.
        if (height < 0)
            height = -height;
        return true;
    }
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8)
    {
        // JPEG: walk the segments to the frame header.
        size_t i = 2;
        while (i + 9 < n)
        {
            if (b[i] != 0xFF)
                return false;
            const unsigned marker = b[i + 1];
            if (marker == 0xFF)
            {
                ++i;
                continue;
            }
            const unsigned length = ReadBig16(&b[i + 2]);
            // C0 to CF are frame headers, except C4 (Huffman tables), C8 (reserved) and CC
            // (arithmetic coding conditioning), which carry no picture size.
            if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            {
                height = long(ReadBig16(&b[i + 5]));
                width = long(ReadBig16(&b[i + 7]));
                return true;
            }
            if (length < 2)
                return false;
            // The length counts its own two bytes but not the marker's: a segment at 2 with length
            // 16 puts the next one at 20.
            i += 2 + length;
        }
    }
    return false;
}

// Leaves icon as it was unless the whole decode succeeds. A side of 256 passes and 257 is refused,
// as is a header size that comes out zero or negative.
bool DecodePicture(const std::vector<unsigned char>& bytes, wxImage& icon)
{
    long width = 0, height = 0;
    if (!PictureSize(bytes, width, height) || width <= 0 || height <= 0 ||
        width > CExtensionPackage::MaximumIconSide || height > CExtensionPackage::MaximumIconSide)
        return false;
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return false;
    icon = image;
    return true;
}
} // namespace

std::vector<unsigned char> CExtensionPackage::StoredForm(std::vector<unsigned char> zip)
{
    std::reverse(zip.begin(), zip.end());
    return zip;
}

namespace
{
bool ReadWholeFile(const wxString& path, std::vector<unsigned char>& bytes)
{
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    // A failed Length gives -1, which the signed comparison refuses as too short before it could
    // reach resize.
    const wxFileOffset length = file.Length();
    if (length < wxFileOffset(CExtensionPackage::MinimumSize) || length > wxFileOffset(CExtensionPackage::MaximumSize))
        return false;
    bytes.resize(static_cast<size_t>(length));
    return file.Read(bytes.data(), bytes.size()) == ssize_t(bytes.size());
}
} // namespace

bool CExtensionPackage::Read(const wxString& path, wxString& title, wxImage& icon)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    return ReadBytes(std::move(bytes), title, icon);
}

bool CExtensionPackage::ReadBytes(std::vector<unsigned char> bytes, wxString& title, wxImage& icon)
{
    // Starting from the caller's values means a package without a manifest or picture hands them
    // back unchanged; a false result touches neither.
    Contents contents;
    contents.title = title;
    contents.icon = icon;
    if (!ReadContentsBytes(std::move(bytes), contents))
        return false;
    title = contents.title;
    icon = contents.icon;
    return true;
}

bool CExtensionPackage::ReadContents(const wxString& path, Contents& contents)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    return ReadContentsBytes(std::move(bytes), contents);
}

bool CExtensionPackage::ReadContentsBytes(std::vector<unsigned char> bytes, Contents& contents)
{
    if (bytes.size() < MinimumSize || bytes.size() > MaximumSize)
        return false;
    std::reverse(bytes.begin(), bytes.end());
    // The last two stored bytes have become the first two and are overwritten, so the signature
    // starts correctly whatever the file held there. The size check above guarantees that both
    // exist.
    bytes[0] = 'P';
    bytes[1] = 'K';

    wxLogNull quiet;
    // The streams read from bytes without copying it, so it must stay alive and keep its size
    // until the walk ends.
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    wxZipInputStream zip(memory, wxConvLocal);
    if (!zip.IsOk())
        return false;
    std::vector<unsigned char> data;
    bool any = false;
    for (size_t count = 0; count < MaximumEntries; ++count)
    {
        std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
        if (!entry)
            break;
        any = true;
        const wxString name = ReverseString(entry->GetName(wxPATH_NATIVE));
        // A stored name "pmb.noci" reads "icon.bmp" here. The first match decides, so "a.bmp.xml"
        // is taken as a picture, and a later picture that decodes replaces an earlier one.
        if (name.Contains(wxS(".bmp")))
        {
            if (ReadEntry(zip, MaximumIconBytes, data))
                DecodePicture(data, contents.icon);
        }
        else if (name.Contains(wxS(".xmx")))
        {
            // The first definition that can be read wins; one over the cap leaves the flag unset,
            // so a later entry can still supply it.
            if (!contents.hasDefinition && ReadEntry(zip, MaximumDefinitionBytes, data))
            {
                contents.definition = std::move(data);
                contents.hasDefinition = true;
                data = {};
            }
        }
        else if (name.Contains(wxS(".xml")))
        {
            if (ReadEntry(zip, MaximumXmlBytes, data) && !data.empty())
            {
                const wxString text(reinterpret_cast<const char*>(data.data()), *wxConvCurrent, data.size());
                CXmlDocument document;
                // Text that holds no element is no description: the title stays.
                if (!text.empty() && document.Parse(text) && !document.m_Root.m_Name.empty())
                {
                    contents.title = document.m_Root.GetAttribute(wxS("title"));
                    contents.description = document.m_Root.GetAttribute(wxS("description"));
                    contents.version = document.m_Root.GetAttribute(wxS("version"));
                    contents.hasManifest = true;
                }
            }
        }
    }
    return any;
}
